#include "platform/ui/ColumnFit.h"

#include <QHeaderView>
#include <QTableView>

namespace platform::ui {

void fitColumnsToWidth(QTableView& view, const QVector<int>& weights)
{
    QHeaderView* header = view.horizontalHeader();
    const int available = view.viewport()->width();
    QVector<int> visible;
    QVector<qint64> weightOf;
    qint64 total = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const qint64 w = weights.isEmpty() ? header->sectionSize(c) : weights.value(c);
        visible << c;
        weightOf << w;
        total += w;
    }
    if (total <= 0 || available <= 0)
        return;
    int used = 0;
    for (int i = 0; i < visible.size(); ++i) {
        const int width = i + 1 == visible.size() ? available - used : int(weightOf[i] * available / total);
        header->resizeSection(visible[i], std::max(width, 8));
        used += width;
    }
}

} // namespace platform::ui
