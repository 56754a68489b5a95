// The host dialect's cost: one multi-join query with DECODE, NVL, || and (+)
// joins over a few hundred thousand rows, and one that calls a dozen of the
// host's single-row functions on every row, each run through the adapter and
// as SQL written by hand for SQLite, side by side in one run on the same
// connection (both read every value through SQLite's C API). Also the cost
// of translating a statement already seen.
//
//   dialect_bench [items]
// Goal: the adapter's version within 1.5 times the hand-written one.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

// Builds a throwaway SQLite database and times two query pairs on it, each pair asking for the
// same rows once in the host's dialect and once in SQLite's own SQL. The data is loaded first
// through the raw handle, then the host dialect is switched on, and only then is anything
// translated. Each host query is translated once and the resulting text runs through the same
// reading loop as its hand-written twin, so the ratio compares the SQL and the functions it calls.
// A checksum from each side guards the timings: if the sums differ, the run ends with exit code 2.
const char* hostQuery =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, I.CODIGO_MATERIAL,\n"
    "F.CGC||' - '||F.RAZAO_SOCIAL FORNECEDOR,\n"
    "N.CODIGO_OBJETO_CUSTO||' - '||NVL(OBJ.DESCRICAO, 'SEM OBJETO DE CUSTO') OBJETO_CUSTO,\n"
    "M.NOME, I.VALOR_TOTAL\n"
    "FROM KORVA_MAT.ITEM_ENTRADA I, KORVA_MAT.NOTA_ENTRADA N, KORVA_MAT.FORNECEDOR F,\n"
    "KORVA_MAT.MATERIAL M, KORVA_GER.OBJETO_CUSTO OBJ\n"
    "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "AND N.CODIGO_OBJETO_CUSTO = OBJ.CODIGO_OBJETO_CUSTO (+)\n"
    "AND N.CODIGO_FORNECEDOR = DECODE(:FORNECEDOR, 0, N.CODIGO_FORNECEDOR, :FORNECEDOR)";

// What a careful developer writes for SQLite directly.
const char* handQuery =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, I.CODIGO_MATERIAL,\n"
    "COALESCE(F.CGC, '') || ' - ' || COALESCE(F.RAZAO_SOCIAL, '') AS FORNECEDOR,\n"
    "COALESCE(N.CODIGO_OBJETO_CUSTO, '') || ' - ' || COALESCE(OBJ.DESCRICAO, 'SEM OBJETO DE CUSTO')"
    " AS OBJETO_CUSTO,\n"
    "M.NOME, I.VALOR_TOTAL\n"
    "FROM \"KORVA_MAT.ITEM_ENTRADA\" I\n"
    "JOIN \"KORVA_MAT.NOTA_ENTRADA\" N ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "JOIN \"KORVA_MAT.FORNECEDOR\" F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "JOIN \"KORVA_MAT.MATERIAL\" M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "LEFT JOIN \"KORVA_GER.OBJETO_CUSTO\" OBJ ON N.CODIGO_OBJETO_CUSTO = OBJ.CODIGO_OBJETO_CUSTO\n"
    "WHERE (:FORNECEDOR = 0 OR N.CODIGO_FORNECEDOR = :FORNECEDOR)";

// A dozen functions on every item row; the values are such that SQLite's own
// functions give the host's answers (ASCII names, no halves to round).
const char* hostFunctionsQuery =
    "SELECT I.SEQUENCIAL_ITEM_ENTRADA, UPPER(SUBSTR(M.NOME, 1, 20)) NOME,\n"
    "LPAD(N.NOTA_ENTRADA, 10, '0') NOTA, ROUND(I.VALOR_TOTAL / 3, 2) TERCO,\n"
    "TRUNC(I.VALOR_TOTAL) INTEIRO, ABS(I.VALOR_TOTAL - 500) DISTANCIA,\n"
    "MOD(I.SEQUENCIAL_ITEM_ENTRADA, 7) GRUPO, LENGTH(M.NOME) TAMANHO,\n"
    "REPLACE(F.CGC, '/', '-') CGC, INSTR(F.RAZAO_SOCIAL, ' ') ESPACO,\n"
    "NVL(LOWER(OBJ.DESCRICAO), 'sem objeto') OBJETO, SIGN(I.VALOR_TOTAL - 500) LADO\n"
    "FROM KORVA_MAT.ITEM_ENTRADA I, KORVA_MAT.NOTA_ENTRADA N, KORVA_MAT.FORNECEDOR F,\n"
    "KORVA_MAT.MATERIAL M, KORVA_GER.OBJETO_CUSTO OBJ\n"
    "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "AND N.CODIGO_OBJETO_CUSTO = OBJ.CODIGO_OBJETO_CUSTO (+)";

