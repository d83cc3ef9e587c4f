/*
 * Formats numbers and date-times as text from format strings, taking separators and the general
 * formats from FormatSettings. A number format splits at ';' into positive, negative and zero
 * sections. The chosen section is read into pieces by NumberSection, digitsOf rounds the value to
 * that section's decimals, and write fills the pieces. Quoted text in either kind of format is
 * copied as it stands. Empty formats and non-finite numbers fall back to the general texts.
 */
#include "platform/text/DisplayFormat.h"

#include <QStringList>
#include <cmath>

namespace text {

namespace {

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// The quoted text that starts at `from`: its text and the index after its closing quote (an unclosed quote
// runs to the format's end).
struct Quoted {
    QString text;
    qsizetype end;
};

Quoted quoted(const QString& format, qsizetype from)
{
    // The closing quote must match the opening one, so a ' inside double quotes is literal text.
    const qsizetype close = format.indexOf(format[from], from + 1);
    if (close < 0)
        return {format.mid(from + 1), format.size()};
    return {format.mid(from + 1, close - from - 1), close + 1};
}

// The sections of a number format, split at the ";" outside quotes.
QStringList sections(const QString& format)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < format.size();) {
        if (isQuote(format[i])) {
            // Skipping the quoted run keeps a ';' inside quotes from splitting the format.
            i = quoted(format, i).end;
        } else if (format[i] == QLatin1Char(';')) {
            out << format.mid(start, i - start);
            start = ++i;
        } else {
            ++i;
        }
    }
    // The last section is always appended, so there is at least one even for an empty format;
    // "0;;" gives "0", "" and "".
    out << format.mid(start);
    return out;
}

// One section of a number format read into the pieces it writes.
struct NumberSection {
    enum class Kind { Digit, DecimalPoint, Literal };
    struct Piece {
        Kind kind;
        QString text;           // a literal's text
        bool required = false;  // a digit's "0"
    };
    QVector<Piece> pieces;
    bool grouping = false;
    int integerDigits = 0;      // placeholders before the decimal point
    int minimumInteger = 0;     // of them, those from the first "0" on
    int decimals = 0;           // placeholders after the decimal point
    int minimumDecimals = 0;    // up to the last "0" among them

