// The host dialect's front end: errors that name the construct and where it
// stands, and the behaviour of statements that only running them shows.
#include <gtest/gtest.h>

#include "DialectRun.h"
#include "ErrorOf.h"
#include "QtPrinters.h"
#include "db/sqlite/dialect/Parser.h"
#include "db/sqlite/dialect/Printer.h"

namespace {

using db::sqlite::dialect::parseStatement;
using db::sqlite::dialect::printStatement;

// Only the parser runs here, no database. Lines and columns count from 1, and an error at the end
// of the text stands one past its last character: "SELECT * FROM" has 13 characters, so the end is
// column 14. An unterminated string is reported at its opening quote instead. Text that breaks the
// grammar gives ORA-00900, while a construct the parser recognises but does not support gives
// ORA-03001 with the construct's name.
TEST(DialectParserTest, ErrorsNameWhatAndWhere) {
    struct Case {
        const char* sql;
        const char* message;
    } cases[] = {
        {"SELECT * FROM",
         "ORA-00900: invalid SQL statement (expected a name, found end of statement at line 1, "
         "column 14)"},
        {"SELECT a\nFROM t WHERE",
         "ORA-00900: invalid SQL statement (expected an expression, found end of statement at line "
         "2, column 13)"},
        {"SELECT 'abc FROM dual",
         "ORA-00900: invalid SQL statement (unterminated string literal at line 1, column 8)"},
        {"SELECT a FROM t WHERE a = 1 )",
         "ORA-00900: invalid SQL statement (expected end of statement, found ')' at line 1, column "
         "29)"},
        {"SELECT a FROM t CONNECT BY a = 1",
         "ORA-03001: unimplemented feature (CONNECT BY at line 1, column 17)"},
        {"SELECT a FROM t JOIN u ON 1 = 1",
         "ORA-03001: unimplemented feature (ANSI JOIN at line 1, column 17)"},
        {"MERGE INTO t USING u ON (1 = 1)",
         "ORA-03001: unimplemented feature (MERGE at line 1, column 1)"},
        {"WITH q AS (SELECT 1 FROM dual) SELECT * FROM q",
         "ORA-03001: unimplemented feature (WITH at line 1, column 1)"},
        // A word that starts no statement of the host's.
        {"SELEC * FROM t",
         "ORA-00900: invalid SQL statement (expected a statement, found 'SELEC' at line 1, "
         "column 1)"},
        {"\n  show tables",
         "ORA-00900: invalid SQL statement (expected a statement, found 'show' at line 2, "
         "column 3)"},
        {"SELECT CAST(a AS) FROM t",
         "ORA-00900: invalid SQL statement (expected a data type, found ')' at line 1, column "
         "17)"},
        {"SELECT TRIM(LEADING 'x' s) FROM t",
         "ORA-00900: invalid SQL statement (expected FROM, found 's' at line 1, column 25)"},
        {"SELECT CAST(a AS NUMBER(1.5)) FROM t",
         "ORA-00900: invalid SQL statement (expected an integer, found '1.5' at line 1, column "
         "25)"},
        {"SELECT a FROM t FOR UPDATE",
         "ORA-03001: unimplemented feature (FOR UPDATE at line 1, column 17)"},
        {"SELECT a @ b FROM t",
         "ORA-00900: invalid SQL statement (unexpected character '@' at line 1, column 10)"},
    };
    // The whole message is compared, so a change of wording or position in the parser must be made
    // in the table too. A statement that parses gives "<no error>" and fails as well.
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { parseStatement(QString::fromUtf8(c.sql)); }),
                  QString::fromUtf8(c.message))
            << c.sql;
}

// Found by fuzzing: two thousand open parentheses overflowed the stack.
TEST(DialectParserTest, NestingIsBounded) {
    // The parentheses are never closed, so the depth limit has to stop the parser on the way down,
    // before it could miss the first ')'.
    const QString deep =
        QStringLiteral("SELECT ") + QString(2000, u'(') + QStringLiteral("1 FROM DUAL");
    EXPECT_TRUE(errorOf([&] { parseStatement(deep); }).contains(u"statement nested too deeply"));
    // The other side of the limit: 40 balanced levels must still parse, so a new bound has to stay
    // above what this needs and well below 2000.
    const QString fine = QStringLiteral("SELECT ") + QString(40, u'(') + u'1' + QString(40, u')') +
                         QStringLiteral(" FROM DUAL");
    EXPECT_EQ(errorOf([&] { parseStatement(fine); }), QStringLiteral("<no error>"));
}

