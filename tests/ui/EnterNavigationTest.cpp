// Enter-key navigation on a form, through real key presses.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "QtPrinters.h"
#include "ui/EnterNavigation.h"

namespace {

// Four controls one below the other, covering the kinds Enter treats differently: line edits, a
// memo and a grid. The view does not own its model, so the form holds it as a member, with 2 rows
// and 3 columns.
struct Form : QWidget {
    QLineEdit* first = new QLineEdit(this);
    QPlainTextEdit* memo = new QPlainTextEdit(this);
    QTableView* grid = new QTableView(this);
    QLineEdit* last = new QLineEdit(this);
    QStandardItemModel model{2, 3};

    explicit Form(ui::MemoEnter memoEnter) {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(grid), static_cast<QWidget*>(last)})
            layout->addWidget(w);
        grid->setModel(&model);
        ui::installEnterNavigation(this, memoEnter);
        show();
        activateWindow();
    }
};

TEST(EnterNavigationTest, EnterMovesOnConsumedOrToTheNextColumn) {
    Form form(ui::MemoEnter::NewLine);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_TRUE(form.memo->hasFocus());
    // The key press moved the focus and left nothing behind in the text.
    EXPECT_EQ(form.first->text(), QString());

    // In a memo Enter starts a new line and stays.
    QTest::keyClicks(form.memo, QStringLiteral("a"));
    QTest::keyClick(form.memo, Qt::Key_Return);
    QTest::keyClicks(form.memo, QStringLiteral("b"));
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(form.memo->hasFocus());

    // In a grid: the next column, the first after the last.
    form.grid->setFocus();
    // Starts in the middle column, so the first Enter has a column to move to and the second has
    // to wrap.
    form.grid->setCurrentIndex(form.model.index(1, 1));
    QTest::keyClick(form.grid, Qt::Key_Return);
    EXPECT_EQ(form.grid->currentIndex().column(), 2);
    // The keypad's Enter is a key of its own in Qt and must act like Return. From column 2, the
    // last, it goes back to column 0 of the same row 1 instead of moving down.
    QTest::keyClick(form.grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.grid->currentIndex().column(), 0);
    EXPECT_EQ(form.grid->currentIndex().row(), 1);
    EXPECT_TRUE(form.grid->hasFocus());
}

TEST(EnterNavigationTest, WithoutTheMemoExceptionAMemoPassesTheFocusOn) {
    Form form(ui::MemoEnter::NextControl);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.memo->setFocus();
    QTest::keyClick(form.memo, Qt::Key_Return);
    // Enter is consumed here as well: the memo gets no line break, and the focus goes to the grid,
    // the next control.
    EXPECT_EQ(form.memo->toPlainText(), QString());
    EXPECT_TRUE(form.grid->hasFocus());
}

}  // namespace
