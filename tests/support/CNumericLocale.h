#pragma once

#include <clocale>
#include <string>

// Switches the C library's number functions to another locale for a scope, as
// a user's desktop does at start (Qt applies the environment's locale), and
// puts the previous one back. The users run pt_BR.UTF-8, where printf and
// strtod write and read a decimal comma.
class CNumericLocale {
public:
    explicit CNumericLocale(const char* name = "pt_BR.UTF-8")
        : previous_(std::setlocale(LC_NUMERIC, nullptr)),
          active_(std::setlocale(LC_NUMERIC, name) != nullptr) {}
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

    // False when the locale is not installed (scripts/install-deps makes it).
    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_;
};
