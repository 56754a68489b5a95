#pragma once

#include <QString>

#include "db/Error.h"

namespace db::sqlite::dialect {

// Line and column (1-based) of an offset in a statement, as "line L, column C".
QString positionText(QStringView sql, int offset);

// A statement the dialect cannot read: "ORA-00900: invalid SQL statement (...)".
Error syntaxError(QStringView sql, int offset, const QString& detail);
// A construct outside the supported subset: "ORA-03001: unimplemented feature (...)".
Error unsupported(QStringView sql, int offset, const QString& construct);
// An unknown name: "ORA-00904: "NAME": invalid identifier".
Error invalidIdentifier(const QString& quotedName);

}  // namespace db::sqlite::dialect
