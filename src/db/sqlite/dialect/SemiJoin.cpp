/*
 * Visits the selects it reaches in a statement, inner ones before the select holding them, and
 * moves filter-only tables out of FROM in those that qualify. For each core, keepsOnlyDistinctRows
 * decides once whether moving is allowed at all; onlyFilters then judges the tables one by one and
 * moveIntoExists does the move. The judging rests on eachExpr, which also walks nested queries, so
 * a table named deep inside a sub-select still counts as used. Trees are changed in place by
 * moving nodes, and the boolean passed up says whether anything changed.
 */
#include "SemiJoin.h"

#include <algorithm>
#include <functional>

#include "AstQueries.h"
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

using ExprVisitor = std::function<void(const Expr&)>;

// Declared ahead because expressions and selects contain each other; the visitor sees a node
// before its operands and its sub-query.
void eachExpr(const Select& s, const ExprVisitor& f);

void eachExpr(const Expr& e, const ExprVisitor& f) {
    f(e);
    for (const ExprPtr& a : e.args)
        eachExpr(*a, f);
    if (e.query) eachExpr(*e.query, f);
}

void eachExpr(const SelectCore& c, const ExprVisitor& f) {
    for (const SelectItem& i : c.items)
        eachExpr(*i.expr, f);
    for (const TableRef& t : c.from)
        if (t.subquery) eachExpr(*t.subquery, f);
    if (c.where) eachExpr(*c.where, f);
    for (const ExprPtr& g : c.groupBy)
        eachExpr(*g, f);
    if (c.having) eachExpr(*c.having, f);
}

void eachExpr(const Select& s, const ExprVisitor& f) {
    for (const SelectCore& c : s.cores)
        eachExpr(c, f);
    for (const OrderItem& o : s.orderBy)
        eachExpr(*o.expr, f);
}

// `x` has one name part and is not qualified, `a.x` has two and is; a bare `*` carries no name,
// while `a.*` does. Other kinds of expression pass, since their operands are visited separately.
bool isQualified(const Expr& e) {
    if (e.kind == Expr::Kind::Star) return !e.name.empty();
    return e.kind != Expr::Kind::Column || e.name.size() > 1;
}

// Without an alias the table must have a name, as its last part is read unchecked.
QString exposedName(const TableRef& t) {
    return t.alias.text.isEmpty() ? t.table.back().text : t.alias.text;
}

// Whether `e` is a column (or T.*) that may belong to `t`: its qualifier
// is the table's alias or the table's own name.
bool namesTable(const Expr& e, const TableRef& t) {
    if (e.kind != Expr::Kind::Column && e.kind != Expr::Kind::Star) return false;
    // A column's last part is the column itself, so for `s.a.x` the qualifier is part 1, `a`; for
    // `a.*` it is the last part. The schema is not compared, which can only make more names match.
    const size_t parts = e.name.size() - (e.kind == Expr::Kind::Column ? 1 : 0);
    if (parts == 0) return false;
    const QString& qualifier = e.name[parts - 1].text;
    return qualifier == exposedName(t) || qualifier == t.table.back().text;
}

template <class Tree>
bool mentions(const Tree& tree, const TableRef& t) {
    bool found = false;
    eachExpr(tree, [&](const Expr& x) { found = found || namesTable(x, t); });
    return found;
}

bool hasOuterJoinMark(const Expr& e) {
    bool found = false;
    eachExpr(
        e, [&](const Expr& x) { found = found || (x.kind == Expr::Kind::Column && x.outerJoin); });
    return found;
}

bool isPlainTable(const TableRef& t) {
    return !t.subquery && !t.table.empty() && !isDual(t);
}

// Flattens nested ANDs from left to right and takes ownership of the terms, leaving the source
// tree emptied. Only the first operator is tested, so a chain is taken to hold one operator
// throughout.
void takeConjuncts(ExprPtr e, std::vector<ExprPtr>& out) {
    if (!e) return;
    if (e->kind == Expr::Kind::Chain && e->ops.front() == u"AND") {
        for (ExprPtr& a : e->args)
            takeConjuncts(std::move(a), out);
        return;
    }
    out.push_back(std::move(e));
}

