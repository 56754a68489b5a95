#pragma once

#include <QHash>
#include <functional>

#include "Catalog.h"

struct sqlite3;

namespace db::sqlite::dialect {

// The tables of a SQLite database, which keeps SCHEMA.TABLE as one table
// named "SCHEMA.TABLE", read on demand and read again when a name is not
// found (a table may have been created since).
class SqliteCatalog final : public Catalog {
public:
    // Whether the session can see a table, by its SQLite name.
    using Visibility = std::function<bool(const QString& sqliteName)>;

    explicit SqliteCatalog(sqlite3* db, Visibility visible = nullptr)
        : db_(db), visible_(std::move(visible)) {}

    const TableInfo* find(const QString& schema, const QString& table) override;
    // Read when first asked for.
    const std::vector<std::vector<QString>>& uniqueKeys(const TableInfo& table) override;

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
