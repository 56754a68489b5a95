/*
 * Answers the dialect translator's questions about tables, keys and routines from the server's
 * system catalogs. Tables and their unique keys are read together by load, routines separately by
 * reloadRoutines, each on first use. Names are stored in the host's form, upper case for tables
 * and columns and without the schema for public, next to the quoted server name that generated SQL
 * has to use. hostDeclaredType turns the server's type names into host declarations, from which
 * the column types are derived.
 */
#include "PgCatalog.h"

#include "PgConnection.h"
#include "db/sqlite/dialect/DeclaredType.h"
#include "db/sqlite/dialect/Generator.h"

namespace db::postgres {

using sqlite::dialect::ColumnInfo;
using sqlite::dialect::quoteIdentifier;
using sqlite::dialect::TableInfo;

namespace {

// Schemas of the server itself and of the host functions.
const char* const hostSchemas =
    "n.nspname NOT IN ('pg_catalog', 'information_schema', 'ora') AND n.nspname NOT LIKE 'pg\\_%'"
    " AND pg_catalog.has_schema_privilege(n.oid, 'USAGE')";

// The key is upper case, so lookups ignore case, and two server tables whose names differ only in
// case share one entry.
QString tableKey(const QString& schema, const QString& table) {
    return schema.isEmpty() ? table.toUpper() : (schema + u'.' + table).toUpper();
}

QString hostSchema(const QString& serverSchema) {
    return serverSchema == u"public" ? QString() : serverSchema;
}

DataType resultType(const QString& serverType) {
    // void is caught first, because hostDeclaredType would pass it on as a type named VOID.
    if (serverType == u"void") return DataType::Unknown;
    return sqlite::typeFromDeclaration(hostDeclaredType(serverType).constData());
}

}  // namespace

// The order of the tests matters: "character varying" also starts with "character", and
// "timestamp(0)" with "timestamp", so the longer form is tested first. A type with no host
// equivalent comes back in upper case.
QByteArray hostDeclaredType(const QString& serverType) {
    const QString t = serverType.trimmed().toLower();
    const qsizetype open = t.indexOf(u'(');
    // The size keeps its parentheses: in numeric(10,2) it is "(10,2)", giving NUMBER(10,2).
    // Without a size it is empty, and numeric becomes plain NUMBER.
    const QString size = open < 0 ? QString() : t.mid(open, t.indexOf(u')') - open + 1);
    if (t.startsWith(u"numeric")) return "NUMBER" + size.toLatin1();
    if (t == u"integer" || t == u"bigint" || t == u"smallint") return "INTEGER";
    if (t == u"double precision" || t == u"real") return "FLOAT";
    if (t.startsWith(u"character varying")) return "VARCHAR2" + size.toLatin1();
    if (t.startsWith(u"character") || t == u"bpchar") return "CHAR" + size.toLatin1();
    if (t == u"text") return "CLOB";
    if (t == u"bytea") return "BLOB";
    if (t == u"date" || t.startsWith(u"timestamp(0)")) return "DATE";
    if (t.startsWith(u"timestamp")) return "TIMESTAMP";
    if (t == u"boolean") return "INTEGER";
    return t.toUpper().toLatin1();
}

// A miss reads the whole catalog again before giving up, so a table created meanwhile is found.
// The pointer returned points into tables_ and must not be kept across another find, whose reload
// would clear the map.
const TableInfo* PgCatalog::find(const QString& schema, const QString& table) {
    if (!loaded_) load();
    if (const TableInfo* found = lookup(schema, table)) return found;
    load();
    return lookup(schema, table);
}

const TableInfo* PgCatalog::lookup(const QString& schema, const QString& table) const {
    const auto found = tables_.constFind(tableKey(schema, table));
    return found == tables_.constEnd() ? nullptr : &found.value();
}

// Does not load anything itself: `table` is expected to come from find. A table without a unique
// key gets the shared empty list.
const std::vector<std::vector<QString>>& PgCatalog::uniqueKeys(const TableInfo& table) {
    static const std::vector<std::vector<QString>> none;
    const auto found = uniqueKeys_.constFind(table.fullName);
    return found == uniqueKeys_.constEnd() ? none : found.value();
}

void PgCatalog::load() {
    loaded_ = true;
    // The loops below append columns and keys to the entries they find, so a reload without
    // clearing would list them twice.
    tables_.clear();
    uniqueKeys_.clear();
    const std::vector<QStringList> columns = connection_.queryNative(
        QStringLiteral(
            "SELECT n.nspname, c.relname, a.attname, pg_catalog.format_type(a.atttypid, "
            "a.atttypmod) FROM pg_catalog.pg_class c"
            " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
            " JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0"
            " AND NOT a.attisdropped"
            " WHERE c.relkind IN ('r', 'v', 'm', 'p', 'f') AND %1"
            " AND pg_catalog.has_table_privilege(c.oid, 'SELECT, INSERT, UPDATE, DELETE')"
            " ORDER BY n.nspname, c.relname, a.attnum")
            .arg(QLatin1String(hostSchemas)));
    for (const QStringList& row : columns) {
        const QString schema = hostSchema(row[0]);
        TableInfo& t = tables_[tableKey(schema, row[1])];
        // Each row is one column, and the first row of a table creates its entry; an empty sql
        // marks it as new. For orders in public the key and full name are ORDERS, while sql keeps
        // the server's own spelling of schema and table, since quoted names are case-sensitive.
        if (t.sql.isEmpty()) {
            t.schema = schema.toUpper();
            t.name = row[1].toUpper();
            t.fullName = schema.isEmpty() ? t.name : t.schema + u'.' + t.name;
            t.sql = quoteIdentifier(row[0]) + u'.' + quoteIdentifier(row[1]);
        }
        const QByteArray declared = hostDeclaredType(row[3]);
        t.columns.push_back({row[2].toUpper(), sqlite::typeFromDeclaration(declared.constData()),
                             sqlite::affinityFromDeclaration(declared.constData()),
                             sqlite::fixedTextLength(declared.constData()),
                             sqlite::isTimestamp(declared.constData())});
    }
    // Each full unique index's columns in key order, the primary key among them.
    const std::vector<QStringList> keys = connection_.queryNative(QStringLiteral(
        "SELECT n.nspname, c.relname, i.indexrelid::text, i.indisprimary::text, a.attname"
        " FROM pg_catalog.pg_index i JOIN pg_catalog.pg_class c ON c.oid = i.indrelid"
        " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
        " CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY AS k(attnum, position)"
        " JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.attnum"
        " WHERE i.indisunique AND i.indpred IS NULL AND i.indexprs IS NULL"
        " ORDER BY 1, 2, 3, k.position"));
    QString index;
    // Rows come sorted by table, index and position, so a new index id starts a new key: index 501
    // on (A, B) and 502 on (C) give {A, B} and {C}. An index belongs to one table, so a table's
    // first row starts a key and back() has something to return.
    for (const QStringList& row : keys) {
        const auto table = tables_.find(tableKey(hostSchema(row[0]), row[1]));
        // This query does not filter by privilege; keys of tables the session may not see are
        // passed over.
        if (table == tables_.end()) continue;
        auto& tableKeys = uniqueKeys_[table->fullName];
        if (row[2] != index) tableKeys.emplace_back();
        index = row[2];
        tableKeys.back().push_back(row[4].toUpper());
        if (row[3] == u"true") table->primaryKey.push_back(row[4].toUpper());
    }
}

const sqlite::RoutineRegistry& PgCatalog::routines() {
    if (!routinesLoaded_) reloadRoutines();
    return routines_;
}

// A routine's arguments are counted unless overloads take different numbers.
void PgCatalog::reloadRoutines() {
    routinesLoaded_ = true;
    // Starting from an empty registry also drops routines that no longer exist on the server.
    routines_ = {};
    const std::vector<QStringList> rows = connection_.queryNative(
        QStringLiteral("SELECT n.nspname, p.proname, p.pronargs::text,"
                       " pg_catalog.format_type(p.prorettype, NULL),"
                       " count(*) OVER (PARTITION BY p.pronamespace, p.proname)"
                       " FROM pg_catalog.pg_proc p"
                       " JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace"
                       " WHERE p.prokind = 'f' AND %1"
                       " AND pg_catalog.has_function_privilege(p.oid, 'EXECUTE')")
            .arg(QLatin1String(hostSchemas)));
    for (const QStringList& row : rows) {
        // The function PKG.RUN is registered as PKG.RUN when it is in public and as HR.PKG.RUN
        // when it is in HR.
        const QString hostName = hostSchema(row[0]).isEmpty() ? row[1] : row[0] + u'.' + row[1];
        sqlite::Routine routine;
        routine.sqliteFunction = quoteIdentifier(row[0]) + u'.' + quoteIdentifier(row[1]);
        routine.result = resultType(row[3]);
        routine.procedure = row[3] == u"void";
        // The count is kept only for a name with a single function the session may execute. Two or
        // more under one name give -1, even if they take the same number of arguments.
        routine.arguments = row[4] == u"1" ? row[2].toInt() : -1;
        routines_.add(hostName, routine);
    }
}

}  // namespace db::postgres
