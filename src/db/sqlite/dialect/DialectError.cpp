/*
 * Builds the dialect's Error values in the host's message format and returns them; throwing is
 * left to the caller. Those that take an offset turn it into a line and column by scanning the
 * statement from its start.
 */
#include "DialectError.h"

namespace db::sqlite::dialect {

QString positionText(QStringView sql, int offset) {
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < sql.size(); ++i) {
        if (sql[i] == u'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

Error syntaxError(QStringView sql, int offset, const QString& detail) {
    // Both values go into one arg call, so a "%1" inside the detail is not replaced again.
    return Error(QStringLiteral("ORA-00900: invalid SQL statement (%1 at %2)")
                     .arg(detail, positionText(sql, offset)));
}

Error unsupported(QStringView sql, int offset, const QString& construct) {
    return Error(QStringLiteral("ORA-03001: unimplemented feature (%1 at %2)")
                     .arg(construct, positionText(sql, offset)));
}

Error errorAt(QStringView sql, int offset, const QString& message) {
    return Error(QStringLiteral("%1 (at %2)").arg(message, positionText(sql, offset)));
}

Error tooMany(QStringView sql, int offset, const QString& what) {
    return unsupported(sql, offset, QStringLiteral("more than ") + what);
}

Error invalidIdentifier(const QString& quotedName) {
    return Error(QStringLiteral("ORA-00904: %1: invalid identifier").arg(quotedName));
}

}  // namespace db::sqlite::dialect
