/*
 * Prepares text for the lookup dialog without touching a window or a query: trimming, quoting,
 * case changes limited to a to z, LIKE patterns and the reordering of a statement.
 * columnOrderText() relies on the shape queryTextOf() produces, where the text ends in a CR LF
 * pair.
 */
#include "SearchText.h"

namespace {

// Characters `from` to `to` of `text`, counted from 1; empty when the range
// ends before it starts.
QString chars(const QString& text, qsizetype from, qsizetype to) {
    if (to < from) return {};
    return text.mid(from - 1, to - from + 1);
}

}  // namespace

QString trimmedOfControls(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

// A name such as A"B becomes "A""B".
QString quotedIdentifier(QString name) {
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString asciiUpper(QString text) {
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return text;
}

QString asciiLower(QString text) {
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() - u'A' + u'a');
    return text;
}

// Typing " ana " gives %ANA% for Contains, ANA% for StartsWith and %ANA for EndsWith.
QString wordSearchPattern(const QString& typed, SearchMode mode) {
    const QString word = trimmedOfControls(asciiUpper(typed));
    switch (mode) {
        case SearchMode::Contains:
            return u'%' + word + u'%';
        case SearchMode::StartsWith:
            return word + u'%';
        case SearchMode::EndsWith:
            break;
    }
    return u'%' + word;
}

QString queryTextOf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString columnOrderText(const QString& text, const QString& fieldName) {
    const qsizetype length = text.size();
    // asciiLower() replaces characters one for one, so positions found in the lowered text also
    // hold in the original.
    const QString lowered = asciiLower(text);
    // 1-based positions, 0 when absent; plain substring searches.
    const qsizetype where = lowered.indexOf(QStringLiteral("where")) + 1;
    const qsizetype orderBy = lowered.indexOf(QStringLiteral("order by")) + 1;

    // The cut skips each keyword and the one character after it, and drops
    // the final line break.
    QString prefix = text;
    QString filter;
    QString order;
    if (where > 0) {
        prefix = chars(text, 1, where - 1);
        // "where" and the character after it take 6 places, "order by" and its follower 9. In
        // "select * from T where A=1" the keyword is at 17, so the filter starts at 23. The 2
        // taken from the length are the CR LF.
        filter = chars(text, where + 6, orderBy > 0 ? orderBy - 1 : length - 2);
    } else if (orderBy > 0) {
        prefix = chars(text, 1, orderBy - 1);
    }
    if (orderBy > 0) order = chars(text, orderBy + 9, length - 2);

    QString result = prefix;
    if (!filter.isEmpty()) result += QStringLiteral(" where ") + trimmedOfControls(filter);

    const QString quoted = quotedIdentifier(fieldName);
    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    // Only the exact clause written below counts, so repeated clicks on one title alternate
    // between ASC and DESC, and a click on another title starts with ASC.
    const bool wasAscending = text.contains(QStringLiteral(" order by ") + quoted + ascending);
    const QString direction = wasAscending ? QStringLiteral(" DESC /* ORDER DESC */") : ascending;
    if (order != quoted) result += QStringLiteral(" order by ") + quoted + direction;
    return result;
}
