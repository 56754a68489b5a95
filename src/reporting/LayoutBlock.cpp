/*
 * Holds laid-out content as drawing operations measured from the block's own top, along with kept
 * ranges, outline entries, run states and forced breaks that have to move with it. The add
 * functions fill a block, append merges another in at an offset, the split functions cut it where
 * a page ends, and drawOn copies its operations to a page in order. Texts share one string per
 * block and operations point into it by offset, so moving a text between blocks means rebasing
 * that offset. After a successful split the object itself is the rest, and the part above the cut
 * is returned.
 */
#include "LayoutBlock.h"

#include <algorithm>
#include <limits>

namespace reporting {
namespace {

// A text operation whose text is the number of the page it is drawn on.
constexpr std::uint32_t PageNumberText = std::numeric_limits<std::uint32_t>::max();
// Open ends for within(): nothing lies beyond them, so that side is not cut. Below also stands for
// "no operation found" in firstLineBottom.
constexpr Micro Above = std::numeric_limits<Micro>::min();
constexpr Micro Below = std::numeric_limits<Micro>::max();

// A line drawn upwards has a negative height, so its y is its bottom and the top has to be worked
// out.
Micro topOf(const DrawOp& op) {
    return std::min(op.y, op.y + op.h);
}

Micro bottomOf(const DrawOp& op) {
    return std::max(op.y, op.y + op.h);
}

// Multiplies in 64 bits, so the product does not overflow before the division. A zero denominator
// returns the length unchanged.
Micro scaled(Micro length, Micro numerator, Micro denominator) {
    if (denominator == 0) return length;
    return Micro(std::int64_t(length) * numerator / denominator);
}

DrawOp box(OpKind kind, Micro x, Micro y, Micro w, Micro h) {
    DrawOp op;
    op.kind = kind;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    return op;
}

DrawOp rect(Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen, QRgb stroke) {
    DrawOp op = box(OpKind::Rect, x, y, w, h);
    op.fill = fill;
    op.stroke = stroke;
    op.pen = pen;
    return op;
}

// The part of a line between the heights `from` and `to`.
std::optional<DrawOp> lineWithin(DrawOp op, Micro from, Micro to) {
    // A horizontal line would fail the y1 == y2 test below, so it is decided here; one lying
    // exactly on either limit still shows.
    if (op.h == 0) return op.y >= from && op.y <= to ? std::optional(op) : std::nullopt;
    const Micro y1 = std::clamp(op.y, from, to), y2 = std::clamp(op.y + op.h, from, to);
    if (y1 == y2) return std::nullopt;
    // Moves the ends along the slope: a line from (0, 0) to (100, 200) cut to 50..150 gets x1 = 25
    // and x2 = 75, so w = 50 and h = 100.
    const Micro x1 = op.x + scaled(op.w, y1 - op.y, op.h);
    const Micro x2 = op.x + scaled(op.w, y2 - op.y, op.h);
    op.x = x1;
    op.y = y1;
    op.w = x2 - x1;
    op.h = y2 - y1;
    return op;
}

// What of `op` shows between the heights `from` and `to`: boxes and lines are
// cut to it; a text or an image shows only where its top lies, a text cut at
// `to`, an image shrunk to end there.
std::optional<DrawOp> within(DrawOp op, Micro from, Micro to) {
    const Micro top = topOf(op), bottom = bottomOf(op);
    if (top >= from && bottom <= to) return op;
    switch (op.kind) {
        case OpKind::Line:
            return lineWithin(op, from, to);
        case OpKind::Rect: {
            const Micro y1 = std::max(top, from), y2 = std::min(bottom, to);
            if (y2 <= y1) return std::nullopt;
            op.y = y1;
            op.h = y2 - y1;
            return op;
        }
        case OpKind::Text:
            if (top < from || top >= to) return std::nullopt;
            op.h = to - op.y;
            return op;
        case OpKind::Image: {
            if (top < from || top >= to) return std::nullopt;
            // Keeps the proportions and the centre: an image 100 wide and 80 high with 40 of room
            // becomes 50 by 40 and moves right by 25.
            const Micro h = to - op.y, w = scaled(op.w, h, op.h);
            op.x += (op.w - w) / 2;
            op.w = w;
            op.h = h;
            return op;
        }
    }
    return std::nullopt;
}

}  // namespace

void LayoutBlock::addText(Micro x, Micro y, Micro w, Micro h, QStringView text, std::uint16_t style,
                          Align align) {
    DrawOp op = box(OpKind::Text, x, y, w, h);
    op.align = align;
    op.style = style;
    push(op, 0, text);
}

// The number is filled in by drawOn from the page it draws on, so one block drawn on several pages
// shows each page's own number.
void LayoutBlock::addPageNumber(Micro x, Micro y, Micro w, Micro h, std::uint16_t style,
                                Align align) {
    DrawOp op = box(OpKind::Text, x, y, w, h);
    op.align = align;
    op.style = style;
    op.text = PageNumberText;
    ops_.push_back(op);
}

void LayoutBlock::addLine(Micro x1, Micro y1, Micro x2, Micro y2, Micro pen, QRgb stroke) {
    DrawOp op = box(OpKind::Line, x1, y1, x2 - x1, y2 - y1);
    op.stroke = stroke;
    op.pen = pen;
    ops_.push_back(op);
}

void LayoutBlock::addRect(Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen, QRgb stroke) {
    ops_.push_back(rect(x, y, w, h, fill, pen, stroke));
}

// Operations are drawn in order, so a rectangle inserted at `index` lies beneath those that stood
// from there on. An index past the end appends.
void LayoutBlock::insertRect(std::size_t index, Micro x, Micro y, Micro w, Micro h, QRgb fill,
                             Micro pen, QRgb stroke) {
    ops_.insert(ops_.begin() + std::ptrdiff_t(std::min(index, ops_.size())),
                rect(x, y, w, h, fill, pen, stroke));
}

void LayoutBlock::addImage(Micro x, Micro y, Micro w, Micro h, std::uint32_t image) {
    DrawOp op = box(OpKind::Image, x, y, w, h);
    op.image = image;
    ops_.push_back(op);
}

// Empty and inverted ranges are dropped.
void LayoutBlock::addKeep(Micro top, Micro bottom) {
    if (bottom > top) keeps_.push_back({top, bottom});
}

void LayoutBlock::addOutline(QString title, int level, Micro y) {
    outline_.push_back({std::move(title), level, y});
}

void LayoutBlock::addOutlineFirst(QString title, int level) {
    outline_.insert(outline_.begin(), {std::move(title), level, 0});
}

void LayoutBlock::addState(Micro y, std::shared_ptr<const RunState> state) {
    states_.push_back({y, std::move(state)});
}

// Takes the last mark at or above the top, null if there is none. The marks must be in ascending
// order, since the search ends at the first one below the top.
std::shared_ptr<const RunState> LayoutBlock::stateAtTop() const {
    std::shared_ptr<const RunState> state;
    for (const StateMark& m : states_) {
        if (m.y > 0) break;
        state = m.state;
    }
    return state;
}

// Texts make the line; boxes around them (a memo's outline) may run far
// below it. A block without texts goes by its other operations.
Micro LayoutBlock::firstLineBottom() const {
    const bool texts = std::any_of(ops_.begin(), ops_.end(),
                                   [](const DrawOp& op) { return op.kind == OpKind::Text; });
    const auto inLine = [texts](const DrawOp& op) { return !texts || op.kind == OpKind::Text; };
    Micro first = Below;
    for (const DrawOp& op : ops_)
        if (inLine(op)) first = std::min(first, topOf(op));
    // Without operations the whole block counts as its first line.
    if (first == Below) return height;
    Micro end = first;
    for (const DrawOp& op : ops_)
        if (inLine(op) && topOf(op) == first) end = std::max(end, bottomOf(op));
    // Whatever starts above the end so far is part of the line.
    for (bool grew = true; grew;) {
        // A larger end can reach operations an earlier pass left out, so the passes go on until
        // nothing changes. Texts at 0..10 and 6..14 give 14; one at 14..20 only touches the end
        // and stays out.
        grew = false;
        for (const DrawOp& op : ops_)
            if (inLine(op) && topOf(op) < end && bottomOf(op) > end) {
                end = bottomOf(op);
                grew = true;
            }
    }
    return end;
}

void LayoutBlock::addBreak(Micro y) {
    breaks_.push_back(y);
}

// Breaks are not kept sorted, so the topmost one has to be searched for.
std::optional<Micro> LayoutBlock::firstBreak() const {
    if (breaks_.empty()) return std::nullopt;
    return *std::min_element(breaks_.begin(), breaks_.end());
}

void LayoutBlock::dropBreaksAtTop() {
    std::erase_if(breaks_, [](Micro y) { return y <= 0; });
}

// The view points into texts_ and is valid only until that string changes.
QStringView LayoutBlock::textOf(const DrawOp& op) const {
    if (op.kind != OpKind::Text || op.text == PageNumberText) return {};
    return QStringView(texts_).mid(op.text, op.length);
}

// Copies the text into this block's string and overwrites the operation's old offset, so an
// operation from another block can be passed with its text.
void LayoutBlock::push(DrawOp op, Micro dy, QStringView text) {
    op.y += dy;
    if (op.kind == OpKind::Text && op.text != PageNumberText) {
        op.text = std::uint32_t(texts_.size());
        op.length = std::uint32_t(text.size());
        texts_.append(text);
    }
    ops_.push_back(op);
}

void LayoutBlock::append(const LayoutBlock& other, Micro dx, Micro dy) {
    // Taken before the other texts are added: with 12 characters here, a text at offset 3 over
    // there ends up at 15. The block's height is left as it was.
    const auto textBase = std::uint32_t(texts_.size());
    texts_.append(other.texts_);
    ops_.reserve(ops_.size() + other.ops_.size());
    for (DrawOp op : other.ops_) {
        op.x += dx;
        op.y += dy;
        if (op.kind == OpKind::Text && op.text != PageNumberText) op.text += textBase;
        ops_.push_back(op);
    }
    for (const KeepRange& k : other.keeps_)
        keeps_.push_back({k.top + dy, k.bottom + dy});
    for (const OutlineMark& m : other.outline_)
        outline_.push_back({m.title, m.level, m.y + dy});
    for (const StateMark& m : other.states_)
        states_.push_back({m.y + dy, m.state});
    for (Micro y : other.breaks_)
        breaks_.push_back(y + dy);
}

// Leaves out kept ranges, outline entries, states and breaks, so placing the copy does not repeat
// those marks.
LayoutBlock LayoutBlock::drawingOnly() const {
    LayoutBlock copy;
    copy.height = height;
    copy.ops_ = ops_;
    copy.texts_ = texts_;
    return copy;
}

void LayoutBlock::drawOn(Page& page, Micro dx, Micro dy) const {
    for (const DrawOp& op : ops_) {
        const Micro x = op.x + dx, y = op.y + dy;
        switch (op.kind) {
            case OpKind::Text:
                if (op.text == PageNumberText)
                    page.addText(x, y, op.w, op.h, QString::number(page.number()), op.style,
                                 op.align);
                else
                    page.addText(x, y, op.w, op.h, textOf(op), op.style, op.align);
                break;
            case OpKind::Line:
                page.addLine(x, y, x + op.w, y + op.h, op.pen, op.stroke);
                break;
            case OpKind::Rect:
                page.addRect(x, y, op.w, op.h, op.fill, op.pen, op.stroke);
                break;
            case OpKind::Image:
                page.addImage(x, y, op.w, op.h, op.image);
                break;
        }
    }
}

void LayoutBlock::clipBelow(Micro bottom) {
    const bool reaches = std::any_of(ops_.begin(), ops_.end(),
                                     [bottom](const DrawOp& op) { return bottomOf(op) > bottom; });
    // When no operation reaches below `bottom`, the marks are left as they are too.
    if (!reaches) return;
    LayoutBlock clipped;
    clipped.height = height;
    for (const DrawOp& op : ops_)
        if (std::optional<DrawOp> part = within(op, Above, bottom))
            clipped.push(*part, 0, textOf(op));
    for (const KeepRange& k : keeps_)
        clipped.addKeep(k.top, std::min(k.bottom, bottom));
    // Marks below the edge move up to it instead of being dropped, so no outline entry, state or
    // break is lost.
    for (const OutlineMark& m : outline_)
        clipped.outline_.push_back({m.title, m.level, std::min(m.y, bottom)});
    for (const StateMark& m : states_)
        clipped.states_.push_back({std::min(m.y, bottom), m.state});
    for (Micro y : breaks_)
        clipped.breaks_.push_back(std::min(y, bottom));
    *this = std::move(clipped);
}

// Moving the point up may make it cross something else: repeat until nothing
// that can be kept whole crosses it.
Micro LayoutBlock::lowestFreePoint(Micro from, Micro pageRoom, bool lines, Micro keepLimit) const {
    // With a text at 90..110 and a kept range 80..95, a start at 100 moves to 90 and then to 80.
    // The point only moves up, so the loop ends. Operations taller than pageRoom and ranges taller
    // than keepLimit do not hold it back.
    Micro cut = from;
    for (bool moved = true; moved && cut > 0;) {
        moved = false;
        if (lines)
            for (const DrawOp& op : ops_) {
                const Micro top = topOf(op), bottom = bottomOf(op);
                if (top < cut && bottom > cut && bottom - top <= pageRoom) {
                    cut = top;
                    moved = true;
                }
            }
        for (const KeepRange& k : keeps_)
            if (k.top < cut && k.bottom > cut && k.bottom - k.top <= keepLimit) {
                cut = k.top;
                moved = true;
            }
    }
    return std::max<Micro>(cut, 0);
}

// The height in this block that becomes the rest's top. It lies above the cut when crossing
// operations move down whole: a text at 95..107 with the cut at 100 gives 95.
Micro LayoutBlock::restOrigin(Micro cut, Micro keepable) const {
    Micro origin = cut;
    for (const DrawOp& op : ops_) {
        const Micro top = topOf(op), bottom = bottomOf(op);
        if (top < cut && bottom > cut && bottom - top <= keepable) origin = std::min(origin, top);
    }
    return origin;
}

// Between lines when that fills the page at least as far as moving the lines
// that cross the lowest point no kept range crosses; else at that point.
Micro LayoutBlock::cutFor(Micro room, Micro pageRoom, Micro keepLimit) const {
    // Columns with staggered lines may have no clean gap near the end. With lines at 78..90 and
    // 90..102 beside 84..96 and 96..108 and room 100, the clean point climbs to 78, while the
    // crossing lines start at 90; so the cut stays at 100 and those two lines move.
    const Micro keepCut = lowestFreePoint(room, pageRoom, false, keepLimit);
    if (keepCut <= 0) return 0;
    const Micro clean = lowestFreePoint(keepCut, pageRoom, true, keepLimit);
    const Micro origin = restOrigin(keepCut, pageRoom);
    if (clean > 0 && clean >= origin) return clean;
    // Zero means no split: with an origin at the top, the rest would be as tall as the whole
    // block.
    return origin > 0 ? keepCut : 0;
}

// An empty result leaves the block untouched.
std::optional<LayoutBlock> LayoutBlock::splitOff(Micro room, Micro pageRoom) {
    const Micro cut = cutFor(room, pageRoom, pageRoom);
    if (cut <= 0) return std::nullopt;
    return takeTop(cut, pageRoom);
}

// The kept ranges that stand in the way go, the tallest first: the largest
// limit on their height that still leaves a place to split.
std::optional<LayoutBlock> LayoutBlock::splitOffGivingUpKeeps(Micro room, Micro pageRoom) {
    // The 0 stands for giving up every kept range. Ranges taller than a page are left out, since
    // no limit tried here would respect them.
    std::vector<Micro> heights{0};
    for (const KeepRange& k : keeps_)
        if (k.bottom - k.top <= pageRoom) heights.push_back(k.bottom - k.top);
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    std::size_t low = 0, high = heights.size();
    Micro cut = 0;
    // A limit that leaves a place to split leaves one at each smaller limit too, so halving works.
    // With heights 0, 40 and 70, 40 is tried first; if it works and 70 does not, the cut found for
    // 40 stands.
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        const Micro tried = cutFor(room, pageRoom, heights[middle]);
        if (tried > 0) {
            cut = tried;
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (cut <= 0) return std::nullopt;
    return takeTop(cut, pageRoom);
}

LayoutBlock LayoutBlock::takeTop(Micro cut, Micro keepable) {
    const Micro origin = restOrigin(cut, keepable);
    // Both parts are built apart from this block, because the text views used below point into its
    // texts_; it is overwritten only at the end.
    LayoutBlock top, rest;
    top.height = cut;
    // The heights may add up to more than before: 250 cut at 100 with origin 90 gives 100 and 160,
    // as the moved lines' strip counts in both.
    rest.height = std::max<Micro>(height - origin, 0);
    for (const DrawOp& op : ops_) {
        const QStringView text = textOf(op);
        const Micro opTop = topOf(op), opBottom = bottomOf(op);
        if (opBottom <= cut) {
            // What ends above the cut stays; what starts below it, or crosses it but fits in
            // `keepable`, moves whole. Only taller operations are divided between the parts.
            top.push(op, 0, text);
        } else if (opTop >= cut || opBottom - opTop <= keepable) {
            rest.push(op, -origin, text);
        } else {
            if (std::optional<DrawOp> part = within(op, Above, cut)) top.push(*part, 0, text);
            // A box goes on beside the lines that moved; a text stays where its top is.
            const Micro from = op.kind == OpKind::Rect || op.kind == OpKind::Line ? origin : cut;
            if (std::optional<DrawOp> part = within(op, from, Below))
                rest.push(*part, -origin, text);
        }
    }
    // The top part keeps its ranges too: a part taken off above a forced page
    // break is still to be placed.
    for (const KeepRange& k : keeps_) {
        if (k.top < cut) top.addKeep(k.top, std::min(k.bottom, cut));
        // A range begun above the origin goes on from the rest's top, so what remains of it is
        // still kept together.
        if (k.bottom > origin)
            rest.keeps_.push_back({std::max<Micro>(k.top - origin, 0), k.bottom - origin});
    }
    // Marks above the cut stay with the top part: what starts there prints
    // there, but for the lines that move.
    for (const OutlineMark& m : outline_) {
        if (m.y < cut)
            top.outline_.push_back(m);
        else
            rest.outline_.push_back({m.title, m.level, m.y - origin});
    }
    for (const StateMark& m : states_) {
        if (m.y < cut)
            top.states_.push_back(m);
        else
            rest.states_.push_back({m.y - origin, m.state});
    }
    // Breaks are divided at the origin, not at the cut: with origin 90 and cut 100, a break at 95
    // belongs to the moved lines and becomes 5 in the rest.
    for (Micro y : breaks_)
        (y < origin ? top.breaks_ : rest.breaks_).push_back(y < origin ? y : y - origin);
    // The rest goes on in the state its top part ended in.
    const bool restSaysTop = !rest.states_.empty() && rest.states_.front().y <= 0;
    // Goes in at the front, which keeps the marks in the ascending order stateAtTop relies on.
    if (!restSaysTop && !top.states_.empty())
        rest.states_.insert(rest.states_.begin(), {0, top.states_.back().state});
    *this = std::move(rest);
    return top;
}

}  // namespace reporting
