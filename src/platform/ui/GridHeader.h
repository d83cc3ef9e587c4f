#pragma once
// The column header of a GridView: above the captions a strip of band captions (a banded view), under
// them the filter row. While no filter is typed the filter row shows its info text across the row; a click
// there (or a filter set by the program) shows one line edit per column, kept over their columns as they
// move, resize or scroll, until they are all empty again and lose the focus.
// With band sizing, dragging the right edge of a band's caption asks for a new width of the band; with
// filter buttons, each caption has a button at its right that asks for the column's filter list; it stands
// beside the title, never over it, and left of the border's resize zone; a column's size hint counts its
// room. A click on a caption (not a drag) is reported for sorting.
#include <QHeaderView>
#include <QMap>
#include <QPointer>
#include <functional>

class QLineEdit;

namespace platform::ui {

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget* parent = nullptr);

    // Band captions and the band of each logical column (-1: none); no captions: no band strip.
    void setBands(const QStringList& captions, std::function<int(int)> bandOf);
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const { return filterRow_; }
    void setInfoText(const QString& text);
    QString infoText() const { return infoText_; }
    // The filter row's editor of a column (made when first asked for).
    QLineEdit* filterEdit(int column);
    // Shows the filter row's editors and puts the focus into the column's (-1: none).
    void startEditing(int column);
    bool isShowingInfoText() const { return filterRow_ && !editing_; }
    void setEditFont(const QFont& font);

    void setBandSizing(bool on);
    bool isBandSizing() const { return bandSizing_; }
    // The total width of the visible columns of a band.
    int bandWidth(int band) const;

    // `active` says whether a column's filter list has an entry in force (its button is drawn filled).
    void setFilterButtons(bool on, std::function<bool(int)> active = {});
    bool hasFilterButtons() const { return filterButtons_; }
    // Where a column's filter button is, in the header's viewport.
    QRect filterButtonRect(int column) const;
    // Where a column's title is drawn, in the header's viewport: its caption less the filter button's room.
    QRect captionRect(int column) const;

    QSize sizeHint() const override;
    int bandHeight() const;
    int filterHeight() const;
    void layoutFilterEdits();

signals:
    void filterEdited(int column, const QString& text);
    void bandResizeRequested(int band, int width);
    void filterButtonClicked(int column);
    void captionClicked(int column);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BandRun {
        int band, left, right;
    };
    // The runs of neighbouring visible columns of one band, left to right, in viewport positions.
    QVector<BandRun> bandRuns() const;
    // The band whose caption's right edge is at x in the band strip, or -1.
    int bandEdgeAt(const QPoint& pos) const;
    int captionHeight() const;
    // The pixels either side of a column's border that take a press for resizing.
    int gripMargin() const;
    // What the filter button takes of a caption's width, with the resize zone beside it; 0 without buttons.
    int filterButtonRoom() const;
    void paintBands();
    void paintInfoText();
    void geometryChanged();

    QStringList bands_;
    std::function<int(int)> bandOf_;
    bool filterRow_ = false;
    bool editing_ = false;
    QString infoText_;
    QFont editFont_;
    QMap<int, QPointer<QLineEdit>> edits_;
    bool bandSizing_ = false;
    int dragBand_ = -1;
    int dragStartX_ = 0;
    int dragStartWidth_ = 0;
    bool filterButtons_ = false;
    std::function<bool(int)> filterActive_;
    bool pressOnCaption_ = false;
};

} // namespace platform::ui
