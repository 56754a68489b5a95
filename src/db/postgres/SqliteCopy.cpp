#include "SqliteCopy.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QStringList>
#include <charconv>
#include <memory>
#include <optional>
#include <vector>

#include "ErrorMapping.h"
#include "PgConnection.h"
#include "db/sqlite/dialect/DeclaredType.h"
#include "db/sqlite/dialect/Generator.h"

namespace db::postgres {
namespace {

using sqlite::dialect::quoteIdentifier;

Error copyError(const QString& reason) {
    return Error(QStringLiteral("ORA-00600: cannot copy the SQLite database: %1").arg(reason));
}

// ---- Reading the source ----------------------------------------------------------

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, Finalizer>;

SqliteStatement prepared(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &raw, nullptr) != SQLITE_OK)
        throw copyError(QString::fromUtf8(sqlite3_errmsg(db)));
    return SqliteStatement(raw);
}

// Steps `s`; false at the end, an error when SQLite fails.
bool step(sqlite3* db, sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw copyError(QString::fromUtf8(sqlite3_errmsg(db)));
}

QString textColumn(sqlite3_stmt* s, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                             sqlite3_column_bytes(s, column));
}

struct Column {
    QString name;
    QString type;
    bool notNull = false;
    int keyPosition = 0;  // 1-based position in the primary key, 0 when outside it
    bool bytes = false;   // bytea: every value is written as its bytes
};

struct Index {
    QString name;
    bool unique = false;
    bool constraint = false;  // a UNIQUE constraint of the table
    QStringList columns;      // quoted, with DESC where it applies
};

struct Table {
    QString source;  // the SQLite name
    QString schema;
    QString name;
    std::vector<Column> columns;
    std::vector<Index> indexes;

    QString qualified() const { return quoteIdentifier(schema) + u'.' + quoteIdentifier(name); }
};

// ---- Declared types ----------------------------------------------------------------

struct Declaration {
    QString name;      // "NUMBER"
    QStringList args;  // "15", "2"; sizes without CHAR or BYTE
};

Declaration parsed(const QString& declared) {
    const QString type = declared.trimmed().toUpper();
    const qsizetype open = type.indexOf(u'(');
    Declaration d{type.left(open < 0 ? type.size() : open).trimmed(), {}};
    if (open < 0) return d;
    const qsizetype close = type.indexOf(u')', open);
    for (QString arg : type.mid(open + 1, close < 0 ? -1 : close - open - 1).split(u',')) {
        arg = arg.trimmed();
        if (arg.endsWith(QLatin1String("CHAR")) || arg.endsWith(QLatin1String("BYTE"))) arg.chop(4);
        d.args << arg.trimmed();
    }
    return d;
}

QString numericType(const QStringList& args) {
    if (args.isEmpty()) return QStringLiteral("numeric");
    const QString precision = args[0] == u'*' ? QStringLiteral("38") : args[0];
    return QStringLiteral("numeric(%1,%2)").arg(precision, args.value(1, QStringLiteral("0")));
}

// The server's type for a declared column type, as the host's types map.
QString serverType(const QString& declared, const QString& column) {
    const QByteArray raw = declared.toUtf8();
    const Declaration d = parsed(declared);
    const auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (d.name == QLatin1String(n)) return true;
        return false;
    };
    if (is({"NUMBER", "NUMERIC", "DECIMAL", "DEC"})) return numericType(d.args);
    if (d.name.isEmpty() || is({"CLOB", "NCLOB", "TEXT", "LONG"})) return QStringLiteral("text");
    if (is({"BLOB", "RAW", "LONG RAW"})) return QStringLiteral("bytea");
    if (is({"DATE", "DATETIME"})) return QStringLiteral("timestamp(0) without time zone");
    if (sqlite::isTimestamp(raw.constData()))
        return d.args.isEmpty() ? QStringLiteral("timestamp without time zone")
                                : QStringLiteral("timestamp(%1) without time zone").arg(d.args[0]);
    if (const int length = sqlite::fixedTextLength(raw.constData()); length > 0)
        return QStringLiteral("char(%1)").arg(length);
    switch (sqlite::typeFromDeclaration(raw.constData())) {
        case DataType::Integer:
            return QStringLiteral("numeric(38,0)");
        case DataType::Float:
            return QStringLiteral("double precision");
        case DataType::String:
            return d.args.isEmpty() ? QStringLiteral("text")
                                    : QStringLiteral("varchar(%1)").arg(d.args[0]);
        default:
            throw copyError(QStringLiteral("the type %1 of the column %2 has no equivalent")
                                .arg(declared, column));
    }
}

// ---- The source's tables -----------------------------------------------------------

