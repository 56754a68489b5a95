// The multi-select dialog over the supplier table: the check list and its
// results, the active filter, the colours of the painted grid, and the
// silent failures of Open.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include "C_PesquisaGlobal5Report.h"
#include "SearchDialogFixture.h"
#include "db/Query.h"

namespace {

// SEL is the check column, a constant 0 so that each row starts unmarked. It shifts the others by
// one: with it CODIGO is column 1, NOME column 2 and ATIVO column 3.
const QString marked = QStringLiteral(
    "SELECT 0 SEL, CODIGO \"Código\", NOME \"Razão Social\", ATIVO FROM FORNEC ORDER BY NOME");
// The same listing without SEL, for single selection; NOME is then column 1.
const QString plain = QStringLiteral(
    "SELECT CODIGO \"Código\", NOME \"Razão Social\", ATIVO FROM FORNEC ORDER BY NOME");

struct PesquisaGlobal5ReportTest : searchtest::SearchDialogFixture {
    TF_PesquisaGlobal5Report dlg;

    // Needed before each open, because the dialog empties its parameters when the call ends,
    // whether it was confirmed, cancelled or failed.
    void prepare(const QString& sql, bool multi) {
        dlg.parametrosPesquisa.Sql = sql;
        dlg.parametrosPesquisa.utilizaMultiplasSelecao = multi;
    }
    // No value means cancelled or failed, while an empty list means confirmed with nothing marked;
    // the tests rely on telling the two apart.
    std::optional<QStringList> open(const std::function<void()>& user) {
        return whileOpen(dlg, user, [&] { return dlg.Open(); });
    }
    QTableView* grid() { return dlg.cxGrid1DBTableView1; }
    // Call it only while the dialog is open. Open resets utilizaMultiplasSelecao on its way out,
    // and column 1 of the marked listing would then give codes instead of names.
    QStringList names() {
        return column(*grid(), dlg.parametrosPesquisa.utilizaMultiplasSelecao ? 2 : 1);
    }
    // The check box of `row`, toggled as the user does: Space on the cell.
    void toggle(int row) {
        // The key goes to the current cell of the focused grid, so both are set first. The current
        // row therefore moves to `row` as a side effect.
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(row, 0));
        desktop::keyClick(grid(), Qt::Key_Space);
    }
    // Replaces the whole value, whatever an earlier search left there, and runs the search with
    // Enter.
    void search(const QString& typed) {
        dlg.Word_Search->setText(typed);
        press(dlg.Word_Search, Qt::Key_Return);
    }
    // Whether any pixel of the cell's painted area has `colour`, give or take
    // the blending of the text's edges.
    bool painted(int row, int col, QColor colour) {
        // Each channel may differ by up to 8: for the dark blue (10, 36, 106), a red of 2 to 18
        // still counts.
        const auto near = [&](QColor c) {
            return qAbs(c.red() - colour.red()) <= 8 && qAbs(c.green() - colour.green()) <= 8 &&
                   qAbs(c.blue() - colour.blue()) <= 8;
        };
        // Grabbing the viewport rather than the grid leaves out the headers, so the picture has
        // the same origin as visualRect.
        const QImage picture = grid()->viewport()->grab().toImage();
        const QRect cell = grid()->visualRect(grid()->model()->index(row, col));
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (near(picture.pixelColor(x, y))) return true;
        return false;
    }
};

