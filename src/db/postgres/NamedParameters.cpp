/*
 * Replaces named parameters with numbered ones in a single pass from left to right. At each
 * position numberParameters picks the construct that starts there, asks a helper where it ends and
 * copies it unchanged, or writes $n in place of a parameter. The end helpers return the index just
 * past the run and take an unterminated one to reach the end of the text, so the pass moves
 * forward even on malformed SQL.
 */
#include "NamedParameters.h"

namespace db::postgres {
namespace {

bool isNameStart(QChar c) {
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The end of a quoted run opened at `at` by `quote` ('' or "" inside stays
// inside; a backslash escapes in E'' strings).
qsizetype quotedEnd(const QString& sql, qsizetype at, QChar quote, bool backslashes) {
    qsizetype i = at + 1;
    while (i < sql.size()) {
        if (backslashes && sql[i] == u'\\') {
            i += 2;
            continue;
        }
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

// The end of a /* */ comment opened at `at`; they nest.
qsizetype blockCommentEnd(const QString& sql, qsizetype at) {
    int depth = 0;
    qsizetype i = at;
    while (i + 1 < sql.size()) {
        if (sql[i] == u'/' && sql[i + 1] == u'*') {
            ++depth;
            i += 2;
        } else if (sql[i] == u'*' && sql[i + 1] == u'/') {
            i += 2;
            if (--depth == 0) return i;
        } else {
            ++i;
        }
    }
    return sql.size();
}

// The end of a $tag$...$tag$ body opened at `at`, or -1 when `at` does not
// open one (a positional $1 does not).
qsizetype dollarQuoteEnd(const QString& sql, qsizetype at) {
    qsizetype i = at + 1;
    if (i < sql.size() && sql[i] != u'$' && !isNameStart(sql[i])) return -1;
    while (i < sql.size() && sql[i] != u'$') {
        if (!sql[i].isLetterOrNumber() && sql[i] != u'_') return -1;
        ++i;
    }
    if (i >= sql.size()) return -1;
    // The tag keeps both dollar signs, so $body$ closes only at the next $body$, and $$ at the
    // next $$.
    const QString tag = sql.mid(at, i - at + 1);
    const qsizetype close = sql.indexOf(tag, i + 1);
    return close < 0 ? sql.size() : close + tag.size();
}

qsizetype indexOfName(const QStringList& names, const QString& name) {
    for (qsizetype n = 0; n < names.size(); ++n)
        if (names[n].compare(name, Qt::CaseInsensitive) == 0) return n;
    return -1;
}

}  // namespace

NumberedStatement numberParameters(const QString& sql) {
    NumberedStatement out;
    out.text.reserve(sql.size());
    qsizetype i = 0;
    auto copyTo = [&](qsizetype end) {
        out.text += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < sql.size()) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        // A $ inside an identifier, as in a$b$c, belongs to the name and must not open a dollar
        // quote.
        const bool afterName = i > 0 && isNamePart(sql[i - 1]);
        if (c == u'\'') {
            // The E counts as a prefix only when it stands alone: in E'\'' the backslash escapes,
            // but an E that ends a longer name does not turn escapes on.
            const bool escapes = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e') &&
                                 (i == 1 || !isNamePart(sql[i - 2]));
            copyTo(quotedEnd(sql, i, c, escapes));
        } else if (c == u'"') {
            copyTo(quotedEnd(sql, i, c, false));
        } else if (c == u'-' && next == u'-') {
            const qsizetype eol = sql.indexOf(u'\n', i);
            copyTo(eol < 0 ? sql.size() : eol);
        } else if (c == u'/' && next == u'*') {
            copyTo(blockCommentEnd(sql, i));
        } else if (c == u'$' && !afterName && dollarQuoteEnd(sql, i) > 0) {
            copyTo(dollarQuoteEnd(sql, i));
        } else if (c == u':' && next == u':') {
            // Both colons are copied at once; otherwise the second one in x::int would start a
            // parameter named int.
            copyTo(i + 2);
        } else if (c == u':' && (isNameStart(next) || next.isDigit())) {  // the host's :1 too
            qsizetype end = i + 2;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1);
            qsizetype number = indexOfName(out.names, name);
            // :a + :B + :A becomes $1 + $2 + $1, with names holding a and B.
            if (number < 0) {
                out.names.append(name);
                number = out.names.size() - 1;
            }
            out.text += u'$' + QString::number(number + 1);
            i = end;
        } else {
            copyTo(i + 1);
        }
    }
    return out;
}

}  // namespace db::postgres
