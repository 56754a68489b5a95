#pragma once

#include "Ast.h"
#include "Catalog.h"

namespace db::sqlite::dialect {

// Turns a table that a DISTINCT query joins only to filter its rows into an
// EXISTS test: `SELECT DISTINCT a.x FROM a, b WHERE a.k = b.k` becomes
// `SELECT DISTINCT a.x FROM a WHERE EXISTS (SELECT 1 FROM b WHERE a.k = b.k)`.
// DISTINCT drops the copies the join made, so the rows are the same, but
// SQLite stops at the first match instead of visiting every one (a join on a
// column with few values is otherwise quadratic). Rewrites only where that
// is plainly so: every column named with its table, no group functions,
// GROUP BY, rownum or outer join touching the table, and the table's columns
// nowhere but in the WHERE conditions that move with it. A table the
// conditions pin to one row by a unique key stays: it multiplies nothing,
// and its own conditions keep narrowing the tables joined to it.
// Returns whether the statement changed.
bool rewriteDistinctSemiJoins(Statement& statement, Catalog& catalog);

}  // namespace db::sqlite::dialect
