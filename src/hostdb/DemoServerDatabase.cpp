// The demo database on a PostgreSQL server: generated into SQLite, loaded with COPY.
#include <sqlite3.h>

#include <QTemporaryDir>

#include "DemoDatabase.h"
#include "HostSchema.h"
#include "PasswordHash.h"
#include "ServerDatabase.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace hostdb {
namespace {

std::shared_ptr<db::postgres::PgConnection> connectAsAdministrator(const QString& url) {
    if (url.contains(u'\n'))
        throw db::Error(QStringLiteral("ORA-12154: the server URL holds a line break"));
    db::postgres::PgDriver driver;
    return std::static_pointer_cast<db::postgres::PgConnection>(
        driver.connect(db::ConnectionParams(QStringLiteral("SERVER NAME=") + url)));
}

void makeAccounts(db::postgres::PgConnection& admin, const QString& demoPassword,
                  const QString& rolePassword, const QString& adminPassword) {
    setServerRolePassword(admin, QStringLiteral("KORVA_USER"), rolePassword);
    createServerAccount(admin, QStringLiteral("DEMO"), demoPassword);
    createServerAccount(admin, QStringLiteral("ANA"), demoPassword);
    createServerAdministrator(admin, QStringLiteral("ADMIN"),
                              adminPassword.isEmpty() ? generatePassword() : adminPassword);
}

}  // namespace

void createDemoServerDatabase(const QString& url, const DemoOptions& options,
                              const QString& demoPassword, const QString& rolePassword,
                              const QString& adminPassword) {
    const std::shared_ptr<db::postgres::PgConnection> admin = connectAsAdministrator(url);
    QTemporaryDir dir;
    if (!dir.isValid())
        throw db::Error(
            QStringLiteral("ORA-01119: cannot make a temporary folder: %1").arg(dir.errorString()));
    db::sqlite::SqliteConnection source(dir.filePath(QStringLiteral("demo.db")),
                                        db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
    createSchema(source.handle());
    generateDemoData(source.handle(), options);
    createServerDatabase(source.handle(), *admin);
    try {
        grantServerRight(*admin, QStringLiteral("DEMO"), QString::fromUtf16(reportForm),
                         QStringLiteral("print"));
        makeAccounts(*admin, demoPassword, rolePassword, adminPassword);
    } catch (...) {
        dropServerDatabase(source.handle(), *admin);
        throw;
    }
}

}  // namespace hostdb
