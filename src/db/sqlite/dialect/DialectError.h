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
// A host error about one place of the statement: "MESSAGE (at line L, column C)".
Error errorAt(QStringView sql, int offset, const QString& message);
// A statement beyond what the embedded database reads (too many of
// something): "ORA-03001: unimplemented feature (more than ...)".
Error tooMany(QStringView sql, int offset, const QString& what);
// An unknown name: "ORA-00904: "NAME": invalid identifier".
Error invalidIdentifier(const QString& quotedName);

}  // namespace db::sqlite::dialect
