// ROWID on the embedded database: each table row's identifier, stable for the
// row, usable in filters and through sub-selects, as the host answers it.
#include <gtest/gtest.h>

#include "DialectRun.h"
#include "ErrorOf.h"
#include "QtPrinters.h"

namespace {

struct RowIdTest : DialectRunTest {
    QStringList rowIds(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        QStringList ids;
        for (q.open(); !q.eof(); q.next())
            ids << q.field(0).asString();
        return ids;
    }
};

TEST_F(RowIdTest, IdentifiesEachRowStablyAndFindsItAgain) {
    const QStringList ids = rowIds(QStringLiteral("select rowid, v from s.t order by k"));
    ASSERT_EQ(ids.size(), 2);
    EXPECT_NE(ids[0], ids[1]);

    // Changing and reordering the rows leaves each row its identifier.
    scratch.run(QStringLiteral("UPDATE \"S.T\" SET V = 'three', K = 3 WHERE K = 1"));
    EXPECT_EQ(rowIds(QStringLiteral("select t.rowid from s.t t order by v desc")), ids);

    db::Query q(QStringLiteral("Data_Base"));
    q.setSqlText(
        QStringLiteral("select * from (select rowid, v \"Valor\" from s.t) where rowid = :r"));
    q.paramByName(QStringLiteral("R")).setString(ids[1]);
    q.open();
    EXPECT_EQ(q.field(0).name(), QStringLiteral("ROWID"));
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("dois"));
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(RowIdTest, NeedsItsTableWhenTheFromListHasSeveral) {
    EXPECT_EQ(errorOf([&] { rowIds(QStringLiteral("select rowid from s.t a, s.t b")); }),
              QStringLiteral("ORA-00918: column ambiguously defined"));
    EXPECT_EQ(
        rowIds(QStringLiteral("select b.rowid from s.t a, s.t b where a.k = b.k and a.k = 2")),
        rowIds(QStringLiteral("select rowid from s.t where k = 2")));
    // A quoted "ROWID" is an ordinary name.
    EXPECT_TRUE(errorOf([&] {
                    rowIds(QStringLiteral("select \"ROWID\" from s.t"));
                }).contains(u"ORA-00904"));
}

}  // namespace
