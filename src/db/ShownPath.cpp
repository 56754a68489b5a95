/*
 * Rewrites a path for display, one UTF-16 unit at a time after the separators are converted,
 * replacing control characters with escapes.
 */
#include "ShownPath.h"

#include <QDir>

namespace db {
namespace {

bool isControl(QChar c) {
    // These two separators have Unicode categories of their own, so the control category does not
    // cover them.
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

QString escaped(QChar c) {
    switch (c.unicode()) {
        case u'\n':
            return QStringLiteral("\\n");
        case u'\r':
            return QStringLiteral("\\r");
        case u'\t':
            return QStringLiteral("\\t");
        default:
            break;
    }
    if (c.unicode() < 0x100)
        return QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

}  // namespace

QString shownPath(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    QString shown;
    shown.reserve(native.size());
    for (const QChar c : native)
        shown += isControl(c) ? escaped(c) : QString(c);
    return shown;
}

}  // namespace db
