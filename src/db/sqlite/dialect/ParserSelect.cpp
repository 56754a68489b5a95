// Queries: SELECT cores joined by set operators, with their FROM lists and ORDER BY.
#include "Parser.h"

namespace db::sqlite::dialect {

// Collects the branches in written order, giving no set operator precedence over another. There is
// one operator fewer than cores, and setOperators[i - 1] joins cores[i - 1] and cores[i].
SelectPtr Parser::select() {
    const Nesting nesting(*this);
    auto s = std::make_unique<Select>();
    for (;;) {
        if (peek().isSymbol(u"(") && (atWord(u"SELECT", 1) || peek(1).isSymbol(u"("))) {
            // A parenthesised query as one branch: only its single core is taken.
            take();
            SelectPtr inner = select();
            expectSymbol(u")");
            // Only the core is carried over, so a branch with its own set operators or ORDER BY is
            // refused rather than losing them. Doubled parentheses around a single core are fine,
            // as each level passes that core up.
            if (inner->cores.size() != 1 || !inner->orderBy.empty())
                notSupported(QStringLiteral("parenthesised compound query"));
            s->cores.push_back(std::move(inner->cores.front()));
        } else {
            s->cores.push_back(selectCore());
        }
        if (acceptWord(u"UNION")) {
            s->setOperators.push_back(acceptWord(u"ALL") ? QStringLiteral("UNION ALL")
                                                         : QStringLiteral("UNION"));
        } else if (acceptWord(u"MINUS")) {
            s->setOperators.push_back(QStringLiteral("MINUS"));
        } else if (acceptWord(u"INTERSECT")) {
            s->setOperators.push_back(QStringLiteral("INTERSECT"));
        } else {
            break;
        }
    }
    // Read after the last branch, so the order applies to the whole compound query and not to its
    // last core.
    if (acceptWord(u"ORDER")) {
        expectWord(u"BY");
        do
            s->orderBy.push_back(orderItem());
        while (acceptSymbol(u","));
    }
    if (atWord(u"FOR")) notSupported(QStringLiteral("FOR UPDATE"));
    return s;
}

SelectCore Parser::selectCore() {
    SelectCore core;
    core.offset = peek().offset;
    expectWord(u"SELECT");
    // UNIQUE is stored as DISTINCT; ALL is the default and leaves no mark.
    if (acceptWord(u"DISTINCT") || acceptWord(u"UNIQUE"))
        core.distinct = true;
    else
        acceptWord(u"ALL");
    do
        core.items.push_back(selectItem());
    while (acceptSymbol(u","));

    if (acceptWord(u"INTO")) notSupported(QStringLiteral("SELECT INTO"));
    expectWord(u"FROM");
    do
        core.from.push_back(tableRef());
    while (acceptSymbol(u","));
    if (atWord(u"JOIN") || atWord(u"LEFT") || atWord(u"RIGHT") || atWord(u"INNER") ||
        atWord(u"FULL") || atWord(u"CROSS"))
        notSupported(QStringLiteral("ANSI JOIN"));

    // The clauses are accepted in this order only, and an absent WHERE or HAVING leaves its
    // pointer null.
    if (acceptWord(u"WHERE")) core.where = expression();
    if (atWord(u"CONNECT") || atWord(u"START")) notSupported(QStringLiteral("CONNECT BY"));
    if (acceptWord(u"GROUP")) {
        expectWord(u"BY");
        core.groupBy = expressionList();
    }
    if (acceptWord(u"HAVING")) core.having = expression();
    return core;
}

SelectItem Parser::selectItem() {
    SelectItem item;
    const int start = peek().offset;
    item.expr = expression();
    // Must run before the alias is read, while the last token taken still ends the expression. In
    // `SELECT qty * 2 AS total` start is 7 and end is 14, so sourceText is `qty * 2`.
    const int end = tokens_[pos_ - 1].end;
    item.sourceText = sql_.mid(start, end - start).toString();
    if (item.expr->kind != Expr::Kind::Star) item.alias = optionalAlias();
    return item;
}

// [AS] alias, where a bare word is an alias unless it is reserved.
Name Parser::optionalAlias() {
    // After AS the name is required. An alias with empty text means that none was given.
    if (acceptWord(u"AS")) return name();
    if (atNameToken()) return name();
    return {};
}

TableRef Parser::tableRef() {
    TableRef t;
    t.offset = peek().offset;
    if (acceptSymbol(u"(")) {
        t.subquery = select();
        expectSymbol(u")");
    } else {
        t.table = qualifiedName();
        // One or two parts are accepted, such as `t` or `s.t`.
        if (t.table.size() > 2) fail(QStringLiteral("a table name"));
    }
    // Has to come before optionalAlias(), which would accept the AS.
    if (atWord(u"AS")) notSupported(QStringLiteral("AS before a table alias"));
    t.alias = optionalAlias();
    return t;
}

OrderItem Parser::orderItem() {
    OrderItem o;
    o.expr = expression();
    if (acceptWord(u"DESC"))
        o.descending = true;
    else
        acceptWord(u"ASC");
    // The printer reads the same codes: 1 for FIRST, 2 for LAST.
    if (acceptWord(u"NULLS")) {
        if (acceptWord(u"FIRST"))
            o.nulls = 1;
        else if (acceptWord(u"LAST"))
            o.nulls = 2;
        else
            fail(QStringLiteral("FIRST or LAST"));
    }
    return o;
}

}  // namespace db::sqlite::dialect
