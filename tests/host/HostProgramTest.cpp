// Whole runs of the built erp-host: start-up errors, and scripted runs
// against the recording stand-in plug-in.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "DemoDatabase.h"
#include "NewDatabaseFile.h"
#include "QtPrinters.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

const QString password = QStringLiteral("s3nha-host");

struct HostRun {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList hostLines;  // the lines of err that the host wrote, not Qt
    QStringList calls;      // what the stand-in plug-in recorded
};

class HostProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        hostdb::DemoOptions options;
        options.invoices = 10;
        hostdb::createDemoDatabase(database(), options, password, QStringLiteral("papel"));
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static QString database() { return dir->filePath(QStringLiteral("demo.db")); }
    // A named pipe beside the database, made on first use.
    static QString pipe() {
        const QString path = dir->filePath(QStringLiteral("pipe.db"));
        if (!QFileInfo::exists(path)) mkfifo(QFile::encodeName(path).constData(), 0600);
        return path;
    }

    // Runs erp-host with the passwords of the account and the role in its
    // environment, never on its command line.
    HostRun run(const QStringList& arguments, QProcessEnvironment environment = {}) {
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("calls.log"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ERP_HOST_PASSWORD"), password);
        env.insert(QStringLiteral("FAKE_PLUGIN_LOG"), log);
        env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("ERP_HOST_ROLE_PASSWORD"), QStringLiteral("papel"));
        for (const QString& key : environment.keys())
            env.insert(key, environment.value(key));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ERP_HOST_PATH), arguments);
        HostRun r;
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "erp-host did not finish";
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        for (const QString& line : r.err.split(u'\n'))
            if (line.startsWith(u"erp-host: ")) r.hostLines << line;
        QFile f(log);
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            r.calls = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        lastDataHome = QFileInfo::exists(work.filePath(QStringLiteral("data/erp-host/demo.db")));
        return r;
    }

    static QStringList scripted(const QString& mode) {
        return QStringList{"--database", database(), "--plugin", FAKE_PLUGIN_PATH} +
               QStringList{"--company", "2", "--language", "3", "--open-report", mode} +
               QStringList{"--quit-after-report", "--quit-after", "30", "--errors-to-stderr"};
    }

    // What the stand-in found through the handle in DBSync.
    static QString sessionSeen(int language, int company) {
        return QStringLiteral(
                   "*BDE*SERVER NAME=%1;*BDE*USER NAME=DEMO;*BDE*LANGUAGE=%2;"
                   "*BDE*DEFAULT COMPANY=%3 company=%3")
            .arg(database())
            .arg(language)
            .arg(company);
    }

    static QTemporaryDir* dir;
    bool lastDataHome = false;
};

QTemporaryDir* HostProgramTest::dir = nullptr;

TEST_F(HostProgramTest, AHostThatCannotStartSaysWhyAndExitsWith2) {
    const QString noPlugin = dir->filePath(QStringLiteral("libnothing.so"));
    struct Case {
        QStringList arguments;
        QProcessEnvironment environment;
        QString says;
    } cases[] = {
        {{"--database", database(), "--plugin", noPlugin},
         {},
         "erp-host: Cannot load the report plug-in " + noPlugin},
        {{"--database", database(), "--plugin", FAKE_PLUGIN_INCOMPLETE_PATH},
         {},
         "does not export LibExit."},
        {{"--database", database(), "--user", "ANA", "--plugin", FAKE_PLUGIN_PATH},
         [] {
             QProcessEnvironment e;
             e.insert("ERP_HOST_PASSWORD", "errada");
             return e;
         }(),
         "ORA-01017: invalid username/password; logon denied"},
        {{"--database", dir->filePath("missing.db")}, {}, "missing.db does not exist."},
        // A server's URL is named without its password.
        {{"--database", "postgresql://erp:errada@127.0.0.1:1/erp"},
         {},
         "Cannot log in to postgresql://erp@127.0.0.1:1/erp as DEMO:\nORA-12541"},
        {{"--database", QString::fromUtf8(FAKE_PLUGIN_PATH)},
         {},
         "ORA-12154: cannot open the database " + QString::fromUtf8(FAKE_PLUGIN_PATH) +
             ": the file is not a database"},
        // What is no database file is named as dbtool names it.
        {{"--database", dir->path()},
         {},
         "ORA-12154: cannot open the database " + dir->path() + ": it is a folder, not a file"},
        {{"--database", pipe()},
         {},
         "ORA-12154: cannot open the database " + pipe() + ": it is a pipe, not a file"},
        {{"--database", "/dev/zero"},
         {},
         "ORA-12154: cannot open the database /dev/zero: it is a device, not a file"},
        {{"--database", "/dev/null"},
         {},
         "ORA-12154: cannot open the database /dev/null: it is a device, not a file"},
        {{"--database", database(), "--company", "999"}, {}, "ORA-20001"},
        {{"--database", database()},
         [] {
             QProcessEnvironment e;
             e.insert("ERP_HOST_ROLE_PASSWORD", "errada");
             return e;
         }(),
         "ORA-01979"},
        // Without the role the account reaches none of the host's routines.
        {{"--database", database()},
         [] {
             QProcessEnvironment e;
             e.insert("ERP_HOST_ROLE_PASSWORD", "");
             return e;
         }(),
         "ORA-00904: \"KORVA\".\"PKG_KORVA\".\"SET_EMPRESA\": invalid identifier\nSet "
         "ERP_HOST_ROLE_PASSWORD to the password of the role KORVA_USER"},
        {{"--language", "x"}, {}, "--language needs a whole number"},
    };
    for (Case& c : cases) {
        // In English, the texts these cases were written in; a case's own
        // --language comes later and wins.
        c.arguments.prepend(QStringLiteral("en"));
        c.arguments.prepend(QStringLiteral("--language"));
        c.arguments << QStringLiteral("--errors-to-stderr");
        const HostRun r = run(c.arguments, c.environment);
        EXPECT_EQ(r.exitCode, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(password));
        EXPECT_FALSE(r.err.contains(u"errada"));
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_EQ(r.calls, QStringList()) << c.arguments.join(u' ').toStdString();
    }
}

