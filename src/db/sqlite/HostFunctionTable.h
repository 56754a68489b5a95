#pragma once

#include <span>

#include "HostCall.h"

namespace db::sqlite {

// One host function as SQLite sees it. Calls with another number of
// arguments fail with the host's error.
struct HostFunction {
    const char* name;
    int minArguments;
    int maxArguments;  // -1: any number
    void (*call)(HostCall&);
    bool deterministic = true;
};

// The functions by concern, each list kept next to its functions.
std::span<const HostFunction> conversionFunctions();
std::span<const HostFunction> textFunctions();
std::span<const HostFunction> regexpFunctions();
std::span<const HostFunction> numberFunctions();
std::span<const HostFunction> mathFunctions();
std::span<const HostFunction> dateFunctions();
std::span<const HostFunction> calendarFunctions();
std::span<const HostFunction> sessionFunctions();

}  // namespace db::sqlite
