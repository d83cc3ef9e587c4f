/*
 * Draws the program's button images in code and hands them out by number. SetButtonGlyphs puts
 * them on a form's buttons through each button's help-context property. The remaining routines
 * tell whether a widget belongs to a table grid. The image list is built once, on first use, and
 * shared after that.
 */
#include "core/LorLibWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <typeinfo>

namespace core {

namespace {

QPixmap emptyImage()
{
    // The base is transparent, so the undrawn margin of each image shows the button beneath it.
    QPixmap pixmap(kButtonImageSize, kButtonImageSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A printer: a sheet going in at the top, the body, the printed sheet coming out in front.
QPixmap printImage()
{
    QPixmap pixmap = emptyImage();
    QPainter p(&pixmap);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    // Coordinates assume the 16-pixel edge of kButtonImageSize.
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(150, 150, 160));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
    p.setPen(QColor(40, 160, 40));
    p.drawPoint(13, 8);
    return pixmap;
}

// An open door with an arrow pointing out of it.
QPixmap exitImage()
{
    QPixmap pixmap = emptyImage();
    QPainter p(&pixmap);
    p.setPen(QColor(90, 50, 20));
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(1, 1, 8, 14);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(6, 8, 14, 8);
    p.drawLine(11, 5, 14, 8);
    p.drawLine(11, 11, 14, 8);
    return pixmap;
}

const QHash<int, QIcon>& buttonImageList()
{
    // Built on the first call. Only numbers 2 and 6 have images; QHash::value returns a
    // default-constructed empty icon for any other number.
    static const QHash<int, QIcon> images = {{2, QIcon(printImage())}, {6, QIcon(exitImage())}};
    return images;
}

bool isGridViewport(const QWidget* w)
{
    if (!w)
        return false;
    const auto* view = qobject_cast<const QTableView*>(w->parentWidget());
    // A viewport is recognised by being its parent table view's viewport, not by its class.
    return view && view->viewport() == w;
}

} // namespace

QIcon ButtonImage(int index)
{
    return buttonImageList().value(index);
}

void SetButtonGlyphs(QWidget* form)
{
    if (!form)
        return;
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // The dynamic type is compared exactly, so a subclass of QPushButton or QToolButton keeps
        // its own icon.
        const std::type_info& type = typeid(*button);
        if (type != typeid(QPushButton) && type != typeid(QToolButton))
            continue;
        const int helpContext = button->property(kHelpContextProperty).toInt();
        // A button without the property reads as 0 and keeps its glyph.
        if (helpContext == 0)
            continue;
        button->setIcon(ButtonImage(helpContext));
        button->setIconSize(QSize(kButtonImageSize, kButtonImageSize));
    }
}

bool IsControlInGrid(const QWidget* control)
{
    if (!control)
        return false;
    if (qobject_cast<const QTableView*>(control) || isGridViewport(control))
        return true;
    const QWidget* parent = control->parentWidget();
    // Two levels above the control are checked: an editor placed directly in a viewport, or a
    // child of such an editor.
    return isGridViewport(parent) || (parent && isGridViewport(parent->parentWidget()));
}

bool ActiveControlInGrid()
{
    // When no widget has the focus, the null pointer makes IsControlInGrid return false.
    return IsControlInGrid(QApplication::focusWidget());
}

} // namespace core
