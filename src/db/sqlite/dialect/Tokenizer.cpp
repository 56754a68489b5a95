/*
 * Cuts a statement into tokens in one pass from left to right. The cursor pos_ is shared: run()
 * skips blanks and comments, next() picks a reader by the first character, and the reader leaves
 * pos_ just past its token, where run() takes the token's end from. The list closes with an End
 * token placed at the length of the text. Input that cannot be read throws, with the offset where
 * the trouble starts.
 */
#include "Tokenizer.h"

#include "DialectError.h"

namespace db::sqlite::dialect {
namespace {

// Only ASCII digits make numbers: SQLite reads no others.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isIdentifierStart(QChar c) {
    return c.isLetter() || c == u'_';
}
// Combining marks belong to the name: upper-casing a letter may give one.
bool isIdentifierChar(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == u'_' || c == u'$' || c == u'#';
}

// Good for one run, which moves the tokens out. It holds only a view, so the text must outlive it.
class Tokenizer {
public:
    explicit Tokenizer(QStringView sql) : sql_(sql) {}

    std::vector<Token> run() {
        // No text SQLite is given may hold a NUL: it would end the statement there.
        if (const qsizetype nul = sql_.indexOf(QChar(0)); nul >= 0)
            throw syntaxError(sql_, int(nul), QStringLiteral("unexpected character U+0000"));
        while (skipBlanksAndComments()) {
            tokens_.push_back(next());
            tokens_.back().end = int(pos_);
        }
        tokens_.push_back({TokenKind::End, {}, int(sql_.size()), int(sql_.size())});
        return std::move(tokens_);
    }

private:
    // Past the end this gives a null character, which equals none of those tested for, so readers
    // can look ahead without checking bounds. It cannot be confused with the text, as run() has
    // already refused U+0000.
    QChar at(qsizetype i) const { return i < sql_.size() ? sql_[i] : QChar(); }

    // True while there is a token left.
    bool skipBlanksAndComments() {
        // Loops because blanks and comments may alternate; a line comment without a newline runs
        // to the end of the text.
        for (;;) {
            while (pos_ < sql_.size() && sql_[pos_].isSpace())
                ++pos_;
            if (at(pos_) == u'-' && at(pos_ + 1) == u'-') {
                const qsizetype eol = sql_.indexOf(u'\n', pos_);
                pos_ = eol < 0 ? sql_.size() : eol + 1;
            } else if (at(pos_) == u'/' && at(pos_ + 1) == u'*') {
                const qsizetype end = sql_.indexOf(u"*/", pos_ + 2);
                if (end < 0)
                    throw syntaxError(sql_, int(pos_), QStringLiteral("unterminated comment"));
                pos_ = end + 2;
            } else {
                return pos_ < sql_.size();
            }
        }
    }

    Token next() {
        const int start = int(pos_);
        const QChar c = sql_[pos_];
        if (isIdentifierStart(c)) return identifier(start);
        // `.5` is a number, whereas the dot in `a.b` has no digit after it and goes on to
        // symbol().
        if (isDigit(c) || (c == u'.' && isDigit(at(pos_ + 1)))) return number(start);
        if (c == u'\'') return quoted(start, u'\'', TokenKind::String);
        if (c == u'"') return quoted(start, u'"', TokenKind::QuotedIdentifier);
        // In `:=` no name character follows the colon, so it is left to symbol().
        if (c == u':' && isIdentifierChar(at(pos_ + 1))) return parameter(start);
        if (c == u'(' && outerJoinMarkAhead())
            return {TokenKind::OuterJoinMark, QStringLiteral("(+)"), start};
        return symbol(start);
    }

    Token identifier(int start) {
        while (pos_ < sql_.size() && isIdentifierChar(sql_[pos_]))
            ++pos_;
        return {TokenKind::Identifier, sql_.mid(start, pos_ - start).toString().toUpper(), start};
    }

