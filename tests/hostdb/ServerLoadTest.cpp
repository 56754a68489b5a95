// Many sessions at once on one server, each running the entry-invoice
// report's statements and the session routines: every session reads what a
// session alone reads, and keeps its company, its connection rows and its
// accounting inconsistencies to itself.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <latch>
#include <map>
#include <thread>

#include "DemoData.h"
#include "HostSchema.h"
#include "PgScratchDatabase.h"
#include "PgTestLogins.h"
#include "ReportQueryMix.h"
#include "ServerDatabase.h"
#include "db/Error.h"
#include "db/postgres/HostFunctions.h"
#include "db/postgres/PgConnection.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using report_mix::ReportQueryMix;
using report_mix::RoundResult;
using report_mix::SessionWork;

// The expected totals at the end of the test are worked out from these counts, so they can be
// changed without touching the checks.
constexpr int sessions = 32;
constexpr int rounds = 3;
constexpr int invoices = 60;

const QString password = QStringLiteral("l0ad-test");
const QString rolePassword = QStringLiteral("r0le-test");

// What one session did, and what it saw of the tables afterwards.
struct SessionRun {
    // Each thread writes only its own SessionRun, and the test reads it after the threads are
    // joined, so no lock is needed.
    SessionWork work;
    std::vector<RoundResult> rounds;
    // Name, c_value and n_value of each visible row as text, in n_value order, read once after the
    // last round.
    QList<QStringList> ownSessionRows;
    QStringList ownDocuments;  // of the recorded inconsistencies, sorted
    // Stays empty on success; otherwise the message of the failed login or statement, which the
    // main thread reports.
    QString error;
};

// One column of the rows as text, in row order with duplicates kept; a column past a row's end
// gives an empty string.
QStringList texts(const report_mix::Rows& rows, int column) {
    QStringList out;
    for (const QVariantList& row : rows)
        out << row.value(column).toString();
    return out;
}

class ServerLoadTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this one must stay above the
    // server.
    PgTestLogins logins;  // dropped after the database that holds their rights
    std::unique_ptr<PgScratchDatabase> server;
    QString account;

    // Builds the demo in a temporary SQLite file, copies it into a scratch server database, then
    // adds the host functions, the role password and the login that connect() uses. The SQLite
    // source is needed only during this copy. A skip here leaves the server null, and the test
    // body does not run.
    void SetUp() override {
        if (!PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        QTemporaryDir dir;
        // Declared after the directory, so the connection closes before its file is removed.
        db::sqlite::SqliteConnection source(
            dir.filePath(QStringLiteral("demo.db")),
            db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
        hostdb::createSchema(source.handle());
        hostdb::generateDemoData(source.handle(), {1, invoices});
        server = std::make_unique<PgScratchDatabase>();
        const auto admin = server->connect();
        hostdb::createServerDatabase(source.handle(), *admin);
        db::postgres::installHostFunctions(*admin);
        hostdb::setServerRolePassword(*admin, QStringLiteral("KORVA_USER"), rolePassword);
        account = logins.name("LOAD");
        hostdb::createServerAccount(*admin, account, password);
    }

    // Opens a new session on each call. The threads call it at the same time; it only reads fields
    // that SetUp has filled.
    std::shared_ptr<db::Connection> connect() const {
        return report_mix::connectSession(server->url(), account, password, rolePassword);
    }

    // Company codes in ascending order, read over the scratch database's own connection rather
    // than a session login. PostgreSQL folds unquoted names to lower case, hence the quotes.
    std::vector<int> companies() const {
        std::vector<int> codes;
        for (const QStringList& row : server->connect()->queryNative(QStringLiteral(
                 "SELECT \"CODIGO_EMPRESA\" FROM \"KORVA_FIS\".\"EMPRESA\" ORDER BY 1")))
            codes.push_back(row[0].toInt());
        return codes;
    }
};

// The 365 days up to the demo's reference date. The reference reading and the sessions share it,
// so their results can be compared; the company is left for the caller.
ReportFilters demoYear() {
    ReportFilters filters;
    filters.end = hostdb::demoReferenceDate();
    filters.start = filters.end.addDays(-365);
    return filters;
}

// Its rounds, then what it sees of the two tables that keep sessions apart.
void runSession(db::Connection& connection, SessionRun& run) {
    ReportQueryMix mix(connection);
    // Rounds count from 1 because the same number goes into the expected rows and document names
    // later.
    for (int round = 1; round <= rounds; ++round)
        run.rounds.push_back(mix.runRound(run.work, round));
    // No condition on the session: the table itself must show only this session's rows, so another
    // session's row would appear here and fail the comparison.
    for (const QVariantList& row :
         report_mix::run(connection, QStringLiteral("select name, c_value, n_value from "
                                                    "korva.korva_session order by n_value"))) {
        QStringList cells;
        for (const QVariant& cell : row)
            cells << cell.toString();
        run.ownSessionRows << cells;
    }
    run.ownDocuments =
        texts(report_mix::run(connection,
                              QStringLiteral("select documento from "
                                             "korva_fis.inconsistencia_contabilizacao order by 1")),
              0);
}

TEST_F(ServerLoadTest, ConcurrentSessionsReadAlikeAndKeepTheirOwnRows) {
    const std::vector<int> codes = companies();
    ASSERT_FALSE(codes.empty());

    // What one session alone reads for each company.
    std::map<int, RoundResult> reference;
    {
        const auto connection = connect();
        ReportQueryMix mix(*connection);
        for (int company : codes) {
            ReportFilters filters = demoYear();
            filters.company = company;
            mix.runReport(filters, reference[company]);
        }
    }
    // Without items, equal but empty results would let the comparisons below pass for nothing.
    ASSERT_GT(reference[codes[0]].items, 0) << "the demo's first company reports nothing";

    // Sized before any thread starts, since the threads hold references to the elements and growth
    // would move them.
    std::vector<SessionRun> runs(sessions);
    for (int i = 0; i < sessions; ++i) {
        // Companies are dealt out in turn: with two of them, sessions 0, 2, 4 read the first and
        // 1, 3, 5 the second.
        runs[i].work.company = codes[size_t(i) % codes.size()];
        runs[i].work.filters = demoYear();
        // Padded to two digits, S00 to S31; the tag later finds a session's rows in both tables.
        runs[i].work.tag = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
        // Gives 1, 2, 3, 1 and so on, so neighbouring sessions expect different numbers of rows.
        runs[i].work.pendingPerRound = 1 + i % 3;
    }
    {
        std::latch ready(sessions);
        // Declared after the latch, so the block's end joins every thread before the latch goes
        // away.
        std::vector<std::jthread> threads;
        for (SessionRun& run : runs) {
            threads.emplace_back([&] {
                std::shared_ptr<db::Connection> connection;
                try {
                    // A failed login is caught here so that the thread still reaches the latch;
                    // otherwise the others would wait forever.
                    connection = connect();
                } catch (const db::Error& e) {
                    run.error = e.message();
                }
                ready.arrive_and_wait();  // every session logged in: all run at once
                if (!connection) return;
                try {
                    runSession(*connection, run);
                } catch (const db::Error& e) {
                    run.error = e.message();
                }
            });
        }
    }

    for (const SessionRun& run : runs) {
        SCOPED_TRACE(run.work.tag.toStdString());
        ASSERT_TRUE(run.error.isEmpty()) << run.error.toStdString();
        ASSERT_EQ(run.rounds.size(), size_t(rounds));
        const RoundResult& alone = reference[run.work.company];
        QStringList documents;
        for (int round = 1; round <= rounds; ++round) {
            const RoundResult& r = run.rounds[size_t(round - 1)];
            EXPECT_EQ(r.company.toInt(), run.work.company);
            EXPECT_EQ(r.invoices, alone.invoices);
            EXPECT_EQ(r.items, alone.items);
            EXPECT_EQ(r.digest, alone.digest) << "round " << round;
            EXPECT_EQ(r.sessionRows, report_mix::expectedSessionRows(run.work, round));
            EXPECT_EQ(r.accountingError.section(u'\n', 0, 0),
                      report_mix::pendingError(run.work.pendingPerRound));
            // The same document is expected once per pending entry: S01, with two per round, ends
            // with six entries after three rounds.
            for (int i = 0; i < run.work.pendingPerRound; ++i)
                documents << report_mix::inconsistencyDocument(run.work, round);
        }
        EXPECT_EQ(run.ownSessionRows, report_mix::expectedSessionRows(run.work, rounds));
        documents.sort();
        EXPECT_EQ(run.ownDocuments, documents);
    }

    // All sessions' rows, as the server's superuser sees them past the
    // row-level security: each session's rows under one key of its own.
    const auto admin = server->connect();
    // Maps each tag to its session keys. The statements select distinct pairs, so a tag with two
    // entries was stored under two keys.
    const auto keysByTag = [&](const QString& sql) {
        std::map<QString, QStringList> keys;
        for (const QStringList& row : admin->queryNative(sql))
            keys[row[0]] << row[1];
        return keys;
    };
    const auto sessionKeys = keysByTag(
        QStringLiteral("SELECT DISTINCT \"C_VALUE\", \"SESSAO\" FROM \"KORVA\".\"KORVA_SESSION\" "
                       "WHERE \"NAME\" = '*BDE*SERVER NAME'"));
    // The tag is the part of the document before the first slash.
    const auto pendingKeys =
        keysByTag(QStringLiteral("SELECT DISTINCT split_part(\"DOCUMENTO\", '/', 1), \"SESSAO\" "
                                 "FROM \"KORVA_FIS\".\"INCONSISTENCIA_CONTABILIZACAO\""));
    ASSERT_EQ(sessionKeys.size(), size_t(sessions));
    QStringList distinctKeys;
    for (const SessionRun& run : runs) {
        const QStringList key = sessionKeys.at(run.work.tag);
        ASSERT_EQ(key.size(), 1) << run.work.tag.toStdString();
        EXPECT_EQ(pendingKeys.at(run.work.tag), key) << run.work.tag.toStdString();
        distinctKeys << key;
    }
    // Two sessions sharing a key would leave fewer than 32 here.
    distinctKeys.removeDuplicates();
    EXPECT_EQ(distinctKeys.size(), sessions);

    // With 32 sessions, 11 add one per round, 11 add two and 10 add three: 63 a round, 189 in all.
    int pending = 0;
    for (const SessionRun& run : runs)
        pending += run.work.pendingPerRound * rounds;
    EXPECT_EQ(admin
                  ->queryNative(QStringLiteral(
                      "SELECT count(*) FROM \"KORVA_FIS\".\"INCONSISTENCIA_CONTABILIZACAO\""))
                  .at(0)
                  .at(0)
                  .toInt(),
              pending);
    // Two rows per session, 64 in all, however many rounds ran.
    EXPECT_EQ(admin->queryNative(QStringLiteral("SELECT count(*) FROM \"KORVA\".\"KORVA_SESSION\""))
                  .at(0)
                  .at(0)
                  .toInt(),
              2 * sessions);
}

}  // namespace
