#include "ErrorMapping.h"

#include <sqlite3.h>

#include <QStringList>

namespace db::sqlite {
namespace {

// "a.b" -> "\"A\".\"B\"", as the host quotes an identifier in its messages.
QString quotedIdentifier(const QString& name) {
    QStringList parts = name.split(u'.');
    for (QString& part : parts)
        part = u'"' + part.toUpper() + u'"';
    return parts.join(u'.');
}

bool isFileProblem(int extendedCode) {
    const int primary = extendedCode & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_NOTADB || primary == SQLITE_READONLY;
}

QString afterPrefix(const QString& message, QLatin1String prefix) {
    return message.mid(message.indexOf(prefix) + prefix.size()).trimmed();
}

// A database file that SQLite finds damaged (cut short, overwritten) as it
// reads it: named, for SQLite's message does not say which file.
Error damagedFile(const QString& path, const QString& reason) {
    return Error(
        QStringLiteral("ORA-01578: ORACLE data block corrupted (file %1: %2)").arg(path, reason));
}

}  // namespace

Error mapError(const QString& message, int extendedCode) {
    if (message.startsWith(QLatin1String("ORA-"))) return Error(message);
    if (message.startsWith(QLatin1String("no such table")))
        return Error(QStringLiteral("ORA-00942: table or view does not exist"),
                     afterPrefix(message, QLatin1String("table:")));
    if (message.startsWith(QLatin1String("no such column")))
        return Error(QStringLiteral("ORA-00904: %1: invalid identifier")
                         .arg(quotedIdentifier(afterPrefix(message, QLatin1String("column:")))));
    if (message.startsWith(QLatin1String("no such function")))
        return Error(QStringLiteral("ORA-00904: %1: invalid identifier")
                         .arg(quotedIdentifier(afterPrefix(message, QLatin1String("function:")))));
    if (message.startsWith(QLatin1String("not authorized")))
        return Error(QStringLiteral("ORA-01031: insufficient privileges"));
    if (message.startsWith(QLatin1String("ambiguous column name")))
        return Error(QStringLiteral("ORA-00918: column ambiguously defined"));
    // The dialect keeps within SQLite's parser stack and tree height; a
    // statement of SQLite's own dialect may not.
    if (message == QLatin1String("parser stack overflow") ||
        message.startsWith(QLatin1String("Expression tree is too large")))
        return Error(
            QStringLiteral("ORA-00900: invalid SQL statement (statement nested too deeply)"));
    // SQLite's integer SUM; the host's numbers hold 38 digits.
    if (message == QLatin1String("integer overflow"))
        return Error(QStringLiteral("ORA-01426: numeric overflow"));
    if (message == QLatin1String("ESCAPE expression must be a single character"))
        return Error(
            QStringLiteral("ORA-01425: escape character must be character string of length 1"));
    if (message.contains(QLatin1String("syntax error")) ||
        message == QLatin1String("incomplete input"))
        return Error(QStringLiteral("ORA-00900: invalid SQL statement"));

    switch (extendedCode) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return Error(QStringLiteral("ORA-00001: unique constraint violated"));
        case SQLITE_CONSTRAINT_NOTNULL:
            return Error(QStringLiteral("ORA-01400: cannot insert NULL"));
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            return Error(
                QStringLiteral("ORA-02291: integrity constraint violated - parent key not found"));
        default:
            break;
    }
    // SQLite waits for a lock (the busy timeout) before it says busy, but not
    // for a table locked within the same connection, nor when a reader's
    // snapshot is too old for it to write.
    if (extendedCode == SQLITE_BUSY || extendedCode == SQLITE_BUSY_TIMEOUT)
        return Error(QStringLiteral("ORA-30006: resource busy; acquire with WAIT timeout expired"));
    switch (extendedCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Error(
                QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified"));
        case SQLITE_CANTOPEN:
        case SQLITE_NOTADB:
            return Error(QStringLiteral(
                "ORA-12154: TNS:could not resolve the connect identifier specified"));
        case SQLITE_READONLY:
            return Error(QStringLiteral("ORA-16000: database open for read-only access"));
        case SQLITE_AUTH:  // the session's rights changed since the statement was checked
            return Error(QStringLiteral("ORA-01031: insufficient privileges"));
        case SQLITE_MISUSE:
            return Error(QStringLiteral("ORA-03114: not connected to ORACLE"));
        default:
            break;
    }
    return Error(QStringLiteral("ORA-00600: internal error code, arguments: [sqlite %1], [%2]")
                     .arg(extendedCode)
                     .arg(message));
}

Error mapError(sqlite3* db, int resultCode) {
    const int extended = db ? sqlite3_extended_errcode(db) : resultCode;
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (isFileProblem(extended) && file && *file)
        return databaseFileError(QString::fromUtf8(file), extended, sqlite3_system_errno(db));
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    if ((extended & 0xff) == SQLITE_CORRUPT && file && *file)
        return damagedFile(QString::fromUtf8(file), message);
    return mapError(message, extended);
}

}  // namespace db::sqlite
