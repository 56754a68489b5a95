// The lookup dialog, shown offscreen over a small supplier table: showing,
// word search, keys and clicks, title-click ordering, confirm and cancel.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <stdexcept>

#include "C_PesquisaGlobal.h"
#include "QtPrinters.h"
#include "ScratchDatabase.h"
#include "SearchDialogFixture.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/sqlite/OracleDriver.h"
#include "ui/Application.h"
#include "ui/DataGrid.h"
#include "ui/SilentAbort.h"

namespace {

// Supplier 7 is older than the caller's date; supplier "SEM CODIGO" has no code.
const QString schema = QStringLiteral(
    "CREATE TABLE FORNEC (CODIGO NUMBER(10), NOME VARCHAR2(40), DATA_CAD DATE);"
    "INSERT INTO FORNEC VALUES"
    " (3, 'LOJA ABC', '2022-01-01 00:00:00'),"
    " (1, 'ACME ABC', '2020-01-01 00:00:00'),"
    " (2, 'ABC FERRAGENS', '2021-01-01 00:00:00'),"
    " (4, 'INFORMAçãO', '2023-01-01 00:00:00'),"
    " (5, 'papelaria abc', '2024-01-01 00:00:00'),"
    " (NULL, 'SEM CODIGO', '2025-01-01 00:00:00'),"
    " (7, 'ANTIGA ABC', '1999-01-01 00:00:00');");

// The dialog fills in :wordsearch at each search; :DESDE belongs to the caller and must survive
// the searches and reorderings.
const QStringList supplierLookup{
    QStringLiteral("SELECT NOME \"Razão Social\", CODIGO \"Código\""),
    QStringLiteral("FROM FORNEC"),
    QStringLiteral("WHERE NOME LIKE :wordsearch"),
    QStringLiteral("AND DATA_CAD >= :DESDE"),
};

// Later than supplier 7 of 1999 and earlier than all others, so six of the seven rows can be
// listed.
const QDate since(2010, 1, 1);

// Members are destroyed in reverse order: the dialog with its query goes before the application
// and the database, and the scratch file's owner goes last.
struct PesquisaGlobalTest : ::testing::Test {
    ScratchDatabase scratch{schema};
    db::Database database;
    ui::Application app;
    TF_PesquisaGlobal dlg;
    QStringList hooked;    // messages of the errors that reached the exception hook
    QStringList messages;  // message boxes shown

    PesquisaGlobalTest() {
        // The host's dialect: the caller's SQL is the host's.
        db::sqlite::registerOracleDriver();
        // Queries find their connection by this name, as the one built by hand in the last test
        // does.
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(scratch.paramsText());
        // Errors raised while the dialog handles events end up here instead of in the test, so
        // each test checks the list afterwards.
        app.setExceptionHook(
            [this](QObject*, const std::exception& e) { hooked << QString::fromUtf8(e.what()); });
        // Only error boxes are kept; other kinds of message leave no trace in the list.
        app.setMessageObserver([this](ui::MessageKind kind, const QString&, const QString& text) {
            if (kind == ui::MessageKind::Error) messages << text;
        });
    }

    // Steps 1 to 4 of a caller.
    void prepare(const QStringList& lines, int resultField, bool wordSearch) {
        // The query outlives each showing, so the lines of the previous one have to go first.
        dlg.Query->clearSql();
        for (const QString& line : lines)
            dlg.Query->addSql(line);
        dlg.ResultField = resultField;
        dlg.WordSearch = wordSearch;
        // find gives null when the SELECT has no such parameter, and the tests with faulty or
        // simpler statements rely on that being skipped.
        if (db::Param* p = dlg.Query->params().find(QStringLiteral("DESDE"))) p->setDate(since);
    }
    // Field 2 makes the code the result; the fields are NOME, 1, and CODIGO, 2.
    void prepareSupplierLookup() { prepare(supplierLookup, 2, true); }

    // Calls Open and runs `user` once the dialog is up; a dialog the user
    // left open is cancelled, so that a failed check never hangs the run.
    QVariant open(const std::function<void()>& user) {
        // Open does not return until the dialog closes, so the work is queued first and runs in
        // the dialog's own event loop. `user` is copied into the lambda.
        QTimer::singleShot(0, &dlg, [this, user] {
            dlg.activateWindow();
            // Focus checks and keys need an active window; if it never becomes active, `user` is
            // skipped and the dialog is cancelled.
            if (QTest::qWaitForWindowActive(&dlg)) user();
            if (dlg.isVisible()) dlg.reject();
        });
        return dlg.Open();
    }

