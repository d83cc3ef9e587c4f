#include "core/FormSettingsGeometry.h"

#include <QStringList>
#include <algorithm>

namespace core {

QString formSetText(const QRect& form, const QRect& workArea)
{
    const int top = std::max(form.y(), 0);
    const int left = std::max(form.x(), 0);
    const int width = std::min(form.width(), workArea.width());
    const int height = std::min(form.height(), workArea.height());
    return QStringLiteral("%1:%2:%3:%4").arg(top).arg(left).arg(width).arg(height);
}

std::optional<QRect> formSetPlacement(const QString& stored, const QSize& formSize, const QRect& workArea,
                                      bool dialogBorder, bool originDefault)
{
    // C++ division truncates toward zero, as the centring has always done for forms larger than the area.
    int top = originDefault ? 0 : (workArea.height() - formSize.height()) / 2;
    int left = originDefault ? 0 : (workArea.width() - formSize.width()) / 2;
    int width = formSize.width();
    int height = formSize.height();

    // Parts followed by ":" are top, left and width; after the third ":" the rest is the height.
    int* const targets[] = {&top, &left, &width, &height};
    QStringView rest(stored);
    for (int part = 0; part < 4; ++part) {
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (part < 3 && colon < 0)
            break;   // a last part without ":" after it is not used
        const QStringView text = part < 3 ? rest.left(colon) : rest;
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok)
            return std::nullopt;
        *targets[part] = value;
        if (part < 3)
            rest = rest.mid(colon + 1);
    }

    QSize size = formSize;
    if (!dialogBorder) {
        if (height <= workArea.height())
            size.setHeight(height);
        if (width <= workArea.width())
            size.setWidth(width);
    }
    return QRect(QPoint(left, top), size);
}

} // namespace core
