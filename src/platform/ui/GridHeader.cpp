#include "platform/ui/GridHeader.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <QPainter>
#include <QStyleOptionHeader>

namespace platform::ui {

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setSectionsMovable(true);
    setHighlightSections(false);
    connect(this, &QHeaderView::sectionResized, this, &GridHeader::layoutFilterEdits);
    connect(this, &QHeaderView::sectionMoved, this, &GridHeader::layoutFilterEdits);
    connect(this, &QHeaderView::geometriesChanged, this, &GridHeader::layoutFilterEdits);
    connect(this, &QHeaderView::sectionCountChanged, this, &GridHeader::layoutFilterEdits);
}

void GridHeader::setBands(const QStringList& captions, std::function<int(int)> bandOf)
{
    bands_ = captions;
    bandOf_ = std::move(bandOf);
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
    QPointer<QLineEdit>& edit = edits_[column];
    if (!edit) {
        edit = new QLineEdit(viewport());
        edit->setObjectName(QStringLiteral("filter%1").arg(column));
        edit->setFrame(false);
        edit->setFont(editFont_);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, column](const QString& text) {
            emit filterEdited(column, text);
        });
        layoutFilterEdits();
    }
    return edit;
}

int GridHeader::captionHeight() const
{
    return QHeaderView::sizeHint().height();
}

int GridHeader::bandHeight() const
{
    return bands_.isEmpty() ? 0 : captionHeight();
}

int GridHeader::filterHeight() const
{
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
    for (int c = 0; c < count(); ++c) {
        if (filterRow_ && !isSectionHidden(c))
            filterEdit(c);
    }
    const int top = height() - filterHeight();
    for (auto it = edits_.begin(); it != edits_.end(); ++it) {
        QLineEdit* edit = it.value();
        if (!edit)
            continue;
        const int c = it.key();
        const bool shown = filterRow_ && editing_ && c < count() && !isSectionHidden(c);
        edit->setVisible(shown);
        if (shown)
            edit->setGeometry(sectionViewportPosition(c), top, sectionSize(c) - 1, filterHeight() - 1);
    }
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, -filterHeight()), logicalIndex);
}

void GridHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    if (!bands_.isEmpty() && bandOf_)
        paintBands();
    if (isShowingInfoText())
        paintInfoText();
}

void GridHeader::paintInfoText()
{
    QPainter painter(viewport());
    const QRect strip(0, height() - filterHeight(), viewport()->width(), filterHeight());
    painter.fillRect(strip, palette().color(QPalette::Base));
    painter.setFont(editFont_);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(strip, Qt::AlignCenter, infoText_);
}

void GridHeader::startEditing(int column)
{
    editing_ = filterRow_;
    layoutFilterEdits();
    if (editing_ && column >= 0 && column < count())
        filterEdit(column)->setFocus();
    viewport()->update();
}

void GridHeader::mousePressEvent(QMouseEvent* event)
{
    if (isShowingInfoText() && event->position().y() >= height() - filterHeight()) {
        startEditing(logicalIndexAt(event->position().toPoint()));
        return;
    }
    QHeaderView::mousePressEvent(event);
}

bool GridHeader::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && editing_) {
        // Back to the info text once every editor is empty and none has the focus.
        const bool anyText = std::any_of(edits_.begin(), edits_.end(),
                                         [](const QPointer<QLineEdit>& e) { return e && !e->text().isEmpty(); });
        const bool focused = std::any_of(edits_.begin(), edits_.end(), [watched](const QPointer<QLineEdit>& e) {
            return e && e != watched && e->hasFocus();
        });
        if (!anyText && !focused) {
            editing_ = false;
            layoutFilterEdits();
            viewport()->update();
        }
    }
    return QHeaderView::eventFilter(watched, event);
}

void GridHeader::paintBands()
{
    QPainter painter(viewport());
    // One caption over each run of neighbouring columns of the same band.
    int runBand = -2;
    int runLeft = 0;
    int runRight = 0;
    const auto paintRun = [&] {
        if (runBand < 0 || runRight <= runLeft)
            return;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(runLeft, 0, runRight - runLeft, bandHeight());
        option.section = 0;
        option.text = bands_.value(runBand);
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    };
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const int band = bandOf_(logical);
        const int left = sectionViewportPosition(logical);
        if (band != runBand) {
            paintRun();
            runBand = band;
            runLeft = left;
        }
        runRight = left + sectionSize(logical);
    }
    paintRun();
}

} // namespace platform::ui
