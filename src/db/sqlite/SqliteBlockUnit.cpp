/*
 * Maps a block's begin, commit and rollback to one named SQLite savepoint; begin must come first,
 * since the other two refer to that name.
 */
#include "SqliteBlockUnit.h"

#include <sqlite3.h>

#include "ErrorMapping.h"
#include "SqliteConnection.h"
#include "db/Error.h"

namespace db::sqlite {

void SqliteBlockUnit::execute(const char* sql) {
    const int rc = sqlite3_exec(handle_->db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw mapError(handle_->db, rc);
}

void SqliteBlockUnit::begin() {
    if (!handle_->open()) throw Error(QStringLiteral("ORA-03114: not connected to ORACLE"));
    execute("SAVEPOINT block_statement");
}

void SqliteBlockUnit::commit() {
    execute("RELEASE block_statement");
}

void SqliteBlockUnit::rollback() noexcept {
    // Result codes are ignored because a noexcept function cannot throw them on.
    sqlite3_exec(handle_->db, "ROLLBACK TO block_statement", nullptr, nullptr, nullptr);
    sqlite3_exec(handle_->db, "RELEASE block_statement", nullptr, nullptr, nullptr);
}

}  // namespace db::sqlite
