#include "DemoDatabaseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    if (!QDir().mkpath(target.absolutePath()))
        throw db::Error(QStringLiteral("Cannot create the folder %1.")
                            .arg(QDir::toNativeSeparators(target.absolutePath())));
    // Built under a name of this process's own, so that a run stopped half-way
    // leaves no half-made demo database behind under the real name.
    const QString part =
        target.absoluteDir().filePath(QStringLiteral(".%1.%2.part")
                                          .arg(target.fileName())
                                          .arg(QCoreApplication::applicationPid()));
    QFile::remove(part);
    hostdb::DemoOptions options;
    options.seed = 1;
    options.invoices = 1000;
    hostdb::createDemoDatabase(part, options, demoPassword, rolePassword);
    QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFile::rename(part, target.absoluteFilePath())) {
        QFile::remove(part);
        throw db::Error(QStringLiteral("Cannot create the demo database %1 (made by another "
                                       "program at the same time?).")
                            .arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
}

}  // namespace host
