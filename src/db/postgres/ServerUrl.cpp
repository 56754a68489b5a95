/*
 * Finds the passwords in a PostgreSQL connection URL, either to list them or to return the URL
 * without them. Both look in the user part and in password= parameters; names that are no server
 * URL give an empty list or come back unchanged.
 */
#include "ServerUrl.h"

#include <QRegularExpression>

namespace db::postgres {
namespace {

// Where the password of the user part (user:secret@host) starts and how long
// it is; length -1 without one. The user part ends at the last '@' before
// the path or the parameters.
std::pair<qsizetype, qsizetype> userPassword(const QString& url) {
    const qsizetype start = url.indexOf(QLatin1String("://")) + 3;
    qsizetype end = url.indexOf(QRegularExpression(QStringLiteral("[/?]")), start);
    if (end < 0) end = url.size();
    // Taking the last '@' keeps a password that itself contains one whole.
    const qsizetype at = url.lastIndexOf(u'@', end - 1);
    if (at < start) return {0, -1};
    const qsizetype colon = url.indexOf(u':', start);
    if (colon < 0 || colon > at) return {0, -1};
    // For a user part bob:pw@ starting at 13, the colon is at 16 and the '@' at 19, giving {17,
    // 2}.
    return {colon + 1, at - colon - 1};
}

const QRegularExpression& passwordParameter() {
    static const QRegularExpression parameter(QStringLiteral("([?&])password=([^&]*)(&|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    return parameter;
}

}  // namespace

bool isServerUrl(const QString& name) {
    return name.startsWith(QLatin1String("postgresql://")) ||
           name.startsWith(QLatin1String("postgres://"));
}

QStringList urlPasswords(const QString& url) {
    if (!isServerUrl(url)) return {};
    QStringList passwords;
    const auto [from, length] = userPassword(url);
    if (length > 0) passwords << url.mid(from, length);
    for (auto it = passwordParameter().globalMatch(url); it.hasNext();)
        if (const QString value = it.next().captured(2); !value.isEmpty()) passwords << value;
    return passwords;
}

QString withoutPassword(const QString& url) {
    if (!isServerUrl(url)) return url;
    QString out = url;
    // Starting one earlier takes the colon along, even when the password is empty (length 0).
    if (const auto [from, length] = userPassword(url); length >= 0)
        out.remove(from - 1, length + 1);
    while (true) {
        const QRegularExpressionMatch m = passwordParameter().match(out);
        if (!m.hasMatch()) break;
        // The separator stays only if another parameter follows: "?password=a&x=1" becomes "?x=1",
        // while "?x=1&password=a" becomes "?x=1".
        const QString keep = m.captured(3).isEmpty() ? QString() : m.captured(1);
        out.replace(m.capturedStart(), m.capturedLength(), keep);
    }
    // "?password=a&" leaves a bare "?" behind.
    if (out.endsWith(u'?')) out.chop(1);
    return out;
}

}  // namespace db::postgres
