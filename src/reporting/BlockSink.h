#pragma once

#include <optional>
#include <vector>

#include "LayoutBlock.h"

namespace reporting {

// Whether a block may end or start a page: a group header never stands alone
// at the foot of one, it keeps with the first line of the rows that follow
// it; a sub-report's title keeps with the first line drawn under it, whichever
// band draws it (a group header's, when the rows are printed in their
// headers); a group's totals keep their first line with the last line above.
enum class Flow : std::uint8_t { Normal, KeepWithNext, KeepWithFirstLine, KeepWithPrevious };

// Where the bands of a report body go as they are laid out: the pages of
// the main report, or the growing block of a sub-report.
class BlockSink {
public:
    virtual ~BlockSink() = default;

    virtual void add(LayoutBlock block, Flow flow = Flow::Normal) = 0;
    // The next block starts a page (where there are pages).
    virtual void newPage() = 0;
    // The blocks added until the matching endKeep stay on one page when they fit.
    virtual void beginKeep() = 0;
    virtual void endKeep() = 0;
};

// Stacks the blocks one under the other into one block (a sub-report's).
class BlockStack : public BlockSink {
public:
    void add(LayoutBlock block, Flow flow = Flow::Normal) override;
    void newPage() override {}
    void beginKeep() override;
    void endKeep() override;

    LayoutBlock& result() { return result_; }
    // Whether a block added last waits for the next one to keep with.
    bool waiting() const { return waitingTop().has_value(); }
    // The next block starts a page: where the headers waiting begin, or at
    // the end.
    void markBreak();
    // Hands the stack over and starts it anew.
    LayoutBlock take();

private:
    // Where the blocks waiting for a line begin.
    std::optional<Micro> waitingTop() const;

    LayoutBlock result_;
    std::vector<Micro> keepStarts_;
    std::optional<Micro> waitingTop_;  // headers waiting for the rows' first line
    std::optional<Micro> titleTop_;    // a title waiting for any first line
    std::optional<Micro> lastTop_;     // where the last block that drew begins
};

}  // namespace reporting
