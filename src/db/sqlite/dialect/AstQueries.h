#pragma once

#include <vector>

#include "Ast.h"

namespace db::sqlite::dialect {

// The host's one-row table, DUAL or SYS.DUAL.
bool isDual(const TableRef& ref);
// The conditions a WHERE joins with AND; a parenthesised AND is looked into.
void conjuncts(const Expr* e, std::vector<const Expr*>& out);

}  // namespace db::sqlite::dialect