std::vector<Column> columnsOf(sqlite3* db, const QString& table) {
    SqliteStatement s =
        prepared(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1) ORDER BY cid");
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    std::vector<Column> columns;
    while (step(db, s.get())) {
        Column c;
        c.name = textColumn(s.get(), 0).toUpper();
        c.type = serverType(textColumn(s.get(), 1), table + u'.' + c.name);
        c.notNull = sqlite3_column_int(s.get(), 2) != 0;
        c.keyPosition = sqlite3_column_int(s.get(), 3);
        c.bytes = c.type == QLatin1String("bytea");
        columns.push_back(c);
    }
    return columns;
}

QStringList indexColumns(sqlite3* db, const QString& index) {
    SqliteStatement s =
        prepared(db, "SELECT name, \"desc\" FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno");
    const QByteArray name = index.toUtf8();
    sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    QStringList columns;
    while (step(db, s.get())) {
        if (sqlite3_column_type(s.get(), 0) == SQLITE_NULL)
            throw copyError(QStringLiteral("the index %1 holds an expression").arg(index));
        const QString column = quoteIdentifier(textColumn(s.get(), 0).toUpper());
        columns << (sqlite3_column_int(s.get(), 1) ? column + QLatin1String(" DESC") : column);
    }
    return columns;
}

// An index named "SCHEMA.NAME" is the index NAME in its table's schema.
QString indexName(const QString& source, const QString& schema) {
    const QString name = source.toUpper();
    const QString prefix = schema + u'.';
    return name.startsWith(prefix) ? name.mid(prefix.size()) : name;
}

std::vector<Index> indexesOf(sqlite3* db, const Table& table) {
    SqliteStatement s =
        prepared(db, "SELECT name, \"unique\", origin, partial FROM pragma_index_list(?1)");
    const QByteArray name = table.source.toUtf8();
    sqlite3_bind_text(s.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    std::vector<Index> indexes;
    while (step(db, s.get())) {
        const QString source = textColumn(s.get(), 0);
        const QString origin = textColumn(s.get(), 2);
        if (origin == QLatin1String("pk")) continue;  // the primary key is made from the columns
        if (sqlite3_column_int(s.get(), 3))
            throw copyError(QStringLiteral("the index %1 is partial").arg(source));
        Index index;
        index.name = indexName(source, table.schema);
        index.unique = sqlite3_column_int(s.get(), 1) != 0;
        index.constraint = origin == QLatin1String("u");
        index.columns = indexColumns(db, source);
        indexes.push_back(index);
    }
    return indexes;
}

std::vector<Table> tablesOf(sqlite3* db) {
    SqliteStatement s = prepared(db,
                                 "SELECT name FROM sqlite_schema WHERE type = 'table'"
                                 " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
    std::vector<Table> tables;
    while (step(db, s.get())) {
        Table t;
        t.source = textColumn(s.get(), 0);
        const QString upper = t.source.toUpper();
        const qsizetype dot = upper.indexOf(u'.');
        t.schema = dot < 0 ? QStringLiteral("public") : upper.left(dot);
        t.name = dot < 0 ? upper : upper.mid(dot + 1);
        t.columns = columnsOf(db, t.source);
        t.indexes = indexesOf(db, t);
        tables.push_back(t);
    }
    return tables;
}

// ---- Writing the target ------------------------------------------------------------

QString createStatement(const Table& t) {
    QStringList columns;
    for (const Column& c : t.columns)
        columns << quoteIdentifier(c.name) + u' ' + c.type +
                       (c.notNull ? QLatin1String(" NOT NULL") : QLatin1String());
    return QStringLiteral("CREATE TABLE %1 (%2);\n").arg(t.qualified(), columns.join(u", "));
}

// Keys and indexes go on after the rows are in, which loads faster.
QString keyStatements(const Table& t) {
    QString sql;
    QStringList key(t.columns.size(), QString());
    for (const Column& c : t.columns)
        if (c.keyPosition > 0) key[c.keyPosition - 1] = quoteIdentifier(c.name);
    key.removeAll(QString());
    if (!key.isEmpty())
        sql += QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2);\n")
                   .arg(t.qualified(), key.join(u", "));
    for (const Index& i : t.indexes) {
        if (i.constraint)
            sql += QStringLiteral("ALTER TABLE %1 ADD UNIQUE (%2);\n")
                       .arg(t.qualified(), i.columns.join(u", "));
        else
            sql += QStringLiteral("CREATE %1INDEX %2 ON %3 (%4);\n")
                       .arg(i.unique ? QLatin1String("UNIQUE ") : QLatin1String(),
                            quoteIdentifier(i.name), t.qualified(), i.columns.join(u", "));
    }
    return sql + QStringLiteral("ANALYZE %1;\n").arg(t.qualified());
}

// Text as COPY's text format reads it: backslash, tab, line feed and carriage
// return escaped, so that each row stays one line of fields.
void appendEscaped(QByteArray& out, const char* text, int size) {
    for (int i = 0; i < size; ++i) {
        switch (text[i]) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += text[i];
        }
    }
}

