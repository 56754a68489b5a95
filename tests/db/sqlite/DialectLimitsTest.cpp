// Statements far larger or deeper than the plug-in's own, as a report user
// may paste them: long chains of one operator run and give the right
// answer; what the embedded database cannot take is the host's error with
// the position, never a crash nor a message of SQLite's.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "DialectRun.h"
#include "ErrorOf.h"
#include "QtPrinters.h"
#include "db/sqlite/SqliteConnection.h"
#include "db/sqlite/dialect/OracleTranslator.h"
#include "db/sqlite/dialect/Parser.h"

namespace {

using namespace Qt::StringLiterals;

// `count` copies of `term` joined by `separator`.
QString repeated(const QString& term, const QString& separator, int count) {
    // The join puts the separator only between terms, so 3 copies of "1" with " + " give "1 + 1 +
    // 1" and callers add any trailing operator themselves. A null separator, passed as {}, sets
    // the copies end to end, which is how the tests build runs of openings and closings.
    QStringList terms;
    for (int i = 0; i < count; ++i)
        terms << term;
    return terms.join(separator);
}

// "line 1, column N" of the `nth` (0-based; -1: last) occurrence of `what` in `sql`.
QString columnOf(const QString& sql, const QString& what, int nth = 0) {
    // The text must occur at least nth + 1 times. A failed search gives -1, and the next one would
    // then start again from the front and report a column that belongs to another occurrence.
    qsizetype at = nth < 0 ? sql.lastIndexOf(what) : sql.indexOf(what);
    // A negative nth skips this loop, so the last occurrence found above stands.
    for (int i = 0; i < nth; ++i)
        at = sql.indexOf(what, at + 1);
    // Positions in a QString start at 0 and columns at 1. The line is fixed, so the statements
    // measured here must hold no line break.
    return QStringLiteral("line 1, column %1").arg(at + 1);
}

// On both engines; the statements call host functions (ora.*).
class DialectChainsTest : public DialectEngineTest {};

// Each expected value shows that the whole chain was evaluated with its meaning intact. In the OR
// chain only the final k = 2 is true, so a count of 1 needs the last term. Grouping the tail of
// 10000 - 1 - 1 ... without turning its signs would give 10000 - (1 - 4999) = 14998 instead of
// 5000. In GREATEST the answer 10 needs numbers, since as text '9' sorts after '10'.
TEST_P(DialectChainsTest, LongChainsOfOneOperatorRunWithTheRightAnswer) {
    const struct {
        QString sql;
        QString expected;
    } cases[] = {
        {u"select "_s + repeated(u"1"_s, u" + "_s, 5500) + u" from dual"_s, u"5500"_s},
        {u"select count(*) from s.t where "_s + repeated(u"k = 0"_s, u" or "_s, 10000) +
             u" or k = 2"_s,
         u"1"_s},
        {u"select count(*) from s.t where "_s + repeated(u"k > 0"_s, u" and "_s, 10000), u"2"_s},
        // Regrouped runs keep their signs: 10000 - 1 - 1 ... and 3 - 1 + 3 - 1 ...
        {u"select 10000 - "_s + repeated(u"1"_s, u" - "_s, 5000) + u" from dual"_s, u"5000"_s},
        {u"select "_s + repeated(u"3 - 1"_s, u" + "_s, 3000) + u" from dual"_s, u"6000"_s},
        {u"select "_s + repeated(u"1"_s, u" * "_s, 2000) + u" * 7 from dual"_s, u"7"_s},
        {u"select length("_s + repeated(u"'ab'"_s, u" || "_s, 3000) + u") from dual"_s, u"6000"_s},
        {u"select coalesce("_s + repeated(u"null"_s, u", "_s, 200) + u", 5) from dual"_s, u"5"_s},
        // GREATEST compares as its first argument says: as numbers here.
        {u"select greatest(9, "_s + repeated(u"'10'"_s, u", "_s, 200) + u") from dual"_s, u"10"_s},
        {u"select count(*) from s.t where k in ("_s + repeated(u"2"_s, u", "_s, 10000) + u")"_s,
         u"1"_s},
    };
    // The statements run to tens of thousands of characters, so a failure prints only the start of
    // one.
    for (const auto& c : cases)
        EXPECT_EQ(scalar(c.sql), c.expected) << c.sql.left(120).toStdString();
}

// The generator writes only the parentheses that precedence needs; each
// answer depends on the ones it must keep.
TEST_P(DialectChainsTest, ParenthesesThatPrecedenceNeedsAreKept) {
    // Losing or misplacing a pair changes most of these answers: 2 - (3 - 4) is 3 but 2 - 3 - 4 is
    // -5, and 10 - (2 - 3) * 2 is 12 but 2 without the pair. The || cases matter because SQLite
    // binds || tighter than +: passed on bare, 1 + 2 || 3 would be 1 + 23 = 24 rather than 33, and
    // 1 + 2 || 3 + 4 would be 28 rather than 37.
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"2 - (3 - 4)", "3"},
        {"2 - 3 - 4", "-5"},
        {"1 - 2 + 3 - 4 + 5", "3"},
        {"(1 - 2) - (3 - 4)", "0"},
        {"2 * (3 + 4)", "14"},
        {"- (1 + 2) * 3", "-9"},
        {"- - 1", "1"},
        {"2 - -3", "5"},
        {"10 / (4 / 2)", "5"},
        {"10 - (2 - 3) * 2", "12"},
        {"(1 + 2) || 3", "33"},
        {"1 + 2 || 3 + 4", "37"},
        {"to_char(to_date('10/01/2024') - (1 + 2))", "07/01/2024"},
        {"to_char(to_date('10/01/2024') - 1 - 2)", "07/01/2024"},
        {"decode(1 + 1, 2, 'x', 'y')", "x"},
        {"case when not 1 = 1 or 1 = 1 then 'a' else 'b' end", "a"},
        {"case when not (1 = 1 or 1 = 1) then 'a' else 'b' end", "b"},
        {"case when 1 = 1 and (1 = 0 or 1 = 1) then 'a' else 'b' end", "a"},
        {"case when 1 = 0 and 1 = 0 or 1 = 1 then 'a' else 'b' end", "a"},
        {"case when 2 between 1 and 3 and 1 = 0 then 'a' else 'b' end", "b"},
        {"case when nvl(null, 1) = 1 and 'a' || 'b' = 'ab' then 'a' end", "a"},
    };
    // Expression and answer are both read as Latin-1, so the table has to stay within ASCII unless
    // this conversion changes too.
    for (const auto& c : cases)
        EXPECT_EQ(scalar(QStringLiteral("select %1 from dual").arg(QLatin1String(c.expression))),
                  QLatin1String(c.expected))
            << c.expression;
    // Conditions the generator joins with AND keep an OR together.
    EXPECT_EQ(scalar(u"select count(*) from s.t where (k = 1 or k = 2) and k = 3"_s), u"0"_s);
}

