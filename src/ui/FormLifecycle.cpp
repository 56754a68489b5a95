/*
 * Runs a window's two handlers at most once each by moving its stage forward from Made to Created
 * to Destroyed. The constructor's posted event, the first Show and a direct call all lead to
 * formCreated(), and the first to arrive wins.
 */
#include "FormLifecycle.h"

#include <QCoreApplication>
#include <QWidget>

#include "Application.h"

namespace ui {

FormLifecycle::FormLifecycle(QWidget* window) : window_(window) {
    // Delivered once the constructors are done and events are processed; a
    // window deleted before that takes the event with it.
    QCoreApplication::postEvent(window, new QEvent(createEventType()));
}

void FormLifecycle::FormCreate(QObject*) {
}

void FormLifecycle::FormDestroy(QObject*) {
}

void FormLifecycle::formCreated() {
    if (stage_ != Stage::Made) return;
    // Changed before the handler runs, so a FormCreate that shows the window or processes events
    // cannot start itself again.
    stage_ = Stage::Created;
    dispatchEvent(window_, [this] { FormCreate(window_); });
}

void FormLifecycle::formDestroying() {
    const bool created = stage_ == Stage::Created;
    // Set even if FormCreate never ran: a creation event arriving later then does nothing.
    stage_ = Stage::Destroyed;
    if (created) dispatchEvent(window_, [this] { FormDestroy(window_); });
}

bool FormLifecycle::lifecycleEvent(QEvent* event) {
    if (event->type() == createEventType()) {
        formCreated();
        return true;
    }
    if (event->type() == QEvent::Show) formCreated();
    if (event->type() == QEvent::DeferredDelete) formDestroying();
    return false;
}

QEvent::Type FormLifecycle::createEventType() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void release(QObject* object) {
    if (auto* form = dynamic_cast<FormLifecycle*>(object)) form->formDestroying();
    delete object;
}

}  // namespace ui
