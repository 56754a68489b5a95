// The host's syntax forms that are not plain calls (EXTRACT, TRIM with its
// keywords, CAST, datetime literals), its comparison of fixed-width text,
// and the checks it makes where SQLite alone would answer silently: each
// statement against the host's answer or error.
#include <gtest/gtest.h>

#include "DialectRun.h"
#include "QtPrinters.h"
#include "db/Error.h"

namespace {

using namespace Qt::StringLiterals;

struct Case {
    const char* sql;
    const char* answer;  // the first column of each row, joined by ", "; or the error
};

// S.T as in DialectRunTest, and S.F with fixed-width text, dates and
// timestamps. C holds its values blank-padded, as the host stores CHAR.
// On both engines; the statements call host functions (ora.*).
struct DialectFormsTest : DialectEngineTest {
    DialectFormsTest()
        : DialectEngineTest(
              u"CREATE TABLE \"S.F\" (K NUMBER(10), C CHAR(5), V VARCHAR2(5), D DATE, TS "
              u"TIMESTAMP);"
              "INSERT INTO \"S.F\" VALUES (1, 'um   ', 'um', '2024-03-05 10:20:30', "
              "'2024-03-05 10:20:30'), (2, 'dois ', 'dois ', NULL, NULL);"_s) {}

    QString answer(const char* sql) {
        try {
            db::Query q(QStringLiteral("Data_Base"));
            q.setSqlText(QString::fromUtf8(sql));
            q.open();
            QStringList values;
            for (; !q.eof(); q.next())
                values << (q.field(0).isNull() ? u"NULL"_s : q.field(0).asString());
            return values.join(u", ");
        } catch (const db::Error& e) {
            return hostMessage(e.message()).join(u'\n');
        }
    }

