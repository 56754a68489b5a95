// Errors raised in library windows (a button action, a field's exit handler,
// a report band's handler) reach the error dialog: the server's translation
// shown, the technical report copied, the online accounting's
// inconsistencies listed and cleared.
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "C_Form5.h"
#include "ErrorsFixture.h"
#include "NumEdit.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "reporting/Band.h"
#include "reporting/PdfFileDevice.h"
#include "reporting/Report.h"
#include "ui/Bind.h"
#include "ui/FormLifecycle.h"

namespace {

// These tests raise an error inside a real window handler and check what the user would have seen
// of it. A test stores a failing action in LibraryWindow and sets off the button, the field exit
// or the report band. ModalUser objects, each keyed by a dialog's name, act as the user and count
// how often that dialog came up. F_Erro is shared and keeps its last text and technical message
// after it closes, so tests clear it, or rely on what it still holds. Accounting errors are also
// followed through the rows recorded on the server.
const QString crlf = QStringLiteral("\r\n");

// A library window whose handlers run what the test gives them.
class LibraryWindow : public TF_Single_Form5 {
public:
    // All three handlers call this one function, so a test sets it before setting any of them off.
    // An empty std::function would throw std::bad_function_call in place of the error under test.
    std::function<void()> action;
    QToolButton* B_Falha;
    TNumEdit* Edit1;
    QLineEdit* Edit2;
    reporting::Report report;

    LibraryWindow() {
        B_Falha = new QToolButton(ToolBar1);
        B_Falha->setObjectName(QStringLiteral("B_Falha"));
        ToolBar1->addWidget(B_Falha);
        Edit1 = new TNumEdit(Content);
        Edit2 = new QLineEdit(Content);
        auto* layout = new QVBoxLayout(Content);
        layout->addWidget(Edit1);
        layout->addWidget(Edit2);
        ui::bind(B_Falha, &QToolButton::clicked, this, &LibraryWindow::B_FalhaClick);
        // OnExit takes a callable and is no signal to bind, so the handler is wrapped in
        // ui::dispatchEvent here. The first test expects an error thrown in it to reach the dialog
        // just as one from the button does.
        Edit1->OnExit = [this](TNumEdit* sender) {
            ui::dispatchEvent(sender, [this] { Edit1Exit(Edit1); });
        };
        reporting::Band* detail =
            report.addBand(reporting::BandKind::Title, QStringLiteral("ppTitleBand1"), 5);
        ui::bind(detail, &reporting::Band::beforePrint, this,
                 &LibraryWindow::ppTitleBand1BeforePrint);
    }
    void B_FalhaClick(QObject*) { action(); }
    void Edit1Exit(QObject*) { action(); }
    void ppTitleBand1BeforePrint(QObject*) { action(); }
};

// A statement that fails on the server with `code`'s error.
struct ServerError {
    const char* name;
    const char* sql;
};

class ErrorDialogTest : public ErrorsFixture {
protected:
    std::unique_ptr<LibraryWindow, ui::Release> window = ui::make<LibraryWindow>();
    QStringList shownTexts;  // Memo1 each time the dialog came up
    // The text is copied before Return is pressed in the memo. Being declared after shownTexts,
    // this object is destroyed before the list that its callback writes to.
    ModalUser dialogUser{"F_Erro", [this](QDialog&) {
                             shownTexts << F_Erro->memoText();
                             QTest::keyClick(F_Erro->Memo1, Qt::Key_Return);
                         }};

