#pragma once
// What a user sees of a form, checked without a screen: the controls that overlap one another or stand
// outside their window, and a picture of the form (QWidget::grab) written as a PNG file into the folder named
// by the environment variable TEZMAR_SCREENSHOTS, when it is set, for a person to look at.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

namespace testsupport {

// The visible controls of `form` (labels, edits, buttons, grids, check boxes: widgets that are no container of
// others) that stand outside the form or overlap another, as "name: what" lines.
inline QStringList layoutFaults(const QWidget& form, const QStringList& containers = {})
{
    struct Placed {
        QString name;
        QRect rect;
    };
    QList<Placed> placed;
    QStringList faults;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || w->isWindow())
            continue;
        // Only the outermost control of a compound one (a grid's header, viewport and scroll bars are its own).
        bool inside = false;
        for (const QWidget* up = w->parentWidget(); up && up != &form; up = up->parentWidget())
            inside = inside || !containers.contains(up->metaObject()->className());
        if (inside || containers.contains(w->metaObject()->className()))
            continue;
        const QRect rect(w->mapTo(&form, QPoint(0, 0)), w->size());
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!form.rect().contains(rect))
            faults << name + QStringLiteral(": outside the form");
        for (const Placed& other : placed) {
            if (other.rect.intersects(rect))
                faults << name + QStringLiteral(": overlaps ") + other.name;
        }
        placed.push_back({name, rect});
    }
    return faults;
}

// The leftmost and rightmost columns of `area` in `picture` where a pixel is ink (as `isInk` says): how far a
// drawn text reaches. {-1, -1} when nothing in the area is ink.
inline std::pair<int, int> inkSpan(const QImage& picture, const QRect& area, const std::function<bool(QColor)>& isInk)
{
    int left = -1;
    int right = -1;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!isInk(picture.pixelColor(x, y)))
                continue;
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x);
        }
    return {left, right};
}

// Writes the form's picture as <name>.png into $TEZMAR_SCREENSHOTS; nothing when the variable is not set.
inline void saveScreenshot(QWidget& form, const QString& name)
{
    const QString folder = qEnvironmentVariable("TEZMAR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    form.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace testsupport
