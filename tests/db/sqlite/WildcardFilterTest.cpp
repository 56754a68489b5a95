// "C = DECODE(E, K, C, E)", a filter that the constant K switches off, is
// written as a range of C that SQLite reads from an index, and keeps the
// rows that the DECODE form keeps; anything else keeps the DECODE form.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QVariant>

#include "QtPrinters.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;
using namespace Qt::StringLiterals;

// N, F and D convert to numbers, V to text, X not at all. The rows hold
// what those columns can hold, texts in number columns included.
const QString schema =
    uR"(
CREATE TABLE "S.W" (K INTEGER PRIMARY KEY, N NUMBER(10), F NUMBER(15,2), V VARCHAR2(10),
                    D DATE, X);
CREATE INDEX "S.W_N" ON "S.W" (N);
CREATE INDEX "S.W_V" ON "S.W" (V);
INSERT INTO "S.W" VALUES
    (1, 0, 0, '0', '2024-03-01 00:00:00', 0),
    (2, 1, 2.5, '1', '2024-03-02 00:00:00', 1),
    (3, -5, -5, '-5', NULL, '-5'),
    (4, NULL, NULL, NULL, NULL, NULL),
    (5, 'abc', 'abc', 'abc', 'abc', 'abc'),
    (6, 10, 10, ' a', 10, ' a'),
    (7, 2, 1e300, '!x', 2.5, '!x'),
    (8, 1, 0.5, 'abc', '2024-03-01 00:00:00', 1);
CREATE TABLE "S.U" (K NUMBER(10), N NUMBER(10));
CREATE INDEX "S.U_N" ON "S.U" (N);
)"_s;

class WildcardFilterTest : public ::testing::Test {
protected:
    SqliteConnection c{u":memory:"_s, SqliteConnection::OpenMode::ReadWriteCreate};

    WildcardFilterTest() {
        db::sqlite::useHostDialect(c);
        c.executeNative(schema);
    }

    // The WHERE clause that the host's `where` on S.W becomes.
    QString condition(const QString& where) {
        const QString sql =
            c.translator().translate(u"SELECT K FROM S.W WHERE "_s + where).statements.front();
        return sql.mid(sql.indexOf(u" WHERE ") + 7);
    }

    // The keys of the rows `sql` (SQLite's own) selects with :P bound to `p`.
    QString keys(const QString& sql, const QVariant& p) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(c.handle(), sql.toUtf8().constData(), -1, &stmt, nullptr) !=
            SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(c.handle()));
        const int at = sqlite3_bind_parameter_index(stmt, ":P");
        if (p.typeId() == QMetaType::LongLong) sqlite3_bind_int64(stmt, at, p.toLongLong());
        if (p.typeId() == QMetaType::Double) sqlite3_bind_double(stmt, at, p.toDouble());
        if (p.typeId() == QMetaType::QString)
            sqlite3_bind_text(stmt, at, p.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        QStringList keys;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            keys << QString::number(sqlite3_column_int64(stmt, 0));
        sqlite3_finalize(stmt);
        return keys.join(u',');
    }
};

