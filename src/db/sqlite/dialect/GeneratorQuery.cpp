// Queries: set operators, FROM lists with (+) outer joins, select lists,
// ORDER BY and rownum limits.
#include <algorithm>
#include <cmath>
#include <limits>

#include "AstQueries.h"
#include "DialectError.h"
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

// Columns marked (+) in an expression, not looking into sub-selects.
void outerJoinColumns(const Expr& e, std::vector<const Expr*>& out) {
    if (e.kind == Expr::Kind::Column && e.outerJoin) out.push_back(&e);
    for (const ExprPtr& a : e.args)
        outerJoinColumns(*a, out);
}

// Every column of an expression, not looking into sub-selects.
void columnsOf(const Expr& e, std::vector<const Expr*>& out) {
    if (e.kind == Expr::Kind::Column) out.push_back(&e);
    for (const ExprPtr& a : e.args)
        columnsOf(*a, out);
}

constexpr int noLimit = std::numeric_limits<int>::max();

// SQLite's limits: terms of a compound query (SQLITE_MAX_COMPOUND_SELECT),
// tables of a join (its bitmasks), columns of a result and terms of GROUP BY
// and ORDER BY (SQLITE_MAX_COLUMN). The host's own result takes 1000 columns.
constexpr size_t compoundLimit = 500;
constexpr size_t tableLimit = 64;
constexpr size_t columnLimit = 2000;
constexpr size_t hostColumnLimit = 1000;

bool isRownum(const Expr& e) {
    return e.kind == Expr::Kind::Column && e.name.size() == 1 && !e.name[0].quoted &&
           e.name[0].text == u"ROWNUM";
}

bool isAggregate(const Expr& e) {
    return Generator::aggregateIn(e) != nullptr;
}

// An integer SQLite would read as a column's position in GROUP BY or ORDER BY.
bool isIntegerConstant(const Expr& e) {
    if (e.kind == Expr::Kind::Unary && e.op != u"NOT") return isIntegerConstant(*e.args[0]);
    return e.kind == Expr::Kind::Number && !e.text.contains(u'.') &&
           !e.text.contains(u'e', Qt::CaseInsensitive);
}

QString derivedName(const SelectItem& item) {
    if (item.expr->kind == Expr::Kind::Column) return item.expr->name.back().text;
    // An unnamed expression is named by its text: upper case, without blanks,
    // quoted parts kept as written.
    QString name;
    QChar quote;
    for (QChar c : item.sourceText) {
        if (!quote.isNull()) {
            name += c;
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            name += c;
        } else if (!c.isSpace()) {
            name += c.toUpper();
        }
    }
    return name;
}

}  // namespace

Typed Generator::select(const Select& s, const Scope* outer, std::vector<OutputColumn>& outputs) {
    if (s.cores.size() > compoundLimit)
        throw tooMany(
            sql_, s.cores[compoundLimit].offset,
            QStringLiteral("%1 queries joined by UNION, MINUS or INTERSECT").arg(compoundLimit));
    if (s.cores.size() == 1) return core(s.cores.front(), outer, outputs, &s.orderBy);

    Piece q(s.cores.front().offset);
    for (size_t i = 0; i < s.cores.size(); ++i) {
        std::vector<OutputColumn> branch;
        const Typed text = core(s.cores[i], outer, branch, nullptr);
        if (i == 0) {
            outputs = branch;
        } else {
            if (branch.size() != outputs.size())
                throw Error(QStringLiteral(
                    "ORA-01789: query block has incorrect number of result columns"));
            checkSetTypes(outputs, branch);
            for (size_t c = 0; c < outputs.size(); ++c)
                if (outputs[c].type == DataType::Unknown) outputs[c].type = branch[c].type;
            const QString& op = s.setOperators[i - 1];
            q << u" " << (op == u"MINUS" ? QStringLiteral("EXCEPT") : op) << u" ";
        }
        // "selectnowith multiselect_op oneselect": a later branch two entries deep.
        q.add(text, i == 0 ? 0 : 2);
    }
    // The ORDER BY belongs to the last branch's rule.
    if (!s.orderBy.empty()) orderByClause(q, 2, s.orderBy, nullptr, outputs);
    return query(q);
}

