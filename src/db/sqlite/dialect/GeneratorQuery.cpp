// Queries: set operators, FROM lists with (+) outer joins, select lists,
// ORDER BY and rownum limits.
#include <algorithm>
#include <cmath>
#include <limits>

#include "DialectError.h"
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

bool isDual(const TableRef& ref) {
    if (ref.subquery || ref.table.empty()) return false;
    const QString& name = ref.table.back().text;
    return name == u"DUAL" && (ref.table.size() == 1 || ref.table[0].text == u"SYS");
}

void conjuncts(const Expr* e, std::vector<const Expr*>& out) {
    if (!e) return;
    if (e->kind == Expr::Kind::Binary && e->op == u"AND") {
        conjuncts(e->args[0].get(), out);
        conjuncts(e->args[1].get(), out);
        return;
    }
    out.push_back(e);
}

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

bool isRownum(const Expr& e) {
    return e.kind == Expr::Kind::Column && e.name.size() == 1 && !e.name[0].quoted &&
           e.name[0].text == u"ROWNUM";
}

bool isAggregate(const Expr& e) {
    if (e.kind == Expr::Kind::Call && e.name.size() == 1) {
        static const QStringView names[] = {u"COUNT", u"SUM", u"MAX", u"MIN", u"AVG"};
        for (QStringView n : names)
            if (e.name[0].text == n) return true;
    }
    return std::any_of(e.args.begin(), e.args.end(),
                       [](const ExprPtr& a) { return isAggregate(*a); });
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

QString Generator::select(const Select& s, const Scope* outer, std::vector<OutputColumn>& outputs) {
    if (s.cores.size() == 1) return core(s.cores.front(), outer, outputs, &s.orderBy);

    QString sql;
    for (size_t i = 0; i < s.cores.size(); ++i) {
        std::vector<OutputColumn> branch;
        const QString text = core(s.cores[i], outer, branch, nullptr);
        if (i == 0) {
            outputs = branch;
        } else {
            if (branch.size() != outputs.size())
                throw Error(QStringLiteral(
                    "ORA-01789: query block has incorrect number of result columns"));
            for (size_t c = 0; c < outputs.size(); ++c)
                if (outputs[c].type == DataType::Unknown) outputs[c].type = branch[c].type;
            const QString& op = s.setOperators[i - 1];
            sql += u' ' + (op == u"MINUS" ? QStringLiteral("EXCEPT") : op) + u' ';
        }
        sql += text;
    }
    if (!s.orderBy.empty()) sql += orderByClause(s.orderBy, nullptr, outputs);
    return sql;
}

QString Generator::core(const SelectCore& c, const Scope* outer, std::vector<OutputColumn>& outputs,
                        const std::vector<OrderItem>* orderBy) {
    Scope scope;
    scope.outer = outer;
    std::vector<const Expr*> where;
    const QString from = fromClause(c, scope, where);

    int limit = noLimit;
    QStringList conditions;
    for (const Expr* e : where) {
        if (const std::optional<int> rows = rownumLimit(*e)) {
            limit = std::min(limit, *rows);
            continue;
        }
        conditions << expr(*e, scope).sql;
    }
    // rownum counts the rows of the FROM list and WHERE, before grouping and
    // sorting: those then work on the cut rows.
    const bool aggregates = std::any_of(c.items.begin(), c.items.end(),
                                        [](const SelectItem& i) { return isAggregate(*i.expr); });
    QString rows = from;
    if (limit != noLimit &&
        (aggregates || !c.groupBy.empty() || c.distinct || (orderBy && !orderBy->empty()))) {
        rows = limitedRows(scope, from, conditions, limit);
        conditions.clear();
        limit = noLimit;
    }

    scope.rownumAllowed = true;
    QString sql = QStringLiteral("SELECT ");
    if (c.distinct) sql += QStringLiteral("DISTINCT ");
    sql += selectList(c, scope, outputs);
    scope.rownumAllowed = false;
    if (!rows.isEmpty()) sql += QStringLiteral(" FROM ") + rows;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    if (!c.groupBy.empty()) {
        QStringList groups;
        for (const ExprPtr& g : c.groupBy)
            groups << expr(*g, scope).sql;
        sql += QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
    }
    if (c.having) sql += QStringLiteral(" HAVING ") + expr(*c.having, scope).sql;
    if (orderBy && !orderBy->empty()) {
        scope.outputs = &outputs;
        sql += orderByClause(*orderBy, &scope, outputs);
    }
    if (limit != noLimit) sql += QStringLiteral(" LIMIT %1").arg(std::max(0, limit));
    return sql;
}

QString Generator::Source::columnSql(const QString& column) const {
    if (readFrom.isEmpty()) return quoteIdentifier(name) + u'.' + quoteIdentifier(column);
    return quoteIdentifier(readFrom) + u'.' + quoteIdentifier(columnPrefix + column);
}

// The rows of the FROM list and WHERE cut to `limit`, as a derived table
// whose columns are named "SOURCE.COLUMN"; the sources are read from it.
QString Generator::limitedRows(Scope& scope, const QString& from, const QStringList& conditions,
                               int limit) {
    QStringList columns;
    for (const Source& s : scope.sources)
        for (const OutputColumn& col : s.columns)
            columns << s.columnSql(col.name) + QStringLiteral(" AS ") +
                           quoteIdentifier(s.name + u'.' + col.name);
    if (columns.isEmpty()) columns << QStringLiteral("1");
    QString inner = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
    if (!from.isEmpty()) inner += QStringLiteral(" FROM ") + from;
    if (!conditions.isEmpty())
        inner += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    inner += QStringLiteral(" LIMIT %1").arg(std::max(0, limit));
    const QString alias = QStringLiteral("rownum_rows_%1").arg(++subqueryCount_);
    for (Source& s : scope.sources) {
        s.readFrom = alias;
        s.columnPrefix = s.name + u'.';
    }
    return u'(' + inner + QStringLiteral(") AS ") + quoteIdentifier(alias);
}

// The FROM list. Conditions with (+) columns become the ON conditions of
// their optional table; the others are left in `where`.
QString Generator::fromClause(const SelectCore& c, Scope& scope, std::vector<const Expr*>& where) {
    for (const TableRef& ref : c.from) {
        if (isDual(ref)) continue;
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
    std::vector<QString> subqueries(scope.sources.size());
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

    QString sql;
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        const Source& s = scope.sources[i];
        const QString item =
            (s.ref->subquery ? u'(' + subqueries[i] + u')' : quoteIdentifier(s.sqliteTable)) +
            QStringLiteral(" AS ") + quoteIdentifier(s.name);
        if (joinConditions[i].empty()) {
            sql += (k == 0 ? QString() : QStringLiteral(", ")) + item;
            continue;
        }
        QStringList on;
        for (const Expr* e : joinConditions[i])
            on << expr(*e, scope).sql;
        sql += QStringLiteral(" LEFT JOIN ") + item + QStringLiteral(" ON ") +
               on.join(QStringLiteral(" AND "));
    }
    return sql;
}

QString Generator::selectList(const SelectCore& c, const Scope& scope,
                              std::vector<OutputColumn>& outputs) {
    QStringList items;
    for (const SelectItem& item : c.items) {
        const Expr& e = *item.expr;
        if (e.kind != Expr::Kind::Star) {
            const Typed t = expr(e, scope);
            const QString name = item.alias.text.isEmpty() ? derivedName(item) : item.alias.text;
            items << t.sql + QStringLiteral(" AS ") + quoteIdentifier(name);
            outputs.push_back({name, t.type});
            continue;
        }
        // * and name.* list the columns one by one, so that each keeps its type.
        bool matched = false;
        for (const Source& s : scope.sources) {
            if (!e.name.empty() && s.name != e.name.back().text) continue;
            if (e.name.size() == 2 && s.sqliteTable.compare(e.name[0].text + u'.' + e.name[1].text,
                                                            Qt::CaseInsensitive) != 0)
                continue;
            matched = true;
            for (const OutputColumn& col : s.columns) {
                items << s.columnSql(col.name) + QStringLiteral(" AS ") + quoteIdentifier(col.name);
                outputs.push_back(col);
            }
        }
        if (!matched) throw invalidIdentifier(hostQuotedName(e.name));
    }
    return items.join(QStringLiteral(", "));
}

// ORDER BY: positions and output names as they are; other expressions in
// the query's scope (a single query only). NULLs come last ascending and
// first descending, as on the host.
QString Generator::orderByClause(const std::vector<OrderItem>& items, const Scope* scope,
                                 const std::vector<OutputColumn>& outputs) {
    QStringList terms;
    for (const OrderItem& o : items) {
        const Expr& e = *o.expr;
        QString term;
        if (e.kind == Expr::Kind::Number) {
            const int position = e.text.toInt();
            if (position < 1 || position > int(outputs.size()))
                throw Error(QStringLiteral(
                    "ORA-01785: ORDER BY item must be the number of a SELECT-list expression"));
            term = e.text;
        } else if (e.kind == Expr::Kind::Column && e.name.size() == 1 &&
                   std::any_of(outputs.begin(), outputs.end(),
                               [&](const OutputColumn& c) { return c.name == e.name[0].text; }) &&
                   (!scope || !resolve(e.name, *scope))) {
            term = quoteIdentifier(e.name[0].text);
        } else if (scope) {
            term = expr(e, *scope).sql;
        } else if (e.kind == Expr::Kind::Column && e.name.size() == 1) {
            throw invalidIdentifier(hostQuotedName(e.name));
        } else {
            fail(e.offset, QStringLiteral("ORDER BY expression of a compound query"));
        }
        const bool nullsFirst = o.nulls == 0 ? o.descending : o.nulls == 1;
        terms << term + (o.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) +
                     (nullsFirst ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST"));
    }
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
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
    const double n = right->text.toDouble();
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
