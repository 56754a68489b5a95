#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `retranslate` now and again whenever `window` receives
// QEvent::LanguageChange (a catalog installed or removed). Each class of a
// window hierarchy registers its own function; they run in the order they were
// registered, so a base class sets its texts before a descendant overrides them.
void retranslateOnLanguageChange(QWidget* window, std::function<void()> retranslate);

}  // namespace ui
