// The host's single-row functions as a user writes them: each row a host
// expression, run as SELECT <expression> FROM DUAL through the ORACLE driver,
// and what the host answers. Values are written as the host writes them
// (numbers in its text form, dates as YYYY-MM-DD HH:MM:SS), errors as their
// message. Where the host's reference gives an example, the row uses it.
#include <gtest/gtest.h>

#include "DialectRun.h"
#include "QtPrinters.h"
#include "db/DateTimeText.h"
#include "db/Error.h"
#include "db/sqlite/HostFunctions.h"

namespace {

// Expected when a result leaves the years at either end: 15/12/9999 plus one month, 15/01/0001
// minus one, or 31/12/9999 13:00 rounded up to the next day.
const char* const outOfYears =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
// Covers too few arguments, as in POWER(2), and too many, as in BITAND(1, 2, 3). The whole message
// is compared, so code and wording must both match.
const char* const wrongCount = "ORA-00909: invalid number of arguments";

// Both strings are UTF-8 and are decoded in expectAll.
struct Row {
    const char* expression;
    // A text result spelled NULL would look the same as a null one.
    const char* answer;  // the value, NULL, or the error message
};

struct HostFunctionLibraryTest : DialectRunTest {
    // Turns value, null and error alike into one string, so a row expecting a failure is compared
    // just like a row expecting a value.
    QString answer(const QString& expression) {
        // A new query for each expression, so a row that fails leaves no query state behind for
        // the next.
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM DUAL"));
        try {
            // Only open() is guarded: an error thrown later, while the field is read, escapes and
            // fails the test instead of passing as an answer.
            q.open();
        } catch (const db::Error& e) {
            return e.message();
        }
        const QVariant value = q.field(0).value();
        // Has to come before the switch, since a null QVariant can still carry a type: a null
        // LongLong would be written as 0.
        if (value.isNull()) return QStringLiteral("NULL");
        switch (value.typeId()) {
            // Numbers go through hostNumberText because QVariant's own text would give 0.5 where
            // the rows expect .5.
            case QMetaType::LongLong:
                return db::sqlite::hostNumberText(value.toLongLong());
            case QMetaType::Double:
                return db::sqlite::hostNumberText(value.toDouble());
            // Written with the time of day even at midnight, so a date row also shows whether the
            // time was kept or cleared.
            case QMetaType::QDateTime:
                return db::toStorageText(value.toDateTime());
            default:
                return value.toString();
        }
    }

