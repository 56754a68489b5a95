// The host's login and what it leaves in the session for the plug-in, on a
// small demo database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "DemoDatabase.h"
#include "ErrorOf.h"
#include "HostSession.h"
#include "QtPrinters.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

// The demo database is created with this password and the tests log in with it. The first test
// searches the session table for its fragment s3nha, so a new value here needs a new search
// pattern there, or that check passes without looking for anything real.
const QString password = QStringLiteral("s3nha-demo");
// Contains a space and double quotes, so the tests that enable the role also cover a password with
// such characters.
const QString rolePassword = QStringLiteral("papel \"2026\"");

class HostSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before createDemoDatabase, because file() dereferences dir to build the path.
        dir = new QTemporaryDir;
        hostdb::DemoOptions options;
        options.invoices = 10;
        hostdb::createDemoDatabase(file(), options, password, rolePassword);
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the directory and the database in it.
        delete dir;
        dir = nullptr;
    }
    static QString file() { return dir->filePath(QStringLiteral("demo.db")); }

    // Rows of a native statement on the session's own connection (where its
    // rows of KORVA.KORVA_SESSION are), columns joined by '|', NULL as "<null>".
    static QStringList rows(const host::HostSession& session, const QString& sql) {
        // The session must be logged in: the connection found for its handle is dereferenced here,
        // and the cast to a reference throws std::bad_cast if it is not an SQLite connection.
        auto& connection = dynamic_cast<db::sqlite::SqliteConnection&>(
            *db::Session::defaultSession().connection(session.handle()));
        // Held in a named variable so that it lasts until the function returns and covers both the
        // preparing and the stepping of the statement.
        const db::sqlite::SqliteConnection::TrustedScope owner(connection);
        sqlite3* db = connection.handle();
        sqlite3_stmt* s = nullptr;
        QStringList out;
        // On an error s stays null: the test is marked as failed, the loop is skipped, finalizing
        // null does nothing and the caller gets an empty list.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(db);
        // An INSERT is carried out by the first step, which returns no row, so the same helper
        // serves for writing and gives an empty list.
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                columns << (sqlite3_column_type(s, i) == SQLITE_NULL
                                ? QStringLiteral("<null>")
                                : QString::fromUtf8(
                                      reinterpret_cast<const char*>(sqlite3_column_text(s, i))));
            out << columns.join(u'|');
        }
        sqlite3_finalize(s);
        return out;
    }

    static QTemporaryDir* dir;
};

QTemporaryDir* HostSessionTest::dir = nullptr;

TEST_F(HostSessionTest, LeavesTheConnectionParametersButNeverThePassword) {
    host::HostSession session;
    session.logIn(file(), QStringLiteral("demo"), password);
    // An assertion, because rows() below cannot work without a connection.
    ASSERT_NE(session.handle(), 0u);
    session.enableRole(QStringLiteral("KORVA_USER"), rolePassword);
    // Rows left behind before go; rows of others stay.
    rows(session, QStringLiteral("INSERT INTO \"KORVA.KORVA_SESSION\" VALUES "
                                 "('*BDE*USER NAME', 'OLD', 0), ('OUTRO*BDE*', 'x', 9)"));
    // Language 2 and company 1, as the expected rows LANGUAGE|2|3 and DEFAULT COMPANY|1|4 show;
    // the last number is the row's position. The old USER NAME row must be gone, while OUTRO*BDE*
    // does not begin with *BDE* and stays.
    session.writeSessionParameters(2, 1);

    EXPECT_EQ(
        rows(session, QStringLiteral("SELECT NAME, C_VALUE, N_VALUE FROM \"KORVA.KORVA_SESSION\" "
                                     "ORDER BY N_VALUE")),
        (QStringList{"*BDE*SERVER NAME|" + file() + "|1", "*BDE*USER NAME|DEMO|2",
                     "*BDE*LANGUAGE|2|3", "*BDE*DEFAULT COMPANY|1|4", "OUTRO*BDE*|x|9"}));
    EXPECT_TRUE(
        rows(session, QStringLiteral("SELECT 1 FROM \"KORVA.KORVA_SESSION\" WHERE C_VALUE LIKE "
                                     "'%s3nha%' OR NAME LIKE '%PASSWORD%'"))
            .isEmpty());

    // Written again, the rows replace those of before.
    session.writeSessionParameters(3, 1);
    // In LIKE the asterisks are plain characters, so OUTRO*BDE* is left out. Four values, not
    // eight, show that nothing was added twice.
    EXPECT_EQ(rows(session, QStringLiteral("SELECT C_VALUE FROM \"KORVA.KORVA_SESSION\" "
                                           "WHERE NAME LIKE '*BDE*%' ORDER BY N_VALUE")),
              (QStringList{file(), "DEMO", "3", "1"}));
}