    // Keyboard focus needs an active window, so the wait comes before any test body. It is an
    // EXPECT because GoogleTest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    ErrorDialogTest() {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Runs `sql` as the window's button action.
    void clickFailing(const QString& sql) {
        // The action stays stored after this call returns, so it holds its own copy of the text.
        // Callers check the results straight after the click, which relies on handler and dialog
        // both finishing inside click().
        window->action = [sql] { execute(sql); };
        window->B_Falha->click();
    }
    QString copied() {
        // Goes through the dialog's own menu action, so the text is the one a user would paste. It
        // also works once the dialog is closed, and it overwrites the clipboard.
        F_Erro->Copiarinformaestcnicas1->trigger();
        return QGuiApplication::clipboard()->text();
    }
};

TEST_F(ErrorDialogTest, ATwoLineTranslationIsShownAndCopiedWithTheRawMessage) {
    // From each kind of handler: the server's text for ORA-00904 has two lines.
    const QString translated = QStringLiteral(
        "A consulta se refere a um campo que não existe no banco de dados.\r\n"
        "Entre em contato com o suporte do sistema.");
    const QString failing = QStringLiteral("select coluna_inexistente from dual");
    const std::function<void()> raise[] = {
        [&] { clickFailing(failing); },
        [&] {
            window->action = [&] { execute(failing); };
            window->activateWindow();  // back from the dialog of the last error
            // A failed ASSERT leaves only this lambda, not the test. No text is then recorded, and
            // the ASSERT_EQ on shownTexts in the loop below ends the test.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            window->Edit1->setFocus();
            ASSERT_TRUE(window->Edit1->hasFocus());
            // Tab moves the focus on to Edit2, and leaving Edit1 is what fires OnExit. Without the
            // focus set above there would be nothing to leave.
            QTest::keyClick(window->Edit1, Qt::Key_Tab);
        },
        [&] {
            window->action = [&] { execute(failing); };
            QTemporaryDir dir;
            reporting::PdfFileDevice pdf(dir.filePath(QStringLiteral("x.pdf")));
            window->report.setDeviceType(reporting::PdfDevice);
            window->report.attachDevice(&pdf);
            window->report.printToDevices();
            // The report lives as long as the window, but the device only until the end of this
            // lambda, so the report must give the pointer up here.
            window->report.detachDevice(&pdf);
        },
    };
    for (int i = 0; const auto& r : raise) {
        SCOPED_TRACE(i++);
        shownTexts.clear();
        // Both are cleared on each pass, since all three handlers raise the same error and a
        // leftover from the pass before would look like success.
        F_Erro->sMensagemTecnica.clear();
        r();
        ASSERT_EQ(shownTexts, QStringList{translated})
            << F_Erro->sMensagemTecnica.toStdString() << standardErrors.join(u'\n').toStdString();
        EXPECT_TRUE(F_Erro->sMensagemTecnica.startsWith(u"ORA-00904"))
            << F_Erro->sMensagemTecnica.toStdString();
        // Two lines make one break. A count of 2 would mean that the CR and the LF of the server's
        // text were each taken as a line end.
        EXPECT_EQ(F_Erro->Memo1->toPlainText().count(u'\n'), 1);
    }
    EXPECT_EQ(dialogUser.shown, 3);
    EXPECT_TRUE(standardErrors.isEmpty()) << standardErrors.join(u'\n').toStdString();
    EXPECT_EQ(copied(), QStringLiteral("****** Mensagem Exibida ******") + crlf + translated +
                            crlf + crlf + QStringLiteral("****** Mensagem Técnica ******") + crlf +
                            F_Erro->sMensagemTecnica + crlf);
}

TEST_F(ErrorDialogTest, TheCopyReportsTheLastErrorShownAndAnAccountingErrorChangesNothing) {
    clickFailing(QStringLiteral("select coluna_inexistente from dual"));
    clickFailing(QStringLiteral("select * from korva.tabela_inexistente"));
    ASSERT_EQ(shownTexts.size(), 2);
    // Only the second error's code may appear: a new error replaces the technical message and is
    // not added to it.
    const QString second = copied();
    EXPECT_TRUE(second.contains(u"ORA-00942")) << second.toStdString();
    EXPECT_FALSE(second.contains(u"ORA-00904"));

    leavePending(QStringLiteral("Conta contábil não informada"));
    ModalUser listUser("F_ProcessarContabilizacaoInconsistencia", [](QDialog&) {});
    clickFailing(
        QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO; END;"));
    EXPECT_EQ(listUser.shown, 1);
    EXPECT_EQ(shownTexts.size(), 2);  // the dialog did not come up
    EXPECT_EQ(copied(), second);
}

TEST_F(ErrorDialogTest, TheAccountingBranchListsWhatWasRecordedAndClearsIt) {
    const QString check =
        QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO; END;");
    for (const int pending : {2, 0}) {
        SCOPED_TRACE(pending);
        for (int i = 1; i <= pending; ++i)
            leavePending(QStringLiteral("Inconsistência %1").arg(i), i);
        // No list can have -1 rows, so a callback that never ran cannot pass for one that counted
        // them.
        int listed = -1;
        ModalUser listUser("F_ProcessarContabilizacaoInconsistencia", [&](QDialog& list) {
            auto& w = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(list);
            EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, &w);
            listed = w.Q_Inconsistencia->recordCount();
            // While the list is up the rows must still be on the server. They are counted again
            // after the click, when they must be gone, which places the reset after the listing.
            EXPECT_EQ(recordedRows(), pending);
        });
        // The branch is taken for the marker anywhere in the text: here an
        // error with no pending inconsistency says CTB_ONLINE itself.
        window->action = [&] {
            // With rows pending the check itself throws, and the line below is not reached. With
            // none it would pass, so the marker has to come from the exception thrown here.
            if (pending) execute(check);
            throw std::runtime_error("ORA-20900: falha CTB_ONLINE sem pendências");
        };
        window->B_Falha->click();
        EXPECT_EQ(listUser.shown, pending ? 1 : 0);
        if (pending) {
            EXPECT_EQ(listed, pending);
        }
        EXPECT_EQ(recordedRows(), 0);
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
        // Qt carries out a deleteLater() only when its event is delivered. Delivering it here lets
        // the next checks tell a window awaiting deletion from one that leaked, whether owned by
        // the application or without a parent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(qApp->findChildren<TF_ProcessarContabilizacaoInconsistencia*>().isEmpty());
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w));
        // Once reset, the server's check passes again.
        EXPECT_NO_THROW(execute(check));
    }
    EXPECT_TRUE(shownTexts.isEmpty());
    EXPECT_TRUE(standardErrors.isEmpty()) << standardErrors.join(u'\n').toStdString();
}

