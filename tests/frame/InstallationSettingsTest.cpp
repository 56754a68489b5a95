// The installation's settings file: read when only its owner can read it
// and write it, and when it holds plain settings, each on its line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "InstallationSettings.h"
#include "QtPrinters.h"

namespace {

// These tests load settings files from temporary folders and check either the fields read or the
// message of the refusal. writeFile puts the given bytes into settings.ini and returns its path
// for InstallationSettings::load; refusal turns a thrown error into its text, so that refusals can
// be compared as strings. The permissions are set after the file is written and closed, so the
// final mode is the one asked for, whatever the umask gave at creation.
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

// A valid file shared by several tests, so that a refusal there can only come from the permissions
// or the size. Both sections have a password key, which only the section tells apart.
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

// The message load() refuses `path` with, or "<read>".
QString refusal(const QString& path) {
    try {
        // The settings read are dropped, as only the refusal matters here; an exception that is no
        // std::runtime_error passes through and fails the test.
        InstallationSettings::load(path);
    } catch (const std::runtime_error& e) {
        return QString::fromStdString(e.what());
    }
    // This text holds none of the phrases the tests look for, so a file wrongly accepted fails
    // their checks.
    return QStringLiteral("<read>");
}

TEST(InstallationSettingsTest, RefusesAFileOthersCanReadOrWriteAndNamesIt) {
    constexpr QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // One extra right at a time, so each bit must be enough for a refusal: modes 0604, 0602, 0640
    // and 0620.
    for (const QFileDevice::Permission other : {QFileDevice::ReadOther, QFileDevice::WriteOther,
                                                QFileDevice::ReadGroup, QFileDevice::WriteGroup}) {
        QTemporaryDir dir;
        const QString path = writeFile(dir, text, owner | other);
        const QString message = refusal(path);
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"chmod 600")) << message.toStdString();
        // The message names the file but must not give away the password in it.
        EXPECT_FALSE(message.contains(u"segredo"));
    }
}

// A folder or a pipe in the file's place is refused at once; reading a pipe
// would wait for a writer that never comes.
TEST(InstallationSettingsTest, RefusesWhatIsNoRegularFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe.ini"));
    // The pipe gets no rights for group or others, so its mode cannot be what refuses it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {folder, pipe})
        EXPECT_EQ(refusal(path),
                  QStringLiteral("O arquivo de configuração %1 não é um arquivo comum; ele não foi "
                                 "usado.")
                      .arg(path));
}

TEST(InstallationSettingsTest, RefusesWhatIsNoSettingsFileOrNoPlainValueOnOneLine) {
    struct Case {
        const char* name;
        // The image gives its length, 17, because a plain literal would end at its first NUL,
        // after 8 bytes.
        QByteArray content;
        const char* says;
    } cases[] = {
        {"image", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17),
         "não é um arquivo de configuração"},
        {"prose", "Configure the database here.\n", "não é um arquivo de configuração"},
        {"hash comment", "# database\n[database]\nuser_name=A\n",
         "não é um arquivo de configuração"},
        // Escapes in the file that would add keys to the connection's parameter list.
        {"line feed", "[database]\nservice_name=/srv/h.db\\nUSER NAME=SYS\n", "quebra de linha"},
        {"carriage return", "[database]\nuser_name=\"A\\rB\"\n", "quebra de linha"},
        {"control", "[role]\npassword=a\\x1b\n", "quebra de linha"},
        {"list", "[database]\npassword=a,b\n", "não é um texto simples"},
        {"bytes", "[database]\npassword=@ByteArray(abc)\n", "não é um texto simples"},
        // Typed values that QSettings reads as no value at all.
        {"invalid", "[database]\npassword=@Invalid()\n", "não é um texto simples"},
        {"broken variant", "[role]\npassword=@Variant(\\0\\0\\0\\x7f)\n", "não é um texto simples"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // With the owner's rights alone, only the content is left as a reason to refuse.
        const QString path =
            writeFile(dir, c.content, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QString message = refusal(path);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says)))
            << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << c.name;
    }
}

// A file far bigger than any settings file is refused before it is read: a
// sparse file takes no disk space but would take QSettings gigabytes.
TEST(InstallationSettingsTest, RefusesAFileTooBigForSettings) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, text, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile f(path);
    // 2 << 30 is 2147483648, one more than a 32-bit int holds, hence the qint64. The valid text
    // stays at the start of the file, so the size is what must refuse it.
    ASSERT_TRUE(f.resize(qint64(2) << 30));
    const QString message = refusal(path);
    EXPECT_TRUE(message.contains(u"mais de 1024 KiB")) << message.toStdString();
    EXPECT_TRUE(message.contains(path));

    // Exactly 1024 KiB is still within the limit. The NUL bytes after the text may get the file
    // refused for another reason, so only the size message is ruled out.
    ASSERT_TRUE(f.resize(1024 * 1024));
    EXPECT_FALSE(refusal(path).contains(u"KiB"));
}

// What the README says about quoting holds.
TEST(InstallationSettingsTest, QuotedValuesKeepSemicolonsCommasQuotesAndAts) {
    QTemporaryDir dir;
    const QString path = writeFile(dir,
                                   "[database]\n"
                                   "service_name=/srv/a#b.db ; where the host keeps it\n"
                                   "user_name=\"A;B\"\n"
                                   "password=\"x;y,z #\\\"q\\\\\"\n"
                                   "[role]\n"
                                   "password=@@papel\n",
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const InstallationSettings s = InstallationSettings::load(path);
    EXPECT_EQ(s.serviceName, QStringLiteral("/srv/a#b.db"));
    EXPECT_EQ(s.userName, QStringLiteral("A;B"));
    EXPECT_EQ(s.password, QStringLiteral("x;y,z #\"q\\"));
    EXPECT_EQ(s.rolePassword, QStringLiteral("@papel"));
}

// A missing file is no error: load returns empty values instead of throwing.
TEST(InstallationSettingsTest, AMissingFileHasNoValues) {
    const InstallationSettings s =
        InstallationSettings::load(QStringLiteral("/nonexistent/settings.ini"));
    EXPECT_TRUE(s.serviceName.isEmpty());
    EXPECT_TRUE(s.rolePassword.isEmpty());
}

}  // namespace
