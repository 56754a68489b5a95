#include "HostDriver.h"

#include "Accounts.h"
#include "HostSession.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace hostdb {
namespace {

db::Error logonDenied() {
    return db::Error(QStringLiteral("ORA-01017: invalid username/password; logon denied"));
}

void logIn(db::sqlite::SqliteConnection& connection, const db::ConnectionParams& params) {
    const QString user = params.value(QStringLiteral("USER NAME")).trimmed().toUpper();
    const QString password = params.value(QStringLiteral("PASSWORD"));
    if (user.isEmpty()) throw logonDenied();
    try {
        if (!accountPasswordMatches(connection.handle(), user, password)) throw logonDenied();
        connection.hostSettings().clockOffsetSeconds = clockOffset(connection.handle());
    } catch (const db::Error& e) {
        // A file that is no host database refuses the login the same way.
        if (e.serverCode() == 942) throw logonDenied();
        throw;
    }
    connection.setUserName(user);
    connection.hostSettings().userName = user;
    installRoutines(connection);
}

}  // namespace

void registerHostDriver() {
    db::sqlite::registerOracleDriver(logIn);
}

}  // namespace hostdb
