/*
 * Counts a beep, then passes it on to QApplication's own.
 */
#include "Beep.h"

#include <QApplication>

namespace ui {
namespace {

int beeps = 0;

}  // namespace

void beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() {
    return beeps;
}

}  // namespace ui
