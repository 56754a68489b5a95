// Copying a SQLite database to the server: types, keys, indexes, every value.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>

#include "ErrorOf.h"
#include "PgScratchDatabase.h"
#include "db/Error.h"
#include "db/RowStore.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/SqliteCopy.h"

namespace {

struct SqliteCopyTest : ::testing::Test {
    sqlite3* source = nullptr;
    std::unique_ptr<PgScratchDatabase> scratch;
    std::shared_ptr<db::postgres::PgConnection> target;

    void SetUp() override {
        if (!PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        ASSERT_EQ(sqlite3_open(":memory:", &source), SQLITE_OK);
        scratch = std::make_unique<PgScratchDatabase>();
        target = scratch->connect();
    }
    void TearDown() override {
        target.reset();
        sqlite3_close(source);
    }

    void sqlite(const char* sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(source, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    }

    // The rows of `sql` on the server, each as its columns' text joined by
    // '|' (NULL as "<null>").
    QStringList serverRows(const QString& sql) {
        std::unique_ptr<db::Statement> statement = target->acquire(sql);
        db::RowStore store;
        store.reset(statement->columnCount());
        while (statement->step())
            statement->readRow(store);
        QStringList rows;
        for (int r = 0; r < store.rowCount(); ++r) {
            QStringList fields;
            for (int c = 0; c < store.columnCount(); ++c) {
                const QVariant v = store.at(r, c).value(db::DataType::String);
                fields << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            rows << fields.join(u'|');
        }
        target->release(std::move(statement));
        return rows;
    }
};

TEST_F(SqliteCopyTest, MapsTheDeclaredTypesAndKeepsNotNullAndTheKey) {
    sqlite(R"(CREATE TABLE "S.T" (
                  ID NUMBER(10) NOT NULL, PRICE NUMBER(15,2), QTY NUMBER, N INTEGER,
                  F FLOAT, NAME VARCHAR2(20), NAME2 NVARCHAR2(8), CODE CHAR(3),
                  D DATE, TS TIMESTAMP, TS3 TIMESTAMP(3), PIC BLOB, R RAW(16), MEMO CLOB,
                  PRIMARY KEY (ID)))");
    db::postgres::copySqliteDatabase(source, *target);

    EXPECT_EQ(serverRows(QStringLiteral(
                  "SELECT attname::text, format_type(atttypid, atttypmod), attnotnull::text"
                  " FROM pg_attribute"
                  " WHERE attrelid = '\"S\".\"T\"'::regclass AND attnum > 0 ORDER BY attnum")),
              (QStringList{
                  "ID|numeric(10,0)|true",
                  "PRICE|numeric(15,2)|false",
                  "QTY|numeric|false",
                  "N|numeric(38,0)|false",
                  "F|double precision|false",
                  "NAME|character varying(20)|false",
                  "NAME2|character varying(8)|false",
                  "CODE|character(3)|false",
                  "D|timestamp(0) without time zone|false",
                  "TS|timestamp without time zone|false",
                  "TS3|timestamp(3) without time zone|false",
                  "PIC|bytea|false",
                  "R|bytea|false",
                  "MEMO|text|false",
              }));
    EXPECT_EQ(
        serverRows(QStringLiteral("SELECT pg_get_constraintdef(oid) FROM pg_constraint"
                                  " WHERE conrelid = '\"S\".\"T\"'::regclass AND contype = 'p'")),
        QStringList{"PRIMARY KEY (\"ID\")"});
}

TEST_F(SqliteCopyTest, TrickyValuesRoundTrip) {
    sqlite(R"(CREATE TABLE "S.V" (ID INTEGER PRIMARY KEY, TXT VARCHAR2(100),
                                   AMOUNT NUMBER(15,2), F FLOAT, D DATE, PIC BLOB))");
    sqlite(
        "INSERT INTO \"S.V\" VALUES"
        " (1, 'tab\there', 1234.56, 0.1, '2024-07-01 00:00:00', x'00015c0a09ff'),"
        " (2, 'line' || char(10) || 'feed' || char(13) || 'cr', -0.5, 1e-7,"
        "     '2025-06-30 23:59:59', x''),"
        " (3, 'back\\slash \\N and \"quotes\" ''x''', 9999999999999.99, -1e300, NULL, NULL),"
        " (4, 'ação çà 日本', 0, 0, NULL, NULL),"
        " (5, '', NULL, NULL, NULL, NULL),"
        " (6, NULL, 42, 9007199254740993, NULL, NULL)");
    db::postgres::copySqliteDatabase(source, *target);

    EXPECT_EQ(
        serverRows(QStringLiteral(
            "SELECT \"ID\"::text, replace(replace(\"TXT\", chr(10), '<LF>'), chr(13), '<CR>'),"
            " \"AMOUNT\"::text, \"F\"::text, \"D\"::text, encode(\"PIC\", 'hex')"
            " FROM \"S\".\"V\" ORDER BY \"ID\"")),
        (QStringList{
            "1|tab\there|1234.56|0.1|2024-07-01 00:00:00|00015c0a09ff",
            "2|line<LF>feed<CR>cr|-0.50|1e-07|2025-06-30 23:59:59|",
            "3|back\\slash \\N and \"quotes\" 'x'|9999999999999.99|-1e+300|<null>|<null>",
            "4|ação çà 日本|0.00|0|<null>|<null>",
            "5|<null>|<null>|<null>|<null>|<null>",
            "6|<null>|42.00|9.007199254740992e+15|<null>|<null>",
        }));
}

TEST_F(SqliteCopyTest, MakesTheIndexesAndUniqueKeysInTheTablesSchema) {
    sqlite(R"(CREATE TABLE "S.N" (ID NUMBER(10) PRIMARY KEY, CODE VARCHAR2(5), D DATE,
                                   KEY1 NUMBER(5), KEY2 NUMBER(5), UNIQUE (KEY1, KEY2)))");
    sqlite(R"(CREATE INDEX "S.N_DATE" ON "S.N" (D DESC, ID))");
    sqlite(R"(CREATE UNIQUE INDEX "S.N_CODE" ON "S.N" (CODE))");
    sqlite(R"(CREATE TABLE plain (a integer))");
    sqlite("INSERT INTO \"S.N\" VALUES (1, 'A', NULL, 1, 1), (2, 'B', NULL, 1, 2)");
    db::postgres::copySqliteDatabase(source, *target);

