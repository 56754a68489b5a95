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

// Quotes each part separately, so a dot inside a name stays within its quotes.
QString hostQuotedName(const QualifiedName& name) {
    QStringList parts;
    for (const Name& n : name)
        parts << quoteIdentifier(n.text);
    return parts.join(u'.');
}

// The column of a table source, or null.
const Generator::OutputColumn* Generator::columnNamed(const Source& source, const QString& name) {
    // The comparison is case-sensitive, and the result points into source.columns, so it is valid
    // only while that vector is alive and unchanged.
    for (const OutputColumn& c : source.columns)
        if (c.name == name) return &c;
    return nullptr;
}

// Keeps a view of the text and references to the rest, so all of them must outlive the generator.
Generator::Generator(QStringView sql, Catalog& catalog, const RoutineRegistry& routines,
                     const Target& target)
    : sql_(sql), catalog_(catalog), routines_(routines), target_(target) {
}

void Generator::fail(int offset, const QString& construct) const {
    throw unsupported(sql_, offset, construct);
}

Translation Generator::generate(const Statement& s) {
    Translation out;
    // Only a top-level query reports its column types and names; every other kind goes through
    // statement().
    if (s.kind == Statement::Kind::Select) {
        std::vector<OutputColumn> outputs;
        out.statements.push_back(statementText(select(*s.select, nullptr, outputs), 0));
        for (const OutputColumn& c : outputs) {
            out.columnTypes.push_back(c.type);
            out.columnNames.push_back(c.name);
        }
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
            // A query inside a block is still written out, but its columns are not reported.
            std::vector<OutputColumn> outputs;
            out.statements.push_back(statementText(select(*s.select, nullptr, outputs), 0));
            return;
        }
        case Statement::Kind::Insert:
            out.statements.push_back(statementText(insert(s), 0));
            return;
        case Statement::Kind::Update:
            out.statements.push_back(statementText(update(s), 0));
            return;
        case Statement::Kind::Delete:
            out.statements.push_back(statementText(deleteStatement(s), 0));
            return;
        case Statement::Kind::Block:
            // Nested blocks are flattened: their statements are appended to the same list in
            // source order.
            for (const StatementPtr& inner : s.body)
                statement(*inner, out);
            return;
        case Statement::Kind::Call:
            out.statements.push_back(statementText(procedureCall(*s.call, none), 0));
            return;
        case Statement::Kind::SetRole:
            // The database checks the role's password (see the host database's
            // routines); the password is bound, never written into the text.
            out.secrets = QStringList{s.password};
            out.statements.push_back(
                QStringLiteral("SELECT %1(%2, :PASSWORD)")
                    .arg(target_.functionName(u"ora_set_role"), quoteString(s.role.text)));
            return;
        // These add nothing to the list, so a block made only of them yields no statements.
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
    // An unknown table stops the translation here, so the code below can rely on the catalog
    // entry.
    if (!table)
        throw Error(QStringLiteral("ORA-00942: table or view does not exist"),
                    schema.isEmpty() ? name : schema + u'.' + name);
    Source source;
    // An alias replaces the table's own name for the rest of the statement.
    source.name = ref.alias.text.isEmpty() ? table->name : ref.alias.text;
    source.fullName = table->fullName;
    source.tableSql = table->sql;
    // Points into the parsed statement, which must stay alive as long as the source is used.
    source.ref = &ref;
    source.position = ref.offset;
    for (const ColumnInfo& c : table->columns)
        source.columns.push_back({c.name, c.type, c.affinity, c.fixedLength > 0, c.timestamp});
    return source;
}

