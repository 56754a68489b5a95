#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

#include "Page.h"

namespace reporting {

struct RunState;

// A stretch that should not be split across pages while it fits on one.
struct KeepRange {
    Micro top = 0;
    Micro bottom = 0;
};

// An outline node to add for the page on which `y` lands.
struct OutlineMark {
    QString title;
    int level = 0;
    Micro y = 0;
};

// The run's state from `y` on, down to the next mark.
struct StateMark {
    Micro y = 0;
    std::shared_ptr<const RunState> state;
};

// A laid-out piece of a page's body (a band, with what its sub-reports
// printed, or a group kept together), in coordinates relative to its own top
// left corner, waiting to be placed on a page. A block taller than the room
// left is split between two lines of text, never through one.
class LayoutBlock {
public:
    Micro height = 0;
    // Whether the block may be split to fill the room left on a page though
    // it would fit on a fresh one (its kept ranges say where); otherwise it
    // moves on whole.
    bool fillsRoom = false;

    void addText(Micro x, Micro y, Micro w, Micro h, QStringView text, std::uint16_t style,
                 Align align);
    // The number of the page the text lands on, known once it is placed.
    void addPageNumber(Micro x, Micro y, Micro w, Micro h, std::uint16_t style, Align align);
    void addLine(Micro x1, Micro y1, Micro x2, Micro y2, Micro pen, QRgb stroke);
    void addRect(Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen, QRgb stroke);
    // A box drawn under the operations from `index` on (a region's background,
    // whose height is known once its contents are laid out).
    void insertRect(std::size_t index, Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen,
                    QRgb stroke);
    void addImage(Micro x, Micro y, Micro w, Micro h, std::uint32_t image);
    void addKeep(Micro top, Micro bottom);
    void addOutline(QString title, int level, Micro y);
    // A node for the block as a whole (a group's, on its header): it comes
    // before the nodes of what the block prints, its sub-reports'.
    void addOutlineFirst(QString title, int level);
    void addState(Micro y, std::shared_ptr<const RunState> state);

    std::size_t opCount() const { return ops_.size(); }
    bool isEmpty() const { return ops_.empty() && outline_.empty(); }
    const std::vector<OutlineMark>& outline() const { return outline_; }
    const std::vector<StateMark>& states() const { return states_; }
    // The state at the block's top, when a mark says it.
    std::shared_ptr<const RunState> stateAtTop() const;
    // Where the block's first line of operations ends (its height when it
    // draws nothing): what a header above it keeps with it. A header that
    // opens the block keeps with its own next line through its own range.
    Micro firstLineBottom() const;

    // A page break forced at `y` (a group that starts a new page, inside a
    // group kept together).
    void addBreak(Micro y);
    std::optional<Micro> firstBreak() const;
    void dropBreaksAtTop();

    // Copies `other` in at (dx, dy), its keep ranges and marks too.
    void append(const LayoutBlock& other, Micro dx, Micro dy);
    // The same drawing, without keep ranges and marks (a header printed again).
    LayoutBlock drawingOnly() const;
    // Draws the operations on `page` at (dx, dy).
    void drawOn(Page& page, Micro dx, Micro dy) const;
    // Cuts what reaches below `bottom`: boxes and lines end there, texts lose
    // what passes it, images shrink into the room; what starts below is gone.
    void clipBelow(Micro bottom);

    // Splits off the top part that fits `room` (`pageRoom` being a fresh
    // page's), never through a kept range: at the lowest point that no text
    // line (or other operation) crosses either, unless the lines that cross
    // the lowest point no kept range crosses start lower; then at that point,
    // those lines moving whole to the rest (lines of different heights side
    // by side rarely line up). Operations and ranges taller than `pageRoom`
    // cannot be kept whole and do not move the split: boxes and lines
    // continue in the rest, texts and images are cut at the split. Null when
    // nothing fits above the first thing that must stay whole; the block is
    // then intact.
    std::optional<LayoutBlock> splitOff(Micro room, Micro pageRoom);
    // The same on a fresh page that cannot keep every range whole: gives up
    // the tallest ranges first. Null when no line ends above the room's edge.
    std::optional<LayoutBlock> splitOffGivingUpKeeps(Micro room, Micro pageRoom);
    // Takes out the part above `cut` and leaves the rest: operations up to
    // `keepable` tall that cross the cut move whole to the rest, which starts
    // at the highest of them (or at the cut); taller ones are split or cut.
    LayoutBlock takeTop(Micro cut, Micro keepable);

private:
    QStringView textOf(const DrawOp& op) const;
    // Adds `op` moved down by `dy`, with `text` when it is a text.
    void push(DrawOp op, Micro dy, QStringView text);
    // Kept ranges up to `keepLimit` tall count.
    Micro lowestFreePoint(Micro from, Micro pageRoom, bool lines, Micro keepLimit) const;
    Micro cutFor(Micro room, Micro pageRoom, Micro keepLimit) const;
    Micro restOrigin(Micro cut, Micro keepable) const;

    std::vector<DrawOp> ops_;
    QString texts_;
    std::vector<KeepRange> keeps_;
    std::vector<OutlineMark> outline_;
    std::vector<StateMark> states_;
    std::vector<Micro> breaks_;
};

}  // namespace reporting
