// The host's SQL functions as SQLite runs them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <limits>

#include "QtPrinters.h"
#include "db/sqlite/HostFunctions.h"

namespace {

using db::sqlite::hostNumberText;

// Stands for SQL NULL in the expected column, so that a null result and an empty text cannot be
// mistaken for each other.
const QString null = QStringLiteral("<null>");

// The expected side is a QString so that a row can name `null` directly next to plain literals.
struct Case {
    const char* expression;
    QString expected;  // SQLite's text of the result, `null`, or the error message
};

// Each test gets its own in-memory database and settings, so a clock offset or user name set in
// one does not reach another.
struct HostFunctionsTest : ::testing::Test {
    sqlite3* db = nullptr;
    // Registered by address: a test changes it after registration and the functions see the change
    // on their next call.
    db::sqlite::HostFunctionSettings settings;

    HostFunctionsTest() {
        sqlite3_open(":memory:", &db);
        db::sqlite::registerHostFunctions(db, &settings);
    }
    // The connection closes in the destructor body, before the members are destroyed, so the
    // settings outlive the functions that point to them.
    ~HostFunctionsTest() override { sqlite3_close(db); }

    // The value of `SELECT expression`: reals and integers as SQLite writes
    // them (5.0 is a real, 5 an integer).
    QString evaluate(const QString& expression) {
        // If preparing fails, SQLite leaves this null, so the early return has nothing to
        // finalize.
        sqlite3_stmt* statement = nullptr;
        // Kept in a named variable because prepare reads its bytes through a bare pointer, up to
        // the terminating zero that -1 asks for.
        const QByteArray sql = "SELECT " + expression.toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(db));
        QString result = QString::fromUtf8(sqlite3_errmsg(db));
        // An error raised by a host function appears only here, when the statement runs; prepare
        // reports just syntax, unknown names and the like.
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // A null pointer means SQL NULL. The text belongs to the statement and is gone after
            // finalize, so it is copied into the QString first.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = text ? QString::fromUtf8(text) : null;
        } else {
            result = QString::fromUtf8(sqlite3_errmsg(db));
        }
        // Reached after a row and after an error alike. With a statement left open, sqlite3_close
        // would refuse and the connection would stay open.
        sqlite3_finalize(statement);
        return result;
    }

    // Goes on after a mismatch and prints the expression, so one run lists each failing row.
    void expectAll(std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(evaluate(QString::fromUtf8(c.expression)), c.expected) << c.expression;
    }
};

