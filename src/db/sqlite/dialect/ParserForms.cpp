// Syntax forms that look like calls but take keywords: EXTRACT(field FROM
// x), TRIM(LEADING c FROM s), CAST(x AS type); DATE '...' and TIMESTAMP
// '...' literals; comparisons with ANY and ALL.
#include "Parser.h"

namespace db::sqlite::dialect {
namespace {

bool isDatetimeField(const Token& t) {
    static const QStringView fields[] = {u"YEAR",          u"MONTH",           u"DAY",
                                         u"HOUR",          u"MINUTE",          u"SECOND",
                                         u"TIMEZONE_HOUR", u"TIMEZONE_MINUTE", u"TIMEZONE_REGION",
                                         u"TIMEZONE_ABBR"};
    for (QStringView f : fields)
        if (t.isWord(f)) return true;
    return false;
}

bool isTrimSide(const Token& t) {
    return t.isWord(u"LEADING") || t.isWord(u"TRAILING") || t.isWord(u"BOTH");
}

}  // namespace

// At "name (": the form `function` starts, or null when it is a plain call
// (nothing taken then).
ExprPtr Parser::specialForm(const QString& function, int offset) {
    if (function == u"CAST") return castForm(offset);
    if (function == u"EXTRACT" && isDatetimeField(peek(1)) && atWord(u"FROM", 2))
        return extractForm(offset);
    if (function == u"TRIM" && !peek(1).isSymbol(u")") && !peek(1).isSymbol(u"*") &&
        !atWord(u"DISTINCT", 1) && !atWord(u"ALL", 1))
        return trimForm(offset);
    return nullptr;
}

ExprPtr Parser::extractForm(int offset) {
    auto e = makeExpr(Expr::Kind::Extract, offset);
    expectSymbol(u"(");
    e->text = take().text;
    expectWord(u"FROM");
    e->args.push_back(expression());
    expectSymbol(u")");
    return e;
}

// TRIM([LEADING | TRAILING | BOTH] [c] FROM s), TRIM(c FROM s), or a plain
// call TRIM(s) when no FROM follows. A side word followed by what cannot
// start the rest of the form is a column of that name.
ExprPtr Parser::trimForm(int offset) {
    expectSymbol(u"(");
    auto e = makeExpr(Expr::Kind::Trim, offset);
    const Token& next = peek(1);
    if (isTrimSide(peek()) && next.kind != TokenKind::End &&
        (next.kind != TokenKind::Symbol || next.isSymbol(u"(")))
        e->op = take().text;
    ExprPtr character;
    if (!atWord(u"FROM")) character = expression();
    if (!e->op.isEmpty() || atWord(u"FROM")) {
        if (!character && e->op.isEmpty()) fail(QStringLiteral("a trim character"));
        expectWord(u"FROM");
        e->args.push_back(expression());
        if (character) e->args.push_back(std::move(character));
        expectSymbol(u")");
        return e;
    }
    // TRIM(s [, ...]): the plain call, its arguments counted by the generator.
    auto call = makeExpr(Expr::Kind::Call, offset);
    call->name = {{QStringLiteral("TRIM"), false}};
    call->args.push_back(std::move(character));
    while (acceptSymbol(u","))
        call->args.push_back(expression());
    expectSymbol(u")");
    if (atWord(u"OVER")) notSupported(QStringLiteral("analytic function"));
    return call;
}

ExprPtr Parser::castForm(int offset) {
    auto e = makeExpr(Expr::Kind::Cast, offset);
    expectSymbol(u"(");
    if (atWord(u"MULTISET")) notSupported(QStringLiteral("CAST of MULTISET"));
    e->args.push_back(expression());
    expectWord(u"AS");
    e->type = typeName();
    expectSymbol(u")");
    return e;
}

// x op ANY (list or query), SOME the same, x op ALL (...).
ExprPtr Parser::quantified(const QString& op, ExprPtr left) {
    auto e = makeExpr(Expr::Kind::Quantified, left->offset);
    e->op = op;
    e->text = take().text == u"ALL" ? QStringLiteral("ALL") : QStringLiteral("ANY");
    e->args.push_back(std::move(left));
    expectSymbol(u"(");
    if (atWord(u"SELECT")) {
        e->query = select();
    } else {
        for (ExprPtr& item : expressionList())
            e->args.push_back(std::move(item));
    }
    expectSymbol(u")");
    return e;
}

// DATE 'yyyy-mm-dd', TIMESTAMP 'yyyy-mm-dd hh24:mi:ss[.ff]'; the generator
// reads the value.
ExprPtr Parser::datetimeLiteral() {
    if (atWord(u"INTERVAL")) notSupported(QStringLiteral("INTERVAL literal"));
    auto e = makeExpr(Expr::Kind::Datetime, peek().offset);
    e->op = take().text;
    e->text = take().text;
    return e;
}

// name [(size [, scale] [CHAR | BYTE])]; NUMBER(*, s) is NUMBER(38, s).
TypeName Parser::typeName() {
    if (peek().kind != TokenKind::Identifier) fail(QStringLiteral("a data type"));
    if (atWord(u"INTERVAL")) notSupported(QStringLiteral("INTERVAL data type"));
    TypeName t;
    t.name = take().text;
    if (acceptSymbol(u"(")) {
        constexpr int largestPrecision = 38;
        t.size = acceptSymbol(u"*") ? largestPrecision : integer();
        if (acceptSymbol(u",")) t.scale = acceptSymbol(u"-") ? -integer() : integer();
        if (atWord(u"CHAR") || atWord(u"BYTE")) t.unit = take().text;
        expectSymbol(u")");
    }
    if (t.name == u"TIMESTAMP" && atWord(u"WITH"))
        notSupported(QStringLiteral("TIMESTAMP WITH TIME ZONE"));
    return t;
}

// An unsigned whole number, as a size in a data type.
int Parser::integer() {
    bool ok = false;
    const int value = peek().kind == TokenKind::Number ? peek().text.toInt(&ok) : 0;
    if (!ok) fail(QStringLiteral("an integer"));
    take();
    return value;
}

}  // namespace db::sqlite::dialect