// This supplies the engines to the TEST_P cases above. The tests below are TEST and TEST_F and
// take no engine parameter.
INSTANTIATE_ON_BOTH_ENGINES(DialectChainsTest);

TEST(DialectParserTest, AMillionTermsBeforeASyntaxErrorAreFreed) {
    // The last plus has no right operand, so the error comes only after a million terms have been
    // read. Whatever was built for them is released while the error travels up, and a release that
    // recursed once per term could exhaust the stack.
    const QString sql = u"SELECT "_s + repeated(u"1"_s, u"+"_s, 1'000'000) + u"+ FROM DUAL"_s;
    // Only the parser runs, with no database. FROM stands at column 2000009: 7 characters of
    // "SELECT ", 1999999 of terms and signs, then "+ ".
    EXPECT_EQ(errorOf([&] { db::sqlite::dialect::parseStatement(sql); }),
              u"ORA-00900: invalid SQL statement (expected an expression, found 'FROM' at "_s +
                  columnOf(sql, u"FROM"_s) + u')');
}

TEST_F(DialectRunTest, WhatSqliteCannotReadIsTheHostsErrorWithThePosition) {
    // The calls nest in their first argument, so the first 2 in the text is the second argument of
    // the innermost call, and that is the position expected.
    const QString nestedNvl = u"select "_s + repeated(u"nvl("_s, {}, 40) + u"1"_s +
                              repeated(u", 2)"_s, {}, 40) + u" from dual"_s;
    // Only the innermost CASE is followed by 7, so searching for "1 then 7" finds the right side
    // of its condition; in the outer ones THEN is followed by another CASE.
    const QString nestedCase = u"select "_s + repeated(u"case when 1 = 1 then "_s, {}, 30) +
                               u"7"_s + repeated(u" end"_s, {}, 30) + u" from dual"_s;
    // This makes 21 queries, each inside the condition of the one before. The last "select" in the
    // text is the deepest, hence the -1 in its case.
    const QString nestedSelect = u"select k from s.t where "_s +
                                 repeated(u"k in (select k from s.t where "_s, {}, 20) +
                                 u"v = 'um'"_s + repeated(u")"_s, {}, 20);
    // Division groups from the left, so the first pair is the deepest of the 99 operations and the
    // error points at the second 1, column 12, not at the end of the chain.
    const QString divisions = u"select "_s + repeated(u"1"_s, u" / "_s, 100) + u" from dual"_s;
    // Occurrences count from 0, so 64 in the case below means that the 65th BEGIN is the one
    // refused.
    const QString blocks = repeated(u"BEGIN "_s, {}, 70) + repeated(u"END; "_s, {}, 70);
    // The remaining three statements pass a count rather than a depth, and each error points at
    // the first item beyond it: the 501st query, the 65th table and the 1001st column.
    const QString unions = repeated(u"select 1 from dual"_s, u" union all "_s, 600);
    const QString tables = u"select 1 from "_s + repeated(u"s.t"_s, u", "_s, 65);
    const QString columns = u"select "_s + repeated(u"1"_s, u", "_s, 1001) + u" from dual"_s;
    const QString nested = u"ORA-00900: invalid SQL statement (statement nested too deeply at "_s;
    const struct {
        QString sql;
        QString message;
    } cases[] = {
        {nestedNvl, nested + columnOf(nestedNvl, u"2"_s) + u')'},
        {nestedCase, nested + columnOf(nestedCase, u"1 then 7"_s) + u')'},
        {nestedSelect, nested + columnOf(nestedSelect, u"select"_s, -1) + u')'},
        {divisions, nested + columnOf(divisions, u"1"_s, 1) + u')'},
        {blocks, nested + columnOf(blocks, u"BEGIN"_s, 64) + u')'},
        {unions,
         u"ORA-03001: unimplemented feature (more than 500 queries joined by UNION, "_s
         u"MINUS or INTERSECT at "_s +
             columnOf(unions, u"select"_s, 500) + u')'},
        {tables, u"ORA-03001: unimplemented feature (more than 64 tables in a FROM list at "_s +
                     columnOf(tables, u"s.t"_s, 64) + u')'},
        {columns, u"ORA-01792: maximum number of columns in a table or view is 1000 (at "_s +
                      columnOf(columns, u"1"_s, 1000) + u')'},
    };
    for (const auto& c : cases) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(c.sql);
        // Blocks return no rows and are executed, while the queries are opened. The test for BEGIN
        // is case-sensitive, so a block added to the table must be written in capitals.
        EXPECT_EQ(errorOf([&] { c.sql.startsWith(u"BEGIN"_s) ? q.execute() : q.open(); }),
                  c.message)
            << c.sql.left(120).toStdString();
    }
}

