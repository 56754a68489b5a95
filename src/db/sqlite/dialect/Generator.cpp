// The generator's statements and names; queries and expressions are in
// GeneratorQuery.cpp and GeneratorExpression.cpp.
#include "Generator.h"

#include "DialectError.h"

namespace db::sqlite::dialect {

QString quoteIdentifier(const QString& name) {
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString quoteString(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

QString hostQuotedName(const QualifiedName& name) {
    QStringList parts;
    for (const Name& n : name)
        parts << quoteIdentifier(n.text);
    return parts.join(u'.');
}

Generator::Generator(QStringView sql, Catalog& catalog, const RoutineRegistry& routines)
    : sql_(sql), catalog_(catalog), routines_(routines) {
}

void Generator::fail(int offset, const QString& construct) const {
    throw unsupported(sql_, offset, construct);
}

Translation Generator::generate(const Statement& s) {
    Translation out;
    if (s.kind == Statement::Kind::Select) {
        std::vector<OutputColumn> outputs;
        out.statements.push_back(select(*s.select, nullptr, outputs));
        for (const OutputColumn& c : outputs)
            out.columnTypes.push_back(c.type);
        return out;
    }
    out.block = s.kind == Statement::Kind::Block;
    statement(s, out);
    return out;
}

void Generator::statement(const Statement& s, Translation& out) {
    const Scope none;
    switch (s.kind) {
        case Statement::Kind::Select: {
            std::vector<OutputColumn> outputs;
            out.statements.push_back(select(*s.select, nullptr, outputs));
            return;
        }
        case Statement::Kind::Insert:
            out.statements.push_back(insert(s));
            return;
        case Statement::Kind::Update:
            out.statements.push_back(update(s));
            return;
        case Statement::Kind::Delete:
            out.statements.push_back(deleteStatement(s));
            return;
        case Statement::Kind::Block:
            for (const StatementPtr& inner : s.body)
                statement(*inner, out);
            return;
        case Statement::Kind::Call:
            out.statements.push_back(procedureCall(*s.call, none));
            return;
        case Statement::Kind::SetRole:
            // The database checks the role's password (see the host database's routines).
            out.secret = true;
            out.statements.push_back(QStringLiteral("SELECT ora_set_role(%1, %2)")
                                         .arg(quoteString(s.role.text), quoteString(s.password)));
            return;
        case Statement::Kind::Commit:
        case Statement::Kind::Rollback:
        case Statement::Kind::Null:
            // Every statement commits on its own (the host's shared autocommit mode).
            return;
    }
}

Generator::Source Generator::tableSource(const TableRef& ref) {
    const QString schema = ref.table.size() == 2 ? ref.table[0].text : QString();
    const QString name = ref.table.back().text;
    const TableInfo* table = catalog_.find(schema, name);
    if (!table) throw Error(QStringLiteral("ORA-00942: table or view does not exist"));
    Source source;
    source.name = ref.alias.text.isEmpty() ? table->name : ref.alias.text;
    source.sqliteTable = table->sqliteName;
    source.ref = &ref;
    source.position = ref.offset;
    for (const ColumnInfo& c : table->columns)
        source.columns.push_back({c.name, c.type});
    return source;
}

QString Generator::insert(const Statement& s) {
    const Source target = tableSource(s.target);
    QString sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(target.sqliteTable);
    if (!s.columns.empty()) {
        QStringList names;
        for (const Name& c : s.columns) {
            const bool known = std::any_of(target.columns.begin(), target.columns.end(),
                                           [&](const OutputColumn& o) { return o.name == c.text; });
            if (!known) throw invalidIdentifier(quoteIdentifier(c.text));
            names << quoteIdentifier(c.text);
        }
        sql += u" (" + names.join(QStringLiteral(", ")) + u')';
    }
    if (s.select) {
        std::vector<OutputColumn> outputs;
        return sql + u' ' + select(*s.select, nullptr, outputs);
    }
    const Scope none;
    QStringList values;
    for (const ExprPtr& v : s.values)
        values << expr(*v, none).sql;
    return sql + QStringLiteral(" VALUES (") + values.join(QStringLiteral(", ")) + u')';
}

QString Generator::update(const Statement& s) {
    Scope scope;
    scope.sources.push_back(tableSource(s.target));
    const Source& target = scope.sources.front();
    QStringList sets;
    for (const Assignment& a : s.assignments) {
        if (!std::any_of(target.columns.begin(), target.columns.end(),
                         [&](const OutputColumn& o) { return o.name == a.column.text; }))
            throw invalidIdentifier(quoteIdentifier(a.column.text));
        sets << quoteIdentifier(a.column.text) + QStringLiteral(" = ") + expr(*a.value, scope).sql;
    }
    QString sql = QStringLiteral("UPDATE %1 AS %2 SET ")
                      .arg(quoteIdentifier(target.sqliteTable), quoteIdentifier(target.name)) +
                  sets.join(QStringLiteral(", "));
    if (s.where) sql += QStringLiteral(" WHERE ") + expr(*s.where, scope).sql;
    return sql;
}

QString Generator::deleteStatement(const Statement& s) {
    Scope scope;
    scope.sources.push_back(tableSource(s.target));
    const Source& target = scope.sources.front();
    QString sql = QStringLiteral("DELETE FROM %1 AS %2")
                      .arg(quoteIdentifier(target.sqliteTable), quoteIdentifier(target.name));
    if (s.where) sql += QStringLiteral(" WHERE ") + expr(*s.where, scope).sql;
    return sql;
}

// A procedure of a block runs as a select of the SQLite function behind it.
QString Generator::procedureCall(const Expr& call, const Scope& scope) {
    return QStringLiteral("SELECT ") +
           routineCall(call.name, call.kind == Expr::Kind::Call ? &call : nullptr, scope).sql;
}

}  // namespace db::sqlite::dialect
