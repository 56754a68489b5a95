/*
 * Keeps the library's single application object, which owns adopted objects, turns exceptions from
 * event handlers into messages and shows the message boxes. An exception passes from
 * handleException() to report(), then to the installed hook or to showStandardError(). Every box
 * goes through showMessage(), which holds it, hands it to the observer or shows it, in that order
 * of precedence.
 */
#include "Application.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <stdexcept>
#include <utility>

#include "SilentAbort.h"

namespace ui {
namespace {

Application* current = nullptr;

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Information:
            return QMessageBox::Information;
    }
    // Reached only by a value outside the enumerators.
    return QMessageBox::NoIcon;
}

}  // namespace

Application::Application() {
    if (current) throw std::logic_error("The library already has its ui::Application");
    current = this;
}

Application::~Application() {
    // Taking the last one out before deleting it keeps the list right should a
    // destructor adopt or delete other owned objects.
    while (!owned_.isEmpty())
        release(owned_.takeLast().data());
    // The handle goes after the owned objects, and instance() keeps answering until both are gone,
    // so destructors that run here can still reach the application.
    delete handle_.data();
    current = nullptr;
}

Application* Application::instance() {
    return current;
}

// Entries whose object was deleted elsewhere have turned null and are dropped here, which keeps
// the list from growing with dead pointers.
void Application::adopt(QObject* object) {
    if (!object) return;
    owned_.removeIf([](const QPointer<QObject>& p) { return p.isNull(); });
    if (owned_.contains(object)) return;
    owned_.append(object);
}

QList<QObject*> Application::owned() const {
    QList<QObject*> objects;
    for (const auto& object : owned_)
        if (object) objects.append(object.data());
    return objects;
}

void Application::processEvents() {
    QCoreApplication::processEvents();
}

// The QPointer turns null if the widget is deleted elsewhere, and the next call then makes a new
// one.
QWidget* Application::ensureHandle() {
    if (handle_) return handle_;
    handle_ = new QWidget;
    handle_->setObjectName(QStringLiteral("ApplicationHandle"));
    return handle_;
}

// `error` must hold an exception, since rethrowing a null pointer is undefined. SilentAbort is
// caught first because the first matching handler wins, and nothing may escape a noexcept function
// without ending the program.
void Application::handleException(QObject* sender, std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        report(sender, e);
    } catch (...) {
        report(sender, std::runtime_error("Unknown error"));
    }
}

void Application::report(QObject* sender, const std::exception& error) noexcept {
    if (!exceptionHook_) {
        showStandardError(error);
        return;
    }
    // A copy, so that a hook which replaces or clears itself stays alive while it runs.
    const ExceptionHook hook = exceptionHook_;
    try {
        hook(sender, error);
    } catch (const SilentAbort&) {
    } catch (const std::exception& hookError) {
        // The hook's own error goes straight to the standard box; sending it through report()
        // would call the failing hook again.
        showStandardError(hookError);
    } catch (...) {
        showStandardError(std::runtime_error("Unknown error"));
    }
}

void Application::showStandardError(const std::exception& error) noexcept {
    const QString text = QString::fromUtf8(error.what());
    try {
        showError(text, title_);
    } catch (...) {
        // Only an observer can throw here; the message must not be lost.
        qCritical().noquote() << "Unreported error:" << text;
    }
}

void Application::showError(const QString& text, const QString& caption) {
    showMessage(MessageKind::Error, text, caption);
}

void Application::showWarning(const QString& text, const QString& caption) {
    showMessage(MessageKind::Warning, text, caption);
}

void Application::showInformation(const QString& text, const QString& caption) {
    showMessage(MessageKind::Information, text, caption);
}

void Application::showHeldMessages() {
    // Holding must end before the loop, or showMessage() would put each message back into held_.
    // The list is emptied first because a box runs an event loop, in which this method could be
    // called again.
    holding_ = false;
    const QList<Message> messages = std::exchange(held_, {});
    for (const Message& m : messages)
        showMessage(m.kind, m.text, m.caption);
}

void Application::showMessage(MessageKind kind, const QString& text, const QString& caption) {
    if (holding_) {
        // The caption is stored as given; an empty one is resolved when the message is shown, so a
        // title set in the meantime is used.
        held_.append({kind, text, caption});
        return;
    }
    const QString shownCaption = caption.isEmpty() ? messageCaption() : caption;
    if (messageObserver_) {
        // As with the exception hook, a copy stays alive if the observer replaces or clears itself
        // during the call.
        const MessageObserver observer = messageObserver_;
        observer(kind, shownCaption, text);
        return;
    }
    // Remembered for the next box, which may open before any window is active again.
    lastMessageParent_ = messageParent();
    QMessageBox box(iconOf(kind), shownCaption, text, QMessageBox::Ok, lastMessageParent_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// The active window; else the modal one; else, as right after a box closes
// no window is active yet, the window the previous box went over.
QWidget* Application::messageParent() const {
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // The QPointer is null once that window is destroyed, and a hidden window is passed over as
    // well.
    if (lastMessageParent_ && lastMessageParent_->isVisible()) return lastMessageParent_;
    return nullptr;
}

QString messageCaption() {
    const Application* app = Application::instance();
    if (app && !app->title().isEmpty()) return app->title();
    return QGuiApplication::applicationDisplayName();
}

}  // namespace ui