    void check(std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(answer(c.sql), QString::fromUtf8(c.answer)) << c.sql;
    }
};

TEST_P(DialectFormsTest, ExtractTakesTheFieldsOfADateOrTimestamp) {
    check({
        {"select extract(year from date '2024-03-05') from dual", "2024"},
        {"select extract(month from d) + 0 from s.f where k = 1", "3"},
        {"select extract(day from to_date('29/02/2024')) from dual", "29"},
        {"select extract(hour from ts) from s.f order by k", "10, NULL"},
        {"select extract(second from timestamp '2024-03-05 10:20:30') from dual", "30"},
        {"select extract(minute from cast(d as timestamp)) from s.f where k = 1", "20"},
        // A DATE has no hours for EXTRACT, a text or a number no fields.
        {"select extract(hour from d) from s.f",
         "ORA-30076: invalid extract field for extract source (at line 1, column 8)"},
        {"select extract(year from 'x') from dual",
         "ORA-30076: invalid extract field for extract source (at line 1, column 8)"},
        {"select extract(timezone_hour from ts) from s.f",
         "ORA-30076: invalid extract field for extract source (at line 1, column 8)"},
    });
}

TEST_P(DialectFormsTest, TrimRemovesOneCharacterFromTheSidesItNames) {
    check({
        {"select trim(leading '0' from '00120') from dual", "120"},
        {"select trim(trailing 'x' from 'axxx') from dual", "a"},
        {"select trim(both '*' from '**a*b**') from dual", "a*b"},
        {"select trim('*' from '**a*') from dual", "a"},
        {"select '[' || trim(leading from '  a  ') || ']' from dual", "[a  ]"},
        {"select '[' || trim(trailing from '  a  ') || ']' from dual", "[  a]"},
        {"select '[' || trim(both from '  a  ') || ']' from dual", "[a]"},
        {"select trim(0 from 100) from dual", "1"},
        {"select trim(leading 10 from 101) from dual",
         "ORA-30001: trim set should have only one character"},
        {"select trim('  a ') from dual", "a"},
        {"select trim(leading null from 'a') from dual", "NULL"},
        {"select trim(leading 'x' from 'xxx') from dual", "NULL"},
        {"select trim(leading 'ab' from 'abc') from dual",
         "ORA-30001: trim set should have only one character (at line 1, column 21)"},
        {"select trim(leading v from 'umx') from s.f where k = 1",
         "ORA-30001: trim set should have only one character"},
        {"select trim('a', 'b') from dual", "ORA-00909: invalid number of arguments"},
    });
}

TEST_P(DialectFormsTest, CastConvertsRoundsAndChecksTheSize) {
    check({
        {"select to_char(cast('12.345' as number(5,2))) from dual", "12.35"},
        {"select cast(2.5 as integer) from dual", "3"},
        {"select cast(-2.5 as number(3)) from dual", "-3"},
        {"select cast(1234.5 as number(6,-2)) from dual", "1200"},
        {"select cast(' 7 ' as number) from dual", "7"},
        {"select cast(null as number) from dual", "NULL"},
        {"select cast(123.4 as number(2)) from dual",
         "ORA-01438: value larger than specified precision allowed for this column"},
        // 999.96 rounds to 1000.0: four digits where NUMBER(4,1) keeps three.
        {"select cast(999.96 as number(4,1)) from dual",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {"select cast('abc' as number) from dual", "ORA-01722: invalid number"},
        {"select cast(d as number) from s.f",
         "ORA-00932: inconsistent datatypes: expected NUMBER got DATE (at line 1, column 8)"},
        {"select cast(0.5 as varchar2(3)) from dual", ".5"},
        {"select cast(date '2024-03-05' as varchar2(10)) from dual", "05/03/2024"},
        {"select cast('ab' as char(4)) || '|' from dual", "ab  |"},
        {"select cast('ção' as varchar2(3 char)) from dual", "ção"},
        {"select cast('ção' as varchar2(3 byte)) from dual", "ORA-25137: Data value out of range"},
        {"select cast('abcdef' as varchar2(3)) from dual", "ORA-25137: Data value out of range"},
        {"select cast('a' as varchar2) from dual",
         "ORA-00906: missing left parenthesis (at line 1, column 8)"},
        {"select cast(1 as number(39)) from dual",
         "ORA-01727: numeric precision specifier is out of range (1 to 38) (at line 1, column 8)"},
        {"select cast(1 as varchar2(4001)) from dual",
         "ORA-00910: specified length too long for its datatype (at line 1, column 8)"},
        {"select cast(1 as foo) from dual", "ORA-00902: invalid datatype (at line 1, column 8)"},
        {"select cast(1 as float) from dual",
         "ORA-03001: unimplemented feature (CAST AS FLOAT at line 1, column 8)"},
        {"select to_char(cast('05/03/2024' as date), 'YYYY-MM-DD') from dual", "2024-03-05"},
        {"select cast(1 as date) from dual",
         "ORA-00932: inconsistent datatypes: expected DATE got NUMBER (at line 1, column 8)"},
    });
}

TEST_P(DialectFormsTest, DatetimeLiteralsAreCheckedAsTheHostReadsThem) {
    check({
        {"select date '2024-02-29' - date '2024-2-1' from dual", "28"},
        {"select count(*) from s.f where d > date '2024-03-05'", "1"},
        {"select to_char(timestamp '2024-03-05 10:20', 'HH24:MI:SS') from dual", "10:20:00"},
        {"select date '2023-02-29' from dual",
         "ORA-01847: day of month must be between 1 and last day of month (at line 1, column 8)"},
        {"select date '2024-13-01' from dual",
         "ORA-01843: not a valid month (at line 1, column 8)"},
        {"select date '0000-01-01' from dual",
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0 (at line 1, "
         "column 8)"},
        {"select date '05/03/2024' from dual",
         "ORA-01861: literal does not match format string (at line 1, column 8)"},
        {"select timestamp '2024-03-05 24:00:00' from dual",
         "ORA-01850: hour must be between 0 and 23 (at line 1, column 8)"},
        {"select timestamp '2024-03-05 10:60:00' from dual",
         "ORA-01851: minutes must be between 0 and 59 (at line 1, column 8)"},
        {"select interval '1' day from dual",
         "ORA-03001: unimplemented feature (INTERVAL literal at line 1, column 8)"},
    });
}

// ANY and ALL compare with each value of a list or a query, in the host's
// three-valued logic: NULL where a comparison with NULL leaves it open.
TEST_P(DialectFormsTest, AnyAndAllCompareWithEachValue) {
    check({
        {"select k from s.t where k = any (1, 3)", "1"},
        {"select k from s.t where k < all (2, 3) order by k", "1"},
        {"select k from s.t where k > some (select k from s.t)", "2"},
        {"select k from s.t where k >= all (select k from s.t)", "2"},
        {"select k from s.t a where v = any (select v from s.t b where b.k = a.k) order by k",
         "1, 2"},
        {"select k from s.t where '3' <> all (select k from s.t where k > 1) order by k", "1, 2"},
        // No rows: ALL holds, ANY does not.
        {"select count(*) from s.t where k > all (select k from s.t where k > 5)", "2"},
        {"select count(*) from s.t where k = any (select k from s.t where k > 5)", "0"},
        // 1 > NULL is open, so are 1 > ALL (NULL, 0) and NOT of it.
        {"select count(*) from dual where not (1 > all (select null from dual union all select 0 "
         "from dual))",
         "0"},
        {"select count(*) from dual where not (3 = any (select to_number(null) from dual union "
         "all select 1 from dual))",
         "0"},
        {"select count(*) from dual where not (1 = any (2, null))", "0"},
        {"select count(*) from dual where not (1 = any (select 2 from dual))", "1"},
        {"select k from s.t where k = any (select k, v from s.t)", "ORA-00913: too many values"},
    });
}

// A date compared with a text reads the text in the session's format; with
// a number it does not compare.
TEST_P(DialectFormsTest, ADateComparesWithATextReadAsADate) {
    check({
        {"select k from s.f where d >= '05/03/2024'", "1"},
        {"select k from s.f where '06/03/2024' > d", "1"},
        {"select k from s.f where d between '01/03/2024' and '31/03/2024'", "1"},
        {"select k from s.f where d in ('04/03/2024', '05/03/2024')", ""},  // the time counts
        {"select k from s.f where d = '05/03/2024 10:20:30'",
         "ORA-01830: date format picture ends before converting entire input string"},
        {"select k from s.f where d = 5",
         "ORA-00932: inconsistent datatypes: expected DATE got NUMBER (at line 1, column 25)"},
        {"select k from s.f where 5 < d",
         "ORA-00932: inconsistent datatypes: expected NUMBER got DATE (at line 1, column 25)"},
        {"select decode(d, '05/03/2024', 'x', 'y') from s.f where k = 1", "y"},
    });
}

// Two fixed-width operands (CHAR, text literals, their concatenation)
// compare as if the shorter had blanks up to the longer's length; with a
// variable-width one the blanks count.
TEST_P(DialectFormsTest, FixedWidthTextComparesBlankPadded) {
    check({
        {"select count(*) from dual where 'a' = 'a  '", "1"},
        {"select count(*) from dual where 'a' || ' ' = 'a'", "1"},
        {"select count(*) from dual where 'a ' > 'a'", "0"},
        {"select k from s.f where c = 'um' order by k", "1"},
        {"select k from s.f where c in ('x', 'dois') order by k", "2"},
        {"select k from s.f where c between 'dois' and 'dois' order by k", "2"},
        {"select k from s.f where c = cast('um' as char(2)) order by k", "1"},
        {"select k from s.f a where c = (select c from s.f b where b.k = a.k) order by k", "1, 2"},
        {"select k from s.f where v = 'dois' order by k", ""},
    });
    // PostgreSQL's padded type drops trailing blanks rather than adding
    // them, and a CHAR column read as other text loses its own: these differ
    // from the host there.
    if (GetParam() == Engine::Postgres) return;
    check({
        // A character below the blank sorts before the padding.
        {"select count(*) from dual where 'a\t' < 'a'", "1"},
        // Variable-width on one side: 'um   ' is not 'um', 'dois ' is 'dois '.
        {"select k from s.f where c = v order by k", "2"},
        {"select k from s.f where c = rtrim('um') order by k", ""},
    });
}

TEST_P(DialectFormsTest, GroupedQueriesShowOnlyWhatIsGrouped) {
    check({
        {"select k, count(*) from s.t",
         "ORA-00937: not a single-group group function (at line 1, column 8)"},
        {"select k from s.t order by count(*)",
         "ORA-00937: not a single-group group function (at line 1, column 28)"},
        {"select k, v, count(*) from s.t group by k",
         "ORA-00979: not a GROUP BY expression (at line 1, column 11)"},
        {"select k from s.t group by k order by v",
         "ORA-00979: not a GROUP BY expression (at line 1, column 39)"},
        {"select count(*) from s.t group by k having v = 'um'",
         "ORA-00979: not a GROUP BY expression (at line 1, column 44)"},
        {"select * from s.t group by k",
         "ORA-00979: not a GROUP BY expression (at line 1, column 8)"},
        {"select 1 + max(count(k)) from s.t",
         "ORA-00978: nested group function without GROUP BY (at line 1, column 16)"},
        // Expressions of grouped terms, group functions, constants and the
        // columns of an enclosing query are fine.
        {"select (k + 1) * 2, count(*) + 1 from s.t group by k + 1 order by 1", "4, 6"},
        {"select t.k, 'x', max(v) from s.t t group by k order by k", "1, 2"},
        {"select max(k) n from s.t having count(*) > 1 order by n", "2"},
        {"select k from s.t a where 1 = (select count(*) from s.t b where b.k = a.k group by "
         "b.k having a.k > 1)",
         "2"},
    });
}

TEST_P(DialectFormsTest, ASubQueryAsAValueGivesOneRowAtMost) {
    check({
        {"select (select v from s.t) from dual",
         "ORA-01427: single-row subquery returns more than one row"},
        {"select k from s.t where k = (select k from s.t)",
         "ORA-01427: single-row subquery returns more than one row"},
        {"select (select b.v from s.t b where b.k >= a.k) from s.t a where a.k = 1",
         "ORA-01427: single-row subquery returns more than one row"},
        {"select (select b.v from s.t b where b.k >= a.k) from s.t a where a.k = 2", "dois"},
        {"select (select v from s.t where k = 3) from dual", "NULL"},
        {"select (select v from s.t where rownum = 1 order by k) from dual", "um"},
        {"select (select max(v) from s.t) from dual", "um"},
    });
}

TEST_P(DialectFormsTest, SetOperatorsJoinColumnsOfOneType) {
    check({
        {"select k from s.t union select v from s.t",
         "ORA-01790: expression must have same datatype as corresponding expression"},
        {"select sysdate from dual minus select 1 from dual",
         "ORA-01790: expression must have same datatype as corresponding expression"},
        {"select k from s.t union all select null from dual union all select 3.5 from dual",
         "1, 2, NULL, 3,5"},
    });
}

INSTANTIATE_ON_BOTH_ENGINES(DialectFormsTest);

}  // namespace