TEST_F(PesquisaGlobal5ReportTest, ReturnsTheMarkedRowsInRowOrder) {
    prepare(marked, true);
    // With the marked listing 1 gives CODIGO and 2 gives NOME.
    dlg.parametrosPesquisa.ResultField = 1;
    const std::optional<QStringList> chosen = open([&] {
        EXPECT_EQ(dlg.geometry(), QRect(209, 128, 526, 380));
        EXPECT_TRUE(dlg.pnlMultiplasSelecao->isVisible());
        EXPECT_TRUE(dlg.pnlAtivo->isVisible());
        // Only Código and Razão Social are offered for searching; SEL and the flag column are left
        // out.
        EXPECT_EQ(dlg.ComboBox1->count(), 2);
        EXPECT_EQ(dlg.ComboBox1->currentText(), QStringLiteral("Razão Social"));
        EXPECT_EQ(dlg.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(grid()->model()->headerData(0, Qt::Horizontal).toString().isEmpty());
        EXPECT_EQ(grid()->columnWidth(0), 41);
        EXPECT_TRUE(grid()->isColumnHidden(3));
        // Only the active ones at first.
        EXPECT_EQ(names(), (QStringList{"ACME ABC", "D'AVILA E FILHOS", "LOJA ABC", "SEM CODIGO"}));
        // Marked out of order on purpose, row 3 before row 0, since the result must follow the
        // rows and not the order of the marking.
        toggle(3);
        toggle(0);
        toggle(1);
        toggle(1);  // unmarked again
        // Row 2 is never toggled. The double click on its name both confirms the dialog and brings
        // the row into the result.
        const QPoint third = grid()->visualRect(grid()->model()->index(2, 2)).center();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, third);
    });
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
    ASSERT_TRUE(chosen);
    // Rows 0, 2 and 3 are ACME ABC (1), LOJA ABC (3) and SEM CODIGO, whose NULL code comes back as
    // an empty text and is not skipped.
    EXPECT_EQ(*chosen, (QStringList{"1", "3", ""}));
    EXPECT_TRUE(dlg.parametrosPesquisa.Sql.isEmpty());  // reset after the call
    EXPECT_EQ(dlg.parametrosPesquisa.ResultField, QVariant(1));
}

TEST_F(PesquisaGlobal5ReportTest, EnlargedTheValueAndTheGridTakeTheRoom) {
    // The second SELECT adds every column of the table and a doubled name, so the fitting is also
    // tried with more and longer contents.
    for (const QString& sql : {marked, QStringLiteral("SELECT 0 SEL, F.*, F.NOME || F.NOME "
                                                      "LONGO FROM FORNEC F")}) {
        prepare(sql, true);
        open([&] { searchtest::expectStretchesAndFits(dlg, dlg.Word_Search, grid()); });
    }
}

// The search button shows its whole caption beside its picture.
TEST_F(PesquisaGlobal5ReportTest, TheSearchButtonShowsItsWholeCaption) {
    QToolButton* button = dlg.B_Localiza;
    EXPECT_EQ(button->text(), QStringLiteral("&Localizar"));
    // The size hint covers picture and caption together; a narrower button would cut the text.
    EXPECT_GE(button->width(), button->sizeHint().width());
    EXPECT_GE(button->width(), 65);
}

TEST_F(PesquisaGlobal5ReportTest, NoneMarkedGivesAnEmptyListAndASingleRowCountsAsMarked) {
    // The mark of the second case is lost with the new search, so it gives the same empty list as
    // the first. The third finds one row, which closes the dialog and is returned without having
    // been marked.
    const struct {
        const char* typed;
        bool markFirst;  // then searched again, which drops the mark
        QStringList expected;
        bool closesAtOnce;
    } cases[] = {
        {"", false, {}, false},
        {"", true, {}, false},
        {"loja", false, {"LOJA ABC"}, true},
    };
    for (const auto& c : cases) {
        prepare(marked, true);
        dlg.parametrosPesquisa.ResultField = 2;
        const std::optional<QStringList> chosen = open([&] {
            // Rows 0 and 1 are marked before the search; were the marks kept, the result would
            // hold two names.
            if (c.markFirst) {
                toggle(0);
                toggle(1);
            }
            search(QString::fromUtf8(c.typed));
            EXPECT_EQ(dlg.isVisible(), !c.closesAtOnce) << c.typed;
            // Confirms the cases that are still open; in the third the dialog has already closed
            // by itself.
            press(grid(), Qt::Key_Return);
        });
        // Confirming with nothing marked still gives a value, unlike a cancel.
        ASSERT_TRUE(chosen) << c.typed;
        EXPECT_EQ(*chosen, c.expected) << c.typed;
    }

    // A listing of one row at the showing stays open; OK returns that row,
    // unmarked.
    prepare(QStringLiteral("SELECT 0 SEL, NOME FROM FORNEC WHERE CODIGO = 4"), true);
    // The loop used this same dialog and last typed "loja"; the word is removed so that it plays
    // no part in this listing.
    dlg.Word_Search->clear();
    dlg.parametrosPesquisa.DefaultField = 1;
    const std::optional<QStringList> one = open([&] {
        EXPECT_TRUE(dlg.isVisible());
        QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
    });
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, QStringList{"D'AVILA E FILHOS"});
}

