/*
 * Draws and drives a horizontal header whose height stacks, top to bottom, a band strip
 * (bandHeight), the captions (captionHeight) and the filter row (filterHeight); sizeHint sums the
 * three and paintSection draws each caption in the middle slice. Band captions are painted after
 * the base header over the runs from bandRuns, and a press within kBandEdgeGrip of a run's right
 * edge starts a band drag reported through bandResizeRequested. Filter buttons sit at the right of
 * each caption, taking filterButtonRoom from the title and adding it to the section's size hint.
 * The filter row's line edits are made lazily in edits_, placed by layoutFilterEdits on every
 * section geometry change, and shown only while editing_ is set, which eventFilter clears.
 */
#include "platform/ui/GridHeader.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <QPainter>
#include <QStyleOptionHeader>

namespace platform::ui {

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setSectionsMovable(true);
    setHighlightSections(false);
    // Any resize, move, geometry or count change of the sections re-places the filter editors over
    // their columns.
    connect(this, &QHeaderView::sectionResized, this, &GridHeader::layoutFilterEdits);
    connect(this, &QHeaderView::sectionMoved, this, &GridHeader::layoutFilterEdits);
    connect(this, &QHeaderView::geometriesChanged, this, &GridHeader::layoutFilterEdits);
    connect(this, &QHeaderView::sectionCountChanged, this, &GridHeader::layoutFilterEdits);
    connect(this, &QHeaderView::sectionClicked, this, [this](int column) {
        if (pressOnCaption_)
            emit captionClicked(column);
    });
}

namespace {

constexpr int kFilterButtonWidth = 14;
constexpr int kBandEdgeGrip = 3;   // pixels either side of a band's edge that take a drag

} // namespace

void GridHeader::setBandSizing(bool on)
{
    bandSizing_ = on;
    // Mouse tracking delivers moves with no button held, which mouseMoveEvent needs to switch the
    // cursor over a band edge.
    if (on)
        setMouseTracking(true);   // the resize cursor over a band's edge
}

int GridHeader::bandWidth(int band) const
{
    // Sums the sizes of the visible sections that bandOf_ maps to `band`; with no bandOf_ set the
    // width is 0.
    int width = 0;
    for (int c = 0; c < count(); ++c) {
        if (!isSectionHidden(c) && bandOf_ && bandOf_(c) == band)
            width += sectionSize(c);
    }
    return width;
}

void GridHeader::setFilterButtons(bool on, std::function<bool(int)> active)
{
    filterButtons_ = on;
    filterActive_ = std::move(active);
    // The buttons take room of the captions: a column narrower than its title and its button now widens.
    for (int c = 0; on && c < count(); ++c) {
        if (!isSectionHidden(c) && sectionSize(c) < sectionSizeHint(c))
            resizeSection(c, sectionSizeHint(c));
    }
    viewport()->update();
}

int GridHeader::gripMargin() const
{
    return style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
}

int GridHeader::filterButtonRoom() const
{
    return filterButtons_ ? kFilterButtonWidth + gripMargin() : 0;
}

QRect GridHeader::filterButtonRect(int column) const
{
    if (!filterButtons_ || column < 0 || column >= count() || isSectionHidden(column))
        return {};
    // Left of the border's resize zone: a press there resizes the column.
    const int right = sectionViewportPosition(column) + sectionSize(column) - gripMargin();
    // The button is at most kFilterButtonWidth wide and shrinks to the room left of the grip zone:
    // a 10-pixel section with a grip margin of 4 gives a 6-pixel button at its left edge, and a
    // section no wider than the margin gives an empty rect, neither painted nor clickable.
    const int width = std::clamp(right - sectionViewportPosition(column), 0, kFilterButtonWidth);
    // Vertically it covers only the caption slice, below the band strip and above the filter row.
    return {right - width, bandHeight(), width, captionHeight()};
}

QRect GridHeader::captionRect(int column) const
{
    if (column < 0 || column >= count() || isSectionHidden(column))
        return {};
    // Clamped at 0, so a section narrower than the button's room gives an empty title rect rather
    // than a negative width.
    const int width = std::max(0, sectionSize(column) - filterButtonRoom());
    return {sectionViewportPosition(column), bandHeight(), width, captionHeight()};
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Every column's natural width gains the button's room, so fitting a column to its contents
    // leaves the title clear of the button.
    size.rwidth() += filterButtonRoom();
    return size;
}

void GridHeader::setBands(const QStringList& captions, std::function<int(int)> bandOf)
{
    bands_ = captions;
    bandOf_ = std::move(bandOf);
    // Band captions decide bandHeight, so setting them changes the header's height and the table's
    // layout.
    geometryChanged();
}

void GridHeader::setFilterRowVisible(bool visible)
{
    filterRow_ = visible;
    geometryChanged();
}

void GridHeader::setInfoText(const QString& text)
{
    infoText_ = text;
    viewport()->update();
}

