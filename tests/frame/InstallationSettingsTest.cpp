// The installation's settings file: read when only its owner can read it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "InstallationSettings.h"
#include "QtPrinters.h"

namespace {

QString writeFile(const QTemporaryDir& dir, const QByteArray& text,
                  QFileDevice::Permissions permissions) {
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    f.close();
    f.setPermissions(permissions);
    return path;
}

const QByteArray text =
    "[database]\nservice_name=/srv/"
    "host.db\nuser_name=ADMIN\npassword=segredo\n[role]\npassword=PAPEL1\n";

TEST(InstallationSettingsTest, ReadsAFileOnlyItsOwnerCanRead) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, text, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const InstallationSettings s = InstallationSettings::load(path);
    EXPECT_EQ(s.serviceName, QStringLiteral("/srv/host.db"));
    EXPECT_EQ(s.userName, QStringLiteral("ADMIN"));
    EXPECT_EQ(s.password, QStringLiteral("segredo"));
    EXPECT_EQ(s.rolePassword, QStringLiteral("PAPEL1"));
}

TEST(InstallationSettingsTest, RefusesAFileOthersCanReadAndNamesIt) {
    QTemporaryDir dir;
    const QString path = writeFile(
        dir, text, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    try {
        InstallationSettings::load(path);
        FAIL() << "a readable settings file was used";
    } catch (const std::runtime_error& e) {
        const QString message = QString::fromStdString(e.what());
        EXPECT_TRUE(message.contains(path));
        EXPECT_TRUE(message.contains(u"chmod 600"));
        EXPECT_FALSE(message.contains(u"segredo"));
    }
}

TEST(InstallationSettingsTest, AMissingFileHasNoValues) {
    const InstallationSettings s =
        InstallationSettings::load(QStringLiteral("/nonexistent/settings.ini"));
    EXPECT_TRUE(s.serviceName.isEmpty());
    EXPECT_TRUE(s.rolePassword.isEmpty());
}

}  // namespace
