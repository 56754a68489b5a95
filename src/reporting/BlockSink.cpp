#include "BlockSink.h"

#include <algorithm>

namespace reporting {

// Each band stays whole across a page break unless it is taller than a page
// or says by its own kept ranges where it may break.
void BlockStack::add(LayoutBlock block, Flow flow) {
    const Micro top = result_.height;
    result_.append(block, 0, top);
    if (block.fillsRoom)
        result_.fillsRoom = true;
    else
        result_.addKeep(top, top + block.height);
    result_.height += block.height;
    // A block that takes no room and draws nothing does not end the wait.
    if (block.height == 0 && block.opCount() == 0) return;
    if (flow == Flow::KeepWithPrevious && lastTop_)
        result_.addKeep(*lastTop_, top + block.firstLineBottom());
    lastTop_ = top;
    if (titleTop_) {
        result_.addKeep(*titleTop_, top + block.firstLineBottom());
        titleTop_.reset();
    }
    if (flow == Flow::KeepWithFirstLine) {
        titleTop_ = top;
        return;
    }
    if (flow == Flow::KeepWithNext) {
        if (!waitingTop_) waitingTop_ = top;
        return;
    }
    if (!waitingTop_) return;
    result_.addKeep(*waitingTop_, top + block.firstLineBottom());
    waitingTop_.reset();
}

void BlockStack::beginKeep() {
    keepStarts_.push_back(result_.height);
}

void BlockStack::endKeep() {
    if (keepStarts_.empty()) return;
    result_.addKeep(keepStarts_.back(), result_.height);
    keepStarts_.pop_back();
}

std::optional<Micro> BlockStack::waitingTop() const {
    if (titleTop_ && waitingTop_) return std::min(*titleTop_, *waitingTop_);
    return titleTop_ ? titleTop_ : waitingTop_;
}

void BlockStack::markBreak() {
    result_.addBreak(waitingTop().value_or(result_.height));
}

LayoutBlock BlockStack::take() {
    LayoutBlock taken = std::move(result_);
    *this = BlockStack();
    return taken;
}

}  // namespace reporting
