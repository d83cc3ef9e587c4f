#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// The rows of one query, fetched whole.
struct ResultSet {
    QStringList columns;
    QVector<QVector<QVariant>> rows;
    // Per column, the type its table declares ("int", "varchar(20)", "datetime"); "" for an expression or
    // where the engine does not tell.
    QStringList declaredTypes;
};

struct ExecResult {
    bool hasResultSet = false;   // the batch returned rows (its first result set is kept)
    ResultSet result;
    qint64 rowsAffected = -1;
};

// A statement's parameters in the order they were set; names without the leading ':'.
using Param = QPair<QString, QVariant>;
using ParamList = QVector<Param>;

// Parameters held by someone else (a ParamList, or the first ones of it), read without a copy while they live.
class ParamView {
public:
    ParamView() = default;
    ParamView(const ParamList& params) : data_(params.constData()), size_(params.size()) {}
    ParamView(const Param* data, qsizetype size) : data_(data), size_(size) {}

    const Param* begin() const { return data_; }
    const Param* end() const { return data_ + size_; }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    const Param& operator[](qsizetype i) const { return data_[i]; }

private:
    const Param* data_ = nullptr;
    qsizetype size_ = 0;
};

} // namespace db
