// The demo database on a PostgreSQL server: generated into SQLite, loaded with COPY.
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
    // SQLite's private temporary database: its file (when its pages spill
    // out of memory) has no name on disk, so nothing is left behind even
    // when the process is killed.
    db::sqlite::SqliteConnection source(QString(),
                                        db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
    createSchema(source.handle());
    generateDemoData(source.handle(), options);
    // One transaction, the logins and roles included (the server's roles
    // are transactional too): a creation that fails or is killed leaves the
    // database and the server as they were.
    admin->inTransaction([&] {
        createServerDatabase(source.handle(), *admin);
        grantServerRight(*admin, QStringLiteral("DEMO"), QString::fromUtf16(reportForm),
                         QStringLiteral("print"));
        makeAccounts(*admin, demoPassword, rolePassword, adminPassword);
    });
}

}  // namespace hostdb
