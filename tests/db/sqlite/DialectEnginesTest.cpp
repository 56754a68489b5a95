// The host's semantics where the engines' own SQL differs, run through the
// dialect on SQLite and on PostgreSQL with the same expectations.
#include <QVariantMap>
#include <algorithm>

#include "DialectRun.h"
#include "ErrorOf.h"
#include "QtPrinters.h"

namespace {

using namespace Qt::StringLiterals;

// S.T as in DialectRunTest, S.C with fixed-width text and dates.
class EngineSemanticsTest : public DialectEngineTest {
protected:
    EngineSemanticsTest()
        : DialectEngineTest(
              uR"(CREATE TABLE "S.C" (K NUMBER(10), C CHAR(4), D DATE, A NUMBER(15,2));
INSERT INTO "S.C" VALUES (1, 'ab', '2024-03-05 10:20:30', 2.5), (2, NULL, NULL, NULL);)"_s) {}
};

TEST_P(EngineSemanticsTest, StatementsGiveTheHostsAnswer) {
    const struct {
        QString sql;
        QVariantMap params;
        QString expected;
    } cases[] = {
        // LIKE has no escape character unless ESCAPE names one.
        {u"select count(*) from dual where 'a\\b' like 'a\\b'"_s, {}, u"1"_s},
        {u"select count(*) from dual where 'a_b' like 'a\\_b' escape '\\'"_s, {}, u"1"_s},
        {u"select count(*) from dual where 'axb' like 'a\\_b' escape '\\'"_s, {}, u"0"_s},
        // Text literals compare blank-padded with each other.
        {u"select count(*) from dual where 'a' = 'a  '"_s, {}, u"1"_s},
        {u"select count(*) from s.c where c in ('ab', 'x')"_s, {}, u"1"_s},
        // A parameter takes the type of the number it meets, whatever it holds.
        {u"select :a + 0.5 from dual"_s, {{u"a"_s, 2.5}}, u"3"_s},
        {u"select :a * 2 from dual"_s, {{u"a"_s, 2.5}}, u"5"_s},
        {u"select count(*) from s.t where 1 = :p"_s, {{u"p"_s, 1.5}}, u"0"_s},
        {u"select count(*) from s.t where k = :p"_s, {{u"p"_s, u"2"_s}}, u"1"_s},
        {u"select count(*) from s.t where :p = k"_s, {{u"p"_s, 2.0}}, u"1"_s},
        {u"select v from s.t where k = decode(:p, 0, k, :p) and k > 1"_s,
         {{u"p"_s, qint64(0)}},
         u"dois"_s},
        {u"select count(*) from s.t where k = decode(:p, 0, k, :p)"_s, {{u"p"_s, 1.0}}, u"1"_s},
        {u"select count(*) from s.c where d < :d"_s,
         {{u"d"_s, QDateTime(QDate(2024, 3, 6), QTime(0, 0), Qt::UTC)}},
         u"1"_s},
        // One parameter as a number and as a text, in either order.
        {u"select count(*) from s.t where k = :p or v like :p"_s, {{u"p"_s, u"2"_s}}, u"1"_s},
        {u"select count(*) from s.t where v like :p or k = :p"_s, {{u"p"_s, u"2"_s}}, u"1"_s},
        // '' bound is NULL.
        {u"select count(*) from dual where :p is null"_s, {{u"p"_s, QString()}}, u"1"_s},
        {u"select nvl(:p, 'nulo') from dual"_s, {{u"p"_s, u""_s}}, u"nulo"_s},
        // An outer join after a list of tables refers to the first of them.
        {u"select count(*) from s.t a, s.t b, s.c c where c.k(+) = a.k and b.k = a.k"_s,
         {},
         u"2"_s},
        {u"select count(*) from s.t a, s.c c where c.k(+) = a.k and c.c(+) = 'x'"_s, {}, u"2"_s},
        // NULL matches NULL in DECODE; NVL keeps the first argument's type.
        {u"select decode(null, null, 'sim', 'nao') from dual"_s, {}, u"sim"_s},
        {u"select decode(c, null, 'vazio', c) from s.c where k = 2"_s, {}, u"vazio"_s},
        {u"select nvl(a, 0) from s.c where k = 2"_s, {}, u"0"_s},
        // ANY and ALL over a query decide as conditions.
        {u"select count(*) from s.t where k = any (select k from s.t)"_s, {}, u"2"_s},
        {u"select count(*) from s.t where not (k > all (select k from s.t where k < 2))"_s,
         {},
         u"1"_s},
        {u"select count(*) from s.t where k > all (select a from s.c)"_s, {}, u"0"_s},
        // Dates: literals, EXTRACT, comparisons.
        {u"select count(*) from s.c where d > date '2024-03-05'"_s, {}, u"1"_s},
        {u"select count(*) from s.c where d = timestamp '2024-03-05 10:20:30'"_s, {}, u"1"_s},
        {u"select extract(year from d) from s.c where k = 1"_s, {}, u"2024"_s},
        {u"select extract(day from date '2024-02-29') from dual"_s, {}, u"29"_s},
        // rownum, NULL ordering, exact numbers.
        {u"select count(*) from s.c where rownum <= 1"_s, {}, u"1"_s},
        {u"select k from s.c order by a"_s, {}, u"1"_s},
        {u"select k from s.c order by a desc"_s, {}, u"2"_s},
        {u"select sum(a) * 2 from s.c"_s, {}, u"5"_s},
        // The host's checks and errors.
        {u"select k, count(*) from s.t"_s,
         {},
         u"ORA-00937: not a single-group group function (at line 1, column 8)"_s},
        {u"select k from s.t union select v from s.t"_s,
         {},
         u"ORA-01790: expression must have same datatype as corresponding expression"_s},
        {u"select count(*) from s.nada"_s, {}, u"ORA-00942: table or view does not exist"_s},
        {u"select nada from s.t"_s, {}, u"ORA-00904: \"NADA\": invalid identifier"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scalar(c.sql, c.params), c.expected) << c.sql.toStdString();
}

TEST_P(EngineSemanticsTest, ABlockThatFailsUndoesItsOwnChanges) {
    db::Query block(u"Data_Base"_s);
    block.setSqlText(
        u"BEGIN  DELETE S.T WHERE K = 1;  INSERT INTO S.T (K, V) VALUES (2, 'dup');END;"_s);
    EXPECT_EQ(hostMessage(errorOf([&] { block.execute(); })),
              (QStringList{u"ORA-00001: unique constraint violated"_s, u"ORA-06512: at line 1"_s}));
    EXPECT_EQ(scalar(u"select count(*) from s.t"_s), u"2"_s);

    block.setSqlText(u"BEGIN DELETE S.T WHERE K = :K; UPDATE S.T SET V = :V WHERE K <> :K; END;"_s);
    block.paramByName(u"k"_s).setInteger(1);
    block.paramByName(u"v"_s).setString(u"novo"_s);
    block.execute();
    EXPECT_EQ(block.rowsAffected(), 0);  // as the host counts a block
    EXPECT_EQ(scalar(u"select v from s.t"_s), u"novo"_s);
}

// Every statement commits on its own: COMMIT, ROLLBACK and NULL do nothing.
TEST_P(EngineSemanticsTest, StatementsThatDoNothingRun) {
    for (const QString& sql : {u"COMMIT"_s, u"ROLLBACK"_s, u"BEGIN NULL; END;"_s}) {
        db::Query q(u"Data_Base"_s);
        q.setSqlText(sql);
        EXPECT_EQ(errorOf([&] { q.execute(); }), u"<no error>"_s) << sql.toStdString();
    }
    EXPECT_EQ(scalar(u"select count(*) from s.t"_s), u"2"_s);
}

// A name longer than the server keeps (63 bytes) comes back whole.
TEST_P(EngineSemanticsTest, LongColumnNamesComeBackWhole) {
    const QString alias = u"Um nome de coluna bem comprido, com acentuação, além do que cabe"_s;
    db::Query q(u"Data_Base"_s);
    q.setSqlText(u"select k + 1, v \"%1\" from s.t where k = 1"_s.arg(alias));
    q.open();
    EXPECT_EQ(q.field(0).name(), u"K+1"_s);
    EXPECT_EQ(q.field(1).name(), alias);
    EXPECT_EQ(q.field(1).asString(), u"um"_s);
}

// Grouping sorts: without ORDER BY the groups come in the order of their
// keys, a NULL key first, whatever way the engine groups; a query that
// numbers them (rownum over a grouped sub-select, as the report's tax
// summary does) sees that order.
TEST_P(EngineSemanticsTest, GroupsComeInTheOrderOfTheirKeys) {
    db::Query q(u"Data_Base"_s);
    q.setSqlText(u"INSERT INTO S.T (K, V) VALUES (:K, :V)"_s);
    for (int k = 3; k <= 40; ++k) {
        q.paramByName(u"K"_s).setInteger(k);
        q.paramByName(u"V"_s).setString(k % 9 == 0 ? QString() : u"v%1"_s.arg(k * 7 % 13));
        q.execute();
    }
    q.setSqlText(u"select rownum n, g.v from (select v, count(*) c from s.t group by v) g"_s);
    q.open();
    QStringList groups;
    for (; !q.eof(); q.next())
        groups << (q.field(1).isNull() ? u"NULL"_s : q.field(1).asString());
    QStringList expected{u"NULL"_s, u"dois"_s, u"um"_s};
    for (int v = 0; v < 13; ++v)
        expected << u"v%1"_s.arg(v);
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(groups, expected);
}

INSTANTIATE_ON_BOTH_ENGINES(EngineSemanticsTest);

}  // namespace
