#include "platform/ui/ColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace platform::ui {

namespace {

struct FitColumn {
    int section;
    qint64 weight;
    int titleWidth;   // the least width: the title's, or also the widest value's
    bool atTitle = false;
};

// Refits its view's columns when the view's viewport is resized.
class FitOnResize : public QObject {
public:
    FitOnResize(QTableView& view, QVector<int> weights) : QObject(&view), view_(view), weights_(std::move(weights))
    {
        view.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_.viewport() && event->type() == QEvent::Resize)
            fitColumnsToWidth(view_, weights_);
        return false;
    }

private:
    QTableView& view_;
    QVector<int> weights_;
};

} // namespace

void keepColumnsFitted(QTableView& view, const QVector<int>& weights)
{
    new FitOnResize(view, weights);
}

void fitColumnsToWidth(QTableView& view, const QVector<int>& weights, ColumnMinimum minimum)
{
    QHeaderView* header = view.horizontalHeader();
    const int available = view.viewport()->width();
    QVector<FitColumn> columns;
    qint64 total = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const qint64 w = weights.isEmpty() ? header->sectionSize(c) : weights.value(c);
        int least = header->sectionSizeHint(c);
        if (minimum == ColumnMinimum::TitleAndValues)
            least = std::max(least, static_cast<const QAbstractItemView&>(view).sizeHintForColumn(c));
        columns.push_back({c, w, least});
        total += w;
    }
    if (total <= 0 || available <= 0)
        return;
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
