#pragma once
// The column header of a GridView: above the captions a strip of band captions (a banded view), under
// them the filter row, one line edit per column, kept over their columns as they move, resize or scroll.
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

private:
    int captionHeight() const;
    void paintBands();
    void geometryChanged();

    QStringList bands_;
    std::function<int(int)> bandOf_;
    bool filterRow_ = false;
    QString infoText_;
    QFont editFont_;
    QMap<int, QPointer<QLineEdit>> edits_;
};

} // namespace platform::ui
