// The query component: SQL lines, parameters, values, cursor, cached edits.
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "QtPrinters.h"
#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/DayNumber.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"

namespace {

// Drives the query component against a scratch table of three rows and checks its SQL text,
// parameters, field types, cursor, cached edits and error messages. The fixture's Database
// publishes the scratch connection under a name, and queries reach it by giving the same name. A
// typical test sets the text, binds parameters, opens, and reads through fields that follow the
// current row. The expected values rest on the rows below, where row 3 is mostly nulls, so a
// change to them touches many tests.
const QString schema = QStringLiteral(
    "CREATE TABLE NOTA (SEQ NUMBER(10) PRIMARY KEY, NUMERO VARCHAR2(20), VALOR NUMBER(15,2),"
    "  PESO NUMBER, EMISSAO DATE, LOGO BLOB);"
    "INSERT INTO NOTA VALUES (1, 'A-1', 10.5, 3, '2026-01-31 00:00:00', x'0102');"
    "INSERT INTO NOTA VALUES (2, 'B-2', -2, 2.25, '2026-02-01 13:45:10', NULL);"
    "INSERT INTO NOTA VALUES (3, 'ção', 0, NULL, NULL, NULL);");

// Member order matters: members are destroyed in reverse, so the query goes first, then the
// Database, and the scratch database that owns the handle's file goes last.
struct QueryTest : ::testing::Test {
    ScratchDatabase scratch{schema};
    db::Database database;
    db::Query q{QStringLiteral("Data_Base")};

    // The query member already exists when this body runs, before the Database has its name or
    // handle, so the name can only be resolved when the query is used.
    QueryTest() {
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setHandle(scratch.handle());
    }
    // Walks the whole result and leaves the cursor at the end, so a test that needs another row
    // afterwards must move there itself. It begins with first(), which a unidirectional query
    // accepts only while no row has been passed.
    QStringList column(const QString& name) {
        QStringList values;
        for (q.first(); !q.eof(); q.next())
            values << q.fieldByName(name).asString();
        return values;
    }
};

// Names match without regard to case and are listed once, in the spelling met first: :NOTA, :nota
// and :Nota give just NOTA. A doubled quote does not end a literal, := is an assignment and not a
// parameter, and an unterminated literal swallows the rest of the text.
TEST(ParameterNamesTest, FindsNamesOutsideLiteralsIdentifiersAndComments) {
    struct Case {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"select * from t where a = :A and b = :b", {"A", "b"}},
        {"where a = :NOTA or c = :nota or d = :Nota", {"NOTA"}},
        {"where x = ':skip' and y = :1", {"1"}},
        {"where x = 'it''s :skip' and \"col:skip\" = :2", {"2"}},
        {"where a = :a -- :skip\n and b = :b", {"a", "b"}},
        {"where a = /* :skip */ :a", {"a"}},
        {"begin x := :v; end;", {"v"}},
        {"where a = :wordsearch||'%'", {"wordsearch"}},
        {"select 'unterminated :skip", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::parameterNames(QString::fromUtf8(c.sql)), c.names) << c.sql;
}

TEST_F(QueryTest, SqlLinesAreEditableAndJoinedWithLineBreaks) {
    q.addSql(QStringLiteral("SELECT NUMERO"));
    q.addSql(QStringLiteral("WHERE SEQ = :SEQ"));
    // Line indexes start at 0, so inserting at 1 pushes the WHERE line down to index 2.
    q.insertSql(1, QStringLiteral("FROM NOTA"));
    EXPECT_EQ(q.sqlText(), QStringLiteral("SELECT NUMERO\nFROM NOTA\nWHERE SEQ = :SEQ"));
    EXPECT_EQ(q.sqlLine(2), QStringLiteral("WHERE SEQ = :SEQ"));
    EXPECT_EQ(q.sqlLineCount(), 3);
    q.deleteSql(2);
    EXPECT_EQ(q.sqlText(), QStringLiteral("SELECT NUMERO\nFROM NOTA"));
    // The parameter list follows the text: SEQ disappears with the only line that named it.
    EXPECT_EQ(q.params().count(), 0);
    // With two lines left, index 5 is out of range and must raise an error; errorOf gives text
    // starting with "<no error>" when nothing was raised.
    EXPECT_FALSE(errorOf([&] { q.deleteSql(5); }).startsWith(u"<no error>"));
    q.clearSql();
    EXPECT_EQ(q.sqlText(), QString());
}

TEST_F(QueryTest, ChangingTheTextClosesTheQueryAndKeepsValuesByName) {
    q.setSqlText(QStringLiteral("SELECT NUMERO FROM NOTA WHERE SEQ = :seq"));
    q.paramByName(QStringLiteral("SEQ")).setInteger(2);
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("B-2"));

