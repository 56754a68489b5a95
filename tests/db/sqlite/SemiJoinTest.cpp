// A table that a DISTINCT query joins only to filter its rows is read as an
// EXISTS test, which stops at its first match; the rows stay those of the
// join. Where that is not plainly so, the join stays as written.
#include <gtest/gtest.h>

#include <QStringList>

#include "NativeRows.h"
#include "QtPrinters.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;
using namespace Qt::StringLiterals;

// B repeats its groups, and both sides hold NULLs and groups the other lacks.
const QString schema =
    uR"(
CREATE TABLE "S.A" (K NUMBER(10) PRIMARY KEY, G NUMBER(10), V VARCHAR2(10));
CREATE TABLE "S.B" (K NUMBER(10), G NUMBER(10));
CREATE TABLE "S.P" (K NUMBER(10) PRIMARY KEY, N NUMBER(10));
INSERT INTO "S.A" VALUES (1, 1, 'um'), (2, 1, 'um'), (3, 2, 'dois'), (4, 3, 'tres'),
                         (5, NULL, 'nulo'), (6, 2, NULL);
INSERT INTO "S.B" VALUES (1, 1), (2, 1), (3, 1), (4, 2), (5, NULL), (6, 4);
INSERT INTO "S.P" VALUES (1, 10), (2, 20), (3, 30);
)"_s;

class SemiJoinTest : public ::testing::Test {
protected:
    SqliteConnection c{u":memory:"_s, SqliteConnection::OpenMode::ReadWriteCreate};

    SemiJoinTest() {
        db::sqlite::useHostDialect(c);
        c.executeNative(schema);
    }

    QString translated(const QString& host) {
        return c.translator().translate(host).statements.front();
    }

    QStringList rows(const QString& sql) {
        QStringList out = nativeRows(c.handle(), sql);
        out.sort();
        return out;
    }
};

TEST_F(SemiJoinTest, OnlyAFilteringTableOfADistinctQueryBecomesAnExistsTest) {
    const QString exists = uR"(EXISTS (SELECT 1 AS "1" FROM "S.B" AS "B")"_s;
    const struct {
        QString host;
        bool rewritten;
    } cases[] = {
        {u"SELECT DISTINCT A.V FROM S.A A, S.B B WHERE A.G = B.G"_s, true},
        {u"SELECT DISTINCT A.V FROM S.A A, S.B B WHERE A.G = B.G AND B.K > 1 AND A.K < 5"_s, true},
        {u"SELECT DISTINCT S.A.V FROM S.A, S.B B WHERE S.A.G = B.G"_s, true},
        // Every copy the join makes counts, or B's columns are read.
        {u"SELECT A.V FROM S.A A, S.B B WHERE A.G = B.G"_s, false},
        {u"SELECT DISTINCT A.V, B.K FROM S.A A, S.B B WHERE A.G = B.G"_s, false},
        {u"SELECT DISTINCT COUNT(A.V) FROM S.A A, S.B B WHERE A.G = B.G"_s, false},
        {u"SELECT DISTINCT A.V FROM S.A A, S.B B WHERE A.G = B.G GROUP BY A.V"_s, false},
        {u"SELECT DISTINCT A.V FROM S.A A, S.B B WHERE A.G = B.G ORDER BY B.K"_s, false},
        // rownum counts the join's rows; a name without its table may be B's.
        {u"SELECT DISTINCT A.V FROM S.A A, S.B B WHERE A.G = B.G AND ROWNUM < 3"_s, false},
        {u"SELECT DISTINCT V FROM S.A A, S.B B WHERE A.G = B.G"_s, false},
        // An outer join keeps rows B does not match.
        {u"SELECT DISTINCT A.V FROM S.A A, S.B B WHERE A.G = B.G(+)"_s, false},
        // A table pinned to one row by its key stays (nothing to gain).
        {u"SELECT DISTINCT A.V FROM S.A A, S.P B WHERE A.G = B.K"_s, false},
        // Nothing else to read the rows from.
        {u"SELECT DISTINCT 1 FROM S.B B WHERE B.G = 1"_s, false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(translated(k.host).contains(exists), k.rewritten)
            << k.host.toStdString() << "\n"
            << translated(k.host).toStdString();
}

TEST_F(SemiJoinTest, TheRowsAreThoseOfTheJoin) {
    const struct {
        QString host;
        QString join;  // the same in SQLite's own SQL, joined
    } cases[] = {
        {u"SELECT DISTINCT A.V FROM S.A A, S.B B WHERE A.G = B.G"_s,
         uR"(SELECT DISTINCT A.V FROM "S.A" A, "S.B" B WHERE A.G = B.G)"_s},
        {u"SELECT DISTINCT A.G, A.V FROM S.A A, S.B B WHERE A.G = B.G AND B.K > 1"_s,
         uR"(SELECT DISTINCT A.G, A.V FROM "S.A" A, "S.B" B WHERE A.G = B.G AND B.K > 1)"_s},
        // Two filtering tables, one of them reached only through the other.
        {u"SELECT DISTINCT A.V FROM S.A A, S.B X, S.B Y WHERE A.G = X.G AND X.K = Y.G"_s,
         uR"(SELECT DISTINCT A.V FROM "S.A" A, "S.B" X, "S.B" Y WHERE A.G = X.G AND X.K = Y.G)"_s},
        // Inside a sub-select, correlated to the outer query.
        {u"SELECT P.K FROM S.P P WHERE P.K IN (SELECT DISTINCT A.G FROM S.A A, S.B B "
         u"WHERE A.G = B.G AND A.K <> P.K)"_s,
         uR"(SELECT P.K FROM "S.P" P WHERE P.K IN (SELECT DISTINCT A.G FROM "S.A" A, "S.B" B WHERE A.G = B.G AND A.K <> P.K))"_s},
    };
    for (const auto& k : cases) {
        const QString sql = translated(k.host);
        EXPECT_TRUE(sql.contains(u"EXISTS")) << sql.toStdString();
        const QStringList expected = rows(k.join);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(rows(sql), expected) << k.host.toStdString();
    }
}

}  // namespace