// The reverse of takeConjuncts: no terms give null (no WHERE), one term is returned bare, and n
// terms get n - 1 operators. The offset and the count are read before the terms are moved away.
ExprPtr conjunction(std::vector<ExprPtr> terms) {
    if (terms.empty()) return nullptr;
    if (terms.size() == 1) return std::move(terms.front());
    auto chain = std::make_unique<Expr>();
    chain->kind = Expr::Kind::Chain;
    chain->offset = terms.front()->offset;
    chain->ops.assign(terms.size() - 1, QStringLiteral("AND"));
    chain->args = std::move(terms);
    return chain;
}

// Whether the query's rows do not depend on how many rows of the joined
// tables match: DISTINCT, nothing grouped or counted, no rownum, and every
// column named with its table (so moving one cannot change what a name means).
bool keepsOnlyDistinctRows(const SelectCore& c, const std::vector<OrderItem>& orderBy) {
    if (!c.distinct || !c.groupBy.empty() || c.having) return false;
    for (const SelectItem& i : c.items)
        if (Generator::aggregateIn(*i.expr)) return false;
    bool qualified = true;
    const ExprVisitor check = [&](const Expr& e) { qualified = qualified && isQualified(e); };
    eachExpr(c, check);
    // ORDER BY belongs to the whole select, not to the core, so the walk over the core does not
    // reach it.
    for (const OrderItem& o : orderBy)
        eachExpr(*o.expr, check);
    return qualified;
}

// Whether `conditions` set every column of one of the table's unique keys
// equal to something outside the table.
bool pinsToOneRow(const std::vector<const Expr*>& conditions, const TableRef& t,
                  const std::vector<std::vector<QString>>& uniqueKeys) {
    std::vector<QString> pinned;
    for (const Expr* e : conditions) {
        if (e->kind != Expr::Kind::Binary || e->op != u"=") continue;
        // The column may stand on either side: `b.id = a.k` and `a.k = b.id` both pin ID, but
        // `b.id = b.k` pins nothing, since its other side varies with the same table.
        for (int side = 0; side < 2; ++side) {
            const Expr& column = *e->args[size_t(side)];
            if (column.kind == Expr::Kind::Column && namesTable(column, t) &&
                !mentions(*e->args[size_t(1 - side)], t))
                pinned.push_back(column.name.back().text);
        }
    }
    // A key on (A, B) needs both columns pinned; A alone may still match several rows. Rows with
    // NULL in a unique index do not matter, because `=` never matches NULL.
    return std::any_of(uniqueKeys.begin(), uniqueKeys.end(), [&](const auto& key) {
        return std::all_of(key.begin(), key.end(), [&](const QString& column) {
            return std::find(pinned.begin(), pinned.end(), column) != pinned.end();
        });
    });
}

// Whether table `index` of the FROM list only filters the rows, and may
// match several: its columns appear in WHERE conditions alone, none of them
// an outer join, and another table stays to read the rows from.
bool onlyFilters(const SelectCore& c, const std::vector<OrderItem>& orderBy, size_t index,
                 Catalog& catalog) {
    const TableRef& t = c.from[index];
    if (!isPlainTable(t)) return false;
    // DUAL does not count as a remaining table, so the last real table or sub-select stays in
    // FROM.
    bool othersRemain = false;
    for (size_t k = 0; k < c.from.size(); ++k) {
        if (k == index) continue;
        const TableRef& other = c.from[k];
        if (isPlainTable(other) || other.subquery) othersRemain = true;
        if (other.subquery) {
            if (mentions(*other.subquery, t)) return false;
            continue;
        }
        // Another table answering to the same name: which one a column names is unclear.
        if (!other.table.empty() &&
            (exposedName(other) == exposedName(t) || other.table.back().text == exposedName(t) ||
             exposedName(other) == t.table.back().text))
            return false;
    }
    if (!othersRemain) return false;
    for (const SelectItem& i : c.items)
        if (mentions(*i.expr, t)) return false;
    for (const OrderItem& o : orderBy)
        if (mentions(*o.expr, t)) return false;
    std::vector<const Expr*> conditions;
    conjuncts(c.where.get(), conditions);
    for (const Expr* e : conditions)
        if (mentions(*e, t) && hasOuterJoinMark(*e)) return false;
    const QString schema = t.table.size() > 1 ? t.table[t.table.size() - 2].text : QString();
    const TableInfo* table = catalog.find(schema, t.table.back().text);
    // A table the catalog does not find stays where it is, as nothing is known of its keys.
    return table && !pinsToOneRow(conditions, t, catalog.uniqueKeys(*table));
}

