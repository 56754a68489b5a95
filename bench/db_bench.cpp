// The engine's cost against the same work written on SQLite's C API, measured
// side by side in one run (machines here are noisy: each side runs several
// rounds, alternating, and the best round counts).
//
//   db_bench [rows] [reopens]
//
// 1. Reopen one parameterised query with a new value and read its rows.
// 2. Read a large result set once, front to back (a unidirectional query, as
//    a report reads its data). Shown too: the same read by a query that keeps
//    its rows for moving back (as a grid needs), which also pays for storing
//    every row.
// Goal: the engine within 1.5 times raw SQLite on 1 and 2.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/DateTimeText.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"
#include "db/sqlite/SqliteDriver.h"

namespace {

constexpr int invoicesPerItem = 8;
const char* itemsByInvoice =
    "SELECT SEQ, NOTA, MATERIAL, DESCRICAO, QUANTIDADE, VALOR, EMISSAO FROM ITEM WHERE NOTA = "
    ":NOTA";
const char* allItems =
    "SELECT SEQ, NOTA, MATERIAL, DESCRICAO, QUANTIDADE, VALOR, EMISSAO FROM ITEM";

void createData(const QString& path, int rows) {
    db::sqlite::SqliteConnection c(path, db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
    c.executeNative(QStringLiteral(
        "CREATE TABLE ITEM (SEQ NUMBER(10) PRIMARY KEY, NOTA NUMBER(10), MATERIAL VARCHAR2(20),"
        " DESCRICAO VARCHAR2(60), QUANTIDADE NUMBER(15,4), VALOR NUMBER(15,2), EMISSAO DATE);"
        "CREATE INDEX ITEM_NOTA ON ITEM (NOTA);"));
    sqlite3_stmt* insert = nullptr;
    // One transaction for all rows; without it SQLite would commit each insert by itself, which is
    // far slower.
    sqlite3_exec(c.handle(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(c.handle(), "INSERT INTO ITEM VALUES (?,?,?,?,?,?,?)", -1, &insert, nullptr);
    // The fixed seed gives the same values on each run, so runs with the same row count read the
    // same data.
    std::mt19937 random(42);
    for (int i = 1; i <= rows; ++i) {
        const QByteArray material = QByteArray::number(int(random() % 5000));
        const QByteArray description = "Material de consumo número " + QByteArray::number(i);
        // The date moves on one day per row and wraps after 365: row 1 gets 2 January, row 364
        // gets 31 December, row 365 gets 1 January again.
        const QByteArray date =
            db::toStorageText(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(0, 0), Qt::UTC))
                .toLatin1();
        sqlite3_bind_int(insert, 1, i);
        // Rows 1 to 8 belong to invoice 1, row 9 starts invoice 2.
        sqlite3_bind_int(insert, 2, (i - 1) / invoicesPerItem + 1);
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on the
        // lifetime of the byte array.
        sqlite3_bind_text(insert, 3, material.constData(), int(material.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, description.constData(), int(description.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 5, double(random() % 1000) / 4);
        sqlite3_bind_double(insert, 6, double(random() % 1000000) / 100);
        sqlite3_bind_text(insert, 7, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(c.handle(), "COMMIT", nullptr, nullptr, nullptr);
}

// What a caller does with a row: takes each value as the engine's typed value.
struct Sink {
    qint64 integers = 0;
    double floats = 0;
    qsizetype text = 0;
    qint64 dates = 0;
};

// ---- raw SQLite ---------------------------------------------------------------

void readRawRow(sqlite3_stmt* s, Sink& sink) {
    sink.integers += sqlite3_column_int64(s, 0) + sqlite3_column_int64(s, 1);
    for (int c : {2, 3}) {
        const QString v = QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
        sink.text += v.size();
    }
    sink.floats += sqlite3_column_double(s, 4) + sqlite3_column_double(s, 5);
    const QDateTime d = db::fromStorageText(
        reinterpret_cast<const char*>(sqlite3_column_text(s, 6)), sqlite3_column_bytes(s, 6));
    sink.dates += d.date().day();
}

// The statement is prepared once and then only rebound, stepped and reset, the least work that a
// reopen can mean in SQLite. The flag tells SQLite that the statement will be kept for long.
void rawReopen(sqlite3* db, int reopens, int invoices, Sink& sink) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(db, itemsByInvoice, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    for (int i = 0; i < reopens; ++i) {
        // Goes through the invoices in turn and starts over after the last. With the default
        // sizes, 20000 reopens over 50000 invoices read invoices 1 to 20000 once each, 160000 rows
        // per round.
        sqlite3_bind_int64(s, 1, i % invoices + 1);
        while (sqlite3_step(s) == SQLITE_ROW)
            readRawRow(s, sink);
        // A statement that has been stepped must be reset before it accepts a new value.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

void rawScan(sqlite3* db, Sink& sink) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(db, allItems, -1, 0, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        readRawRow(s, sink);
    sqlite3_finalize(s);
}

// ---- the engine ---------------------------------------------------------------

void readEngineRow(db::Query& q, Sink& sink) {
    sink.integers += q.field(0).asInteger() + q.field(1).asInteger();
    sink.text += q.field(2).asString().size() + q.field(3).asString().size();
    sink.floats += q.field(4).asFloat() + q.field(5).asFloat();
    sink.dates += q.field(6).asDateTime().date().day();
}

void engineReopen(int reopens, int invoices, Sink& sink) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSqlText(QString::fromLatin1(itemsByInvoice));
    // Looked up once, after the text that names the parameter is set, so the loop pays for the new
    // value and the reopen but not for a search by name.
    db::Param& nota = q.paramByName(QStringLiteral("NOTA"));
    for (int i = 0; i < reopens; ++i) {
        nota.setInteger(i % invoices + 1);
        q.open();
        for (; !q.eof(); q.next())
            readEngineRow(q, sink);
        q.close();
    }
}

// Preparing the query object is inside the measured time, as sqlite3_prepare_v3 is in rawScan. The
// mode is set before the query opens.
void engineScan(Sink& sink, bool uniDirectional) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setUniDirectional(uniDirectional);
    q.setSqlText(QString::fromLatin1(allItems));
    q.open();
    for (; !q.eof(); q.next())
        readEngineRow(q, sink);
}

double seconds(const std::function<void()>& work) {
    // steady_clock does not jump when the system time is adjusted.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Best of `rounds` alternating runs of each side; prints and returns the ratio.
double compare(const char* name, int rounds, const std::function<void()>& raw,
               const std::function<void()>& engine) {
    // Starting values in seconds, far above any real round, so the first round replaces them.
    double bestRaw = 1e9, bestEngine = 1e9;
    for (int r = 0; r < rounds; ++r) {
        bestRaw = std::min(bestRaw, seconds(raw));
        bestEngine = std::min(bestEngine, seconds(engine));
    }
    // Above 1 the engine is slower: 30 ms raw against 42 ms gives 1.40.
    const double ratio = bestEngine / bestRaw;
    std::printf("%-34s raw %8.1f ms   engine %8.1f ms   ratio %.2f\n", name, bestRaw * 1000,
                bestEngine * 1000, ratio);
    return ratio;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 400000;
    const int reopens = argc > 2 ? std::atoi(argv[2]) : 20000;
    // Rounds down, so only full invoices are reopened: 20 rows make invoices 1 and 2, and the 4
    // rows left over under invoice 3 are met by the scans alone.
    const int invoices = rows / invoicesPerItem;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    createData(path, rows);

    db::sqlite::registerSqliteDriver();
    db::Database database;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.setDriverName(QStringLiteral("SQLITE"));
    database.setParamsText(QStringLiteral("SERVER NAME=") + path);
    database.open();

    // A second connection to the same file, opened after createData has committed, so both sides
    // read the same rows without sharing a connection.
    db::sqlite::SqliteConnection raw(path, db::sqlite::SqliteConnection::OpenMode::ReadWrite);
    // Both sinks add up over all rounds of all three comparisons. The totals can be compared
    // because each side runs the same number of passes over the same rows.
    Sink rawSink, engineSink;

    std::printf("%d rows, %d reopens of %d rows each\n", rows, reopens, invoicesPerItem);
    const double reopen = compare(
        "reopen with a new value, read rows", 5,
        [&] { rawReopen(raw.handle(), reopens, invoices, rawSink); },
        [&] { engineReopen(reopens, invoices, engineSink); });
    const double scan = compare(
        "read a large result set, once", 5, [&] { rawScan(raw.handle(), rawSink); },
        [&] { engineScan(engineSink, true); });
    // Shown for information; its ratio is dropped and has no part in the goal.
    compare(
        "the same, rows kept for moving back", 5, [&] { rawScan(raw.handle(), rawSink); },
        [&] { engineScan(engineSink, false); });

    // A time is worth comparing only if both sides read the same values. The float sums are left
    // out of this check.
    if (rawSink.integers != engineSink.integers || rawSink.text != engineSink.text ||
        rawSink.dates != engineSink.dates) {
        std::printf("MISMATCH: the two sides read different values\n");
        return 2;
    }
    const bool met = reopen <= 1.5 && scan <= 1.5;
    std::printf("goal (ratio <= 1.5 on both): %s\n", met ? "met" : "NOT met");
    // The exit code tells only whether the values agreed: 2 for a mismatch, 0 otherwise, even when
    // the goal is not met. A script that needs the goal has to read the printed line.
    return 0;
}
