/*
 * Finds tables by their host names in a copy of SQLite's schema, read on first use. A miss reads
 * the schema again before giving up, which picks up tables created since. Each load empties the
 * copy, so a pointer from find() must not be kept across another find().
 */
#include "Catalog.h"

#include <sqlite3.h>

#include "DeclaredType.h"

namespace db::sqlite::dialect {

const ColumnInfo* TableInfo::column(const QString& columnName) const {
    for (const ColumnInfo& c : columns)
        if (c.name == columnName) return &c;
    return nullptr;
}

const TableInfo* Catalog::find(const QString& schema, const QString& table) {
    if (!loaded_) load();
    const TableInfo* found = lookup(schema, table);
    if (!found) {
        load();
        found = lookup(schema, table);
    }
    // Checked after the lookup, so a hidden table looks like a missing one but causes no reload.
    if (found && visible_ && !visible_(found->sqliteName)) return nullptr;
    return found;
}

const TableInfo* Catalog::lookup(const QString& schema, const QString& table) {
    // Keys are whole names in upper case and the arguments are compared as given, so lower-case
    // letters never match.
    if (!schema.isEmpty()) {
        const auto found = tables_.constFind(schema + u'.' + table);
        return found == tables_.constEnd() ? nullptr : &found.value();
    }
    const auto plain = tables_.constFind(table);
    return plain == tables_.constEnd() ? nullptr : &plain.value();
}

void Catalog::load() {
    loaded_ = true;
    tables_.clear();
    sqlite3_stmt* list = nullptr;
    // A failure here leaves the catalog empty instead of throwing.
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view')",
                           -1, &list, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(list) == SQLITE_ROW) {
        TableInfo t;
        t.sqliteName =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        const QString upper = t.sqliteName.toUpper();
        // Splits at the first dot: "Hr.Emp" gives schema HR and name EMP, "Emp" an empty schema
        // and EMP.
        const qsizetype dot = upper.indexOf(u'.');
        t.schema = dot < 0 ? QString() : upper.left(dot);
        t.name = dot < 0 ? upper : upper.mid(dot + 1);

        sqlite3_stmt* info = nullptr;
        const QByteArray pragma = "SELECT name, type FROM pragma_table_info(?1)";
        if (sqlite3_prepare_v2(db_, pragma.constData(), -1, &info, nullptr) == SQLITE_OK) {
            const QByteArray name = t.sqliteName.toUtf8();
            sqlite3_bind_text(info, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(info) == SQLITE_ROW) {
                const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
                const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
                t.columns.push_back({QString::fromUtf8(column).toUpper(), typeFromDeclaration(type),
                                     affinityFromDeclaration(type), fixedTextLength(type),
                                     isTimestamp(type)});
            }
        }
        sqlite3_finalize(info);
        tables_.insert(upper, std::move(t));
    }
    sqlite3_finalize(list);
}

}  // namespace db::sqlite::dialect
