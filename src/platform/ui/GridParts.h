#pragma once
// The parts of a GridView: its table (which draws the group rows of a grouped view), and around it the
// footer (summaries under their columns), the navigator (six buttons that move the current row) and the
// indicator column (the current row's marker).
#include <QHeaderView>
#include <QTableView>
#include <QWidget>
#include <functional>

class QToolButton;

namespace platform::ui {

// The table of a GridView. A group row of its GridModel is drawn across the whole row: a sign saying
// whether the group is open, then the group's text; a click on a group row reports it, and a double click
// there does no more than its first click (no doubleClicked: a group row stands for no record).
class GridTable : public QTableView {
    Q_OBJECT
public:
    explicit GridTable(QWidget* parent = nullptr);
    // Whether the group of a group row is open; without it every group is drawn open.
    std::function<bool(int row)> groupExpanded;

signals:
    void groupRowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool isGroupRow(int row) const;
};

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
