#pragma once

#include "db/Error.h"

struct sqlite3;

namespace db::sqlite {

// SQLite's error for `resultCode` on `db`, worded as the host server words it.
Error mapError(sqlite3* db, int resultCode);
// The same for a bare SQLite message and extended result code.
Error mapError(const QString& message, int extendedCode);

}  // namespace db::sqlite