// The trees are compared through their printed text: the first printing may differ from the source
// in case and spacing, but parsing that text and printing it again must give exactly the same
// text.
TEST(DialectParserTest, PrintingAndParsingAgainGivesTheSameTree) {
    // Several entries guard against printing that changes the meaning. In "-c - -d" the two minus
    // signs must stay apart, because "--" starts a comment in SQL. In "a - (b - c)" the
    // parentheses must stay: with 5, 3 and 1 it gives 3, while "a - b - c" gives 1.
    const char* statements[] = {
        "select a.*, nvl(b.x, 'y') \"Nome com espaço\", -c - -d, (1 + 2) * 3 from s.t a, u b "
        "where a.k = b.k (+) and b.z(+ ) = 5 and not exists (select 1 from v where v.k = a.k) "
        "order by 2 desc nulls last, a.k",
        "SELECT X FROM T WHERE Y BETWEEN :A AND :B AND Z NOT IN (1, 2) AND W LIKE '%a''b%' ESCAPE "
        "'\\'"
        " UNION ALL SELECT CASE WHEN 1 = 1 THEN 'x' ELSE NULL END FROM DUAL",
        "BEGIN  KORVA_FIS.PKG.PROC;  DELETE KORVA_FIS.T WHERE A IS NOT NULL;END;",
        "SET ROLE KORVA_USER IDENTIFIED BY Abc123",
        "select count(*), count(distinct a), sum(b) from t group by c having count(*) > 1",
        // Found by fuzzing: printing may not nest deeper than the statement did.
        "SELECT "
        "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+"
        "1+1+1"
        "+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1 FROM DUAL",
        "BEGIN KORVA.P(++++++++++++++++++++++++++++++++++++++++++++++++++++++++++:x); END;",
        "SELECT a - - 1, NOT (a = 1 AND b = 2), - (a * b), (a + b) * c, a - (b - c) FROM t",
        // Chains are one node: one of the same precedence inside keeps its parentheses.
        "SELECT (a + b) + c - (d - e) || f, a * (b / c) FROM t WHERE (a = 1 OR b = 2) OR c = 3 "
        "AND (d = 4 AND e = 5)",
        // Found by fuzzing: upper-casing a name may add a combining mark (U+01F0 -> J + U+030C).
        "SELECT A FROM \xC7\xB0RVA_MAT.NOTA_ENTRADA",
        "SELECT EXTRACT(YEAR FROM d), TRIM(LEADING '0' FROM a || b), TRIM(c FROM d), TRIM(BOTH "
        "FROM e), TRIM(f), TRIM(leading), CAST(x + 1 AS NUMBER(*,-2)), CAST(y AS VARCHAR2(3 "
        "CHAR)), DATE '2024-01-31', TIMESTAMP 'it''s' FROM t",
        "SELECT a FROM t WHERE a + 1 = ANY (1, 2) AND b > SOME (SELECT c FROM u) AND NOT c <= "
        "ALL (SELECT d FROM v)",
    };
    for (const char* sql : statements) {
        const QString printed = printStatement(*parseStatement(QString::fromUtf8(sql)));
        // The second parse reads the printer's own output, so output the parser refuses throws
        // here and fails the test too.
        EXPECT_EQ(printStatement(*parseStatement(printed)), printed) << sql;
    }
}

// On both engines; the statements call host functions (ora.*).
class DialectResultTest : public DialectEngineTest {};

// The host takes an empty text for null, yet its || treats a null as empty. So nvl picks 'nulo'
// for the same parameter that leaves just 'x' in the concatenation, where standard SQL would give
// null.
TEST_P(DialectResultTest, AnEmptyTextBoundIsNull) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral("select nvl(:p, 'nulo') r, :p || 'x' c from dual"));
    // One value serves both places where :p stands, and the name is found although its case
    // differs.
    q.paramByName(QStringLiteral("P")).setString(QString());
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("nulo"));
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("x"));
}

// Unquoted names come back in upper case, quoted aliases exactly as written, and an expression
// without an alias as its text in upper case without blanks: "k + 1" becomes "K+1".
TEST_P(DialectResultTest, NamesComeBackAsTheHostGivesThem) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral(
        "select k, t.v \"Valor é\", k + 1, sysdate \"Data\" from s.t t where rownum = 1"));
    q.open();
    QStringList names;
    for (int i = 0; i < q.fieldCount(); ++i)
        names << q.field(i).name();
    EXPECT_EQ(names, (QStringList{"K", "Valor é", "K+1", "Data"}));
    // SQLite has no storage class for dates, so the column's type cannot come from the stored
    // value alone.
    EXPECT_EQ(q.field(3).dataType(), db::DataType::DateTime);
    // The fixture's table has two rows; rownum = 1 must leave one.
    EXPECT_EQ(q.recordCount(), 1);
}

// A TEST_P body runs only through an instantiation, so a new parameterised fixture needs this line
// as well.
INSTANTIATE_ON_BOTH_ENGINES(DialectResultTest);

// This fixture registers the driver without a set-up callback, so no test routine answers for
// roles. The refusal must still read like the host's own error for an unknown role.
TEST_F(DialectRunTest, SetRoleWithoutADatabaseThatKnowsRolesIsRefused) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY X"));
    EXPECT_EQ(errorOf([&] { q.execute(); }),
              QStringLiteral("ORA-01924: role 'KORVA_USER' not granted or does not exist"));
}

}  // namespace