// Each expression must give the host function's answer on this data. Padding puts ten zeros in
// front and keeps the last ten characters, so 1234 becomes 0000001234. The integer cast cuts
// towards zero as TRUNC does. A change to one query's columns or joins has to be made in the other
// too, or the checksums part.
const char* handFunctionsQuery =
    "SELECT I.SEQUENCIAL_ITEM_ENTRADA, upper(substr(M.NOME, 1, 20)) AS NOME,\n"
    "substr('0000000000' || N.NOTA_ENTRADA, -10) AS NOTA, round(I.VALOR_TOTAL / 3, 2) AS TERCO,\n"
    "CAST(I.VALOR_TOTAL AS INTEGER) AS INTEIRO, abs(I.VALOR_TOTAL - 500) AS DISTANCIA,\n"
    "I.SEQUENCIAL_ITEM_ENTRADA % 7 AS GRUPO, length(M.NOME) AS TAMANHO,\n"
    "replace(F.CGC, '/', '-') AS CGC, instr(F.RAZAO_SOCIAL, ' ') AS ESPACO,\n"
    "coalesce(lower(OBJ.DESCRICAO), 'sem objeto') AS OBJETO, sign(I.VALOR_TOTAL - 500) AS LADO\n"
    "FROM \"KORVA_MAT.ITEM_ENTRADA\" I\n"
    "JOIN \"KORVA_MAT.NOTA_ENTRADA\" N ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "JOIN \"KORVA_MAT.FORNECEDOR\" F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "JOIN \"KORVA_MAT.MATERIAL\" M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "LEFT JOIN \"KORVA_GER.OBJETO_CUSTO\" OBJ ON N.CODIGO_OBJETO_CUSTO = OBJ.CODIGO_OBJETO_CUSTO";

