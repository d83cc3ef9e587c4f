// The interpreter of translated batches: variables, assignments, IF ... ELSE, and the statements in order.
#include "platform/db/tsql/Tsql.h"

#include <QDateTime>
#include <QSet>

namespace tsql {

namespace {

// Holds the declared type so that each later assignment converts through it; the value is null
// from DECLARE until the first assignment.
struct Variable {
    VariableType type;
    QVariant value;
};

// State shared by one execute call across all nested runSteps calls: caller parameters, the
// statement runner, the batch variables, the first result set and a running change count. It holds
// references, so it lives only within that call.
struct Run {
    const QVariantMap& caller;
    const RunStatement& run;
    QHash<QString, Variable> vars;   // key: lower-case name without '@'
    Rows result;
    bool haveResult = false;
    qint64 changes = 0;
};

// A date read from a datetime column as the day number that date variables hold.
bool dayNumber(const QVariant& v, double* days)
{
    // Day 0 is 1899-12-30, so the date 1900-01-01 gives 2 and noon of that day as a QDateTime
    // gives 2.5.
    static const QDate epoch(1899, 12, 30);
    if (v.typeId() == QMetaType::QDate) {
        *days = double(epoch.daysTo(v.toDate()));
        return true;
    }
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        *days = double(epoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        return true;
    }
    return false;
}

// The value as the server stores it in a variable of the declared type.
QVariant convert(const QVariant& v, const VariableType& type)
{
    // A null or invalid value stays null whatever the type, so NULL never raises a conversion
    // error.
    if (v.isNull() || !v.isValid())
        return QVariant();
    bool ok = true;
    double days = 0;
    switch (type.kind) {
    case VariableType::Kind::Integer:
    case VariableType::Kind::Bit: {
        // the server cuts the fraction off
        qlonglong n = v.typeId() == QMetaType::Double ? qlonglong(v.toDouble()) : v.toLongLong(&ok);
        if (!ok) {
            const double d = v.toString().trimmed().toDouble(&ok);
            n = qlonglong(d);
        }
        if (!ok)
            throw RunError(245, QStringLiteral("Conversion failed when converting the value '%1' to data type int.")
                                    .arg(v.toString()));
        // Any nonzero number becomes 1, so 5 -> 1 and 0 -> 0.
        if (type.kind == VariableType::Kind::Bit)
            return QVariant(qlonglong(n != 0 ? 1 : 0));
        return QVariant(n);
    }
    case VariableType::Kind::Real:
    case VariableType::Kind::Date: {
        // Real and date variables both hold a double: a date or datetime becomes its day number,
        // and anything else must read as a number or RunError 8114 is thrown.
        if (dayNumber(v, &days))
            return QVariant(days);
        const double d = v.toDouble(&ok);
        if (!ok)
            throw RunError(8114, QStringLiteral("Error converting the value '%1' to a number.").arg(v.toString()));
        return QVariant(d);
    }
    case VariableType::Kind::Text: {
        const QString s = v.toString();
        // A negative length means no limit; with length 3, 'abcdef' is cut to 'abc' without an
        // error.
        return QVariant(type.length >= 0 ? s.left(type.length) : s);
    }
    }
    return v;
}

// Builds one step's parameter map. Names starting with '@' read the batch variable under its
// lower-case name without '@', and an undeclared one binds null. Other names are looked up in the
// caller map by their full name, then without their first character (":id", then "id"); a name
// found in neither is left out of the map.
QVariantMap bind(const Step& s, const Run& r)
{
    QVariantMap params;
    for (const QString& name : s.params) {
        if (name.startsWith(u'@')) {
            params.insert(name, r.vars.value(name.mid(1).toLower()).value);
        } else {
            auto it = r.caller.constFind(name);
            if (it == r.caller.constEnd())
                it = r.caller.constFind(name.mid(1));
            if (it != r.caller.constEnd())
                params.insert(name, it.value());
        }
    }
    return params;
}

// Runs the steps in order and recurses into the chosen IF branch. An exception from the runner or
// from convert stops the remaining steps and leaves execute.
void runSteps(const std::vector<Step>& steps, Run& r)
{
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Kind::Exec: {
            Rows rows = r.run(s.sql, bind(s, r));
            // Changes are summed over every Exec step, including those that return no result set.
            r.changes += rows.changes;
            // Only the first result set is kept; later queries still run, but their rows are
            // dropped.
            if (rows.hasResultSet && !r.haveResult) {
                r.result = std::move(rows);
                r.haveResult = true;
            }
            break;
        }
        case Step::Kind::Declare:
            // Inserting replaces any entry of the same name, so a repeated DECLARE resets the
            // variable to null with the new type.
            r.vars.insert(s.variables.front().mid(1).toLower(), Variable{s.type, QVariant()});
            break;
        case Step::Kind::Assign: {
            QVector<QVariant> values;
            if (s.sql.isEmpty()) {
                values << s.constant;
            } else {
                const Rows rows = r.run(s.sql, bind(s, r));
                // With no row, the SELECT @v = form leaves the variables unchanged, while a SET
                // from a query sets every listed variable to null.
                if (rows.rows.isEmpty()) {
                    if (s.lastRow)
                        break;   // SELECT @v = ... from no row leaves the variables as they were
                    values << QVariant();
                } else {
                    // Column i goes to variable i; a variable beyond the row's columns gets null.
                    values = s.lastRow ? rows.rows.back() : rows.rows.front();
                }
            }
            for (int i = 0; i < s.variables.size(); ++i) {
                Variable& v = r.vars[s.variables[i].mid(1).toLower()];
                v.value = convert(i < values.size() ? values[i] : QVariant(), v.type);
            }
            break;
        }
        case Step::Kind::If: {
            const Rows rows = r.run(s.sql, bind(s, r));
            // True only when the first column of the first row reads as a nonzero integer; an
            // empty result or NULL counts as false.
            const bool yes = !rows.rows.isEmpty() && !rows.rows.front().isEmpty()
                && rows.rows.front().front().toLongLong() != 0;
            runSteps(yes ? s.thenSteps : s.elseSteps, r);
            break;
        }
        }
    }
}

