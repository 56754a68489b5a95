#include "PgDriver.h"

#include <libpq-fe.h>

#include <vector>

#include "ErrorMapping.h"
#include "OracleTranslator.h"
#include "PgConnection.h"
#include "ServerUrl.h"
#include "db/ConnectionParams.h"

namespace db::postgres {
namespace {

// The client library quotes a URL it cannot read, or a part of it: the
// message goes to screens and logs without the URL's password.
Error scrubbed(const Error& error, const QString& url) {
    QString message = error.message();
    message.replace(url, withoutPassword(url));
    for (const QString& password : urlPasswords(url))
        message.replace(password, QStringLiteral("***"));
    return message == error.message() ? error : Error(message);
}

// The response timeout the environment sets (ERP_PG_RESPONSE_TIMEOUT,
// seconds), or the default.
int responseTimeout() {
    const QByteArray text = qgetenv("ERP_PG_RESPONSE_TIMEOUT").trimmed();
    if (text.isEmpty()) return defaultResponseTimeoutSeconds;
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 0)
        throw Error(QStringLiteral("ORA-12154: ERP_PG_RESPONSE_TIMEOUT must be a whole number of "
                                   "seconds (0: no limit), not '%1'")
                        .arg(QString::fromLocal8Bit(text)));
    return seconds;
}

}  // namespace

std::shared_ptr<Connection> PgDriver::connect(const ConnectionParams& params) {
    const QByteArray url = params.value(QStringLiteral("SERVER NAME")).toUtf8();
    if (url.isEmpty())
        throw Error(QStringLiteral("ORA-12154: no server URL given (SERVER NAME is empty)"));
    const QByteArray user = params.value(QStringLiteral("USER NAME")).toUtf8();
    const QByteArray password = params.value(QStringLiteral("PASSWORD")).toUtf8();

    const int timeout = responseTimeout();
    // Later entries override earlier ones: the defaults come before the URL,
    // what the parameter list names after it. TCP keepalives find a server
    // whose machine or network went away while the driver waits for it.
    std::vector<const char*> keys{
        "connect_timeout",  "keepalives",      "keepalives_idle", "keepalives_interval",
        "keepalives_count", "client_encoding", "options",         "dbname"};
    std::vector<const char*> values{
        "10", "1", "60", "10", "6", "UTF8", "-c DateStyle=ISO,YMD", url.constData()};
    if (!user.isEmpty()) {
        keys.push_back("user");
        values.push_back(user.constData());
    }
    if (!password.isEmpty()) {
        keys.push_back("password");
        values.push_back(password.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);

    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        Error error = scrubbed(connectError(conn), QString::fromUtf8(url));
        PQfinish(conn);
        throw error;
    }
    // The server's notices (an identifier cut to its length...) are no
    // message of the host's: they are not written to the program's stderr.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    auto connection = std::make_shared<PgConnection>(conn);
    connection->setResponseTimeout(timeout);
    if (setup_) setup_(*connection, params);
    return connection;
}

void registerPostgresDriver() {
    registerDriver(QStringLiteral("POSTGRESQL"), std::make_shared<PgDriver>());
}

void useHostDialect(PgConnection& connection, const ConnectionParams&) {
    connection.setTranslator(std::make_unique<OracleTranslator>(connection));
}

std::shared_ptr<PgDriver> makePostgresOracleDriver(PgDriver::Setup setup) {
    return std::make_shared<PgDriver>(
        [setup = std::move(setup)](PgConnection& connection, const ConnectionParams& params) {
            useHostDialect(connection, params);
            if (setup) setup(connection, params);
        });
}

void registerPostgresOracleDriver(PgDriver::Setup setup) {
    registerDriver(QStringLiteral("ORACLE POSTGRESQL"), makePostgresOracleDriver(std::move(setup)));
}

}  // namespace db::postgres