// Runs before the host dialect is switched on, with SQL already in SQLite's form: the quoted names
// hold the dot, so each schema and table pair is one identifier.
void createData(db::sqlite::SqliteConnection& c, int items) {
    c.executeNative(QStringLiteral(
        "CREATE TABLE \"KORVA_MAT.NOTA_ENTRADA\" (SEQUENCIAL_NOTA_ENTRADA NUMBER(10) PRIMARY KEY,"
        " NOTA_ENTRADA NUMBER(10), CODIGO_FORNECEDOR NUMBER(10), CODIGO_OBJETO_CUSTO NUMBER(10));"
        "CREATE TABLE \"KORVA_MAT.ITEM_ENTRADA\" (SEQUENCIAL_ITEM_ENTRADA NUMBER(10) PRIMARY KEY,"
        " SEQUENCIAL_NOTA_ENTRADA NUMBER(10), CODIGO_MATERIAL NUMBER(10), VALOR_TOTAL "
        "NUMBER(15,2));"
        "CREATE INDEX ITEM_NOTA ON \"KORVA_MAT.ITEM_ENTRADA\" (SEQUENCIAL_NOTA_ENTRADA);"
        "CREATE TABLE \"KORVA_MAT.FORNECEDOR\" (CODIGO_FORNECEDOR NUMBER(10) PRIMARY KEY,"
        " RAZAO_SOCIAL VARCHAR2(60), CGC VARCHAR2(18));"
        "CREATE TABLE \"KORVA_MAT.MATERIAL\" (CODIGO_MATERIAL NUMBER(10) PRIMARY KEY, NOME "
        "VARCHAR2(100));"
        "CREATE TABLE \"KORVA_GER.OBJETO_CUSTO\" (CODIGO_OBJETO_CUSTO NUMBER(10) PRIMARY KEY,"
        " DESCRICAO VARCHAR2(60));"));
    // About six items fall on each invoice: 300000 items give 50000 invoices. At least one is
    // kept, because the item rows draw their invoice number modulo this count.
    const int invoices = std::max(1, items / 6);
    // The fixed seed gives the same rows on every run with the same size. The draws are shared by
    // the tables below, so changing their order or number changes the data that follows.
    std::mt19937 random(7);
    QString sql = QStringLiteral("BEGIN;");
    // One transaction around all the inserts; otherwise each row would be committed on its own,
    // which is far slower on a file.
    c.executeNative(sql);
    sqlite3* db = c.handle();
    sqlite3_stmt* s = nullptr;
    // Prepares one statement and runs it once for each key from 1 to count. The bind callbacks
    // reach the statement through the shared variable s, so they are valid only while this runs.
    // Resetting keeps the old bindings, so a callback has to set every parameter for every row.
    const auto insertAll = [&](const char* insert, int count,
                               const std::function<void(int)>& bind) {
        sqlite3_prepare_v2(db, insert, -1, &s, nullptr);
        for (int i = 1; i <= count; ++i) {
            bind(i);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
    };
    insertAll("INSERT INTO \"KORVA_MAT.FORNECEDOR\" VALUES (?, ?, ?)", 2000, [&](int i) {
        sqlite3_bind_int(s, 1, i);
        const QByteArray name = "Fornecedor " + QByteArray::number(i) + " Ltda";
        // SQLite must take its own copy here: the byte array is gone when the callback returns,
        // before the statement is stepped.
        sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
        // Key 1 gives 10000001/0001-11. The last part stays between 10 and 99, so every value has
        // the same length and one slash for REPLACE to find.
        const QByteArray cgc =
            QByteArray::number(10000000 + i) + "/0001-" + QByteArray::number(i % 90 + 10);
        sqlite3_bind_text(s, 3, cgc.constData(), -1, SQLITE_TRANSIENT);
    });
    insertAll("INSERT INTO \"KORVA_MAT.MATERIAL\" VALUES (?, ?)", 5000, [&](int i) {
        sqlite3_bind_int(s, 1, i);
        const QByteArray name = "Material de consumo " + QByteArray::number(i);
        sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
    });
    insertAll("INSERT INTO \"KORVA_GER.OBJETO_CUSTO\" VALUES (?, ?)", 400, [&](int i) {
        sqlite3_bind_int(s, 1, i);
        const QByteArray name = "Centro de custo " + QByteArray::number(i);
        sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
    });
    insertAll("INSERT INTO \"KORVA_MAT.NOTA_ENTRADA\" VALUES (?, ?, ?, ?)", invoices, [&](int i) {
        sqlite3_bind_int(s, 1, i);
        sqlite3_bind_int(s, 2, 1000 + i);
        // Lands between 1 and 2000, the keys inserted above, so the inner join drops no invoice.
        sqlite3_bind_int(s, 3, int(random() % 2000) + 1);
        // Of the 500 possible values, 0 becomes null, 1 to 400 match a row and 401 to 499 match
        // none. About a fifth of the invoices therefore take the outer join's empty side and the
        // NVL default.
        const int object = int(random() % 500);  // some point at no cost object
        if (object == 0)
            sqlite3_bind_null(s, 4);
        else
            sqlite3_bind_int(s, 4, object);
    });
    insertAll("INSERT INTO \"KORVA_MAT.ITEM_ENTRADA\" VALUES (?, ?, ?, ?)", items, [&](int i) {
        sqlite3_bind_int(s, 1, i);
        sqlite3_bind_int(s, 2, int(random() % uint32_t(invoices)) + 1);
        sqlite3_bind_int(s, 3, int(random() % 5000) + 1);
        // Values run from 0.00 to 999.99, on both sides of the 500 used by SIGN and ABS. A whole
        // number of cents divided by 3 leaves no remainder, a third or two thirds, never a half:
        // 100.00 gives 33.333, rounded to 33.33.
        sqlite3_bind_double(s, 4, double(random() % 100000) / 100);
    });
    // ANALYZE comes after the load so that the planner has statistics of the full tables when it
    // chooses the join order for either version.
    c.executeNative(QStringLiteral("COMMIT; ANALYZE;"));
}

// Runs `sql` with :FORNECEDOR = 0 and reads every value; returns a checksum.
qint64 runAll(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "prepare failed: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
    // Zero turns the filter off in both join queries: DECODE yields the row's own code, and the
    // hand-written OR is true at once. The function queries have no such parameter, so the index
    // is 0 and the bind is refused without effect.
    sqlite3_bind_int(s, sqlite3_bind_parameter_index(s, ":FORNECEDOR"), 0);
    qint64 sum = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(s);
        for (int c = 0; c < columns; ++c) {
            // Text adds its length in bytes; everything else adds its integer part, with null as
            // 0. So 333.33 adds 333, and small floating-point differences rarely reach the sum.
            if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                sum += sqlite3_column_bytes(s, c);
            else
                sum += sqlite3_column_int64(s, c);
        }
    }
    sqlite3_finalize(s);
    return sum;
}

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of five runs of each version, run in turns.
struct Comparison {
    // Starts far above any real run, so the first round always replaces it.
    double hand = 1e9;
    double adapter = 1e9;
    qint64 handSum = 0;
    qint64 adapterSum = 0;
    // Below 1 the adapter is the faster one; 90 ms against 60 ms gives 1.5, which still meets the
    // goal.
    double ratio() const { return adapter / hand; }
};

