// The print-form base: the rights on its buttons, the guard around its two
// actions, Enter between fields and the keys of its menu.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "Accounts.h"
#include "ApplicationRole.h"
#include "C_Print_Form.h"
#include "HostDriver.h"
#include "HostSchema.h"
#include "QtPrinters.h"
#include "db/Database.h"
#include "db/sqlite/SqliteConnection.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/FormLifecycle.h"

namespace {

// A report window with a code field whose exit handler fills in its name.
struct Report : TF_Print_Form {
    // Qt chains focus in the order widgets are created, and the Enter test expects to go from
    // E_Nome to M_Obs to DBGrid1, so the order of these members matters. Content is the parent and
    // deletes them.
    QLineEdit* E_Codigo = new QLineEdit(Content);
    QLineEdit* E_Nome = new QLineEdit(Content);
    QPlainTextEdit* M_Obs = new QPlainTextEdit(Content);
    QTableView* DBGrid1 = new QTableView(Content);
    // Three columns make index (0, 2) the last cell of the first row, which is where the Enter
    // test starts its wrap.
    QStandardItemModel model{2, 3};
    QStringList seen;  // what each action found in E_Nome
    // Runs inside B_VisualizaClick after the entry is recorded, so a test can act while that
    // action is still in progress. When empty it is skipped.
    std::function<void()> during;

    Report() {
        auto* layout = new QVBoxLayout(Content);
        for (QWidget* w : {static_cast<QWidget*>(E_Codigo), static_cast<QWidget*>(E_Nome),
                           static_cast<QWidget*>(M_Obs), static_cast<QWidget*>(DBGrid1)})
            layout->addWidget(w);
        DBGrid1->setModel(&model);
        // editingFinished comes when the editor loses focus or takes Return, not at each key, so
        // E_Nome stays behind E_Codigo until the edit is ended.
        ui::bind(E_Codigo, &QLineEdit::editingFinished, this, &Report::E_CodigoExit);
    }
    void E_CodigoExit(QObject*) { E_Nome->setText(QStringLiteral("nome de ") + E_Codigo->text()); }
    // The entry keeps both the sender and what E_Nome held at that moment: "visualiza:nome de 42"
    // proves that E_CodigoExit ran before the action, and "?:" would show a wrong sender.
    void B_VisualizaClick(QObject* sender) override {
        seen << (sender == B_Visualiza ? QStringLiteral("visualiza:") : QStringLiteral("?:")) +
                    E_Nome->text();
        if (during) during();
    }
    // Records the call and then always throws, to give the tests an action that fails halfway.
    void B_ImprimeClick(QObject*) override {
        seen << QStringLiteral("imprime");
        throw std::runtime_error("impressora fora de linha");
    }
};

// Each test gets its own host file in a temporary folder. DEMO holds the print right on
// F_Print_Form and ANA holds none, so a change of login is enough to change what the form allows.
// Members are built in order, and path needs dir.
class PrintFormTest : public ::testing::Test {
protected:
    ui::Application app;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("host.db"));
    db::Database database;
    QStringList errors;

