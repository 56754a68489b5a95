/*
 * Opens the file named in the login parameters, letting the optional check see it first and the
 * optional set-up finish the new connection.
 */
#include "SqliteDriver.h"

#include "SqliteConnection.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"

namespace db::sqlite {

std::shared_ptr<Connection> SqliteDriver::connect(const ConnectionParams& params) {
    const QString path = params.value(QStringLiteral("SERVER NAME"));
    if (path.isEmpty())
        throw Error(QStringLiteral("ORA-12154: no database file given (SERVER NAME is empty)"));
    if (check_) {
        // This connection lives only in this block, so it is closed before the file is opened for
        // writing.
        SqliteConnection file(path, SqliteConnection::OpenMode::ReadOnly);
        check_(file, params);
    }
    auto connection =
        std::make_shared<SqliteConnection>(path, SqliteConnection::OpenMode::ReadWrite);
    if (setup_) setup_(*connection, params);
    return connection;
}

void registerSqliteDriver() {
    registerDriver(QStringLiteral("SQLITE"), std::make_shared<SqliteDriver>());
}

}  // namespace db::sqlite
