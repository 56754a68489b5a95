/*
 * Read-only questions about the syntax tree; the conditions handed out still belong to it.
 */
#include "AstQueries.h"

namespace db::sqlite::dialect {

bool isDual(const TableRef& ref) {
    if (ref.subquery || ref.table.empty()) return false;
    const QString& name = ref.table.back().text;
    return name == u"DUAL" && (ref.table.size() == 1 || ref.table[0].text == u"SYS");
}

void conjuncts(const Expr* e, std::vector<const Expr*>& out) {
    if (!e) return;
    // One chain holds one precedence, so its first operator tells; A OR B stays whole.
    if (e->kind == Expr::Kind::Chain && e->ops.front() == u"AND") {
        for (const ExprPtr& a : e->args)
            conjuncts(a.get(), out);
        return;
    }
    out.push_back(e);
}

}  // namespace db::sqlite::dialect