    EXPECT_EQ(
        serverRows(QStringLiteral("SELECT schemaname, indexname, indexdef FROM pg_indexes"
                                  " WHERE tablename = 'N'"
                                  " ORDER BY indexname")),
        (QStringList{
            "S|N_CODE|CREATE UNIQUE INDEX \"N_CODE\" ON \"S\".\"N\" USING btree (\"CODE\")",
            "S|N_DATE|CREATE INDEX \"N_DATE\" ON \"S\".\"N\" USING btree (\"D\" DESC, \"ID\")",
            "S|N_KEY1_KEY2_key|CREATE UNIQUE INDEX \"N_KEY1_KEY2_key\" ON \"S\".\"N\""
            " USING btree (\"KEY1\", \"KEY2\")",
            "S|N_pkey|CREATE UNIQUE INDEX \"N_pkey\" ON \"S\".\"N\" USING btree (\"ID\")",
        }));
    EXPECT_EQ(serverRows(QStringLiteral("SELECT count(*)::text FROM \"public\".\"PLAIN\"")),
              QStringList{"0"});
    struct Case {
        const char* insert;
    } duplicates[] = {
        {"INSERT INTO \"S\".\"N\" VALUES (1, 'C', NULL, 5, 5)"},  // the primary key
        {"INSERT INTO \"S\".\"N\" VALUES (3, 'A', NULL, 5, 5)"},  // the unique index
        {"INSERT INTO \"S\".\"N\" VALUES (3, 'C', NULL, 1, 2)"},  // the unique constraint
    };
    for (const Case& c : duplicates) {
        SCOPED_TRACE(c.insert);
        EXPECT_TRUE(errorOf([&] {
                        target->executeNative(QString::fromUtf8(c.insert));
                    }).startsWith(QLatin1String("ORA-00001")));
    }
}

TEST_F(SqliteCopyTest, AFailureLeavesNothingOnTheServer) {
    const char* breakers[] = {
        // A value the server's type refuses, in the second table's rows.
        R"(CREATE TABLE "B.GOOD" (ID NUMBER(10) PRIMARY KEY);
           INSERT INTO "B.GOOD" VALUES (1);
           CREATE TABLE "B.BAD" (ID NUMBER(10)); INSERT INTO "B.BAD" VALUES ('ten'))",
        // A key SQLite let through that the server's primary key refuses.
        R"(CREATE TABLE "B.GOOD" (ID NUMBER(10));
           CREATE TABLE "B.DUP" (ID VARCHAR2(3) PRIMARY KEY); INSERT INTO "B.DUP" VALUES (NULL))",
        // A type with no equivalent.
        R"(CREATE TABLE "B.GOOD" (ID NUMBER(10)); CREATE TABLE "B.ODD" (G GEOMETRY))",
    };
    for (const char* breaker : breakers) {
        SCOPED_TRACE(breaker);
        sqlite(
            "DROP TABLE IF EXISTS \"B.GOOD\"; DROP TABLE IF EXISTS \"B.BAD\";"
            "DROP TABLE IF EXISTS \"B.DUP\"; DROP TABLE IF EXISTS \"B.ODD\"");
        sqlite(breaker);
        EXPECT_NE(errorOf([&] { db::postgres::copySqliteDatabase(source, *target); }),
                  QLatin1String("<no error>"));
        EXPECT_EQ(serverRows(QStringLiteral(
                      "SELECT count(*)::text FROM pg_namespace WHERE nspname = 'B'")),
                  QStringList{"0"});
        // The connection is usable again.
        EXPECT_EQ(serverRows(QStringLiteral("SELECT '1'")), QStringList{"1"});
    }
}

}  // namespace
