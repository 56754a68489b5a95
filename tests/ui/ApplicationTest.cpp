// The library's application object: the one dispatcher, message boxes and
// what it owns.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "QtPrinters.h"
#include "db/Error.h"
#include "ui/Application.h"
#include "ui/SilentAbort.h"

namespace {

QString kindName(ui::MessageKind kind) {
    switch (kind) {
        case ui::MessageKind::Error:
            return QStringLiteral("Error");
        case ui::MessageKind::Warning:
            return QStringLiteral("Warning");
        case ui::MessageKind::Information:
            return QStringLiteral("Information");
    }
    // Reached only by a value outside the three kinds. The switch has no default, so a compiler
    // can warn when a kind is added.
    return {};
}

// Gives each test a fresh application with a title and an observer that records boxes as text. As
// only one application may exist at a time, tests using this fixture must not create another.
struct ApplicationTest : ::testing::Test {
    ui::Application app;
    QObject sender;
    QStringList shown;  // "kind|caption|text" of each box that would have been shown

    ApplicationTest() {
        app.setTitle(QStringLiteral("Relatórios"));
        // With an observer set, no real box opens. A modal box would block the test until someone
        // pressed its button.
        app.setMessageObserver(
            [this](ui::MessageKind kind, const QString& caption, const QString& text) {
                shown << kindName(kind) + u'|' + caption + u'|' + text;
            });
    }
};

// dispatch runs the handler and lets no exception out. What the handler throws decides the
// outcome: a std::exception gives a box with its what() text, SilentAbort gives none, and anything
// else, such as the int 42, gives "Unknown error".
TEST_F(ApplicationTest, WithoutHookEscapingErrorsGoToTheStandardErrorBox) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        QStringList shown;
    } cases[] = {
        {"no exception", [] {}, {}},
        {"database error (UTF-8 text)",
         [] { throw db::Error(QStringLiteral("ORA-00942: tabela ou visão não existe")); },
         {QStringLiteral("Error|Relatórios|ORA-00942: tabela ou visão não existe")}},
        {"standard exception",
         [] { throw std::out_of_range("índice fora"); },
         {QStringLiteral("Error|Relatórios|índice fora")}},
        {"silent abort", [] { throw ui::SilentAbort(); }, {}},
        {"not a std::exception",
         [] { throw 42; },
         {QStringLiteral("Error|Relatórios|Unknown error")}},
    };
    for (const Case& c : cases) {
        // Each case compares the whole list, so boxes of the case before must go first.
        shown.clear();
        app.dispatch(&sender, c.handler);
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(ApplicationTest, HookReceivesSenderAndMessageAndSilentAbortNeverReachesIt) {
    QList<QObject*> senders;
    QStringList messages;
    // The hook gets the sender as it was passed to dispatch, null included, and the text of what()
    // as UTF-8.
    app.setExceptionHook([&](QObject* s, const std::exception& e) {
        senders << s;
        messages << QString::fromUtf8(e.what());
    });
    ASSERT_TRUE(app.exceptionHook());

    app.dispatch(&sender, [] { throw db::Error(QStringLiteral("ORA-20001: Ação não permitida")); });
    app.dispatch(&sender, [] { throw ui::SilentAbort(); });
    app.dispatch(nullptr, [] { throw std::runtime_error("sem remetente"); });

    // Three dispatches give two entries, since the silent abort is dropped before the hook is
    // called.
    EXPECT_EQ(senders, (QList<QObject*>{&sender, nullptr}));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("ORA-20001: Ação não permitida"),
                                     QStringLiteral("sem remetente")}));
    // A hook takes the place of the standard box; it does not run in addition to it.
    EXPECT_TRUE(shown.isEmpty());

    // Without the hook, the next error goes to the box again, and messages stays at its two
    // entries.
    app.clearExceptionHook();
    app.dispatch(&sender, [] { throw std::runtime_error("de novo"); });
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Error|Relatórios|de novo")});
}

TEST_F(ApplicationTest, ErrorsOfTheHookItselfGoToTheStandardErrorBox) {
    app.setExceptionHook([](QObject*, const std::exception& e) {
        // An abort thrown by the hook is as silent as one thrown by a handler. Any other error
        // from the hook is shown in place of the one it was given.
        if (QString::fromUtf8(e.what()) == u"abort") throw ui::SilentAbort();
        throw std::runtime_error("hook failed on " + std::string(e.what()));
    });
    app.dispatch(&sender, [] { throw std::runtime_error("first"); });
    app.dispatch(&sender, [] { throw std::runtime_error("abort"); });
    // "first" yields one box with the hook's own text, "abort" yields none.
    EXPECT_EQ(shown, QStringList{QStringLiteral("Error|Relatórios|hook failed on first")});
}