TEST_F(HostProgramTest, HelpAndWrongOptionsAreAnsweredWithoutADisplay) {
    const struct {
        QStringList arguments;
        int exitCode;
        QString out;
        QString err;
    } cases[] = {
        {{"--help"}, 0, "--database <FILE|URL>", ""},
        {{"-style", "fusion", "--help"}, 0, "--open-report <MODE>", ""},
        {{"--version"}, 0, "erp-host ", ""},
        {{"--bogus"}, 2, "", "erp-host: Unknown option 'bogus'.\nSee erp-host --help.\n"},
        {{"--company", "x"}, 2, "", "--company needs a whole number of at least 1."},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(variable));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ERP_HOST_PATH), c.arguments);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(p.exitCode(), c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(out.contains(c.out)) << out.toStdString();
        EXPECT_TRUE(c.err.isEmpty() ? err.isEmpty() : err.contains(c.err)) << err.toStdString();
        EXPECT_FALSE(out.contains(u"<executable_name>")) << out.toStdString();
    }
}

// The host's own texts: Portuguese unless --language names another.
TEST_F(HostProgramTest, TheHostSpeaksTheSessionsLanguage) {
    const QString missing = dir->filePath(QStringLiteral("missing.db"));
    const struct {
        QStringList language;
        QString says;
    } cases[] = {
        {{}, "O arquivo de banco de dados " + missing + " não existe."},
        {{"--language", "1"}, "O arquivo de banco de dados " + missing + " não existe."},
        {{"--language", "es"}, "El archivo de base de datos " + missing + " no existe."},
        {{"--language", "3"}, "The database file " + missing + " does not exist."},
    };
    for (const auto& c : cases) {
        const HostRun r =
            run(QStringList{"--database", missing, "--errors-to-stderr"} + c.language, {});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
}

TEST_F(HostProgramTest, ADemoDatabaseThatLacksAHostTableSaysWhichOne) {
    QTemporaryDir data;
    const QString demo = data.filePath(QStringLiteral("erp-host/demo.db"));
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("erp-host"))));
    ASSERT_TRUE(QFile::copy(database(), demo));
    {
        db::sqlite::SqliteConnection c(demo, db::sqlite::SqliteConnection::OpenMode::ReadWrite);
        c.executeNative(QStringLiteral("DROP TABLE \"KORVA.CONFIG_SERVIDOR\""));
    }
    QProcessEnvironment home;
    home.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    const HostRun r =
        run({"--plugin", FAKE_PLUGIN_PATH, "--errors-to-stderr", "--language", "en"}, home);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("ORA-00942: table or view does not exist: " + demo +
                               " lacks the host's table KORVA.CONFIG_SERVIDOR\n"
                               "An incomplete demo database can be deleted"))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(u"ORA-01017")) << r.err.toStdString();
    EXPECT_EQ(r.calls, QStringList());
}

TEST_F(HostProgramTest, AModalReportRunsWithTheHostsConnectionAndQuitsWhenItReturns) {
    const HostRun r = run(scripted(QStringLiteral("modal")));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls, (QStringList{"DBSync 0 H 0", sessionSeen(3, 2), "open 0 1", "dialog closed",
                                    "LibExit"}));
    EXPECT_FALSE(r.err.contains(password));
}

TEST_F(HostProgramTest, AModelessReportRunsUntilItsLastWindowCloses) {
    const HostRun r = run(scripted(QStringLiteral("modeless")));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls, (QStringList{"DBSync 0 H 0", sessionSeen(3, 2), "open 0 0", "window closed",
                                    "LibExit"}));
}

