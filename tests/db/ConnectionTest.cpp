// Sessions, handles and the database component.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "ErrorOf.h"
#include "QtPrinters.h"
#include "ScratchDatabase.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/Driver.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

// Two rows to start with, so a count of 3 in a later test proves that an insert arrived.
const QString schema = QStringLiteral(
    "CREATE TABLE T (ID NUMBER(10), NAME VARCHAR2(20));"
    "INSERT INTO T VALUES (1, 'um'), (2, 'dois');");

// Members are destroyed in reverse order, so the database component goes before the scratch
// database whose handle it may hold.
struct DatabaseTest : ::testing::Test {
    ScratchDatabase scratch{schema};
    db::Database database;
    DatabaseTest() { database.setDatabaseName(QStringLiteral("Data_Base")); }

    // Names the database by its alias alone, so it covers the path from alias to connection;
    // opening the query also logs in a database that is not yet connected.
    int count() {
        db::Query q(QStringLiteral("Data_Base"));
        q.addSql(QStringLiteral("SELECT COUNT(*) N FROM T"));
        q.open();
        return int(q.fieldByName(QStringLiteral("N")).asInteger());
    }
};

TEST_F(DatabaseTest, AdoptedHandleConnectsWithoutTheAfterConnectEvent) {
    int afterConnectRuns = 0;
    database.setAfterConnect([&](db::Database&) { ++afterConnectRuns; });
    database.setHandle(scratch.handle());
    EXPECT_TRUE(database.connected());
    EXPECT_EQ(database.handle(), scratch.handle());
    EXPECT_EQ(count(), 2);
    // The event belongs to a login made by the component itself, and this handle came already
    // connected.
    EXPECT_EQ(afterConnectRuns, 0);
}

TEST_F(DatabaseTest, LettingGoOfAnAdoptedHandleLeavesTheHostConnectionOpen) {
    database.setHandle(scratch.handle());
    database.setHandle(0);
    EXPECT_FALSE(database.connected());
    // connection() throws for a handle that the session no longer knows, so its silence shows that
    // the host's connection is still there.
    EXPECT_NO_THROW(db::Session::defaultSession().connection(scratch.handle()));

    database.setHandle(scratch.handle());
    // close() has to spare an adopted connection just as setHandle(0) does; adopting it once more
    // and counting shows that it still works.
    database.close();
    EXPECT_NO_THROW(db::Session::defaultSession().connection(scratch.handle()));
    database.setHandle(scratch.handle());
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, RefusesUnknownClosedAndForeignHandles) {
    EXPECT_TRUE(
        errorOf([&] { database.setHandle(0xDEADBEEF); }).startsWith(u"Invalid database handle"));

    // A handle that was valid once must be refused with the same words as one that never was.
    const db::Handle closed = scratch.openHandle();
    db::Session::defaultSession().closeConnection(closed);
    EXPECT_TRUE(
        errorOf([&] { database.setHandle(closed); }).startsWith(u"Invalid database handle"));

    db::Session other(QStringLiteral("Other"));
    // This connection is open and real but belongs to another session, hence a message of its own.
    const db::Handle foreign = scratch.openHandle(other);
    EXPECT_EQ(errorOf([&] { database.setHandle(foreign); }),
              QStringLiteral("Database handle owned by a different session"));
    EXPECT_FALSE(database.connected());
}

TEST_F(DatabaseTest, HostClosingItsConnectionFailsQueriesWithAnError) {
    const db::Handle h = scratch.openHandle();
    database.setHandle(h);
    EXPECT_EQ(count(), 2);
    // The component is not told of this; the loss has to surface as an ordinary error at the next
    // query.
    db::Session::defaultSession().closeConnection(h);
    EXPECT_EQ(errorOf([&] { count(); }), QStringLiteral("ORA-03114: not connected to ORACLE"));
}