// An unattended run: the message goes where the run's messages go, in place
// of the window, between the recording and the reset on the server.
TEST_F(ErrorDialogTest, WithNoOneAtTheScreenTheAccountingBranchStillRecordsAndResets) {
    app.setUnattended(true);
    const QString check =
        QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO; END;");
    leavePending(QStringLiteral("Conta contábil não informada"), 1);
    leavePending(QStringLiteral("Histórico padrão inexistente"), 2);
    QList<qint64> recordedWhenTold;
    // The row count is taken at the moment of the message. The expected list {2} therefore says
    // two things: there was one message, and both rows were still recorded when it came.
    app.setMessageObserver([&](ui::MessageKind, const QString&, const QString& text) {
        standardErrors << text;
        recordedWhenTold << recordedRows();
    });
    ModalUser listUser("F_ProcessarContabilizacaoInconsistencia", [](QDialog&) {});
    clickFailing(check);

    EXPECT_EQ(listUser.shown, 0);
    EXPECT_EQ(dialogUser.shown, 0);
    ASSERT_EQ(standardErrors.size(), 1);
    EXPECT_TRUE(standardErrors[0].contains(u"CTB_ONLINE")) << standardErrors[0].toStdString();
    EXPECT_EQ(recordedWhenTold, QList<qint64>{2});
    EXPECT_EQ(recordedRows(), 0);
    EXPECT_TRUE(F_Erro->sMensagemTecnica.isEmpty());
    EXPECT_NO_THROW(execute(check));
}

