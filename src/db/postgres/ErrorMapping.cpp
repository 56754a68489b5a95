#include "ErrorMapping.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <cerrno>
#include <cstring>

namespace db::postgres {
namespace {

struct StateWording {
    const char* state;
    const char* wording;
};

// The host's wording for the server's SQLSTATEs that have one.
constexpr StateWording wordings[] = {
    {"42P01", "ORA-00942: table or view does not exist"},
    {"42501", "ORA-01031: insufficient privileges"},
    {"42702", "ORA-00918: column ambiguously defined"},
    {"42601", "ORA-00900: invalid SQL statement"},
    {"23505", "ORA-00001: unique constraint violated"},
    {"23502", "ORA-01400: cannot insert NULL"},
    {"22003", "ORA-01426: numeric overflow"},
    {"22012", "ORA-01476: divisor is equal to zero"},
    {"55P03", "ORA-00054: resource busy and acquire with NOWAIT specified"},
    {"40P01", "ORA-00060: deadlock detected while waiting for resource"},
    {"57014", "ORA-01013: user requested cancel of current operation"},
    {"28P01", "ORA-01017: invalid username/password; logon denied"},
    {"28000", "ORA-01017: invalid username/password; logon denied"},
};

// The first "quoted" name of a server message, without its quotes.
QString firstQuoted(const QString& message) {
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    return quoted.match(message).captured(1);
}

// The same as the host quotes it.
QString quotedName(const QString& message) {
    const QString name = firstQuoted(message);
    return name.isEmpty() ? QString() : u'"' + name.toUpper() + u'"';
}

// A text that does not read as a number where one is wanted.
bool isNumberInput(const QString& message) {
    static const QRegularExpression number(QStringLiteral(
        "^invalid input syntax for type (smallint|integer|bigint|numeric|real|double precision)"));
    return number.match(message).hasMatch();
}

QString hostWording(const QString& state, const QString& message) {
    if (state == QLatin1String("42703") || state == QLatin1String("42883")) {
        const QString name = quotedName(message);
        return name.isEmpty() ? QStringLiteral("ORA-00904: invalid identifier")
                              : QStringLiteral("ORA-00904: %1: invalid identifier").arg(name);
    }
    if (state == QLatin1String("23503"))
        return message.contains(QLatin1String("update or delete"))
                   ? QStringLiteral("ORA-02292: integrity constraint violated - child record found")
                   : QStringLiteral(
                         "ORA-02291: integrity constraint violated - parent key not found");
    // LIKE's escape: the server gives one state for a bad escape string and a
    // pattern that ends in its escape; the host tells them apart.
    if (state == QLatin1String("22025"))
        return message.contains(QLatin1String("escape string"))
                   ? QStringLiteral(
                         "ORA-01425: escape character must be character string of length 1")
                   : QStringLiteral(
                         "ORA-01424: missing or illegal character following the escape character");
    if (state == QLatin1String("22P02") && isNumberInput(message))
        return QStringLiteral("ORA-01722: invalid number");
    // The same state for NOWAIT and for a lock waited for until lock_timeout.
    if (state == QLatin1String("55P03") && message.contains(QLatin1String("lock timeout")))
        return QStringLiteral("ORA-30006: resource busy; acquire with WAIT timeout expired");
    for (const StateWording& w : wordings)
        if (state == QLatin1String(w.state)) return QString::fromLatin1(w.wording);
    return QStringLiteral("ORA-00600: internal error code, arguments: [postgresql]");
}

QString firstLine(const char* text) {
    return QString::fromUtf8(text).section(u'\n', 0, 0).trimmed();
}

// The system's text for an errno, as libpq quotes it (in the user's language).
bool quotesSystemError(const QString& message, int error) {
    return message.contains(QString::fromLocal8Bit(std::strerror(error)));
}

QString connectWording(pg_conn* connection, const QString& message) {
    if (connection && (PQconnectionNeedsPassword(connection) ||
                       message.contains(QLatin1String("password authentication failed"))))
        return QStringLiteral("ORA-01017: invalid username/password; logon denied");
    if (message.contains(QLatin1String("could not translate host name")))
        return QStringLiteral(
            "ORA-12545: Connect failed because target host or object does not exist");
    if (quotesSystemError(message, ECONNREFUSED))
        return QStringLiteral("ORA-12541: TNS:no listener");
    if (quotesSystemError(message, EHOSTUNREACH) || quotesSystemError(message, ENETUNREACH))
        return QStringLiteral("ORA-12543: TNS:destination host unreachable");
    if (quotesSystemError(message, ETIMEDOUT) || message.contains(QLatin1String("timeout expired")))
        return QStringLiteral("ORA-12170: TNS:Connect timeout occurred");
    return QStringLiteral("ORA-12154: TNS:could not resolve the connect identifier specified");
}

// A host error raised on the server (the host's functions in the schema ora,
// the host's routines): SQLSTATE P0001 with the host's own message.
bool isHostError(const QString& state, const QString& message) {
    static const QRegularExpression hostMessage(QStringLiteral("^ORA-\\d{5}: "));
    return state == QLatin1String("P0001") && hostMessage.match(message).hasMatch();
}

}  // namespace

Error mapError(const QString& sqlState, const QString& message) {
    if (isHostError(sqlState, message)) return Error(message);
    const QString text = QStringLiteral("%1 [SQLSTATE %2: %3]")
                             .arg(hostWording(sqlState, message), sqlState, message);
    if (sqlState == QLatin1String("42P01")) return Error(text, firstQuoted(message));
    return Error(text);
}

Error resultError(const pg_result* result) {
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    if (!state) return notConnected();  // raised by libpq itself: the connection is gone
    return mapError(QString::fromLatin1(state),
                    primary ? QString::fromUtf8(primary) : firstLine(PQresultErrorMessage(result)));
}

Error connectError(pg_conn* connection) {
    const QString message = connection ? QString::fromUtf8(PQerrorMessage(connection)).trimmed()
                                       : QStringLiteral("out of memory");
    return Error(QStringLiteral("%1 [%2]").arg(connectWording(connection, message),
                                               message.section(u'\n', 0, 0)));
}

Error notConnected() {
    return Error(QStringLiteral("ORA-03114: not connected to ORACLE"));
}

}  // namespace db::postgres
