#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "FormLifecycle.h"

namespace ui {

enum class MessageKind { Error, Warning, Information };

// The library's application object, one per library and distinct from the
// host's QApplication (which must exist before it). The library creates it at
// start-up and destroys it when it is unloaded; while it lives, instance()
// returns it, and a second one cannot be made.
//
// It owns the library-wide windows and objects, runs every event handler of a
// library window through one dispatcher (see dispatch() and ui::bind in
// Bind.h), and shows the library's message boxes.
class Application : public QObject {
    Q_OBJECT

public:
    using ExceptionHook = std::function<void(QObject* sender, const std::exception& error)>;
    using MessageObserver =
        std::function<void(MessageKind kind, const QString& caption, const QString& text)>;

    // Throws std::logic_error when another Application lives.
    Application();
    // Frees the objects it still owns (see ui::release), the last adopted
    // first, then its window handle.
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application object, or nullptr.
    static Application* instance();

    // The caption of the library's message boxes; empty unless the library
    // sets it (see messageCaption()).
    const QString& title() const { return title_; }
    void setTitle(QString title) { title_ = std::move(title); }

    // Takes ownership of `object`. An owned object deleted elsewhere simply
    // drops out; adopting null or an owned object again does nothing.
    void adopt(QObject* object);
    // Constructs a W without parent, owned by the application; a library
    // window's FormCreate runs now, once it is fully made.
    template <class W, class... Args>
    W* create(Args&&... args) {
        auto window = std::make_unique<W>(std::forward<Args>(args)...);
        adopt(window.get());
        W* made = window.release();
        if constexpr (std::is_base_of_v<FormLifecycle, W>) made->formCreated();
        return made;
    }
    // The objects still owned, in order of adoption.
    QList<QObject*> owned() const;

    void processEvents();

    // The application's own hidden window, made on first need.
    QWidget* ensureHandle();
    bool hasHandle() const { return !handle_.isNull(); }

    // Runs `handler`; never lets an exception out. A ui::SilentAbort ends it
    // without a message; any other exception goes to the exception hook with
    // the handler's sender, or to the standard error box while no hook is
    // installed. An exception that the hook throws goes to the standard box.
    template <class F>
    void dispatch(QObject* sender, F&& handler) noexcept {
        try {
            std::forward<F>(handler)();
        } catch (...) {
            handleException(sender, std::current_exception());
        }
    }
    // Reports an exception the way dispatch() does.
    void handleException(QObject* sender, std::exception_ptr error) noexcept;

    void setExceptionHook(ExceptionHook hook) { exceptionHook_ = std::move(hook); }
    const ExceptionHook& exceptionHook() const { return exceptionHook_; }
    void clearExceptionHook() { exceptionHook_ = nullptr; }

    // Message boxes with one OK button, over the active window and modal.
    // An empty caption stands for messageCaption().
    void showError(const QString& text, const QString& caption = {});
    void showWarning(const QString& text, const QString& caption = {});
    void showInformation(const QString& text, const QString& caption = {});

    // While an observer is set, message boxes are handed to it instead of
    // being shown, so that tests see them without anyone pressing OK.
    void setMessageObserver(MessageObserver observer) { messageObserver_ = std::move(observer); }
    void clearMessageObserver() { messageObserver_ = nullptr; }
    // No one is at the screen (an unattended run): windows that would wait for
    // a click hand their message to showError instead.
    void setUnattended(bool unattended) { unattended_ = unattended; }
    bool unattended() const { return unattended_; }

    // From holdMessages() on, message boxes are kept instead of shown (while
    // the library is loaded into a host that shows no window yet);
    // showHeldMessages() shows them in order, once, and shows further ones
    // at once again.
    void holdMessages() { holding_ = true; }
    void showHeldMessages();

private:
    struct Message {
        MessageKind kind;
        QString text;
        QString caption;
    };

    void report(QObject* sender, const std::exception& error) noexcept;
    void showStandardError(const std::exception& error) noexcept;
    void showMessage(MessageKind kind, const QString& text, const QString& caption);
    QWidget* messageParent() const;

    QString title_;
    QList<QPointer<QObject>> owned_;
    QPointer<QWidget> handle_;
    QPointer<QWidget> lastMessageParent_;
    ExceptionHook exceptionHook_;
    MessageObserver messageObserver_;
    bool unattended_ = false;
    bool holding_ = false;
    QList<Message> held_;
};

// The caption of the library's message boxes: the live application object's
// title, or the program's display name while there is none.
QString messageCaption();

// Runs an event handler through the live application's dispatcher; without
// one (a window used on its own) it runs directly and its errors reach the
// caller.
template <class F>
void dispatchEvent(QObject* sender, F&& handler) {
    if (Application* app = Application::instance())
        app->dispatch(sender, std::forward<F>(handler));
    else
        std::forward<F>(handler)();
}

}  // namespace ui