    template <class T>
    T* child(const char* name) {
        // Throws with the name when no child of that type has it, which tells more than a crash on
        // a null pointer.
        T* found = dlg.findChild<T*>(QLatin1String(name));
        if (!found) throw std::logic_error(name);
        return found;
    }
    // The pattern that the last search put into the parameter, with its percent signs. The name is
    // found in capitals although the SELECT has it in small letters.
    QString wordSearch() {
        return dlg.Query->paramByName(QStringLiteral("WORDSEARCH")).value().toString();
    }
    // `c` counts from 0, unlike ResultField and GetResults. A NULL reads as an empty text.
    QStringList column(int c) {
        const QAbstractItemModel& m = *dlg.DBGrid1->model();
        QStringList texts;
        for (int r = 0; r < m.rowCount(); ++r)
            texts << m.data(m.index(r, c)).toString();
        return texts;
    }
    // Aims 5 pixels inside the column's left edge, since a press on the border itself may be taken
    // for a resize. The position is relative to the header's viewport, which therefore gets the
    // click.
    void clickTitle(int c) {
        QHeaderView* header = dlg.DBGrid1->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(c) + 5, header->height() / 2));
    }
    // Always in column 0, and only for a row that is scrolled into view.
    QPoint rowCenter(int row) {
        return dlg.DBGrid1->visualRect(dlg.DBGrid1->model()->index(row, 0)).center();
    }
    // A key as the user presses it: where the focus is.
    static void press(QWidget* control, Qt::Key key) {
        control->setFocus();
        QTest::keyClick(control, key);
    }
    // Types `text` key by key, accented letters too.
    static void type(QWidget* control, const QString& text) {
        // Qt's key codes for Latin-1 letters are those of the capitals, so "ç" is sent with the
        // code of "Ç". The text of the event keeps the letter as typed, and it is this text that
        // the edit inserts.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
    // The word is cleared and typed anew, so one showing can run several searches. Enter moves the
    // focus to the grid.
    void search(QRadioButton* mode, const QString& word) {
        QTest::mouseClick(mode, Qt::LeftButton);
        dlg.Word_Search->clear();
        type(dlg.Word_Search, word);
        press(dlg.Word_Search, Qt::Key_Return);
    }
};

