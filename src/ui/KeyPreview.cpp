/*
 * Filters the application's events so that a form's handler gets a key press before the focused
 * control does, and can stop it there.
 */
#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace ui {
namespace {

// Sees the keys of the whole application and hands on those meant for its form.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget* form, KeyPreviewHandler handler)
        : QObject(form), form_(form), handler_(std::move(handler)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* target = qobject_cast<QWidget*>(watched);
        // Qt offers an unused key to the control's parents in turn; accepting the focused widget
        // alone keeps the handler from seeing one key press several times.
        if (!target || target != QApplication::focusWidget()) return false;
        if (target != form_ && !form_->isAncestorOf(target)) return false;
        return handler_(target, static_cast<QKeyEvent*>(event));
    }

private:
    QWidget* form_;
    KeyPreviewHandler handler_;
};

}  // namespace

void installKeyPreview(QWidget* form, KeyPreviewHandler handler) {
    new KeyPreview(form, std::move(handler));
}

}  // namespace ui