Typed Generator::core(const SelectCore& c, const Scope* outer, std::vector<OutputColumn>& outputs,
                      const std::vector<OrderItem>* orderBy) {
    Scope scope;
    scope.outer = outer;
    std::vector<const Expr*> where;
    Piece from = fromClause(c, scope, where);

    int limit = noLimit;
    std::vector<Typed> conditions;
    for (const Expr* e : where) {
        if (const std::optional<int> rows = rownumLimit(*e)) {
            limit = std::min(limit, *rows);
            continue;
        }
        conditions.push_back(ungrouped(*e, scope));
    }
    // rownum counts the rows of the FROM list and WHERE, before grouping and
    // sorting: those then work on the cut rows.
    const bool aggregates = std::any_of(c.items.begin(), c.items.end(),
                                        [](const SelectItem& i) { return isAggregate(*i.expr); });
    checkGrouping(c, scope, orderBy);
    if (limit != noLimit &&
        (aggregates || !c.groupBy.empty() || c.distinct || (orderBy && !orderBy->empty()))) {
        from = limitedRows(scope, from, std::move(conditions), limit, c.offset);
        conditions.clear();
        limit = noLimit;
    }

    // "SELECT distinct selcollist from where_opt groupby_opt having_opt ..."
    Piece q(c.offset);
    q << u"SELECT ";
    if (c.distinct) q << u"DISTINCT ";
    scope.rownumAllowed = true;
    selectList(q, c, scope, outputs);
    scope.rownumAllowed = false;
    if (!from.sql.isEmpty()) {
        q << u" FROM ";
        fromItem(q, from.sql, from.reach, 0);
    }
    if (!conditions.empty()) {
        q << u" WHERE ";
        clause(q, conjunction(std::move(conditions), c.offset), 5);
    }
    if (!c.groupBy.empty()) {
        if (c.groupBy.size() > columnLimit)
            throw tooMany(sql_, c.groupBy[columnLimit]->offset,
                          QStringLiteral("%1 terms in GROUP BY").arg(columnLimit));
        q << u" GROUP BY ";
        for (size_t i = 0; i < c.groupBy.size(); ++i) {
            if (i > 0) q << u", ";
            clause(q, notPosition(ungrouped(*c.groupBy[i], scope), *c.groupBy[i]), 9);
        }
    }
    if (c.having) {
        // SQLite takes no HAVING for a query that groups nothing.
        if (c.groupBy.empty() && !aggregates && !isAggregate(*c.having))
            fail(c.having->offset, QStringLiteral("HAVING without GROUP BY or a group function"));
        q << u" HAVING ";
        clause(q, expr(*c.having, scope), 7);
    }
    const bool sortsGroups = target_.sortedGroups && !c.groupBy.empty();
    if (orderBy && !orderBy->empty()) {
        scope.outputs = &outputs;
        orderByClause(q, 0, *orderBy, &scope, outputs);
    } else if (sortsGroups) {
        q << u" ORDER BY ";
        for (size_t i = 0; i < c.groupBy.size(); ++i) {
            if (i > 0) q << u", ";
            clause(q, notPosition(ungrouped(*c.groupBy[i], scope), *c.groupBy[i]), 9);
            q << u" ASC NULLS FIRST";
        }
    }
    if (limit != noLimit) q << QStringLiteral(" LIMIT %1").arg(std::max(0, limit));
    // A branch of a compound query takes an ORDER BY of its own only in parentheses.
    if (sortsGroups && !orderBy) q.sql = u'(' + q.sql + u')';
    return query(q);
}

// The conditions of a WHERE or ON, joined by AND.
Typed Generator::conjunction(std::vector<Typed> conditions, int offset) {
    const std::vector<QString> ops(conditions.size() - 1, QStringLiteral("AND"));
    return run(std::move(conditions), ops, Prec::And, DataType::Unknown, offset);
}

QString Generator::Source::columnSql(const QString& column) const {
    if (readFrom.isEmpty()) return quoteIdentifier(name) + u'.' + quoteIdentifier(column);
    return quoteIdentifier(readFrom) + u'.' + quoteIdentifier(columnPrefix + column);
}

