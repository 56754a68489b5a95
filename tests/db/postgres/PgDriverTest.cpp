// The PostgreSQL driver against a running server.
#include <gtest/gtest.h>
#include <malloc.h>
#include <signal.h>

#include <QDateTime>
#include <QScopeGuard>
#include <QUrl>
#include <functional>

#include "ErrorOf.h"
#include "QtPrinters.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/RowStore.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"

namespace {

QString serverUrl() {
    return qEnvironmentVariable("ERP_TEST_PG_URL");
}

std::shared_ptr<db::postgres::PgConnection> connect(const QString& extraParams = {}) {
    db::postgres::PgDriver driver;
    const db::ConnectionParams params(QStringLiteral("SERVER NAME=") + serverUrl() + u'\n' +
                                      extraParams);
    return std::static_pointer_cast<db::postgres::PgConnection>(driver.connect(params));
}

using Row = std::vector<QVariant>;

struct PgDriverTest : ::testing::Test {
    std::shared_ptr<db::postgres::PgConnection> connection;

    void SetUp() override {
        if (serverUrl().isEmpty())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        connection = connect();
    }

    // Runs `sql` with `values` bound in parameter order; the rows as the
    // engine reads them, each column by its type.
    std::vector<Row> rows(const QString& sql, const std::vector<QVariant>& values = {},
                          const std::vector<db::DataType>& types = {}) {
        std::unique_ptr<db::Statement> statement = connection->acquire(sql);
        for (size_t i = 0; i < values.size(); ++i)
            statement->bind(int(i), values[i], i < types.size() ? types[i] : db::DataType::String);
        db::RowStore store;
        store.reset(statement->columnCount());
        while (statement->step())
            statement->readRow(store);
        std::vector<Row> out;
        for (int r = 0; r < store.rowCount(); ++r) {
            Row row;
            for (int c = 0; c < store.columnCount(); ++c)
                row.push_back(store.at(r, c).value(statement->columnType(c)));
            out.push_back(row);
        }
        connection->release(std::move(statement));
        return out;
    }
};

TEST_F(PgDriverTest, LogsInByUrlAndReportsBadLoginsClearly) {
    EXPECT_EQ(connection->userName(), QStringLiteral("erp"));

    const QString port = QString::number(QUrl(serverUrl()).port());
    struct Case {
        QString params;
        const char* start;
    } cases[] = {
        {QStringLiteral("PASSWORD=not-the-password"), "ORA-01017: invalid username/password"},
        {QStringLiteral("USER NAME=nobody_here"), "ORA-01017: invalid username/password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.toStdString());
        const QString message = errorOf([&] { connect(c.params); });
        EXPECT_TRUE(message.startsWith(QLatin1String(c.start))) << message.toStdString();
        EXPECT_FALSE(message.contains(QLatin1String("not-the-password")));
    }

    db::postgres::PgDriver driver;
    struct UrlCase {
        QString url;
        const char* start;
    } urls[] = {
        {QStringLiteral("postgresql://erp@no-such-host.invalid:%1/erp").arg(port), "ORA-12545"},
        {QStringLiteral("postgresql://erp@127.0.0.1:1/erp"), "ORA-12541: TNS:no listener"},
        {QString(), "ORA-12154"},
    };
    for (const UrlCase& c : urls) {
        SCOPED_TRACE(c.url.toStdString());
        const QString message = errorOf(
            [&] { driver.connect(db::ConnectionParams(QStringLiteral("SERVER NAME=") + c.url)); });
        EXPECT_TRUE(message.startsWith(QLatin1String(c.start))) << message.toStdString();
    }
}

TEST_F(PgDriverTest, ValuesRoundTripAsTheEngineTypesThem) {
    connection->executeNative(QStringLiteral(
        "CREATE TEMP TABLE t (i int8, n numeric(10), d numeric(12,2), f float8, s varchar(20),"
        " day date, at timestamp, b bytea, ok boolean)"));
    const QByteArray bytes("\x00\xff\x01 :a", 6);
    const QDateTime at(QDate(2024, 2, 29), QTime(23, 59, 58));
    const std::vector<db::DataType> types{
        db::DataType::Integer,  db::DataType::Integer, db::DataType::Float,
        db::DataType::Float,    db::DataType::String,  db::DataType::Date,
        db::DataType::DateTime, db::DataType::Blob,    db::DataType::Integer};
    const QString insert = QStringLiteral(
        "INSERT INTO t VALUES (:i, :n, :d, :f, :s, :day, :at, :b, :ok::int::boolean)");
    rows(insert,
         {qlonglong(-9007199254740993LL), 1234567890LL, 1234.5, 0.1, QStringLiteral("ação: ''x"),
          QDate(1999, 12, 31), at, bytes, 1},
         types);
    rows(insert, std::vector<QVariant>(9), types);  // every value NULL

    std::unique_ptr<db::Statement> select = connection->acquire(QStringLiteral("SELECT * FROM t"));
    const std::vector<db::DataType> expectedTypes{
        db::DataType::Integer,  db::DataType::Integer, db::DataType::Float,
        db::DataType::Float,    db::DataType::String,  db::DataType::DateTime,
        db::DataType::DateTime, db::DataType::Blob,    db::DataType::Integer};
    for (int c = 0; c < select->columnCount(); ++c)
        EXPECT_EQ(select->columnType(c), expectedTypes[size_t(c)]) << c;
    EXPECT_EQ(select->columnName(5), QStringLiteral("day"));
    connection->release(std::move(select));

    const std::vector<Row> got = rows(QStringLiteral("SELECT * FROM t ORDER BY i NULLS LAST"));
    ASSERT_EQ(got.size(), 2u);
    const Row expected{qlonglong(-9007199254740993LL),
                       qlonglong(1234567890),
                       1234.5,
                       0.1,
                       QStringLiteral("ação: ''x"),
                       QDateTime(QDate(1999, 12, 31), QTime(0, 0)),
                       at,
                       bytes,
                       qlonglong(1)};
    for (size_t c = 0; c < expected.size(); ++c) {
        EXPECT_EQ(got[0][c], expected[c]) << c;
        EXPECT_TRUE(got[1][c].isNull()) << c;
    }
}

TEST_F(PgDriverTest, ServerSideValuesReadAsTheEngineKeepsThem) {
    const std::vector<Row> got = rows(
        QStringLiteral("SELECT TIMESTAMP '2024-05-06 07:08:09.987654' AS a, 12.50::numeric AS b,"
                       " 7::numeric AS c, 'NaN'::float8 AS d, ''::text AS e"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0], QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    EXPECT_EQ(got[0][1], 12.5);
    EXPECT_EQ(got[0][2], qlonglong(7));  // a whole number of an unconstrained numeric
    EXPECT_TRUE(std::isnan(got[0][3].toDouble()));
    EXPECT_EQ(got[0][4], QString());
    EXPECT_FALSE(got[0][4].isNull());
}

TEST_F(PgDriverTest, OneValueServesEveryUseOfAName) {
    std::unique_ptr<db::Statement> statement = connection->acquire(
        QStringLiteral("SELECT :x::int + :X::int AS twice, :y || ':x' AS label"));
    ASSERT_EQ(statement->parameterCount(), 2);
    EXPECT_EQ(statement->parameterName(0), QStringLiteral("x"));
    EXPECT_EQ(statement->parameterName(1), QStringLiteral("y"));
    connection->release(std::move(statement));

    const std::vector<Row> got =
        rows(QStringLiteral("SELECT :x::int + :X::int AS twice, :y || ':x' AS label"),
             {21, QStringLiteral("n")}, {db::DataType::Integer, db::DataType::String});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0], qlonglong(42));
    EXPECT_EQ(got[0][1], QStringLiteral("n:x"));
}

// As many parameters as the driver can describe run; one more is refused
// before it reaches the server, and the connection stays.
TEST_F(PgDriverTest, AStatementWithMoreParametersThanTheDriverReadsIsRefusedBeforeSending) {
    const auto inList = [](int count) {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names << QStringLiteral(":p%1").arg(i);
        return QStringLiteral(
                   "SELECT count(*) AS n FROM generate_series(1, 10) AS g"
                   " WHERE g IN (%1)")
            .arg(names.join(u','));
    };
    std::vector<QVariant> values;
    for (int i = 1; i <= 7498; ++i)
        values.push_back(i);
    EXPECT_EQ(rows(inList(7498), values,
                   std::vector<db::DataType>(values.size(), db::DataType::Integer))[0][0],
              qlonglong(10));
    EXPECT_EQ(errorOf([&] { connection->acquire(inList(7499)); }),
              QStringLiteral("ORA-03001: unimplemented feature (more than 7498 distinct "
                             "parameters in one statement)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT 1 AS v"))[0][0], qlonglong(1));
}

