// CREATE TABLE, CREATE INDEX and ALTER TABLE ... ADD, written anew in SQLite's form.
//
// - IDENTITY(1,1) -> INTEGER PRIMARY KEY AUTOINCREMENT (never reuses an id, as the server). A primary key on
//   other columns then becomes a UNIQUE constraint; primary key columns are NOT NULL as on the server.
// - CLUSTERED, WITH (PAD_INDEX ...), ON [PRIMARY] describe the server's storage and are dropped.
// - Character columns get COLLATE TR (Turkish rules, case and trailing blanks ignored) and, with a length, a
//   check named "len$<n>$<column>" from which the engine reports the server's error 8152. Trailing blanks do
//   not count: the server stores such a value without the blanks that do not fit and reports nothing; here
//   the value keeps them, which comparisons (TR), LEN and fields of the column's size do not see.
// - Type names are kept (lower case) so the engine can tell dates and text sizes by the declared type.
#include "platform/db/tsql/Mappings.h"
#include "platform/db/tsql/Rewriter.h"

#include <QSet>

namespace tsql::detail {

namespace {

bool isLiteral(const Expr& e)
{
    using K = Expr::K;
    if (e.k == K::Paren)
        return isLiteral(*e.a[0]);
    if (e.k == K::Unary)
        return e.a[0]->k == K::Number;
    return e.k == K::String || e.k == K::Number || e.k == K::Null;
}

const Expr& unparen(const Expr& e)
{
    return e.k == Expr::K::Paren ? unparen(*e.a[0]) : e;
}

}  // namespace

QString Rewriter::ddlTableName(const TableName& n) const
{
    const std::vector<int>& p = n.parts;
    const auto is = [&](int tok, const char* w) { return tok >= 0 && m_t[tok].value.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; };
    if (p.size() == 2 && !is(p[0], "dbo"))
        fail(QStringLiteral("the schema of %1 is not known on the embedded engine").arg(m_t[p.back()].value));
    if (p.size() == 3 && !(is(p[0], "tempdb") && n.temp && (p[1] < 0 || is(p[1], "dbo"))))
        fail(QStringLiteral("a table of another database (%1)").arg(m_t[p.back()].value));
    if (p.size() > 3)
        fail(QStringLiteral("a table name of more than three parts"));
    return quoteIdent(m_t[p.back()].value);
}

QString Rewriter::typeText(const TypeSpec& t) const
{
    if (t.args.empty() || t.max)
        return t.name;
    QStringList a;
    for (int v : t.args)
        a << QString::number(v);
    return t.name + QLatin1Char('(') + a.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString Rewriter::columnDefinition(ColumnDef& c, bool inAlter, bool forceNotNull, const QString& keyClause)
{
    const QString name = m_t[c.name].value;
    const QString q = quoteIdent(name);
    QStringList out{q};
    if (c.identity) {
        if (inAlter)
            fail(QStringLiteral("adding an IDENTITY column is not supported on the embedded engine"));
        if (!isIntegerType(c.type.name) || c.seed != 1 || c.increment != 1)
            fail(QStringLiteral("IDENTITY other than an integer column counting from 1 by 1"));
        out << QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    } else {
        out << typeText(c.type);
    }
    if (isCharType(c.type.name)) {
        if (!c.collate.isEmpty()) {
            bool ok = false;
            out << QStringLiteral("COLLATE ") + mapCollation(c.collate, m_options, &ok);
            if (!ok)
                fail(QStringLiteral("the collation %1 is not known").arg(c.collate));
        } else if (m_options.turkishCollation) {
            out << QStringLiteral("COLLATE TR");
        }
        static const QSet<QString> sized{QStringLiteral("char"), QStringLiteral("varchar"), QStringLiteral("nchar"),
                                         QStringLiteral("nvarchar")};
        if (sized.contains(c.type.name) && !c.type.max) {
            // a character column declared without a length holds one character on the server
            const QString n = QString::number(c.type.args.empty() ? 1 : c.type.args[0]);
            // Only blanks beyond the length are let through, as the server drops them without an error. The
            // value's own length first: only a longer value has its blanks taken off (rtrim copies the value).
            out << QStringLiteral("CONSTRAINT %1 CHECK (length(%2) <= %3 OR length(rtrim(%2, ' ')) <= %3)")
                       .arg(quoteIdent(QStringLiteral("len$%1$%2").arg(n, name)), q, n);
        }
    }
    if (c.notNull || forceNotNull)
        out << QStringLiteral("NOT NULL");
    else if (c.null)
        out << QStringLiteral("NULL");
    if (c.defaultValue) {
        top(*c.defaultValue);
        if (inAlter) {   // SQLite adds a column only with a constant default
            if (!isLiteral(*c.defaultValue))
                fail(QStringLiteral("ALTER TABLE ... ADD with a default that is not a constant"));
            out << QStringLiteral("DEFAULT ") + text(unparen(*c.defaultValue));
        } else {
            out << QStringLiteral("DEFAULT (%1)").arg(text(unparen(*c.defaultValue)));
        }
    }
    if (!keyClause.isEmpty())
        out << keyClause;
    for (ExprP& check : c.checks) {
        top(*check);
        out << QStringLiteral("CHECK (%1)").arg(text(*check));
    }
    return out.join(u' ');
}

QString Rewriter::createTable(Stmt& s)
{
    const ColumnDef* identity = nullptr;
    for (const ColumnDef& c : s.columnDefs) {
        if (c.identity) {
            if (identity)
                fail(QStringLiteral("a table with two IDENTITY columns"));
            identity = &c;
        }
    }
    // The primary key, declared on a column or as a table constraint.
    QStringList pkColumns;
    for (const ColumnDef& c : s.columnDefs) {
        if (c.primaryKey)
            pkColumns << m_t[c.name].value.toLower();
    }
    for (const TableConstraint& tc : s.constraints) {
        if (tc.k != TableConstraint::K::PrimaryKey)
            continue;
        if (!pkColumns.isEmpty())
            fail(QStringLiteral("a table with two primary keys"));
        for (int col : tc.columns)
            pkColumns << m_t[col].value.toLower();
    }
    const QString identityName = identity ? m_t[identity->name].value.toLower() : QString();
    const bool keyIsIdentity = identity && pkColumns == QStringList{identityName};
    const QSet<QString> notNull(pkColumns.begin(), pkColumns.end());

    QStringList elements;
    for (ColumnDef& c : s.columnDefs) {
        QString key;
        if (c.primaryKey && !c.identity)
            key = identity ? QStringLiteral("UNIQUE") : QStringLiteral("PRIMARY KEY");
        else if (c.unique)
            key = QStringLiteral("UNIQUE");
        const QString keyName = c.primaryKey ? c.pkName : c.uniqueName;
        if (!key.isEmpty() && !keyName.isEmpty())
            key = QStringLiteral("CONSTRAINT ") + quoteIdent(keyName) + u' ' + key;
        elements << columnDefinition(c, false, notNull.contains(m_t[c.name].value.toLower()), key);
    }
    for (TableConstraint& tc : s.constraints) {
        const QString prefix = tc.name.isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + quoteIdent(tc.name) + u' ';
        if (tc.k == TableConstraint::K::Check) {
            top(*tc.check);
            elements << prefix + QStringLiteral("CHECK (%1)").arg(text(*tc.check));
            continue;
        }
        if (tc.k == TableConstraint::K::PrimaryKey && keyIsIdentity)
            continue;   // the identity column is the key already
        QStringList cols;
        for (int col : tc.columns)
            cols << quoteIdent(m_t[col].value);
        const bool primary = tc.k == TableConstraint::K::PrimaryKey && !identity;
        elements << prefix + (primary ? QStringLiteral("PRIMARY KEY") : QStringLiteral("UNIQUE")) + QStringLiteral(" (")
                        + cols.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QStringLiteral("CREATE %1TABLE %2 (%3)")
        .arg(s.table.temp ? QStringLiteral("TEMP ") : QString(), ddlTableName(s.table), elements.join(QStringLiteral(", ")));
}

QString Rewriter::createIndex(Stmt& s)
{
    QStringList cols;
    for (int col : s.columns)
        cols << quoteIdent(m_t[col].value);
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(s.uniqueIndex ? QStringLiteral("UNIQUE ") : QString(), quoteIdent(m_t[s.indexName].value),
             ddlTableName(s.table), cols.join(QStringLiteral(", ")));
}

QStringList Rewriter::alterAdd(Stmt& s)
{
    // The server adds several columns in one statement; SQLite takes one column per statement.
    QStringList out;
    const QString table = ddlTableName(s.table);
    for (ColumnDef& c : s.columnDefs) {
        if (c.primaryKey || c.unique)
            fail(QStringLiteral("ALTER TABLE ... ADD of a key column is not supported on the embedded engine"));
        out << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, columnDefinition(c, true, false, QString()));
    }
    return out;
}

}  // namespace tsql::detail