// The rows of the FROM list and WHERE cut to `limit`, as a derived table
// whose columns are named "SOURCE.COLUMN"; the sources are read from it.
Piece Generator::limitedRows(Scope& scope, const Piece& from, std::vector<Typed> conditions,
                             int limit, int offset) {
    Piece inner(offset);
    inner << u"SELECT ";
    size_t columns = 0;
    for (const Source& s : scope.sources) {
        for (const OutputColumn& col : s.columns) {
            if (++columns > columnLimit)
                throw tooMany(
                    sql_, offset,
                    QStringLiteral("%1 columns in the rows ROWNUM counts").arg(columnLimit));
            if (columns > 1) inner << u", ";
            inner << s.columnSql(col.name) << u" AS " << quoteIdentifier(s.name + u'.' + col.name);
        }
    }
    if (columns == 0) inner << u"1";
    inner.reaches(8);  // "SELECT distinct sclp scanpt expr scanpt AS nm"
    if (!from.sql.isEmpty()) {
        inner << u" FROM ";
        fromItem(inner, from.sql, from.reach, 0);
    }
    if (!conditions.empty()) {
        inner << u" WHERE ";
        clause(inner, conjunction(std::move(conditions), offset), 5);
    }
    inner << QStringLiteral(" LIMIT %1").arg(std::max(0, limit));
    const QString alias = QStringLiteral("rownum_rows_%1").arg(++subqueryCount_);
    for (Source& s : scope.sources) {
        s.readFrom = alias;
        s.columnPrefix = s.name + u'.';
    }
    // "SELECT distinct selcollist FROM stl_prefix LP select RP AS nm"
    Piece rows(offset);
    rows << u"(";
    const Typed innerQuery = query(inner);
    fromItem(rows, innerQuery.sql, innerQuery.reach, 6);
    rows << u") AS " << quoteIdentifier(alias);
    rows.reaches(10);
    return rows;
}

// The FROM list. Conditions with (+) columns become the ON conditions of
// their optional table; the others are left in `where`.
Piece Generator::fromClause(const SelectCore& c, Scope& scope, std::vector<const Expr*>& where) {
    for (const TableRef& ref : c.from) {
        if (isDual(ref)) continue;
        if (scope.sources.size() == tableLimit)
            throw tooMany(sql_, ref.offset,
                          QStringLiteral("%1 tables in a FROM list").arg(tableLimit));
        if (!ref.subquery) {
            scope.sources.push_back(tableSource(ref));
            continue;
        }
        Source source;
        source.name = ref.alias.text.isEmpty() ? QStringLiteral("subquery_%1").arg(++subqueryCount_)
                                               : ref.alias.text;
        source.ref = &ref;
        source.position = ref.offset;
        scope.sources.push_back(std::move(source));
    }
    // Sub-selects of the FROM list see only the scopes around this query.
    std::vector<Typed> subqueries(scope.sources.size());
    for (size_t i = 0; i < scope.sources.size(); ++i) {
        Source& s = scope.sources[i];
        if (!s.ref->subquery) continue;
        subqueries[i] = select(*s.ref->subquery, scope.outer, s.columns);
    }

    std::vector<const Expr*> all;
    conjuncts(c.where.get(), all);
    std::vector<std::vector<const Expr*>> joinConditions(scope.sources.size());
    for (const Expr* e : all) {
        std::vector<const Expr*> marked;
        outerJoinColumns(*e, marked);
        if (marked.empty()) {
            where.push_back(e);
            continue;
        }
        int optional = -1;
        for (const Expr* m : marked) {
            const std::optional<Resolved> r = resolve(m->name, scope);
            if (!r || !r->local)
                fail(m->offset, QStringLiteral("(+) on a column outside the FROM list"));
            const int index = int(r->source - scope.sources.data());
            if (optional >= 0 && optional != index)
                throw Error(QStringLiteral(
                    "ORA-01468: a predicate may reference only one outer-joined table"));
            optional = index;
        }
        joinConditions[size_t(optional)].push_back(e);
    }

    // Required tables first, in FROM order; then each optional table once the
    // tables its conditions name are joined.
    const size_t n = scope.sources.size();
    std::vector<size_t> order;
    std::vector<bool> placed(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (!joinConditions[i].empty()) continue;
        order.push_back(i);
        placed[i] = true;
    }
    if (order.empty() && n > 0) {  // only optional tables: the first one leads
        order.push_back(0);
        placed[0] = true;
        for (const Expr* e : joinConditions[0])
            where.push_back(e);
        joinConditions[0].clear();
    }
    while (order.size() < n) {
        bool progress = false;
        for (size_t i = 0; i < n; ++i) {
            if (placed[i]) continue;
            bool ready = true;
            for (const Expr* e : joinConditions[i]) {
                std::vector<const Expr*> columns;
                columnsOf(*e, columns);
                for (const Expr* col : columns) {
                    const std::optional<Resolved> r = resolve(col->name, scope);
                    if (!r || !r->local) continue;
                    const size_t other = size_t(r->source - scope.sources.data());
                    if (other != i && !placed[other]) ready = false;
                }
            }
            if (!ready) continue;
            order.push_back(i);
            placed[i] = true;
            progress = true;
        }
        if (!progress)
            throw Error(
                QStringLiteral("ORA-01416: two tables cannot be outer-joined to each other"));
    }

    // Each item as "SELECT distinct selcollist FROM stl_prefix" reads it: a
    // sub-select after "LP", an alias at most 10 entries deep, the
    // conditions after "nm dbnm as ON".
    Piece sql(c.offset);
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        const Source& s = scope.sources[i];
        const bool joined = !joinConditions[i].empty();
        if (k > 0)
            sql << (joined ? u" LEFT JOIN " : target_.commaBindsLoosely ? u" CROSS JOIN " : u", ");
        if (s.ref->subquery) {
            sql << u"(";
            fromItem(sql, subqueries[i].sql, subqueries[i].reach, 6);
            sql << u")";
        } else {
            sql << s.tableSql;
        }
        sql << u" AS " << quoteIdentifier(s.name);
        sql.reaches(10);
        if (!joined) continue;
        std::vector<Typed> on;
        for (const Expr* e : joinConditions[i])
            on.push_back(ungrouped(*e, scope));
        sql << u" ON ";
        clause(sql, conjunction(std::move(on), s.position), 10);
    }
    return sql;
}