// Doubles are written with 15 significant digits, which turns 0.1 + 0.2 into .3 and
// 123456789012345678 into 123456789012346000. Plain digits are used for 1e20 and 1e-30, an
// exponent for 1e38 and -1.5e-31. Negative zero loses its sign.
TEST(HostNumberText, WritesTheHostsPlainForm) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.5, ".5"},
        {-0.5, "-.5"},
        {1.1, "1.1"},
        {0.1 + 0.2, ".3"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {0.0001, ".0001"},
        {1.0 / 3, ".333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {1e-30, ".000000000000000000000000000001"},
        {1e38, "1E+38"},
        {-1.5e-31, "-1.5E-31"},
        {std::numeric_limits<double>::infinity(), "Inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hostNumberText(c.value), QString::fromLatin1(c.expected)) << c.value;
    // Checked outside the table because the table's values are doubles: as a 64-bit integer all 19
    // digits must survive, not just 15.
    EXPECT_EQ(hostNumberText(std::numeric_limits<qint64>::min()),
              QStringLiteral("-9223372036854775808"));
}

// Null adds nothing, but when nothing at all is left the result is null and not an empty text.
// Numbers are converted one by one: 'x', 0.5, -2 and 1.0 become x, .5, -2 and 1, joined as x.5-21.
TEST_F(HostFunctionsTest, ConcatTreatsNullAsEmptyAndNumbersInHostForm) {
    expectAll({
        {"ora_concat('a', NULL, 'b')", "ab"},
        {"ora_concat(NULL, '')", null},
        {"ora_concat('x', 0.5, -2, 1.0)", "x.5-21"},
        {"ora_concat('2024-01-05 00:00:00', '|')", "2024-01-05 00:00:00|"},
        {"ora_concat('ção', 'ü')", "çãoü"},
        {"ora_concat('a')", "ORA-00909: invalid number of arguments"},
    });
}

// SQLite's own 7 / 2 on integers is 3, and here it must be 3.5, while an exact quotient stays an
// integer, 5 and not 5.0. The smallest 64-bit integer divided by -1 does not fit and becomes a
// real. Null is decided before the zero check, so NULL over 0 is null and not an error.
TEST_F(HostFunctionsTest, DivisionIsExact) {
    expectAll({
        {"ora_div(7, 2)", "3.5"},
        {"ora_div(10, 2)", "5"},
        {"ora_div(10.0, 4)", "2.5"},
        {"ora_div(-9, 3)", "-3"},
        {"ora_div('7', ' 2 ')", "3.5"},
        {"ora_div(-9223372036854775808, -1)", "9.22337203685478e+18"},
        {"ora_div(1, 0)", "ORA-01476: divisor is equal to zero"},
        {"ora_div(1, 0.0)", "ORA-01476: divisor is equal to zero"},
        {"ora_div(1, 'x')", "ORA-01722: invalid number"},
        {"ora_div(NULL, 0)", null},
        {"ora_div(1, '')", null},
        {"ora_div(1)", "ORA-00909: invalid number of arguments"},
    });
}

// Text stays as it is when text is wanted, so '007' keeps its zeros. In the other direction blanks
// around the number, a sign, a bare point after the digits and an exponent are accepted, and a
// whole value becomes an integer if 64 bits hold it, otherwise a real. 'inf' is refused although
// C's number parser would take it.
TEST_F(HostFunctionsTest, ImplicitConversionsBetweenNumbersAndText) {
    expectAll({
        {"ora_num_text(0.25)", ".25"},
        {"ora_num_text(-3)", "-3"},
        {"ora_num_text('007')", "007"},
        {"ora_num_text('')", null},
        {"ora_text_num('1.5')", "1.5"},
        {"ora_text_num('-.5')", "-0.5"},
        {"ora_text_num('  10 ')", "10"},
        {"typeof(ora_text_num('10'))", "integer"},
        {"ora_text_num('1e3')", "1000"},
        {"ora_text_num('+2.')", "2"},
        {"ora_text_num('12345678901234567890')", "1.23456789012346e+19"},
        {"ora_text_num(7.25)", "7.25"},
        {"ora_text_num('')", null},
        {"ora_to_number('1,5')", "ORA-01722: invalid number"},
        {"ora_to_number('abc')", "ORA-01722: invalid number"},
        {"ora_to_number('.')", "ORA-01722: invalid number"},
        {"ora_to_number('1e')", "ORA-01722: invalid number"},
        {"ora_to_number('inf')", "ORA-01722: invalid number"},
    });
}

TEST_F(HostFunctionsTest, NumberToCharWithDigitMasks) {
    // A 0 in the mask forces digits from its place on: 5 under 9099 is 005 after two blanks. FM
    // drops the padding and the trailing zeros that a 9 would give, but not those a 0 asks for, so
    // 1.5 under fm9.00 stays 1.50.
    expectAll({
        {"ora_to_char(0.5)", ".5"},
        {"ora_to_char('abc')", "abc"},
        {"ora_to_char(0.5, '9.99')", "  .50"},
        {"ora_to_char(0.5, '0.99')", " 0.50"},
        {"ora_to_char(-0.5, '9.99')", " -.50"},
        {"ora_to_char(5, '09')", " 05"},
        {"ora_to_char(-5, '09')", "-05"},
        {"ora_to_char(5, '9099')", "  005"},
        {"ora_to_char(123, '99')", "###"},
        {"ora_to_char(-123, '99.9')", "#####"},
        {"ora_to_char(1234.5, '9,999.99')", " 1,234.50"},
        {"ora_to_char(5, '9,999')", "     5"},
        {"ora_to_char(0, '999')", "   0"},
        {"ora_to_char(0.4, '999')", "   0"},
        {"ora_to_char(-0.001, '9.99')", "  .00"},
        {"ora_to_char(2.675, '9.99')", " 2.68"},
        {"ora_to_char(-2.5, '9')", "-3"},
        {"ora_to_char(9.996, '9.99')", "#####"},
        {"ora_to_char(-1234.5, 'FM9,999.99')", "-1,234.5"},
        {"ora_to_char(1.5, 'fm9.00')", "1.50"},
        {"ora_to_char('12.5', '99.99')", " 12.50"},
        {"ora_to_char('x', '99')", "ORA-01722: invalid number"},
        {"ora_to_char(5, '9X9')", "ORA-01481: invalid number format model"},
        {"ora_to_char(5, ',99')", "ORA-01481: invalid number format model"},
        {"ora_to_char(5, '9.9.9')", "ORA-01481: invalid number format model"},
        {"ora_to_char(5, NULL)", null},
    });
}

// The case of the mask element sets the case of the name: DY, Dy and dy give TUE, Tue and tue. Day
// and Month are padded to nine characters, which leaves two blanks after Tuesday; FM removes them
// and the zero in front of the day too. Hour 0 is 12 AM on the twelve-hour clock.
TEST_F(HostFunctionsTest, DateToCharWithDateMasks) {
    // The date may come as stored text or in the default DD/MM/YYYY form, with the same result.
    expectAll({
        {"ora_date_to_char('2024-03-05 14:07:09')", "05/03/2024"},
        {"ora_date_to_char('2024-03-05')", "05/03/2024"},
        {"ora_date_to_char('2024-03-05 14:07:09', 'YYYY-MM-DD HH24:MI:SS')", "2024-03-05 14:07:09"},
        {"ora_date_to_char('2024-03-05 14:07:09', 'dd.mm.yy hh:mi pm')", "05.03.24 02:07 pm"},
        {"ora_date_to_char('2024-03-05 00:30:00', 'HH12 AM')", "12 AM"},
        {"ora_date_to_char('2024-03-05', 'DY Dy dy MON Mon')", "TUE Tue tue MAR Mar"},
        {"ora_date_to_char('2024-03-05', 'Day, DD Month YYYY')", "Tuesday  , 05 March     2024"},
        {"ora_date_to_char('2024-03-05', 'FMDay, DD Month YYYY')", "Tuesday, 5 March 2024"},
        {"ora_date_to_char('2024-03-05', '\"Week of\" DD/MM')", "Week of 05/03"},
        {"ora_date_to_char('05/03/2024', 'YYYY')", "2024"},
        {"ora_date_to_char('2024-03-05', 'DD/MM/YYYY Q')", "ORA-01821: date format not recognized"},
        {"ora_date_to_char('not a date')",
         "ORA-01858: a non-numeric character was found where "
         "a numeric was expected"},
        {"ora_date_to_char(NULL, 'YYYY')", null},
    });
}

// Punctuation in the text may differ from the mask's, so 05-03-2024 fits DD/MM/YYYY, but a letter
// in its place does not match. Text may end before the mask's time part, which then is midnight;
// text left over after the mask is an error. YYYY takes short years literally: 99 is year 99.
TEST_F(HostFunctionsTest, ToDateReadsMasksAndNamesTheMismatch) {
    // Each field has its own error. Day 32 fits no month and is reported as such, while 31/02
    // passes that check and fails only against the length of February.
    expectAll({
        {"ora_to_date('05/03/2024')", "2024-03-05 00:00:00"},
        {"ora_to_date('5/3/2024')", "2024-03-05 00:00:00"},
        {"ora_to_date('05-03-2024')", "2024-03-05 00:00:00"},
        {"ora_to_date('2024-03-05 14:07:09', 'YYYY-MM-DD HH24:MI:SS')", "2024-03-05 14:07:09"},
        {"ora_to_date('2024-03-05', 'YYYY-MM-DD HH24:MI:SS')", "2024-03-05 00:00:00"},
        {"ora_to_date('07/02/99')", "0099-02-07 00:00:00"},
        {"ora_to_date('20240305', 'YYYYMMDD')", "2024-03-05 00:00:00"},
        {"ora_to_date(20240305, 'YYYYMMDD')", "2024-03-05 00:00:00"},
        {"ora_to_date('05-mar-2024 02:07 PM', 'DD-MON-YYYY HH:MI AM')", "2024-03-05 14:07:00"},
        {"ora_to_date('Tuesday 5 March 2024', 'DAY DD MONTH YYYY')", "2024-03-05 00:00:00"},
        {"ora_to_date('05/03/2024 10', 'DD/MM/YYYY')",
         "ORA-01830: date format picture ends before converting entire input string"},
        {"ora_to_date('05/03x2024')", "ORA-01861: literal does not match format string"},
        {"ora_to_date('05/xx/2024')",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"ora_to_date('31/02/2024')", "ORA-01839: date not valid for month specified"},
        {"ora_to_date('32/01/2024')",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"ora_to_date('05/13/2024')", "ORA-01843: not a valid month"},
        {"ora_to_date('05-XYZ-2024', 'DD-MON-YYYY')", "ORA-01843: not a valid month"},
        {"ora_to_date('24:00', 'HH24:MI')", "ORA-01850: hour must be between 0 and 23"},
        {"ora_to_date('13:00', 'HH:MI')", "ORA-01849: hour must be between 1 and 12"},
        {"ora_to_date('10:60', 'HH24:MI')", "ORA-01851: minutes must be between 0 and 59"},
        {"ora_to_date('05/03/0000')",
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"ora_to_date('', 'DD')", null},
    });
}

// Year and month left out come from the clock, the day becomes the first.
TEST_F(HostFunctionsTest, ToDateTakesWhatTheMaskLeavesOutFromTheClock) {
    // Forty days is longer than any month, so the shifted clock is in another month than the real
    // one, and a function reading the unshifted clock would fail.
    settings.clockOffsetSeconds = 40 * 86400;
    const QDate today = QDateTime::currentDateTime().addSecs(settings.clockOffsetSeconds).date();
    // The month is padded to two digits to match the stored form, as in 2024-03-.
    const QString month =
        QStringLiteral("%1-%2-").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0'));
    EXPECT_EQ(evaluate(QStringLiteral("ora_to_date('10:30 pm', 'HH:MI AM')")),
              month + QStringLiteral("01 22:30:00"));
    // The text decides between morning and afternoon, not the mask: 'am' is read under PM, and
    // 12:15 am is 00:15.
    EXPECT_EQ(evaluate(QStringLiteral("ora_to_date('12:15 am', 'HH12:MI PM')")),
              month + QStringLiteral("01 00:15:00"));
    // YY takes its century from the clock: 2024 / 100 * 100 + 99 is 2099 in integer arithmetic.
    // Under YYYY the same text gives year 99.
    EXPECT_EQ(evaluate(QStringLiteral("ora_to_date('07/02/99', 'DD/MM/YY')")),
              QStringLiteral("%1-02-07 00:00:00").arg(today.year() / 100 * 100 + 99));
}

// Start 0 means 1, and a negative start counts from the end. A start beyond either end gives null
// and is not moved inside, as -7 on six characters shows. Fractions are cut, so 2.9 and 1.9 act as
// 2 and 1. The emoji is one character although it takes two UTF-16 units, and 0.125 is cut from
// its host text .125.
TEST_F(HostFunctionsTest, SubstrCountsCharacters) {
    expectAll({
        {"ora_substr('abcdef', 2, 3)", "bcd"},
        {"ora_substr('abcdef', 0, 2)", "ab"},
        {"ora_substr('abcdef', -2)", "ef"},
        {"ora_substr('abcdef', -6, 1)", "a"},
        {"ora_substr('abcdef', -7)", null},
        {"ora_substr('abcdef', 7)", null},
        {"ora_substr('abcdef', 2, 0)", null},
        {"ora_substr('abcdef', 2.9, 1.9)", "b"},
        {"ora_substr('ação', 2, 2)", "çã"},
        {"ora_substr('a😀b', 2, 1)", "😀"},
        {"ora_substr(0.125, 1, 3)", ".12"},
        {"ora_substr('abc', NULL)", null},
        {"ora_substr('abc', 'x')", "ORA-01722: invalid number"},
    });
}

// The second argument of the trims is a set of characters, not a prefix: 'xy' strips xxy from the
// left of xxyabx. Whatever ends up empty is null, and so is the length of an empty text, not 0.
// SQLite's own upper and lower change only ASCII letters, hence the accented rows.
TEST_F(HostFunctionsTest, CaseTrimAndLength) {
    expectAll({
        {"ora_upper('ação')", "AÇÃO"},
        {"ora_lower('ÇÃO')", "ção"},
        {"ora_upper(1.5)", "1.5"},
        {"ora_upper(NULL)", null},
        {"ora_trim('  a b  ')", "a b"},
        {"ora_trim('   ')", null},
        {"ora_ltrim('  ab  ')", "ab  "},
        {"ora_rtrim('  ab  ')", "  ab"},
        {"ora_ltrim('xxyabx', 'xy')", "abx"},
        {"ora_rtrim('xxyabxy', 'xy')", "xxyab"},
        {"ora_rtrim('xyx', 'xy')", null},
        {"ora_ltrim('ab', NULL)", null},
        {"ora_length('ação')", "4"},
        {"ora_length('a😀')", "2"},
        {"ora_length(-0.5)", "3"},
        {"ora_length('')", null},
    });
}

// A negative start searches leftwards from that many places before the end, yet the answer still
// counts from the left: from -3 the matches are at 5 and then 2. Matches may overlap, so the
// second AA in AAAA is at 2. Start 0 or one outside the text finds nothing, while occurrence 0 is
// an error.
TEST_F(HostFunctionsTest, InstrSearchesForwardsAndBackwards) {
    expectAll({
        {"ora_instr('CORPORATE FLOOR', 'OR')", "2"},
        {"ora_instr('CORPORATE FLOOR', 'OR', 3)", "5"},
        {"ora_instr('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
        {"ora_instr('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
        {"ora_instr('CORPORATE FLOOR', 'OR', -1)", "14"},
        {"ora_instr('AAAA', 'AA', 1, 2)", "2"},
        {"ora_instr('abc', 'x')", "0"},
        {"ora_instr('abc', 'a', 0)", "0"},
        {"ora_instr('abc', 'a', 4)", "0"},
        {"ora_instr('abc', 'a', -4)", "0"},
        {"ora_instr('a😀b', 'b')", "3"},
        {"ora_instr('abc', '')", null},
        {"ora_instr('abc', 'a', 1, 0)", "ORA-01428: argument '0' is out of range"},
    });
}

// A null search text leaves the value alone but still makes it text, which the typeof row on 5
// checks. Padding repeats the fill and cuts it to size: five places from xyz are xyzxy. Text that
// is too long is cut on the right by both pads, so ora_lpad('abcdef', 3) is abc.
TEST_F(HostFunctionsTest, ReplaceAndPad) {
    expectAll({
        {"ora_replace('a-b-c', '-', '+')", "a+b+c"},
        {"ora_replace('a-b-c', '-')", "abc"},
        {"ora_replace('a-b-c', '-', NULL)", "abc"},
        {"ora_replace('a-b', NULL, 'x')", "a-b"},
        {"typeof(ora_replace(5, NULL))", "text"},
        {"ora_replace('--', '-')", null},
        {"ora_replace(NULL, 'a')", null},
        {"ora_lpad('7', 3, '0')", "007"},
        {"ora_lpad('ab', 7, 'xyz')", "xyzxyab"},
        {"ora_rpad('ab', 5)", "ab   "},
        {"ora_lpad('abcdef', 3)", "abc"},
        {"ora_rpad('abcdef', 3)", "abc"},
        {"ora_lpad('ab', 0)", null},
        {"ora_lpad('ab', 5, NULL)", null},
        {"ora_lpad('ç', 3, 'ã')", "ããç"},
        {"ora_lpad(5, 3, 0)", "005"},
        {"ora_lpad('a', 3, X'80')", null},  // no character to pad with
    });
}

// Digits are taken from the decimal form, not the binary one: 2.675 is stored slightly below its
// written value and still rounds to 2.68, and 0.3 - 0.1, stored just under 0.2, truncates to 0.2.
// The largest 64-bit integer rounded to tens no longer fits and turns into a real.
TEST_F(HostFunctionsTest, RoundAndTruncOnDecimalDigits) {
    expectAll({
        {"ora_round(2.675, 2)", "2.68"},
        {"ora_round(1.005, 2)", "1.01"},
        {"ora_round(2.5)", "3"},
        {"ora_round(-2.5)", "-3"},
        {"ora_round(1234.5678, -2)", "1200"},
        {"ora_round(1250, -2)", "1300"},
        {"ora_round(-1250, -2)", "-1300"},
        {"ora_round(999, -3)", "1000"},
        {"ora_round(499, -3)", "0"},
        {"ora_round(9223372036854775807, -1)", "9.22337203685478e+18"},
        {"ora_round(1.5, 2.9)", "1.5"},
        {"ora_round('3.14159', 3)", "3.142"},
        {"ora_round(1.5, NULL)", null},
        {"ora_trunc(2.679, 2)", "2.67"},
        {"ora_trunc(-2.679, 1)", "-2.6"},
        {"ora_trunc(1999, -3)", "1000"},
        {"ora_trunc(0.3 - 0.1, 1)", "0.2"},
        {"typeof(ora_trunc(5.9))", "integer"},
    });
}

// The sign of ora_mod follows the first argument, and a zero divisor returns that argument instead
// of an error. 5.5 by 1.1 must give 0, where a plain binary remainder leaves almost 1.1. The
// smallest 64-bit integer is the edge case: its absolute value needs a real. ora_ceil ignores
// noise past the 15th digit, so 1.0000000000000002 stays 1.
TEST_F(HostFunctionsTest, OtherNumberFunctions) {
    expectAll({
        {"ora_mod(11, 4)", "3"},
        {"ora_mod(-11, 4)", "-3"},
        {"ora_mod(11, -4)", "3"},
        {"ora_mod(11, 0)", "11"},
        {"ora_mod(5.5, 1.1)", "0"},
        {"ora_mod(7.5, 2)", "1.5"},
        {"ora_mod(-9223372036854775808, -1)", "0"},
        {"ora_sign(-0.1)", "-1"},
        {"ora_sign(0)", "0"},
        {"ora_sign('7')", "1"},
        {"ora_abs(-1.5)", "1.5"},
        {"ora_abs(-7)", "7"},
        {"ora_abs(-9223372036854775808)", "9.22337203685478e+18"},
        {"ora_floor(-1.5)", "-2"},
        {"ora_floor(0.1 * 3 * 10)", "3"},
        {"ora_ceil(1.0000000000000002)", "1"},
        {"ora_ceil(1.2)", "2"},
        {"ora_ceil(-1.2)", "-1"},
        {"ora_floor(NULL)", null},
    });
}

// The first argument fixes how the others are compared: 9 against '10' compares numbers and gives
// 10, '9' against 10 compares text and gives 9. One null makes the result null. The emoji lies
// above U+FF41 by code point, but its first UTF-16 unit, D83D, lies below, so comparing units
// would pick the wrong one.
TEST_F(HostFunctionsTest, GreatestAndLeastCompareByTheFirstArgumentsType) {
    expectAll({
        {"ora_greatest(1, 3.5, 2)", "3.5"},
        {"ora_least(1, -3, 2)", "-3"},
        {"ora_greatest(9, '10')", "10"},
        {"ora_greatest('9', 10)", "9"},
        {"ora_least('b', 'a', 'c')", "a"},
        {"ora_greatest('2024-01-05 00:00:00', '2023-12-31 23:59:59')", "2024-01-05 00:00:00"},
        {"ora_greatest('\xef\xbd\x81', '😀')", "😀"},  // code point order, not UTF-16's
        {"ora_greatest(1, NULL, 3)", null},
        {"ora_least('a', '')", null},
        {"ora_greatest(1, 'x')", "ORA-01722: invalid number"},
        {"ora_greatest(7)", "7"},
    });
}

// Days may be fractional and the result is rounded to whole seconds: 1/24 has no exact double but
// must land on 01:00:00, and a third of a second disappears. Differences come back in days, so six
// in the morning against the next midnight is -0.75.
TEST_F(HostFunctionsTest, DateTruncAndArithmetic) {
    expectAll({
        {"ora_date_trunc('2024-03-05 14:07:09')", "2024-03-05 00:00:00"},
        {"ora_date_trunc('2024-03-05 14:07:09', 'mm')", "2024-03-01 00:00:00"},
        {"ora_date_trunc('2024-03-05 14:07:09', 'YEAR')", "2024-01-01 00:00:00"},
        {"ora_date_trunc('2024-03-05', 'XX')", "ORA-01821: date format not recognized"},
        {"ora_date_add('2024-02-28 12:00:00', 1)", "2024-02-29 12:00:00"},
        {"ora_date_add('2024-03-01', -1)", "2024-02-29 00:00:00"},
        {"ora_date_add('2024-03-01', 0.25)", "2024-03-01 06:00:00"},
        {"ora_date_add('2024-03-01', ora_div(1, 24))", "2024-03-01 01:00:00"},
        {"ora_date_add('2024-03-01', ora_div(1, 86400 * 3))", "2024-03-01 00:00:00"},
        {"ora_date_add('9999-12-31', 1)",
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"ora_date_add('2024-03-01', 1e300)",
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"ora_date_add('2024-03-01', NULL)", null},
        {"ora_date_diff('2024-03-01', '2024-02-28')", "2"},
        {"ora_date_diff('2024-03-01 06:00:00', '2024-03-02')", "-0.75"},
        {"ora_date_diff('01/03/2024', '2024-02-29 00:00:00')", "1"},
    });
}

// The settings are changed after registration here, so a function that had copied them at that
// time would fail.
TEST_F(HostFunctionsTest, SysdateAndUserReadTheSettingsAtCallTime) {
    settings.clockOffsetSeconds = -2 * 86400;
    const QDateTime expected = QDateTime::currentDateTime().addSecs(settings.clockOffsetSeconds);
    const QDateTime sysdate = QDateTime::fromString(evaluate(QStringLiteral("ora_sysdate()")),
                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The clock is read twice, and the text holds only whole seconds, so the two readings may
    // differ slightly.
    EXPECT_LE(std::abs(expected.secsTo(sysdate)), 2);

    // Asked before a name is set, so that the same call two lines on shows the new name without
    // registering again.
    EXPECT_EQ(evaluate(QStringLiteral("ora_user()")), null);
    settings.userName = QStringLiteral("ANA");
    EXPECT_EQ(evaluate(QStringLiteral("ora_user()")), QStringLiteral("ANA"));
    EXPECT_EQ(evaluate(QStringLiteral("ora_user(1)")),
              QStringLiteral("ORA-00909: invalid number of arguments"));
}

}  // namespace
