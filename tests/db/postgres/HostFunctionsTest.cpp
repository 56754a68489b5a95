// The host's SQL functions on both engines: each row a call and what the host
// answers, run natively on SQLite (the functions registered on a connection)
// and on the server (the functions installed in the schema ora). Dates are
// written DATE 'YYYY-MM-DD[ HH:MM:SS]', the stored text on SQLite and a
// timestamp on the server; numbers come back in the host's text form, dates
// as YYYY-MM-DD HH:MM:SS, errors as their message.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QRegularExpression>
#include <QUrl>
#include <memory>

#include "PgScratchDatabase.h"
#include "QtPrinters.h"
#include "TestEngine.h"
#include "db/DateTimeText.h"
#include "db/Error.h"
#include "db/RowStore.h"
#include "db/postgres/HostFunctions.h"
#include "db/postgres/PgConnection.h"
#include "db/sqlite/DialectRuntime.h"
#include "db/sqlite/HostFunctionTable.h"
#include "db/sqlite/HostFunctions.h"

namespace {

using db::sqlite::hostNumberText;

// Shared by the rows of DateMasks and DateArithmetic whose result leaves the range. The message
// speaks of -4713, yet the rows expect it as soon as a date falls below year 1 (a month before
// 0001-01-15) or passes 9999-12-31.
const char* const outOfYears =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

// Both members point at string literals holding UTF-8. The expression is neither engine's SQL as
// it stands: answer() rewrites its DATE literals and, for the server, its ora_ calls.
struct Call {
    const char* expression;
    // An SQL null and the text value NULL look the same here, so a row cannot tell them apart.
    const char* answer;  // the value, NULL, or the error message
};

// Each test gets its own SQLite connection, while the server connection is static and shared by
// the whole suite, since installing the functions is needed only once. Whatever a test sets on the
// server session therefore has to be undone in TearDown.
class HostFunctionsTest : public ::testing::TestWithParam<Engine> {
public:
    // Without a server this returns early and leaves server_ null, which SetUp takes as the sign
    // to skip the Postgres runs. The SQLite runs go on regardless.
    static void SetUpTestSuite() {
        if (!PgScratchDatabase::available()) return;
        scratch_ = std::make_unique<PgScratchDatabase>();
        server_ = scratch_->connect();
        db::postgres::installHostFunctions(*server_);
    }

    // The connection is let go before the scratch database it was opened on.
    static void TearDownTestSuite() {
        server_.reset();
        scratch_.reset();
    }

protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the test body does not run and sqlite_ stays null;
        // TearDown still runs.
        if (GetParam() == Engine::Postgres && !server_)
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        sqlite3_open(":memory:", &sqlite_);
        // The functions get the address of settings_, not just its present values:
        // ClockOffsetMovesSysdate changes the offset after this call and expects it to take
        // effect. The settings must outlive the connection, which they do because TearDown closes
        // it before the fixture's members are destroyed.
        db::sqlite::registerHostFunctions(sqlite_, &settings_);
        db::sqlite::registerDialectRuntime(sqlite_);
    }

    void TearDown() override {
        // After a skipped SetUp the handle is null, which sqlite3_close accepts as a no-op.
        sqlite3_close(sqlite_);
        // The session outlives the test, so a SET left behind, such as the clock offset, would
        // change the answers of later tests.
        if (server_) server_->executeNative(QStringLiteral("RESET ALL"));
    }

    // `SELECT expression` on the engine under test, its one value as text.
    QString answer(const QString& expression) {
        // Captures the text between the quotes. ora_last_day(DATE '2023-02-10') becomes
        // ora_last_day('2023-02-10') on SQLite and ora.ora_last_day(TIMESTAMP '2023-02-10') on the
        // server.
        static const QRegularExpression date(QStringLiteral("DATE '([^']*)'"));
        QString sql = QStringLiteral("SELECT ") + expression;
        if (GetParam() == Engine::Sqlite) return sqliteAnswer(sql.replace(date, u"'\\1'"_qs));
        // Matches a name only when a parenthesis follows, and replaces nested calls too: both
        // names in ora_concat('x', ora_num_text(1e40)) get the schema. The pattern does not know
        // about quotes, so a row must not carry such a call inside a text literal.
        static const QRegularExpression function(QStringLiteral("\\bora_(\\w+)\\("));
        sql.replace(date, u"TIMESTAMP '\\1'"_qs).replace(function, u"ora.ora_\\1("_qs);
        // The server's errors arrive as exceptions, those of SQLite as return codes that
        // sqliteAnswer turns into text. Catching here gives both engines the same form, so an
        // error row is compared like any other, against the whole message.
        try {
            return serverAnswer(sql);
        } catch (const db::Error& e) {
            return e.message();
        }
    }

    // EXPECT_EQ lets the remaining rows run after a mismatch, and the expression printed with it
    // tells which row failed.
    void expectAll(std::initializer_list<Call> calls) {
        for (const Call& c : calls)
            EXPECT_EQ(answer(QString::fromUtf8(c.expression)), QString::fromUtf8(c.answer))
                << c.expression;
    }

    // Runs native SQL on the server (settings for the session).
    void onServer(const QString& sql) { server_->executeNative(sql); }

