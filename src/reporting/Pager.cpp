#include "Pager.h"

#include <QCoreApplication>
#include <limits>
#include <utility>

#include "Document.h"
#include "LayoutContext.h"
#include "RunState.h"

namespace reporting {

Pager::Pager(LayoutContext& context, PageGeometry geometry, PageFrame& frame,
             std::function<void(int index)> pageDone)
    : context_(context), geometry_(geometry), frame_(frame), pageDone_(std::move(pageDone)) {
}

Pager::~Pager() = default;

void Pager::startPage(const std::shared_ptr<const RunState>& state) {
    page_ = std::make_unique<Page>(++number_, geometry_.width, geometry_.height);
    hasBody_ = false;
    pageNodePending_ = context_.outline;
    cursor_ = geometry_.top;
    bodyBottom_ = geometry_.height - geometry_.bottom - frame_.footerRoom();
    if (std::optional<LayoutBlock> header = frame_.pageHeader())
        drawAtCursor(*header, header->height);
    if (state)
        for (const auto& repeated : state->repeatedHeaders)
            drawAtCursor(*repeated, repeated->height);
    pageRoom_ = bodyBottom_ - cursor_;
}

void Pager::drawAtCursor(const LayoutBlock& block, Micro height) {
    block.drawOn(*page_, geometry_.left, cursor_);
    cursor_ += height;
}

void Pager::add(LayoutBlock block, Flow flow) {
    if (!kept_.empty()) {
        kept_.back().add(std::move(block), flow);
        return;
    }
    if (!page_) startPage(placed_);
    const bool keepsWithNext = flow == Flow::KeepWithNext || flow == Flow::KeepWithFirstLine;
    if (keepsWithNext || waiting_.waiting()) {
        waiting_.add(std::move(block), flow);
        if (!waiting_.waiting()) placeWaiting();
        return;
    }
    if (flow == Flow::KeepWithPrevious && holding_) {
        held_.add(std::move(block), flow);
        return;
    }
    hold(std::move(block));
}

void Pager::hold(LayoutBlock block) {
    if (!holdsBlocks_) {
        if (block.height > 0 || !block.isEmpty() || !block.states().empty()) place(block);
        return;
    }
    // A block that draws nothing (a mark of the run's state) goes with the one held.
    if (holding_ && block.height == 0 && block.isEmpty()) {
        held_.add(std::move(block));
        return;
    }
    placeHeld();
    held_.add(std::move(block));
    holding_ = true;
    heldDepth_ = context_.outlineDepth;
}

// The held block lists in the outline under the groups it was laid out in,
// though the run may have closed them since.
void Pager::placeHeld() {
    if (!holding_) return;
    holding_ = false;
    LayoutBlock held = held_.take();
    if (held.height <= 0 && held.isEmpty() && held.states().empty()) return;
    const int depth = std::exchange(context_.outlineDepth, heldDepth_);
    place(held);
    context_.outlineDepth = depth;
}

void Pager::placeWaiting() {
    hold(waiting_.take());
}

void Pager::place(LayoutBlock& block) {
    for (;;) {
        if (const std::optional<Micro> forced = block.firstBreak()) {
            if (*forced > 0) {
                LayoutBlock head = block.takeTop(*forced, std::numeric_limits<Micro>::max());
                place(head);
                continue;
            }
            block.dropBreaksAtTop();
            if (hasBody_) breakPage(block);
            continue;
        }
        const Micro room = bodyBottom_ - cursor_;
        if (block.height <= room) {
            drawBody(block, block.height);
            return;
        }
        if (hasBody_ && room > 0 && block.fillsRoom) {
            if (std::optional<LayoutBlock> top = block.splitOff(room, pageRoom_)) {
                drawBody(*top, top->height);
                breakPage(block);
                continue;
            }
        }
        if (hasBody_ && (block.height <= pageRoom_ || room <= 0)) {
            breakPage(block);
            continue;
        }
        // A header as tall as the page leaves no room at all: the block
        // overflows the page rather than the run never ending.
        if (room <= 0) {
            drawBody(block, block.height);
            return;
        }
        std::optional<LayoutBlock> top = block.splitOff(room, pageRoom_);
        if (!top && hasBody_) {
            breakPage(block);
            continue;
        }
        // A fresh page cannot keep its ranges whole: split between lines, or
        // with nothing whole at all, at the room's edge.
        if (!top) top = block.splitOffGivingUpKeeps(room, pageRoom_);
        if (!top) top = block.takeTop(room, 0);
        drawBody(*top, top->height);
        if (block.height <= 0 && block.isEmpty()) return;
        breakPage(block);
    }
}

void Pager::breakPage(const LayoutBlock& next) {
    finishPage();
    const std::shared_ptr<const RunState> state = next.stateAtTop();
    startPage(state ? state : placed_);
}

// The nodes of the groups the block opens come before the page's, so that a
// page opened by a group's header lists under that group; the nodes below the
// page's level (its sub-reports') come after it, under the page they print on.
void Pager::drawBody(const LayoutBlock& block, Micro height) {
    for (const OutlineMark& m : block.outline()) {
        if (m.level > context_.outlineDepth) addPageNode();
        context_.document.addOutline({m.title, number_ - 1, m.level});
    }
    addPageNode();
    drawAtCursor(block, height);
    // A band placed makes the page one with a body, whether it drew or not.
    hasBody_ = hasBody_ || height > 0 || !block.isEmpty();
    if (!block.states().empty()) {
        placed_ = block.states().back().state;
        context_.placed = placed_;
    }
}

void Pager::addPageNode() {
    if (!pageNodePending_) return;
    pageNodePending_ = false;
    context_.document.addOutline(
        {QCoreApplication::translate("reporting::Pager", "Página %1").arg(number_), number_ - 1,
         context_.outlineDepth});
}

// Headers waiting for their line go on to the new page with it.
void Pager::newPage() {
    if (!kept_.empty()) {
        kept_.back().markBreak();
        return;
    }
    placeHeld();
    if (!page_ || !hasBody_) return;
    finishPage();
    startPage(placed_);
}

// A group kept together takes the headers waiting above it along.
void Pager::beginKeep() {
    BlockStack stack;
    if (kept_.empty()) {
        placeHeld();
        std::swap(stack, waiting_);
    }
    kept_.push_back(std::move(stack));
}

void Pager::endKeep() {
    if (kept_.empty()) return;
    LayoutBlock group = std::move(kept_.back().result());
    kept_.pop_back();
    group.addKeep(0, group.height);
    add(std::move(group));
}

void Pager::finish() {
    while (!kept_.empty())
        endKeep();
    if (!page_) startPage(placed_);
    if (waiting_.waiting()) placeWaiting();
    placeHeld();
    finishPage();
}

// The footer keeps to its room: what it grows beyond the page's foot is cut.
void Pager::finishPage() {
    if (std::optional<LayoutBlock> footer = frame_.pageFooter()) {
        cursor_ = bodyBottom_;
        footer->clipBelow(geometry_.height - geometry_.bottom - bodyBottom_);
        drawAtCursor(*footer, footer->height);
    }
    addPageNode();
    page_->squeeze();
    context_.document.addPage(std::shared_ptr<const Page>(std::move(page_)));
    pageDone_(number_ - 1);
}

}  // namespace reporting
