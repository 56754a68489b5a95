#include "DemoDatabase.h"

#include "Accounts.h"
#include "HostSchema.h"
#include "NewDatabaseFile.h"
#include "db/sqlite/SqliteConnection.h"

namespace hostdb {

void createDemoDatabase(const QString& path, const DemoOptions& options,
                        const QString& demoPassword, const QString& rolePassword) {
    removeLeftovers(path);
    NewDatabaseFile file(path);
    const QString form = QString::fromUtf16(reportForm);
    {
        db::sqlite::SqliteConnection c(file.buildPath(),
                                       db::sqlite::SqliteConnection::OpenMode::ReadWrite);
        createSchema(c.handle());
        generateDemoData(c.handle(), options);
        createAccount(c.handle(), QStringLiteral("DEMO"), demoPassword);
        createAccount(c.handle(), QStringLiteral("ANA"), demoPassword);
        grantRight(c.handle(), QStringLiteral("DEMO"), form, QStringLiteral("print"));
        createRole(c.handle(), QStringLiteral("KORVA_USER"), rolePassword);
    }
    file.publish();
}

}  // namespace hostdb
