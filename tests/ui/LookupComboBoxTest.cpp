// The lookup combo over a query: rows offered by their list text, the key
// value both ways, the user's choice, and the key kept across a reopen.
#include <gtest/gtest.h>

#include <QTest>

#include "DesktopKeys.h"
#include "QtPrinters.h"
#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/LookupComboBox.h"
#include "ui/QueryTableModel.h"

namespace {

// A combo over a query sorted by name, with the rows inserted in yet another order, so position,
// key and insertion order cannot be mistaken for one another. The combo is declared last and so
// destroyed first, while the query its model reads still exists.
struct LookupComboBoxTest : ::testing::Test {
    ScratchDatabase scratch{
        QStringLiteral("CREATE TABLE EMP (CODIGO NUMBER(10), NOME VARCHAR2(20));"
                       "INSERT INTO EMP VALUES (3, 'Três'), (1, 'Um'), (2, 'Dois');")};
    db::Database database;
    db::Query query{QStringLiteral("Data_Base")};
    ui::QueryTableModel* source = nullptr;
    ui::LookupComboBox combo;

    LookupComboBoxTest() {
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setHandle(scratch.handle());
        query.setSqlText(QStringLiteral("SELECT codigo, nome FROM EMP ORDER BY nome"));
        query.open();
        // The combo is the model's parent and deletes it.
        source = new ui::QueryTableModel(query, &combo);
        combo.setListSource(source);
        // The query writes its columns in lower case and the combo asks for them in upper case;
        // the fields are found all the same.
        combo.setKeyField(QStringLiteral("CODIGO"));
        combo.setListField(QStringLiteral("NOME"));
    }
    QStringList items() const {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        return texts;
    }
    // Only the model is refreshed. The combo is not told anything, so it has to keep or drop its
    // key by following the model.
    void reopen() {
        query.close();
        query.open();
        source->refresh();
    }
};

TEST_F(LookupComboBoxTest, OffersTheListFieldAndMapsKeysBothWays) {
    EXPECT_EQ(items(), (QStringList{"Dois", "Três", "Um"}));
    // A filled list selects nothing by itself: until a key is set, the key is null and the text
    // empty.
    EXPECT_TRUE(combo.keyValue().isNull());
    EXPECT_EQ(combo.shownText(), QString());

    // A key to set, the text it must show and the key read back. Keys match by value and not by
    // type: the double 1.0 finds "Um" and reads back as the integer 1. A key that no row carries,
    // such as 99, clears the combo just like a null key.
    struct Case {
        QVariant key;
        const char* shown;
        QVariant read;
    };
    const Case cases[] = {
        {QVariant(qint32(3)), "Três", QVariant(qint64(3))},
        {QVariant(1.0), "Um", QVariant(qint64(1))},
        {QVariant(qint64(2)), "Dois", QVariant(qint64(2))},
        {QVariant(qint32(99)), "", QVariant()},
        {QVariant(), "", QVariant()},
    };
    for (const Case& c : cases) {
        // Without this step the last case would prove nothing, because key 99 has already left the
        // combo empty.
        combo.setKeyValue(QVariant(qint32(3)));  // from another row each time
        combo.setKeyValue(c.key);
        EXPECT_EQ(combo.shownText(), QString::fromUtf8(c.shown)) << c.key.toString().toStdString();
        EXPECT_EQ(combo.keyValue(), c.read) << c.key.toString().toStdString();
    }
}

TEST_F(LookupComboBoxTest, TheUsersChoiceSetsTheKey) {
    combo.setKeyValue(QVariant(2));
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    combo.setFocus();
    // Down moves from "Dois" to the next row in name order, "Três", and the key follows that row:
    // 2 becomes 3.
    desktop::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.shownText(), QStringLiteral("Três"));
    EXPECT_EQ(combo.keyValue(), QVariant(qint64(3)));
}

TEST_F(LookupComboBoxTest, AReopenKeepsTheKeyWhileARowCarriesIt) {
    combo.setKeyValue(QVariant(1));
    // Both new names sort before "Um", which moves from index 2 to index 4. A combo that
    // remembered the index would now show "Dois".
    scratch.run(QStringLiteral("INSERT INTO EMP VALUES (0, '<Todas>'), (4, 'A quatro')"));
    reopen();
    EXPECT_EQ(items(), (QStringList{"<Todas>", "A quatro", "Dois", "Três", "Um"}));
    EXPECT_EQ(combo.shownText(), QStringLiteral("Um"));
    EXPECT_EQ(combo.keyValue(), QVariant(qint64(1)));

    scratch.run(QStringLiteral("DELETE FROM EMP WHERE CODIGO = 1"));
    reopen();
    // With its row gone the combo becomes empty; it does not slide to the row that took the place.
    EXPECT_EQ(combo.shownText(), QString());
    EXPECT_TRUE(combo.keyValue().isNull());
}

}  // namespace
