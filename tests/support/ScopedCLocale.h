#pragma once

#include <clocale>
#include <string>

// Switches one category of the C library's locale for the life of the guard
// and puts the previous setting back. Qt applies the user's locale (LANG) at
// start; with this a test runs under the one users have (pt_BR, where the C
// number functions use a decimal comma) whatever the suite runs under.
class ScopedCLocale {
public:
    ScopedCLocale(int category, const char* name) : category_(category) {
        if (const char* current = std::setlocale(category, nullptr)) previous_ = current;
        active_ = std::setlocale(category, name) != nullptr;
    }
    ~ScopedCLocale() {
        if (active_) std::setlocale(category_, previous_.c_str());
    }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

    // False when the locale is not installed; nothing changed then.
    bool active() const { return active_; }

private:
    int category_;
    std::string previous_;
    bool active_ = false;
};
