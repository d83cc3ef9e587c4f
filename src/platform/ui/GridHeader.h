#pragma once
// The column header of a GridView: above the captions a strip of band captions (a banded view), under
// them the filter row. While no filter is typed the filter row shows its info text across the row; a click
// there (or a filter set by the program) shows one line edit per column, kept over their columns as they
// move, resize or scroll, until they are all empty again and lose the focus.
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

    QSize sizeHint() const override;
    int bandHeight() const;
    int filterHeight() const;
    void layoutFilterEdits();

signals:
    void filterEdited(int column, const QString& text);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int captionHeight() const;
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
};

} // namespace platform::ui