// The plug-in, and whatever the host starts, find no password in the
// environment: the host took them out once it had read them.
TEST_F(HostProgramTest, ThePasswordsLeaveTheEnvironmentOnceRead) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("ERP_HOST_ROLE_PASSWORD"), QStringLiteral("papel"));
    environment.insert(QStringLiteral("FAKE_PLUGIN_ENVIRONMENT"),
                       QStringLiteral("ERP_HOST_PASSWORD ERP_HOST_ROLE_PASSWORD FAKE_PLUGIN_LOG"));
    const HostRun r = run({"--database", database(), "--plugin", FAKE_PLUGIN_PATH, "--quit-after",
                           "0", "--errors-to-stderr"},
                          environment);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls,
              (QStringList{"DBSync 0 H 0", sessionSeen(1, 1), "ERP_HOST_PASSWORD unset",
                           "ERP_HOST_ROLE_PASSWORD unset", "FAKE_PLUGIN_LOG set", "LibExit"}));
}

// Nor does the environment block the process started with, which other
// processes read in /proc/PID/environ, and no core dump holds them.
TEST_F(HostProgramTest, NoPasswordStaysInTheStartingEnvironmentOrACoreDump) {
    const auto hex = [](const QString& text) { return QString::fromLatin1(text.toUtf8().toHex()); };
    QProcessEnvironment environment;
    // A variable left alone is found: the look works.
    environment.insert(QStringLiteral("FAKE_PLUGIN_SECRETS"),
                       hex(password) + u' ' + hex("papel") + u' ' + hex("FAKE_PLUGIN_LOG="));
    const HostRun r = run({"--database", database(), "--plugin", FAKE_PLUGIN_PATH, "--quit-after",
                           "0", "--errors-to-stderr"},
                          environment);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls,
              (QStringList{"DBSync 0 H 0", sessionSeen(1, 1),
                           "environ shows FAKE_PLUGIN_LOG=", "dumpable 0 core 0", "LibExit"}));
}

TEST_F(HostProgramTest, ErrorsOfThePluginAreShownAndTheHostGoesOn) {
    QProcessEnvironment failing;
    failing.insert(QStringLiteral("FAKE_PLUGIN_FAIL"), QStringLiteral("1"));
    const HostRun r = run(scripted(QStringLiteral("modal")), failing);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls, (QStringList{"DBSync 0 H 0", "open 0 1", "LibExit"}));
    EXPECT_EQ(r.hostLines,
              (QStringList{"erp-host: ORA-20999: DBSync failed",
                           "erp-host: the report failed to open", "erp-host: LibExit failed"}));
}

TEST_F(HostProgramTest, QuitsAfterTheGivenTimeWithoutAReport) {
    const HostRun r = run({"--database", database(), "--plugin", FAKE_PLUGIN_PATH, "--quit-after",
                           "0.2", "--errors-to-stderr"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls, (QStringList{"DBSync 0 H 0", sessionSeen(1, 1), "LibExit"}));
}

TEST_F(HostProgramTest, MakesTheDemoDatabaseOnFirstUse) {
    const QStringList arguments{"--plugin", FAKE_PLUGIN_PATH, "--quit-after", "0",
                                "--errors-to-stderr"};
    QProcessEnvironment passwords;
    passwords.insert(QStringLiteral("ERP_HOST_ROLE_PASSWORD"), QStringLiteral("papel-novo"));
    HostRun r = run(arguments, passwords);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(lastDataHome);
    ASSERT_EQ(r.calls.size(), 3);
    EXPECT_TRUE(r.calls[1].contains(u"/erp-host/demo.db;*BDE*USER NAME=DEMO"))
        << r.calls[1].toStdString();
    EXPECT_EQ(r.hostLines, QStringList());  // both passwords given: nothing to tell

    // Without passwords the host makes them, uses them for this run, and
    // says so without showing them where no one can press OK.
    QProcessEnvironment none;
    none.insert(QStringLiteral("ERP_HOST_PASSWORD"), QString());
    none.insert(QStringLiteral("ERP_HOST_ROLE_PASSWORD"), QString());
    r = run(arguments, none);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls.size(), 3);
    ASSERT_EQ(r.hostLines.size(), 1);
    EXPECT_TRUE(r.hostLines[0].endsWith(
        u"foi criado com senhas geradas que não podem ser mostradas aqui; defina "
        u"ERP_HOST_PASSWORD e ERP_HOST_ROLE_PASSWORD antes da primeira execução para escolhê-las"))
        << r.hostLines[0].toStdString();
}

// A first run that was killed while it made the demo database left its
// temporary files; the next one removes them, but not those of a first run
// still at work beside it.
TEST_F(HostProgramTest, AFirstRunClearsWhatAnInterruptedOneLeft) {
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("erp-host"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {".demo.db.4711.part", ".demo.db.4711.part-journal"}) {
        QFile left(folder + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    hostdb::NewDatabaseFile running(folder + QStringLiteral("/demo.db"));

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("ERP_HOST_ROLE_PASSWORD"), QStringLiteral("papel"));
    const HostRun r =
        run({"--plugin", FAKE_PLUGIN_PATH, "--quit-after", "0", "--errors-to-stderr"}, environment);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList expected{QStringLiteral("demo.db"), QFileInfo(running.buildPath()).fileName()};
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

}  // namespace