TEST_F(ApplicationTest, HookMayClearItselfWhileItRuns) {
    QStringList calls;
    // The captured text outlives the clearing only if the hook being run is kept alive.
    app.setExceptionHook(
        [this, &calls, text = QStringLiteral("hook ran")](QObject*, const std::exception&) {
            // Clearing comes before the use of text on purpose: the captured string is read after
            // the application has let go of the hook.
            app.clearExceptionHook();
            calls << text;
        });
    app.dispatch(&sender, [] { throw std::runtime_error("once"); });
    app.dispatch(&sender, [] { throw std::runtime_error("twice"); });
    // The first error reaches only the hook, the second only the box, because the hook is gone by
    // then.
    EXPECT_EQ(calls, QStringList{QStringLiteral("hook ran")});
    EXPECT_EQ(shown, QStringList{QStringLiteral("Error|Relatórios|twice")});
}

TEST_F(ApplicationTest, MessageBoxesReachTheObserverWithTheirKindAndCaption) {
    app.showError(QStringLiteral("Falhou."), QStringLiteral("Erro"));
    // No caption is given here, so the box takes the application's title; the other two keep their
    // own.
    app.showWarning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    app.showInformation(QStringLiteral("Pronto."), QStringLiteral("Aviso"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Error|Erro|Falhou."),
                                  QStringLiteral("Warning|Relatórios|Data/hora do servidor é muito "
                                                 "diferente do computador local."),
                                  QStringLiteral("Information|Aviso|Pronto.")}));
}

TEST_F(ApplicationTest, WithoutATitleMessageBoxesTakeTheProgramsDisplayName) {
    const QString before = QGuiApplication::applicationDisplayName();
    // The display name belongs to the whole process, so it is put back however the test ends, or
    // later tests would see it.
    const auto restore = qScopeGuard([&] { QGuiApplication::setApplicationDisplayName(before); });
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sistema de Gestão"));
    // An empty title makes the caption fall back to the display name. A caption passed with the
    // message still wins, as the "Erro" box shows.
    app.setTitle({});
    app.showInformation(QStringLiteral("Pronto."));
    app.showError(QStringLiteral("Falhou."), QStringLiteral("Erro"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Information|Sistema de Gestão|Pronto."),
                                  QStringLiteral("Error|Erro|Falhou.")}));
    EXPECT_EQ(ui::messageCaption(), QStringLiteral("Sistema de Gestão"));
}

// While the library loads, the host shows no window: boxes wait until it can.
TEST_F(ApplicationTest, HeldMessagesAreShownInOrderOnceThenBoxesShowAtOnce) {
    app.holdMessages();
    app.showError(QStringLiteral("Configuração ilegível."));
    // Errors that escape a handler are held too, not just messages shown by a direct call.
    app.dispatch(&sender, [] { throw std::runtime_error("falha na carga"); });
    EXPECT_TRUE(shown.isEmpty());

    app.showHeldMessages();
    const QStringList held{QStringLiteral("Error|Relatórios|Configuração ilegível."),
                           QStringLiteral("Error|Relatórios|falha na carga")};
    EXPECT_EQ(shown, held);
    // The first call emptied the queue and ended the holding, so this one repeats nothing and the
    // next box is shown at once.
    app.showHeldMessages();
    app.showInformation(QStringLiteral("Pronto."));
    EXPECT_EQ(shown, held + QStringList{QStringLiteral("Information|Relatórios|Pronto.")});
}

