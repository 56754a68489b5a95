#pragma once

#include <QString>

namespace db::sqlite::dialect {

enum class TokenKind {
    End,
    Identifier,        // unquoted: text upper-cased
    QuotedIdentifier,  // "x": text as written
    String,            // 'x': text without quotes, '' undoubled
    Number,            // as written
    Parameter,         // :name, text is the name
    Symbol,            // operators and punctuation, text is the symbol
    OuterJoinMark,     // (+), blanks allowed inside
};

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;
    int offset = 0;  // in the statement, for messages
    int end = 0;     // just past the token

    bool is(TokenKind k, QStringView t) const { return kind == k && text == t; }
    bool isSymbol(QStringView t) const { return is(TokenKind::Symbol, t); }
    // An unquoted identifier spelled `word` (keywords are identifiers to the tokenizer).
    bool isWord(QStringView word) const { return is(TokenKind::Identifier, word); }
};

}  // namespace db::sqlite::dialect
