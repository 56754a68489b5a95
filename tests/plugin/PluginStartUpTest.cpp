// Loading the plug-in never takes the host down: what goes wrong at load is
// shown once a window can show it, or reaches the host as an error of DBSync.
// Each load runs in a host of its own (plugin_load_probe), so that a load
// that ends the process fails the test instead of the test program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Accounts.h"
#include "HostSchema.h"
#include "QtPrinters.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;

// The service name is not the fixture's database, which the probe receives as an argument. The
// password is the text that no box may show.
const QByteArray settingsText =
    "[database]\nservice_name=/srv/host.db\nuser_name=DEMO\npassword=s3nha\n[role]\n"
    "password=PAPEL1\n";

// The defaults describe a failed run, so load can return the object untouched when the probe did
// not start.
struct ProbeRun {
    bool survived = false;
    QStringList lines;  // what the probe wrote down
    QString errors;
};

class PluginStartUpTest : public ::testing::Test {
protected:
    // Declared before database, whose initializer uses it. Each test has its own fixture object
    // and therefore its own directory, host.db and settings file.
    QTemporaryDir dir;
    QString database = dir.filePath(QStringLiteral("host.db"));

    PluginStartUpTest() {
        SqliteConnection c(database, SqliteConnection::OpenMode::ReadWriteCreate);
        hostdb::createSchema(c.handle());
        hostdb::createAccount(c.handle(), QStringLiteral("DEMO"), QStringLiteral("s3nha"));
        hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"), QStringLiteral("PAPEL1"));
    }

    QString writeSettings(const QByteArray& text, QFileDevice::Permissions permissions) {
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        // Set explicitly after writing, so the file has exactly these bits whatever the umask, and
        // a mode without read access does not get in the way of the writing.
        f.setPermissions(permissions);
        return path;
    }

    // Runs one load in a child process and gathers its result. The settings path goes into the
    // child's environment only, so loads do not affect each other or the test program, and the
    // offscreen platform lets boxes open without a display.
    ProbeRun load(const QString& settings, const QStringList& options = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("CONFERENCIA_NOTA_ENTRADA_SETTINGS"), settings);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(PLUGIN_LOAD_PROBE),
                    QStringList{QStringLiteral(PLUGIN_PATH), database} + options);
        ProbeRun r;
        // Waits without a time limit; false means that there is no finished run to read.
        if (!probe.waitForFinished(-1)) return r;
        // Both parts are needed: a crash is not a NormalExit, while a failed dlopen ends normally
        // with exit code 3.
        r.survived = probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
        // The output ends with a newline, which would otherwise add an empty last entry: "DBSync:
        // ok" and one box give exactly two lines.
        r.lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        r.errors = QString::fromLocal8Bit(probe.readAllStandardError());
        return r;
    }
};

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

TEST_F(PluginStartUpTest, ASettingsFileThatCannotBeUsedIsShownAndTheLibraryGoesOn) {
    const QString othersRead = QStringLiteral("pode ser lido ou alterado por outros usuários");
    struct Case {
        const char* name;
        // A function and not a ready path, because two cases write the same settings.ini. Each
        // file is made just before its own load; made together, the malformed text would replace
        // the first case's file.
        std::function<QString()> make;
        QString shown;
    } cases[] = {
        {"readable by others (umask 022)",
         [&] {
             return writeSettings(settingsText,
                                  ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
         },
         othersRead},
        {"malformed", [&] { return writeSettings("[database\nuser_name\n", ownerOnly); },
         QStringLiteral("não é um arquivo de configuração")},
        // A directory cannot be read even by root, for whom permission bits do not count.
        {"a directory",
         [&] {
             const QString path = dir.filePath(QStringLiteral("settings.d"));
             // The directory has a name of its own because settings.ini already exists as a file
             // when this case runs.
             QDir().mkdir(path, ownerOnly | QFileDevice::ExeOwner);
             return path;
         },
         QStringLiteral("não é um arquivo comum")},
    };
    for (const Case& c : cases) {
        const QString settings = c.make();
        const ProbeRun r = load(settings);
        EXPECT_TRUE(r.survived) << c.name << '\n' << r.errors.toStdString();
        // The probe prints the boxes after the DBSync line, so the box is at index 1. ASSERT stops
        // the test here, before the lines below index a list that is too short.
        ASSERT_EQ(r.lines.size(), 2) << c.name << '\n' << r.lines.join(u'\n').toStdString();
        EXPECT_EQ(r.lines[0], QStringLiteral("DBSync: ok")) << c.name;
        EXPECT_TRUE(r.lines[1].startsWith(u"box: ")) << c.name;
        EXPECT_TRUE(r.lines[1].contains(settings)) << c.name;
        EXPECT_TRUE(r.lines[1].contains(c.shown)) << c.name << ": " << r.lines[1].toStdString();
        EXPECT_FALSE(r.lines[1].contains(u"s3nha")) << c.name;
    }
}

TEST_F(PluginStartUpTest, ASettingsFileItsOwnerCannotReadIsShownAndTheLibraryGoesOn) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file whatever its permission bits";
    // With no access for group or others, this file is not the case of one readable by others;
    // only the reading itself can fail.
    const QString settings = writeSettings(settingsText, QFileDevice::WriteOwner);
    const ProbeRun r = load(settings);
    EXPECT_TRUE(r.survived) << r.errors.toStdString();
    EXPECT_EQ(r.lines, (QStringList{QStringLiteral("DBSync: ok"),
                                    QStringLiteral("box: O arquivo de configuração %1 não pôde "
                                                   "ser lido.")
                                        .arg(settings)}));
}

TEST_F(PluginStartUpTest, TheAliasTakenByTheHostIsAnErrorOfDBSync) {
    // The settings are usable, so the name is the only obstacle: the probe registers Data_Base
    // before dlopen, and the plug-in then fails to register the same name. Survival also shows
    // that dlopen itself succeeded and that the error waited for DBSync.
    const ProbeRun r =
        load(writeSettings(settingsText, ownerOnly), {QStringLiteral("--take-alias")});
    EXPECT_TRUE(r.survived) << r.errors.toStdString();
    // A single line means that no box was shown besides the error.
    ASSERT_EQ(r.lines.size(), 1) << r.lines.join(u'\n').toStdString();
    EXPECT_EQ(r.lines[0], QStringLiteral("DBSync error: A biblioteca de relatórios não pôde ser "
                                         "iniciada: Duplicate database name 'Data_Base'"));
}

}  // namespace