// Statements SQLite would refuse in its own words.
TEST_F(DialectRunTest, WhatSqliteWouldRefuseIsRefusedInTheHostsWords) {
    // Messages with a position name the offending term, such as column 25 for the COUNT in WHERE.
    // The SUM case depends on the data: one row holding the largest 64-bit integer would fit, and
    // it is the second row of S.T that overflows.
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"select (select k, v from s.t where k = 1) from dual", "ORA-00913: too many values"},
        {"select 1 from s.t where k in (select k, v from s.t)", "ORA-00913: too many values"},
        {"insert into s.t values (3, 'tres', 4)", "ORA-00913: too many values"},
        {"insert into s.t (k, v) values (3)", "ORA-00947: not enough values"},
        {"insert into s.t select k from s.t", "ORA-00947: not enough values"},
        {"select 1 from s.t where count(*) > 1",
         "ORA-00934: group function is not allowed here (at line 1, column 25)"},
        {"select 1 from s.t group by k, count(*)",
         "ORA-00934: group function is not allowed here (at line 1, column 31)"},
        {"update s.t set v = max(v)",
         "ORA-00934: group function is not allowed here (at line 1, column 20)"},
        {"select count(count(k)) from s.t group by k",
         "ORA-03001: unimplemented feature (nested group function at line 1, column 14)"},
        {"select max(rownum) from s.t",
         "ORA-03001: unimplemented feature (ROWNUM in this place at line 1, column 12)"},
        {"select 1 from s.t having 1 = 1",
         "ORA-03001: unimplemented feature (HAVING without GROUP BY or a group function at line "
         "1, column 26)"},
        {"select sum(9223372036854775807) from s.t", "ORA-01426: numeric overflow"},
    };
    for (const auto& c : cases) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QString::fromUtf8(c.sql));
        // The first letter picks the call: a lower-case i marks an insert, which is executed, and
        // everything else is opened.
        EXPECT_EQ(errorOf([&] { c.sql[0] == 'i' ? q.execute() : q.open(); }),
                  QString::fromUtf8(c.message))
            << c.sql;
    }
    // A number in GROUP BY is a constant on the host, not a column's position.
    EXPECT_EQ(scalar(u"select count(*) from s.t group by 5"_s), u"2"_s);
    // The minus sign makes the term a constant expression rather than a column position, so it
    // orders nothing and both rows are still counted.
    EXPECT_EQ(scalar(u"select count(*) from (select k from s.t order by -1)"_s), u"2"_s);
}

