#include "platform/db/Query.h"

#include "platform/db/Connection.h"
#include "platform/db/DateValue.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlScanner.h"

#include <QRegularExpression>

namespace db {

Query::Query(Connection* connection)
    : connection_(connection)
{
}

void Query::setSql(const QString& sql)
{
    close();
    sql_ = sql;
}

void Query::addSql(const QString& line)
{
    close();
    if (!sql_.isEmpty() && !sql_.endsWith(QLatin1Char('\n')))
        sql_ += QLatin1Char('\n');
    sql_ += line;
}

namespace {

// The position after a string, quoted or bracketed name or comment that starts at i; i when none does.
// `lineComment` tells that a "--" comment reached the end of the text.
qsizetype skipQuotedOrComment(const QString& sql, qsizetype i, bool* lineComment = nullptr)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
        const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        qsizetype j = i + 1;
        while (j < n) {
            if (sql[j] == close) {
                if (j + 1 < n && sql[j + 1] == close) {   // doubled: part of the text
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
        if (end < 0 && lineComment)
            *lineComment = true;
        return end < 0 ? n : end;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? n : end + 2;
    }
    return i;
}

// Position of a top-level keyword (outside parentheses, strings, names in quotes or brackets and comments)
// or -1.
qsizetype topLevelKeyword(const QString& sql, const QString& keyword, qsizetype from = 0)
{
    int depth = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = from; i < n; ++i) {
        const qsizetype skipped = skipQuotedOrComment(sql, i);
        if (skipped != i) {
            i = skipped - 1;
            continue;
        }
        const QChar c = sql[i];
        if (c == QLatin1Char('(')) { ++depth; continue; }
        if (c == QLatin1Char(')')) { --depth; continue; }
        if (depth != 0 || !c.isLetter())
            continue;
        if (i > 0 && (sql[i - 1].isLetterOrNumber() || sql[i - 1] == QLatin1Char('_')))
            continue;
        if (QStringView(sql).mid(i, keyword.size()).compare(keyword, Qt::CaseInsensitive) == 0) {
            const qsizetype after = i + keyword.size();
            if (after >= n || !(sql[after].isLetterOrNumber() || sql[after] == QLatin1Char('_')))
                return i;
        }
    }
    return -1;
}

// True when the text ends inside a "--" comment: what is appended must start on a new line.
bool endsInLineComment(const QString& sql)
{
    bool lineComment = false;
    for (qsizetype i = 0; i < sql.size();) {
        const qsizetype skipped = skipQuotedOrComment(sql, i, &lineComment);
        i = skipped == i ? i + 1 : skipped;
    }
    return lineComment;
}

} // namespace

void Query::addWhere(const QString& condition)
{
    close();
    // The condition goes before the first of these clauses that follows the where clause.
    static const QStringList tails = {QStringLiteral("group"), QStringLiteral("having"), QStringLiteral("order")};
    const qsizetype where = topLevelKeyword(sql_, QStringLiteral("where"));
    qsizetype insertAt = sql_.size();
    for (const QString& t : tails) {
        const qsizetype p = topLevelKeyword(sql_, t, where < 0 ? 0 : where);
        if (p >= 0 && p < insertAt)
            insertAt = p;
    }
    QString head = sql_.left(insertAt);
    while (head.endsWith(QLatin1Char(' ')) || head.endsWith(QLatin1Char('\n')) || head.endsWith(QLatin1Char('\r')))
        head.chop(1);
    QString clause = where < 0 ? QStringLiteral(" where (%1) ").arg(condition)
                               : QStringLiteral(" and (%1) ").arg(condition);
    if (endsInLineComment(head))   // a trailing comment must not swallow the condition
        clause[0] = QLatin1Char('\n');
    sql_ = head + clause + sql_.mid(insertAt);
}

void Query::followText() const
{
    // textKey_ holds the characters of the text it was made for: no one changes them in place or gives their
    // room to another text while it does, so the text is the same exactly when its characters are.
    if (textKnown_ && tsql::sameCharacters(textKey_.text(), sql_))
        return;
    textKey_ = tsql::TextKey(sql_);
    names_ = db::paramNames(sql_);
    textKnown_ = true;
    layoutKnown_ = false;
}

const QStringList& Query::paramNames() const
{
    followText();
    return names_;
}

void Query::setParamAt(qsizetype position, const QVariant& value)
{
    boundView();   // the text's parameters first, in the order of their names
    params_[position].second = value;
}

const QVariant& Query::paramAt(qsizetype position) const
{
    boundView();
    return params_.at(position).second;
}

QVariant& Query::findParamSlot(const QString& name)
{
    // Names come mostly as the text writes them: the exact name is looked for first. A statement run again
    // sets its values in the same order as before: the search starts after the value set last.
    const qsizetype n = params_.size();
    for (qsizetype k = 0, i = nextSet_; k < n; ++k, ++i) {
        if (i >= n)
            i = 0;
        if (tsql::sameCharacters(params_.at(i).first, name)) {
            // From now on the value's name shares the caller's characters (they are the same), so that
            // the caller's name given again, and the engine's check of the names, compare without reading them.
            if (params_.at(i).first.constData() != name.constData())
                params_[i].first = name;
            nextSet_ = i + 1;
            return params_[i].second;
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (params_[i].first.compare(name, Qt::CaseInsensitive) == 0) {
            nextSet_ = i + 1;
            return params_[i].second;
        }
    }
    params_.push_back({name, QVariant()});
    nextSet_ = params_.size();
    return params_.last().second;
}

QVariant Query::param(const QString& name) const
{
    for (const auto& p : params_) {
        if (p.first == name)
            return p.second;
    }
    for (const auto& p : params_) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return p.second;
    }
    return {};
}

ParamView Query::boundView() const
{
    followText();
    if (!layoutKnown_) {
        const QStringList& names = names_;
        for (qsizetype k = 0; k < names.size(); ++k) {
            // The entries before k are the text's earlier names, none of which is this one.
            qsizetype found = -1;
            for (qsizetype i = k; i < params_.size() && found < 0; ++i) {
                if (params_[i].first == names[k])
                    found = i;
            }
            for (qsizetype i = k; i < params_.size() && found < 0; ++i) {
                if (params_[i].first.compare(names[k], Qt::CaseInsensitive) == 0)
                    found = i;
            }
            if (found < 0) {
                params_.insert(k, {names[k], QVariant()});
                continue;
            }
            if (found != k)
                std::swap(params_[k], params_[found]);
            if (params_.at(k).first != names[k])
                params_[k].first = names[k];
        }
        boundCount_ = names.size();
        layoutKnown_ = true;
    }
    return ParamView(params_.constData(), boundCount_);
}

void Query::requireConnection() const
{
    if (!connection_)
        throw DbError(ErrorCategory::Usage, 0, {}, QStringLiteral("Query has no connection"), sql_);
}

void Query::open()
{
    close();
    requireConnection();
    const ParamView params = boundView();
    ExecResult r = connection_->execute(textKey_, params);
    result_ = std::move(r.result);
    rowsAffected_ = r.rowsAffected;
    open_ = true;
    first();
}

void Query::execute()
{
    close();
    requireConnection();
    const ParamView params = boundView();
    ExecResult r = connection_->execute(textKey_, params);
    rowsAffected_ = r.rowsAffected;
    if (r.hasResultSet) {
        result_ = std::move(r.result);
        open_ = true;
        first();
    }
}

void Query::close()
{
    open_ = false;
    if (!result_.columns.isEmpty() || !result_.rows.isEmpty() || !result_.declaredTypes.isEmpty())
        result_ = {};
    row_ = -1;
    eof_ = bof_ = true;
}

ResultSet Query::takeResult()
{
    ResultSet taken = std::move(result_);
    result_ = {};
    close();
    return taken;
}

void Query::refresh()
{
    const int keep = row_;
    open();
    if (keep > 0)
        moveTo(std::min(keep, recordCount() - 1));
}

void Query::first()
{
    moveTo(0);
    bof_ = true;
}

void Query::last()
{
    moveTo(recordCount() - 1);
    eof_ = true;
}

void Query::moveTo(int row)
{
    if (rows().isEmpty()) {
        row_ = -1;
        eof_ = bof_ = true;
        return;
    }
    row_ = std::clamp(row, 0, recordCount() - 1);
    eof_ = bof_ = false;
}

void Query::next()
{
    if (rows().isEmpty() || row_ >= recordCount() - 1) {
        eof_ = true;
        return;
    }
    ++row_;
    bof_ = false;
}

void Query::prior()
{
    if (rows().isEmpty() || row_ <= 0) {
        bof_ = true;
        return;
    }
    --row_;
    eof_ = false;
}

int Query::fieldIndex(const QString& name) const
{
    // Mostly asked as the statement spells it.
    for (int i = 0; i < result_.columns.size(); ++i) {
        if (result_.columns[i] == name)
            return i;
    }
    for (int i = 0; i < result_.columns.size(); ++i) {
        if (result_.columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Query::value(int index) const
{
    if (row_ < 0 || row_ >= recordCount())
        return {};
    return rows()[row_].value(index);
}

const QVariant& Query::cell(const QString& field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw DbError(ErrorCategory::Usage, 0, {}, QStringLiteral("Field '%1' not found").arg(field), sql_);
    static const QVariant none;
    if (row_ < 0 || row_ >= recordCount())
        return none;
    const QVector<QVariant>& row = rows()[row_];
    return i < row.size() ? row[i] : none;
}

QVariant Query::value(const QString& field) const
{
    return cell(field);
}

bool Query::isNull(const QString& field) const
{
    const QVariant& v = cell(field);
    return !v.isValid() || v.isNull();
}

QString Query::asString(const QString& field) const { return variantToString(cell(field)); }

int Query::asInt(const QString& field) const
{
    // Counts and integer columns are read as int already: taken as they are, without a conversion.
    const QVariant& v = cell(field);
    return v.typeId() == QMetaType::Int ? *static_cast<const int*>(v.constData()) : v.toInt();
}

qint64 Query::asInt64(const QString& field) const { return cell(field).toLongLong(); }
double Query::asFloat(const QString& field) const { return cell(field).toDouble(); }
QDateTime Query::asDateTime(const QString& field) const { return variantToDateTime(cell(field)); }

bool Query::asBool(const QString& field) const
{
    const QVariant& v = cell(field);
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return !s.isEmpty() && QStringLiteral("TtYy1").contains(s[0]);
    }
    return v.toBool();
}

QString variantToString(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::Double) {
        // Fifteen significant digits at most, trailing zeros dropped: "1234.5", and 0.1 + 0.2 gives "0.3"
        // (a double's noise past the fifteenth digit is not written).
        return QString::number(v.toDouble(), 'g', 15);
    }
    return v.toString();
}

QDateTime variantToDateTime(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return v.toDate().startOfDay();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: return fromDayNumber(v.toDouble());
    default: return QDateTime::fromString(v.toString(), Qt::ISODate);
    }
}

} // namespace db
