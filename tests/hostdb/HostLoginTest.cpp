// Logging in to the host database through the one driver "ORACLE": a
// database file or a PostgreSQL server's URL, the same accounts, the same
// refusals, and a server URL's password kept out of every message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ApplicationRole.h"
#include "ErrorOf.h"
#include "HostOnEngine.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/postgres/PgConnection.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;
using ::testing::HasSubstr;

// Compared whole with EXPECT_EQ, so a refusal that told a wrong password from an unknown account
// would fail.
const QString denied = QStringLiteral("ORA-01017: invalid username/password; logon denied");
// What errorOf() is expected to return when the call throws nothing.
const QString allowed = QStringLiteral("<no error>");

class HostLoginTest : public HostOnEngine {
protected:
    // The role password given here must match the one the dialect test hands to
    // enableRoleOnConnect().
    void SetUp() override {
        build(QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                             "VALUES (1, 'Um')"),
              QStringLiteral("papel"));
        // GTEST_SKIP inside build() returns from build() alone. Without this check SetUp() would
        // go on with a session that build() never named.
        if (IsSkipped()) return;
        session.setDriverName(QStringLiteral("ORACLE"));
    }

    // Closes first, so one session can serve a whole table of logins. After a success the session
    // stays open for scalar().
    QString logIn(const QString& user, const QString& password) {
        session.close();
        // The three-argument arg() replaces all markers in one pass, so a percent sign in the
        // server's URL or in a password is not taken for a marker.
        session.setParamsText(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
                                  .arg(database(), user, password));
        return errorOf([&] { session.open(); });
    }

    // Reads the first column of the first row. The query finds the session by the database name
    // set in build(), so no fixture object is needed.
    static QVariant scalar(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        q.open();
        return q.field(0).value();
    }
};

TEST_P(HostLoginTest, AccountsLogInWithTheirPasswordAndAreRefusedAlikeOtherwise) {
    // Case and blanks around the name are forgiven, but the password's case counts: the same
    // letters in capitals are refused.
    const struct {
        const char* what;
        QString user;
        QString password;
        QString outcome;
    } cases[] = {
        {"the account's password", demo, QStringLiteral("s3nha"), allowed},
        {"the name in lower case, with blanks", u' ' + demo.toLower() + u' ',
         QStringLiteral("s3nha"), allowed},
        {"a wrong password", demo, QStringLiteral("S3NHA"), denied},
        {"no password", demo, QString(), denied},
        {"no user", QString(), QStringLiteral("s3nha"), denied},
        {"an unknown account", demo + QStringLiteral("_X"), QStringLiteral("s3nha"), denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(logIn(c.user, c.password), c.outcome);
    }
}

TEST_P(HostLoginTest, TheSessionSpeaksTheHostsDialectAndReachesTablesThroughTheRole) {
    // Has to come before the login, because the role is enabled as part of connecting.
    enableRoleOnConnect(session, QStringLiteral("papel"));
    ASSERT_EQ(logIn(demo.toLower(), QStringLiteral("s3nha")), allowed);
    // The name was typed in lower case, yet the session must report the account's own spelling.
    EXPECT_EQ(scalar(QStringLiteral("select user from dual")).toString(), demo);
    EXPECT_EQ(scalar(QStringLiteral("select nvl(max(razao_social), '-') || '' from "
                                    "korva_fis.empresa where codigo_empresa = 1"))
                  .toString(),
              QStringLiteral("Um"));
    // decode has to match null with null, which a plain SQL equality never does.
    EXPECT_EQ(
        scalar(QStringLiteral("select decode(substr('', 0), null, 'vazio') from dual")).toString(),
        QStringLiteral("vazio"));
}

INSTANTIATE_ON_BOTH_ENGINES(HostLoginTest);

// A file that is not the host's database comes out of a failed login as it
// went in: another program's database keeps its journal mode, an empty file
// stays empty, and nothing is left beside them.
TEST(HostFileTest, AFailedLoginLeavesAForeignFileAsItWas) {
    QTemporaryDir dir;
    const QString foreign = dir.filePath(QStringLiteral("notes.db"));
    {
        // The inner block closes this connection before the file's bytes are first read. The
        // journal mode matters because SQLite records a switch to WAL in the file header, where
        // the byte comparison would see it.
        SqliteConnection c(foreign, SqliteConnection::OpenMode::ReadWriteCreate);
        c.executeNative(
            QStringLiteral("PRAGMA journal_mode = DELETE; "
                           "CREATE TABLE nota (texto TEXT); "
                           "INSERT INTO nota VALUES ('lembrete')"));
    }
    const QString empty = dir.filePath(QStringLiteral("empty.db"));
    // The temporary QFile creates the file and closes it at the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Notes, not a database.\n");
    }
    // An unreadable file yields a marker instead of no bytes, so it cannot pass for the empty one.
    const auto contents = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    // SQLite accepts an empty file as a database without tables, hence the same message as for the
    // foreign database.
    const struct {
        QString file;
        const char* says;
    } cases[] = {
        {foreign, "holds none of the host's tables"},
        {empty, "holds none of the host's tables"},
        {text, "the file is not a database"},
    };
    hostdb::registerHostDriver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QByteArray before = contents(c.file);
        db::Database database;
        database.setDatabaseName(QStringLiteral("Foreign"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(
            QStringLiteral("SERVER NAME=%1\nUSER NAME=DEMO\nPASSWORD=s3nha\n").arg(c.file));
        EXPECT_THAT(errorOf([&] { database.open(); }).toStdString(), HasSubstr(c.says));
        EXPECT_TRUE(contents(c.file) == before) << "the file was changed";
    }
    // By now each Database of the loop is destroyed, so a journal or other side file still here
    // was left behind. QDir sorts by name, which fixes the expected order.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"empty.db", "notes.db", "notes.txt"}));
}

TEST(ServerUrlTest, AUrlTheClientCannotReadIsQuotedWithoutItsPassword) {
    hostdb::registerHostDriver();
    db::Database database;
    database.setDatabaseName(QStringLiteral("Unreadable"));
    database.setDriverName(QStringLiteral("ORACLE"));
    // The bracket before the IPv6 address is never closed, which makes the URL unreadable.
    database.setParamsText(QStringLiteral(
        "SERVER NAME=postgresql://erp:Pw4Url@[::1/erp\nUSER NAME=DEMO\nPASSWORD=s3nha\n"));
    const QString error = errorOf([&] { database.open(); });
    // Proves that the login failed with a message; otherwise the password's absence below would
    // prove nothing.
    EXPECT_TRUE(error.startsWith(QLatin1String("ORA-"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String("Pw4Url"))) << error.toStdString();
}

}  // namespace