    // The new text is scanned again. seq keeps the value 2 bound under the spelling SEQ, while
    // other is new and starts unbound.
    q.addSql(QStringLiteral("AND NUMERO <> :other"));
    EXPECT_FALSE(q.active());
    EXPECT_EQ(q.params().count(), 2);
    EXPECT_EQ(q.paramByName(QStringLiteral("seq")).value().toLongLong(), 2);
    EXPECT_FALSE(q.paramByName(QStringLiteral("OTHER")).isBound());
    // An unbound parameter stops open() and is not treated as null. The message uses the spelling
    // in the SQL text, not the one used for the lookup above.
    EXPECT_EQ(errorOf([&] { q.open(); }), QStringLiteral("No value for parameter 'other'"));
    EXPECT_EQ(errorOf([&] { q.paramByName(QStringLiteral("missing")); }),
              QStringLiteral("Parameter 'missing' not found"));
}

TEST_F(QueryTest, ARepeatedParameterCarriesOneValueEverywhere) {
    q.setSqlText(QStringLiteral(
        "SELECT SEQ FROM NOTA WHERE SEQ = :P OR (:p = 0 AND SEQ IS NOT NULL) ORDER BY SEQ"));
    // With 0, SEQ = 0 matches no row but 0 = 0 holds, so all three rows come back. With 3 only the
    // first condition can hold, leaving one row. Both results need the two spellings to share one
    // value.
    q.paramByName(QStringLiteral("P")).setInteger(0);
    q.open();
    EXPECT_EQ(q.recordCount(), 3);
    q.close();
    q.paramByName(QStringLiteral("p")).setInteger(3);
    q.open();
    EXPECT_EQ(column(QStringLiteral("SEQ")), QStringList{QStringLiteral("3")});
}

TEST_F(QueryTest, ParameterValuesCopyAndAssignBackByName) {
    q.setSqlText(QStringLiteral("SELECT * FROM NOTA WHERE SEQ = :A AND NUMERO = :B"));
    q.paramByName(QStringLiteral("A")).setInteger(7);
    q.paramByName(QStringLiteral("B")).setString(QStringLiteral("x"));
    // This has to be a copy, because the next setSqlText replaces the query's own parameter list.
    const db::Params saved = q.params();

    q.setSqlText(QStringLiteral("SELECT * FROM NOTA WHERE NUMERO = :b AND PESO = :C"));
    q.paramByName(QStringLiteral("B")).setNull();
    // Values are matched by name: B takes "x" and its String type over the null just set, A has no
    // counterpart and is ignored, and C was not saved and stays unbound.
    q.params().assignValues(saved);
    EXPECT_EQ(q.paramByName(QStringLiteral("B")).value().toString(), QStringLiteral("x"));
    EXPECT_EQ(q.paramByName(QStringLiteral("B")).dataType(), db::DataType::String);
    EXPECT_FALSE(q.paramByName(QStringLiteral("C")).isBound());
}