    // Only the first '.' is a point, and a later one is a literal; a ',' adds no piece and turns
    // grouping on only before the point. For "#,##0.0#": integerDigits 4, firstRequired 3 so
    // minimumInteger 1, decimals 2, minimumDecimals 1.
    explicit NumberSection(const QString& format)
    {
        bool afterPoint = false;
        int firstRequired = -1;
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format[i];
            if (isQuote(c)) {
                const Quoted q = quoted(format, i);
                pieces.push_back({Kind::Literal, q.text});
                i = q.end;
                continue;
            }
            if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                const bool required = c == QLatin1Char('0');
                pieces.push_back({Kind::Digit, {}, required});
                if (afterPoint) {
                    ++decimals;
                    if (required)
                        minimumDecimals = decimals;
                } else {
                    if (required && firstRequired < 0)
                        firstRequired = integerDigits;
                    ++integerDigits;
                }
            } else if (c == QLatin1Char('.') && !afterPoint) {
                afterPoint = true;
                pieces.push_back({Kind::DecimalPoint, {}});
            } else if (c == QLatin1Char(',')) {
                if (!afterPoint)
                    grouping = true;
            } else {
                pieces.push_back({Kind::Literal, QString(c)});
            }
            ++i;
        }
        // With no '0' before the point, minimumInteger is 0, so "#.##" writes 0.5 as ".5" (with
        // '.' as separator).
        minimumInteger = firstRequired < 0 ? 0 : integerDigits - firstRequired;
    }

    // The digits of |value| rounded to the section's decimals: the whole part without leading zeros and the
    // decimals in full. The value is first taken to the 15 significant digits its general text shows, then
    // rounded half up, so that 12,345 shows 12,35 whatever binary fraction stands for it.
    void digitsOf(double value, QString& whole, QString& fraction) const
    {
        const QString scientific = QString::number(std::fabs(value), 'e', 14);   // d.dddddddddddddde+x
        const qsizetype e = scientific.indexOf(QLatin1Char('e'));
        QString digits = scientific.left(e).remove(QLatin1Char('.'));
        // 12.345 gives "1.23450000000000e+01", so digits "123450000000000" and point 2.
        qsizetype point = scientific.mid(e + 1).toInt() + 1;   // digits before the decimal point
        // Below 0.1 the point is negative; zeros are prepended so index 0 is the first decimal:
        // 0.001 gets two zeros and point 0.
        if (point < 0) {
            digits.prepend(QString(-point, QLatin1Char('0')));
            point = 0;
        }
        const qsizetype kept = point + decimals;
        // The padding leaves a digit at index kept to decide the rounding.
        if (digits.size() <= kept)
            digits.append(QString(kept + 1 - digits.size(), QLatin1Char('0')));
        // With 2 decimals, 12.345 keeps "1234", sees '5' and becomes "1235": whole "12", fraction
        // "35".
        const bool up = digits[kept] >= QLatin1Char('5');
        digits.truncate(kept);
        // The carry runs left over nines, and i = -1 means it passed the first digit: 9.996 to 2
        // decimals becomes "1000" with point 2, that is 10.00.
        for (qsizetype i = kept - 1; up && i >= -1; --i) {
            if (i < 0) {
                digits.prepend(QLatin1Char('1'));
                ++point;
            } else if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                continue;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
            }
            break;
        }
        whole = digits.left(point);
        fraction = digits.mid(point);
        // The whole part is empty below one; write puts back the zeros the format requires.
        while (whole.startsWith(QLatin1Char('0')))
            whole.remove(0, 1);
    }

    static bool isZero(const QString& whole, const QString& fraction)
    {
        return whole.isEmpty() && fraction.count(QLatin1Char('0')) == fraction.size();
    }

    // The fraction arrives with exactly `decimals` digits; trailing zeros past minimumDecimals are
    // dropped, and the point is written only if a digit remains.
    QString write(QString whole, QString fraction, const FormatSettings& settings) const
    {
        while (whole.size() < minimumInteger)
            whole.prepend(QLatin1Char('0'));
        while (fraction.size() > minimumDecimals && fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        const int length = int(whole.size());
        QString out;
        // Writes the whole part's digit `index`, with a thousands separator before it where one belongs.
        const auto digit = [&](int index) {
            // A separator goes before each digit that starts a group of three from the right:
            // "1234567" gets them before indices 1 and 4.
            if (grouping && index > 0 && (length - index) % 3 == 0)
                out += settings.thousandSeparator;
            out += whole[index];
        };
        int integerSeen = 0;
        int decimalSeen = 0;
        bool afterPoint = false;
        for (const Piece& p : pieces) {
            switch (p.kind) {
            case Kind::Literal:
                out += p.text;
                break;
            case Kind::DecimalPoint:
                afterPoint = true;
                if (!fraction.isEmpty())
                    out += settings.decimalSeparator;
                break;
            case Kind::Digit:
                if (afterPoint) {
                    if (decimalSeen < fraction.size())
                        out += fraction[decimalSeen];
                    ++decimalSeen;
                    break;
                }
                // The first placeholder takes the digits that have no placeholder of their own.
                const int first = length - integerDigits;
                if (integerSeen == 0) {
                    for (int i = 0; i < first; ++i)
                        digit(i);
                }
                // A whole part shorter than the placeholders makes first negative, so the leading
                // placeholders write nothing: "12" in "#,##0" has first -2.
                if (first + integerSeen >= 0)
                    digit(first + integerSeen);
                ++integerSeen;
                break;
            }
        }
        return out;
    }
};

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

qsizetype runLength(const QString& format, qsizetype from)
{
    qsizetype end = from;
    while (end < format.size() && format[end].toLower() == format[from].toLower())
        ++end;
    return end - from;
}

} // namespace