// "SELECT distinct sclp scanpt expr scanpt AS nm": each item after four
// entries, its alias at eight.
void Generator::selectList(Piece& query, const SelectCore& c, const Scope& scope,
                           std::vector<OutputColumn>& outputs) {
    const auto item = [&](const Typed& value, const QString& name, int offset) {
        if (outputs.size() == hostColumnLimit)
            throw errorAt(
                sql_, offset,
                QStringLiteral("ORA-01792: maximum number of columns in a table or view is %1")
                    .arg(hostColumnLimit));
        if (!outputs.empty()) query << u", ";
        clause(query, value, 4);
        query << u" AS " << quoteIdentifier(name);
        query.reaches(8);
        outputs.push_back({name, value.type, std::nullopt, value.fixedWidth, value.timestamp});
    };
    for (const SelectItem& selected : c.items) {
        const Expr& e = *selected.expr;
        if (e.kind != Expr::Kind::Star) {
            item(expr(e, scope),
                 selected.alias.text.isEmpty() ? derivedName(selected) : selected.alias.text,
                 e.offset);
            continue;
        }
        // * and name.* list the columns one by one, so that each keeps its type.
        bool matched = false;
        for (const Source& s : scope.sources) {
            if (!e.name.empty() && s.name != e.name.back().text) continue;
            if (e.name.size() == 2 && s.fullName.compare(e.name[0].text + u'.' + e.name[1].text,
                                                         Qt::CaseInsensitive) != 0)
                continue;
            matched = true;
            for (const OutputColumn& col : s.columns) {
                Typed value = leaf(s.columnSql(col.name), col.type, e.offset, 3, 2);
                value.fixedWidth = col.fixedWidth;
                value.timestamp = col.timestamp;
                item(value, col.name, e.offset);
            }
        }
        if (!matched) throw invalidIdentifier(hostQuotedName(e.name));
    }
}

// ORDER BY: positions and output names as they are; other expressions in
// the query's scope (a single query only). NULLs come last ascending and
// first descending, as on the host.
// Each term after "ORDER BY sortlist COMMA", `prefix` entries into the query
// (two for the last branch of a compound query), then "sortorder NULLS FIRST".
void Generator::orderByClause(Piece& query, int prefix, const std::vector<OrderItem>& items,
                              const Scope* scope, const std::vector<OutputColumn>& outputs) {
    if (items.size() > columnLimit)
        throw tooMany(sql_, items[columnLimit].expr->offset,
                      QStringLiteral("%1 terms in ORDER BY").arg(columnLimit));
    query << u" ORDER BY ";
    for (size_t i = 0; i < items.size(); ++i) {
        const OrderItem& o = items[i];
        const Expr& e = *o.expr;
        Typed term;
        if (e.kind == Expr::Kind::Number) {
            const int position = e.text.toInt();
            if (position < 1 || position > int(outputs.size()))
                throw Error(QStringLiteral(
                    "ORA-01785: ORDER BY item must be the number of a SELECT-list expression"));
            term = leaf(e.text, DataType::Integer, e.offset);
        } else if (e.kind == Expr::Kind::Column && e.name.size() == 1 &&
                   std::any_of(outputs.begin(), outputs.end(),
                               [&](const OutputColumn& c) { return c.name == e.name[0].text; }) &&
                   (!scope || !resolve(e.name, *scope))) {
            term = leaf(quoteIdentifier(e.name[0].text), DataType::Unknown, e.offset);
        } else if (scope) {
            term = notPosition(expr(e, *scope), e);
        } else if (e.kind == Expr::Kind::Column && e.name.size() == 1) {
            throw invalidIdentifier(hostQuotedName(e.name));
        } else {
            fail(e.offset, QStringLiteral("ORDER BY expression of a compound query"));
        }
        if (i > 0) query << u", ";
        clause(query, term, prefix + 11);
        const bool nullsFirst = o.nulls == 0 ? o.descending : o.nulls == 1;
        query << (o.descending ? u" DESC" : u" ASC")
              << (nullsFirst ? u" NULLS FIRST" : u" NULLS LAST");
        query.reaches(prefix + 15);
    }
}

