#pragma once

#include <QString>

namespace db::sqlite {

// What a session may do with the database's tables and functions, as the
// database behind the connection decides it (the stand-in host database
// keeps rights per account and role). SQLite asks while it prepares each
// statement; the answers come from memory, never from a statement.
class AccessControl {
public:
    enum class Action { Read, Insert, Update, Delete, Call, Other };

    virtual ~AccessControl() = default;

    // Whether the session holds any right on the table: one it cannot see
    // does not exist for it.
    virtual bool canSee(const QString& table) const = 0;
    // The host's error for a statement that does `action` on `object` (a
    // table, or the SQLite function a routine runs as; empty for Other);
    // empty when the session may.
    virtual QString refusal(Action action, const QString& object) const = 0;
};

}  // namespace db::sqlite
