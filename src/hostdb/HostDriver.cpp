#include "HostDriver.h"

#include "Accounts.h"
#include "HostSession.h"
#include "SchemaCheck.h"
#include "ServerLogin.h"
#include "SessionRights.h"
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

// A login that met a missing table: which of the host's tables the file
// lacks, so that the user knows it is an incomplete or foreign database.
db::Error incompleteDatabase(sqlite3* db, const QString& file, const db::Error& original) {
    const QStringList missing = missingHostTables(db);
    if (missing.isEmpty()) return original;
    QString text = original.message() + QStringLiteral(": ") + file;
    if (missing.size() == hostTables().size())
        return db::Error(text + QStringLiteral(" holds none of the host's tables"));
    constexpr qsizetype shown = 5;
    text += QStringLiteral(" lacks the host's table%1 %2")
                .arg(missing.size() > 1 ? QStringLiteral("s") : QString(),
                     missing.mid(0, shown).join(QStringLiteral(", ")));
    if (missing.size() > shown) text += QStringLiteral(" and %1 more").arg(missing.size() - shown);
    return db::Error(text);
}

void logIn(db::sqlite::SqliteConnection& connection, const db::ConnectionParams& params) {
    const QString user = params.value(QStringLiteral("USER NAME")).trimmed().toUpper();
    const QString password = params.value(QStringLiteral("PASSWORD"));
    if (user.isEmpty()) throw logonDenied();
    auto rights = std::make_shared<SessionRights>();
    try {
        if (!accountPasswordMatches(connection.handle(), user, password)) throw logonDenied();
        connection.hostSettings().clockOffsetSeconds = clockOffset(connection.handle());
        rights->load(connection.handle(), user, {});
    } catch (const db::Error& e) {
        if (e.serverCode() != 942) throw;
        throw incompleteDatabase(connection.handle(), params.value(QStringLiteral("SERVER NAME")),
                                 e);
    }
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
    std::shared_ptr<db::Driver> file_ = db::sqlite::makeOracleDriver(logIn);
    std::shared_ptr<db::Driver> server_ = makeServerLoginDriver();
};

}  // namespace

void registerHostDriver() {
    db::registerDriver(QStringLiteral("ORACLE"), std::make_shared<HostDriver>());
}

}  // namespace hostdb