TEST_F(PesquisaGlobal5ReportTest, MarkAllUnmarkAllAndInvert) {
    prepare(marked, true);
    dlg.parametrosPesquisa.ResultField = 1;
    const std::optional<QStringList> chosen = open([&] {
        grid()->setCurrentIndex(grid()->model()->index(2, 1));
        // Marking all and then unmarking all must leave nothing marked. If unmarking did nothing,
        // toggle(1) would clear row 1 and the inversion would leave that row alone, giving "4".
        QTest::mouseClick(dlg.b_SelecionarTodos, Qt::LeftButton);
        QTest::mouseClick(dlg.b_DesmarcarTodos, Qt::LeftButton);
        toggle(1);
        // toggle(1) left row 1 current; moving to row 2 gives the check after the inversion a row
        // of its own to find again.
        grid()->setCurrentIndex(grid()->model()->index(2, 1));
        QTest::mouseClick(dlg.b_InverterSelecao, Qt::LeftButton);
        EXPECT_EQ(grid()->currentIndex().row(), 2);  // back on the row it was on
        press(grid(), Qt::Key_Return);
    });
    ASSERT_TRUE(chosen);
    // Only row 1, D'AVILA E FILHOS, was marked, so the inversion marks rows 0, 2 and 3: codes 1, 3
    // and NULL.
    EXPECT_EQ(*chosen, (QStringList{"1", "3", ""}));
}

TEST_F(PesquisaGlobal5ReportTest, TheActiveFilterAndItsMessage) {
    prepare(plain, false);
    open([&] {
        // The dialog opens with only the active box ticked, so this click ticks the second one.
        QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);  // both: no restriction
        EXPECT_EQ(names().size(), 6);
        QTest::mouseClick(dlg.chkAtivos, Qt::LeftButton);  // only the inactive
        EXPECT_EQ(names(), (QStringList{"ABC FERRAGENS", "papelaria abc"}));
        QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);  // neither
        EXPECT_EQ(messages, QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
        // With neither box ticked no new search replaces the rows: the two inactive ones stay
        // listed below the message.
        EXPECT_EQ(names(), (QStringList{"ABC FERRAGENS", "papelaria abc"}));
        // Ticks the box again, which must not bring a second message; the count after the next
        // showing covers this click too.
        QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);
    });
    // Opened again: the active ones.
    prepare(plain, false);
    open([&] {
        // The first showing ended with the boxes the other way round, so these states come from
        // Open and not from the last use.
        EXPECT_TRUE(dlg.chkAtivos->isChecked());
        EXPECT_FALSE(dlg.chkInativos->isChecked());
        EXPECT_EQ(names().size(), 4);
    });
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, InactiveRowsArePaintedRedAndTheSelectedRowWhiteOnDarkBlue) {
    prepare(plain, false);
    open([&] {
        QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);
        // ABC FERRAGENS (inactive), ACME ABC, D'AVILA E FILHOS, ...
        ASSERT_EQ(names().size(), 6);
        // A failed ASSERT leaves only the lambda, not the test; it keeps the pixel checks from
        // running against other rows than the ones meant.
        ASSERT_EQ(names().at(0), QStringLiteral("ABC FERRAGENS"));
        // Selects a row other than 0 and 1, so that these show their own text colours and not
        // those of the selection.
        grid()->setCurrentIndex(grid()->model()->index(2, 1));
        const QColor darkBlue(10, 36, 106);
        EXPECT_TRUE(painted(0, 1, Qt::red));
        EXPECT_FALSE(painted(0, 1, darkBlue));
        EXPECT_FALSE(painted(1, 1, Qt::red));  // active: black
        EXPECT_TRUE(painted(1, 1, Qt::black));
        EXPECT_TRUE(painted(2, 1, darkBlue));
        EXPECT_TRUE(painted(2, 1, Qt::white));
        EXPECT_FALSE(painted(2, 1, Qt::black));
        // The selection's colours win over the red of an inactive row.
        grid()->setCurrentIndex(grid()->model()->index(0, 1));  // inactive, selected
        EXPECT_TRUE(painted(0, 1, darkBlue));
        EXPECT_FALSE(painted(0, 1, Qt::red));
    });
}

