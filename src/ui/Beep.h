#pragma once

namespace ui {

// The system beep. Every beep of the library goes through here, so that tests
// can tell that one was given.
void beep();
// How many beeps were given since the library was loaded.
int beepCount();

}  // namespace ui
