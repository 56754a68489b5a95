// The parser's token handling and its statements; queries and expressions
// are in ParserSelect.cpp and ParserExpression.cpp.
#include "Parser.h"

#include "DialectError.h"
#include "Tokenizer.h"

namespace db::sqlite::dialect {

// The parser reads from the view it is given, so the text behind `sql` must stay alive until this
// returns. One call takes one whole statement: text left over after it is an error.
StatementPtr parseStatement(QStringView sql) {
    return Parser(sql).statementList();
}

ExprPtr makeExpr(Expr::Kind kind, int offset) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->offset = offset;
    return e;
}

Parser::Parser(QStringView sql) : sql_(sql), tokens_(tokenize(sql)) {
}

// Counts one level for as long as the object lives. The 64th level passes; the 65th raises depth_
// to 65 and throws. C++ runs no destructor for an object whose constructor threw, so the count is
// taken back by hand first.
Parser::Nesting::Nesting(Parser& parser) : parser_(parser) {
    constexpr int limit = 64;
    if (++parser_.depth_ <= limit) return;
    --parser_.depth_;
    throw syntaxError(parser_.sql_, parser_.peek().offset,
                      QStringLiteral("statement nested too deeply"));
}

// ---- tokens -----------------------------------------------------------------

const Token& Parser::peek(int ahead) const {
    // Looking past the end gives the last token instead of reading outside the list: with 3 tokens
    // and pos_ 2, peek(1) takes min(3, 2) and gives token 2. The list must hold at least one
    // token, or size() - 1 wraps round.
    const size_t i = std::min(pos_ + size_t(ahead), tokens_.size() - 1);
    return tokens_[i];
}

Token Parser::take() {
    Token t = peek();
    // The position stays on the last token, so further calls return that token again and peek()
    // remains valid.
    if (pos_ < tokens_.size() - 1) ++pos_;
    return t;
}

bool Parser::acceptWord(QStringView word) {
    if (!atWord(word)) return false;
    take();
    return true;
}

void Parser::expectWord(QStringView word) {
    if (!acceptWord(word)) fail(word.toString());
}

bool Parser::acceptSymbol(QStringView symbol) {
    if (!peek().isSymbol(symbol)) return false;
    take();
    return true;
}

void Parser::expectSymbol(QStringView symbol) {
    if (!acceptSymbol(symbol)) fail(QStringLiteral("'%1'").arg(symbol));
}

// Quotes the offending token as it stands in the source, from offset up to but excluding end, not
// its text as stored in the token.
void Parser::fail(const QString& expected) const {
    const Token& t = peek();
    const QString found = t.kind == TokenKind::End
                              ? QStringLiteral("end of statement")
                              : QStringLiteral("'%1'").arg(sql_.mid(t.offset, t.end - t.offset));
    throw syntaxError(sql_, t.offset, QStringLiteral("expected %1, found %2").arg(expected, found));
}

void Parser::notSupported(const QString& construct) const {
    throw unsupported(sql_, peek().offset, construct);
}

// Only unquoted words can be reserved, so a quoted "ORDER" still serves as a name. INSERT, UPDATE,
// DELETE and BEGIN are not in the list and pass as names, which is why block() tests for them
// before it tries a call.
bool Parser::isReserved(const Token& t) const {
    static const QStringView words[] = {
        u"ALL",   u"AND",   u"AS",       u"ASC",    u"BETWEEN", u"BY",     u"CASE",      u"CONNECT",
        u"CROSS", u"DESC",  u"DISTINCT", u"ELSE",   u"END",     u"ESCAPE", u"EXISTS",    u"FOR",
        u"FROM",  u"FULL",  u"GROUP",    u"HAVING", u"IN",      u"INNER",  u"INTERSECT", u"INTO",
        u"IS",    u"JOIN",  u"LEFT",     u"LIKE",   u"MINUS",   u"NOT",    u"NULL",      u"NULLS",
        u"ON",    u"OR",    u"ORDER",    u"RIGHT",  u"SELECT",  u"SET",    u"START",     u"THEN",
        u"UNION", u"USING", u"VALUES",   u"WHEN",   u"WHERE",   u"WITH"};
    if (t.kind != TokenKind::Identifier) return false;
    for (QStringView w : words)
        if (t.text == w) return true;
    return false;
}

