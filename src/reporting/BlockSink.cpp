#include "BlockSink.h"

namespace reporting {

// Each band stays whole across a page break unless it is taller than a page.
void BlockStack::add(LayoutBlock block) {
    result_.append(block, 0, result_.height);
    result_.addKeep(result_.height, result_.height + block.height);
    result_.height += block.height;
}

void BlockStack::beginKeep() {
    keepStarts_.push_back(result_.height);
}

void BlockStack::endKeep() {
    if (keepStarts_.empty()) return;
    result_.addKeep(keepStarts_.back(), result_.height);
    keepStarts_.pop_back();
}

}  // namespace reporting