TEST_F(ApplicationTest, WithoutObserverAModalBoxWithOneOkButtonIsShownOverTheActiveWindow) {
    // Without the observer, the application opens real QMessageBox windows.
    app.clearMessageObserver();
    QWidget window;
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    // The box is expected to take the active window as its parent, so the test cannot go on before
    // this window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A copy of the box's properties, read while it is open, since they are checked after the call
    // that showed it has returned. The defaults differ from the expected values, so a field left
    // unset would fail.
    struct Seen {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        qsizetype buttons = 0;
        Qt::WindowModality modality = Qt::NonModal;
        QWidget* parent = nullptr;
    };
    QList<Seen> seen;
    // Runs inside the box's own event loop, then presses OK.
    const auto answer = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no message box open nothing is recorded, and the size check below reports it.
            if (!box) return;
            seen << Seen{box->icon(),           box->windowTitle(),    box->text(),
                         box->buttons().size(), box->windowModality(), box->parentWidget()};
            box->button(QMessageBox::Ok)->click();
        });
    };
    answer();
    app.showWarning(QStringLiteral("Cuidado."), QStringLiteral("Aviso"));
    answer();
    app.showError(QStringLiteral("Falhou."));
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(seen[0].title, QStringLiteral("Aviso"));
    EXPECT_EQ(seen[0].text, QStringLiteral("Cuidado."));
    EXPECT_EQ(seen[1].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[1].title, QStringLiteral("Relatórios"));
    for (const Seen& box : seen) {
        EXPECT_EQ(box.buttons, 1);
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
        EXPECT_EQ(box.parent, &window) << box.text.toStdString();
    }
}

// Uses TEST without the fixture, as the test needs to see its application destroyed and the
// fixture's own would be a second one.
TEST(ApplicationOwnershipTest, DestroysWhatItStillOwnsLastAdoptedFirst) {
    QStringList destroyed;
    // Appends the name to the list when the object is destroyed. The name is captured by value
    // because the connection outlives this call; the list is declared outside the application's
    // scope, so it is still there when the last object goes.
    auto tracked = [&destroyed](QObject* object, const QString& name) {
        object->setObjectName(name);
        QObject::connect(object, &QObject::destroyed, [&destroyed, name] { destroyed << name; });
        return object;
    };
    QPointer<QWidget> window;
    {
        ui::Application app;
        QObject* first = tracked(new QObject, QStringLiteral("first"));
        QObject* parent = new QObject;
        QObject* child = tracked(new QObject(parent), QStringLiteral("child"));
        tracked(parent, QStringLiteral("parent"));
        QObject* early = tracked(new QObject, QStringLiteral("early"));
        app.adopt(first);
        app.adopt(child);  // its parent deletes it before the application gets to it
        app.adopt(parent);
        app.adopt(early);
        app.adopt(first);  // adopting twice does not delete twice
        app.adopt(nullptr);
        // create adopts the new widget as well, which is why it appears in owned() below.
        window = app.create<QWidget>();
        tracked(window, QStringLiteral("window"));
        EXPECT_EQ(window->parent(), nullptr);

        delete early;  // as the library's shutdown routine would
        // The deleted object has left the list by itself, the null was not taken, and the object
        // adopted twice stands once, at its first place.
        EXPECT_EQ(app.owned(), (QList<QObject*>{first, child, parent, window}));
    }
    EXPECT_TRUE(window.isNull());
    // After "early", the order is the reverse of adoption: window, parent, first. "child" follows
    // "parent" because a QObject emits destroyed before it deletes its children.
    EXPECT_EQ(destroyed, (QStringList{QStringLiteral("early"), QStringLiteral("window"),
                                      QStringLiteral("parent"), QStringLiteral("child"),
                                      QStringLiteral("first")}));
}

TEST(ApplicationOwnershipTest, OneApplicationAtATimeWithItsOwnHiddenHandle) {
    EXPECT_EQ(ui::Application::instance(), nullptr);
    QPointer<QWidget> handle;
    {
        ui::Application app;
        EXPECT_EQ(ui::Application::instance(), &app);
        // The refused second application must leave the first registered, which the next line
        // checks.
        EXPECT_THROW(ui::Application(), std::logic_error);
        EXPECT_EQ(ui::Application::instance(), &app);

        // The handle is made on the first ensureHandle call, and later calls return the same
        // widget.
        EXPECT_FALSE(app.hasHandle());
        handle = app.ensureHandle();
        EXPECT_EQ(app.ensureHandle(), handle);
        EXPECT_TRUE(app.hasHandle());
        EXPECT_EQ(handle->parent(), nullptr);
        EXPECT_FALSE(handle->isVisible());
    }
    // The handle has no parent to delete it, so it is the application's end that destroys it.
    EXPECT_TRUE(handle.isNull());
    EXPECT_EQ(ui::Application::instance(), nullptr);
    // Once the first has gone and instance() is null again, a new application can be created.
    ui::Application again;
    EXPECT_EQ(ui::Application::instance(), &again);
}

}  // namespace