// Heap in use: what holding a result in memory would show.
size_t heapInUse() {
    return mallinfo2().uordblks;
}

TEST_F(PgDriverTest, LargeResultsStreamWithoutFillingMemory) {
    const QString sql = QStringLiteral(
        "SELECT g, repeat('x', 1000) AS pad FROM generate_series(1, 100000) AS g ORDER BY g");
    std::unique_ptr<db::Statement> statement = connection->acquire(sql);
    db::RowStore row;
    const size_t before = heapInUse();
    size_t peak = before;
    qint64 count = 0;
    qint64 sum = 0;
    while (statement->step()) {
        row.reset(statement->columnCount());
        statement->readRow(row);
        ++count;
        sum += row.at(0, 0).integer();
        if (count % 5000 == 0) peak = std::max(peak, heapInUse());
    }
    EXPECT_EQ(count, 100000);
    EXPECT_EQ(sum, qint64(100000) * 100001 / 2);
    // The result is some 100 MB; a few rows at a time is well under 10.
    EXPECT_LT(peak - before, size_t(10) << 20);
    connection->release(std::move(statement));
}

TEST_F(PgDriverTest, AnotherStatementMayRunWhileRowsStream) {
    std::unique_ptr<db::Statement> outer =
        connection->acquire(QStringLiteral("SELECT g FROM generate_series(1, 1000) AS g"));
    db::RowStore store;
    store.reset(1);
    ASSERT_TRUE(outer->step());
    outer->readRow(store);

    EXPECT_EQ(rows(QStringLiteral("SELECT 'inner' AS v"))[0][0], QStringLiteral("inner"));
    connection->executeNative(QStringLiteral("SET application_name = 'busy'"));

    while (outer->step())
        outer->readRow(store);
    ASSERT_EQ(store.rowCount(), 1000);
    EXPECT_EQ(store.at(999, 0).integer(), 1000);

    // Released half read: the connection is free at once for the next one.
    outer->reset();
    ASSERT_TRUE(outer->step());
    connection->release(std::move(outer));
    EXPECT_EQ(rows(QStringLiteral("SELECT 1 AS v"))[0][0], qlonglong(1));
}

