/*
 * Finds which host tables a database lacks by comparing it with a reference: the schema is created
 * in an in-memory database and its table names are read from there, so the list follows
 * createSchema().
 */
#include "SchemaCheck.h"

#include "HostSchema.h"
#include "NativeStatement.h"
#include "db/sqlite/SqliteConnection.h"

namespace hostdb {
namespace {

// The schema built in memory and read back.
QStringList readHostTables() {
    db::sqlite::SqliteConnection reference(QStringLiteral(":memory:"),
                                           db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
    createSchema(reference.handle());
    NativeStatement tables(reference.handle(),
                           "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    QStringList names;
    while (tables.step())
        names << tables.text(0);
    return names;
}

}  // namespace

const QStringList& hostTables() {
    // Built on the first call and kept for the process; if building throws, the next call tries
    // again.
    static const QStringList tables = readHostTables();
    return tables;
}

QStringList missingHostTables(sqlite3* db) {
    NativeStatement present(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    QStringList missing;
    for (const QString& table : hostTables()) {
        // One statement serves every table, so it is reset before the next name is bound.
        present.reset();
        present.bind(1, table);
        if (!present.step()) missing << table;
    }
    return missing;
}

}  // namespace hostdb
