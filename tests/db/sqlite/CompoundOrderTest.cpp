// `SELECT * FROM (a UNION ALL b) x ORDER BY k` is written as the compound
// ordered itself, so SQLite merges sorted branches instead of copying every
// row out of a sub-select: the same rows, in the same order, and the same
// errors as the statement as it stands.
#include <gtest/gtest.h>

#include <QStringList>

#include "ErrorOf.h"
#include "NativeRows.h"
#include "QtPrinters.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;
using namespace Qt::StringLiterals;

class CompoundOrderTest : public ::testing::Test {
protected:
    SqliteConnection c{u":memory:"_s, SqliteConnection::OpenMode::ReadWriteCreate};

    CompoundOrderTest() {
        db::sqlite::useHostDialect(c);
        c.executeNative(
            uR"(
CREATE TABLE "S.A" (K NUMBER(10), V VARCHAR2(10));
CREATE TABLE "S.B" (K NUMBER(10), V VARCHAR2(10));
INSERT INTO "S.A" VALUES (3, 'c'), (1, NULL), (2, 'b'), (NULL, 'z');
INSERT INTO "S.B" VALUES (2, 'a'), (NULL, NULL), (5, 'e');
)"_s);
    }

    QString translated(const QString& host) {
        return c.translator().translate(host).statements.front();
    }

    QStringList rows(const QString& sql) { return nativeRows(c.handle(), sql); }
};

TEST_F(CompoundOrderTest, ThePlainOrderedUnionAllIsOrderedDirectly) {
    const QString inner = u"(SELECT A.K, A.V FROM S.A A UNION ALL SELECT B.K, B.V FROM S.B B) X"_s;
    const struct {
        QString host;
        bool direct;
        QStringList expected;  // empty: not checked
    } cases[] = {
        // NULLs last ascending, first descending, as the host sorts them.
        {u"SELECT * FROM "_s + inner + u" ORDER BY K, V"_s,
         true,
         {u"1|"_s, u"2|a"_s, u"2|b"_s, u"3|c"_s, u"5|e"_s, u"|z"_s, u"|"_s}},
        {u"SELECT X.* FROM "_s + inner + u" ORDER BY X.K DESC, 2"_s,
         true,
         {u"|z"_s, u"|"_s, u"5|e"_s, u"3|c"_s, u"2|a"_s, u"2|b"_s, u"1|"_s}},
        // Anything more than reading the rows in order stays as written.
        {u"SELECT X.K FROM "_s + inner + u" ORDER BY K"_s, false, {}},
        {u"SELECT * FROM "_s + inner + u" WHERE X.K > 1 ORDER BY K"_s, false, {}},
        {u"SELECT * FROM "_s + inner + u" ORDER BY K + 1"_s, false, {}},
        {u"SELECT * FROM (SELECT K FROM S.A UNION SELECT K FROM S.B) X ORDER BY K"_s, false, {}},
    };
    for (const auto& k : cases) {
        const QString sql = translated(k.host);
        EXPECT_EQ(!sql.contains(u"AS \"X\""), k.direct) << k.host.toStdString() << "\n"
                                                        << sql.toStdString();
        if (!k.expected.isEmpty()) {
            EXPECT_EQ(rows(sql), k.expected) << k.host.toStdString();
        }
    }
}

TEST_F(CompoundOrderTest, AnOrderByTheCompoundCannotReadKeepsTheStatementsOwnError) {
    const QString host =
        u"SELECT * FROM (SELECT A.K FROM S.A A UNION ALL SELECT B.K FROM S.B B) X ORDER BY V"_s;
    EXPECT_EQ(errorOf([&] { translated(host); }), u"ORA-00904: \"V\": invalid identifier"_s);
}

}  // namespace
