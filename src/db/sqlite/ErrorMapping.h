#pragma once

#include <optional>

#include "db/Error.h"

struct sqlite3;

namespace db::sqlite {

// SQLite's error for `resultCode` on `db`, worded as the host server words it.
Error mapError(sqlite3* db, int resultCode);
// The same for a bare SQLite message and extended result code.
Error mapError(const QString& message, int extendedCode);
// A database file that cannot be opened, read or written (SQLITE_CANTOPEN,
// SQLITE_NOTADB, SQLITE_READONLY): names the file and what is wrong with it
// (missing, not a database, permission denied, folder not writable).
// `systemErrno` is the operating system's error, 0 when none; `creating`
// tells that the file was to be made.
Error databaseFileError(const QString& path, int extendedCode, int systemErrno,
                        bool creating = false);
// The same error for a path that exists but is no regular file (a folder, a
// device, a pipe), which is never opened as a database; nothing otherwise.
std::optional<Error> specialFileError(const QString& path);

}  // namespace db::sqlite