TEST_F(QueryTest, ValuesMapToTheirTypes) {
    q.setSqlText(QStringLiteral("SELECT * FROM NOTA ORDER BY SEQ"));
    q.open();
    // These references are taken once and read again after each next(), since a field shows the
    // value of the current row.
    const db::Field& seq = q.fieldByName(QStringLiteral("seq"));
    const db::Field& valor = q.fieldByName(QStringLiteral("VALOR"));
    const db::Field& peso = q.fieldByName(QStringLiteral("PESO"));
    const db::Field& emissao = q.fieldByName(QStringLiteral("EMISSAO"));
    const db::Field& logo = q.fieldByName(QStringLiteral("LOGO"));
    // The declared column decides the type: NUMBER(10) has no decimals and maps to Integer, while
    // NUMBER(15,2) and a bare NUMBER map to Float.
    EXPECT_EQ(seq.dataType(), db::DataType::Integer);
    EXPECT_EQ(valor.dataType(), db::DataType::Float);
    EXPECT_EQ(peso.dataType(), db::DataType::Float);
    EXPECT_EQ(emissao.dataType(), db::DataType::DateTime);
    EXPECT_EQ(logo.dataType(), db::DataType::Blob);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO")).dataType(), db::DataType::String);

    EXPECT_EQ(seq.value().typeId(), QMetaType::LongLong);
    EXPECT_EQ(valor.value().typeId(), QMetaType::Double);
    EXPECT_EQ(peso.value().typeId(), QMetaType::Double);  // stored as integer 3
    EXPECT_EQ(emissao.asDateTime(), db::naiveDateTime(QDate(2026, 1, 31)));
    EXPECT_EQ(logo.asBytes(), QByteArray("\x01\x02"));

    q.next();
    EXPECT_DOUBLE_EQ(valor.asFloat(), -2.0);
    EXPECT_EQ(emissao.asDateTime(), db::naiveDateTime(QDate(2026, 2, 1), QTime(13, 45, 10)));
    EXPECT_TRUE(logo.isNull());

    q.next();
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO")).asString(), QStringLiteral("ção"));
    EXPECT_TRUE(peso.isNull());
    // A null reads as 0, empty text or an invalid date, depending on the accessor. Only isNull()
    // tells it from a real zero, such as VALOR in this same row.
    EXPECT_EQ(peso.asFloat(), 0.0);
    EXPECT_EQ(peso.asString(), QString());
    EXPECT_FALSE(emissao.asDateTime().isValid());
}

// Computed columns have no declared type, so the values decide: the count 3 is Integer and the sum
// 10.5 - 2 + 0 = 8.5 is Float. A column holding only null falls back to String.
TEST_F(QueryTest, ExpressionColumnsTakeTheirTypeFromTheValues) {
    q.setSqlText(
        QStringLiteral("SELECT COUNT(*) N, SUM(VALOR) S, MAX(NUMERO) M, NULL Z FROM NOTA"));
    q.open();
    EXPECT_EQ(q.field(0).dataType(), db::DataType::Integer);
    EXPECT_EQ(q.field(1).dataType(), db::DataType::Float);
    EXPECT_EQ(q.field(2).dataType(), db::DataType::String);
    EXPECT_EQ(q.field(3).dataType(), db::DataType::String);
    EXPECT_EQ(q.field(0).asInteger(), 3);
}

TEST_F(QueryTest, BoundValuesRoundTripThroughTheFile) {
    q.setSqlText(QStringLiteral(
        "INSERT INTO NOTA (SEQ, NUMERO, VALOR, EMISSAO, LOGO) VALUES (:S, :N, :V, :E, :L)"));
    q.paramByName(QStringLiteral("S")).setInteger(10);
    q.paramByName(QStringLiteral("N")).setString(QStringLiteral("Ünï"));
    q.paramByName(QStringLiteral("V")).setFloat(1234.56);
    // A date alone is stored with midnight as its time. That full text is what lets the equality
    // test on EMISSAO below find the row by a date-time at midnight.
    q.paramByName(QStringLiteral("E")).setDate(QDate(2026, 12, 15));
    // The length is given because the first byte is zero; without it QByteArray would stop there
    // and be empty.
    q.paramByName(QStringLiteral("L")).setValue(QByteArray("\x00\xff", 2));
    q.execute();
    EXPECT_EQ(q.rowsAffected(), 1);
    EXPECT_EQ(scratch.scalar(QStringLiteral("SELECT EMISSAO FROM NOTA WHERE SEQ = 10")),
              QStringLiteral("2026-12-15 00:00:00"));

    db::Query r(QStringLiteral("Data_Base"));
    r.setSqlText(QStringLiteral("SELECT * FROM NOTA WHERE EMISSAO = :D"));
    r.paramByName(QStringLiteral("D")).setDateTime(db::naiveDateTime(QDate(2026, 12, 15)));
    r.open();
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r.fieldByName(QStringLiteral("NUMERO")).asString(), QStringLiteral("Ünï"));
    EXPECT_DOUBLE_EQ(r.fieldByName(QStringLiteral("VALOR")).asFloat(), 1234.56);
    EXPECT_EQ(r.fieldByName(QStringLiteral("LOGO")).asBytes(), QByteArray("\x00\xff", 2));

    // A new value takes effect only on the next open, hence the close and reopen. Comparing with
    // null is never true in SQL, so not even row 3, whose EMISSAO is null, comes back.
    r.paramByName(QStringLiteral("D")).setNull();
    r.close();
    r.open();
    EXPECT_TRUE(r.isEmpty());
}