void appendHex(QByteArray& out, const void* bytes, int size) {
    out += "\\\\x";  // bytea's hex form, its backslash escaped for COPY
    out += QByteArray::fromRawData(static_cast<const char*>(bytes), size).toHex();
}

void appendNumber(QByteArray& out, auto value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end - buffer);
}

void appendField(QByteArray& out, sqlite3_stmt* s, int i, const Column& column) {
    const int type = sqlite3_column_type(s, i);
    if (type == SQLITE_NULL) {
        out += "\\N";
    } else if (column.bytes) {
        const void* bytes = sqlite3_column_blob(s, i);
        appendHex(out, bytes, sqlite3_column_bytes(s, i));
    } else if (type == SQLITE_INTEGER) {
        appendNumber(out, qint64(sqlite3_column_int64(s, i)));
    } else if (type == SQLITE_FLOAT) {
        appendNumber(out, sqlite3_column_double(s, i));  // shortest text that reads back exactly
    } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        const int size = sqlite3_column_bytes(s, i);
        if (size == 0)
            out += "\\N";  // the host has no empty text
        else
            appendEscaped(out, text, size);
    }
}

// Streams the rows of one table into a COPY that is open on `conn`.
void sendRows(sqlite3* db, pg_conn* conn, const Table& t) {
    QStringList columns;
    for (const Column& c : t.columns)
        columns << quoteIdentifier(c.name);
    SqliteStatement s = prepared(db, "SELECT " + columns.join(u", ").toUtf8() + " FROM " +
                                         quoteIdentifier(t.source).toUtf8());
    constexpr qsizetype chunk = 1 << 20;
    QByteArray buffer;
    buffer.reserve(chunk + 4096);
    const auto flush = [&] {
        if (PQputCopyData(conn, buffer.constData(), int(buffer.size())) != 1)
            throw copyError(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
        buffer.clear();
    };
    const int count = int(t.columns.size());
    while (step(db, s.get())) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) buffer += '\t';
            appendField(buffer, s.get(), i, t.columns[size_t(i)]);
        }
        buffer += '\n';
        if (buffer.size() >= chunk) flush();
    }
    if (!buffer.isEmpty()) flush();
}

// Ends the COPY (failing it with `failure` when given) and takes the
// server's answer; the server's error when it refused the rows.
void endCopy(pg_conn* conn, const char* failure) {
    PQputCopyEnd(conn, failure);
    std::optional<Error> error;
    while (pg_result* raw = PQgetResult(conn)) {
        Result result(raw);
        if (!error && PQresultStatus(raw) != PGRES_COMMAND_OK) error = resultError(raw);
    }
    if (error && !failure) throw *error;
}

void copyRows(sqlite3* db, PgConnection& target, const Table& t) {
    QStringList columns;
    for (const Column& c : t.columns)
        columns << quoteIdentifier(c.name);
    const QByteArray copy =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(t.qualified(), columns.join(u", ")).toUtf8();
    pg_conn* conn = target.nativeConnection();
    Result started(PQexec(conn, copy.constData()));
    if (!started) throw notConnected();
    if (PQresultStatus(started.get()) != PGRES_COPY_IN) throw resultError(started.get());
    try {
        sendRows(db, conn, t);
    } catch (...) {
        endCopy(conn, "the copy stopped");
        throw;
    }
    endCopy(conn, nullptr);
}

void copyAll(sqlite3* source, PgConnection& target) {
    const std::vector<Table> tables = tablesOf(source);
    QStringList schemas;
    QString sql;
    for (const Table& t : tables) {
        if (t.schema != QLatin1String("public") && !schemas.contains(t.schema)) {
            schemas << t.schema;
            sql +=
                QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1;\n").arg(quoteIdentifier(t.schema));
        }
        sql += createStatement(t);
    }
    if (!sql.isEmpty()) target.executeNative(sql);
    for (const Table& t : tables)
        copyRows(source, target, t);
    sql.clear();
    for (const Table& t : tables)
        sql += keyStatements(t);
    if (!sql.isEmpty()) target.executeNative(sql);
}

}  // namespace

void copySqliteDatabase(sqlite3* source, PgConnection& target) {
    target.inTransaction([&] { copyAll(source, target); });
}

}  // namespace db::postgres
