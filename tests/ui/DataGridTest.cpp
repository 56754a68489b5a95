// The data grid over a query: titles, display texts, and the current row
// kept with the query's cursor both ways.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "QtPrinters.h"
#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/DataGrid.h"

namespace {

// An open query over three rows, with a NULL amount in the second. The query knows its database
// only by the name "Data_Base", so the constructor names the database and gives it the scratch
// handle before opening the query.
struct DataGridTest : ::testing::Test {
    ScratchDatabase scratch{QStringLiteral(
        "CREATE TABLE T (CODIGO NUMBER(10), NOME VARCHAR2(20), VALOR NUMBER(15,2));"
        "INSERT INTO T VALUES (1, 'um', 1234.5), (2, 'dois', NULL), (3, 'três', -2);")};
    db::Database database;
    db::Query query{QStringLiteral("Data_Base")};

    DataGridTest() {
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setHandle(scratch.handle());
        query.setSqlText(QStringLiteral("SELECT CODIGO, NOME, VALOR FROM T ORDER BY CODIGO"));
        query.open();
        // With the Brazilian locale set in main, this format turns 1234.5 into "1.234,50": a point
        // between thousands, a comma before the decimals.
        query.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,0.00"));
    }
};

TEST_F(DataGridTest, ShowsOneColumnPerFieldTitledWithItsName) {
    ui::DataGrid grid(query);
    const QAbstractItemModel& m = *grid.model();
    ASSERT_EQ(m.columnCount(), 3);
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), QStringLiteral("1.234,50"));
    // A NULL amount shows as an empty cell, not as "0,00".
    EXPECT_EQ(m.data(m.index(1, 2)).toString(), QString());
    EXPECT_EQ(m.data(m.index(2, 1)).toString(), QStringLiteral("três"));
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(DataGridTest, TheCurrentRowFollowsTheCursorBothWays) {
    ui::DataGrid grid(query);
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.currentIndex().row(), 0);

    // A click on the third row moves the query there.
    const QRect third = grid.visualRect(grid.model()->index(2, 1));
    // Sent to the viewport, because visualRect answers in viewport coordinates and an item view
    // takes its mouse events there.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, third.center());
    // recNo counts from 1 and model rows from 0, so the row with index 2 is record 3.
    EXPECT_EQ(query.recNo(), 3);
    EXPECT_EQ(query.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("três"));

    // Moving the query and following it moves the grid.
    query.first();
    // The test moves the query directly and then tells the grid to catch up; the opposite
    // direction, from the grid to the query, needs no such call.
    grid.followQuery();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    // The keyboard moves the query just as the mouse does: from row 0 down to row 1, which is
    // record 2.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(query.recNo(), 2);
}

TEST_F(DataGridTest, ReportsTitleClicksAndHidesInvisibleFields) {
    // Hidden before the grid is built, so the grid has to take the visibility from the field when
    // it is constructed.
    query.fieldByName(QStringLiteral("CODIGO")).setVisible(false);
    ui::DataGrid grid(query);
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_TRUE(grid.isColumnHidden(0));
    QSignalSpy clicked(&grid, &ui::DataGrid::titleClicked);
    QHeaderView* header = grid.horizontalHeader();
    // The point lies 5 pixels inside the left edge of section 2, halfway down the header. With
    // CODIGO hidden, VALOR is the second title on screen, but the signal still reports 2, its
    // index among all the fields.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), 2);
}

TEST_F(DataGridTest, ARefreshAfterReopeningShowsTheNewRows) {
    ui::DataGrid grid(query);
    query.close();
    // The new query has one column instead of three and two rows instead of three, so refresh has
    // to renew the columns as well as the rows. CODIGO > 1 leaves "dois" as the first row.
    query.setSqlText(QStringLiteral("SELECT NOME FROM T WHERE CODIGO > 1 ORDER BY CODIGO"));
    query.open();
    grid.refresh();
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.model()->columnCount(), 1);
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 0)).toString(), QStringLiteral("dois"));
}

}  // namespace