    void expectAll(std::initializer_list<Row> rows) {
        // EXPECT_EQ does not stop the loop, so one run reports each wrong row, named by its
        // expression.
        for (const Row& row : rows)
            EXPECT_EQ(answer(QString::fromUtf8(row.expression)), QString::fromUtf8(row.answer))
                << row.expression;
    }
};

// REMAINDER takes the nearest quotient where MOD cuts it: 18 / 7 is 2.57, so 3 is used and 18 - 21
// gives -3. On a tie the even quotient wins, so 7 / 2 uses 4 and gives -1. The smallest 64-bit
// integer is one above a multiple of 3, hence 1. ROUND takes halves away from zero, and a negative
// digit count works left of the point: 15.193 at -1 is 20.
TEST_F(HostFunctionLibraryTest, Numeric) {
    // The trigonometric rows with a shortened pi are rounded to 9 places, which hides the error
    // that pi brings in. An empty string counts as null, so SQRT('') is NULL and not an invalid
    // number.
    expectAll({
        {"ABS(-15)", "15"},
        {"CEIL(15.7)", "16"},
        {"FLOOR(15.7)", "15"},
        {"MOD(11, 4)", "3"},
        {"ROUND(15.193, 1)", "15.2"},
        {"ROUND(15.193, -1)", "20"},
        {"ROUND(-2.5)", "-3"},
        {"TRUNC(15.79, -1)", "10"},
        {"SIGN(-15)", "-1"},
        {"POWER(3, 2)", "9"},
        {"POWER(-2, 3)", "-8"},
        {"POWER(2, -1)", ".5"},
        {"POWER(4, .5)", "2"},
        {"SQRT(26)", "5.09901951359278"},
        {"EXP(4)", "54.5981500331442"},
        {"LN(95)", "4.55387689160054"},
        {"LOG(10, 100)", "2"},
        {"LOG(10, 1000)", "3"},
        {"REMAINDER(18, 7)", "-3"},
        {"REMAINDER(-18, 7)", "3"},
        {"REMAINDER(5, 2)", "1"},  // 2.5: the even quotient
        {"REMAINDER(7, 2)", "-1"},
        {"REMAINDER(5.5, 2)", "-.5"},
        {"REMAINDER(-9223372036854775807 - 1, 3)", "1"},
        {"BITAND(6, 3)", "2"},
        {"ROUND(COS(180 * 3.14159265359 / 180), 9)", "-1"},
        {"ROUND(SIN(30 * 3.14159265359 / 180), 9)", ".5"},
        {"ROUND(TAN(135 * 3.14159265359 / 180), 9)", "-1"},
        {"TANH(.5)", ".46211715726001"},
        {"COSH(0)", "1"},
        {"SINH(1)", "1.1752011936438"},
        {"ACOS(.3)", "1.2661036727795"},
        {"ASIN(.3)", ".304692654015398"},
        {"ATAN(.3)", ".291456794477867"},
        {"ATAN2(.3, .2)", ".982793723247329"},
        {"SQRT('16')", "4"},
        {"POWER(NULL, 2)", "NULL"},
        {"SQRT('')", "NULL"},
        {"LOG(10, NULL)", "NULL"},
    });
}

// The message quotes the offending argument in the host's number form, -.5 without a zero. LOG(1,
// 5) blames the base and LOG(10, -1) the second argument. POWER rejects a negative base only with
// a fractional exponent, as POWER(-2, 3) gives -8 above. POWER(10, 126) overflows although a
// double could hold it, so the limit is the host's and not the C++ type's.
TEST_F(HostFunctionLibraryTest, NumericErrors) {
    expectAll({
        {"SQRT(-1)", "ORA-01428: argument '-1' is out of range"},
        {"SQRT(-.5)", "ORA-01428: argument '-.5' is out of range"},
        {"LN(0)", "ORA-01428: argument '0' is out of range"},
        {"LOG(1, 5)", "ORA-01428: argument '1' is out of range"},
        {"LOG(10, -1)", "ORA-01428: argument '-1' is out of range"},
        {"ACOS(2)", "ORA-01428: argument '2' is out of range"},
        {"ATAN2(0, 0)", "ORA-01428: argument '0' is out of range"},
        {"POWER(-8, 1 / 3)", "ORA-01428: argument '-8' is out of range"},
        {"POWER(0, -1)", "ORA-01476: divisor is equal to zero"},
        {"REMAINDER(1, 0)", "ORA-01476: divisor is equal to zero"},
        {"EXP(1000)", "ORA-01426: numeric overflow"},
        {"POWER(10, 126)", "ORA-01426: numeric overflow"},
        {"SQRT('x')", "ORA-01722: invalid number"},
        {"POWER(2)", wrongCount},
        {"LOG(100)", wrongCount},
        {"BITAND(1, 2, 3)", wrongCount},
    });
}

// ASCII and CHR work on the UTF-8 bytes of a character as one number: ç is C3 A7, and 195 * 256 +
// 167 = 50087. LENGTHB counts bytes too, so ação is 6, while a number is measured in its host
// text, -.5 being 3.
TEST_F(HostFunctionLibraryTest, Character) {
    expectAll({
        {"CHR(67) || CHR(65) || CHR(84)", "CAT"},
        {"CONCAT(CONCAT('Nota', ' '), 123)", "Nota 123"},
        {"CONCAT(NULL, 'x')", "x"},
        {"CONCAT('', NULL)", "NULL"},
        {"INITCAP('the soap')", "The Soap"},
        {"INITCAP('joão DA silva-PEREIRA, 2ND')", "João Da Silva-Pereira, 2nd"},
        {"TRANSLATE('SQL*Plus User''s Guide', ' */''', '___')", "SQL_Plus_Users_Guide"},
        {"TRANSLATE('2KRW229', '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ', "
         "'9999999999XXXXXXXXXXXXXXXXXXXXXXXXXX')",
         "9XXX999"},
        {"TRANSLATE('ação', 'çãa', 'ca')", "cao"},
        {"TRANSLATE('abc', 'a', '')", "NULL"},
        {"ASCII('A')", "65"},
        {"ASCII('ção')", "50087"},
        {"CHR(50087)", "ç"},
        {"ASCII('')", "NULL"},
        {"CHR(NULL)", "NULL"},
        {"LPAD('Page 1', 15, '*.')", "*.*.*.*.*Page 1"},
        {"SUBSTR('ABCDEFG', -5, 4)", "CDEF"},
        {"REPLACE('JACK and JUE', 'J', 'BL')", "BLACK and BLUE"},
        {"LTRIM('<=====>BROWNING<=====>', '<>=')", "BROWNING<=====>"},
        {"INSTR('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
        {"SOUNDEX('SMYTHE')", "S530"},
        {"SOUNDEX('Smith')", "S530"},
        {"SOUNDEX('Pfister')", "P236"},
        {"SOUNDEX('Ashcraft')", "A261"},
        {"SOUNDEX('Tymczak')", "T522"},
        {"SOUNDEX('Lee')", "L000"},
        {"SOUNDEX('123')", "NULL"},
        {"LENGTHB('ação')", "6"},
        {"LENGTHB(-.5)", "3"},
        {"TO_CHAR(1234.5, 'FM999G999G990D00')", "1,234.50"},
        {"TO_CHAR(1234567.891, '9G999G999D99')", " 1,234,567.89"},
        {"TO_CHAR(-.5, '990D99')", "  -0.50"},
        {"CHR(-1)", "ORA-01428: argument '-1' is out of range"},
        {"CHR('x')", "ORA-01722: invalid number"},
        {"TRANSLATE('a', 'b')", wrongCount},
        {"CONCAT('a', 'b', 'c')", wrongCount},
        {"INITCAP()", wrongCount},
    });
}

// Positions count characters, not bytes, so x in 'ação x' is at 6. Groups are numbered by their
// opening parenthesis: in (123)(4(56)(78)) group 2 starts at 4 and group 4 is 78. Return option 1
// gives the position after the match: Redwood, the second match from position 3, covers 21 to 27,
// hence 28.
TEST_F(HostFunctionLibraryTest, RegularExpressions) {
    // REGEXP_REPLACE without a replacement deletes the matches, and a result left empty is NULL.
    // Occurrence 0 replaces all matches, a number only that one, counted from the start position.
    // Raw strings keep the backslashes of the patterns as the host sees them.
    expectAll({
        {R"(REGEXP_REPLACE('515.123.4567', '([[:digit:]]{3})\.([[:digit:]]{3})\.([[:digit:]]{4})', '(\1) \2-\3'))",
         "(515) 123-4567"},
        {"REGEXP_REPLACE('500   Oracle     Parkway,    Redwood  Shores, CA', '( ){2,}', ' ')",
         "500 Oracle Parkway, Redwood Shores, CA"},
        {"REGEXP_REPLACE('01.234.567/0001-89', '[^0-9]')", "01234567000189"},
        {"REGEXP_REPLACE('a-b-c-d', '-', '+', 1, 2)", "a-b+c-d"},
        {"REGEXP_REPLACE('a-b-c-d', '-', '+', 5)", "a-b-c+d"},
        {R"(REGEXP_REPLACE('ab', '(a)(b)', '\2\\\1'))", R"(b\a)"},
        {"REGEXP_REPLACE('ABC', 'b', 'x', 1, 0, 'i')", "AxC"},
        {"REGEXP_REPLACE('abc', NULL)", "abc"},
        {"REGEXP_REPLACE(NULL, 'a')", "NULL"},
        {"REGEXP_REPLACE('aaa', 'a')", "NULL"},
        {R"(REGEXP_SUBSTR('http://www.example.com/products', 'http://([[:alnum:]]+\.?){3,4}/?'))",
         "http://www.example.com/"},
        {"REGEXP_SUBSTR('1234567890', '(123)(4(56)(78))', 1, 1, 'i', 4)", "78"},
        {"REGEXP_SUBSTR('açaí e ação', '[[:alpha:]]+', 1, 3)", "ação"},
        {"REGEXP_SUBSTR('abc', 'x')", "NULL"},
        {"REGEXP_INSTR('500 Oracle Parkway, Redwood Shores, CA', '[^ ]+', 1, 6)", "37"},
        {"REGEXP_INSTR('500 Oracle Parkway, Redwood Shores, CA', '[s|r|p][[:alpha:]]{6}', 3, 2, 1, "
         "'i')",
         "28"},
        {"REGEXP_INSTR('1234567890', '(123)(4(56)(78))', 1, 1, 0, 'i', 2)", "4"},
        {"REGEXP_INSTR('ação x', 'x')", "6"},
        {"REGEXP_INSTR('abc', 'x')", "0"},
        {"REGEXP_COUNT('123123123123123', '123', 1, 'i')", "5"},
        {"REGEXP_COUNT('123123123123', '123', 3, 'i')", "3"},
        {"REGEXP_COUNT('abc', 'x')", "0"},
        {"REGEXP_SUBSTR('abc', '(a')", "ORA-12725: unmatched parentheses in regular expression"},
        {"REGEXP_SUBSTR('abc', '[a')", "ORA-12726: unmatched bracket in regular expression"},
        {"REGEXP_COUNT('abc', 'a', 1, 'z')", "ORA-01760: illegal argument for function"},
        {"REGEXP_INSTR('abc', 'a', 0)", "ORA-01428: argument '0' is out of range"},
        {"REGEXP_SUBSTR('abc', 'a', 1, 0)", "ORA-01428: argument '0' is out of range"},
        {"REGEXP_COUNT('abc')", wrongCount},
    });
}

// ADD_MONTHS keeps a month's end at the end, so 28/02/2023 becomes 31/03, and cuts 1.9 months to
// 1. MONTHS_BETWEEN is whole when the days match or both are month ends, whatever the time;
// otherwise the rest counts in 31sts: 2 February against 1 January is 1 + 1/31, and a day and a
// half is 1.5 / 31.
TEST_F(HostFunctionLibraryTest, Calendar) {
    // NEXT_DAY is strictly later: 20/10/2009 is itself a Tuesday, so 'tue' gives the 27th with the
    // time kept. The last row compares two clock readings by their distance, because no fixed
    // answer could be written for them.
    expectAll({
        {"ADD_MONTHS(TO_DATE('31/01/2024'), 1)", "2024-02-29 00:00:00"},
        {"ADD_MONTHS(TO_DATE('28/02/2023'), 1)", "2023-03-31 00:00:00"},
        {"ADD_MONTHS(TO_DATE('29/02/2024 10:30', 'DD/MM/YYYY HH24:MI'), 12)",
         "2025-02-28 10:30:00"},
        {"ADD_MONTHS(TO_DATE('15/03/2024'), -14)", "2023-01-15 00:00:00"},
        {"ADD_MONTHS(TO_DATE('15/03/2024'), 1.9)", "2024-04-15 00:00:00"},
        {"ADD_MONTHS('15/03/2024', 1)", "2024-04-15 00:00:00"},
        {"ADD_MONTHS(TO_DATE('15/12/9999'), 1)", outOfYears},
        {"ADD_MONTHS(TO_DATE('15/01/0001'), -1)", outOfYears},
        {"ADD_MONTHS(NULL, 1)", "NULL"},
        {"LAST_DAY(TO_DATE('10/02/2024 08:00', 'DD/MM/YYYY HH24:MI'))", "2024-02-29 08:00:00"},
        {"LAST_DAY(TO_DATE('10/02/2023'))", "2023-02-28 00:00:00"},
        {"MONTHS_BETWEEN(TO_DATE('02-02-1995', 'MM-DD-YYYY'), TO_DATE('01-01-1995', "
         "'MM-DD-YYYY'))",
         "1.03225806451613"},
        {"MONTHS_BETWEEN(TO_DATE('31/03/2024'), TO_DATE('29/02/2024'))", "1"},
        {"MONTHS_BETWEEN(TO_DATE('15/01/2024 18:00', 'DD/MM/YYYY HH24:MI'), TO_DATE('15/03/2024'))",
         "-2"},
        {"MONTHS_BETWEEN(TO_DATE('02/01/2024 12:00', 'DD/MM/YYYY HH24:MI'), TO_DATE('01/01/2024'))",
         ".0483870967741935"},
        {"NEXT_DAY(TO_DATE('15-OCT-2009', 'DD-MON-YYYY'), 'TUESDAY')", "2009-10-20 00:00:00"},
        {"NEXT_DAY(TO_DATE('20/10/2009 07:15', 'DD/MM/YYYY HH24:MI'), 'tue')",
         "2009-10-27 07:15:00"},
        {"NEXT_DAY(TO_DATE('20/10/2009'), 'Sexta')", "ORA-01846: not a valid day of the week"},
        {"NEXT_DAY(TO_DATE('20/10/2009'), NULL)", "NULL"},
        {"MONTHS_BETWEEN(TO_DATE('20/10/2009'))", wrongCount},
        {"CASE WHEN ABS(CURRENT_DATE - SYSDATE) < 1 THEN 'now' END", "now"},
    });
}

// Rounding up starts on 1 July for a year, the 16th for a month, the 16th of the middle month for
// a quarter and noon for a day. 15/02/2024 23:59 therefore still goes down under MONTH. Centuries
// start in year 1, so 2051 rounds to 2101.
TEST_F(HostFunctionLibraryTest, DateTruncAndRound) {
    // The week masks differ in where a week starts: IW on Monday, DAY on Sunday, WW on the weekday
    // of 1 January, W on that of the month's first day. 07/03/2025 is day 66 of its year, and its
    // WW week began on day 64, 5 March. IYYY follows the ISO year: 01/01/2021 belongs to 2020,
    // which began on 30/12/2019.
    expectAll({
        {"ROUND(TO_DATE('27-OCT-1992', 'DD-MON-YYYY'), 'YEAR')", "1993-01-01 00:00:00"},
        {"TRUNC(TO_DATE('27-OCT-1992', 'DD-MON-YYYY'), 'YEAR')", "1992-01-01 00:00:00"},
        {"ROUND(TO_DATE('30/06/1992'), 'YYYY')", "1992-01-01 00:00:00"},
        {"ROUND(TO_DATE('16/02/2024'), 'MM')", "2024-03-01 00:00:00"},
        {"ROUND(TO_DATE('15/02/2024 23:59', 'DD/MM/YYYY HH24:MI'), 'MONTH')",
         "2024-02-01 00:00:00"},
        {"ROUND(TO_DATE('05/03/2024 12:00', 'DD/MM/YYYY HH24:MI'))", "2024-03-06 00:00:00"},
        {"ROUND(TO_DATE('05/03/2024 11:59', 'DD/MM/YYYY HH24:MI'))", "2024-03-05 00:00:00"},
        {"ROUND(TO_DATE('16/05/2024'), 'Q')", "2024-07-01 00:00:00"},
        {"ROUND(TO_DATE('15/05/2024'), 'Q')", "2024-04-01 00:00:00"},
        {"TRUNC(TO_DATE('30/06/2024'), 'Q')", "2024-04-01 00:00:00"},
        {"TRUNC(TO_DATE('07/03/2024'), 'IW')", "2024-03-04 00:00:00"},
        {"TRUNC(TO_DATE('07/03/2024'), 'DAY')", "2024-03-03 00:00:00"},
        {"TRUNC(TO_DATE('07/03/2025'), 'WW')", "2025-03-05 00:00:00"},
        {"TRUNC(TO_DATE('07/03/2025'), 'W')", "2025-03-01 00:00:00"},
        {"TRUNC(TO_DATE('01/01/2021'), 'IYYY')", "2019-12-30 00:00:00"},
        {"TRUNC(TO_DATE('15/05/2024'), 'CC')", "2001-01-01 00:00:00"},
        {"ROUND(TO_DATE('15/05/2051'), 'CC')", "2101-01-01 00:00:00"},
        {"TRUNC(TO_DATE('05/03/2024 14:37:42', 'DD/MM/YYYY HH24:MI:SS'), 'HH24')",
         "2024-03-05 14:00:00"},
        {"ROUND(TO_DATE('05/03/2024 14:37:42', 'DD/MM/YYYY HH24:MI:SS'), 'HH')",
         "2024-03-05 15:00:00"},
        {"ROUND(TO_DATE('05/03/2024 14:37:42', 'DD/MM/YYYY HH24:MI:SS'), 'MI')",
         "2024-03-05 14:38:00"},
        {"ROUND(TO_DATE('31/12/9999 13:00', 'DD/MM/YYYY HH24:MI'))", outOfYears},
        {"ROUND(TO_DATE('05/03/2024'), 'XX')", "ORA-01821: date format not recognized"},
        {"ROUND(TO_DATE('05/03/2024'), NULL)", "NULL"},
    });
}

// An empty string is null here as well: COALESCE passes over it, and NULLIF('a', '') returns a
// because nothing equals null. COALESCE needs at least two arguments, so a single one is a count
// error.
TEST_F(HostFunctionLibraryTest, NullAndComparison) {
    expectAll({
        {"NULLIF(1, 1)", "NULL"},
        {"NULLIF(1, 2)", "1"},
        {"NULLIF('a', '')", "a"},
        {"NVL2(NULLIF('a', 'a'), 'set', 'unset')", "unset"},
        {"COALESCE(NULL, '', 'third')", "third"},
        {"GREATEST('HARRY', 'HARRIOT', 'HAROLD')", "HARRY"},
        {"LEAST('HARRY', 'HARRIOT', 'HAROLD')", "HAROLD"},
        {"NULLIF(1)", wrongCount},
        {"COALESCE(1)", wrongCount},
    });
}

}  // namespace
