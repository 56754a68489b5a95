/*
 * Locates the demo database and builds it there with the passwords the caller hands in. The
 * target's folder is made first, and a failure there ends the call before any database work
 * begins.
 */
#include "DemoDatabaseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "DemoDatabase.h"
#include "db/Error.h"

namespace host {

QString demoDatabasePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(folder).filePath(QStringLiteral("demo.db"));
}

void createDemoDatabaseFile(const QString& path, const QString& demoPassword,
                            const QString& rolePassword) {
    const QFileInfo target(path);
    // mkpath makes missing parent folders too and succeeds for a folder that already exists.
    if (!QDir().mkpath(target.absolutePath()))
        throw db::Error(QCoreApplication::translate("host", "Não foi possível criar a pasta %1.")
                            .arg(QDir::toNativeSeparators(target.absolutePath())));
    hostdb::DemoOptions options;
    options.seed = 1;
    options.invoices = 1000;
    hostdb::createDemoDatabase(target.absoluteFilePath(), options, demoPassword, rolePassword);
}

}  // namespace host
