#include "DemoDatabase.h"

#include <QFile>
#include <QFileInfo>

#include "Accounts.h"
#include "HostSchema.h"
#include "PasswordHash.h"
#include "db/Error.h"
#include "db/sqlite/SqliteConnection.h"

namespace hostdb {

void createDemoDatabase(const QString& path, const DemoOptions& options,
                        const QString& demoPassword, const QString& rolePassword,
                        const QString& adminPassword) {
    if (QFileInfo::exists(path))
        throw db::Error(QStringLiteral("%1 exists already; nothing was changed").arg(path));
    const QString form = QString::fromUtf16(reportForm);
    try {
        db::sqlite::SqliteConnection c(path,
                                       db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
        createSchema(c.handle());
        generateDemoData(c.handle(), options);
        createAccount(c.handle(), QStringLiteral("DEMO"), demoPassword);
        createAccount(c.handle(), QStringLiteral("ANA"), demoPassword);
        grantRight(c.handle(), QStringLiteral("DEMO"), form, QStringLiteral("print"));
        createRole(c.handle(), QStringLiteral("KORVA_USER"), rolePassword);
        createAdministrator(c.handle(), QStringLiteral("ADMIN"),
                            adminPassword.isEmpty() ? generatePassword() : adminPassword);
    } catch (const db::Error&) {
        QFile::remove(path);  // a half-made file is no demo database
        throw;
    }
}

}  // namespace hostdb