TEST_F(QueryTest, CursorOnAnEmptyResult) {
    q.setSqlText(QStringLiteral("SELECT * FROM NOTA WHERE SEQ < 0"));
    q.open();
    EXPECT_TRUE(q.active());
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.bof());
    // On an empty result both ends are true at once and the record number is 0. Moves do nothing
    // and raise no error, and the six columns are still described, but edit() fails for lack of a
    // row.
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_EQ(q.recNo(), 0);
    q.next();
    q.prior();
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.field(0).isNull());
    EXPECT_EQ(q.fieldCount(), 6);
    EXPECT_FALSE(errorOf([&] { q.edit(); }).startsWith(u"<no error>"));
}

TEST_F(QueryTest, CursorWalksBothWaysAndCounts) {
    q.setSqlText(QStringLiteral("SELECT SEQ FROM NOTA ORDER BY SEQ"));
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recNo(), 1);
    q.next();
    q.next();
    EXPECT_EQ(q.recNo(), 3);
    // Arriving on the last row with next() does not set eof; only a further next() does. Loops of
    // the form "while not eof" depend on this to handle the last row.
    EXPECT_FALSE(q.eof());
    q.next();  // past the end: stays on the last row
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.field(0).asInteger(), 3);
    q.prior();
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asInteger(), 2);
    q.first();
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.field(0).asInteger(), 1);
    q.last();
    // Unlike next(), last() sets eof as soon as it lands on the row.
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_EQ(q.recordCount(), 3);
    q.setRecNo(2);
    EXPECT_EQ(q.field(0).asInteger(), 2);
    q.close();
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_TRUE(q.field(0).isNull());
}

TEST_F(QueryTest, RecordCountBeforeWalkingReadsEveryRow) {
    q.setSqlText(QStringLiteral("SELECT SEQ FROM NOTA ORDER BY SEQ"));
    int opened = 0;
    // The handler runs once the first row is loaded, so it may read fields.
    q.setAfterOpen([&](db::Query& sender) {
        ++opened;
        EXPECT_EQ(sender.field(0).asInteger(), 1);  // positioned on the first row
    });
    q.open();
    q.open();  // already open: nothing happens
    EXPECT_EQ(opened, 1);
    // Counting needs every row to be read, yet it must not move the cursor, so the record number
    // is still 1 and the walk below starts from the first row.
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_EQ(column(QStringLiteral("SEQ")), (QStringList{"1", "2", "3"}));
}

TEST_F(QueryTest, AUnidirectionalQueryReadsFrontToBackOnly) {
    q.setUniDirectional(true);
    q.setSqlText(QStringLiteral("SELECT SEQ, NUMERO FROM NOTA ORDER BY SEQ"));
    q.open();
    EXPECT_EQ(column(QStringLiteral("NUMERO")), (QStringList{"A-1", "B-2", "ção"}));
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.field(0).asInteger(), 3);  // the last row stays current
    // Once rows have been passed, going back is an error. So is counting, even here at the end.
    EXPECT_TRUE(errorOf([&] { q.prior(); }).contains(u"unidirectional"));
    EXPECT_TRUE(errorOf([&] { q.first(); }).contains(u"unidirectional"));
    EXPECT_TRUE(errorOf([&] { q.recordCount(); }).contains(u"unidirectional"));

    q.close();
    q.open();
    // last() only moves forward, so it is allowed, and the record number still counts the rows
    // passed on the way.
    q.last();
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO")).asString(), QStringLiteral("ção"));
}

