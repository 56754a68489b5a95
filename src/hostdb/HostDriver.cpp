#include "HostDriver.h"

#include "Accounts.h"
#include "HostSession.h"
#include "SchemaCheck.h"
#include "ServerLogin.h"
#include "SessionRights.h"
#include "SessionTables.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/postgres/ServerUrl.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace hostdb {
namespace {

db::Error logonDenied() {
    return db::Error(QStringLiteral("ORA-01017: invalid username/password; logon denied"));
}

// A file is opened for writing (which turns on its write-ahead log) only
// once it is known to hold the host's tables: another program's database,
// or an empty file, is left as it was, and the message says which of the
// host's tables it lacks.
void checkHostFile(db::sqlite::SqliteConnection& file, const db::ConnectionParams& params) {
    const QStringList missing = missingHostTables(file.handle());
    if (missing.isEmpty()) return;
    QString text = QStringLiteral("ORA-00942: table or view does not exist: ") +
                   params.value(QStringLiteral("SERVER NAME"));
    if (missing.size() == hostTables().size())
        throw db::Error(text + QStringLiteral(" holds none of the host's tables"));
    constexpr qsizetype shown = 5;
    text += QStringLiteral(" lacks the host's table%1 %2")
                .arg(missing.size() > 1 ? QStringLiteral("s") : QString(),
                     missing.mid(0, shown).join(QStringLiteral(", ")));
    if (missing.size() > shown) text += QStringLiteral(" and %1 more").arg(missing.size() - shown);
    throw db::Error(text);
}

void logIn(db::sqlite::SqliteConnection& connection, const db::ConnectionParams& params) {
    const QString user = params.value(QStringLiteral("USER NAME")).trimmed().toUpper();
    const QString password = params.value(QStringLiteral("PASSWORD"));
    if (user.isEmpty()) throw logonDenied();
    auto rights = std::make_shared<SessionRights>();
    if (!accountPasswordMatches(connection.handle(), user, password)) throw logonDenied();
    connection.hostSettings().clockOffsetSeconds = clockOffset(connection.handle());
    rights->load(connection.handle(), user, {});
    createSessionTables(connection.handle());
    connection.setUserName(user);
    connection.hostSettings().userName = user;
    installRoutines(connection, user, rights);
    connection.setAccessControl(rights);
}

// One driver for both engines: a server URL logs in to the server, anything
// else names a database file.
class HostDriver final : public db::Driver {
public:
    std::shared_ptr<db::Connection> connect(const db::ConnectionParams& params) override {
        if (db::postgres::isServerUrl(params.value(QStringLiteral("SERVER NAME")).trimmed()))
            return server_->connect(params);
        return file_->connect(params);
    }

private:
    std::shared_ptr<db::Driver> file_ = db::sqlite::makeOracleDriver(logIn, checkHostFile);
    std::shared_ptr<db::Driver> server_ = makeServerLoginDriver();
};

}  // namespace

void registerHostDriver() {
    db::registerDriver(QStringLiteral("ORACLE"), std::make_shared<HostDriver>());
}

}  // namespace hostdb
