#pragma once

#include <optional>
#include <vector>

#include "LayoutBlock.h"

namespace reporting {

// Whether a block may end a page: a group header never stands alone at the
// foot of one, it keeps with the first line of what follows it.
enum class Flow : std::uint8_t { Normal, KeepWithNext };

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
    bool waiting() const { return waitingTop_.has_value(); }
    // The next block starts a page: where the headers waiting begin, or at
    // the end.
    void markBreak();
    // Hands the stack over and starts it anew.
    LayoutBlock take();

private:
    LayoutBlock result_;
    std::vector<Micro> keepStarts_;
    std::optional<Micro> waitingTop_;
};

}  // namespace reporting
