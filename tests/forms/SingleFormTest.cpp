// The single-form base: its frame, Esc and the close button, Enter between fields.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "C_Form5.h"
#include "QtPrinters.h"
#include "ui/Application.h"
#include "ui/FormLifecycle.h"

namespace {

// Counts the calls of the close handler and then hands on to the base, so closing works as usual.
// The memo stands between two line edits so that one test can enter it by Return and then press
// Return inside it.
struct Window : TF_Single_Form5 {
    QLineEdit* E_Codigo = new QLineEdit(Content);
    QPlainTextEdit* M_Obs = new QPlainTextEdit(Content);
    QLineEdit* E_Nome = new QLineEdit(Content);
    int closes = 0;

    Window() {
        auto* layout = new QVBoxLayout(Content);
        layout->addWidget(E_Codigo);
        layout->addWidget(M_Obs);
        layout->addWidget(E_Nome);
        E_Codigo->setObjectName(QStringLiteral("E_Codigo"));
    }
    void B_SairClick(QObject* sender) override {
        ++closes;
        TF_Single_Form5::B_SairClick(sender);
    }
};

struct SingleFormTest : ::testing::Test {
    ui::Application app;
};

TEST_F(SingleFormTest, HasTheFrameOfTheLibrarysWindows) {
    auto w = ui::make<Window>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("<Inserir um Título>"));
    auto* sair = w->findChild<QToolButton*>(QStringLiteral("B_Sair"));
    ASSERT_NE(sair, nullptr);
    EXPECT_EQ(sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(sair->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_NE(w->findChild<QWidget*>(QStringLiteral("Panel_ToolBar")), nullptr);

    // The window font, white on the plain base and black on this one; the
    // close button's picture beside its caption, at least the button's size.
    auto plain = ui::make<TF_Global_Form5>();
    for (QWidget* form : {static_cast<QWidget*>(plain.get()), static_cast<QWidget*>(w.get())}) {
        EXPECT_EQ(form->font().pixelSize(), 11);
        EXPECT_EQ(form->font().families().value(0), QStringLiteral("MS Sans Serif"));
    }
    EXPECT_EQ(plain->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(sair->icon().isNull());
    EXPECT_EQ(sair->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // Height and width are settled by the layout at showing, so they are checked only once the
    // window is exposed.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(sair->height(), 26);
    EXPECT_GE(sair->width(), 65);
    EXPECT_TRUE(sair->grab().save(QStringLiteral(PICTURE_DIR "/single_form_close_button.png")));
}

TEST_F(SingleFormTest, EscClicksTheCloseButtonWhichCancelsAModalForm) {
    auto w = ui::make<Window>();
    // Queued before exec, which blocks until the form closes; the key is sent from inside the
    // modal loop.
    QTimer::singleShot(0, [&] {
        w->E_Codigo->setFocus();
        QTest::keyClick(w->E_Codigo, Qt::Key_Escape);
    });
    EXPECT_EQ(w->exec(), QDialog::Rejected);
    // QDialog's own handling of Esc would also give Rejected, but would leave closes at 0. The
    // count of 1 proves that the key went through the button, and only once.
    EXPECT_EQ(w->closes, 1);  // through B_Sair's handler
}

TEST_F(SingleFormTest, EnterMovesToTheNextFieldButANewLineInAMemo) {
    auto w = ui::make<Window>();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    w->E_Codigo->setFocus();
    QTest::keyClick(w->E_Codigo, Qt::Key_Return);
    EXPECT_TRUE(w->M_Obs->hasFocus());
    // Here the memo keeps the key: its text becomes a single line break, unlike on the print form,
    // where Return leaves the memo.
    QTest::keyClick(w->M_Obs, Qt::Key_Return);
    EXPECT_EQ(w->M_Obs->toPlainText(), QStringLiteral("\n"));
    // Return must not press a default button and close the dialog either.
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