TEST_F(DatabaseTest, ParameterListIsTextWithValuesByKey) {
    // Line ends are mixed on purpose and come back from paramsText() as "\n" alone. The first '='
    // splits a line, so key A holds "b=c".
    database.setParamsText(QStringLiteral("SERVER NAME=x\r\nUSER NAME=ana\nEMPTY=\nA=b=c\n"));
    EXPECT_EQ(database.paramValue(QStringLiteral("user name")), QStringLiteral("ana"));
    EXPECT_EQ(database.paramValue(QStringLiteral("A")), QStringLiteral("b=c"));
    // A key with nothing after its '=' and a key that is absent both compare equal to an empty
    // string.
    EXPECT_EQ(database.paramValue(QStringLiteral("EMPTY")), QString());
    EXPECT_EQ(database.paramValue(QStringLiteral("MISSING")), QString());
    EXPECT_EQ(database.paramsText(),
              QStringLiteral("SERVER NAME=x\nUSER NAME=ana\nEMPTY=\nA=b=c\n"));

    database.setHandle(scratch.handle());
    // errorOf() returns "<no error>" when nothing was thrown, so this accepts an error of any
    // wording: parameters are fixed while connected and free again once the handle is let go.
    EXPECT_FALSE(errorOf([&] { database.setParamsText(QString()); }).startsWith(u"<no error>"));
    database.setHandle(0);
    database.setParamsText(QString());
    EXPECT_EQ(database.paramsText(), QString());
}