bool Parser::atNameToken(int ahead) const {
    const Token& t = peek(ahead);
    return t.kind == TokenKind::QuotedIdentifier ||
           (t.kind == TokenKind::Identifier && !isReserved(t));
}

Name Parser::name() {
    if (!atNameToken()) fail(QStringLiteral("a name"));
    const Token t = take();
    return {t.text, t.kind == TokenKind::QuotedIdentifier};
}

QualifiedName Parser::qualifiedName() {
    QualifiedName parts{name()};
    // After a dot even a reserved word is taken as a part. The dot is consumed only once a word is
    // seen behind it, so in "t.*" the name ends at t and the dot is left for the caller.
    while (peek().isSymbol(u".") &&
           (peek(1).kind == TokenKind::Identifier || peek(1).kind == TokenKind::QuotedIdentifier)) {
        take();
        const Token t = take();
        parts.push_back({t.text, t.kind == TokenKind::QuotedIdentifier});
    }
    return parts;
}

// ---- statements -------------------------------------------------------------

StatementPtr Parser::statementList() {
    StatementPtr s = statement();
    // One closing semicolon is optional; a second one, or a second statement, fails the End check
    // below.
    acceptSymbol(u";");
    if (peek().kind != TokenKind::End) fail(QStringLiteral("end of statement"));
    return s;
}

StatementPtr Parser::statement() {
    const Token& t = peek();
    if (t.isWord(u"SELECT") || t.isSymbol(u"(")) {
        auto s = std::make_unique<Statement>();
        s->kind = Statement::Kind::Select;
        s->offset = t.offset;
        s->select = select();
        return s;
    }
    if (t.isWord(u"BEGIN")) return block();
    if (t.isWord(u"INSERT")) return insert();
    if (t.isWord(u"UPDATE")) return update();
    if (t.isWord(u"DELETE")) return deleteStatement();
    // SET counts as a statement here only with ROLE behind it. Any other SET falls through to the
    // list below and is reported as not supported.
    if (t.isWord(u"SET") && atWord(u"ROLE", 1)) return setRole();
    if (t.isWord(u"COMMIT") || t.isWord(u"ROLLBACK")) {
        auto s = std::make_unique<Statement>();
        s->kind = t.isWord(u"COMMIT") ? Statement::Kind::Commit : Statement::Kind::Rollback;
        s->offset = t.offset;
        take();
        acceptWord(u"WORK");
        return s;
    }
    // The host's other statements are features we lack; any other word is
    // no statement at all.
    static const QStringView hostStatements[] = {
        u"ALTER", u"ANALYZE", u"AUDIT",     u"CALL",      u"COMMENT", u"CREATE",   u"DECLARE",
        u"DROP",  u"EXPLAIN", u"FLASHBACK", u"GRANT",     u"LOCK",    u"MERGE",    u"NOAUDIT",
        u"PURGE", u"RENAME",  u"REVOKE",    u"SAVEPOINT", u"SET",     u"TRUNCATE", u"WITH"};
    for (QStringView word : hostStatements)
        if (t.isWord(word)) notSupported(t.text);
    fail(QStringLiteral("a statement"));
}

// BEGIN statement; ... END; — procedure calls, DML and NULL.
StatementPtr Parser::block() {
    // Blocks call themselves for an inner BEGIN, so each one counts as a level; this bounds the
    // recursion on deeply nested text.
    const Nesting nesting(*this);
    auto s = std::make_unique<Statement>();
    s->kind = Statement::Kind::Block;
    s->offset = take().offset;
    while (!atWord(u"END")) {
        // Without this check, text that stops before END would be reported as lacking a statement
        // of the block, not as lacking END.
        if (peek().kind == TokenKind::End) fail(QStringLiteral("END"));
        // NULL adds nothing to the body, so "BEGIN NULL; END" yields a block with an empty body,
        // as does "BEGIN END".
        if (atWord(u"NULL")) {
            take();
        } else if (atWord(u"INSERT") || atWord(u"UPDATE") || atWord(u"DELETE")) {
            s->body.push_back(statement());
        } else if (atWord(u"BEGIN")) {
            s->body.push_back(block());
        } else if (atNameToken()) {
            s->body.push_back(call());
        } else {
            fail(QStringLiteral("a statement of the block"));
        }
        // Every statement inside the block needs its semicolon, NULL and an inner block's END
        // included. The statement methods leave it unread, so it is taken once, here.
        expectSymbol(u";");
    }
    take();
    return s;
}