    Token number(int start) {
        while (isDigit(at(pos_)))
            ++pos_;
        // In `1..10` the number stops at 1 and the two dots become symbols; `1.` and `1.5` take
        // their dot.
        if (at(pos_) == u'.' && at(pos_ + 1) != u'.') {
            ++pos_;
            while (isDigit(at(pos_)))
                ++pos_;
        }
        // The exponent counts only when a digit follows, directly or after a sign: `1e5` and
        // `1e+5` are one token, while `1em` gives the number 1 and the identifier EM.
        if ((at(pos_) == u'e' || at(pos_) == u'E') &&
            (isDigit(at(pos_ + 1)) ||
             ((at(pos_ + 1) == u'+' || at(pos_ + 1) == u'-') && isDigit(at(pos_ + 2))))) {
            // Passes the e and the character after it, be it the sign or the first digit.
            pos_ += 2;
            while (isDigit(at(pos_)))
                ++pos_;
        }
        return {TokenKind::Number, sql_.mid(start, pos_ - start).toString(), start};
    }

    Token quoted(int start, QChar quote, TokenKind kind) {
        QString text;
        for (++pos_;; ++pos_) {
            if (pos_ >= sql_.size())
                throw syntaxError(sql_, start,
                                  kind == TokenKind::String
                                      ? QStringLiteral("unterminated string literal")
                                      : QStringLiteral("unterminated quoted identifier"));
            if (sql_[pos_] != quote) {
                text += sql_[pos_];
                continue;
            }
            // A doubled quote stands for one: `'it''s'` yields it's. One step is taken here and
            // the other by the loop, so the second quote is not read as the closing one.
            if (at(pos_ + 1) == quote) {
                text += quote;
                ++pos_;
                continue;
            }
            ++pos_;
            break;
        }
        // An empty string literal is allowed and gives a token with empty text; only a name may
        // not be empty.
        if (kind == TokenKind::QuotedIdentifier && text.isEmpty())
            throw syntaxError(sql_, start, QStringLiteral("empty quoted identifier"));
        return {kind, text, start};
    }

    // SQLite's parameter names take no '#', which the host's names may hold.
    Token parameter(int start) {
        ++pos_;
        while (pos_ < sql_.size() && isIdentifierChar(sql_[pos_]))
            ++pos_;
        if (sql_.mid(start, pos_ - start).contains(u'#'))
            throw errorAt(sql_, start,
                          QStringLiteral("ORA-01745: invalid host/bind variable name"));
        // The colon is dropped and the name keeps its case, unlike an unquoted identifier.
        return {TokenKind::Parameter, sql_.mid(start + 1, pos_ - start - 1).toString(), start};
    }

    // "(+)" with optional blanks inside: consumes it when present.
    bool outerJoinMarkAhead() {
        // Looks ahead with its own index and moves pos_ only on success, so for `( + 1)` the
        // parenthesis is still there for symbol() to read.
        qsizetype i = pos_ + 1;
        while (at(i).isSpace())
            ++i;
        if (at(i) != u'+') return false;
        ++i;
        while (at(i).isSpace())
            ++i;
        if (at(i) != u')') return false;
        pos_ = i + 1;
        return true;
    }

    // The character at pos_, both halves of a surrogate pair.
    QString character() const {
        const bool pair = sql_[pos_].isHighSurrogate() && at(pos_ + 1).isLowSurrogate();
        return sql_.mid(pos_, pair ? 2 : 1).toString();
    }

    Token symbol(int start) {
        // Tried before the single characters, or `<=` would come out as `<` and `=`. A lone `|`,
        // `!`, `^` or `:` is in neither list and is refused.
        static const QStringView twoCharacter[] = {u"||", u"<>", u"!=", u"^=", u"<=", u">=", u":="};
        for (QStringView s : twoCharacter) {
            if (sql_.mid(pos_).startsWith(s)) {
                pos_ += 2;
                return {TokenKind::Symbol, s.toString(), start};
            }
        }
        static const QStringView oneCharacter = u"(),.;+-*/=<>";
        if (!oneCharacter.contains(sql_[pos_]))
            throw syntaxError(sql_, start,
                              QStringLiteral("unexpected character '%1'").arg(character()));
        ++pos_;
        return {TokenKind::Symbol, QString(sql_[start]), start};
    }

    QStringView sql_;
    qsizetype pos_ = 0;
    std::vector<Token> tokens_;
};

}  // namespace

// The tokens hold copies of their text, so they may outlive `sql`; their offsets count from its
// start.
std::vector<Token> tokenize(QStringView sql) {
    return Tokenizer(sql).run();
}

}  // namespace db::sqlite::dialect
