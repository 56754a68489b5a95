#pragma once

#include "Ast.h"

namespace db::sqlite::dialect {

// `SELECT * FROM (a UNION ALL b) x ORDER BY k` becomes `a UNION ALL b ORDER
// BY k`: the same rows in the same order, but SQLite sorts each branch and
// merges them instead of copying every row out of the sub-select and
// sorting it again. Only that plain form is rewritten: the outer query reads
// every column and nothing else, and orders by the sub-select's columns.
// Returns whether the statement changed.
bool orderUnionAllDirectly(Statement& statement);

}  // namespace db::sqlite::dialect
