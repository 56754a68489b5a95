/*
 * Keeps connection settings as an ordered list of text lines and splits them into key and value
 * only when asked, at the first '='. Lookups go through indexOf(), so the first matching line wins
 * and a later duplicate stays in the text but is not read by value().
 */
#include "ConnectionParams.h"

#include "Error.h"

namespace db {
namespace {

bool holdsLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

}  // namespace

QString ConnectionParams::text() const {
    QString result;
    for (const QString& line : lines_)
        result += line + u'\n';
    return result;
}

void ConnectionParams::setText(const QString& text) {
    lines_ = text.split(u'\n', Qt::SkipEmptyParts);
    // Every carriage return at a line's end goes, so that text() reads back
    // as the same lines.
    for (QString& line : lines_)
        while (line.endsWith(u'\r'))
            line.chop(1);
    // Lines that held only carriage returns are empty by now; the split ran before the chop and
    // could not skip them.
    lines_.removeAll(QString());
}

int ConnectionParams::indexOf(const QString& key) const {
    for (int i = 0; i < lines_.size(); ++i) {
        const QString& line = lines_[i];
        const qsizetype eq = line.indexOf(u'=');
        // A line without '=' counts as a key as a whole; value() then gives an empty string for
        // it.
        const QStringView lineKey = eq < 0 ? QStringView(line) : QStringView(line).left(eq);
        if (lineKey.compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString ConnectionParams::value(const QString& key) const {
    const int i = indexOf(key);
    if (i < 0) return {};
    const QString& line = lines_[i];
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1);
}

void ConnectionParams::setValue(const QString& key, const QString& value) {
    if (key.isEmpty() || key.contains(u'=') || holdsLineBreak(key))
        throw Error(QStringLiteral("Invalid connection parameter name '%1'").arg(key));
    if (holdsLineBreak(value))
        throw Error(
            QStringLiteral("The connection parameter %1 cannot hold a line break").arg(key));
    const QString line = key + u'=' + value;
    // An existing line is replaced where it stands, so the order holds, but it takes the new
    // spelling of the key: "user" set over "USER=a" leaves "user=b".
    const int i = indexOf(key);
    if (i < 0)
        lines_.append(line);
    else
        lines_[i] = line;
}

}  // namespace db
