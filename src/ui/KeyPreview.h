#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

// Called with the focused control and the key; returns true when it used the
// key up, so that the control never sees it.
using KeyPreviewHandler = std::function<bool(QWidget* focused, QKeyEvent* key)>;

// Key preview for a form: every key pressed in one of its controls reaches
// `handler` before the control. Lives as long as the form.
void installKeyPreview(QWidget* form, KeyPreviewHandler handler);

}  // namespace ui
