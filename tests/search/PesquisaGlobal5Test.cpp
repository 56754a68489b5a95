// The field search dialog over the supplier table: the initial ordering, the
// hidden row identifier, the search button's state and the search that
// confirms a single match by itself.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "C_PesquisaGlobal5.h"
#include "SearchDialogFixture.h"
#include "db/Error.h"
#include "db/Query.h"
#include "ui/DataGrid.h"

namespace {

// Fields are counted from 1 in the calls below: ROWID is 1, NOME 2 and CODIGO 3, although the
// first is never shown.
const QString suppliers =
    QStringLiteral("SELECT ROWID, NOME \"Razão Social\", CODIGO \"Código\" FROM FORNEC");

struct PesquisaGlobal5Test : searchtest::SearchDialogFixture {
    TF_PesquisaGlobal5 dlg;

    // By default returns the code, searches the name with the operator "Iniciado" and orders by
    // code; a test passes only what differs.
    QVariant open(const std::function<void()>& user, int resultField = 3, int defaultField = 2,
                  int defaultOperator = 1, pgStyle style = pgWordSearch,
                  const QString& orderField = QStringLiteral("Código")) {
        return whileOpen(dlg, user, [&] {
            return dlg.Open(suppliers, resultField, defaultField, defaultOperator, style,
                            orderField);
        });
    }
    QStringList names() { return column(*dlg.DBGrid1, 1); }
    // Asks the database itself, since the identifier is not a value the tests could write down.
    QString rowIdOf(const char* name) {
        return scratch.scalar(
            QStringLiteral("SELECT rowid FROM FORNEC WHERE NOME = '%1'").arg(QLatin1String(name)));
    }
};

TEST_F(PesquisaGlobal5Test, OpensOrderedWithTheRowIdentifierHiddenYetReturnable) {
    const QVariant chosen = open(
        [&] {
            EXPECT_EQ(dlg.geometry(), QRect(209, 128, 540, 438));
            EXPECT_EQ(dlg.Panel1->height(), 54);
            EXPECT_EQ(dlg.Tag, 1);
            EXPECT_EQ(dlg.ComboBox1->count(), 2);
            EXPECT_EQ(dlg.ComboBox1->currentText(), QStringLiteral("Razão Social"));
            EXPECT_EQ(dlg.ComboBox2->currentText(), QStringLiteral("Iniciado"));
            EXPECT_EQ(dlg.Pesquisar1->text(), QStringLiteral("&Localizar"));
            EXPECT_TRUE(dlg.Word_Search->hasFocus());
            EXPECT_TRUE(dlg.DBGrid1->isColumnHidden(0));
            EXPECT_FALSE(dlg.DBGrid1->isColumnHidden(1));
            // Column 2 is the code, by which the caller had the rows ordered.
            EXPECT_EQ(column(*dlg.DBGrid1, 2),
                      (QStringList{"1", "2", "3", "4", "5", ""}));  // NULL last

            // A title click replaces the caller's order; ROWID stays hidden.
            clickTitle(*dlg.DBGrid1, 1);
            EXPECT_EQ(names().first(), QStringLiteral("ABC FERRAGENS"));
            // The new order takes the sixth line, index 5, in place of the caller's; a second
            // ORDER BY line would make the count 7.
            EXPECT_EQ(dlg.Query->sqlLineCount(), 6);
            EXPECT_EQ(dlg.Query->sqlLine(5), QStringLiteral("ORDER BY \"Razão Social\""));
            EXPECT_TRUE(dlg.DBGrid1->isColumnHidden(0));
            press(dlg.DBGrid1, Qt::Key_Return);
        },
        1);
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
    // The call asked for field 1, so the hidden column is still read for the result.
    EXPECT_EQ(chosen.toString(), rowIdOf("ABC FERRAGENS"));
}

TEST_F(PesquisaGlobal5Test, EnlargedTheValueAndTheGridTakeTheRoom) {
    open([&] {
        // The width as designed, checked before the helper looks at the stretching.
        EXPECT_EQ(dlg.Word_Search->width(), 196);
        searchtest::expectStretchesAndFits(dlg, dlg.Word_Search, dlg.DBGrid1);
    });
}

TEST_F(PesquisaGlobal5Test, TheDefaultFieldCountsTheRowIdentifierWhichIsNeverSelected) {
    // The list holds only the two visible fields, so field 2 is its entry 0 and field 3 its entry
    // 1. Field 1, the row identifier, and field 4, past the last, select nothing, which Qt gives
    // as -1.
    const struct {
        int defaultField;
        int selected;
    } cases[] = {{1, -1}, {2, 0}, {3, 1}, {4, -1}};
    for (const auto& c : cases)
        open([&] { EXPECT_EQ(dlg.ComboBox1->currentIndex(), c.selected) << c.defaultField; }, 3,
             c.defaultField);
}

TEST_F(PesquisaGlobal5Test, ASingleMatchIsConfirmedAtOnceAndSeveralKeepTheDialogOpen) {
    const QVariant single = open([&] {
        type(dlg.Word_Search, QStringLiteral("loja"));
        press(dlg.Word_Search, Qt::Key_Return);
        // No key confirmed the row: the search found LOJA ABC alone and closed the dialog.
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(single, QVariant(qint64(3)));

    const QVariant chosen = open(
        [&] {
            // The value stays from the last call, selected.
            EXPECT_EQ(dlg.Word_Search->selectedText(), QStringLiteral("loja"));
            // Typing over the selected text replaces "loja", so the search is for "abc" alone.
            type(dlg.Word_Search, QStringLiteral("abc"));
            press(dlg.Word_Search, Qt::Key_Return);
            EXPECT_TRUE(dlg.isVisible());
            // Operator 3 finds the word anywhere in the name and in either case, "papelaria abc"
            // included; the rows keep the order of their codes, 1, 2, 3 and 5.
            EXPECT_EQ(names(),
                      (QStringList{"ACME ABC", "ABC FERRAGENS", "LOJA ABC", "papelaria abc"}));
            EXPECT_EQ(dlg.DBGrid1->currentIndex().row(), 0);
            EXPECT_TRUE(dlg.Word_Search->hasFocus());

            dlg.Word_Search->setText(QStringLiteral("zzz"));
            press(dlg.Word_Search, Qt::Key_Return);
            EXPECT_TRUE(names().isEmpty());
            // Without a match the focus goes to the grid, while several matches left it in the
            // value.
            EXPECT_TRUE(dlg.DBGrid1->hasFocus());
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
            // A search matching one row from the grid closes the dialog.
            dlg.Word_Search->setText(QStringLiteral("acme"));
            press(dlg.DBGrid1, Qt::Key_F3);
        },
        3, 2, 3);
    // ACME ABC, code 1, the single match of the search started with F3.
    EXPECT_EQ(chosen, QVariant(qint64(1)));
}

TEST_F(PesquisaGlobal5Test, TheSearchButtonFollowsTheValueButTheKeysSearchAnyway) {
    open([&] {
        dlg.Word_Search->clear();
        EXPECT_FALSE(dlg.B_Localiza->isEnabled());
        // One blank is enough to enable the button; the value is not trimmed for this.
        type(dlg.Word_Search, QStringLiteral(" "));
        EXPECT_TRUE(dlg.B_Localiza->isEnabled());
        dlg.Word_Search->clear();
        dlg.ComboBox2->setCurrentText(QStringLiteral("="));
        // The button is disabled now, yet the key searches. The empty value is compared as NULL,
        // which equals nothing in SQL.
        press(dlg.Word_Search, Qt::Key_F3);  // = NULL: nothing
        EXPECT_TRUE(names().isEmpty());
        EXPECT_EQ(dlg.Query->sqlLine(4),
                  QStringLiteral("WHERE Upper(\"Razão Social\") = :VALOR_PESQUISA "));
    });
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
}

TEST_F(PesquisaGlobal5Test, EnterInTheListsConfirmsAndAPlainPickListStartsInTheGrid) {
    const QVariant fromList = open([&] {
        // Moves from code 1 to code 2, so the result shows that Enter in the operator list
        // confirms the current row.
        press(dlg.DBGrid1, Qt::Key_Down);
        press(dlg.ComboBox2, Qt::Key_Return);
    });
    EXPECT_EQ(fromList, QVariant(qint64(2)));

    const QVariant plain = open(
        [&] {
            EXPECT_EQ(dlg.Tag, 0);
            EXPECT_FALSE(dlg.Panel1->isVisible());
            EXPECT_FALSE(dlg.B_Localiza->isVisible());
            EXPECT_TRUE(dlg.DBGrid1->hasFocus());
            press(dlg.DBGrid1, Qt::Key_F3);
            // Five lines are the statement without an ORDER BY; F3 has added or changed nothing.
            EXPECT_EQ(dlg.Query->sqlLineCount(), 5);
            press(dlg.DBGrid1, Qt::Key_Return);
        },
        2, 2, 1, pgSingle, QString());
    // Field 2 is the name, here of the first row, as no order was asked for.
    EXPECT_EQ(plain, QVariant(QStringLiteral("LOJA ABC")));
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
}

TEST_F(PesquisaGlobal5Test, AnOrderFieldOfBlanksFailsBeforeTheDialogShows) {
    // An empty order field means no ordering, as in the test above, but blanks are taken as a
    // name. The error leaves Open directly, so the caller must catch it.
    EXPECT_THROW(dlg.Open(suppliers, 1, 2, 1, pgWordSearch, QStringLiteral("   ")), db::Error);
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