    // Open to the tests because the embedded engine has no SET statement for these values; a
    // change counts from the next call on.
    db::sqlite::HostFunctionSettings settings_;

private:
    // Steps once and reads the first column. A SELECT without FROM gives one row, and so does the
    // aggregate ora_single_row, so any other outcome of the step is an error whose message becomes
    // the answer.
    QString sqliteAnswer(const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        // An unknown function or a wrong number of arguments already fails here. The statement is
        // then null and needs no finalize.
        if (sqlite3_prepare_v2(sqlite_, sql.toUtf8().constData(), -1, &statement, nullptr) !=
            SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(sqlite_));
        QString result;
        if (sqlite3_step(statement) != SQLITE_ROW) {
            result = QString::fromUtf8(sqlite3_errmsg(sqlite_));
        } else {
            // The type has to be asked for before the value is fetched, because
            // sqlite3_column_text may convert the value in place and leave the type undefined.
            switch (sqlite3_column_type(statement, 0)) {
                case SQLITE_NULL:
                    result = QStringLiteral("NULL");
                    break;
                // Both numeric types go through hostNumberText, as on the server side, so that one
                // half reads .5 on either engine and a whole number reads the same whether stored
                // as integer or float.
                case SQLITE_INTEGER:
                    result = hostNumberText(qint64(sqlite3_column_int64(statement, 0)));
                    break;
                case SQLITE_FLOAT:
                    result = hostNumberText(sqlite3_column_double(statement, 0));
                    break;
                default:
                    // The bytes belong to the statement and are gone once it is finalized, so they
                    // are copied into the QString first.
                    result = QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        // An unfinalized statement would make sqlite3_close in TearDown refuse with SQLITE_BUSY
        // and leave the connection open.
        sqlite3_finalize(statement);
        return result;
    }

    // Through the driver, as the engine reads the server's values.
    static QString serverAnswer(const QString& sql) {
        std::unique_ptr<db::Statement> statement = server_->acquire(sql);
        db::RowStore store;
        // The store has to know the number of columns before readRow puts the first row into it.
        store.reset(statement->columnCount());
        while (statement->step())
            statement->readRow(store);
        // Read while the statement is still held, since the column's type is asked of it; after
        // the release below the pointer is empty.
        const QVariant value = store.at(0, 0).value(statement->columnType(0));
        server_->release(std::move(statement));
        if (value.isNull()) return QStringLiteral("NULL");
        // The variant's type decides the wording: numbers take the host's text form and timestamps
        // the stored form YYYY-MM-DD HH:MM:SS that SQLite returns as plain text, so one expected
        // answer serves both engines.
        switch (value.typeId()) {
            case QMetaType::LongLong:
                return hostNumberText(value.toLongLong());
            case QMetaType::Double:
                return hostNumberText(value.toDouble());
            case QMetaType::QDateTime:
                return db::toStorageText(value.toDateTime());
            default:
                return value.toString();
        }
    }

    // Null until SetUp opens it, and still null in TearDown when the test was skipped.
    sqlite3* sqlite_ = nullptr;
    static inline std::unique_ptr<PgScratchDatabase> scratch_;
    static inline std::shared_ptr<db::postgres::PgConnection> server_;
};

// An empty string counts as null, so ora_length('') is NULL, while ora_concat skips its null
// arguments. Positions count characters: ora_substr takes start 0 as 1, counts a negative start
// from the end (-5 of 7 letters is position 3, hence CDEF) and answers NULL when the start lies
// before the text. Fractions are cut, so 2.9 and 1.9 mean start 2, length 1.
TEST_P(HostFunctionsTest, Text) {
    // In CORPORATE FLOOR, OR stands at 2, 5 and 14. A start of -3 is position 13 of 15 and
    // searches backwards, meeting 5 and then 2, so the second hit is 2. Matches may overlap, as
    // 'aa' in 'aaaa' shows. ora_ascii reads the UTF-8 bytes of ç as one number, 195 * 256 + 167 =
    // 50087, and ora_chr turns it back. In Ashcraft the h does not part s and c, which give a
    // single 2; in Tymczak the vowel does part z and k, which give two.
    expectAll({
        {"ora_concat('Nota', ' ', NULL, '123')", "Nota 123"},
        {"ora_concat(NULL, NULL)", "NULL"},
        {"ora_substr('ABCDEFG', 3, 4)", "CDEF"},
        {"ora_substr('ABCDEFG', -5, 4)", "CDEF"},
        {"ora_substr('ABCDEFG', 0, 2)", "AB"},
        {"ora_substr('ABCDEFG', -3)", "EFG"},
        {"ora_substr('ABCDEFG', -8, 2)", "NULL"},
        {"ora_substr('ABCDEFG', 8)", "NULL"},
        {"ora_substr('ABCDEFG', 2, 0)", "NULL"},
        {"ora_substr('ABCDEFG', 2.9, 1.9)", "B"},
        {"ora_substr('Conceição', -3, 3)", "ção"},
        {"ora_substr('', 1)", "NULL"},
        {"ora_substr('abc', NULL)", "NULL"},
        {"ora_upper('ação')", "AÇÃO"},
        {"ora_lower('JOÃO')", "joão"},
        {"ora_upper('')", "NULL"},
        {"ora_initcap('joão DA silva-PEREIRA, 2ND')", "João Da Silva-Pereira, 2nd"},
        {"ora_initcap('o''neil')", "O'Neil"},
        {"ora_length('ação')", "4"},
        {"ora_length('')", "NULL"},
        {"ora_lengthb('ação')", "6"},
        {"ora_trim('  a b  ')", "a b"},
        {"ora_trim('   ')", "NULL"},
        {"ora_ltrim('<=====>BROWNING<=====>', '<>=')", "BROWNING<=====>"},
        {"ora_rtrim('xxaxx', 'x')", "xxa"},
        {"ora_rtrim('abc', NULL)", "NULL"},
        {"ora_instr('CORPORATE FLOOR', 'OR')", "2"},
        {"ora_instr('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
        {"ora_instr('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
        {"ora_instr('aaaa', 'aa', 1, 3)", "3"},
        {"ora_instr('aaaa', 'aa', -1, 2)", "2"},
        {"ora_instr('São João', 'ão', 1, 2)", "7"},
        {"ora_instr('abc', 'x')", "0"},
        {"ora_instr('abc', 'a', 4)", "0"},
        {"ora_instr('abc', '')", "NULL"},
        {"ora_instr('abc', 'a', 1, 0)", "ORA-01428: argument '0' is out of range"},
        {"ora_replace('JACK and JUE', 'J', 'BL')", "BLACK and BLUE"},
        {"ora_replace('abcabc', 'b')", "acac"},
        {"ora_replace('abc', NULL, 'x')", "abc"},
        {"ora_replace('aa', 'a', NULL)", "NULL"},
        {"ora_lpad('Page 1', 15, '*.')", "*.*.*.*.*Page 1"},
        {"ora_lpad('ação', 6, 'ç')", "ççação"},
        {"ora_lpad('abcdef', 3)", "abc"},
        {"ora_rpad('abc', 6, 'xy')", "abcxyx"},
        {"ora_rpad('abc', 5)", "abc  "},
        {"ora_rpad('abc', 0)", "NULL"},
        {"ora_lpad('abc', 5, '')", "NULL"},
        {"ora_translate('SQL*Plus User''s Guide', ' */''', '___')", "SQL_Plus_Users_Guide"},
        {"ora_translate('ação', 'çãa', 'ca')", "cao"},
        {"ora_translate('abc', 'a', '')", "NULL"},
        {"ora_ascii('A')", "65"},
        {"ora_ascii('ção')", "50087"},
        {"ora_chr(67)", "C"},
        {"ora_chr(50087)", "ç"},
        {"ora_chr(-1)", "ORA-01428: argument '-1' is out of range"},
        {"ora_soundex('SMYTHE')", "S530"},
        {"ora_soundex('Ashcraft')", "A261"},
        {"ora_soundex('Tymczak')", "T522"},
        {"ora_soundex('Pfister')", "P236"},
        {"ora_soundex('Lee')", "L000"},
        {"ora_soundex('123')", "NULL"},
    });
}

// A masked number is as wide as its mask plus one place for the sign: -.5 under '990D99' fills
// seven characters. FM drops the padding and the optional zeros, leaving '5.' for 5 and a lone '.'
// for 0. A number too large for the mask fills the same width with #, four of them for 12345 under
// '999'.
TEST_P(HostFunctionsTest, Conversions) {
    // The double nearest to 2.675 lies just below it, so an answer of 2.68 requires rounding on
    // the decimal digits, not on the binary value. A number that rounds to zero loses its sign:
    // -.001 under '9.99' gives .00 without a minus. Blanks around a number are accepted, blanks or
    // a comma inside it are not.
    expectAll({
        {"ora_num_text(-.5)", "-.5"},
        {"ora_num_text(0.50)", ".5"},
        {"ora_num_text('abc')", "abc"},
        {"ora_concat('x', ora_num_text(1e40))", "x1E+40"},
        {"ora_concat('x', ora_num_text(-1.5e-31))", "x-1.5E-31"},
        {"ora_concat('x', ora_num_text(0.000001))", "x.000001"},
        {"ora_text_num(' -1.5e2 ')", "-150"},
        {"ora_text_num('.5')", ".5"},
        {"ora_text_num('')", "NULL"},
        {"ora_to_number('12,5')", "ORA-01722: invalid number"},
        {"ora_to_number('NaN')", "ORA-01722: invalid number"},
        {"ora_to_number('1 000')", "ORA-01722: invalid number"},
        {"ora_to_number(42)", "42"},
        {"ora_to_char(-.5)", "-.5"},
        {"ora_to_char('texto')", "texto"},
        {"ora_to_char(1234.5, 'FM999G999G990D00')", "1,234.50"},
        {"ora_to_char(1234567.891, '9G999G999D99')", " 1,234,567.89"},
        {"ora_to_char(-.5, '990D99')", "  -0.50"},
        {"ora_to_char(.5, '999.99')", "    .50"},
        {"ora_to_char(0, '999')", "   0"},
        {"ora_to_char(5, '9,999')", "     5"},
        {"ora_to_char(7, '09')", " 07"},
        {"ora_to_char(5, '9099')", "  005"},
        {"ora_to_char(.5, 'FM999.99')", ".5"},
        {"ora_to_char(5, 'FM999.99')", "5."},
        {"ora_to_char(0, 'FM999.99')", "."},
        {"ora_to_char(5, '9.')", " 5."},
        {"ora_to_char(-.5, '.99')", "-.50"},
        {"ora_to_char(-.001, '9.99')", "  .00"},
        {"ora_to_char(2.675, '9.99')", " 2.68"},
        {"ora_to_char(-2.5, 'FM9')", "-3"},
        {"ora_to_char(12345, '999')", "####"},
        {"ora_to_char(1000, '99.9')", "#####"},
        {"ora_to_char('1234.5', '9999D9')", " 1234.5"},
        {"ora_to_char('x', '999')", "ORA-01722: invalid number"},
        {"ora_to_char(5, '9L9')", "ORA-01481: invalid number format model"},
        {"ora_to_char(5, ',99')", "ORA-01481: invalid number format model"},
        {"ora_to_char(5, 'FM')", "ORA-01481: invalid number format model"},
        {"ora_to_char(5, NULL)", "NULL"},
    });
}

// ora_mod keeps the sign of the dividend; ora_remainder takes the nearest whole quotient, the even
// one on a tie. 18/7 is about 2.57, so 18 - 3 * 7 = -3; 5/2 is 2.5, so 5 - 2 * 2 = 1; 7/2 is 3.5,
// so 7 - 4 * 2 = -1. By zero, ora_mod returns the dividend and ora_remainder fails. A null operand
// wins over a zero divisor in ora_div.
TEST_P(HostFunctionsTest, Numbers) {
    // ora_mod(5.5, 1.1) must be 0 although binary arithmetic leaves almost 1.1, because the double
    // for 1.1 is slightly too large. Quotients are held to 15 digits so that both engines agree.
    // Texts are ordered by character code: á comes after B, where a dictionary order would put B
    // last. One null argument, or an empty text, makes ora_greatest and ora_least null.
    expectAll({
        {"ora_div(10, 4)", "2.5"},
        {"ora_div(1, 3)", ".333333333333333"},
        {"ora_div(-7, 2)", "-3.5"},
        {"ora_div(1, 0)", "ORA-01476: divisor is equal to zero"},
        {"ora_div(NULL, 0)", "NULL"},
        {"ora_mod(11, 4)", "3"},
        {"ora_mod(-11, 4)", "-3"},
        {"ora_mod(5.5, 1.1)", "0"},
        {"ora_mod(7, 0)", "7"},
        {"ora_remainder(18, 7)", "-3"},
        {"ora_remainder(-18, 7)", "3"},
        {"ora_remainder(5, 2)", "1"},
        {"ora_remainder(7, 2)", "-1"},
        {"ora_remainder(5.5, 2)", "-.5"},
        {"ora_remainder(1, 0)", "ORA-01476: divisor is equal to zero"},
        {"ora_sign(-15)", "-1"},
        {"ora_abs(-1.5)", "1.5"},
        {"ora_floor(-15.7)", "-16"},
        {"ora_ceil(15.2)", "16"},
        {"ora_round(15.193, 1)", "15.2"},
        {"ora_round(15.193, -1)", "20"},
        {"ora_round(-2.5)", "-3"},
        {"ora_round(2.675, 2)", "2.68"},
        {"ora_round(1.5, 2.9)", "1.5"},
        {"ora_trunc(15.79, -1)", "10"},
        {"ora_trunc(-15.79, 1)", "-15.7"},
        {"ora_trunc(15.79)", "15"},
        {"ora_bitand(6, 3)", "2"},
        {"ora_greatest(3, 10, 7)", "10"},
        {"ora_least(3, 1.5, 7)", "1.5"},
        {"ora_greatest(1, NULL)", "NULL"},
        {"ora_greatest('HARRY', 'HARRIOT', 'HAROLD')", "HARRY"},
        {"ora_least('HARRY', 'HARRIOT', 'HAROLD')", "HAROLD"},
        {"ora_greatest('a', 'B', 'á')", "á"},
        {"ora_least('a', '')", "NULL"},
    });
}

// The host's range is narrower than a double's: 10 to the 126th overflows, and so does
// ora_sinh(300), about 9.7E+129, though a double holds both. Results too small to represent become
// 0 instead of an error. Arguments outside a function's domain are named in the error in the
// host's number form, as '-.5'.
TEST_P(HostFunctionsTest, Mathematics) {
    // The cosine and sine rows are rounded to 9 places because their pi is itself cut to 11
    // decimals. ora_log(10, 1000) has to come out as a plain 3, though the quotient of the two
    // logarithms falls just short of it in binary. Base 1 is refused, as its logarithm is 0.
    expectAll({
        {"ora_sqrt(26)", "5.09901951359278"},
        {"ora_sqrt(-.5)", "ORA-01428: argument '-.5' is out of range"},
        {"ora_exp(4)", "54.5981500331442"},
        {"ora_exp(1000)", "ORA-01426: numeric overflow"},
        {"ora_exp(-1000)", "0"},
        {"ora_ln(95)", "4.55387689160054"},
        {"ora_ln(0)", "ORA-01428: argument '0' is out of range"},
        {"ora_log(10, 1000)", "3"},
        {"ora_log(1, 5)", "ORA-01428: argument '1' is out of range"},
        {"ora_log(10, -1)", "ORA-01428: argument '-1' is out of range"},
        {"ora_power(3, 2)", "9"},
        {"ora_power(-2, 3)", "-8"},
        {"ora_power(2, -1)", ".5"},
        {"ora_power(4, .5)", "2"},
        {"ora_power(-8, .5)", "ORA-01428: argument '-8' is out of range"},
        {"ora_power(0, -1)", "ORA-01476: divisor is equal to zero"},
        {"ora_power(10, 126)", "ORA-01426: numeric overflow"},
        {"ora_power(10, -400)", "0"},
        {"ora_round(ora_cos(3.14159265359), 9)", "-1"},
        {"ora_round(ora_sin(30 * 3.14159265359 / 180), 9)", ".5"},
        {"ora_tan(0)", "0"},
        {"ora_tanh(.5)", ".46211715726001"},
        {"ora_cosh(0)", "1"},
        {"ora_sinh(1)", "1.1752011936438"},
        {"ora_sinh(300)", "ORA-01426: numeric overflow"},
        {"ora_acos(.3)", "1.2661036727795"},
        {"ora_asin(.3)", ".304692654015398"},
        {"ora_acos(2)", "ORA-01428: argument '2' is out of range"},
        {"ora_atan(.3)", ".291456794477867"},
        {"ora_atan2(.3, .2)", ".982793723247329"},
        {"ora_atan2(0, 0)", "ORA-01428: argument '0' is out of range"},
        {"ora_sqrt(NULL)", "NULL"},
    });
}

// Positions count characters, so x in 'ação x' is at 6 and not at its byte position 8. Groups are
// numbered by their opening parenthesis: in (123)(4(56)(78)) group 4 is 78 and group 2 starts at
// 4. The dot passes over a line break only with the flag n, and ^ matches after one only with m.
// An occurrence of 0 replaces all matches but is an error when extracting.
TEST_P(HostFunctionsTest, RegularExpressions) {
    // Rows with backslashes are raw literals so that the SQL gets them as written. In '\2\\\1' the
    // middle pair is one literal backslash, giving b\a, while \& has no meaning and stays. In the
    // Parkway row the search from 3 finds Parkway at 12 and Redwood at 21 to 27; return option 1
    // asks for the position after the match, hence 28. A null pattern leaves the source text as it
    // is in a replacement, whereas null flags make the result null.
    expectAll({
        {R"(ora_regexp_replace('515.123.4567', '([[:digit:]]{3})\.([[:digit:]]{3})\.([[:digit:]]{4})', '(\1) \2-\3'))",
         "(515) 123-4567"},
        {"ora_regexp_replace('500   Oracle     Parkway', '( ){2,}', ' ')", "500 Oracle Parkway"},
        {"ora_regexp_replace('01.234.567/0001-89', '[^0-9]')", "01234567000189"},
        {"ora_regexp_replace('a-b-c-d', '-', '+', 1, 2)", "a-b+c-d"},
        {"ora_regexp_replace('a-b-c-d', '-', '+', 5)", "a-b-c+d"},
        {R"(ora_regexp_replace('ab', '(a)(b)', '\2\\\1'))", R"(b\a)"},
        {R"(ora_regexp_replace('ab', 'a', '<\&>'))", R"(<\&>b)"},
        {"ora_regexp_replace('ABC', 'b', 'x', 1, 0, 'i')", "AxC"},
        {"ora_regexp_replace('abc', NULL)", "abc"},
        {"ora_regexp_replace('aaa', 'a')", "NULL"},
        {"ora_regexp_replace('a' || ora_chr(10) || 'b', '^b', 'x', 1, 0, 'm')", "a\nx"},
        {"ora_regexp_count('a' || ora_chr(10) || 'b', 'a.b')", "0"},
        {"ora_regexp_count('a' || ora_chr(10) || 'b', 'a.b', 1, 'n')", "1"},
        {"ora_regexp_substr('1234567890', '(123)(4(56)(78))', 1, 1, 'i', 4)", "78"},
        {"ora_regexp_substr('açaí e ação', '[[:alpha:]]+', 1, 3)", "ação"},
        {"ora_regexp_substr('Ação', 'ação', 1, 1, 'i')", "Ação"},
        {"ora_regexp_substr('abc', 'x')", "NULL"},
        {"ora_regexp_substr('abc', 'b', 1, 1, NULL)", "NULL"},
        {"ora_regexp_instr('500 Oracle Parkway, Redwood Shores, CA', '[^ ]+', 1, 6)", "37"},
        {"ora_regexp_instr('500 Oracle Parkway, Redwood Shores, CA', '[s|r|p][[:alpha:]]{6}', 3, "
         "2, 1, 'i')",
         "28"},
        {"ora_regexp_instr('1234567890', '(123)(4(56)(78))', 1, 1, 0, 'i', 2)", "4"},
        {"ora_regexp_instr('ação x', 'x')", "6"},
        {"ora_regexp_instr('abc', 'x')", "0"},
        {"ora_regexp_count('123123123123123', '123', 1, 'i')", "5"},
        {"ora_regexp_count('123123123123', '123', 3, 'i')", "3"},
        {"ora_regexp_substr('abc', '(a')",
         "ORA-12725: unmatched parentheses in regular expression"},
        {"ora_regexp_substr('abc', '[a')", "ORA-12726: unmatched bracket in regular expression"},
        {"ora_regexp_count('abc', 'a', 1, 'z')", "ORA-01760: illegal argument for function"},
        {"ora_regexp_instr('abc', 'a', 0)", "ORA-01428: argument '0' is out of range"},
        {"ora_regexp_instr('abc', 'a', 1, 1, 2)", "ORA-01428: argument '2' is out of range"},
        {"ora_regexp_substr('abc', 'a', 1, 0)", "ORA-01428: argument '0' is out of range"},
    });
}

// Names take the case of their mask element, and Day is padded to nine characters, the length of
// Wednesday. FM is a switch: it drops blanks and leading zeros up to the next FM, so 'FMDay FMDD'
// gives an unpadded Tuesday but 05. Text in double quotes is copied, which is why "MM" there is
// not a month.
TEST_P(HostFunctionsTest, DateMasks) {
    // Reading is looser than writing: single digits, outer blanks and another punctuation mark are
    // accepted, a letter in place of a separator is not. A name of the day must be a real one but
    // need not fit the date; 2024-03-05 is a Tuesday and is read with Monday. With AM or PM, 12:00
    // AM is hour 0. Missing input for a trailing AM passes, while input left over after the mask
    // is an error.
    expectAll({
        {"ora_date_to_char(DATE '2024-03-05 14:07:09')", "05/03/2024"},
        {"ora_date_to_char(DATE '2024-03-05 14:07:09', 'DD/MM/YYYY HH24:MI:SS')",
         "05/03/2024 14:07:09"},
        {"ora_date_to_char(DATE '2024-03-05 14:07:09', 'fmDD \"de\" Month YYYY HH:MI:SS pm')",
         "5 de March 2024 2:7:9 pm"},
        {"ora_date_to_char(DATE '2024-03-05 09:07:09', 'Day, DD MON YY Am')",
         "Tuesday  , 05 MAR 24 Am"},
        {"ora_date_to_char(DATE '2024-03-05', 'FMDay FMDD mon dy')", "Tuesday 05 mar tue"},
        {"ora_date_to_char(DATE '0987-01-02', 'YYYY')", "0987"},
        {"ora_date_to_char(DATE '2024-03-05', 'DD \"MM\" MM')", "05 MM 03"},
        {"ora_date_to_char(DATE '2024-03-05', 'DD.MM;YYYY')", "05.03;2024"},
        {"ora_date_to_char(DATE '2024-03-05', 'Q')", "ORA-01821: date format not recognized"},
        {"ora_date_to_char(DATE '2024-03-05', 'DD \"x')", "ORA-01821: date format not recognized"},
        {"ora_date_to_char(NULL, 'DD')", "NULL"},
        {"ora_to_date('15-OCT-2009', 'DD-MON-YYYY')", "2009-10-15 00:00:00"},
        {"ora_to_date('5/3/2024')", "2024-03-05 00:00:00"},
        {"ora_to_date('05.03.2024 2:37 pm', 'DD/MM/YYYY HH:MI AM')", "2024-03-05 14:37:00"},
        {"ora_to_date('05/03/2024 12:00 AM', 'DD/MM/YYYY HH12:MI PM')", "2024-03-05 00:00:00"},
        {"ora_to_date('05 de abril', 'DD \"de\" MONTH')", "ORA-01843: not a valid month"},
        {"ora_to_date('05 DE May 2024', 'DD \"de\" MONTH YYYY')", "2024-05-05 00:00:00"},
        {"ora_to_date('Monday 05/03/2024', 'DAY DD/MM/YYYY')", "2024-03-05 00:00:00"},
        {"ora_to_date('  05/03/2024  ', 'DD/MM/YYYY')", "2024-03-05 00:00:00"},
        {"ora_to_date('31/02/2024')", "ORA-01839: date not valid for month specified"},
        {"ora_to_date('32/01/2024')",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"ora_to_date('01/13/2024')", "ORA-01843: not a valid month"},
        {"ora_to_date('01/01/2024 24:00', 'DD/MM/YYYY HH24:MI')",
         "ORA-01850: hour must be between 0 and 23"},
        {"ora_to_date('01/01/2024 13', 'DD/MM/YYYY HH')",
         "ORA-01849: hour must be between 1 and 12"},
        {"ora_to_date('01/01/2024 10:60', 'DD/MM/YYYY HH24:MI')",
         "ORA-01851: minutes must be between 0 and 59"},
        {"ora_to_date('xx/01/2024')",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"ora_to_date('01x01/2024')", "ORA-01861: literal does not match format string"},
        {"ora_to_date('01/01/2024 10', 'DD/MM/YYYY')",
         "ORA-01830: date format picture ends before converting entire input string"},
        {"ora_to_date('01/01/0000')", outOfYears},
        {"ora_to_date('01/01/2024', 'DD/MM/YYYY AM')", "2024-01-01 00:00:00"},
        {"ora_to_date('01/01/2024 XM', 'DD/MM/YYYY AM')", "ORA-01855: AM/A.M. or PM/P.M. required"},
        {"ora_to_date('', 'DD')", "NULL"},
    });
}

// IW weeks start on Monday and DAY weeks on Sunday, so Thursday 2024-03-07 goes to the 4th or the
// 3rd. WW counts from January 1: 2025-03-07 is day 66, and 65 mod 7 = 2 days back is the 5th.
// Rounding goes up from July 1 for years, the 16th for months, the 16th of the second month for
// quarters, and Thursday noon for IW weeks. A century starts in year 1, so 2000 still belongs to
// 1901.
TEST_P(HostFunctionsTest, DateArithmetic) {
    // ora_add_months maps a month's last day to a last day, so February 28, 2023 becomes March 31.
    // ora_months_between counts odd days as 31sts: from 1995-01-01 to 1995-02-02 is 1 + 1/31.
    // Equal days of the month, or two last days, give a whole number whatever the time.
    // ora_next_day keeps the time and moves at least one day, so Tuesday to Tuesday is a week.
    // Added fractions of a day are rounded to the second.
    expectAll({
        {"ora_date_trunc(DATE '1992-10-27 10:00:00', 'YEAR')", "1992-01-01 00:00:00"},
        {"ora_date_trunc(DATE '2024-03-05 14:37:42')", "2024-03-05 00:00:00"},
        {"ora_date_trunc(DATE '2024-06-30', 'Q')", "2024-04-01 00:00:00"},
        {"ora_date_trunc(DATE '2024-03-07', 'IW')", "2024-03-04 00:00:00"},
        {"ora_date_trunc(DATE '2024-03-07', 'DAY')", "2024-03-03 00:00:00"},
        {"ora_date_trunc(DATE '2025-03-07', 'WW')", "2025-03-05 00:00:00"},
        {"ora_date_trunc(DATE '2025-03-07', 'W')", "2025-03-01 00:00:00"},
        {"ora_date_trunc(DATE '2021-01-01', 'IYYY')", "2019-12-30 00:00:00"},
        {"ora_date_trunc(DATE '2024-05-15', 'CC')", "2001-01-01 00:00:00"},
        {"ora_date_trunc(DATE '2000-05-15', ' cc ')", "1901-01-01 00:00:00"},
        {"ora_date_trunc(DATE '2024-03-05 14:37:42', 'HH24')", "2024-03-05 14:00:00"},
        {"ora_date_trunc(DATE '2024-03-05 14:37:42', 'MI')", "2024-03-05 14:37:00"},
        {"ora_date_round(DATE '1992-10-27', 'YEAR')", "1993-01-01 00:00:00"},
        {"ora_date_round(DATE '1992-06-30', 'YYYY')", "1992-01-01 00:00:00"},
        {"ora_date_round(DATE '2024-02-16', 'MM')", "2024-03-01 00:00:00"},
        {"ora_date_round(DATE '2024-02-15 23:59:00', 'MONTH')", "2024-02-01 00:00:00"},
        {"ora_date_round(DATE '2024-03-05 12:00:00')", "2024-03-06 00:00:00"},
        {"ora_date_round(DATE '2024-03-05 11:59:59')", "2024-03-05 00:00:00"},
        {"ora_date_round(DATE '2024-05-16', 'Q')", "2024-07-01 00:00:00"},
        {"ora_date_round(DATE '2024-05-15', 'Q')", "2024-04-01 00:00:00"},
        {"ora_date_round(DATE '2024-03-07 12:00:00', 'IW')", "2024-03-11 00:00:00"},
        {"ora_date_round(DATE '2021-07-01', 'IYYY')", "2022-01-03 00:00:00"},
        {"ora_date_round(DATE '2051-05-15', 'CC')", "2101-01-01 00:00:00"},
        {"ora_date_round(DATE '2024-03-05 14:37:42', 'HH')", "2024-03-05 15:00:00"},
        {"ora_date_round(DATE '2024-03-05 14:37:29', 'MI')", "2024-03-05 14:37:00"},
        {"ora_date_round(DATE '9999-12-31 13:00:00')", outOfYears},
        {"ora_date_round(DATE '2024-03-05', 'XX')", "ORA-01821: date format not recognized"},
        {"ora_date_round(DATE '2024-03-05', NULL)", "NULL"},
        {"ora_date_add(DATE '2024-02-28 10:00:00', 1.5)", "2024-02-29 22:00:00"},
        {"ora_date_add(DATE '2024-01-01', -1 / 86400.0 * 0.4)", "2024-01-01 00:00:00"},
        {"ora_date_add(DATE '2024-01-01', 0.6 / 86400)", "2024-01-01 00:00:01"},
        {"ora_date_add(DATE '9999-12-31', 1)", outOfYears},
        {"ora_date_add(DATE '2024-01-01', 1e10)", outOfYears},
        {"ora_date_diff(DATE '2024-03-01 12:00:00', DATE '2024-02-28')", "2.5"},
        {"ora_date_diff(DATE '2024-01-01 08:00:00', DATE '2024-01-01')", ".333333333333333"},
        {"ora_date_diff(DATE '2024-01-01', DATE '2024-01-02')", "-1"},
        {"ora_add_months(DATE '2024-01-31', 1)", "2024-02-29 00:00:00"},
        {"ora_add_months(DATE '2023-02-28', 1)", "2023-03-31 00:00:00"},
        {"ora_add_months(DATE '2024-02-29 10:30:00', 12)", "2025-02-28 10:30:00"},
        {"ora_add_months(DATE '2024-03-15', -14)", "2023-01-15 00:00:00"},
        {"ora_add_months(DATE '2024-03-15', 1.9)", "2024-04-15 00:00:00"},
        {"ora_add_months(DATE '9999-12-15', 1)", outOfYears},
        {"ora_add_months(DATE '0001-01-15', -1)", outOfYears},
        {"ora_add_months(NULL, 1)", "NULL"},
        {"ora_last_day(DATE '2024-02-10 08:00:00')", "2024-02-29 08:00:00"},
        {"ora_last_day(DATE '2023-02-10')", "2023-02-28 00:00:00"},
        {"ora_months_between(DATE '1995-02-02', DATE '1995-01-01')", "1.03225806451613"},
        {"ora_months_between(DATE '2024-03-31', DATE '2024-02-29')", "1"},
        {"ora_months_between(DATE '2024-03-05 14:07:09', DATE '2021-01-03 11:11:11')",
         "38.0684580346475"},
        {"ora_months_between(DATE '2024-01-15 18:00:00', DATE '2024-03-15')", "-2"},
        {"ora_months_between(DATE '2024-01-02 12:00:00', DATE '2024-01-01')", ".0483870967741935"},
        {"ora_next_day(DATE '2009-10-15', 'TUESDAY')", "2009-10-20 00:00:00"},
        {"ora_next_day(DATE '2009-10-20 07:15:00', 'tue')", "2009-10-27 07:15:00"},
        {"ora_next_day(DATE '2009-10-20', 'Sexta')", "ORA-01846: not a valid day of the week"},
        {"ora_next_day(DATE '2009-10-20', NULL)", "NULL"},
        {"ora_next_day(DATE '9999-12-31', 'MON')", outOfYears},
    });
}

// With a last argument of 1, ora_cast_text measures bytes: ação has 4 characters but 6 bytes and
// no longer fits in 4. A third argument of 1 pads with blanks to the length. Text that is too long
// is an error in each case, not cut.
TEST_P(HostFunctionsTest, DialectHelpers) {
    // The ora_single_row rows bring their own FROM, since answer() only puts SELECT in front. As
    // an aggregate it yields a row even over empty input, which gives NULL, and it fails at a
    // second input row.
    expectAll({
        {"ora_cast_text('ação', 4, 0, 0)", "ação"},
        {"ora_cast_text('ação', 4, 0, 1)", "ORA-25137: Data value out of range"},
        {"ora_cast_text('ab', 4, 1, 0)", "ab  "},
        {"ora_cast_text('abcde', 4, 1, 0)", "ORA-25137: Data value out of range"},
        {"ora_cast_text(NULL, 4, 1, 0)", "NULL"},
        {"ora_fits_precision(999.5, 3)", "999.5"},
        {"ora_fits_precision(-1000, 3)",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {"ora_fits_precision(NULL, 3)", "NULL"},
        {"ora_trim_character('x')", "x"},
        {"ora_trim_character('xy')", "ORA-30001: trim set should have only one character"},
        {"ora_single_row(x) FROM (SELECT 7 AS x) AS t", "7"},
        {"ora_single_row(x) FROM (SELECT 7 AS x WHERE 1 = 0) AS t", "NULL"},
        {"ora_single_row(x) FROM (SELECT 1 AS x UNION ALL SELECT 2) AS t",
         "ORA-01427: single-row subquery returns more than one row"},
    });
}

// The session's clock offset moves SYSDATE (the server reads it from the
// setting ora.clock_offset_seconds, the embedded engine from its settings).
TEST_P(HostFunctionsTest, ClockOffsetMovesSysdate) {
    // The engine's own local clock in whole seconds, read in the same statement as ora_sysdate()
    // and in a form ora_date_diff takes on that engine.
    const QString now = GetParam() == Engine::Sqlite
                            ? QStringLiteral("datetime('now', 'localtime')")
                            : QStringLiteral("localtimestamp(0)");
    // The difference is in days. Two decimals absorb any gap under .005 day, 432 seconds, so a
    // second ticking over between the two readings does not matter.
    const QString daysAhead =
        QStringLiteral("ora_round(ora_date_diff(ora_sysdate(), %1), 2)").arg(now);
    EXPECT_EQ(answer(daysAhead), QStringLiteral("0"));
    // Two days, 172800 seconds. The registered functions see this through the address they were
    // given in SetUp.
    settings_.clockOffsetSeconds = 2 * 86400;
    // On the server the offset is a setting of the shared session, which TearDown resets.
    if (GetParam() == Engine::Postgres)
        onServer(QStringLiteral("SET ora.clock_offset_seconds = %1").arg(2 * 86400));
    EXPECT_EQ(answer(daysAhead), QStringLiteral("2"));
}

// The TEST_P bodies above run only through this instantiation, which supplies the engines GetParam
// returns.
INSTANTIATE_ON_BOTH_ENGINES(HostFunctionsTest);

// What only the server reads from the session: the date format, the decimal
// and group characters, and the account.
struct ServerSessionTest : ::testing::Test {
    // Declared before the connection, so that it is destroyed after it. Each test has its own
    // database and session, and settings made here need no reset.
    std::unique_ptr<PgScratchDatabase> scratch;
    std::shared_ptr<db::postgres::PgConnection> server;

    void SetUp() override {
        if (!PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        scratch = std::make_unique<PgScratchDatabase>();
        server = scratch->connect();
        db::postgres::installHostFunctions(*server);
    }

    // Unlike answer() in the fixture above, this sends the SQL as written, so callers qualify the
    // functions with ora themselves. A db::Error is not caught and fails the test.
    QString value(const QString& sql) {
        std::unique_ptr<db::Statement> statement = server->acquire(sql);
        db::RowStore store;
        store.reset(statement->columnCount());
        while (statement->step())
            statement->readRow(store);
        // Taken before the statement goes back, as the column's type comes from it.
        const QVariant v = store.at(0, 0).value(statement->columnType(0));
        server->release(std::move(statement));
        return v.isNull() ? QStringLiteral("NULL") : v.toString();
    }
};

TEST_F(ServerSessionTest, ReadsTheNationalSettingsAndTheAccount) {
    // The first character is the decimal mark, the second the group mark.
    server->executeNative(QStringLiteral(
        "SET ora.nls_numeric_characters = ',.'; SET ora.nls_date_format = 'YYYY-MM-DD'"));
    // D and G in the mask follow the session's characters, so the comma now marks the decimals.
    EXPECT_EQ(value(QStringLiteral("SELECT ora.ora_to_char(1234567.891, '9G999G999D99')")),
              QStringLiteral(" 1.234.567,89"));
    // A period written in the mask stays a period, whatever the session says.
    EXPECT_EQ(value(QStringLiteral("SELECT ora.ora_to_char(1234.5, '9999.99')")),
              QStringLiteral(" 1234.50"));
    EXPECT_EQ(value(QStringLiteral("SELECT ora.ora_date_to_char(TIMESTAMP '2024-03-05')")),
              QStringLiteral("2024-03-05"));
    // The text is read with the session's format and written with the explicit mask, so the
    // session's format must apply to reading as well as to writing.
    EXPECT_EQ(value(QStringLiteral("SELECT ora.ora_date_to_char(ora.ora_to_date('2024-03-05'), "
                                   "'DD/MM/YYYY')")),
              QStringLiteral("05/03/2024"));
    // The expected name is the user in the test URL in capitals, so the URL has to carry one.
    EXPECT_EQ(value(QStringLiteral("SELECT ora.ora_user()")),
              QUrl(qEnvironmentVariable("ERP_TEST_PG_URL")).userName().toUpper());
}

// Every function the embedded engine registers is on the server under the
// same name, for each number of arguments it takes.
TEST_F(ServerSessionTest, HasEveryFunctionOfTheEmbeddedEngine) {
    // Gathers the registered functions in one list. A further table must be added to the loop
    // below, or its functions go unchecked on the server.
    std::vector<db::sqlite::HostFunction> functions;
    for (const auto& table : {db::sqlite::conversionFunctions(), db::sqlite::textFunctions(),
                              db::sqlite::regexpFunctions(), db::sqlite::numberFunctions(),
                              db::sqlite::mathFunctions(), db::sqlite::dateFunctions(),
                              db::sqlite::calendarFunctions(), db::sqlite::sessionFunctions()})
        functions.insert(functions.end(), table.begin(), table.end());
    // The dialect's own helpers (DialectRuntime.h).
    functions.push_back({"ora_cast_text", 4, 4, nullptr});
    // The last member can be null because the check reads only the name and the argument counts.
    functions.push_back({"ora_fits_precision", 2, 2, nullptr});
    functions.push_back({"ora_trim_character", 1, 1, nullptr});
    functions.push_back({"ora_single_row", 1, 1, nullptr});
    for (const db::sqlite::HostFunction& f : functions) {
        // A negative maximum means no upper limit. Such a function is tried with its minimum and
        // up to three more arguments, for example 1 to 4 when the minimum is 1.
        const int most = f.maxArguments >= 0 ? f.maxArguments : f.minArguments + 3;
        for (int arguments = f.minArguments; arguments <= most; ++arguments) {
            // pronargs counts a variadic parameter as one, so a variadic function declared with 2
            // parameters covers 2 and upwards. Default values are not considered: each number of
            // arguments needs its own overload or a variadic one. Several overloads for one number
            // are fine, as only a count of zero fails.
            const QString found = value(
                QStringLiteral("SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = "
                               "p.pronamespace WHERE n.nspname = 'ora' AND p.proname = '%1' AND "
                               "(p.pronargs = %2 OR (p.provariadic <> 0 AND %2 >= p.pronargs))")
                    .arg(QLatin1String(f.name))
                    .arg(arguments));
            EXPECT_NE(found, QStringLiteral("0")) << f.name << " with " << arguments;
        }
    }
}

// Installing again replaces the functions and keeps the schema's rights:
// every account may call them, none may create in the schema.
TEST_F(ServerSessionTest, InstallsAgainAndLetsEveryAccountCallButNotCreate) {
    // SetUp has installed the functions once already, so this call meets an existing schema and
    // has to cope with it.
    db::postgres::installHostFunctions(*server);
    EXPECT_EQ(value(QStringLiteral("SELECT ora.ora_substr('abc', -1)")), QStringLiteral("c"));
    // The role name public stands for every account. The truth value arrives as 1.
    EXPECT_EQ(value(QStringLiteral("SELECT has_schema_privilege('public', 'ora', 'USAGE') AND NOT "
                                   "has_schema_privilege('public', 'ora', 'CREATE')")),
              QStringLiteral("1"));
    // bool_and is true only if each function in the schema may be called. Over an empty schema it
    // is null, so the test cannot pass for lack of functions.
    EXPECT_EQ(value(QStringLiteral("SELECT bool_and(has_function_privilege('public', p.oid, "
                                   "'EXECUTE')) FROM pg_proc p JOIN pg_namespace n ON n.oid = "
                                   "p.pronamespace WHERE n.nspname = 'ora'")),
              QStringLiteral("1"));
}

}  // namespace
