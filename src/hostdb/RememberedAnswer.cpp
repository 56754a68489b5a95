#include "RememberedAnswer.h"

#include <sqlite3.h>

namespace hostdb {

RememberedAnswer::~RememberedAnswer() {
    sqlite3_finalize(dataVersion_);
}

std::optional<RememberedAnswer::Stamp> RememberedAnswer::stamp(sqlite3* db) const {
    if (!sqlite3_get_autocommit(db)) return std::nullopt;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        if (sqlite3_stmt_busy(s) && !sqlite3_stmt_readonly(s)) return std::nullopt;
    // The pragma moves with every commit of another connection.
    if (!dataVersion_ &&
        sqlite3_prepare_v3(db, "PRAGMA main.data_version", -1, SQLITE_PREPARE_PERSISTENT,
                           &dataVersion_, nullptr) != SQLITE_OK)
        return std::nullopt;
    if (sqlite3_step(dataVersion_) != SQLITE_ROW) {
        sqlite3_reset(dataVersion_);
        return std::nullopt;
    }
    const Stamp now{sqlite3_total_changes64(db), sqlite3_column_int64(dataVersion_, 0)};
    // Reset at once, so that the kept statement does not stay active on the connection.
    sqlite3_reset(dataVersion_);
    return now;
}

std::optional<QString> RememberedAnswer::find(sqlite3* db, qint64 argument) const {
    // An empty stamp_ is refused here, as two empty stamps would compare equal below.
    if (!stamp_ || argument != argument_) return std::nullopt;
    if (stamp(db) != stamp_) return std::nullopt;
    return answer_;
}

void RememberedAnswer::remember(sqlite3* db, qint64 argument, const QString& answer) {
    // While a write is under way this stores no stamp, so find() then misses.
    stamp_ = stamp(db);
    argument_ = argument;
    answer_ = answer;
}

}  // namespace hostdb
