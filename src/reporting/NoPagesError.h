#pragma once

#include <stdexcept>

#include "PageRange.h"

namespace reporting {

// A complete run gave a device nothing to print: the report had no page, or
// none in the chosen range.
class NoPagesError : public std::runtime_error {
public:
    explicit NoPagesError(PageRange range);
};

}  // namespace reporting
