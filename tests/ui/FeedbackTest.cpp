// The wait cursor and the system beep.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <stdexcept>

#include "ui/Beep.h"
#include "ui/WaitCursor.h"

namespace {

// Qt keeps override cursors on a stack, so the inner guard must take off only its own entry and
// leave the outer one showing.
TEST(WaitCursorTest, RestoresTheCursorOnEveryWayOutNestedGuardsIncluded) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        ui::WaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        { ui::WaitCursor inner; }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Unwinding destroys the outer guard before the catch block is entered.
        throw std::runtime_error("falhou");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BeepTest, CountsEveryBeep) {
    // Compared as a difference, because the count may not start at zero here.
    const int before = ui::beepCount();
    ui::beep();
    ui::beep();
    EXPECT_EQ(ui::beepCount(), before + 2);
}

}  // namespace
