#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "DeclaredType.h"
#include "db/DataType.h"

struct sqlite3;

namespace db::sqlite::dialect {

struct ColumnInfo {
    QString name;
    DataType type = DataType::Unknown;
    Affinity affinity = Affinity::Blob;
    int fixedLength = 0;     // a CHAR column's length in characters, 0 for other types
    bool timestamp = false;  // a TIMESTAMP rather than a DATE
};

// A host table: SQLite keeps SCHEMA.TABLE as one table named "SCHEMA.TABLE".
struct TableInfo {
    QString sqliteName;
    QString schema;  // empty for a table outside any schema
    QString name;
    std::vector<ColumnInfo> columns;
    std::vector<QString> primaryKey;  // its columns in key order

    const ColumnInfo* column(const QString& columnName) const;
};

// The tables of a SQLite database as the host names them, read on demand
// and read again when a name is not found (a table may have been created
// since). A table the session cannot see (no right on it) is not found.
class Catalog {
public:
    // Whether the session can see a table, by its SQLite name.
    using Visibility = std::function<bool(const QString& sqliteName)>;

    explicit Catalog(sqlite3* db, Visibility visible = nullptr)
        : db_(db), visible_(std::move(visible)) {}

    // SCHEMA.TABLE, or TABLE alone for a table outside any schema (a schema's
    // table needs its schema: there are no public synonyms). Null when there is none.
    const TableInfo* find(const QString& schema, const QString& table);
    // The column sets no two rows of `table` share: its primary key and its
    // full unique indexes, read when first asked for.
    const std::vector<std::vector<QString>>& uniqueKeys(const TableInfo& table);

private:
    const TableInfo* lookup(const QString& schema, const QString& table);
    void load();

    sqlite3* db_;
    Visibility visible_;
    bool loaded_ = false;
    QHash<QString, TableInfo> tables_;  // by "SCHEMA.TABLE" or "TABLE", upper case
    QHash<QString, std::vector<std::vector<QString>>> uniqueKeys_;  // by SQLite name
};

}  // namespace db::sqlite::dialect
