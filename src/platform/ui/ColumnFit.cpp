#include "platform/ui/ColumnFit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace platform::ui {

namespace {

struct FitColumn {
    int section;
    qint64 weight;
    int titleWidth;   // the least width: the title's, or also the widest value's
    int titleOnly;    // the title's width
    bool atTitle = false;
};

// Refits its view's columns when the view's viewport is resized or its rows change.
class KeepFitted : public QObject {
public:
    KeepFitted(QTableView& view, QVector<int> weights, QVector<int> fixedColumns)
        : QObject(&view), view_(view), weights_(std::move(weights)), fixed_(std::move(fixedColumns))
    {
        view.viewport()->installEventFilter(this);
        // Other rows can need other widths.
        if (const QAbstractItemModel* model = view.model()) {
            connect(model, &QAbstractItemModel::modelReset, this, &KeepFitted::fit);
            connect(model, &QAbstractItemModel::layoutChanged, this, &KeepFitted::fit);
            connect(model, &QAbstractItemModel::rowsInserted, this, &KeepFitted::fit);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &KeepFitted::fit);
        }
        fit();
    }

    void fit() { fitColumnsToWidth(view_, weights_, ColumnMinimum::TitleAndValuesWhereRoom, fixed_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_.viewport() && event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    QTableView& view_;
    QVector<int> weights_;
    QVector<int> fixed_;
};

} // namespace

void keepColumnsFitted(QTableView& view, const QVector<int>& weights, const QVector<int>& fixedColumns)
{
    new KeepFitted(view, weights, fixedColumns);
}

void fitColumnsToWidth(QTableView& view, const QVector<int>& weights, ColumnMinimum minimum,
                       const QVector<int>& fixedColumns)
{
    QHeaderView* header = view.horizontalHeader();
    int available = view.viewport()->width();
    QVector<FitColumn> columns;
    qint64 total = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        if (fixedColumns.contains(c)) {
            available -= header->sectionSize(c);
            continue;
        }
        const qint64 w = weights.isEmpty() ? header->sectionSize(c) : weights.value(c);
        // The title's width is measured once: measuring lays its text out.
        const int title = header->sectionSizeHint(c);
        int least = title;
        if (minimum != ColumnMinimum::Title)
            least = std::max(least, static_cast<const QAbstractItemView&>(view).sizeHintForColumn(c));
        columns.push_back({c, w, least, title});
        total += w;
    }
    if (total <= 0 || available <= 0)
        return;
    if (minimum == ColumnMinimum::TitleAndValuesWhereRoom) {
        // Where the values do not all fit, the widest designed columns (a name, which reads well cut) give up
        // their values' widths first, until the rest fit.
        int needed = 0;
        for (const FitColumn& col : columns)
            needed += col.titleWidth;
        QVector<FitColumn*> widestFirst;
        for (FitColumn& col : columns)
            widestFirst << &col;
        std::stable_sort(widestFirst.begin(), widestFirst.end(),
                         [](const FitColumn* a, const FitColumn* b) { return a->weight > b->weight; });
        QVector<FitColumn*> givingUp;
        for (FitColumn* col : widestFirst) {
            if (needed <= available)
                break;
            needed -= col->titleWidth - col->titleOnly;
            col->titleWidth = col->titleOnly;
            givingUp << col;
        }
        // While a value is cut, no other column takes more than its title and values need: what is left goes
        // to the columns that gave up their values.
        if (!givingUp.isEmpty()) {
            for (FitColumn& col : columns)
                col.atTitle = !givingUp.contains(&col);
        }
    }
    // What the columns not held at their title's width share, and the width left to them.
    qint64 shared = 0;
    int left = 0;
    const auto measure = [&] {
        shared = 0;
        left = available;
        for (const FitColumn& col : columns) {
            if (col.atTitle)
                left -= col.titleWidth;
            else
                shared += col.weight;
        }
        left = std::max(left, 0);
    };
    // A column whose share would be narrower than its title gets its title's width and the others share what
    // is left; that can push another under its title, so this repeats until none changes.
    for (bool changed = true; changed;) {
        changed = false;
        measure();
        for (FitColumn& col : columns) {
            if (!col.atTitle && (shared <= 0 || col.weight * left / shared < col.titleWidth)) {
                col.atTitle = true;
                changed = true;
            }
        }
    }
    measure();
    int lastShared = -1;
    for (int i = 0; i < columns.size(); ++i) {
        if (!columns[i].atTitle)
            lastShared = i;
    }
    int used = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const FitColumn& col = columns[i];
        int width = col.titleWidth;
        if (!col.atTitle) {
            width = i == lastShared ? left - used : int(col.weight * left / shared);
            used += width;
        }
        header->resizeSection(col.section, std::max(width, 8));
    }
}

} // namespace platform::ui
