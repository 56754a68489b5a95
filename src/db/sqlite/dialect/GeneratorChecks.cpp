// The host's checks where SQLite would answer silently: columns that are not
// grouped beside group functions, a sub-query as a value giving more than
// one row, set operators joining columns of different types; and fixed-width
// text compared blank-padded.
#include <algorithm>

#include "DialectError.h"
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

bool isGroupFunction(const Expr& e) {
    return Generator::aggregateIn(e) == &e;
}

// A group function inside another one, not looking into sub-selects.
const Expr* nestedGroupFunction(const Expr& e) {
    const bool group = isGroupFunction(e);
    for (const ExprPtr& a : e.args) {
        const Expr* inner = group ? Generator::aggregateIn(*a) : nestedGroupFunction(*a);
        if (inner) return inner;
    }
    return nullptr;
}

// A type's family: values of two families never mix in one result column.
int family(DataType t) {
    switch (t) {
        case DataType::Integer:
        case DataType::Float:
            return 1;
        case DataType::String:
            return 2;
        case DataType::DateTime:
            return 3;
        case DataType::Blob:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

// A query with group functions or GROUP BY shows, orders by and tests in
// HAVING only what is grouped: GROUP BY expressions, group functions, and
// expressions of those, constants and the columns of enclosing queries.
void Generator::checkGrouping(const SelectCore& c, const Scope& scope,
                              const std::vector<OrderItem>* orderBy) const {
    const bool aggregates =
        std::any_of(c.items.begin(), c.items.end(),
                    [](const SelectItem& i) { return aggregateIn(*i.expr) != nullptr; }) ||
        (c.having && aggregateIn(*c.having));
    const QString singleGroup = QStringLiteral("ORA-00937: not a single-group group function");
    if (c.groupBy.empty() && !aggregates) {
        if (!orderBy) return;
        for (const OrderItem& o : *orderBy)
            if (const Expr* a = aggregateIn(*o.expr)) throw errorAt(sql_, a->offset, singleGroup);
        return;
    }
    if (c.groupBy.empty()) {
        for (const SelectItem& item : c.items)
            if (const Expr* nested = nestedGroupFunction(*item.expr))
                throw errorAt(sql_, nested->offset,
                              QStringLiteral("ORA-00978: nested group function without GROUP BY"));
    }
    const QString error =
        c.groupBy.empty() ? singleGroup : QStringLiteral("ORA-00979: not a GROUP BY expression");
    for (const SelectItem& item : c.items) {
        if (item.expr->kind == Expr::Kind::Star) throw errorAt(sql_, item.expr->offset, error);
        checkGrouped(*item.expr, c, scope, error);
    }
    if (c.having) checkGrouped(*c.having, c, scope, error);
    if (!orderBy) return;
    for (const OrderItem& o : *orderBy) {
        const Expr& e = *o.expr;
        if (e.kind == Expr::Kind::Number) continue;  // a position
        const bool alias = e.kind == Expr::Kind::Column && e.name.size() == 1 &&
                           std::any_of(c.items.begin(), c.items.end(), [&](const SelectItem& i) {
                               return i.alias.text == e.name[0].text;
                           });
        if (!alias) checkGrouped(e, c, scope, error);
    }
}

void Generator::checkGrouped(const Expr& e, const SelectCore& c, const Scope& scope,
                             const QString& error) const {
    if (isGroupFunction(e)) return;
    const auto same = [&](const ExprPtr& g) { return sameExpression(*g, e, scope); };
    if (std::any_of(c.groupBy.begin(), c.groupBy.end(), same)) return;
    if (e.kind == Expr::Kind::Column) {
        const std::optional<Resolved> r = resolve(e.name, scope);
        if (r && r->local) throw errorAt(sql_, e.offset, error);
        return;
    }
    // Sub-queries are left to themselves; IN's operand is checked.
    for (const ExprPtr& a : e.args)
        checkGrouped(*a, c, scope, error);
}

// Whether two expressions are the same, columns compared by what they name.
bool Generator::sameExpression(const Expr& a, const Expr& b, const Scope& scope) const {
    if (a.kind != b.kind) return false;
    if (a.kind == Expr::Kind::Column) {
        const std::optional<Resolved> ra = resolve(a.name, scope);
        const std::optional<Resolved> rb = resolve(b.name, scope);
        if (ra && rb) return ra->source == rb->source && ra->column == rb->column;
        return a.name == b.name;
    }
    if (a.text != b.text || a.op != b.op || a.name != b.name || a.negated != b.negated ||
        a.distinct != b.distinct || a.star != b.star || a.hasOperand != b.hasOperand ||
        a.hasElse != b.hasElse || a.ops != b.ops || !(a.type == b.type) || a.query || b.query ||
        a.args.size() != b.args.size())
        return false;
    for (size_t i = 0; i < a.args.size(); ++i)
        if (!sameExpression(*a.args[i], *b.args[i], scope)) return false;
    return true;
}

// The value of a sub-query that may give more rows than one: its rows go
// through ora_single_row, which fails on a second.
// "SELECT distinct selcollist FROM stl_prefix LP select RP": the query six
// entries deep, the function call as a select item after four.
Typed Generator::singleRow(const Typed& rows, const OutputColumn& column, int offset) const {
    Piece q(offset);
    q << u"SELECT " << target_.functionName(u"ora_single_row") << u"("
      << quoteIdentifier(column.name) << u") FROM (";
    q.reaches(9);
    fromItem(q, rows.sql, rows.reach, 6);
    q << u")";
    if (target_.derivedTablesNeedNames) q << u" AS \"single_row\"";
    return query(q);
}

// UNION, MINUS and INTERSECT join columns of one type family.
void Generator::checkSetTypes(const std::vector<OutputColumn>& first,
                              const std::vector<OutputColumn>& branch) {
    for (size_t i = 0; i < first.size(); ++i) {
        const int a = family(first[i].type);
        const int b = family(branch[i].type);
        if (a != 0 && b != 0 && a != b)
            throw Error(QStringLiteral(
                "ORA-01790: expression must have same datatype as corresponding expression"));
    }
}

// A padded text type on both sides (see Target), or
// "expr COLLATE ids": ora_padded compares as if the shorter text had blanks
// added to the longer one's length.
Typed Generator::blankPadded(Typed value) const {
    const DataType type = value.type;
    if (!target_.paddedTextType.isEmpty()) {
        Typed padded = sqliteCast(value, target_.paddedTextType, type, value.reach.stackAt);
        padded.fixedWidth = true;
        return padded;
    }
    Piece p(value.reach.stackAt);
    p.add(operand(std::move(value), Prec::Primary), 0);
    p << u" COLLATE ora_padded";
    p.reaches(3);
    Typed padded = node(p, type, Prec::Unary);
    padded.fixedWidth = true;
    return padded;
}

}  // namespace db::sqlite::dialect
