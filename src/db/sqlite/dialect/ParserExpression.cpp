// Expressions, by the host's precedence: OR, AND, NOT, comparisons and
// predicates, + - ||, * /, unary signs, primaries.
#include "Parser.h"

namespace db::sqlite::dialect {
namespace {

// The node takes its offset from the left operand, so that offset is read before `left` is moved
// away. args[0] is the left side and args[1] the right.
ExprPtr comparison(QString op, ExprPtr left, ExprPtr right) {
    auto e = makeExpr(Expr::Kind::Binary, left->offset);
    e->op = std::move(op);
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    return e;
}

}  // namespace

// The way in for each nested expression: parentheses, call arguments, list items and CASE parts
// come back here. The guard counts one level and gives it back when the function returns or an
// exception unwinds it.
ExprPtr Parser::expression() {
    const Nesting nesting(*this);
    return orExpression();
}

// Reads at least one item, so a caller that allows an empty list must look for the closing
// parenthesis first, as nameOrCall() does. Each item gives its nesting level back before the next
// starts, so a long list is no deeper than a short one.
std::vector<ExprPtr> Parser::expressionList() {
    std::vector<ExprPtr> list;
    do
        list.push_back(expression());
    while (acceptSymbol(u","));
    return list;
}

// Operands joined by operators of one precedence, read left to right: one
// node however long the chain, so that nothing that walks the tree goes one
// level deeper per term.
ExprPtr Parser::chain(ExprPtr (Parser::*operand)(), QString (Parser::*nextOperator)()) {
    ExprPtr first = (this->*operand)();
    QString op = (this->*nextOperator)();
    // A lone operand passes through without a node of its own, so a plain `a` comes back unchanged
    // from every chain level above it.
    if (op.isEmpty()) return first;
    auto e = makeExpr(Expr::Kind::Chain, first->offset);
    e->args.push_back(std::move(first));
    // Keeps one operator fewer than operands: `a - b + c` gives args {a, b, c} and ops {-, +},
    // where ops[i - 1] stands before args[i]. The printer relies on this.
    do {
        e->ops.push_back(std::move(op));
        e->args.push_back((this->*operand)());
        op = (this->*nextOperator)();
    } while (!op.isEmpty());
    return e;
}

// The loosest level: `a AND b OR c` becomes an OR chain whose first operand is the AND chain.
ExprPtr Parser::orExpression() {
    return chain(&Parser::andExpression, &Parser::orOperator);
}

QString Parser::orOperator() {
    return acceptWord(u"OR") ? QStringLiteral("OR") : QString();
}

ExprPtr Parser::andExpression() {
    return chain(&Parser::notExpression, &Parser::andOperator);
}

QString Parser::andOperator() {
    return acceptWord(u"AND") ? QStringLiteral("AND") : QString();
}

// NOT covers a whole predicate, so `NOT a = b` negates the comparison. The method calls itself for
// `NOT NOT a` without passing through expression(), so it has to count its own nesting.
ExprPtr Parser::notExpression() {
    if (!atWord(u"NOT")) return predicate();
    const Nesting nesting(*this);
    auto e = makeExpr(Expr::Kind::Unary, take().offset);
    e->op = QStringLiteral("NOT");
    e->args.push_back(notExpression());
    return e;
}

// Reads at most one comparison or predicate, with additive() operands on both sides. In `a = b =
// c` the second `=` is left unread for the caller.
ExprPtr Parser::predicate() {
    if (atWord(u"EXISTS")) {
        auto e = makeExpr(Expr::Kind::Exists, take().offset);
        expectSymbol(u"(");
        e->query = select();
        expectSymbol(u")");
        return e;
    }
    ExprPtr left = additive();
    static const QStringView comparisons[] = {u"=", u"<>", u"!=", u"^=", u"<", u">", u"<=", u">="};
    for (QStringView op : comparisons) {
        if (!acceptSymbol(op)) continue;
        // The three spellings of "not equal" become `<>` here, so the tree holds only one of them.
        const bool notEqual = op == u"!=" || op == u"^=";
        const QString written = notEqual ? QStringLiteral("<>") : op.toString();
        // These words make a quantified comparison only with "(" right after them; otherwise
        // additive() reads the word like the start of an ordinary operand.
        if ((atWord(u"ANY") || atWord(u"SOME") || atWord(u"ALL")) && peek(1).isSymbol(u"("))
            return quantified(written, std::move(left));
        return comparison(written, std::move(left), additive());
    }

    // Looks one token past NOT before taking it, so NOT is used up only when IN, LIKE or BETWEEN
    // follows. IS carries its own NOT after the word and is handled apart.
    const bool negated =
        atWord(u"NOT") && (atWord(u"IN", 1) || atWord(u"LIKE", 1) || atWord(u"BETWEEN", 1));
    if (negated) take();
    if (acceptWord(u"IS")) {
        auto e = makeExpr(Expr::Kind::IsNull, left->offset);
        e->negated = acceptWord(u"NOT");
        expectWord(u"NULL");
        e->args.push_back(std::move(left));
        return e;
    }
    if (acceptWord(u"LIKE")) {
        auto e = makeExpr(Expr::Kind::Like, left->offset);
        e->negated = negated;
        // The arguments are value, pattern and, only when ESCAPE was written, the escape; the
        // argument count is what tells the two forms apart.
        e->args.push_back(std::move(left));
        e->args.push_back(additive());
        if (acceptWord(u"ESCAPE")) e->args.push_back(additive());
        return e;
    }
    if (acceptWord(u"BETWEEN")) {
        auto e = makeExpr(Expr::Kind::Between, left->offset);
        e->negated = negated;
        e->args.push_back(std::move(left));
        // The bounds are read by additive(), which stops at AND. With expression() the first bound
        // would swallow it. So `x BETWEEN 1 AND 2 AND y = 3` gives the bounds 1 and 2, and the
        // second AND goes to the chain above.
        e->args.push_back(additive());
        expectWord(u"AND");
        e->args.push_back(additive());
        return e;
    }
    if (acceptWord(u"IN")) {
        expectSymbol(u"(");
        ExprPtr e;
        // In both forms args[0] is the tested value. A query goes into `query`, while list items
        // follow in args: `x IN (1, 2)` gives {x, 1, 2}.
        if (atWord(u"SELECT")) {
            e = makeExpr(Expr::Kind::InSelect, left->offset);
            e->query = select();
            e->args.push_back(std::move(left));
        } else {
            e = makeExpr(Expr::Kind::InList, left->offset);
            e->args.push_back(std::move(left));
            for (ExprPtr& item : expressionList())
                e->args.push_back(std::move(item));
        }
        expectSymbol(u")");
        e->negated = negated;
        return e;
    }
    if (negated) fail(QStringLiteral("IN, LIKE or BETWEEN"));
    return left;
}

ExprPtr Parser::additive() {
    return chain(&Parser::multiplicative, &Parser::additiveOperator);
}

// All three operators share one level, so `a || b + c` is a single chain read left to right. The
// empty string tells chain() that no operator follows.
QString Parser::additiveOperator() {
    for (QStringView op : {u"+", u"-", u"||"})
        if (acceptSymbol(op)) return op.toString();
    return {};
}

ExprPtr Parser::multiplicative() {
    return chain(&Parser::unary, &Parser::multiplicativeOperator);
}

QString Parser::multiplicativeOperator() {
    for (QStringView op : {u"*", u"/"})
        if (acceptSymbol(op)) return op.toString();
    return {};
}

// A sign binds tighter than `*`, so `-a * b` is a chain whose first operand is the signed `a`.
// Repeated signs recurse here directly, hence the guard.
ExprPtr Parser::unary() {
    if (!peek().isSymbol(u"-") && !peek().isSymbol(u"+")) return primary();
    const Nesting nesting(*this);
    auto e = makeExpr(Expr::Kind::Unary, peek().offset);
    e->op = take().text;
    e->args.push_back(unary());
    return e;
}

ExprPtr Parser::primary() {
    const Token& t = peek();
    switch (t.kind) {
        case TokenKind::Number: {
            auto e = makeExpr(Expr::Kind::Number, t.offset);
            e->text = take().text;
            return e;
        }
        case TokenKind::String: {
            auto e = makeExpr(Expr::Kind::String, t.offset);
            e->text = take().text;
            return e;
        }
        case TokenKind::Parameter: {
            auto e = makeExpr(Expr::Kind::Parameter, t.offset);
            e->text = take().text;
            return e;
        }
        // Goes straight to the name, past the keyword checks below: a quoted "NULL" or "CASE" is
        // an ordinary name.
        case TokenKind::QuotedIdentifier:
            return nameOrCall();
        case TokenKind::Identifier:
            if (t.isWord(u"NULL")) return makeExpr(Expr::Kind::Null, take().offset);
            if (t.isWord(u"CASE")) return caseExpression();
            // DATE and TIMESTAMP start a literal only when a string follows at once. INTERVAL is
            // sent the same way so that datetimeLiteral() can refuse it by name.
            if (peek(1).kind == TokenKind::String &&
                (t.isWord(u"DATE") || t.isWord(u"TIMESTAMP") || t.isWord(u"INTERVAL")))
                return datetimeLiteral();
            // Without this check a missing operand before a reserved word would be read as a
            // column of that name.
            if (isReserved(t)) fail(QStringLiteral("an expression"));
            return nameOrCall();
        case TokenKind::Symbol:
            if (t.isSymbol(u"(")) return parenthesised();
            // A bare star has an empty name, which sets it apart from `name.*`.
            if (t.isSymbol(u"*")) return makeExpr(Expr::Kind::Star, take().offset);
            break;
        default:
            break;
    }
    fail(QStringLiteral("an expression"));
}

// ( expression ) or ( query )
ExprPtr Parser::parenthesised() {
    // Only a query gets a node here. Plain parentheses leave no trace but the shape of the tree:
    // `(a OR b) AND c` is an AND chain holding an OR chain, and the printer works out from that
    // where to put them back.
    const int offset = take().offset;
    if (atWord(u"SELECT")) {
        auto e = makeExpr(Expr::Kind::Subquery, offset);
        e->query = select();
        expectSymbol(u")");
        return e;
    }
    ExprPtr inner = expression();
    expectSymbol(u")");
    return inner;
}

// A column, name.*, or a function or routine call (with or without arguments).
ExprPtr Parser::nameOrCall() {
    const int offset = peek().offset;
    QualifiedName parts = qualifiedName();
    // Relies on qualifiedName() leaving a dot unread when a star follows it.
    if (peek().isSymbol(u".") && peek(1).isSymbol(u"*")) {
        take();
        take();
        auto e = makeExpr(Expr::Kind::Star, offset);
        e->name = std::move(parts);
        return e;
    }
    if (peek().kind == TokenKind::OuterJoinMark) {
        take();
        auto e = makeExpr(Expr::Kind::Column, offset);
        e->name = std::move(parts);
        e->outerJoin = true;
        return e;
    }
    // Only a single unquoted name can start a special form; a quoted or qualified TRIM stays a
    // plain call. A null result means nothing was taken, so reading goes on at the "(".
    if (parts.size() == 1 && !parts[0].quoted && peek().isSymbol(u"(")) {
        if (ExprPtr form = specialForm(parts[0].text, offset)) return form;
    }
    // A name without parentheses is stored as a column, even if it names a routine called without
    // arguments; the syntax alone cannot tell them apart.
    if (!acceptSymbol(u"(")) {
        auto e = makeExpr(Expr::Kind::Column, offset);
        e->name = std::move(parts);
        return e;
    }
    auto e = makeExpr(Expr::Kind::Call, offset);
    e->name = std::move(parts);
    // `f(*)` sets `star` and leaves args empty, while `f()` leaves both unset. ALL is the default
    // and is dropped.
    if (acceptSymbol(u"*")) {
        e->star = true;
    } else if (!peek().isSymbol(u")")) {
        if (acceptWord(u"DISTINCT"))
            e->distinct = true;
        else
            acceptWord(u"ALL");
        e->args = expressionList();
    }
    expectSymbol(u")");
    if (atWord(u"OVER")) notSupported(QStringLiteral("analytic function"));
    return e;
}

// The parts lie flat in args: operand if present, WHEN and THEN in pairs, then ELSE. `CASE x WHEN
// 1 THEN 'a' ELSE 'b' END` gives {x, 1, 'a', 'b'}; only hasOperand and hasElse tell this from two
// pairs.
ExprPtr Parser::caseExpression() {
    auto e = makeExpr(Expr::Kind::Case, take().offset);
    if (!atWord(u"WHEN")) {
        e->hasOperand = true;
        e->args.push_back(expression());
    }
    // At least one WHEN is required, with or without an operand.
    if (!atWord(u"WHEN")) fail(QStringLiteral("WHEN"));
    while (acceptWord(u"WHEN")) {
        e->args.push_back(expression());
        expectWord(u"THEN");
        e->args.push_back(expression());
    }
    if (acceptWord(u"ELSE")) {
        e->hasElse = true;
        e->args.push_back(expression());
    }
    expectWord(u"END");
    return e;
}

}  // namespace db::sqlite::dialect
