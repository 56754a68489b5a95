// The host's regular-expression functions: REGEXP_REPLACE, REGEXP_SUBSTR,
// REGEXP_INSTR and REGEXP_COUNT. Patterns are read as Perl-compatible
// expressions, which take the host's POSIX classes ([[:digit:]]) and its
// Perl extensions (\d, non-greedy quantifiers, back references). Positions
// count characters (code points).
#include <QRegularExpression>
#include <algorithm>

#include "HostFunctionTable.h"

namespace db::sqlite {
namespace {

// Match options as the host's match parameter gives them: i and c switch
// case sensitivity (the last one counts), n lets '.' match a line break, m
// makes ^ and $ match at lines, x ignores blanks in the pattern.
QRegularExpression::PatternOptions optionsOf(const QString& parameter) {
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    for (const QChar c : parameter) {
        switch (c.unicode()) {
            case u'i':
                options |= QRegularExpression::CaseInsensitiveOption;
                break;
            case u'c':
                options &=
                    ~QRegularExpression::PatternOptions(QRegularExpression::CaseInsensitiveOption);
                break;
            case u'n':
                options |= QRegularExpression::DotMatchesEverythingOption;
                break;
            case u'm':
                options |= QRegularExpression::MultilineOption;
                break;
            case u'x':
                options |= QRegularExpression::ExtendedPatternSyntaxOption;
                break;
            default:
                throw Error(QStringLiteral("ORA-01760: illegal argument for function"));
        }
    }
    return options;
}

Error patternError(const QString& message) {
    if (message.contains(u"parenthes", Qt::CaseInsensitive))
        return Error(QStringLiteral("ORA-12725: unmatched parentheses in regular expression"));
    if (message.contains(u"reference", Qt::CaseInsensitive))
        return Error(QStringLiteral("ORA-12727: invalid back reference in regular expression"));
    return Error(QStringLiteral("ORA-12726: unmatched bracket in regular expression"));
}

// The pattern of argument `i`, compiled once while it stays the same.
const QRegularExpression& pattern(const HostCall& call, int i, int parameterAt) {
    thread_local QRegularExpression last;
    const QString text = call.text(i);
    const QString parameter = call.count() > parameterAt ? call.text(parameterAt) : QString();
    const QRegularExpression::PatternOptions options = optionsOf(parameter);
    if (last.pattern() == text && last.patternOptions() == options && last.isValid()) return last;
    last = QRegularExpression(text, options);
    if (!last.isValid()) throw patternError(last.errorString());
    return last;
}

// UTF-16 index of a character position (from 0), and back.
qsizetype unitIndex(const QString& text, qint64 position) {
    qsizetype at = 0;
    for (; at < text.size() && position > 0; --position)
        at += text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return position > 0 ? text.size() + 1 : at;
}

qint64 characterIndex(const QString& text, qsizetype unit) {
    return QStringView(text).first(unit).toUcs4().size();
}

qint64 positionArgument(const HostCall& call, int i) {
    if (call.count() <= i) return 1;
    const qint64 position = call.whole(i);
    if (position < 1) throw argumentOutOfRange(call.number(i));
    return position;
}

// An occurrence from `least` on, which is also the default (REGEXP_REPLACE's
// 0 means every one).
qint64 occurrenceArgument(const HostCall& call, int i, qint64 least) {
    if (call.count() <= i) return least;
    const qint64 occurrence = call.whole(i);
    if (occurrence < least) throw argumentOutOfRange(call.number(i));
    return occurrence;
}

// The occurrence-th match from `position`; an invalid match when there is none.
QRegularExpressionMatch nthMatch(const QRegularExpression& expression, const QString& text,
                                 qint64 position, qint64 occurrence) {
    const qsizetype from = unitIndex(text, position - 1);
    if (from > text.size()) return {};
    QRegularExpressionMatchIterator matches = expression.globalMatch(text, from);
    for (qint64 n = 1; matches.hasNext(); ++n) {
        QRegularExpressionMatch match = matches.next();
        if (n == occurrence) return match;
    }
    return {};
}

// The replacement with \1 to \9 standing for the groups and \\ for a
// backslash.
QString expanded(const QString& replacement, const QRegularExpressionMatch& match) {
    QString result;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        const QChar next = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
        if (c != u'\\' || !(next.isDigit() || next == u'\\')) {
            result += c;
            continue;
        }
        result += next == u'\\' ? QString(next) : match.captured(next.digitValue());
        ++i;
    }
    return result;
}

// REGEXP_REPLACE(source, pattern, replacement, position, occurrence, parameter):
// occurrence 0 replaces every match.
void regexpReplace(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    if (call.isNull(1)) return call.setUtf8(call.utf8(0));
    for (int i = 3; i < std::min(call.count(), 5); ++i)
        if (call.isNull(i)) return call.setNull();
    const QRegularExpression& expression = pattern(call, 1, 5);
    const QString text = call.text(0);
    const QString replacement = call.count() > 2 ? call.text(2) : QString();
    const qint64 position = positionArgument(call, 3);
    const qint64 occurrence = occurrenceArgument(call, 4, 0);
    const qsizetype from = unitIndex(text, position - 1);
    if (from > text.size()) return call.setText(text);

    QString result = text.left(from);
    qsizetype copied = from;
    QRegularExpressionMatchIterator matches = expression.globalMatch(text, from);
    for (qint64 n = 1; matches.hasNext(); ++n) {
        const QRegularExpressionMatch match = matches.next();
        if (occurrence != 0 && n != occurrence) continue;
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        result += expanded(replacement, match);
        copied = match.capturedEnd();
        if (occurrence != 0) break;
    }
    result += QStringView(text).sliced(copied);
    call.setText(result);
}

// REGEXP_SUBSTR(source, pattern, position, occurrence, parameter, group).
void regexpSubstr(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QRegularExpression& expression = pattern(call, 1, 4);
    const qint64 group = call.count() > 5 ? call.whole(5) : 0;
    if (group < 0 || group > 9) throw argumentOutOfRange(call.number(5));
    const QString text = call.text(0);
    const QRegularExpressionMatch match =
        nthMatch(expression, text, positionArgument(call, 2), occurrenceArgument(call, 3, 1));
    if (!match.isValid()) return call.setNull();
    call.setText(match.captured(int(group)));
}

// REGEXP_INSTR(source, pattern, position, occurrence, after, parameter,
// group): where the match begins, or just after it ends; 0 when none.
void regexpInstr(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QRegularExpression& expression = pattern(call, 1, 5);
    const qint64 after = call.count() > 4 ? call.whole(4) : 0;
    if (after != 0 && after != 1) throw argumentOutOfRange(call.number(4));
    const qint64 group = call.count() > 6 ? call.whole(6) : 0;
    if (group < 0 || group > 9) throw argumentOutOfRange(call.number(6));
    const QString text = call.text(0);
    const QRegularExpressionMatch match =
        nthMatch(expression, text, positionArgument(call, 2), occurrenceArgument(call, 3, 1));
    if (!match.isValid() || match.capturedStart(int(group)) < 0)
        return call.setNumber(Number::of(qint64(0)));
    const qsizetype unit = after ? match.capturedEnd(int(group)) : match.capturedStart(int(group));
    call.setNumber(Number::of(characterIndex(text, unit) + 1));
}

// REGEXP_COUNT(source, pattern, position, parameter).
void regexpCount(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QRegularExpression& expression = pattern(call, 1, 3);
    const QString text = call.text(0);
    const qsizetype from = unitIndex(text, positionArgument(call, 2) - 1);
    qint64 count = 0;
    if (from <= text.size())
        for (QRegularExpressionMatchIterator matches = expression.globalMatch(text, from);
             matches.hasNext(); matches.next())
            ++count;
    call.setNumber(Number::of(count));
}

constexpr HostFunction functions[] = {
    {"ora_regexp_replace", 2, 6, regexpReplace},
    {"ora_regexp_substr", 2, 6, regexpSubstr},
    {"ora_regexp_instr", 2, 7, regexpInstr},
    {"ora_regexp_count", 2, 4, regexpCount},
};

}  // namespace

std::span<const HostFunction> regexpFunctions() {
    return functions;
}

}  // namespace db::sqlite