// Depth-first: each step's own SQL comes before the statements of its branches. Constant
// assignments and DECLAREs add nothing.
void collectStatements(const std::vector<Step>& steps, QStringList& out)
{
    for (const Step& s : steps) {
        if (!s.sql.isEmpty())
            out << s.sql;
        collectStatements(s.thenSteps, out);
        collectStatements(s.elseSteps, out);
    }
}

// Single quotes inside a text constant are doubled, so it's becomes 'it''s'.
QString constantText(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + v.toString().replace(u'\'', QStringLiteral("''")) + QLatin1Char('\'');
    return v.toString();
}

// Each IF level indents its branches by two more spaces; the ELSE line appears only when the else
// branch has steps.
void describeSteps(const std::vector<Step>& steps, int indent, QStringList& out)
{
    const QString pad(indent, u' ');
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Kind::Exec:
            out << pad + s.sql;
            break;
        case Step::Kind::Declare:
            out << pad + QStringLiteral("DECLARE ") + s.variables.front();
            break;
        case Step::Kind::Assign:
            out << pad + QStringLiteral("SET ") + s.variables.join(QStringLiteral(", ")) + QStringLiteral(" = ")
                    + (s.sql.isEmpty() ? constantText(s.constant) : s.sql);
            break;
        case Step::Kind::If:
            out << pad + QStringLiteral("IF ") + s.sql;
            describeSteps(s.thenSteps, indent + 2, out);
            if (!s.elseSteps.empty()) {
                out << pad + QStringLiteral("ELSE");
                describeSteps(s.elseSteps, indent + 2, out);
            }
            break;
        }
    }
}

// Collects names starting with ':' in first-seen order, and the seen set keeps a name that occurs
// in several steps or branches to one entry.
void collectCallerParameters(const std::vector<Step>& steps, QStringList& out, QSet<QString>& seen)
{
    for (const Step& s : steps) {
        for (const QString& p : s.params) {
            if (p.startsWith(u':') && !seen.contains(p)) {
                seen.insert(p);
                out << p;
            }
        }
        collectCallerParameters(s.thenSteps, out, seen);
        collectCallerParameters(s.elseSteps, out, seen);
    }
}

}  // namespace

RunError::RunError(int serverError, const QString& message)
    : std::runtime_error(message.toStdString()), m_serverError(serverError)
{
}

Program::Program(QString source, std::vector<Step> steps) : m_source(std::move(source)), m_steps(std::move(steps)) {}

bool Program::isSingleStatement() const
{
    // True only when the batch is exactly one Exec step.
    return m_steps.size() == 1 && m_steps.front().kind == Step::Kind::Exec;
}

QStringList Program::callerParameters() const
{
    QStringList out;
    QSet<QString> seen;
    collectCallerParameters(m_steps, out, seen);
    return out;
}

// Each call starts with no variables. The result is the first result set, or an empty Rows when no
// step returned one, and its changes field is overwritten with the batch total.
Rows execute(const Program& program, const QVariantMap& callerParams, const RunStatement& run)
{
    Run r{callerParams, run, {}, {}, false, 0};
    runSteps(program.steps(), r);
    Rows out = r.haveResult ? std::move(r.result) : Rows();
    out.changes = r.changes;
    return out;
}

QStringList statementsOf(const Program& program)
{
    QStringList out;
    collectStatements(program.steps(), out);
    return out;
}

QString describe(const Program& program)
{
    QStringList out;
    describeSteps(program.steps(), 0, out);
    return out.join(u'\n');
}

}  // namespace tsql
