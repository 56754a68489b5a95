#pragma once

#include <QEvent>
#include <memory>
#include <utility>

class QObject;
class QWidget;

namespace ui {

// The creation and destruction handlers of a library window, run where a
// descendant's overrides are in force (never from a constructor or a
// destructor), each once, through the dispatcher of the live
// ui::Application, so that what they throw reaches its exception hook:
//
// - FormCreate once the window is fully made: at once when it is made by
//   ui::make() or ui::Application::create(), the way to make one. A window
//   made otherwise has it at the first event processing after its
//   construction or inside its first showing, whichever comes first; that
//   is late (a FormCreate that processes events may run what the caller
//   scheduled for the window's event loop before the loop starts);
// - FormDestroy before the window is torn down, when it is freed by
//   ui::release() (as its owner ui::Application frees it) or by
//   deleteLater(). A window deleted directly skips it, since its
//   descendant's part is gone by then; FormDestroy never runs without
//   FormCreate having run.
//
// A window base derives from it besides its widget class and passes its
// events through lifecycleEvent() first.
class FormLifecycle {
public:
    virtual ~FormLifecycle() = default;
    FormLifecycle(const FormLifecycle&) = delete;
    FormLifecycle& operator=(const FormLifecycle&) = delete;

    // Empty here; a descendant's override calls its base's first.
    virtual void FormCreate(QObject* sender);
    virtual void FormDestroy(QObject* sender);

    // Runs FormCreate unless it has run.
    void formCreated();
    // Runs FormDestroy if FormCreate ran and FormDestroy has not.
    void formDestroying();

protected:
    // `window` is the window itself, its widget part already made.
    explicit FormLifecycle(QWidget* window);
    // For the window's event(): runs the handler that `event` calls for;
    // true when the event was the lifecycle's own and is used up.
    bool lifecycleEvent(QEvent* event);

private:
    enum class Stage { Made, Created, Destroyed };
    static QEvent::Type createEventType();

    QWidget* window_;
    Stage stage_ = Stage::Made;
};

// Frees `object`; a library window runs its FormDestroy first.
void release(QObject* object);

// A std::unique_ptr deleter that frees through release().
struct Release {
    void operator()(QObject* object) const { release(object); }
};

// Makes a library window that the caller owns: its FormCreate runs before
// this returns, its FormDestroy when the pointer frees it.
template <class W, class... Args>
std::unique_ptr<W, Release> make(Args&&... args) {
    std::unique_ptr<W, Release> window(new W(std::forward<Args>(args)...));
    window->formCreated();
    return window;
}

}  // namespace ui
