// The built plug-in, loaded the way the host loads it, with its exports
// called on a stand-in host database.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "Accounts.h"
#include "HostDriver.h"
#include "HostSchema.h"
#include "QtPrinters.h"
#include "Screen.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;
using DBSyncFn = void (*)(std::uint32_t, std::uint32_t, std::uint32_t);
using OpenReportFn = void (*)(std::uint32_t, std::uint32_t);
using LibExitFn = void (*)();

// The library is loaded once, as a host loads it once; the tests run in
// order on it and the last one releases it.
class PluginExportsTest : public ::testing::Test {
protected:
    // Static, because gtest builds a new fixture object for each test while the loaded library and
    // the host's login have to last through the whole suite.
    static inline QTemporaryDir* dir = nullptr;
    static inline QString path;
    static inline db::Handle handle = 0;
    static inline void* library = nullptr;
    static inline DBSyncFn dbSync = nullptr;
    static inline OpenReportFn openReport = nullptr;
    static inline LibExitFn libExit = nullptr;
    Screen screen;

    // The order matters: the schema, account and role exist before logIn uses them, and the
    // environment names the settings file before dlopen runs the plug-in's load-time code.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("host.db"));
        {
            // The block ends this set-up connection before the host logs in on the same file.
            SqliteConnection c(path, SqliteConnection::OpenMode::ReadWriteCreate);
            hostdb::createSchema(c.handle());
            hostdb::createAccount(c.handle(), QStringLiteral("DEMO"), QStringLiteral("s3nha"));
            hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"), QStringLiteral("PAPEL1"));
            c.executeNative(
                QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                               "VALUES (1, 'Um'), (3, 'Três');"));
        }
        // The installation's settings: the plug-in's own login and the role's password.
        const QString settings = dir->filePath(QStringLiteral("settings.ini"));
        QFile f(settings);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[database]\nservice_name=%1\nuser_name=DEMO\npassword=s3nha\n[role]"
                               "\npassword=PAPEL1\n")
                    .arg(path)
                    .toUtf8());
        f.close();
        // Access for the owner alone is part of the set-up: PluginStartUpTest expects a box when
        // others may read the file.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("CONFERENCIA_NOTA_ENTRADA_SETTINGS", settings.toLocal8Bit());

        hostdb::registerHostDriver();
        logIn();
        // RTLD_NOW resolves the plug-in's symbols here, so a missing one makes dlopen fail instead
        // of a later call. RTLD_LOCAL keeps its symbols out of the lookup for libraries loaded
        // afterwards.
        library = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        // The function pointers stay null after a failed load, and SetUp then fails each test
        // before its body runs.
        if (!library) return;
        // dlsym finds exports by their plain names and returns an untyped address, so the compiler
        // cannot compare the aliases at the top with the plug-in's real signatures. A changed
        // parameter list has to be changed there too.
        dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
        openReport =
            reinterpret_cast<OpenReportFn>(dlsym(library, "ex_relatorio_conferencia_nota_entrada"));
        libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
    }

    static void TearDownTestSuite() {
        // The plug-in goes first, while the host's connection is still open, and the directory
        // last, because its destructor removes host.db and settings.ini.
        if (library) dlclose(library);
        db::Session::defaultSession().closeConnection(handle);
        delete dir;
    }

    void SetUp() override {
        ASSERT_NE(library, nullptr) << dlerror();
        ASSERT_TRUE(dbSync && openReport && libExit);
    }

    // The host logs in (again) and enables the role: a new session reads
    // the server's clock setting.
    static void logIn() {
        // A handle of 0 means that no login has happened yet, as on the first call from
        // SetUpTestSuite. Later calls replace the handle, so a test has to pass the new one to
        // dbSync afterwards.
        if (handle) db::Session::defaultSession().closeConnection(handle);
        db::ConnectionParams login;
        login.setValue(QStringLiteral("SERVER NAME"), path);
        login.setValue(QStringLiteral("USER NAME"), QStringLiteral("DEMO"));
        login.setValue(QStringLiteral("PASSWORD"), QStringLiteral("s3nha"));
        handle = db::Session::defaultSession().openConnection(QStringLiteral("ORACLE"), login);
        db::Database host;
        host.setDatabaseName(QStringLiteral("Host_Base"));
        host.setHandle(handle);
        // Only the name ties the query to the database object, so host has to be set up before the
        // query runs and outlive it.
        db::Query q(QStringLiteral("Host_Base"));
        q.setSqlText(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY PAPEL1"));
        q.execute();
    }

    // Runs a statement on the host's own connection.
    QVariant hostScalar(const QString& sql) {
        db::Database host;
        host.setDatabaseName(QStringLiteral("Host_Base"));
        host.setHandle(handle);
        db::Query q(QStringLiteral("Host_Base"));
        q.setSqlText(sql);
        // Reads the first column of the first row without testing for an empty result, so the
        // statement has to return a row.
        q.open();
        return q.field(0).value();
    }
    void hostExecute(const QString& sql) {
        db::Database host;
        host.setDatabaseName(QStringLiteral("Host_Base"));
        host.setHandle(handle);
        db::Query q(QStringLiteral("Host_Base"));
        q.setSqlText(sql);
        q.execute();
    }
    void setServerClockOffset(qint64 seconds) {
        // Writes through a second connection. The host's open session keeps its old offset, so
        // callers follow this with logIn and then dbSync on the new handle.
        SqliteConnection c(path, SqliteConnection::OpenMode::ReadWrite);
        hostdb::setClockOffset(c.handle(), seconds);
    }
};

