#pragma once

#include <QStringView>
#include <vector>

#include "Ast.h"
#include "Token.h"

namespace db::sqlite::dialect {

// Parses one host statement (a trailing ';' allowed; a block ends with "END;").
// Throws db::Error naming the unexpected token and its position.
StatementPtr parseStatement(QStringView sql);

// The recursive-descent parser behind parseStatement; its parts live in
// Parser.cpp (statements), ParserSelect.cpp, ParserExpression.cpp and
// ParserForms.cpp.
class Parser {
public:
    explicit Parser(QStringView sql);

    StatementPtr statementList();

private:
    // tokens
    const Token& peek(int ahead = 0) const;
    Token take();
    bool acceptWord(QStringView word);
    void expectWord(QStringView word);
    bool acceptSymbol(QStringView symbol);
    void expectSymbol(QStringView symbol);
    [[noreturn]] void fail(const QString& expected) const;
    [[noreturn]] void notSupported(const QString& construct) const;
    bool atWord(QStringView word, int ahead = 0) const { return peek(ahead).isWord(word); }
    bool atNameToken(int ahead = 0) const;
    Name name();
    QualifiedName qualifiedName();
    bool isReserved(const Token& t) const;

    // statements
    StatementPtr statement();
    StatementPtr block();
    StatementPtr insert();
    StatementPtr update();
    StatementPtr deleteStatement();
    StatementPtr setRole();
    StatementPtr call();
    TableRef targetTable();

    // queries
    SelectPtr select();
    SelectCore selectCore();
    SelectItem selectItem();
    TableRef tableRef();
    OrderItem orderItem();
    Name optionalAlias();

    // expressions
    ExprPtr expression();
    ExprPtr chain(ExprPtr (Parser::*operand)(), QString (Parser::*nextOperator)());
    ExprPtr orExpression();
    QString orOperator();
    ExprPtr andExpression();
    QString andOperator();
    ExprPtr notExpression();
    ExprPtr predicate();
    ExprPtr additive();
    QString additiveOperator();
    ExprPtr multiplicative();
    QString multiplicativeOperator();
    ExprPtr unary();
    ExprPtr primary();
    ExprPtr nameOrCall();
    ExprPtr caseExpression();
    ExprPtr parenthesised();

    // syntax forms that are not plain calls (ParserForms.cpp)
    ExprPtr specialForm(const QString& function, int offset);
    ExprPtr extractForm(int offset);
    ExprPtr trimForm(int offset);
    ExprPtr castForm(int offset);
    ExprPtr datetimeLiteral();
    ExprPtr quantified(const QString& op, ExprPtr left);
    TypeName typeName();
    int integer();
    std::vector<ExprPtr> expressionList();

    // Nesting of expressions, queries and blocks, wherever the parser calls
    // itself: bounded so that no statement can exhaust the stack of the
    // parser or of what walks its tree (chains are one node, see chain()).
    class Nesting {
    public:
        explicit Nesting(Parser& parser);
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    QStringView sql_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    int depth_ = 0;
};

ExprPtr makeExpr(Expr::Kind kind, int offset);

}  // namespace db::sqlite::dialect