// The first group function in `e`, not looking into sub-selects.
const Expr* Generator::aggregateIn(const Expr& e) {
    if (e.kind == Expr::Kind::Call && e.name.size() == 1 && !e.name[0].quoted) {
        static const QStringView names[] = {u"COUNT", u"SUM", u"MAX", u"MIN", u"AVG"};
        for (QStringView n : names)
            if (e.name[0].text == n) return &e;
    }
    for (const ExprPtr& a : e.args)
        if (const Expr* found = aggregateIn(*a)) return found;
    return nullptr;
}

// Whether a query gives one row at most: one query with group functions and
// no GROUP BY, one of DUAL alone, or one cut to a row by rownum.
bool Generator::atMostOneRow(const Select& s) {
    if (s.cores.size() != 1) return false;
    const SelectCore& c = s.cores.front();
    const bool aggregates = std::any_of(c.items.begin(), c.items.end(),
                                        [](const SelectItem& i) { return isAggregate(*i.expr); });
    if (aggregates && c.groupBy.empty()) return true;
    if (c.groupBy.empty() && std::all_of(c.from.begin(), c.from.end(), isDual)) return true;
    std::vector<const Expr*> where;
    conjuncts(c.where.get(), where);
    return std::any_of(where.begin(), where.end(), [&](const Expr* e) {
        const std::optional<int> rows = rownumLimit(*e);
        return rows && *rows <= 1;
    });
}

// An expression of a clause that groups nothing: WHERE, ON, GROUP BY, the
// values of INSERT and UPDATE.
Typed Generator::ungrouped(const Expr& e, const Scope& scope) {
    if (const Expr* a = aggregateIn(e))
        throw errorAt(sql_, a->offset,
                      QStringLiteral("ORA-00934: group function is not allowed here"));
    return expr(e, scope);
}

// A GROUP BY or ORDER BY term that SQLite would take for a column's
// position, where the host sees a constant.
Typed Generator::notPosition(Typed term, const Expr& e) const {
    if (!isIntegerConstant(e)) return term;
    return sqliteCast(term, u"INTEGER", DataType::Integer, e.offset);
}

// rownum compared with a number in WHERE: the number of rows it lets through.
std::optional<int> Generator::rownumLimit(const Expr& e) {
    if (e.kind != Expr::Kind::Binary || e.args.size() != 2) return std::nullopt;
    const Expr* left = e.args[0].get();
    const Expr* right = e.args[1].get();
    QString op = e.op;
    if (isRownum(*right)) {
        std::swap(left, right);
        static const QHash<QString, QString> mirrored = {
            {QStringLiteral("<"), QStringLiteral(">")},
            {QStringLiteral(">"), QStringLiteral("<")},
            {QStringLiteral("<="), QStringLiteral(">=")},
            {QStringLiteral(">="), QStringLiteral("<=")},
            {QStringLiteral("="), QStringLiteral("=")},
            {QStringLiteral("<>"), QStringLiteral("<>")}};
        op = mirrored.value(op, op);
    }
    if (!isRownum(*left)) return std::nullopt;
    if (right->kind != Expr::Kind::Number)
        fail(e.offset, QStringLiteral("ROWNUM compared with an expression"));
    // Beyond the rows any query holds every bound is the same.
    const double n = std::min(right->text.toDouble(), double(noLimit) - 1);
    // rownum counts only the rows let through so far: it can pass 1, 2, ...
    // up to a bound, and never a row above 1 on its own.
    if (op == u"<") return int(std::ceil(n)) - 1;
    if (op == u"<=") return int(std::floor(n));
    if (op == u"=") return n == 1 ? 1 : 0;
    if (op == u">") return n < 1 ? noLimit : 0;
    if (op == u">=") return n <= 1 ? noLimit : 0;
    fail(e.offset, QStringLiteral("ROWNUM with ") + op);
}

}  // namespace db::sqlite::dialect