void GridHeader::setEditFont(const QFont& font)
{
    editFont_ = font;
    for (const auto& edit : std::as_const(edits_)) {
        if (edit)
            edit->setFont(font);
    }
}

QLineEdit* GridHeader::filterEdit(int column)
{
    // operator[] inserts an empty QPointer for a new column; a QPointer turns null when its editor
    // is deleted, so the editor is made again on the next call.
    QPointer<QLineEdit>& edit = edits_[column];
    if (!edit) {
        // A child of the viewport, so sectionViewportPosition coordinates place it directly; the
        // header filters its events to see it lose the focus.
        edit = new QLineEdit(viewport());
        edit->setObjectName(QStringLiteral("filter%1").arg(column));
        edit->setFrame(false);
        edit->setFont(editFont_);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, column](const QString& text) {
            emit filterEdited(column, text);
        });
        // This does not recurse: layoutFilterEdits asks for the editor again only after it already
        // exists in edits_.
        layoutFilterEdits();
    }
    return edit;
}

int GridHeader::captionHeight() const
{
    // The qualified call gets the base height of one caption row, not this class's stacked
    // sizeHint.
    return QHeaderView::sizeHint().height();
}

int GridHeader::bandHeight() const
{
    return bands_.isEmpty() ? 0 : captionHeight();
}

int GridHeader::filterHeight() const
{
    // The editor font's height plus 6 pixels of padding; 0 removes the row from every layout and
    // paint calculation.
    return filterRow_ ? QFontMetrics(editFont_).height() + 6 : 0;
}

QSize GridHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(captionHeight() + bandHeight() + filterHeight());
    return size;
}

void GridHeader::geometryChanged()
{
    updateGeometry();
    // The table lays out its header from the header's size hint.
    if (parentWidget())
        QMetaObject::invokeMethod(parentWidget(), "updateGeometries");
    layoutFilterEdits();
    viewport()->update();
}

void GridHeader::layoutFilterEdits()
{
    // All editors are made before any is shown; editors of columns since hidden or removed stay in
    // edits_ but are hidden below.
    for (int c = 0; c < count(); ++c) {
        if (filterRow_ && !isSectionHidden(c))
            filterEdit(c);
    }
    // The filter row is the bottom slice of the header's current height.
    const int top = height() - filterHeight();
    for (auto it = edits_.begin(); it != edits_.end(); ++it) {
        QLineEdit* edit = it.value();
        if (!edit)
            continue;
        const int c = it.key();
        // Editors exist whenever the filter row is on but show only while editing; otherwise the
        // info text is painted in their place.
        const bool shown = filterRow_ && editing_ && c < count() && !isSectionHidden(c);
        edit->setVisible(shown);
        if (shown)
            edit->setGeometry(sectionViewportPosition(c), top, sectionSize(c) - 1, filterHeight() - 1);
    }
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // `rect` spans the whole header height; the caption slice is cut from it so the band strip and
    // filter row stay free for paintBands and the editors.
    const QRect caption = rect.adjusted(0, bandHeight(), 0, -filterHeight());
    if (!filterButtons_) {
        QHeaderView::paintSection(painter, caption, logicalIndex);
        return;
    }
    // The caption's face across the whole section, the title within its own part, then the button.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = caption;
    painter->save();
    // The face is drawn across the full caption first; the base class then paints the title
    // clipped to captionRect, so a long title never runs under the button.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    const QRect title = captionRect(logicalIndex);
    painter->setClipRect(title, Qt::IntersectClip);
    QHeaderView::paintSection(painter, title, logicalIndex);
    painter->restore();
    const QRect button = filterButtonRect(logicalIndex);
    if (button.isEmpty())
        return;
    painter->save();
    painter->setClipRect(rect);
    // The button gets its own header face over the caption's right end, with a downward triangle 6
    // pixels wide and 4 high centred in it.
    option.rect = QRect(button.left(), caption.top(), button.width(), caption.height());
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    const QPoint c = option.rect.center();
    const QPolygon arrow({QPoint(c.x() - 3, c.y() - 2), QPoint(c.x() + 3, c.y() - 2), QPoint(c.x(), c.y() + 2)});
    painter->setPen(palette().color(QPalette::ButtonText));
    // Filled with the highlight colour when filterActive_ reports the column's list in force;
    // without a callback it always uses the text colour.
    const bool active = filterActive_ && filterActive_(logicalIndex);
    painter->setBrush(active ? palette().color(QPalette::Highlight) : palette().color(QPalette::ButtonText));
    painter->drawPolygon(arrow);
    painter->restore();
}

void GridHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    // Bands and info text are painted after the base paint, over whatever QHeaderView drew in
    // those strips.
    if (!bands_.isEmpty() && bandOf_)
        paintBands();
    if (isShowingInfoText())
        paintInfoText();
}

void GridHeader::paintInfoText()
{
    QPainter painter(viewport());
    const QRect strip(0, height() - filterHeight(), viewport()->width(), filterHeight());
    // The strip is filled across the whole viewport first, so the text stands on one background
    // across every column.
    painter.fillRect(strip, palette().color(QPalette::Base));
    painter.setFont(editFont_);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(strip, Qt::AlignCenter, infoText_);
}

