#pragma once
// The parts of a GridView around its table: the footer (summaries under their columns), the navigator
// (six buttons that move the current row) and the indicator column (the current row's marker).
#include <QHeaderView>
#include <QWidget>
#include <functional>

class QTableView;
class QToolButton;

namespace platform::ui {

class GridFooter : public QWidget {
    Q_OBJECT
public:
    // `text` gives the footer text of a logical column ("" for none).
    GridFooter(QTableView* table, std::function<QString(int)> text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView* table_;
    std::function<QString(int)> text_;
};

class GridNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, PriorPage, Prior, Next, NextPage, Last };
    // `rows` gives the rows the view shows, in their order.
    GridNavigator(QTableView* table, std::function<QVector<int>()> rows, QWidget* parent = nullptr);
    QToolButton* button(Button which) const;
    void press(Button which);

private:
    QTableView* table_;
    std::function<QVector<int>()> rows_;
    QVector<QToolButton*> buttons_;
};

class GridIndicator : public QHeaderView {
    Q_OBJECT
public:
    explicit GridIndicator(QTableView* table);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QTableView* table_;
};

} // namespace platform::ui
