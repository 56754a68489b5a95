#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "BlockSink.h"

namespace reporting {

class Document;
class Page;
struct LayoutContext;

// What frames every page: its header and footer bands, and the group headers
// printed again under the header.
class PageFrame {
public:
    virtual ~PageFrame() = default;

    virtual std::optional<LayoutBlock> pageHeader() = 0;
    virtual std::optional<LayoutBlock> pageFooter() = 0;
    // The room kept at the foot of every page for its footer.
    virtual Micro footerRoom() = 0;
};

// The page size and margins, in thousandths of a millimetre.
struct PageGeometry {
    Micro width = 0, height = 0;
    Micro left = 0, top = 0, right = 0, bottom = 0;
};

// Fills pages with the main report's blocks, top to bottom. A block that
// does not fit in the room left moves to the next page (the page footer
// closes the page it leaves); one that fits exactly stays; one taller than
// a page is split between its lines and continues on the following pages.
// A block that keeps with the next waits for it. In a report whose bands
// may keep with the line above them, each block is held until the next
// arrives. Each page gets an outline
// node, under the group it continues; under its header go the headers the
// run's state at the top of its body says are printed again.
class Pager : public BlockSink {
public:
    Pager(LayoutContext& context, PageGeometry geometry, PageFrame& frame,
          std::function<void(int index)> pageDone);
    ~Pager() override;

    void add(LayoutBlock block, Flow flow = Flow::Normal) override;
    void newPage() override;
    void beginKeep() override;
    void endKeep() override;

    // Holds each block until the next arrives: a report with bands that keep
    // with the line above them (its group totals).
    void holdEachBlock() { holdsBlocks_ = true; }

    // Opens a page whose body goes on in `state`.
    void startPage(const std::shared_ptr<const RunState>& state = {});
    // Closes the last page (opening one first when there is none).
    void finish();

private:
    void place(LayoutBlock& block);
    // Places the block held so far and holds `block` in its stead.
    void hold(LayoutBlock block);
    void placeHeld();
    void placeWaiting();
    void breakPage(const LayoutBlock& next);
    void drawBody(const LayoutBlock& block, Micro height);
    void drawAtCursor(const LayoutBlock& block, Micro height);
    void addPageNode();
    void finishPage();

    LayoutContext& context_;
    PageGeometry geometry_;
    PageFrame& frame_;
    std::function<void(int)> pageDone_;
    std::unique_ptr<Page> page_;
    int number_ = 0;
    Micro cursor_ = 0;      // where the next block goes
    Micro bodyBottom_ = 0;  // where the footer's room begins
    Micro pageRoom_ = 0;    // the body's room on a page
    bool hasBody_ = false;
    bool pageNodePending_ = false;
    std::vector<BlockStack> kept_;
    BlockStack waiting_;  // headers waiting for the line they keep with
    BlockStack held_;     // the last block, and those keeping with it
    bool holding_ = false;
    bool holdsBlocks_ = false;
    int heldDepth_ = 0;                       // the group depth the held block was laid out at
    std::shared_ptr<const RunState> placed_;  // the state where the body placed so far ends
};

}  // namespace reporting