TEST_F(QueryTest, CachedEditsStayInTheQueryAndAreDroppedOnClose) {
    q.setSqlText(QStringLiteral("SELECT SEQ, NUMERO FROM NOTA ORDER BY SEQ"));
    q.open();
    db::Field& numero = q.fieldByName(QStringLiteral("NUMERO"));
    EXPECT_EQ(errorOf([&] { numero.setValue(QStringLiteral("x")); }),
              QStringLiteral("Dataset not in edit or insert mode"));

    // Fields accept values only between edit() and post() or cancel(); cancel() brings back the
    // value from before the edit.
    q.edit();
    numero.setValue(QStringLiteral("editado"));
    q.cancel();
    EXPECT_EQ(numero.asString(), QStringLiteral("A-1"));

    q.edit();
    numero.setValue(QStringLiteral("editado"));
    q.post();
    q.next();
    q.edit();
    numero.setValue(QStringLiteral("movido"));
    q.first();  // moving posts the pending edit
    EXPECT_EQ(numero.asString(), QStringLiteral("editado"));
    q.next();
    EXPECT_EQ(numero.asString(), QStringLiteral("movido"));

    // Read straight from the table: posted edits live in the query's rows and are not written to
    // the database.
    EXPECT_EQ(scratch.scalar(QStringLiteral("SELECT NUMERO FROM NOTA WHERE SEQ = 1")),
              QStringLiteral("A-1"));
    q.close();
    q.open();
    // The field reference taken before the close still works after reopening the same statement,
    // and the row is read afresh from the table.
    EXPECT_EQ(numero.asString(), QStringLiteral("A-1"));
}

TEST_F(QueryTest, MissingNamesAndBadStatementsAreClearErrors) {
    q.setSqlText(QStringLiteral("SELECT SEQ FROM NOTA"));
    q.open();
    EXPECT_EQ(errorOf([&] { q.fieldByName(QStringLiteral("NOPE")); }),
              QStringLiteral("Field 'NOPE' not found"));
    EXPECT_EQ(q.findField(QStringLiteral("nope")), nullptr);
    EXPECT_NE(q.findField(QStringLiteral("seq")), nullptr);

    // Failures of the SQL engine come out under ORA codes and texts. The insert reuses key 1 from
    // the schema to break the primary key, and the two statements in one text are refused as a
    // whole.
    struct Case {
        const char* sql;
        const char* message;
    } cases[] = {
        {"SELECT * FROM NO_SUCH", "ORA-00942: table or view does not exist"},
        {"SELECT nota.foo FROM NOTA", "ORA-00904: \"NOTA\".\"FOO\": invalid identifier"},
        {"SELECT FROM WHERE", "ORA-00900: invalid SQL statement"},
        {"SELECT 1 FROM NOTA; SELECT 2 FROM NOTA", "ORA-00933: SQL command not properly ended"},
        {"INSERT INTO NOTA (SEQ) VALUES (1)", "ORA-00001: unique constraint violated"},
    };
    for (const Case& c : cases) {
        // A new query for each case keeps one failure from affecting the next.
        db::Query bad(QStringLiteral("Data_Base"));
        bad.setSqlText(QString::fromUtf8(c.sql));
        EXPECT_EQ(errorOf([&] { bad.execute(); }), QString::fromUtf8(c.message)) << c.sql;
    }
    db::Query dml(QStringLiteral("Data_Base"));
    dml.setSqlText(QStringLiteral("DELETE FROM NOTA WHERE SEQ = 99"));
    // open() demands a statement that yields rows; others belong to execute(). Key 99 does not
    // exist, so the table stays as it is either way.
    EXPECT_TRUE(errorOf([&] { dml.open(); }).contains(u"returns no rows"));
}

TEST_F(QueryTest, DisplayFormatsAndTextOfFields) {
    q.setSqlText(QStringLiteral("SELECT VALOR, EMISSAO, PESO FROM NOTA ORDER BY SEQ"));
    q.open();
    db::Field& valor = q.field(0);
    db::Field& emissao = q.field(1);
    // No locale is passed here, yet the expected texts use Portuguese separators. The second
    // section puts -2 in parentheses in place of a minus sign.
    valor.setDisplayFormat(QStringLiteral("#,0.00;(#,0.00)"));
    emissao.setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    EXPECT_EQ(valor.displayText(), QStringLiteral("10,50"));
    EXPECT_EQ(emissao.displayText(), QStringLiteral("31/01/2026 00:00"));
    EXPECT_EQ(q.field(2).displayText(), QStringLiteral("3"));
    q.next();
    EXPECT_EQ(valor.displayText(), QStringLiteral("(2,00)"));
    EXPECT_EQ(q.field(2).displayText(), QStringLiteral("2,25"));
    q.next();
    EXPECT_EQ(emissao.displayText(), QString());

    // Formats survive a reopen of the same statement.
    q.close();
    // The format belongs to the column and not to the rows, so closing must not discard it.
    q.open();
    EXPECT_EQ(q.field(0).displayFormat(), QStringLiteral("#,0.00;(#,0.00)"));
}

}  // namespace
