#pragma once

#include <vector>

#include "LayoutBlock.h"

namespace reporting {

// Where the bands of a report body go as they are laid out: the pages of
// the main report, or the growing block of a sub-report.
class BlockSink {
public:
    virtual ~BlockSink() = default;

    virtual void add(LayoutBlock block) = 0;
    // The next block starts a page (where there are pages).
    virtual void newPage() = 0;
    // The blocks added until the matching endKeep stay on one page when they fit.
    virtual void beginKeep() = 0;
    virtual void endKeep() = 0;
};

// Stacks the blocks one under the other into one block (a sub-report's).
class BlockStack : public BlockSink {
public:
    void add(LayoutBlock block) override;
    void newPage() override {}
    void beginKeep() override;
    void endKeep() override;

    LayoutBlock& result() { return result_; }

private:
    LayoutBlock result_;
    std::vector<Micro> keepStarts_;
};

}  // namespace reporting
