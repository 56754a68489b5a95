/*
 * Builds the demo database under a working path and publishes it as the last step, so an exception
 * on the way skips publishing. The schema comes first, because the data and the accounts are
 * written into its tables.
 */
#include "DemoDatabase.h"

#include "Accounts.h"
#include "HostSchema.h"
#include "NewDatabaseFile.h"
#include "PasswordHash.h"
#include "db/Error.h"
#include "db/sqlite/SqliteConnection.h"

namespace hostdb {

void createDemoDatabase(const QString& path, const DemoOptions& options,
                        const QString& demoPassword, const QString& rolePassword,
                        const QString& adminPassword) {
    removeLeftovers(path);
    NewDatabaseFile file(path);
    const QString form = QString::fromUtf16(reportForm);
    {
        // The inner block closes the connection before publish() runs, so that SQLite has let go
        // of the file by then.
        db::sqlite::SqliteConnection c(file.buildPath(),
                                       db::sqlite::SqliteConnection::OpenMode::ReadWrite);
        createSchema(c.handle());
        generateDemoData(c.handle(), options);
        createAccount(c.handle(), QStringLiteral("DEMO"), demoPassword);
        createAccount(c.handle(), QStringLiteral("ANA"), demoPassword);
        grantRight(c.handle(), QStringLiteral("DEMO"), form, QStringLiteral("print"));
        createRole(c.handle(), QStringLiteral("KORVA_USER"), rolePassword);
        createAdministrator(c.handle(), QStringLiteral("ADMIN"),
                            adminPassword.isEmpty() ? generatePassword() : adminPassword);
    }
    file.publish();
}

}  // namespace hostdb
