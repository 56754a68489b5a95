// The operator search dialog over the supplier table: the wrapped query and
// its two sections, searches with every kind of value, keys, styles, errors.
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTranslator>

#include "C_PesquisaGlobal2.h"
#include "SearchDialogFixture.h"
#include "db/Error.h"
#include "db/Query.h"
#include "ui/DataGrid.h"

namespace {

// The aliases hold a blank and accents, so a condition or ordering has to quote them. The name is
// result field 1 and the code field 2, counted from 1, while the combo box indexes count from 0.
const QString suppliers =
    QStringLiteral("SELECT NOME \"Razão Social\", CODIGO \"Código\" FROM FORNEC");

// One dialog object lives through a whole test, and several tests open it more than once, so they
// also cover what an earlier opening leaves behind.
struct PesquisaGlobal2Test : searchtest::SearchDialogFixture {
    TF_PesquisaGlobal2 dlg;

    // The result field comes last here but is the second argument of Open. By default the search
    // starts on the name with Contendo, and the supplier's code is returned.
    QVariant open(const std::function<void()>& user, int defaultField = 1, int defaultOperator = 1,
                  pgStyle style = pgWordSearch, int resultField = 2) {
        return whileOpen(dlg, user, [&] {
            return dlg.Open(suppliers, resultField, defaultField, defaultOperator, style);
        });
    }
    QStringList names() { return column(*dlg.DBGrid1, 0); }
    // Chooses column, operator and mode, types the value and presses Enter.
    void search(int field, const QString& op, QRadioButton* mode, const QString& typed) {
        dlg.ComboBox1->setCurrentIndex(field);
        dlg.ComboBox2->setCurrentText(op);
        mode->setChecked(true);
        // Emptied first, since a test may search several times in the same dialog.
        dlg.Word_Search->clear();
        type(dlg.Word_Search, typed);
        press(dlg.Word_Search, Qt::Key_Return);
    }
};

TEST_F(PesquisaGlobal2Test, OpensWrappedWithItsListsAndTheCallersDefaults) {
    EXPECT_EQ(dlg.objectName(), QStringLiteral("F_PesquisaGlobal2"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Pesquisa "));
    open([&] {
        EXPECT_EQ(dlg.size(), QSize(705, 440));
        EXPECT_EQ(dlg.Panel1->height(), 51);
        // Before the first search both sections are empty, so the wrapped statement has just its
        // five lines.
        EXPECT_EQ(dlg.Query->sql(),
                  (QStringList{"SELECT * FROM (", suppliers, ")", "/* Clausula WHERE */",
                               "/* Clausula ORDER BY */"}));
        EXPECT_EQ(names().size(), 6);
        EXPECT_EQ(dlg.ComboBox1->count(), 2);
        EXPECT_EQ(dlg.ComboBox1->currentText(), QStringLiteral("Razão Social"));
        EXPECT_EQ(dlg.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(dlg.ComboBox2->count(), 9);
        EXPECT_EQ(dlg.ComboBox2->itemText(8), QStringLiteral("<>"));
        EXPECT_TRUE(dlg.Word_Search->hasFocus());
    });
    // The query is closed again once Open has returned.
    EXPECT_FALSE(dlg.Query->active());

    // The second opening must apply its own defaults over those of the first. Operator 8 counts
    // from 1, so it is item 7, the one before <> at index 8.
    open(
        [&] {
            EXPECT_EQ(dlg.ComboBox1->currentText(), QStringLiteral("Código"));
            EXPECT_EQ(dlg.ComboBox2->currentText(), QStringLiteral(">="));
        },
        2, 8);
    // Field 3 of two columns and operator 10 of nine are out of range: they leave the boxes
    // without a choice instead of falling back to the nearest entry.
    open(
        [&] {
            EXPECT_EQ(dlg.ComboBox1->currentIndex(), -1);
            EXPECT_EQ(dlg.ComboBox2->currentIndex(), -1);
        },
        3, 10);
}

TEST_F(PesquisaGlobal2Test, EnlargedTheValueAndTheGridTakeTheRoom) {
    open([&] {
        EXPECT_EQ(dlg.Word_Search->width(), 196);
        searchtest::expectStretchesAndFits(dlg, dlg.Word_Search, dlg.DBGrid1);
    });
}

TEST_F(PesquisaGlobal2Test, TypedValuesAreBoundSoQuotesAndSqlNeverChangeTheStatement) {
    open([&] {
        // The entry holds the condition without its parameter, which is the same in each case and
        // is appended in the comparison below.
        struct Case {
            int field;
            const char* op;
            QRadioButton* mode;
            const char* typed;
            const char* entry;
            QStringList rows;
        };
        // Rows are listed in the order the unsorted query gives them, so the order counts too.
        // Finalizado drops ABC FERRAGENS, which holds abc but does not end in it. The quoted texts
        // work as plain values: = finds no such name, and <> returns all six rows.
        const Case cases[] = {
            {0,
             "Contendo",
             dlg.RadioMaiuscula,
             "abc",
             "WHERE Upper(\"Razão Social\") LIKE",
             {"LOJA ABC", "ACME ABC", "ABC FERRAGENS", "papelaria abc"}},
            {0,
             "Contendo",
             dlg.RadioIdentico,
             "abc",
             "WHERE \"Razão Social\" LIKE",
             {"papelaria abc"}},
            {0,
             "Finalizado",
             dlg.RadioMinuscula,
             "ABC",
             "WHERE Lower(\"Razão Social\") LIKE",
             {"LOJA ABC", "ACME ABC", "papelaria abc"}},
            {0,
             "Iniciado",
             dlg.RadioMaiuscula,
             "d'avila",
             "WHERE Upper(\"Razão Social\") LIKE",
             {"D'AVILA E FILHOS"}},
            {0, "=", dlg.RadioMaiuscula, "x' OR '1'='1", "WHERE Upper(\"Razão Social\") =", {}},
            {0,
             "<>",
             dlg.RadioIdentico,
             "') --",
             "WHERE \"Razão Social\" <>",
             {"LOJA ABC", "ACME ABC", "ABC FERRAGENS", "D'AVILA E FILHOS", "papelaria abc",
              "SEM CODIGO"}},
            // A number column against the typed text compares as numbers.
            {1, "=", dlg.RadioIdentico, " 2", "WHERE \"Código\" =", {"ABC FERRAGENS"}},
            {1,
             ">",
             dlg.RadioIdentico,
             "3",
             "WHERE \"Código\" >",
             {"D'AVILA E FILHOS", "papelaria abc"}},
        };
        // The searches follow one another in one open dialog, so each case also shows that nothing
        // of the previous condition remains.
        for (const Case& c : cases) {
            search(c.field, QString::fromUtf8(c.op), c.mode, QString::fromUtf8(c.typed));
            EXPECT_TRUE(hooked.isEmpty()) << c.typed << ": " << hookedText().toStdString();
            EXPECT_EQ(names(), c.rows) << c.typed;
            // Five wrapped lines and one condition. A failed ASSERT leaves this lambda and not the
            // test, so the code after open() still runs.
            ASSERT_EQ(dlg.Query->sqlLineCount(), 6);
            EXPECT_EQ(dlg.Query->sqlLine(4),
                      QString::fromUtf8(c.entry) + QStringLiteral(" :VALOR_PESQUISA "));
            // Enter in the value field moves the focus to the grid, so the next key can already
            // pick a row.
            EXPECT_TRUE(dlg.DBGrid1->hasFocus());
        }
    });
}

TEST_F(PesquisaGlobal2Test, SearchAndTitleClickEachReplaceOnlyTheirSection) {
    const QVariant chosen = open([&] {
        search(0, QStringLiteral("Contendo"), dlg.RadioMaiuscula, QStringLiteral("abc"));
        clickTitle(*dlg.DBGrid1, 0);
        const QStringList sorted{"ABC FERRAGENS", "ACME ABC", "LOJA ABC", "papelaria abc"};
        EXPECT_EQ(names(), sorted);
        clickTitle(*dlg.DBGrid1, 0);  // the same title: the same ascending order
        EXPECT_EQ(names(), sorted);
        EXPECT_EQ(dlg.Query->sqlLine(6), QStringLiteral("ORDER BY \"Razão Social\""));

        search(0, QStringLiteral("Finalizado"), dlg.RadioMaiuscula, QStringLiteral("abc"));
        // Unsorted, LOJA ABC would come first, as in the searches above; ACME ABC on top shows
        // that the ordering outlived the new condition.
        EXPECT_EQ(names(), (QStringList{"ACME ABC", "LOJA ABC", "papelaria abc"}));
        clickTitle(*dlg.DBGrid1, 1);
        EXPECT_EQ(names(), (QStringList{"ACME ABC", "LOJA ABC", "papelaria abc"}));
        // Sorting by code leaves these three names in the same order, so the line count is what
        // shows that the new ordering replaced the old one.
        EXPECT_EQ(dlg.Query->sqlLineCount(), 7);
        EXPECT_EQ(dlg.Query->sqlLine(4),
                  QStringLiteral("WHERE Upper(\"Razão Social\") LIKE :VALOR_PESQUISA "));
        // A wait cursor left on the override stack by a search or a sort would show here.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Down goes from ACME ABC to LOJA ABC, whose code 3 is the value expected back.
        press(dlg.DBGrid1, Qt::Key_Down);
        press(dlg.DBGrid1, Qt::Key_Return);
    });
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
    EXPECT_EQ(chosen, QVariant(qint64(3)));
    EXPECT_FALSE(dlg.Query->active());
}

TEST_F(PesquisaGlobal2Test, APlainPickListHasNoSearchAndConfirmsOrCancels) {
    // In the pgSingle style the panel is hidden and the search action disabled, so F3 must leave
    // the statement at five lines and all six rows in place. The result field is 1 here, so the
    // name comes back instead of the code.
    const QVariant chosen = open(
        [&] {
            EXPECT_FALSE(dlg.Panel1->isVisible());
            EXPECT_FALSE(dlg.Pesquisar1->isEnabled());
            EXPECT_TRUE(dlg.DBGrid1->hasFocus());
            press(dlg.DBGrid1, Qt::Key_F3);
            EXPECT_EQ(dlg.Query->sqlLineCount(), 5);
            EXPECT_EQ(names().size(), 6);
            press(dlg.DBGrid1, Qt::Key_Down);
            press(dlg.DBGrid1, Qt::Key_Return);
        },
        1, 1, pgSingle, 1);
    EXPECT_EQ(chosen, QVariant(QStringLiteral("ACME ABC")));

    // These run in the default style, where the value field is shown and can take Escape. Each way
    // out must close the dialog and return null.
    const std::function<void()> cancels[] = {
        [&] { press(dlg.DBGrid1, Qt::Key_Escape); },
        [&] { press(dlg.Word_Search, Qt::Key_Escape); },
        [&] { dlg.close(); },
    };
    for (const auto& cancel : cancels) {
        const QVariant none = open([&] {
            cancel();
            EXPECT_FALSE(dlg.isVisible());
        });
        EXPECT_TRUE(none.isNull());
    }
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
}

TEST_F(PesquisaGlobal2Test, F3SearchesFromThePanelAndAnEmptyGridConfirmsAsNull) {
    const QVariant none = open([&] {
        type(dlg.Word_Search, QStringLiteral("zzz"));
        press(dlg.Word_Search, Qt::Key_F3);
        EXPECT_TRUE(names().isEmpty());
        // Unlike Enter, F3 searches without moving the focus to the grid.
        EXPECT_TRUE(dlg.Word_Search->hasFocus());
        // Confirming with no current row ends the dialog with null and raises no error, as the
        // empty hook list shows.
        QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
    });
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
}

TEST_F(PesquisaGlobal2Test, AFailingSearchReachesTheHookAndANewSearchRecovers) {
    const QVariant chosen = open(
        [&] {
            // No operator chosen: the condition is no SQL.
            press(dlg.Word_Search, Qt::Key_Return);
            // The error ends in the hook and the dialog stays open, with an empty grid and the
            // normal cursor, ready for another search. The default operator 0 lies below the first
            // entry, which is why none is chosen.
            ASSERT_EQ(hooked.size(), 1);
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.DBGrid1->model()->rowCount(), 0);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            search(0, QStringLiteral("Iniciado"), dlg.RadioMaiuscula, QStringLiteral("LOJA"));
            EXPECT_EQ(names(), QStringList{"LOJA ABC"});
            press(dlg.DBGrid1, Qt::Key_Return);
        },
        1, 0);
    EXPECT_EQ(chosen, QVariant(qint64(3)));

    // A caller's SELECT that does not open fails before anything shows.
    EXPECT_THROW(dlg.Open(QStringLiteral("SELECT NOME FROM FORNECEDOR"), 1, 1, 1, pgWordSearch),
                 db::Error);
    // The table is named FORNECEDOR here, not FORNEC as in the fixture's query, so the opening
    // fails. The exception leaves Open itself and does not go through the hook.
    EXPECT_FALSE(dlg.isVisible());
}

// A catalog that words the operators in English.
struct EnglishOperators : QTranslator {
    // A QTranslator without a loaded file reports itself empty, and Qt does not install an empty
    // one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const QHash<QByteArray, QString> words{{"Contendo", QStringLiteral("Contains")},
                                                      {"Iniciado", QStringLiteral("Starts")},
                                                      {"Finalizado", QStringLiteral("Ends")}};
        // A null string means no translation. Other contexts get it, and so do the comparison
        // signs, which are not in the table and keep their source text.
        return qstrcmp(context, "SearchControls") == 0 ? words.value(source) : QString();
    }
};

// The operators read in the user's language but search as they always did.
TEST_F(PesquisaGlobal2Test, TranslatedOperatorsKeepTheirSearch) {
    EnglishOperators english;
    // The dialog was built before this point, so its operator list has to be worded anew to show
    // English.
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    open([&] {
        EXPECT_EQ(dlg.ComboBox2->itemText(0), QStringLiteral("Contains"));
        EXPECT_EQ(dlg.ComboBox2->itemText(2), QStringLiteral("Ends"));
        // The operator is picked by its English text, yet the statement and the rows must be those
        // of Finalizado.
        search(0, QStringLiteral("Ends"), dlg.RadioMaiuscula, QStringLiteral("abc"));
        EXPECT_EQ(names(), (QStringList{"LOJA ABC", "ACME ABC", "papelaria abc"}));
        EXPECT_EQ(dlg.Query->sqlLine(4),
                  QStringLiteral("WHERE Upper(\"Razão Social\") LIKE :VALOR_PESQUISA "));
    });
    EXPECT_TRUE(hooked.isEmpty()) << hookedText().toStdString();
    QCoreApplication::removeTranslator(&english);
    // Qt passes the language change on to the windows through posted events, so the old wording
    // returns only after the event loop has run; hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.ComboBox2->itemText(0) == u"Contendo"; }));
}

}  // namespace
