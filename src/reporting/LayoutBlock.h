#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "Page.h"

namespace reporting {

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

// A laid-out piece of a page's body (a band, with what its sub-reports
// printed, or a group kept together), in coordinates relative to its own top
// left corner, waiting to be placed on a page. A block taller than the room
// left is split between two lines of text, never through one.
class LayoutBlock {
public:
    Micro height = 0;

    void addText(Micro x, Micro y, Micro w, Micro h, QStringView text, std::uint16_t style,
                 Align align);
    void addLine(Micro x1, Micro y1, Micro x2, Micro y2, Micro pen, QRgb stroke);
    void addRect(Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen, QRgb stroke);
    // A box drawn under the operations from `index` on (a region's background,
    // whose height is known once its contents are laid out).
    void insertRect(std::size_t index, Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen,
                    QRgb stroke);
    void addImage(Micro x, Micro y, Micro w, Micro h, std::uint32_t image);
    void addKeep(Micro top, Micro bottom);
    void addOutline(QString title, int level, Micro y);

    std::size_t opCount() const { return ops_.size(); }
    bool isEmpty() const { return ops_.empty() && outline_.empty(); }
    const std::vector<OutlineMark>& outline() const { return outline_; }

    // Copies `other` in at (dx, dy), its keep ranges and outline marks too.
    void append(const LayoutBlock& other, Micro dx, Micro dy);
    // Draws the operations on `page` at (dx, dy).
    void drawOn(Page& page, Micro dx, Micro dy) const;

    // Where to split the block so that its top part fits `room`: above the
    // first text line (or other short operation) or kept range that would
    // cross it. Operations and ranges taller than `pageRoom` (a fresh page's
    // room) cannot be kept whole and do not move the split. 0 when nothing
    // fits above the first such line.
    Micro splitPoint(Micro room, Micro pageRoom) const;
    // Takes out the part above `cut` (operations starting above it) and leaves
    // the rest, moved up by `cut`.
    LayoutBlock takeTop(Micro cut);

private:
    std::vector<DrawOp> ops_;
    QString texts_;
    std::vector<KeepRange> keeps_;
    std::vector<OutlineMark> outline_;
};

}  // namespace reporting