TEST_F(PluginExportsTest, DBSyncHarvestsTheSessionRowsOnTheHostsConnection) {
    hostExecute(
        QStringLiteral("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES "
                       "('*BDE*USER NAME', 'DEMO', 2)"));
    hostExecute(
        QStringLiteral("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES "
                       "('*BDE*LANGUAGE', '2', 1)"));
    hostExecute(QStringLiteral(
        "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('X*BDE*Y', 'fica', 3)"));
    dbSync(0, handle, 0);
    // Three rows went in. The two whose names begin with *BDE* are harvested, and X*BDE*Y stays
    // because its mark is inside the name; a match anywhere in the name would leave 0.
    EXPECT_EQ(hostScalar(QStringLiteral("select count(*) from korva.korva_session")).toInt(), 1);
    // Called again with no new rows: nothing to harvest, and nothing fails.
    EXPECT_NO_THROW(dbSync(0, handle, 0));
}

TEST_F(PluginExportsTest, AnInvalidHandleReachesTheHostAsAnError) {
    // The exception has to leave through the exported function and still be caught here as
    // std::exception; an export that let nothing through would end the process instead.
    EXPECT_THROW(dbSync(0, 0xDEAD, 0), std::exception);
}

TEST_F(PluginExportsTest, TheModalReportChecksTheServerClock) {
    dbSync(0, handle, 0);
    // The clocks are running here, so the cases keep a few seconds away from the limit of 10800.
    // With an offset of 10805, a local reading taken 4 seconds after the server's still leaves
    // 10801. ClockCheckTest covers the exact limit with fixed times.
    struct Case {
        qint64 offsetSeconds;
        const char* shown;
    } cases[] = {
        {3 * 3600 - 2, "window: Notas Entrada"},
        {-(3 * 3600 - 2), "window: Notas Entrada"},
        {3 * 3600 + 5, "box: Data/hora do servidor é muito diferente do computador local."},
        {-(3 * 3600 + 5), "box: Data/hora do servidor é muito diferente do computador local."},
    };
    for (const Case& c : cases) {
        setServerClockOffset(c.offsetSeconds);
        logIn();
        dbSync(0, handle, 0);

        // One Screen serves all four cases, so what the previous case showed has to go before the
        // comparison below.
        screen.seen.clear();
        screen.boxCaptions.clear();
        // Watching starts before the call because a modal report does not return to the test while
        // its window is open.
        screen.watch();
        openReport(0, 1);
        EXPECT_EQ(screen.seen, QStringList{QString::fromUtf8(c.shown)}) << c.offsetSeconds;
        for (const QString& caption : screen.boxCaptions)
            EXPECT_EQ(caption, QStringLiteral("Conferência Notas Entrada"));
    }
}

TEST_F(PluginExportsTest, OnlyTheLowByteMakesTheReportModal) {
    // A day apart, which only a new session of the host sees: no check without the modal flag.
    setServerClockOffset(24 * 3600);
    logIn();
    dbSync(0, handle, 0);
    const QDateTime server = hostScalar(QStringLiteral("select sysdate from dual")).toDateTime();
    // Proves that the new session really sees the shifted clock; without this, a report that opens
    // with no warning would prove nothing. The limit of 23 hours leaves room below the 24 that
    // were set.
    ASSERT_GT(QDateTime::currentDateTime().secsTo(server), 23 * 3600);

    screen.watch();  // a warning would be a modal box
    // 256 is 0x100: not zero as a whole, but its low byte is 0, so it has to act like the plain 0
    // in the next call. The modal test passes 1.
    openReport(0, 256);
    openReport(0, 0);
    EXPECT_TRUE(screen.seen.isEmpty()) << screen.seen.join(u'\n').toStdString();
    int reports = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"F_Relatorio_Conferencia_Nota_Entrada" && w->isVisible()) ++reports;
    // Neither call was modal, so both returned with their windows still open, one for each call.
    EXPECT_EQ(reports, 2);
}

// Last: the library's release, twice, and what a late call then does.
TEST_F(PluginExportsTest, LibExitTwiceThenNothingButUnloading) {
    // Host and plug-in share one QApplication, which is how the test can see the plug-in's
    // windows. Hidden ones are listed too, and the names are sorted because topLevelWidgets
    // promises no order.
    const auto windows = [] {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(u"F_PesquisaGlobal")) names << w->objectName();
        names.sort();
        return names;
    };
    // Made at load, hidden until a caller opens them.
    EXPECT_EQ(windows(), (QStringList{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                      "F_PesquisaGlobal5Report"}));
    libExit();
    // The multi-select dialog stays for the unload.
    EXPECT_EQ(windows(), QStringList{"F_PesquisaGlobal5Report"});
    libExit();
    // The host's session is still open under this handle, so the error comes from the released
    // library and not from a bad handle as in the 0xDEAD test.
    EXPECT_THROW(dbSync(0, handle, 0), std::exception);
}

}  // namespace
