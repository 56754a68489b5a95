#pragma once

#include <QString>

#include "Ast.h"

namespace db::sqlite::dialect {

// Writes a syntax tree back as host SQL; parsing what it writes gives the
// same tree (the fuzz target checks this).
QString printStatement(const Statement& statement);

}  // namespace db::sqlite::dialect
