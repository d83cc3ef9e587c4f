#pragma once
// An SQL text with named parameters (":Name") run on a connection; a query's rows are fetched whole and
// read by field name, ignoring case.
#include "platform/db/ResultSet.h"
#include "platform/db/tsql/TextKey.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <utility>

namespace db {

class Connection;

class Query {
public:
    explicit Query(Connection* connection = nullptr);

    void setConnection(Connection* c) { close(); connection_ = c; }
    Connection* connection() const { return connection_; }

    // Changing the text closes the query; parameter values set earlier are kept by name.
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    void clearSql() { setSql({}); }
    void addSql(const QString& line);
    // Adds a condition to the where clause (creates one when the statement has none).
    void addWhere(const QString& condition);

    const QStringList& paramNames() const;
    // A value made for the call (a QVariant built at the call from a text or a date) moves in without a copy.
    void setParam(const QString& name, QVariant&& value) { paramSlot(name) = std::move(value); }
    // Copied first: `value` may be one of this query's own values (paramAt()), which a new name moves.
    void setParam(const QString& name, const QVariant& value) { setParam(name, QVariant(value)); }
    QVariant param(const QString& name) const;
    // The value of the text's parameter at `position` in paramNames(), set and read without its name.
    void setParamAt(qsizetype position, const QVariant& value);
    const QVariant& paramAt(qsizetype position) const;
    // The values of the text's parameters, in the order the text names them first, as the text spells them.
    ParamList boundParams() const { return ParamList(boundView().begin(), boundView().end()); }

    void open();          // runs the text and keeps its first result set
    void execute();       // runs the text; rowsAffected() tells the count
    void close();
    void refresh();       // re-reads an open query, staying on the same row number where possible
    bool isOpen() const { return open_; }
    qint64 rowsAffected() const { return rowsAffected_; }

    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const { return rows().isEmpty(); }
    void first();
    void next();
    void prior();
    void last();
    int recordCount() const { return int(rows().size()); }
    int recNo() const { return row_; }   // 0-based; -1 on an empty result
    void moveTo(int row);

    int fieldCount() const { return int(result_.columns.size()); }
    QString fieldName(int i) const { return result_.columns.value(i); }
    int fieldIndex(const QString& name) const;   // -1 when absent
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    QVariant value(const QString& field) const;   // throws a DbError (Usage) for an unknown field
    QVariant value(int index) const;
    bool isNull(const QString& field) const;
    QString asString(const QString& field) const;
    int asInt(const QString& field) const;
    qint64 asInt64(const QString& field) const;
    double asFloat(const QString& field) const;
    QDateTime asDateTime(const QString& field) const;
    bool asBool(const QString& field) const;

    const ResultSet& result() const { return result_; }
    // The rows read, handed over without a copy; the query is left closed.
    ResultSet takeResult();

private:
    const QVector<QVector<QVariant>>& rows() const { return result_.rows; }
    // The value of the parameter `name` (any case), added as a new one when the query has none of that name.
    QVariant& paramSlot(const QString& name)
    {
        // Mostly the one after the value set last, given under the very name it keeps (see findParamSlot).
        if (nextSet_ < params_.size()) {
            Param& next = params_[nextSet_];
            if (next.first.constData() == name.constData() && next.first.size() == name.size()) {
                ++nextSet_;
                return next.second;
            }
        }
        return findParamSlot(name);
    }
    QVariant& findParamSlot(const QString& name);
    // The value of `field` in the current row, read in place; throws as value() does.
    const QVariant& cell(const QString& field) const;
    void requireConnection() const;
    // The first entries of params_, put in the order of the text's parameters (see params_).
    ParamView boundView() const;

    Connection* connection_;
    QString sql_;
    // What is kept of the text while it stays the same: its key (its hash, as the engine finds what it
    // made of it), its parameter names, and the order of params_ (see there). followText() renews them when
    // the text is another; the text kept in textKey_ is what it is compared with.
    void followText() const;
    mutable tsql::TextKey textKey_;
    mutable bool textKnown_ = false;
    mutable QStringList names_;
    // The values set, by name (no two alike ignoring case). Before a run the parameters of the text are put
    // first, in the order and spelling of the text (missing ones as NULL): the run passes them to the engine
    // as they stand, without a copy: the first boundCount_ of them, while layoutKnown_.
    mutable ParamList params_;
    mutable qsizetype boundCount_ = 0;
    mutable bool layoutKnown_ = false;
    qsizetype nextSet_ = 0;   // where setParam() looks first: after the value set last
    ResultSet result_;
    bool open_ = false;
    int row_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    qint64 rowsAffected_ = -1;
};

// Conversions shared by queries and datasets.
QString variantToString(const QVariant& v);
QDateTime variantToDateTime(const QVariant& v);

} // namespace db