TEST_F(PgDriverTest, AStatementIsPreparedOnceAndReused) {
    const QString sql = QStringLiteral("SELECT :v::int * 2 AS d");
    const QString prepared = QStringLiteral("SELECT count(*) FROM pg_prepared_statements");
    for (int v : {1, 2, 3})
        EXPECT_EQ(rows(sql, {v}, {db::DataType::Integer})[0][0], qlonglong(2 * v));
    // The query's own statement and the counting one.
    EXPECT_EQ(rows(prepared)[0][0], qlonglong(2));

    std::unique_ptr<db::Statement> first = connection->acquire(sql);
    const db::Statement* const address = first.get();
    connection->release(std::move(first));
    std::unique_ptr<db::Statement> again = connection->acquire(sql);
    EXPECT_EQ(again.get(), address);
    again.reset();  // dropped: deallocated on the server
    EXPECT_EQ(rows(prepared)[0][0], qlonglong(1));
}

TEST_F(PgDriverTest, ServerErrorsReadAsTheHostsAndKeepTheSqlState) {
    connection->executeNative(QStringLiteral("CREATE TEMP TABLE u (id int PRIMARY KEY)"));
    connection->executeNative(QStringLiteral("INSERT INTO u VALUES (1)"));
    struct Case {
        const char* sql;
        const char* start;
        const char* state;
    } cases[] = {
        {"SELECT * FROM missing_table", "ORA-00942: table or view does not exist", "42P01"},
        {"SELECT nope FROM u", "ORA-00904: \"NOPE\": invalid identifier", "42703"},
        {"INSERT INTO u VALUES (1)", "ORA-00001: unique constraint violated", "23505"},
        {"SELECT 1 / (id - 1) FROM u", "ORA-01476: divisor is equal to zero", "22012"},
        {"SELEC 1", "ORA-00900: invalid SQL statement", "42601"},
        {"SELECT 'x'::int", "ORA-01722: invalid number", "22P02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString message = errorOf([&] { rows(QString::fromUtf8(c.sql)); });
        EXPECT_TRUE(message.startsWith(QLatin1String(c.start))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("SQLSTATE ") + QLatin1String(c.state)))
            << message.toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM u"))[0][0], qlonglong(1));

    connection->close();
    EXPECT_EQ(errorOf([&] { rows(QStringLiteral("SELECT 1")); }),
              QStringLiteral("ORA-03114: not connected to ORACLE"));
}

// The server process of a session stopped (SIGSTOP) while in scope, as a
// frozen server would be.
class FrozenBackend {
public:
    explicit FrozenBackend(pid_t pid) : pid_(pid), stopped_(::kill(pid, SIGSTOP) == 0) {}
    ~FrozenBackend() {
        if (stopped_) ::kill(pid_, SIGCONT);
    }
    bool stopped() const { return stopped_; }

private:
    pid_t pid_;
    bool stopped_;
};

pid_t backendPid(db::postgres::PgConnection& c) {
    return pid_t(c.queryNative(QStringLiteral("SELECT pg_backend_pid()")).at(0).at(0).toInt());
}

// A connection made while ERP_PG_RESPONSE_TIMEOUT is `seconds`.
std::shared_ptr<db::postgres::PgConnection> connectWithTimeout(const QByteArray& seconds) {
    const QByteArray saved = qgetenv("ERP_PG_RESPONSE_TIMEOUT");
    qputenv("ERP_PG_RESPONSE_TIMEOUT", seconds);
    const auto restore = qScopeGuard([&] {
        if (saved.isNull())
            qunsetenv("ERP_PG_RESPONSE_TIMEOUT");
        else
            qputenv("ERP_PG_RESPONSE_TIMEOUT", saved);
    });
    return connect();
}

TEST_F(PgDriverTest, AServerThatStopsAnsweringIsGivenUpAfterTheResponseTimeout) {
    const auto native = connectWithTimeout("1");
    const auto streaming = connectWithTimeout("1");
    // Prepared while the server answers, run once it has stopped.
    std::unique_ptr<db::Statement> prepared =
        streaming->acquire(QStringLiteral("SELECT g FROM generate_series(1, 3) AS g"));
    const struct {
        std::shared_ptr<db::postgres::PgConnection> connection;
        std::function<void()> run;
    } cases[] = {
        {native, [&] { native->queryNative(QStringLiteral("SELECT 1")); }},
        {streaming, [&] { prepared->step(); }},
    };
    for (const auto& c : cases) {
        const FrozenBackend frozen(backendPid(*c.connection));
        if (!frozen.stopped()) GTEST_SKIP() << "the test may not stop the server's processes";
        EXPECT_EQ(errorOf(c.run),
                  QStringLiteral("ORA-12609: TNS:Receive timeout occurred (the server did not "
                                 "answer within 1 s; the connection was closed)"));
        EXPECT_EQ(errorOf([&] { c.connection->queryNative(QStringLiteral("SELECT 1")); }),
                  QStringLiteral("ORA-03114: not connected to ORACLE"));
    }
    prepared.reset();

    EXPECT_EQ(errorOf([] { connectWithTimeout("soon"); }),
              QStringLiteral("ORA-12154: ERP_PG_RESPONSE_TIMEOUT must be a whole number of "
                             "seconds (0: no limit), not 'soon'"));
}

// A lock waited for until lock_timeout is the host's wait timeout, not its
// NOWAIT refusal.
TEST_F(PgDriverTest, ALockWaitedForInVainSaysItWaited) {
    const auto holder = connect();
    holder->executeNative(QStringLiteral("BEGIN; SELECT pg_advisory_xact_lock(20261218)"));
    connection->executeNative(QStringLiteral("SET lock_timeout = '10ms'"));
    const QString message =
        errorOf([&] { rows(QStringLiteral("SELECT pg_advisory_xact_lock(20261218)")); });
    EXPECT_TRUE(message.startsWith(QLatin1String(
        "ORA-30006: resource busy; acquire with WAIT timeout expired [SQLSTATE 55P03")))
        << message.toStdString();
}

TEST_F(PgDriverTest, QueriesReachTheServerThroughTheDriverName) {
    db::postgres::registerPostgresDriver();
    db::Database database;
    database.setDatabaseName(QStringLiteral("Pg_Base"));
    database.setDriverName(QStringLiteral("PostgreSQL"));
    database.setParamsText(QStringLiteral("SERVER NAME=") + serverUrl());
    database.open();

    db::Query query(QStringLiteral("Pg_Base"));
    query.addSql(QStringLiteral("SELECT :n::int + 1 AS next, 'ok' AS word"));
    query.paramByName(QStringLiteral("n")).setValue(41);
    query.open();
    EXPECT_EQ(query.fieldByName(QStringLiteral("NEXT")).asInteger(), 42);
    EXPECT_EQ(query.fieldByName(QStringLiteral("word")).asString(), QStringLiteral("ok"));
    query.close();
    database.close();
}

}  // namespace