void GridHeader::startEditing(int column)
{
    // Editing turns on only while the filter row is visible; a column of -1 or out of range shows
    // the editors without focusing one.
    editing_ = filterRow_;
    layoutFilterEdits();
    if (editing_ && column >= 0 && column < count())
        filterEdit(column)->setFocus();
    viewport()->update();
}

void GridHeader::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    pressOnCaption_ = false;
    // The info strip is tested first, so a click there starts editing whatever the button; then,
    // for the left button, a band edge beats the filter button. Band drags and filter buttons
    // return without calling the base class, so no section resize or move starts from those
    // presses.
    if (isShowingInfoText() && pos.y() >= height() - filterHeight()) {
        startEditing(logicalIndexAt(pos));
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const int band = bandEdgeAt(pos);
        if (band >= 0) {
            dragBand_ = band;
            dragStartX_ = pos.x();
            // The drag measures from the band's width at the press, so mouseMoveEvent can ask for
            // that width plus the cursor's horizontal travel.
            dragStartWidth_ = bandWidth(band);
            return;
        }
        const int column = logicalIndexAt(pos);
        if (filterButtonRect(column).contains(pos)) {
            emit filterButtonClicked(column);
            return;
        }
    }
    // Whether the press lies in the caption slice; it is reset on every press, so a band or button
    // press never leaves a stale value.
    pressOnCaption_ = pos.y() >= bandHeight() && pos.y() < bandHeight() + captionHeight();
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (dragBand_ >= 0) {
        // A band 200 wide, pressed at x 300 and dragged to 280, asks for 180; the width is not
        // clamped here, and the base class gets no moves during the drag.
        emit bandResizeRequested(dragBand_, dragStartWidth_ + pos.x() - dragStartX_);
        return;
    }
    // The cursor changes only while no button is held, so a running section drag keeps its own
    // cursor.
    if (bandSizing_ && event->buttons() == Qt::NoButton) {
        if (bandEdgeAt(pos) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }
    QHeaderView::mouseMoveEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragBand_ >= 0) {
        // The release is not passed on, like the press the base class never saw.
        dragBand_ = -1;
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
    pressOnCaption_ = false;
}

int GridHeader::bandEdgeAt(const QPoint& pos) const
{
    // Only positions in the band strip count; bandHeight is 0 without captions, so the strip is
    // then empty.
    if (!bandSizing_ || bands_.isEmpty() || !bandOf_ || pos.y() < 0 || pos.y() >= bandHeight())
        return -1;
    for (const BandRun& run : bandRuns()) {
        // A run's right edge takes positions within 3 pixels either side; runs outside any band
        // have no edge, and where two edges are that close the leftmost wins.
        if (run.band >= 0 && std::abs(pos.x() - run.right) <= kBandEdgeGrip)
            return run.band;
    }
    return -1;
}

bool GridHeader::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && editing_) {
        // Back to the info text once every editor is empty and none has the focus.
        const bool anyText = std::any_of(edits_.begin(), edits_.end(),
                                         [](const QPointer<QLineEdit>& e) { return e && !e->text().isEmpty(); });
        // The editor losing the focus is left out, so focus moving from one editor to another
        // keeps editing on.
        const bool focused = std::any_of(edits_.begin(), edits_.end(), [watched](const QPointer<QLineEdit>& e) {
            return e && e != watched && e->hasFocus();
        });
        if (!anyText && !focused) {
            editing_ = false;
            layoutFilterEdits();
            viewport()->update();
        }
    }
    // The event always goes on to the base class; this filter only watches.
    return QHeaderView::eventFilter(watched, event);
}

QVector<GridHeader::BandRun> GridHeader::bandRuns() const
{
    QVector<BandRun> runs;
    // Walks visual order, so moved columns group by where they stand, and a band split by a column
    // of another band gives two runs; bandOf_ is called unguarded, so callers must check it is
    // set.
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const int band = bandOf_(logical);
        const int left = sectionViewportPosition(logical);
        if (runs.isEmpty() || runs.last().band != band)
            runs.push_back({band, left, left});
        // right grows with each section of the run and ends at the last one's far edge; hidden
        // sections are skipped without breaking a run.
        runs.last().right = left + sectionSize(logical);
    }
    return runs;
}

void GridHeader::paintBands()
{
    QPainter painter(viewport());
    // One caption over each run of neighbouring columns of the same band.
    for (const BandRun& run : bandRuns()) {
        // Runs outside any band and runs of no width get no caption.
        if (run.band < 0 || run.right <= run.left)
            continue;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(run.left, 0, run.right - run.left, bandHeight());
        option.section = 0;
        // bands_.value gives an empty caption for a band number past the list.
        option.text = bands_.value(run.band);
        option.textAlignment = Qt::AlignCenter;
        // section and position are fixed, so every band caption is styled as a middle section
        // wherever it stands.
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

} // namespace platform::ui