// Moves table `index` and the WHERE conditions that name it into an EXISTS.
void moveIntoExists(SelectCore& c, size_t index) {
    const TableRef& t = c.from[index];
    std::vector<ExprPtr> conditions;
    takeConjuncts(std::move(c.where), conditions);
    std::vector<ExprPtr> kept;
    std::vector<ExprPtr> moved;
    // The table is still in FROM here, and has to be: `t` refers to that element, which is moved
    // from and erased below. With `a.k = b.k AND a.z = 1 AND b.y = 2` and table b, the first and
    // last conditions move and `a.z = 1` is kept; `a.k` then refers to the outer query.
    for (ExprPtr& e : conditions)
        (mentions(*e, t) ? moved : kept).push_back(std::move(e));

    SelectCore inner;
    inner.offset = t.offset;
    auto one = std::make_unique<Expr>();
    one->kind = Expr::Kind::Number;
    one->text = QStringLiteral("1");
    one->offset = t.offset;
    inner.items.push_back({std::move(one), {}, QStringLiteral("1")});
    inner.from.push_back(std::move(c.from[index]));
    // With no condition to move this is null, and EXISTS just asks whether the table has a row, as
    // the plain join did.
    inner.where = conjunction(std::move(moved));
    c.from.erase(c.from.begin() + qsizetype(index));

    auto exists = std::make_unique<Expr>();
    exists->kind = Expr::Kind::Exists;
    exists->offset = inner.offset;
    exists->query = std::make_unique<Select>();
    exists->query->cores.push_back(std::move(inner));
    kept.push_back(std::move(exists));
    c.where = conjunction(std::move(kept));
}

bool rewriteCore(SelectCore& c, const std::vector<OrderItem>& orderBy, Catalog& catalog) {
    if (!keepsOnlyDistinctRows(c, orderBy)) return false;
    bool changed = false;
    // After a move the next table slides into position i, so i advances only when a table stays.
    // Later tables are judged against the new WHERE: with `a.k = b.k AND b.m = c.m`, once b has
    // moved, its EXISTS names c, so moving c wraps that EXISTS inside another.
    for (size_t i = 0; i < c.from.size();) {
        if (!onlyFilters(c, orderBy, i, catalog)) {
            ++i;
            continue;
        }
        moveIntoExists(c, i);
        changed = true;
    }
    return changed;
}

bool rewrite(Select& s, Catalog& catalog);

bool rewrite(Expr& e, Catalog& catalog) {
    bool changed = false;
    for (ExprPtr& a : e.args)
        changed |= rewrite(*a, catalog);
    if (e.query) changed |= rewrite(*e.query, catalog);
    return changed;
}

bool rewrite(Select& s, Catalog& catalog) {
    bool changed = false;
    for (SelectCore& c : s.cores) {
        for (SelectItem& i : c.items)
            changed |= rewrite(*i.expr, catalog);
        for (TableRef& t : c.from)
            if (t.subquery) changed |= rewrite(*t.subquery, catalog);
        if (c.where) changed |= rewrite(*c.where, catalog);
        if (c.having) changed |= rewrite(*c.having, catalog);
        // The core comes after its sub-selects, so an EXISTS made here is not walked again in this
        // pass.
        changed |= rewriteCore(c, s.orderBy, catalog);
    }
    return changed;
}

}  // namespace

// Results are gathered with `|=`, which evaluates its right side regardless, so a change in one
// part does not keep the later ones from being visited.
bool rewriteDistinctSemiJoins(Statement& statement, Catalog& catalog) {
    bool changed = false;
    if (statement.select) changed |= rewrite(*statement.select, catalog);
    if (statement.where) changed |= rewrite(*statement.where, catalog);
    for (ExprPtr& v : statement.values)
        changed |= rewrite(*v, catalog);
    for (Assignment& a : statement.assignments)
        changed |= rewrite(*a.value, catalog);
    for (StatementPtr& inner : statement.body)
        changed |= rewriteDistinctSemiJoins(*inner, catalog);
    return changed;
}

}  // namespace db::sqlite::dialect