TEST(DialectGeneratorTest, ARoutineTakesTheArgumentsItIsRegisteredWith) {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    db::sqlite::RoutineRegistry routines;
    // The final 1 is the number of arguments: the calls below with two and with none are refused,
    // and the one with a single argument passes. The lower-case f is the name written into the
    // SQLite text in place of KORVA.PKG.F.
    routines.add(u"KORVA.PKG.F"_s, {u"f"_s, db::DataType::Integer, false, 1});
    db::sqlite::dialect::OracleTranslator translator(db, routines);
    const QString wrong =
        u"ORA-06553: PLS-306: wrong number or types of arguments in call to 'F' (at line 1, "_s;
    // The column is where the routine's name begins: 8 after "select " and 7 after "begin ".
    EXPECT_EQ(errorOf([&] { translator.translate(u"select korva.pkg.f(1, 2) from dual"_s); }),
              wrong + u"column 8)"_s);
    EXPECT_EQ(errorOf([&] { translator.translate(u"begin korva.pkg.f; end;"_s); }),
              wrong + u"column 7)"_s);
    // The translated text is only compared, not run, so the database needs no function f. FROM
    // dual disappears, and the alias comes out quoted in upper case.
    EXPECT_EQ(translator.translate(u"select korva.pkg.f(1) x from dual"_s).statements,
              std::vector<QString>{u"SELECT f(1) AS \"X\""_s});
    sqlite3_close(db);
}

// SQLite's own dialect, as dbtool may pass it, meets the same limits.
TEST(SqliteErrorTest, SqlitesLimitsAreTheHostsNestingError) {
    // Text given to executeNative is already SQLite's own, so nothing regroups it first. That is
    // why 1500 additions fail here although the dialect runs 5500, and why the message carries no
    // position.
    db::sqlite::SqliteConnection c(u":memory:"_s,
                                   db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
    const QString nested = u"ORA-00900: invalid SQL statement (statement nested too deeply)"_s;
    EXPECT_EQ(errorOf([&] {
                  c.executeNative(u"SELECT "_s + repeated(u"("_s, {}, 200) + u"1"_s +
                                  repeated(u")"_s, {}, 200));
              }),
              nested);
    // SQLite nests a chain of + from the left, one level per operator, so 1499 levels go well past
    // its default expression depth of 1000.
    EXPECT_EQ(errorOf([&] { c.executeNative(u"SELECT "_s + repeated(u"1"_s, u" + "_s, 1500)); }),
              nested);
}

// Text SQLite would read otherwise than the host, or not at all.
TEST_F(DialectRunTest, CharactersOutsideTheDialectAreTheHostsErrors) {
    // The texts are QString because two of them hold a U+0000, which would end a C string early.
    // The emoji takes two UTF-16 units but is reported as one character, at the column of its
    // first unit.
    const struct {
        QString sql;
        QString message;
    } cases[] = {
        // Only ASCII digits make a number.
        {u"select \u0663 from dual"_s,
         u"ORA-00900: invalid SQL statement (unexpected character '\u0663' at line 1, column 8)"_s},
        {u"select 1\u0663 from dual"_s,
         u"ORA-00900: invalid SQL statement (unexpected character '\u0663' at line 1, column 9)"_s},
        {u"select 'a"_s + QChar(0) + u"b' from dual"_s,
         u"ORA-00900: invalid SQL statement (unexpected character U+0000 at line 1, column 10)"_s},
        {u"select \"A"_s + QChar(0) + u"\" from dual"_s,
         u"ORA-00900: invalid SQL statement (unexpected character U+0000 at line 1, column 10)"_s},
        {u"select \U0001F600 from dual"_s,
         u"ORA-00900: invalid SQL statement (unexpected character '\U0001F600' at line 1, "
         u"column 8)"_s},
        {u"select :a#b from dual"_s,
         u"ORA-01745: invalid host/bind variable name (at line 1, column 8)"_s},
    };
    for (const auto& c : cases) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(c.sql);
        // Each statement must fail by the time it is opened. One that ran would yield "<no error>"
        // or another message and fail the comparison.
        EXPECT_EQ(errorOf([&] { q.open(); }), c.message) << c.sql.toStdString();
    }
    // A name may hold any script's digits.
    EXPECT_EQ(scalar(u"select k a\u0663 from s.t where k = 1"_s), u"1"_s);
}

}  // namespace
