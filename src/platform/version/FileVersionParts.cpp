#include "platform/version/FileVersionParts.h"

namespace platform::version {

namespace {

// Cuts `rest` at its first "." and returns the part before it; without a ".", the whole of `rest`,
// which is then left as it is.
QString takePart(QString& rest)
{
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return rest;
    const QString part = rest.left(dot);
    rest = rest.mid(dot + 1);
    return part;
}

// The part as an integer (0 when it is none), with at least `digits` digits.
QString numberText(const QString& part, int digits)
{
    bool ok = false;
    const int value = part.toInt(&ok);
    const int n = ok ? value : 0;
    const QString padded = QStringLiteral("%1").arg(qAbs(qint64(n)), digits, 10, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + padded : padded;
}

} // namespace

FileVersionParts deriveFileVersionParts(const QString& fileVersion)
{
    QString rest = fileVersion;
    const QString first = takePart(rest);
    const QString second = takePart(rest);
    const QString third = takePart(rest);
    const QString fourth = takePart(rest);

    FileVersionParts parts;
    parts.fileVersion = first + QLatin1Char('.') + second + QLatin1Char('.') + third;
    parts.fileVersion2 = numberText(first, 2) + numberText(second, 2) + numberText(third, 2);
    parts.build = fourth;
    parts.build2 = numberText(fourth, 3);
    return parts;
}

} // namespace platform::version