TEST_F(ErrorDialogTest, AFailingListingIsClearedUpAndItsErrorGoesOn) {
    // The session may no longer read the recorded rows (but still clear them).
    const QString grant = QStringLiteral(
        "INSERT INTO \"KORVA.PRIVILEGIO\" VALUES "
        "('KORVA_USER', 'SELECT', 'KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO')");
    native(
        QStringLiteral("DELETE FROM \"KORVA.PRIVILEGIO\" WHERE BENEFICIARIO = 'KORVA_USER' "
                       "AND PRIVILEGIO = 'SELECT' "
                       "AND OBJETO = 'KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO'"));
    // Puts the privilege back even when an ASSERT below returns early.
    const auto restore = qScopeGuard([&] { native(grant); });
    // The login follows the delete, so the session under test starts without the privilege.
    logIn();
    leavePending(QStringLiteral("Histórico padrão inexistente"));
    ModalUser listUser("F_ProcessarContabilizacaoInconsistencia", [](QDialog&) {});
    clickFailing(
        QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO; END;"));
    EXPECT_EQ(listUser.shown, 0);
    EXPECT_TRUE(shownTexts.isEmpty());
    ASSERT_EQ(standardErrors.size(), 1);
    // The listing's own error comes out, not the accounting error that led to it, and the rows are
    // cleared all the same.
    EXPECT_EQ(standardErrors[0], QStringLiteral("ORA-01031: insufficient privileges"));
    EXPECT_EQ(recordedRows(), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

// The marker is matched by case. This text is no server error either, so it is shown unchanged and
// equals the technical message.
TEST_F(ErrorDialogTest, TheMarkerInSmallLettersTakesTheOrdinaryPath) {
    ModalUser listUser("F_ProcessarContabilizacaoInconsistencia", [](QDialog&) {});
    window->action = [] { throw std::runtime_error("falha ctb_online na integração"); };
    window->B_Falha->click();
    EXPECT_EQ(listUser.shown, 0);
    EXPECT_EQ(shownTexts, QStringList{QStringLiteral("falha ctb_online na integração")});
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("falha ctb_online na integração"));
}

TEST_F(ErrorDialogTest, ANullTranslationShowsTheDialogEmpty) {
    // An old text is put in first, so that an empty memo shows it was overwritten and not merely
    // left alone.
    F_Erro->Memo1->setPlainText(QStringLiteral("anterior"));
    window->action = [] { throw std::runtime_error(""); };
    window->B_Falha->click();
    // One empty entry means the dialog came up once with no text; an empty list would mean it
    // never came up. Qt compares a null and an empty QString as equal, so either passes.
    EXPECT_EQ(shownTexts, QStringList{QString()});
}

TEST_F(ErrorDialogTest, AFailingTranslationLeavesTheHookWithoutTheDialog) {
    // The error's own connection is gone: the translation cannot run.
    window->action = [this] {
        // The connection is closed and pointed into a directory that does not exist, so reopening
        // it for the translation fails with ORA-12154. That error is reported, while the technical
        // message, already stored, keeps the first one.
        database.close();
        database.setParamsText(QStringLiteral("SERVER NAME=%1\n")
                                   .arg(QDir(path()).filePath(QStringLiteral("x/no.db"))));
        throw std::runtime_error("ORA-03113: end-of-file on communication channel");
    };
    window->B_Falha->click();
    EXPECT_EQ(dialogUser.shown, 0);
    ASSERT_EQ(standardErrors.size(), 1);
    EXPECT_TRUE(standardErrors[0].startsWith(u"ORA-12154")) << standardErrors[0].toStdString();
    EXPECT_EQ(F_Erro->sMensagemTecnica,
              QStringLiteral("ORA-03113: end-of-file on communication channel"));
}

TEST_F(ErrorDialogTest, TheDialogIsBorderlessCentredAndLooksItsPart) {
    EXPECT_EQ(F_Erro->windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_TRUE(F_Erro->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(F_Erro->size(), QSize(479, 208));
    EXPECT_EQ(F_Erro->Memo1->geometry(), QRect(159, 71, 305, 90));
    EXPECT_EQ(F_Erro->SpeedButton1->geometry(), QRect(270, 169, 100, 25));
    EXPECT_EQ(F_Erro->Image2->geometry(), QRect(164, 14, 53, 57));
    QRect shownAt;
    ModalUser look("F_Erro", [&](QDialog& d) {
        shownAt = d.frameGeometry();
        EXPECT_EQ(d.focusWidget(), F_Erro->Memo1);
        const QString file =
            QDir(QStringLiteral(PICTURE_DIR)).filePath(QStringLiteral("error_dialog.png"));
        // QPixmap::save() creates no directories, so PICTURE_DIR must exist and be writable or
        // this check fails.
        EXPECT_TRUE(d.grab().save(file)) << file.toStdString();
        // Closes by the button, not by Return as the fixture does, so the Accepted result checked
        // below comes from the button.
        QTest::mouseClick(F_Erro->SpeedButton1, Qt::LeftButton);
    });
    clickFailing(QStringLiteral("select coluna_inexistente from dual"));
    EXPECT_EQ(look.shown, 1);
    // QRect::center() rounds down: a 479 by 208 frame at (0, 0) has its centre at (239, 103). A
    // placement that rounds the other way misses by one pixel.
    EXPECT_EQ(shownAt.center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_EQ(F_Erro->result(), QDialog::Accepted);
}

}  // namespace
