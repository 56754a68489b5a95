// Handlers bound with ui::bind, driven through real key presses and clicks.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "QtPrinters.h"
#include "db/Error.h"
#include "ui/Application.h"
#include "ui/Bind.h"

namespace {

// A form as the application writes them: the constructor ties each signal to a member handler
// through ui::bind, and the handlers only record what they were given, so a test can compare
// senders and texts afterwards.
class SampleForm : public QDialog {
public:
    QPushButton* B_Sair = new QPushButton(QStringLiteral("Sair"), this);
    QLineEdit* E_Codigo = new QLineEdit(this);
    QList<QObject*> clickSenders;
    QStringList edits;  // "sender name: text"
    bool failOnClick = false;

    SampleForm() {
        // The tests look the widgets up by these names with findChild, and E_CodigoChange puts the
        // sender's name in front of the text it records.
        B_Sair->setObjectName(QStringLiteral("B_Sair"));
        E_Codigo->setObjectName(QStringLiteral("E_Codigo"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(E_Codigo);
        layout->addWidget(B_Sair);
        // Both handlers take the sender first. B_SairClick takes nothing more, although clicked
        // also carries a checked flag; E_CodigoChange takes the text of textEdited as its second
        // parameter.
        ui::bind(B_Sair, &QAbstractButton::clicked, this, &SampleForm::B_SairClick);
        ui::bind(E_Codigo, &QLineEdit::textEdited, this, &SampleForm::E_CodigoChange);
    }

    virtual void B_SairClick(QObject* sender) {
        // Recorded before the throw, so a failing click still counts as one that reached the
        // handler.
        clickSenders << sender;
        if (failOnClick) throw db::Error(QStringLiteral("ORA-01403: nenhum dado encontrado"));
    }
    void E_CodigoChange(QObject* sender, const QString& text) {
        edits << sender->objectName() + QStringLiteral(": ") + text;
    }
};

// The binding is made in SampleForm's constructor, before the descendant part of the object
// exists, and names SampleForm::B_SairClick. The override can run only because the call is virtual
// and is resolved at the click.
class DescendantForm : public SampleForm {
public:
    int ownClicks = 0;
    void B_SairClick(QObject* sender) override {
        SampleForm::B_SairClick(sender);
        ++ownClicks;
    }
};

void showAndWait(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

struct BindTest : ::testing::Test {
    // Constructed before a test body creates its form, which matters because binding without an
    // Application throws.
    ui::Application app;
    QList<QObject*> hookSenders;
    QStringList hookMessages;

    BindTest() {
        app.setExceptionHook([this](QObject* sender, const std::exception& error) {
            hookSenders << sender;
            hookMessages << QString::fromUtf8(error.what());
        });
    }
};

TEST_F(BindTest, ClickReachesTheHandlerWithTheButtonAsSenderAndErrorsReachTheHook) {
    SampleForm form;
    showAndWait(form);
    auto* button = form.findChild<QPushButton*>(QStringLiteral("B_Sair"));
    ASSERT_NE(button, nullptr);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.clickSenders, QList<QObject*>{button});
    EXPECT_TRUE(hookSenders.isEmpty());

    form.failOnClick = true;
    // The handler throws during this click, yet mouseClick returns normally: the error ends in the
    // hook. Two clicks are recorded by then, but only the second reached the hook.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.clickSenders.size(), 2);
    EXPECT_EQ(hookSenders, QList<QObject*>{button});
    EXPECT_EQ(hookMessages, QStringList{QStringLiteral("ORA-01403: nenhum dado encontrado")});
}

TEST_F(BindTest, HandlerReceivesTheSignalsArgumentsAfterTheSender) {
    SampleForm form;
    showAndWait(form);
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("E_Codigo"));
    ASSERT_NE(edit, nullptr);
    // Each key press emits textEdited with the whole text so far, hence "1" and then "12".
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_EQ(form.edits,
              (QStringList{QStringLiteral("E_Codigo: 1"), QStringLiteral("E_Codigo: 12")}));
}

TEST_F(BindTest, DescendantsOverrideOfABoundHandlerRuns) {
    DescendantForm form;
    showAndWait(form);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("B_Sair")), Qt::LeftButton);
    EXPECT_EQ(form.ownClicks, 1);
    EXPECT_EQ(form.clickSenders.size(), 1);
}

TEST(BindWithoutApplicationTest, NeedsTheApplicationAndStopsOnceItIsGone) {
    // The throw comes out of the form's constructor, at the first ui::bind.
    EXPECT_THROW(SampleForm(), std::logic_error);

    auto app = std::make_unique<ui::Application>();
    SampleForm form;
    // The form outlives the application here, with its connections made while the application
    // existed. The click that follows must not enter the handler, so no sender is recorded.
    app.reset();
    form.B_Sair->click();
    EXPECT_TRUE(form.clickSenders.isEmpty());
}

}  // namespace