Comparison compare(db::sqlite::SqliteConnection& connection, const char* host, const char* hand) {
    // Translated once, outside the timed part. Preparing the resulting SQL is inside it, for both
    // versions alike.
    const QByteArray adapted =
        connection.translator().translate(QString::fromLatin1(host)).statements.front().toUtf8();
    Comparison c;
    // Taking turns spreads a slow spell of the machine over both versions, and keeping the minimum
    // drops the first round's cold cache.
    for (int round = 0; round < 5; ++round) {
        c.hand = std::min(c.hand, seconds([&] { c.handSum = runAll(connection.handle(), hand); }));
        c.adapter = std::min(c.adapter,
                             seconds([&] { c.adapterSum = runAll(connection.handle(), adapted); }));
    }
    return c;
}

bool sameValues(const char* what, const Comparison& c) {
    if (c.adapterSum == c.handSum) return true;
    std::printf("MISMATCH in the %s: the two versions read different values (%lld, %lld)\n", what,
                static_cast<long long>(c.adapterSum), static_cast<long long>(c.handSum));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int items = argc > 1 ? std::atoi(argv[1]) : 300000;
    // Declared before the connection so that it is destroyed after it: the database is closed
    // before its folder is removed.
    QTemporaryDir dir;
    db::sqlite::SqliteConnection connection(
        dir.filePath(QStringLiteral("bench.db")),
        db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
    createData(connection, items);
    db::sqlite::useHostDialect(connection);

    const QString host = QString::fromLatin1(hostQuery);
    // Has to come before the comparisons, which translate the same text; after them this would
    // time a statement already seen.
    double firstTranslation = seconds([&] { connection.translator().translate(host); });
    const Comparison joins = compare(connection, hostQuery, handQuery);
    const Comparison functions = compare(connection, hostFunctionsQuery, handFunctionsQuery);
    const int repeats = 100000;
    // A single repeated translation is too short to time by itself, so the total is divided by the
    // number of calls.
    const double cached = seconds([&] {
                              for (int i = 0; i < repeats; ++i)
                                  connection.translator().translate(host);
                          }) /
                          repeats;

    std::printf("%d items\n", items);
    std::printf("multi-join query   hand-written %8.1f ms   adapter %8.1f ms   ratio %.2f\n",
                joins.hand * 1000, joins.adapter * 1000, joins.ratio());
    std::printf("12 functions a row hand-written %8.1f ms   adapter %8.1f ms   ratio %.2f\n",
                functions.hand * 1000, functions.adapter * 1000, functions.ratio());
    std::printf("translation        first %.1f us   already seen %.2f us\n", firstTranslation * 1e6,
                cached * 1e6);
    if (!sameValues("multi-join query", joins) || !sameValues("function query", functions))
        return 2;
    // Missing the goal is only printed and the exit code stays 0; just differing values or a
    // failed prepare end with 2.
    const bool met = joins.ratio() <= 1.5 && functions.ratio() <= 1.5;
    std::printf("goal (ratios <= 1.5): %s\n", met ? "met" : "NOT met");
    return 0;
}
