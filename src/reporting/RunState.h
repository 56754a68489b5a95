#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "LayoutBlock.h"

namespace reporting {

class DBCalc;

// How far the main report's run has come at a point of its body: the
// headers of the open groups that print again under a page break there, and
// the running sums of the page header and footer, counting the rows printed
// up to that point.
struct RunState {
    std::vector<std::shared_ptr<const LayoutBlock>> repeatedHeaders;
    std::vector<std::pair<const DBCalc*, double>> frameSums;

    double frameSum(const DBCalc* calc) const {
        for (const auto& [c, sum] : frameSums)
            if (c == calc) return sum;
        return 0;
    }
};

}  // namespace reporting