// Named in small letters, the flag's column is still the one that filters
// and colours the rows; it then stays in the column list.
TEST_F(PesquisaGlobal5ReportTest, AFlagNamedInSmallLettersStillFiltersAndColoursTheRows) {
    prepare(plain, false);
    // The SELECT names the column ATIVO, so the flag must be found without regard to case.
    dlg.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ativo");
    open([&] {
        // findText compares exactly by default, so the entry has the SELECT's capitals and not the
        // parameter's small letters.
        EXPECT_GE(dlg.ComboBox1->findText(QStringLiteral("ATIVO")), 0);
        EXPECT_EQ(names().size(), 4);
        // From active only, the three clicks lead through both boxes, then the inactive alone,
        // then both again.
        QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);
        QTest::mouseClick(dlg.chkAtivos, Qt::LeftButton);  // only the inactive
        EXPECT_EQ(names(), (QStringList{"ABC FERRAGENS", "papelaria abc"}));
        QTest::mouseClick(dlg.chkAtivos, Qt::LeftButton);  // both
        ASSERT_EQ(names().size(), 6);
        ASSERT_EQ(names().at(0), QStringLiteral("ABC FERRAGENS"));
        grid()->setCurrentIndex(grid()->model()->index(2, 1));
        EXPECT_TRUE(painted(0, 1, Qt::red));
        EXPECT_FALSE(painted(1, 1, Qt::red));
    });
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, CancelAndFailuresGiveNoListAndResetTheParameters) {
    // Escape in the grid, the cancel button and closing the window must all count as a cancel.
    const std::function<void()> cancels[] = {
        [&] { press(grid(), Qt::Key_Escape); },
        [&] { QTest::mouseClick(dlg.B_Cancela, Qt::LeftButton); },
        [&] { dlg.close(); },
    };
    for (const auto& cancel : cancels) {
        prepare(marked, true);
        // Filled in before each round, since an empty name afterwards proves a reset only if there
        // was one to clear.
        dlg.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        EXPECT_FALSE(open(cancel).has_value());
        EXPECT_TRUE(dlg.parametrosPesquisa.Sql.isEmpty());
        EXPECT_TRUE(dlg.parametrosPesquisa.nomeCampoAtivo.isEmpty());
        EXPECT_FALSE(dlg.parametrosPesquisa.utilizaMultiplasSelecao);
    }

    // No dialog for a SELECT that fails or has more columns than the grid.
    const QString twelve = QStringLiteral(
        "SELECT 0 SEL, 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J, 11 K FROM DUAL");
    for (const QString& sql : {QStringLiteral("SELECT NOME FROM FORNECEDOR"), twelve}) {
        prepare(sql, true);
        // Set only if the callback runs, that is, if a dialog came up after all.
        bool shown = false;
        EXPECT_FALSE(open([&] { shown = true; }).has_value());
        EXPECT_FALSE(shown) << sql.toStdString();
        EXPECT_TRUE(dlg.parametrosPesquisa.Sql.isEmpty());
    }
    // No message box either: the caller learns of the failure only from the missing value.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PesquisaGlobal5ReportTest, SingleSelectionReturnsTheCurrentRowOrOneEmptyText) {
    prepare(QStringLiteral("SELECT CODIGO, NOME FROM FORNEC ORDER BY CODIGO"), false);
    dlg.parametrosPesquisa.DefaultField = 1;
    const std::optional<QStringList> none = open([&] {
        EXPECT_FALSE(dlg.pnlMultiplasSelecao->isVisible());
        EXPECT_FALSE(dlg.pnlAtivo->isVisible());
        search(QStringLiteral("99"));
        EXPECT_EQ(grid()->model()->rowCount(), 0);
        press(grid(), Qt::Key_Return);
    });
    ASSERT_TRUE(none);
    // Confirming an empty grid in single selection gives a list of one empty text, where the
    // multiple selection gives an empty list.
    EXPECT_EQ(*none, QStringList{QString()});

    // A name that only contains ATIVO shows the filter, whose search fails.
    prepare(QStringLiteral("SELECT CODIGO, NOME INATIVO FROM FORNEC"), false);
    // The "99" of the first showing would otherwise still be in the edit.
    dlg.Word_Search->clear();
    const std::optional<QStringList> chosen = open([&] {
        EXPECT_TRUE(dlg.pnlAtivo->isVisible());
        // The failed search reaches the exception hook once, and the dialog stays open.
        EXPECT_EQ(hooked.size(), 1);
        EXPECT_TRUE(dlg.isVisible());
        // With both boxes ticked the search no longer restricts by the flag, so it succeeds and
        // there is a row to confirm.
        QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);  // both: no restriction
        press(grid(), Qt::Key_Return);
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QStringList{"3"});
}

}  // namespace