TEST_F(PesquisaGlobalTest, HasItsCaptionSizesAndUnshownHints) {
    EXPECT_EQ(dlg.objectName(), QStringLiteral("F_PesquisaGlobal"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Pesquisa "));
    prepareSupplierLookup();
    // The sizes are read while the dialog is shown, when the layout has settled.
    open([&] {
        EXPECT_EQ(dlg.size(), QSize(426, 336));
        EXPECT_EQ(child<QWidget>("Panel_ToolBar")->height(), 37);
        EXPECT_EQ(child<QWidget>("Panel_ToolBar")->palette().color(QPalette::Window),
                  QColor(Qt::white));
        EXPECT_EQ(child<QWidget>("Panel1")->height(), 62);
        EXPECT_EQ(child<QLineEdit>("Word_Search")->width(), 311);
        EXPECT_EQ(child<QLabel>("Label1")->text(), QStringLiteral("Modo de Pesquisa:"));
        EXPECT_EQ(child<QToolButton>("B_OK")->text(), QStringLiteral("&OK"));
        EXPECT_EQ(child<QToolButton>("B_Cancela")->text(), QStringLiteral("&Cancela"));
        EXPECT_EQ(child<QToolButton>("B_Pesquisa")->text(), QStringLiteral("&Pesquisar"));
        EXPECT_EQ(child<QAction>("Pesquisar2")->text(), QStringLiteral("&Localizar"));
        // The grid's columns are titled with the caller's aliases.
        EXPECT_EQ(dlg.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(),
                  QStringLiteral("Razão Social"));
        auto* inicio = child<QRadioButton>("RadioButton2");
        EXPECT_EQ(inicio->text(), QStringLiteral("Iniciado por"));
        // The hint is kept as a status tip only; with an empty tool tip nothing pops up over the
        // button.
        EXPECT_EQ(inicio->statusTip(),
                  QStringLiteral("Considera o início do campo para executar a pesquisa"));
        EXPECT_TRUE(inicio->toolTip().isEmpty());
        EXPECT_TRUE(inicio->font().italic());
    });
}

TEST_F(PesquisaGlobalTest, EnlargedTheWordAndTheGridTakeTheRoomAndColumnsFitTheirContents) {
    prepareSupplierLookup();
    open([&] {
        EXPECT_EQ(dlg.Word_Search->width(), 311);
        searchtest::expectStretchesAndFits(dlg, dlg.Word_Search, dlg.DBGrid1);
    });
}

TEST_F(PesquisaGlobalTest, TheRowIndicatorMarksTheCurrentRowOnly) {
    prepareSupplierLookup();
    open([&] {
        QHeaderView* indicator = dlg.DBGrid1->verticalHeader();
        ASSERT_TRUE(indicator->isVisible());
        // Looks for any dark pixel, a lightness under 64 of 255, in the header's strip beside the
        // row. The outermost pixels are left out, so that the lines between the sections do not
        // count as a mark.
        const auto marked = [&](int row) {
            const QImage strip = indicator->grab().toImage();
            const int top = indicator->sectionViewportPosition(row);
            for (int y = top + 1; y < top + indicator->sectionSize(row) - 1; ++y)
                for (int x = 1; x < strip.width() - 2; ++x)
                    if (strip.pixelColor(x, y).lightness() < 64) return true;
            return false;
        };
        EXPECT_TRUE(marked(0));
        EXPECT_FALSE(marked(1));
        // Moving down must both clear the mark of row 0 and set that of row 1.
        press(dlg.DBGrid1, Qt::Key_Down);
        EXPECT_FALSE(marked(0));
        EXPECT_TRUE(marked(1));
    });
}

TEST_F(PesquisaGlobalTest, ShowingListsEveryRowForTheEmptyWordInEachMode) {
    struct Case {
        const char* mode;
        const char* pattern;
    };
    // The empty word leaves only the percent signs: two where the word may stand anywhere, one
    // where it must start or end the name. Each of these patterns matches every name.
    const Case cases[] = {{"RadioButton1", "%%"}, {"RadioButton2", "%"}, {"RadioButton3", "%"}};
    for (const Case& c : cases) {
        // Chosen before the dialog opens, because showing it already runs the first search.
        child<QRadioButton>(c.mode)->setChecked(true);
        prepareSupplierLookup();
        open([&] {
            EXPECT_TRUE(dlg.Panel1->isVisible());
            EXPECT_TRUE(dlg.Pesquisar1->isEnabled());
            EXPECT_TRUE(dlg.Word_Search->hasFocus());
            EXPECT_EQ(wordSearch(), QString::fromUtf8(c.pattern)) << c.mode;
            EXPECT_EQ(column(0).size(), 6) << c.mode;  // all but the one before the date
            EXPECT_EQ(dlg.DBGrid1->currentIndex().row(), 0);
        });
        // The dialog was cancelled by the fixture here, and a cancel closes the query too.
        EXPECT_FALSE(dlg.Query->active());
    }
}

TEST_F(PesquisaGlobalTest, EnterInTheSearchPanelSearchesTheTypedWordAndMovesToTheGrid) {
    prepareSupplierLookup();
    open([&] {
        struct Case {
            QRadioButton* mode;
            const char* typed;
            const char* pattern;
            QStringList names;
        };
        // The pattern is raised, the stored names are not.
        const Case cases[] = {
            {dlg.RadioButton1, "  abc  ", "%ABC%", {"LOJA ABC", "ACME ABC", "ABC FERRAGENS"}},
            {dlg.RadioButton1, "ção", "%çãO%", {"INFORMAçãO"}},
            {dlg.RadioButton2, "abc", "ABC%", {"ABC FERRAGENS"}},
            {dlg.RadioButton3, "abc", "%ABC", {"LOJA ABC", "ACME ABC"}},
            {dlg.RadioButton1, "zzz", "%ZZZ%", {}},
        };
        for (const Case& c : cases) {
            // All cases run in one showing, so each search must also undo the filter of the one
            // before.
            search(c.mode, QString::fromUtf8(c.typed));
            EXPECT_EQ(wordSearch(), QString::fromUtf8(c.pattern));
            EXPECT_EQ(column(0), c.names) << c.typed;
            // Focus leaves the word even when nothing was found, as in the last case.
            EXPECT_TRUE(dlg.DBGrid1->hasFocus());
        }
    });
}

TEST_F(PesquisaGlobalTest, F3SearchesFromTheGridButF3AndEscDoNothingInThePanel) {
    prepareSupplierLookup();
    const QVariant chosen = open([&] {
        type(dlg.Word_Search, QStringLiteral("abc"));
        press(dlg.Word_Search, Qt::Key_F3);
        press(dlg.Word_Search, Qt::Key_Escape);
        // Checks the panel's other kind of control as well, and selects the mode that the search
        // from the grid is to use.
        QTest::mouseClick(dlg.RadioButton2, Qt::LeftButton);
        press(dlg.RadioButton2, Qt::Key_F3);
        press(dlg.RadioButton2, Qt::Key_Escape);
        EXPECT_TRUE(dlg.isVisible());
        // Still the pattern of the showing: neither the typed word nor the new mode has been
        // searched yet.
        EXPECT_EQ(wordSearch(), QStringLiteral("%%"));

        dlg.DBGrid1->setFocus();
        press(dlg.DBGrid1, Qt::Key_F3);
        EXPECT_EQ(wordSearch(), QStringLiteral("ABC%"));
        EXPECT_EQ(column(0), QStringList{QStringLiteral("ABC FERRAGENS")});
        // In the grid the same key cancels, so the result is null.
        press(dlg.DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_TRUE(chosen.isNull());
    EXPECT_TRUE(hooked.isEmpty()) << hooked.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobalTest, APlainPickListKeepsTheCallersParametersAndConfirmsWithEnter) {
    prepare({QStringLiteral("SELECT NOME \"Razão Social\", CODIGO \"Código\" FROM FORNEC"),
             QStringLiteral("WHERE DATA_CAD >= :DESDE ORDER BY CODIGO")},
            2, false);
    const QVariant chosen = open([&] {
        EXPECT_FALSE(dlg.Panel1->isVisible());
        EXPECT_FALSE(dlg.Pesquisar1->isEnabled());
        // No search runs: it would miss its parameter and reach the hook.
        press(dlg.DBGrid1, Qt::Key_F3);
        // The rows are in order of code, so one step down is code 2.
        press(dlg.DBGrid1, Qt::Key_Down);
        press(dlg.DBGrid1, Qt::Key_Return);
    });
    EXPECT_TRUE(hooked.isEmpty()) << hooked.join(u'\n').toStdString();
    EXPECT_EQ(chosen, QVariant(qint64(2)));
    EXPECT_EQ(dlg.GetResults(1), QVariant(QStringLiteral("ABC FERRAGENS")));
    // Neither the showing nor the confirmation has touched the caller's date.
    EXPECT_EQ(dlg.Query->paramByName(QStringLiteral("DESDE")).value().toDate(), since);
}

TEST_F(PesquisaGlobalTest, ConfirmsByDoubleClickAndCancelKeepsTheConfirmedRow) {
    prepareSupplierLookup();
    const QVariant chosen = open([&] {
        // As the platform sends it: a click, then the double click.
        QTest::mouseClick(dlg.DBGrid1->viewport(), Qt::LeftButton, {}, rowCenter(2));
        // Row 2 in the table's own order is ABC FERRAGENS, after LOJA ABC and ACME ABC.
        QTest::mouseDClick(dlg.DBGrid1->viewport(), Qt::LeftButton, {}, rowCenter(2));
    });
    EXPECT_EQ(chosen, QVariant(qint64(2)));
    EXPECT_EQ(dlg.GetResults(1), QVariant(QStringLiteral("ABC FERRAGENS")));
    EXPECT_EQ(dlg.GetResults(2), QVariant(qint64(2)));
    // Fields are counted from 1 and there are two, so 0 and 3 are the nearest values outside.
    EXPECT_THROW(dlg.GetResults(0), std::out_of_range);
    EXPECT_THROW(dlg.GetResults(3), std::out_of_range);

    const std::function<void()> cancels[] = {
        [&] { press(dlg.DBGrid1, Qt::Key_Escape); },
        [&] { QTest::mouseClick(dlg.B_Cancela, Qt::LeftButton); },
        [&] { dlg.close(); },
    };
    for (const auto& cancel : cancels) {
        prepareSupplierLookup();
        const QVariant none = open([&] {
            // Puts the dialog on ACME ABC, code 1, so that a 2 afterwards can only come from the
            // row confirmed earlier.
            press(dlg.DBGrid1, Qt::Key_Down);
            cancel();
            EXPECT_FALSE(dlg.isVisible());
        });
        EXPECT_TRUE(none.isNull());
        // A caller that reads GetResults after a cancel gets the row of the last confirmation, not
        // nulls; only the result of Open tells that it was cancelled.
        EXPECT_EQ(dlg.GetResults(2), QVariant(qint64(2)));
        EXPECT_FALSE(dlg.Query->active());
    }
}

TEST_F(PesquisaGlobalTest, ANullColumnOrAnEmptyGridConfirmsAsNull) {
    prepareSupplierLookup();
    const QVariant noCode = open([&] {
        search(dlg.RadioButton2, QStringLiteral("SEM"));
        press(dlg.DBGrid1, Qt::Key_Return);
    });
    // The same null as for a cancel, although the row was confirmed; the name from GetResults
    // shows that it was.
    EXPECT_TRUE(noCode.isNull());
    EXPECT_EQ(dlg.GetResults(1), QVariant(QStringLiteral("SEM CODIGO")));

    prepareSupplierLookup();
    const QVariant nothing = open([&] {
        search(dlg.RadioButton1, QStringLiteral("zzz"));
        QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
    });
    EXPECT_TRUE(nothing.isNull());
    // With no row each field gives null, and the SEM CODIGO of the confirmation before is gone.
    EXPECT_TRUE(dlg.GetResults(1).isNull());
    EXPECT_TRUE(dlg.GetResults(2).isNull());
}

TEST_F(PesquisaGlobalTest, ADoubleClickOffTheCellsConfirmsAndOnAnEmptyGridGivesNull) {
    // Uses a point 4 pixels from the lower right corner and first makes sure that no cell lies
    // there. This holds as long as the rows do not fill the grid.
    const auto doubleClickBelowTheRows = [&] {
        QWidget* cells = dlg.DBGrid1->viewport();
        const QPoint below(cells->width() - 4, cells->height() - 4);
        ASSERT_FALSE(dlg.DBGrid1->indexAt(below).isValid());
        QTest::mouseClick(cells, Qt::LeftButton, {}, below);
        QTest::mouseDClick(cells, Qt::LeftButton, {}, below);
        EXPECT_FALSE(dlg.isVisible());
    };
    prepareSupplierLookup();
    const QVariant chosen = open([&] {
        // Two steps lead to row 2, ABC FERRAGENS; the click beside the cells must not move away
        // from it.
        press(dlg.DBGrid1, Qt::Key_Down);
        press(dlg.DBGrid1, Qt::Key_Down);
        doubleClickBelowTheRows();
    });
    EXPECT_EQ(chosen, QVariant(qint64(2)));  // the row current when confirmed

    prepareSupplierLookup();
    const QVariant nothing = open([&] {
        search(dlg.RadioButton1, QStringLiteral("zzz"));
        // Without this the null below could come from a row without a code instead of from an
        // empty grid.
        ASSERT_EQ(dlg.DBGrid1->model()->rowCount(), 0);
        doubleClickBelowTheRows();
    });
    EXPECT_TRUE(nothing.isNull());
    EXPECT_TRUE(dlg.GetResults(1).isNull());  // confirmed: the empty row replaced the last one
}

TEST_F(PesquisaGlobalTest, TitleClicksAlternateTheOrderAndKeepFilterAndParameters) {
    prepareSupplierLookup();
    // The comment after the direction is part of the statement, so the text alone shows which way
    // the rows are ordered now.
    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    const QString descending = QStringLiteral(" DESC /* ORDER DESC */");
    const QVariant chosen = open([&] {
        search(dlg.RadioButton1, QStringLiteral("abc"));
        // Ascending by name, which differs from the stored order LOJA, ACME, ABC FERRAGENS; rows
        // left unsorted would be noticed.
        const QStringList matches{QStringLiteral("ABC FERRAGENS"), QStringLiteral("ACME ABC"),
                                  QStringLiteral("LOJA ABC")};
        // Leaves the first row, so that the check after the click shows the grid going back to it.
        press(dlg.DBGrid1, Qt::Key_Down);

        clickTitle(0);
        EXPECT_TRUE(
            dlg.Query->sqlText().endsWith(QStringLiteral("order by \"Razão Social\"") + ascending));
        // The reordered statement replaces the caller's four lines with a single one.
        EXPECT_EQ(dlg.Query->sqlLineCount(), 1);
        EXPECT_EQ(column(0), matches);
        EXPECT_EQ(dlg.DBGrid1->currentIndex().row(), 0);

        // A click on the column that is already ascending turns it to descending, and the third
        // click turns it back.
        clickTitle(0);
        EXPECT_TRUE(dlg.Query->sqlText().endsWith(QStringLiteral("order by \"Razão Social\"") +
                                                  descending));
        EXPECT_EQ(column(0), (QStringList{matches[2], matches[1], matches[0]}));

        clickTitle(0);
        EXPECT_TRUE(dlg.Query->sqlText().endsWith(ascending));
        EXPECT_EQ(column(0), matches);

        // Another column starts ascending, whatever the direction of the last one.
        clickTitle(1);
        EXPECT_TRUE(
            dlg.Query->sqlText().endsWith(QStringLiteral("order by \"Código\"") + ascending));
        EXPECT_EQ(column(1),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

        // The filter still takes the word, and the order stays.
        search(dlg.RadioButton2, QStringLiteral("a"));
        // "A%" matches ACME ABC (1) and ABC FERRAGENS (2). By name the second would come first, so
        // this sequence shows that the order by code is kept.
        EXPECT_EQ(column(0),
                  (QStringList{QStringLiteral("ACME ABC"), QStringLiteral("ABC FERRAGENS")}));
        // No busy cursor may be left behind by the reorderings.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        press(dlg.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(chosen, QVariant(qint64(1)));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(hooked.isEmpty()) << hooked.join(u'\n').toStdString();
    EXPECT_EQ(dlg.Query->paramByName(QStringLiteral("DESDE")).value().toDate(), since);
}

TEST_F(PesquisaGlobalTest, AReorderThatFailsToOpenRestoresTheTextAndTheRows) {
    // "where" inside the alias cuts the select list apart.
    const QStringList lines{QStringLiteral("SELECT NOME \"Somewhere\", CODIGO \"Código\""),
                            QStringLiteral("FROM FORNEC WHERE NOME LIKE :wordsearch"),
                            QStringLiteral("AND DATA_CAD >= :DESDE ORDER BY CODIGO DESC")};
    prepare(lines, 2, true);
    const QVariant chosen = open([&] {
        // Filters to two rows, in descending order of code: ABC FERRAGENS (2), then ACME ABC (1).
        search(dlg.RadioButton2, QStringLiteral("a"));
        const QStringList rows = column(0);
        ASSERT_EQ(rows, (QStringList{QStringLiteral("ABC FERRAGENS"), QStringLiteral("ACME ABC")}));

        clickTitle(1);
        EXPECT_EQ(messages, QStringList{QStringLiteral("Erro no filtro!")});
        // The text is back line by line, the caller's own ORDER BY included, and not merely
        // equivalent.
        EXPECT_EQ(dlg.Query->sql(), lines);
        // The rows need the query to be open again with the word still in place, so both have been
        // restored as well.
        EXPECT_EQ(column(0), rows);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        press(dlg.DBGrid1, Qt::Key_Return);
    });
    // The failure is reported by the message box alone and does not also travel on to the
    // exception hook.
    EXPECT_TRUE(hooked.isEmpty()) << hooked.join(u'\n').toStdString();
    EXPECT_EQ(chosen, QVariant(qint64(2)));
}

TEST_F(PesquisaGlobalTest, ErrorsOnShowingReachTheHookAndLeaveAnEmptyGrid) {
    struct Case {
        QStringList lines;
        const char* error;
    };
    // One statement lacks the word's parameter, the other names a table that does not exist, for
    // which the driver reports Oracle's own code.
    const Case cases[] = {
        {{QStringLiteral("SELECT NOME FROM FORNEC")}, "WordSearch"},  // no such parameter
        {{QStringLiteral("SELECT NOME FROM FORNECEDOR WHERE NOME LIKE :WordSearch")}, "ORA-00942"},
    };
    for (const Case& c : cases) {
        // Both cases add to the same list, and each must see one error of its own.
        hooked.clear();
        prepare(c.lines, 1, true);
        const QVariant none = open([&] {
            ASSERT_EQ(hooked.size(), 1);
            EXPECT_TRUE(hooked[0].contains(QLatin1String(c.error), Qt::CaseInsensitive))
                << hooked[0].toStdString();
            // Not even titles are shown, since the query never opened.
            EXPECT_EQ(dlg.DBGrid1->model()->columnCount(), 0);
            // The error does not close the dialog; the user still has to cancel it.
            EXPECT_TRUE(dlg.isVisible());
            QTest::mouseClick(dlg.B_Cancela, Qt::LeftButton);
        });
        EXPECT_TRUE(none.isNull());
    }

    // Confirming that empty grid is an index error for the caller.
    EXPECT_THROW(open([&] { QTest::mouseClick(dlg.B_OK, Qt::LeftButton); }), std::out_of_range);
}

TEST_F(PesquisaGlobalTest, AResultFieldOutsideTheColumnsFailsAfterConfirmingAndLeavesTheQueryOpen) {
    prepareSupplierLookup();
    // One past the two columns of the lookup. Nothing checks it on opening, so the user can still
    // choose a row.
    dlg.ResultField = 3;
    EXPECT_THROW(open([&] { press(dlg.DBGrid1, Qt::Key_Return); }), std::out_of_range);
    // The exception leaves Open before the query is closed, unlike a normal confirmation or a
    // cancel.
    EXPECT_TRUE(dlg.Query->active());

    // The next showing starts afresh.
    dlg.ResultField = 1;
    // The statement and its date are not prepared again: the second showing runs on the query as
    // the failed one left it.
    const QVariant chosen = open([&] { press(dlg.DBGrid1, Qt::Key_Return); });
    EXPECT_EQ(chosen, QVariant(QStringLiteral("LOJA ABC")));
    EXPECT_FALSE(dlg.Query->active());
}

// OrdenarPorColuna on grids that are not the dialog's.
struct OrdenarPorColunaTest : PesquisaGlobalTest {};

TEST_F(OrdenarPorColunaTest, LeavesAGridThatIsNotOverAQueryAlone) {
    // Deliberately out of order, so that any sorting would show.
    QStringListModel names({QStringLiteral("b"), QStringLiteral("a")});
    QTableView grid;
    grid.setModel(&names);
    OrdenarPorColuna(&grid, 0);
    EXPECT_EQ(names.stringList(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(OrdenarPorColunaTest, DropsAnOrderByOfJustTheQuotedName) {
    // Connects through the name that the fixture's database was given; the dialog plays no part
    // here.
    db::Query query(QStringLiteral("Data_Base"));
    query.addSql(QStringLiteral("SELECT CODIGO, NOME FROM FORNEC"));
    // The order is the quoted name of column 0 and nothing else, without the direction and comment
    // that a title click writes.
    query.addSql(QStringLiteral("WHERE CODIGO < 4 ORDER BY \"CODIGO\""));
    query.open();
    ui::QueryTableModel model(query);
    QTableView grid;
    grid.setModel(&model);

    OrdenarPorColuna(&grid, 0);
    // Such an order is removed and not turned round, and no new one is added. The statement is
    // joined into one text, with the condition rewritten after a line break and a small "where".
    EXPECT_EQ(query.sql(),
              QStringList{QStringLiteral("SELECT CODIGO, NOME FROM FORNEC\r\n where CODIGO < 4")});
    // Codes 1, 2 and 3; the supplier with a NULL code fails the comparison and 4, 5 and 7 are too
    // high. The model has followed the reopened query.
    EXPECT_EQ(model.rowCount(), 3);

    // With no order left, the click on the other column adds an ascending one, and ABC FERRAGENS
    // comes first of the three.
    OrdenarPorColuna(&grid, 1);
    EXPECT_TRUE(query.sqlText().endsWith(QStringLiteral(" order by \"NOME\" ASC /* ORDER ASC */")));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("ABC FERRAGENS"));
}

}  // namespace
