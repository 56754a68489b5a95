/*
 * Turns SELECT * FROM (a UNION ALL b) ORDER BY x into a UNION ALL b ORDER BY x. The helpers only
 * read the tree and decide whether the outer select adds nothing but the order; the rewrite then
 * moves that order inwards and drops the wrapper. When it returns false the statement is
 * unchanged.
 */
#include "CompoundOrder.h"

#include <algorithm>

namespace db::sqlite::dialect {
namespace {

// Names that are no column of the sub-select even without a qualifier.
bool isPseudoColumn(const Name& n) {
    static const QString names[] = {QStringLiteral("ROWNUM"), QStringLiteral("ROWID"),
                                    QStringLiteral("LEVEL"), QStringLiteral("SYSDATE"),
                                    QStringLiteral("USER")};
    // A quoted "LEVEL" is an ordinary column name, so only unquoted names count.
    return !n.quoted && std::find(std::begin(names), std::end(names), n.text) != std::end(names);
}

// A column list or an alias could reorder or rename the output, which would be lost with the
// wrapper.
bool readsEveryColumn(const SelectCore& c, const QString& alias) {
    if (c.items.size() != 1 || !c.items.front().alias.text.isEmpty()) return false;
    const Expr& item = *c.items.front().expr;
    if (item.kind != Expr::Kind::Star) return false;
    return item.name.empty() || (item.name.size() == 1 && item.name.front().text == alias);
}

// A column of the sub-select, named alone or with its alias, or a position.
bool ordersByOutput(const OrderItem& o, const QString& alias) {
    const Expr& e = *o.expr;
    // A position keeps its meaning because * passes the columns on in the same order. Expressions
    // such as UPPER(X) are refused: SQLite orders a compound select only by its output columns.
    if (e.kind == Expr::Kind::Number) return true;
    if (e.kind != Expr::Kind::Column) return false;
    if (e.name.size() == 1) return !isPseudoColumn(e.name.front());
    return e.name.size() == 2 && e.name.front().text == alias;
}

bool isPlainOrderedUnionAll(const Select& s) {
    if (s.cores.size() != 1 || s.orderBy.empty()) return false;
    const SelectCore& c = s.cores.front();
    if (c.distinct || c.where || !c.groupBy.empty() || c.having || c.from.size() != 1) return false;
    const TableRef& from = c.from.front();
    if (!from.subquery) return false;
    const Select& inner = *from.subquery;
    // An inner order would be overwritten by the outer one, so such a sub-select is left alone.
    if (inner.cores.size() < 2 || !inner.orderBy.empty()) return false;
    if (!std::all_of(inner.setOperators.begin(), inner.setOperators.end(),
                     [](const QString& op) { return op == u"UNION ALL"; }))
        return false;
    const QString& alias = from.alias.text;
    return readsEveryColumn(c, alias) &&
           std::all_of(s.orderBy.begin(), s.orderBy.end(),
                       [&](const OrderItem& o) { return ordersByOutput(o, alias); });
}

}  // namespace

bool orderUnionAllDirectly(Statement& statement) {
    if (statement.kind != Statement::Kind::Select || !statement.select) return false;
    Select& outer = *statement.select;
    if (!isPlainOrderedUnionAll(outer)) return false;
    // Moved into a local first, because `outer` owns the sub-select and assigning to it destroys
    // the old cores.
    Select inner = std::move(*outer.cores.front().from.front().subquery);
    inner.orderBy = std::move(outer.orderBy);
    // The alias disappears with the wrapper, so U.ID becomes ID.
    for (OrderItem& o : inner.orderBy)
        if (o.expr->kind == Expr::Kind::Column && o.expr->name.size() == 2)
            o.expr->name.erase(o.expr->name.begin());
    outer = std::move(inner);
    return true;
}

}  // namespace db::sqlite::dialect