TEST_F(WildcardFilterTest, TheFilterBecomesARangeOfItsColumn) {
    const struct {
        QString where;
        QString expected;
    } cases[] = {
        {u"N = DECODE(:P, 0, N, :P)"_s,
         uR"("W"."N" >= CASE WHEN :P IS 0 THEN -9e999 ELSE :P END AND "W"."N" <= CASE WHEN :P IS 0 THEN x'' ELSE :P END)"_s},
        // A text column turns a number bound into text: '' is its lowest.
        {u"V = DECODE(:P, 'abc', V, :P)"_s,
         uR"("W"."V" >= CASE WHEN :P IS 'abc' THEN '' ELSE :P END AND "W"."V" <= CASE WHEN :P IS 'abc' THEN x'' ELSE :P END)"_s},
        // Either side, the column named either way, any constant.
        {u"DECODE(:p, -1, w.d, :P) = D"_s,
         uR"("W"."D" >= CASE WHEN :P IS -1 THEN -9e999 ELSE :P END AND "W"."D" <= CASE WHEN :P IS -1 THEN x'' ELSE :P END)"_s},
        {u"K = 1 OR N = DECODE(:P, NULL, N, :P)"_s,
         uR"(("W"."K" = 1 OR "W"."N" >= CASE WHEN :P IS NULL THEN -9e999 ELSE :P END AND "W"."N" <= CASE WHEN :P IS NULL THEN x'' ELSE :P END))"_s},
        // Anything else keeps the DECODE form: another column, two values,
        // a K or an E that is no constant or may change, a column that holds
        // blobs, another comparison.
        {u"N = DECODE(:P, 0, F, :P)"_s,
         uR"("W"."N" = CASE WHEN :P IS 0 THEN "W"."F" ELSE :P END)"_s},
        {u"N = DECODE(:P, 0, N, :Q)"_s,
         uR"("W"."N" = CASE WHEN :P IS 0 THEN "W"."N" ELSE :Q END)"_s},
        {u"N = DECODE(:P, F, N, :P)"_s,
         uR"("W"."N" = CASE WHEN :P IS "W"."F" THEN "W"."N" ELSE :P END)"_s},
        {u"N = DECODE(SIGN(:P), 0, N, SIGN(:P))"_s,
         uR"("W"."N" = CASE WHEN ora_sign(:P) IS 0 THEN "W"."N" ELSE ora_sign(:P) END)"_s},
        {u"X = DECODE(:P, 0, X, :P)"_s,
         uR"("W"."X" = CASE WHEN :P IS 0 THEN "W"."X" ELSE :P END)"_s},
        {u"N <> DECODE(:P, 0, N, :P)"_s,
         uR"("W"."N" <> CASE WHEN :P IS 0 THEN "W"."N" ELSE :P END)"_s},
        {u"N = DECODE(:P, 0, N, :P, 1)"_s,
         uR"("W"."N" = CASE WHEN :P IS 0 THEN "W"."N" WHEN :P IS :P THEN 1 END)"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(condition(c.where), c.expected) << c.where.toStdString();
}

TEST_F(WildcardFilterTest, AColumnOfASubSelectKeepsTheDecodeForm) {
    const QString sql = c.translator()
                            .translate(
                                u"SELECT K FROM (SELECT K, N FROM S.W) T "
                                u"WHERE T.N = DECODE(:P, 0, T.N, :P)"_s)
                            .statements.front();
    EXPECT_TRUE(sql.endsWith(uR"("T"."N" = CASE WHEN :P IS 0 THEN "T"."N" ELSE :P END)"_s))
        << sql.toStdString();
}

// The range keeps the rows the DECODE form keeps: for every column kind,
// switch and bound value, numbers and texts, NULLs, 0 and negatives, texts
// against number columns, texts that sort before '-Inf'.
TEST_F(WildcardFilterTest, TheRangeKeepsTheRowsOfTheDecodeForm) {
    const QStringList columns{u"N"_s, u"F"_s, u"V"_s, u"D"_s};
    const QStringList switches{u"0"_s, u"NULL"_s, u"-1"_s, u"'abc'"_s};
    const QVariant values[] = {
        QVariant(qint64(0)),  QVariant(qint64(1)), QVariant(qint64(-5)),
        QVariant(qint64(10)), QVariant(2.5),       QVariant(0.0),
        QVariant(1e300),      QVariant(u"0"_s),    QVariant(u"1"_s),
        QVariant(u"-5"_s),    QVariant(u"10"_s),   QVariant(u"abc"_s),
        QVariant(u" a"_s),    QVariant(u"!x"_s),   QVariant(u"2024-03-01 00:00:00"_s),
        QVariant(),
    };
    int kept = 0;
    for (const QString& col : columns) {
        for (const QString& k : switches) {
            const QString range = u"SELECT K FROM \"S.W\" AS \"W\" WHERE "_s +
                                  condition(u"%1 = DECODE(:P, %2, %1, :P)"_s.arg(col, k)) +
                                  u" ORDER BY K"_s;
            ASSERT_TRUE(range.contains(u">=")) << range.toStdString();
            const QString decode =
                u"SELECT K FROM \"S.W\" WHERE %1 = CASE WHEN :P IS %2 THEN %1 ELSE :P END "
                u"ORDER BY K"_s.arg(col, k);
            for (const QVariant& p : values) {
                const QString expected = keys(decode, p);
                EXPECT_EQ(keys(range, p), expected) << col.toStdString() << " K " << k.toStdString()
                                                    << " P " << p.toString().toStdString();
                kept += expected.isEmpty() ? 0 : 1;
            }
        }
    }
    EXPECT_GT(kept, 100);  // most cases keep rows: the comparison is not vacuous
}

TEST_F(WildcardFilterTest, SqliteSearchesTheColumnsIndex) {
    const auto plan = [&](const QString& host) {
        const QString sql = c.translator().translate(host).statements.front();
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = "EXPLAIN QUERY PLAN " + sql.toUtf8();
        sqlite3_prepare_v2(c.handle(), text.constData(), -1, &stmt, nullptr);
        QStringList steps;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        sqlite3_finalize(stmt);
        return steps;
    };
    EXPECT_EQ(plan(u"SELECT K FROM S.W WHERE V = DECODE(:P, 0, V, :P)"_s),
              QStringList{u"SEARCH W USING COVERING INDEX S.W_V (V>? AND V<?)"_s});
    // Joined on the column, as the report's sub-reports read an invoice's
    // lines: both tables are searched.
    const QStringList joined = plan(
        u"SELECT U.K, W.F FROM S.U U, S.W W WHERE U.N = W.N AND W.N = DECODE(:P, 0, W.N, :P)"_s);
    ASSERT_EQ(joined.size(), 2);
    for (const QString& step : joined)
        EXPECT_TRUE(step.startsWith(u"SEARCH ")) << step.toStdString();
}

}  // namespace