    PrintFormTest() {
        {
            // The inner block closes this writing connection before the host driver is set up to
            // use the same file.
            db::sqlite::SqliteConnection c(path,
                                           db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
            hostdb::createSchema(c.handle());
            hostdb::createAccount(c.handle(), QStringLiteral("DEMO"), QStringLiteral("s3nha"));
            hostdb::createAccount(c.handle(), QStringLiteral("ANA"), QStringLiteral("s3nha"));
            // The role password has to match the one given to enableRoleOnConnect in logInAs.
            hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"), QStringLiteral("papel"));
            hostdb::grantRight(c.handle(), QStringLiteral("DEMO"), QStringLiteral("F_Print_Form"),
                               QStringLiteral("print"));
        }
        hostdb::registerHostDriver();
        database.setDatabaseName(QStringLiteral("Data_Base"));
        logInAs(QStringLiteral("DEMO"));
        // Collects errors raised in handlers, so a test can compare an expected message or require
        // that there was none.
        app.setExceptionHook([this](QObject*, const std::exception& e) { errors << e.what(); });
    }

    // Closes first, so the next use of the database logs in as the new user instead of going on in
    // the old session.
    void logInAs(const QString& user) {
        database.close();
        enableRoleOnConnect(database, QStringLiteral("papel"));
        database.setDriverName(QStringLiteral("ORACLE"));
        // The server name is the path of the SQLite file. Passing both values to one arg call
        // fills them in a single pass, so a percent sign in the path is not taken for a place
        // marker.
        database.setParamsText(
            QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=s3nha\n").arg(path, user));
    }

    // Tests that type or check hasFocus need the active window, because Qt reports no focus for a
    // widget in an inactive one.
    static void showAndActivate(QWidget& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(PrintFormTest, HasTheFrameOfTheReportWindows) {
    auto w = ui::make<Report>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Relatorio"));
    EXPECT_EQ(w->size(), QSize(467, 199));
    struct Button {
        const char* name;
        const char* caption;
        const char* tip;
    };
    for (const Button& b : {Button{"B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo"},
                            Button{"B_Imprime", "&Imprime", "Imprime o relatório"},
                            Button{"B_Sair", "&Sair", "Fecha a tela"}}) {
        auto* button = w->findChild<QToolButton*>(QLatin1String(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        // The literals are UTF-8 and some hold accented letters, as in "vídeo", so they are
        // decoded explicitly.
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.tip));
        EXPECT_FALSE(button->icon().isNull()) << b.name;
    }
    EXPECT_EQ(w->font().pixelSize(), 11);
    EXPECT_EQ(w->font().families().value(0), QStringLiteral("MS Sans Serif"));
    // Pictures beside the captions, at least the buttons' described size.
    w->show();
    // The layout gives the buttons their final size only when the window is shown, so the sizes
    // are read after this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    for (QToolButton* button : {w->B_Visualiza, w->B_Imprime, w->B_Sair}) {
        EXPECT_EQ(button->height(), 26) << button->objectName().toStdString();
        EXPECT_GE(button->width(), 80) << button->objectName().toStdString();
    }
    // save returns false when the file cannot be written, so PICTURE_DIR must exist and be
    // writable.
    EXPECT_TRUE(
        w->Panel_ToolBar->grab().save(QStringLiteral(PICTURE_DIR "/print_form_toolbar.png")));
    EXPECT_EQ(w->Visualiza1->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_EQ(w->Imprime1->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(w->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(w->BotaoClicado);
}

TEST_F(PrintFormTest, TheActionButtonsFollowThePrintRightAtEveryShowing) {
    auto granted = ui::make<Report>();
    showAndActivate(*granted);
    EXPECT_TRUE(granted->B_Visualiza->isEnabled());
    EXPECT_TRUE(granted->B_Imprime->isEnabled());
    // Hidden first because show does nothing on a form that is already visible, and the right is
    // looked up anew at each showing.
    granted->hide();

    logInAs(QStringLiteral("ANA"));
    granted->show();
    EXPECT_FALSE(granted->B_Visualiza->isEnabled());
    EXPECT_FALSE(granted->B_Imprime->isEnabled());

    auto other = ui::make<Report>();  // the right is on the form's name
    // DEMO's right names F_Print_Form, so under another object name the same user is refused. The
    // name has to be set before the form is shown.
    other->setObjectName(QStringLiteral("F_Relatorio_Outro"));
    logInAs(QStringLiteral("DEMO"));
    other->show();
    EXPECT_FALSE(other->B_Visualiza->isEnabled());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PrintFormTest, TheFieldBeingEditedLetsGoBeforeTheActionReadsTheFields) {
    auto w = ui::make<Report>();
    showAndActivate(*w);
    w->E_Codigo->setFocus();
    QTest::keyClicks(w->E_Codigo, QStringLiteral("42"));
    // A QToolButton does not take focus from a click by default, so the click alone would leave
    // E_Codigo in mid-edit with E_Nome empty. The form itself has to end the edit before it calls
    // the action.
    QTest::mouseClick(w->B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(w->seen, QStringList{QStringLiteral("visualiza:nome de 42")});
}

TEST_F(PrintFormTest, OneActionAtATimeAndUsableAgainAfterAnError) {
    auto w = ui::make<Report>();
    showAndActivate(*w);
    int nested = 0;
    // Both clicks arrive while B_VisualizaClick is on the stack. Without the guard the first would
    // run this function again and raise nested above 1, and the second would add "imprime" to seen
    // and a message to errors.
    w->during = [&] {
        ++nested;
        QTest::mouseClick(w->B_Visualiza, Qt::LeftButton);  // refused while this one runs
        QTest::mouseClick(w->B_Imprime, Qt::LeftButton);
    };
    QTest::mouseClick(w->B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(w->seen.size(), 1);
    EXPECT_TRUE(errors.isEmpty());  // refused silently
    EXPECT_FALSE(w->BotaoClicado);

    // Cleared so that the last click below runs the plain action without the nested clicks.
    w->during = nullptr;
    QTest::mouseClick(w->B_Imprime, Qt::LeftButton);
    EXPECT_EQ(errors, QStringList{QStringLiteral("impressora fora de linha")});
    // The flag has to be released when the action throws as well; left set, it would make the form
    // refuse the next click.
    EXPECT_FALSE(w->BotaoClicado);
    QTest::mouseClick(w->B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(w->seen.last(), QStringLiteral("visualiza:"));
}

TEST_F(PrintFormTest, EnterMovesOnEvenFromAMemoAndWrapsInAGrid) {
    auto w = ui::make<Report>();
    showAndActivate(*w);
    w->E_Nome->setFocus();
    QTest::keyClick(w->E_Nome, Qt::Key_Return);
    EXPECT_TRUE(w->M_Obs->hasFocus());
    // Return is taken from the memo before it can insert a line, so the text stays empty and focus
    // goes on to the grid.
    QTest::keyClick(w->M_Obs, Qt::Key_Return);
    EXPECT_EQ(w->M_Obs->toPlainText(), QString());
    EXPECT_TRUE(w->DBGrid1->hasFocus());
    // From column 2, the last, Return goes back to column 0 and the grid keeps the focus.
    w->DBGrid1->setCurrentIndex(w->model.index(0, 2));
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(w->DBGrid1->currentIndex().column(), 0);
    EXPECT_TRUE(w->DBGrid1->hasFocus());
}

TEST_F(PrintFormTest, TheMenuShortcutsAreTakenUpAndDoNothing) {
    auto w = ui::make<Report>();
    showAndActivate(*w);
    w->E_Codigo->setFocus();
    QTest::keyClick(w->E_Codigo, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(w->E_Codigo, Qt::Key_P, Qt::ControlModifier);
    // A QDialog left to itself closes on Esc, so the window still being visible shows that the
    // menu's shortcut took the key.
    QTest::keyClick(w->E_Codigo, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->seen.isEmpty());
}

TEST_F(PrintFormTest, SairClosesAModalFormWithTheCancelResult) {
    auto w = ui::make<Report>();
    // exec blocks in its own event loop, so the click is queued beforehand and delivered once that
    // loop runs. Without it the test would never return.
    QTimer::singleShot(0, [&] { QTest::mouseClick(w->B_Sair, Qt::LeftButton); });
    EXPECT_EQ(w->exec(), QDialog::Rejected);
}

TEST_F(PrintFormTest, ConfiguraOpensTheSystemPrintDialog) {
    auto w = ui::make<Report>();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        // Noted while the dialog is open, since the handler returns only after reject has closed
        // it. The object outlives the closing, and its options are read afterwards.
        shown = w->PrintDialog1 && w->PrintDialog1->isVisible();
        if (w->PrintDialog1) w->PrintDialog1->reject();
    });
    w->B_ConfiguraClick(w.get());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(w->PrintDialog1->testOption(QAbstractPrintDialog::PrintPageRange));
}

}  // namespace
