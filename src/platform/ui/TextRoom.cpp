#include "platform/ui/TextRoom.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace platform::ui {

int cellWidthFor(const QTableView& view, const QString& text)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    const int width = view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
    return view.showGrid() ? width + 1 : width;
}

int editWidthFor(const QLineEdit& edit, const QString& text)
{
    // As a line edit sizes itself: the text, two pixels either side of it, the text and contents margins and
    // the cursor, then the style's frame around that.
    constexpr int kTextSideMargin = 2;
    constexpr int kCursor = 1;
    const QMargins textMargins = edit.textMargins();
    const QMargins contents = edit.contentsMargins();
    const int inner = edit.fontMetrics().horizontalAdvance(text) + 2 * kTextSideMargin + kCursor + textMargins.left()
                      + textMargins.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, edit.fontMetrics().height()), &edit)
        .width();
}

} // namespace platform::ui
