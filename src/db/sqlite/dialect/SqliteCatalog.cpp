/*
 * Reads the tables and views of the database into a hash keyed by upper-case name, and answers
 * lookups from it. The first lookup loads everything, and a name that is not found loads
 * everything again before the answer is null. Unique keys are read per table when asked for and
 * cached until the next load. Results point into the hashes, so a pointer or reference must not be
 * kept across a later call that may load or insert.
 */
#include "SqliteCatalog.h"

#include <sqlite3.h>

#include <algorithm>

#include "DeclaredType.h"
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

// The columns of each full unique index of `table`.
std::vector<std::vector<QString>> uniqueKeysOf(sqlite3* db, const QByteArray& table) {
    std::vector<std::vector<QString>> keys;
    sqlite3_stmt* info = nullptr;
    // Partial indexes are left out because they keep only some rows unique. The order matters: the
    // loop below starts a new key whenever the index name changes, so an index's columns have to
    // arrive together.
    const char* const sql =
        "SELECT il.name, ii.name FROM pragma_index_list(?1) AS il, pragma_index_info(il.name) AS ii"
        " WHERE il.\"unique\" AND NOT il.partial ORDER BY il.seq, ii.seqno";
    if (sqlite3_prepare_v2(db, sql, -1, &info, nullptr) != SQLITE_OK) return keys;
    sqlite3_bind_text(info, 1, table.constData(), int(table.size()), SQLITE_TRANSIENT);
    QString index;
    bool expression = false;
    while (sqlite3_step(info) == SQLITE_ROW) {
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
        if (name != index || keys.empty()) {
            // An index on (a, lower(b)) is dropped whole: keeping just A would claim a uniqueness
            // the index does not give.
            if (expression) keys.pop_back();
            keys.emplace_back();
            index = name;
            expression = false;
        }
        const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        if (!column)
            expression = true;  // a key on an expression names no column
        else
            keys.back().push_back(QString::fromUtf8(column).toUpper());
    }
    // The last index has no following row to trigger the check in the loop.
    if (expression) keys.pop_back();
    sqlite3_finalize(info);
    return keys;
}

}  // namespace

const TableInfo* SqliteCatalog::find(const QString& schema, const QString& table) {
    if (!loaded_) load();
    const TableInfo* found = lookup(schema, table);
    if (!found) {
        load();
        found = lookup(schema, table);
    }
    // The filter is asked with the name as stored, not upper-cased, and a hidden table looks the
    // same as a missing one.
    if (found && visible_ && !visible_(found->fullName)) return nullptr;
    return found;
}

// Expects upper-case names, like the keys of the hash. Without a schema, T does not find a table
// stored as S.T.
const TableInfo* SqliteCatalog::lookup(const QString& schema, const QString& table) {
    if (!schema.isEmpty()) {
        const auto found = tables_.constFind(schema + u'.' + table);
        return found == tables_.constEnd() ? nullptr : &found.value();
    }
    const auto plain = tables_.constFind(table);
    return plain == tables_.constEnd() ? nullptr : &plain.value();
}

const std::vector<std::vector<QString>>& SqliteCatalog::uniqueKeys(const TableInfo& table) {
    auto known = uniqueKeys_.find(table.fullName);
    if (known != uniqueKeys_.end()) return known.value();
    std::vector<std::vector<QString>> keys = uniqueKeysOf(db_, table.fullName.toUtf8());
    // An INTEGER PRIMARY KEY stays outside the index list.
    if (!table.primaryKey.empty()) keys.push_back(table.primaryKey);
    return uniqueKeys_.insert(table.fullName, std::move(keys)).value();
}

void SqliteCatalog::load() {
    loaded_ = true;
    tables_.clear();
    // Cached keys go with the tables, since the indexes may have changed as well.
    uniqueKeys_.clear();
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view')",
                           -1, &list, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(list) == SQLITE_ROW) {
        TableInfo t;
        t.fullName = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        t.sql = quoteIdentifier(t.fullName);
        const QString upper = t.fullName.toUpper();
        // The first dot splits the name: "Hr.Emp" gives schema HR, name EMP and the hash key
        // HR.EMP, while fullName keeps its spelling for queries.
        const qsizetype dot = upper.indexOf(u'.');
        t.schema = dot < 0 ? QString() : upper.left(dot);
        t.name = dot < 0 ? upper : upper.mid(dot + 1);

        sqlite3_stmt* info = nullptr;
        std::vector<std::pair<int, QString>> primaryKey;  // position in the key, column
        const QByteArray pragma = "SELECT name, type, pk FROM pragma_table_info(?1)";
        if (sqlite3_prepare_v2(db_, pragma.constData(), -1, &info, nullptr) == SQLITE_OK) {
            const QByteArray name = t.fullName.toUtf8();
            sqlite3_bind_text(info, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(info) == SQLITE_ROW) {
                const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
                const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
                t.columns.push_back({QString::fromUtf8(column).toUpper(), typeFromDeclaration(type),
                                     affinityFromDeclaration(type), fixedTextLength(type),
                                     isTimestamp(type)});
                // pk is the column's place in the primary key counted from 1, and 0 outside it.
                // With columns (a, b) and PRIMARY KEY (b, a), the rows give (2, A) and (1, B),
                // which the sort below turns into B, A.
                if (const int position = sqlite3_column_int(info, 2); position > 0)
                    primaryKey.emplace_back(position, t.columns.back().name);
            }
        }
        // Finalizing null does nothing, so a failed prepare is fine here; the table is then kept
        // without columns.
        sqlite3_finalize(info);
        std::sort(primaryKey.begin(), primaryKey.end());
        for (const auto& [position, column] : primaryKey)
            t.primaryKey.push_back(column);
        tables_.insert(upper, std::move(t));
    }
    sqlite3_finalize(list);
}

}  // namespace db::sqlite::dialect
