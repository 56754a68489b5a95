// The window bases run a descendant's FormCreate once the window is made and
// its FormDestroy before it is torn down, through the application's dispatcher.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <stdexcept>

#include "C_Form5.h"
#include "C_Global_Form5.h"
#include "C_Print_Form.h"
#include "QtPrinters.h"
#include "ui/Application.h"
#include "ui/FormLifecycle.h"

namespace {

// A descendant that writes down when its handlers run, and may fail in them.
template <class Base>
struct Recording : Base {
    QStringList& log;
    bool fail = false;

    explicit Recording(QStringList& log, bool fail = false) : log(log), fail(fail) {}
    void FormCreate(QObject* sender) override {
        Base::FormCreate(sender);
        log << QStringLiteral("create");
        if (fail) throw std::runtime_error("falhou ao criar");
    }
    void FormDestroy(QObject* sender) override {
        Base::FormDestroy(sender);
        log << QStringLiteral("destroy");
        if (fail) throw std::runtime_error("falhou ao destruir");
    }

protected:
    void showEvent(QShowEvent* event) override {
        log << QStringLiteral("show");
        Base::showEvent(event);
    }
};

template <class Base>
class FormLifecycleTest : public ::testing::Test {
protected:
    using Window = Recording<Base>;
    QStringList log;
    QStringList errors;  // "message|sender's class" of what reached the hook
    // Last, so that the windows it still owns are freed while the lists live.
    std::unique_ptr<ui::Application> app = std::make_unique<ui::Application>();

    FormLifecycleTest() {
        app->setExceptionHook([this](QObject* sender, const std::exception& e) {
            errors << QString::fromUtf8(e.what()) + u'|' +
                          QLatin1String(sender ? sender->metaObject()->className() : "null");
        });
    }
};

using Bases = ::testing::Types<TF_Global_Form5, TF_Single_Form5, TF_Print_Form>;
TYPED_TEST_SUITE(FormLifecycleTest, Bases);

TYPED_TEST(FormLifecycleTest, MadeByTheApplicationTheHandlersRunOnceThroughTheDispatcher) {
    using Window = typename TestFixture::Window;
    auto* w = this->app->template create<Window>(this->log);
    EXPECT_EQ(this->log, QStringList{QStringLiteral("create")});  // before create() returns
    QCoreApplication::processEvents();
    EXPECT_EQ(this->log.count(QStringLiteral("create")), 1);

    ui::release(w);
    EXPECT_EQ(this->log, (QStringList{QStringLiteral("create"), QStringLiteral("destroy")}));
    EXPECT_TRUE(this->errors.isEmpty());
}

TYPED_TEST(FormLifecycleTest, TheirErrorsReachTheExceptionHookWithTheWindowAsSender) {
    using Window = typename TestFixture::Window;
    const QString className = QLatin1String(TypeParam::staticMetaObject.className());
    auto* w = this->app->template create<Window>(this->log, true);
    ASSERT_EQ(this->errors, QStringList{QStringLiteral("falhou ao criar|") + className});
    w->deleteLater();  // the window closes the way a released one does
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(this->errors, (QStringList{QStringLiteral("falhou ao criar|") + className,
                                         QStringLiteral("falhou ao destruir|") + className}));
}

TYPED_TEST(FormLifecycleTest, MadeDirectlyFormCreateRunsAtTheFirstEventsOrAtTheShowing) {
    using Window = typename TestFixture::Window;
    {
        Window hidden(this->log);  // never shown
        EXPECT_TRUE(this->log.isEmpty());
        QCoreApplication::processEvents();
        EXPECT_EQ(this->log, QStringList{QStringLiteral("create")});
    }
    this->log.clear();
    Window shown(this->log);
    shown.show();
    EXPECT_EQ(this->log, (QStringList{QStringLiteral("create"), QStringLiteral("show")}));
    QCoreApplication::processEvents();
    EXPECT_EQ(this->log.count(QStringLiteral("create")), 1);
}

TYPED_TEST(FormLifecycleTest, TheApplicationFreesTheWindowsItOwnsThroughFormDestroy) {
    using Window = typename TestFixture::Window;
    this->app->template create<Window>(this->log);
    this->app.reset();  // as when the library is unloaded
    EXPECT_EQ(this->log, (QStringList{QStringLiteral("create"), QStringLiteral("destroy")}));
}

}  // namespace