QString formatNumber(const QString& format, double value, const FormatSettings& settings)
{
    const QStringList parts = sections(format);
    // sections always returns an entry, so parts[0] exists.
    if (parts[0].isEmpty() || !std::isfinite(value))
        return generalNumberText(value, settings);
    const auto given = [&parts](int index) { return index < parts.size() && !parts[index].isEmpty(); };
    // An absent or empty negative or zero section falls back to the first one.
    int index = value > 0 ? 0 : value < 0 ? 1 : 2;
    if (!given(index))
        index = 0;
    NumberSection section(parts[index]);
    QString whole;
    QString fraction;
    section.digitsOf(value, whole, fraction);
    if (index != 2 && NumberSection::isZero(whole, fraction)) {
        // A number that rounds to nothing is written as zero: by the zero section when there is one.
        if (given(2))
            return NumberSection(parts[2]).write({}, {}, settings);
        // With no zero section the value is written by its own section without a sign: -0.001 in
        // "0.00" gives "0.00".
        return section.write(whole, fraction, settings);
    }
    const QString text = section.write(whole, fraction, settings);
    // A negative section writes no sign of its own, since digitsOf uses the absolute value:
    // "0;(0)" writes -5 as "(5)".
    return value < 0 && index == 0 ? QLatin1Char('-') + text : text;
}

// Letters are read in runs, case ignored. For d, m, h, n and s, one letter gives the bare number
// and two give two digits; a third starts a new run, so "ddd" on day 5 gives "055". 'm' is the
// minute when the last date or time letter before it was 'h', else the month. 'y' takes its whole
// run: up to two letters give the year's last two digits, more give four.
QString formatDateTime(const QString& format, const QDateTime& value, const FormatSettings& settings)
{
    if (!value.isValid())
        return {};
    if (format.isEmpty())
        return generalDateTimeText(value, settings);
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        const QChar lower = c.toLower();
        if (isQuote(c)) {
            const Quoted q = quoted(format, i);
            out += q.text;
            i = q.end;
            continue;
        }
        const qsizetype run = runLength(format, i);
        const bool two = run >= 2;
        const auto number = [two](int n) { return two ? twoDigits(n) : QString::number(n); };
        qsizetype used = std::min<qsizetype>(run, 2);
        if (lower == QLatin1Char('d')) {
            out += number(d.day());
        } else if (lower == QLatin1Char('m')) {
            out += number(afterHour ? t.minute() : d.month());
        } else if (lower == QLatin1Char('y')) {
            used = run;
            out += run <= 2 ? twoDigits(d.year() % 100) : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        } else if (lower == QLatin1Char('h')) {
            out += number(t.hour());
        } else if (lower == QLatin1Char('n')) {
            out += number(t.minute());
        } else if (lower == QLatin1Char('s')) {
            out += number(t.second());
        } else if (c == QLatin1Char('/')) {
            // The '/' and ':' take the settings' separators; other characters are copied.
            out += settings.dateSeparator;
            used = 1;
        } else if (c == QLatin1Char(':')) {
            out += settings.timeSeparator;
            used = 1;
        } else {
            out += c;
            used = 1;
        }
        if (lower == QLatin1Char('h'))
            afterHour = true;
        else if (lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')
                 || lower == QLatin1Char('n') || lower == QLatin1Char('s'))
            afterHour = false;
        i += used;
    }
    return out;
}

QString generalNumberText(double value, const FormatSettings& settings)
{
    // Fifteen significant digits, as digitsOf rounds to; no thousands separators are written.
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), settings.decimalSeparator);
    return text;
}

QString generalDateTimeText(const QDateTime& value, const FormatSettings& settings)
{
    if (!value.isValid())
        return {};
    const QString date = formatDateTime(settings.shortDateFormat, value, settings);
    // A date-time at exactly midnight shows only its date.
    if (value.time() == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + formatDateTime(settings.timeFormat, value, settings);
}

} // namespace text