// "with insert_cmd INTO xfullname idlist_opt": a query 5 entries deep,
// values after "VALUES LP" and "nexprlist COMMA".
Typed Generator::insert(const Statement& s) {
    const Source target = tableSource(s.target);
    Piece p(s.offset);
    p << u"INSERT INTO " << target.tableSql;
    if (!s.columns.empty()) {
        QStringList names;
        for (const Name& c : s.columns) {
            // Checking every listed name here is what allows columnNamed() to be dereferenced
            // without a null test when the values are written.
            if (!columnNamed(target, c.text)) throw invalidIdentifier(quoteIdentifier(c.text));
            names << quoteIdentifier(c.text);
        }
        p << u" (" << names.join(QStringLiteral(", ")) << u")";
    }
    p.reaches(7);
    // Without a column list the statement must supply a value for every column of the table: two
    // values for a three-column table give ORA-00947.
    const size_t columns = s.columns.empty() ? target.columns.size() : s.columns.size();
    const auto valueCount = [&](size_t values) {
        if (values > columns) throw Error(QStringLiteral("ORA-00913: too many values"));
        if (values < columns) throw Error(QStringLiteral("ORA-00947: not enough values"));
    };
    if (s.select) {
        std::vector<OutputColumn> outputs;
        const Typed selected = select(*s.select, nullptr, outputs);
        // The count is known only after select() has filled the outputs, so the check follows the
        // translation of the query.
        valueCount(outputs.size());
        p << u" ";
        p.add(selected, 5);
        return query(p);
    }
    // Must come before the loop, which uses the position of a value to index the table's columns
    // or the column list.
    valueCount(s.values.size());
    // The values are written against an empty scope, so the target's columns are not offered to
    // them as a source.
    const Scope none;
    p << u" VALUES (";
    for (size_t i = 0; i < s.values.size(); ++i) {
        if (i > 0) p << u", ";
        const OutputColumn& column =
            s.columns.empty() ? target.columns[i] : *columnNamed(target, s.columns[i].text);
        // The query position is 5 entries deep; "VALUES LP" makes 7 for the first value, and
        // "nexprlist COMMA" makes 9 for later ones.
        clause(p, assigned(column, ungrouped(*s.values[i], none), s.values[i]->offset),
               i == 0 ? 7 : 9);
    }
    p << u")";
    p.reaches(9);
    return query(p);
}

// "with UPDATE orconf xfullname indexed_opt SET": the first value after
// "nm EQ", later ones after "setlist COMMA nm EQ", the WHERE after
// "setlist from WHERE".
Typed Generator::update(const Statement& s) {
    Scope scope;
    scope.sources.push_back(tableSource(s.target));
    // Refers to an element of scope.sources, so nothing may be added to that vector while target
    // is in use.
    const Source& target = scope.sources.front();
    Piece p(s.offset);
    // The target is always given an alias, its own name if the statement has none, so the SQL
    // knows it by the same name as the scope.
    p << QStringLiteral("UPDATE %1 AS %2 SET ").arg(target.tableSql, quoteIdentifier(target.name));
    for (size_t i = 0; i < s.assignments.size(); ++i) {
        const Assignment& a = s.assignments[i];
        // Assigned columns are looked up in the target alone, while the values on the right are
        // resolved through the scope.
        const OutputColumn* column = columnNamed(target, a.column.text);
        if (!column) throw invalidIdentifier(quoteIdentifier(a.column.text));
        if (i > 0) p << u", ";
        p << quoteIdentifier(a.column.text) << u" = ";
        // The prefix up to SET is 6 entries: "nm EQ" makes 8, "setlist COMMA nm EQ" makes 10, and
        // the WHERE below is at 6 + 3 = 9.
        clause(p, assigned(*column, ungrouped(*a.value, scope), a.value->offset), i == 0 ? 8 : 10);
    }
    if (s.where) {
        p << u" WHERE ";
        clause(p, ungrouped(*s.where, scope), 9);
    }
    return query(p);
}

// "with DELETE FROM xfullname indexed_opt WHERE".
Typed Generator::deleteStatement(const Statement& s) {
    Scope scope;
    // The target is the only source in scope, so the condition can name its columns. Without a
    // WHERE the statement covers every row.
    scope.sources.push_back(tableSource(s.target));
    const Source& target = scope.sources.front();
    Piece p(s.offset);
    p << QStringLiteral("DELETE FROM %1 AS %2").arg(target.tableSql, quoteIdentifier(target.name));
    if (s.where) {
        p << u" WHERE ";
        // The six symbols from "with" to "WHERE" lie beneath the condition.
        clause(p, ungrouped(*s.where, scope), 6);
    }
    return query(p);
}

// A procedure of a block runs as a select of the SQLite function behind it.
Typed Generator::procedureCall(const Expr& call, const Scope& scope) {
    Piece p(call.offset);
    p << u"SELECT ";
    // A procedure named without an argument list is not a Call expression, so null is passed in
    // place of its arguments. The SELECT has no FROM and therefore runs the function once.
    clause(
        p,
        routineCall(call.name, call.kind == Expr::Kind::Call ? &call : nullptr, scope, call.offset),
        4);
    return query(p);
}

}  // namespace db::sqlite::dialect