TEST_F(HostSessionTest, SetsTheSessionsCompany) {
    host::HostSession session;
    session.logIn(file(), QStringLiteral("DEMO"), password);
    session.enableRole(QStringLiteral("KORVA_USER"), rolePassword);
    // The query reaches the session's connection through the alias alone; the session object is
    // not passed to it.
    db::Query q(QLatin1String(host::hostDatabaseAlias));
    q.setSqlText(QStringLiteral("select korva.pkg_korva.get_empresa e from dual"));
    q.open();
    EXPECT_TRUE(q.field(0).isNull());
    // Closed here and opened again after setCompany, so that the function is evaluated anew
    // instead of the old row being read.
    q.close();

    session.setCompany(2);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2);
    q.close();
    EXPECT_TRUE(errorOf([&] { session.setCompany(999); }).startsWith(u"ORA-20001"));
}

TEST_F(HostSessionTest, RefusesABadLogin) {
    struct Case {
        QString file;
        QString user;
        QString password;
        const char* error;
    } cases[] = {
        {file(), "DEMO", "errada", "ORA-01017: invalid username/password; logon denied"},
        {file(), "DEMO", "", "ORA-01017: invalid username/password; logon denied"},
        {file(), "NINGUEM", password, "ORA-01017: invalid username/password; logon denied"},
        {dir->filePath("missing.db"), "DEMO", password, "ORA-12154"},
    };
    // A new session for each case, so that the zero handle checked at the end comes from this
    // failed login and not from an earlier one. An unknown user and a wrong password must give the
    // same message.
    for (const Case& c : cases) {
        host::HostSession session;
        EXPECT_TRUE(errorOf([&] {
                        session.logIn(c.file, c.user, c.password);
                    }).startsWith(QLatin1String(c.error)))
            << c.user.toStdString() << " " << c.file.toStdString();
        EXPECT_EQ(session.handle(), 0u);
    }
}

TEST_F(HostSessionTest, EnablesTheRoleWithoutEverQuotingItsPassword) {
    host::HostSession session;
    session.logIn(file(), QStringLiteral("DEMO"), password);
    EXPECT_EQ(errorOf([&] { session.enableRole(QStringLiteral("KORVA_USER"), rolePassword); }),
              QStringLiteral("<no error>"));

    // Begins with the role's name, which a message may well quote; the check below therefore looks
    // for "secret", the part that can come from the password alone.
    const QString wrong = QStringLiteral("KORVA_USER-secret");
    const QString message =
        errorOf([&] { session.enableRole(QStringLiteral("KORVA_USER"), wrong); });
    EXPECT_TRUE(message.startsWith(u"ORA-01979")) << message.toStdString();
    EXPECT_FALSE(message.contains(u"secret")) << message.toStdString();
    EXPECT_TRUE(errorOf([&] {
                    session.enableRole(QStringLiteral("KORVA_USER"), QString());
                }).startsWith(u"ORA-01979"));
}

}  // namespace