StatementPtr Parser::call() {
    auto s = std::make_unique<Statement>();
    s->kind = Statement::Kind::Call;
    s->offset = peek().offset;
    s->call = nameOrCall();
    // A procedure called without parentheses reads as a plain name, which is a Column expression;
    // hence both kinds are let through.
    if (s->call->kind != Expr::Kind::Call && s->call->kind != Expr::Kind::Column)
        fail(QStringLiteral("a procedure call"));
    return s;
}

TableRef Parser::targetTable() {
    TableRef t;
    t.offset = peek().offset;
    t.table = qualifiedName();
    // At most a qualifier and a table: "a.b" passes, "a.b.c" has three parts and fails.
    if (t.table.size() > 2) fail(QStringLiteral("a table name"));
    t.alias = optionalAlias();
    return t;
}

StatementPtr Parser::insert() {
    auto s = std::make_unique<Statement>();
    s->kind = Statement::Kind::Insert;
    s->offset = take().offset;
    expectWord(u"INTO");
    s->target = targetTable();
    // Without a list in parentheses, columns stays empty.
    if (acceptSymbol(u"(")) {
        do
            s->columns.push_back(name());
        while (acceptSymbol(u","));
        expectSymbol(u")");
    }
    if (acceptWord(u"VALUES")) {
        expectSymbol(u"(");
        s->values = expressionList();
        expectSymbol(u")");
    } else {
        // Whatever follows other than VALUES must parse as a query. So either values or select is
        // filled, and VALUES takes a single row.
        s->select = select();
    }
    return s;
}

StatementPtr Parser::update() {
    auto s = std::make_unique<Statement>();
    s->kind = Statement::Kind::Update;
    s->offset = take().offset;
    s->target = targetTable();
    expectWord(u"SET");
    do {
        Assignment a;
        // The column is one unqualified name: "SET t.a = 1" stops at the dot, where "=" is
        // expected.
        a.column = name();
        expectSymbol(u"=");
        a.value = expression();
        s->assignments.push_back(std::move(a));
    } while (acceptSymbol(u","));
    // With no WHERE the condition stays null, and the same holds for a DELETE.
    if (acceptWord(u"WHERE")) s->where = expression();
    return s;
}

// DELETE [FROM] table [alias] [WHERE ...]
StatementPtr Parser::deleteStatement() {
    auto s = std::make_unique<Statement>();
    s->kind = Statement::Kind::Delete;
    s->offset = take().offset;
    acceptWord(u"FROM");
    s->target = targetTable();
    if (acceptWord(u"WHERE")) s->where = expression();
    return s;
}

// SET ROLE name IDENTIFIED BY password
StatementPtr Parser::setRole() {
    auto s = std::make_unique<Statement>();
    s->kind = Statement::Kind::SetRole;
    s->offset = take().offset;
    // statement() has already seen ROLE behind SET, so the word is skipped unchecked. A new caller
    // would have to make the same check.
    take();  // ROLE
    s->role = name();
    expectWord(u"IDENTIFIED");
    expectWord(u"BY");
    const Token& t = peek();
    if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier &&
        t.kind != TokenKind::Number)
        fail(QStringLiteral("a password"));
    // A password is case-sensitive as typed: take it from the source.
    const Token password = take();
    // A quoted password uses the token's text; a bare word or number is cut from the source, so
    // "IDENTIFIED BY aBc" keeps its mixed case.
    s->password = password.kind == TokenKind::QuotedIdentifier
                      ? password.text
                      : sql_.mid(password.offset, password.end - password.offset).toString();
    return s;
}

}  // namespace db::sqlite::dialect
