#pragma once

#include <exception>

namespace ui {

// Ends an event handler without any message: the dispatcher of
// ui::Application passes over it. Code that only cleans up and rethrows may
// catch it as a std::exception; code that reports errors must let it through.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace ui
