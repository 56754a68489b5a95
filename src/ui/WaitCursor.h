#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace ui {

// Shows the hourglass while it lives; the previous cursor comes back on every
// way out of the scope, exceptions included. Guards nest.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ui
