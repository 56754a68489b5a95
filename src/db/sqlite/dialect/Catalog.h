#pragma once

#include <QString>
#include <vector>

#include "DeclaredType.h"
#include "db/DataType.h"

namespace db::sqlite::dialect {

struct ColumnInfo {
    QString name;
    DataType type = DataType::Unknown;
    Affinity affinity = Affinity::Blob;
    int fixedLength = 0;     // a CHAR column's length in characters, 0 for other types
    bool timestamp = false;  // a TIMESTAMP rather than a DATE
};

// A host table SCHEMA.TABLE.
struct TableInfo {
    QString fullName;  // "SCHEMA.TABLE", or "TABLE" outside any schema, as written
    QString schema;    // empty for a table outside any schema
    QString name;
    QString sql;  // the table as the engine's SQL names it
    std::vector<ColumnInfo> columns;
    std::vector<QString> primaryKey;  // its columns in key order

    const ColumnInfo* column(const QString& columnName) const {
        for (const ColumnInfo& c : columns)
            if (c.name == columnName) return &c;
        return nullptr;
    }
};

// The tables of a database as the host names them. A table the session
// cannot see (no right on it) is not found.
class Catalog {
public:
    virtual ~Catalog() = default;
    // SCHEMA.TABLE, or TABLE alone for a table outside any schema (a schema's
    // table needs its schema: there are no public synonyms). Null when there is none.
    virtual const TableInfo* find(const QString& schema, const QString& table) = 0;
    // The column sets no two rows of `table` share: its primary key and its
    // full unique indexes.
    virtual const std::vector<std::vector<QString>>& uniqueKeys(const TableInfo& table) = 0;
};

}  // namespace db::sqlite::dialect