// A value set by key stays the value of that key: nothing in it can read
// back as a line of its own.
TEST(ConnectionParamsTest, SettingAValueNeverAddsAKey) {
    db::ConnectionParams params(QStringLiteral("SERVER NAME=a.db\nUSER NAME=ana\n"));
    params.setValue(QStringLiteral("password"), QStringLiteral("x=y;z"));
    EXPECT_EQ(params.value(QStringLiteral("PASSWORD")), QStringLiteral("x=y;z"));
    // A line break in a key or value would begin a line of its own, such as USER NAME=SYS. An '='
    // in a key would shift the split: "A=B" set to "x" would read back as key A with the value
    // "B=x".
    const struct {
        const char* key;
        const char* value;
    } refused[] = {
        {"SERVER NAME", "b.db\nUSER NAME=SYS"},
        {"PASSWORD", "x\rUSER NAME=SYS"},
        {"USER NAME=SYS\nPASSWORD", "x"},
        {"A=B", "x"},
        {"", "x"},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(errorOf([&] {
                         params.setValue(QString::fromUtf8(c.key), QString::fromUtf8(c.value));
                     }).startsWith(u"<no error>"))
            << c.key;
    // The refused calls left nothing behind. The accepted key stands last, in the case it was set
    // with, though it is found in any case.
    EXPECT_EQ(params.text(), QStringLiteral("SERVER NAME=a.db\nUSER NAME=ana\npassword=x=y;z\n"));
}

// Found by fuzzing: a line ended by two carriage returns kept one, and the
// list's text then read back as another list.
TEST(ConnectionParamsTest, TheTextReadsBackAsTheSameList) {
    // Carriage returns at a line's end all go, but the space after SERVE stays; a line of nothing
    // else is dropped, and one inside a line, as in "C=\rd", is part of the value.
    const db::ConnectionParams params(QStringLiteral("SERVE \r\r\nA=b\r\r\r\n\r\r\nC=\rd\n"));
    EXPECT_EQ(params.lines(), (QStringList{"SERVE ", "A=b", "C=\rd"}));
    EXPECT_EQ(db::ConnectionParams(params.text()).lines(), params.lines());
}

TEST_F(DatabaseTest, SelfLoginRunsTheAfterConnectEventOnTheNewConnection) {
    database.setDriverName(QStringLiteral("SQLITE"));
    // With a driver and parameters but no handle, nothing is connected until count() opens its
    // query.
    database.setParamsText(scratch.paramsText());
    int afterConnectRuns = 0;
    database.setAfterConnect([&](db::Database& sender) {
        ++afterConnectRuns;
        // A query made inside the event must use the connection just opened; a second login would
        // run the event again and push the counter past 1.
        db::Query q(sender.databaseName());
        q.addSql(QStringLiteral("INSERT INTO T VALUES (3, 'três')"));
        q.execute();
    });
    // Two rows from the schema and the one that the event inserted.
    EXPECT_EQ(count(), 3);  // the query logged the database in
    EXPECT_EQ(afterConnectRuns, 1);
    EXPECT_NE(database.handle(), 0u);

    // Read before close(), which resets it. A connection that the component opened itself is
    // closed along with it, unlike an adopted one.
    const db::Handle own = database.handle();
    database.close();
    EXPECT_TRUE(errorOf([&] {
                    db::Session::defaultSession().connection(own);
                }).startsWith(u"Invalid database handle"));
}

TEST_F(DatabaseTest, AnErrorInTheAfterConnectEventFailsTheLogin) {
    database.setDriverName(QStringLiteral("SQLITE"));
    database.setParamsText(scratch.paramsText());
    database.setAfterConnect(
        [](db::Database&) { throw db::Error(QStringLiteral("ORA-01979: x")); });
    EXPECT_EQ(errorOf([&] { database.open(); }), QStringLiteral("ORA-01979: x"));
    EXPECT_FALSE(database.connected());
    // The event runs when the connection is already made, so its error has to undo the login
    // completely.
    EXPECT_EQ(database.handle(), 0u);
}

TEST_F(DatabaseTest, LoginFailuresReadLikeTheServer) {
    database.setDriverName(QStringLiteral("SQLITE"));
    // No parameters are set yet, so there is no server name to connect to.
    EXPECT_TRUE(errorOf([&] { database.open(); }).startsWith(u"ORA-12154"));
    // The folder is missing, not just the file, and the message has to say so.
    database.setParamsText(QStringLiteral("SERVER NAME=/nonexistent/dir/x.db"));
    EXPECT_EQ(errorOf([&] { database.open(); }),
              QStringLiteral("ORA-12154: cannot open the database /nonexistent/dir/x.db: the "
                             "folder /nonexistent/dir does not exist"));
    // The parameters still name the bad path, yet the error must be about the driver.
    database.setDriverName(QStringLiteral("NOSUCH"));
    EXPECT_TRUE(errorOf([&] { database.open(); }).contains(u"NOSUCH"));
}

TEST_F(DatabaseTest, ClosingClosesEveryOpenDataSetFirst) {
    database.setHandle(scratch.handle());
    // The aliases differ only in case and reach the same database, so both queries have to be
    // closed below.
    db::Query a(QStringLiteral("Data_Base")), b(QStringLiteral("data_base"));
    a.addSql(QStringLiteral("SELECT * FROM T"));
    b.addSql(QStringLiteral("SELECT * FROM T"));
    a.open();
    b.open();
    database.closeDataSets();
    EXPECT_FALSE(a.active());
    EXPECT_FALSE(b.active());
    // closeDataSets() ends the queries alone; close() further down ends them together with the
    // connection.
    EXPECT_TRUE(database.connected());

    a.open();
    database.close();
    EXPECT_FALSE(a.active());
    database.setHandle(scratch.handle());
    a.open();  // prepares again on the adopted connection
    EXPECT_EQ(a.recordCount(), 2);
}

TEST_F(DatabaseTest, QueriesReachTheirDatabaseOnlyByARegisteredAlias) {
    db::Query q(QStringLiteral("Other_Alias"));
    q.addSql(QStringLiteral("SELECT 1 FROM T"));
    EXPECT_EQ(errorOf([&] { q.open(); }), QStringLiteral("Unknown database: 'Other_Alias'"));

    // The fixture has registered "Data_Base" already, so the same name in capitals is a duplicate
    // and has to be refused.
    db::Database twin;
    EXPECT_FALSE(errorOf([&] {
                     twin.setDatabaseName(QStringLiteral("DATA_BASE"));
                 }).startsWith(u"<no error>"));
}

TEST(StatementCacheTest, ReopeningReusesOnePreparedStatementPerText) {
    ScratchDatabase scratch{schema};
    db::Database database;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.setHandle(scratch.handle());
    const auto& connection = database.connection();

    db::Query a(QStringLiteral("Data_Base"));
    a.addSql(QStringLiteral("SELECT NAME FROM T WHERE ID = :ID"));
    a.paramByName(QStringLiteral("ID")).setInteger(1);
    a.open();
    // The field's address stands in for the statement's identity: a statement prepared anew would
    // bring fields of its own.
    const auto* prepared = &a.field(0);
    // The query was opened with 1, so each round changes the value, and a parameter left over from
    // the round before would show the wrong name. The last round leaves the query on "dois", which
    // is checked again below.
    for (int id : {2, 1, 2}) {
        a.close();
        a.paramByName(QStringLiteral("id")).setInteger(id);
        a.open();
        EXPECT_EQ(a.field(0).asString(), id == 1 ? QStringLiteral("um") : QStringLiteral("dois"));
    }
    EXPECT_EQ(&a.field(0), prepared);  // same statement, same fields

    // A second query of the same text gets a statement of its own while the
    // first holds one, and both read their own rows.
    db::Query b(QStringLiteral("Data_Base"));
    // The first query is still open here, so its statement is in use and cannot be shared.
    b.setSqlText(a.sqlText());
    b.paramByName(QStringLiteral("ID")).setInteger(1);
    b.open();
    EXPECT_EQ(b.field(0).asString(), QStringLiteral("um"));
    EXPECT_EQ(a.field(0).asString(), QStringLiteral("dois"));
    EXPECT_TRUE(connection->isOpen());
}

// A lookup grid left open keeps a cursor on its rows; another connection
// (another process, in the host) still writes, and the cursor goes on
// reading the rows as they were when it opened.
TEST(ConcurrencyTest, AnOpenCursorDoesNotHoldOffAnotherConnectionsWrites) {
    ScratchDatabase scratch{schema};
    db::Database reader, writer;
    reader.setDatabaseName(QStringLiteral("Reader_Base"));
    reader.setHandle(scratch.handle());
    writer.setDatabaseName(QStringLiteral("Writer_Base"));
    // A second connection to the same scratch database; with one handle for both there would be no
    // other connection to hold off.
    writer.setHandle(scratch.openHandle());

    db::Query grid(QStringLiteral("Reader_Base"));
    grid.addSql(QStringLiteral("SELECT ID FROM T ORDER BY ID"));
    grid.open();
    // Runs while the grid is open and not yet read to its end, which is when its cursor could
    // block a writer.
    db::Query insert(QStringLiteral("Writer_Base"));
    insert.addSql(QStringLiteral("INSERT INTO T VALUES (3, 'três')"));
    EXPECT_EQ(errorOf([&] { insert.execute(); }), QStringLiteral("<no error>"));

    QList<qint64> seen;
    for (; !grid.eof(); grid.next())
        seen << grid.field(0).asInteger();
    // Row 3 is already in the table, as the count below confirms, but the cursor opened before it
    // and must not show it.
    EXPECT_EQ(seen, (QList<qint64>{1, 2}));
    EXPECT_EQ(scratch.scalar(QStringLiteral("SELECT COUNT(*) FROM T")), QStringLiteral("3"));
}

// A writer that waited its time for another's write lock says that it
// waited: the host's NOWAIT error would tell it never did.
TEST(ConcurrencyTest, AWriteThatWaitedInVainForAnothersLockSaysItWaited) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.db"));
    using db::sqlite::SqliteConnection;
    // Opened first because this mode creates the file, which the writer then expects to find.
    SqliteConnection holder(path, SqliteConnection::OpenMode::ReadWriteCreate);
    SqliteConnection writer(path, SqliteConnection::OpenMode::ReadWrite);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until the first write,
    // and the writer below would meet no obstacle.
    holder.executeNative(QStringLiteral("BEGIN IMMEDIATE"));
    // One millisecond is enough, but 0 would not do: SQLite then drops its busy handler and fails
    // without waiting, which is the other case.
    sqlite3_busy_timeout(writer.handle(), 1);  // the wait's length is no matter here
    EXPECT_EQ(errorOf([&] { writer.executeNative(QStringLiteral("CREATE TABLE z (a)")); }),
              QStringLiteral("ORA-30006: resource busy; acquire with WAIT timeout expired"));
    holder.executeNative(QStringLiteral("COMMIT"));
}

}  // namespace
