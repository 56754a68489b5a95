/*
 * Turns one band into a LayoutBlock: the elements are placed and drawn in list order, references
 * first, and then the height is worked out from where they ended. place settles an element's shift
 * from the one it refers to, draw picks the drawing by kind and hands back the height taken, and
 * placed_ keeps the outcome for later elements and for the heights of regions and of the band. A
 * sub-report runs a BodyWalker of its own, which lays out its bands through another BandLayout.
 * The members hold the state of one band at a time, so layOut clears them first.
 */
#include "BandLayout.h"

#include <algorithm>

#include "Band.h"
#include "BlockSink.h"
#include "BodyWalker.h"
#include "Document.h"
#include "GraphicElements.h"
#include "LayoutContext.h"
#include "Pipeline.h"
#include "Region.h"
#include "RunState.h"
#include "SubReport.h"
#include "TextElements.h"
#include "db/DisplayFormat.h"
#include "db/Field.h"

namespace reporting {
namespace {

// How far the lowest of `list`'s elements ends below (or above) where it
// was designed to end.
Micro lowestDesignBottom(const ElementList& list) {
    // Works from the design positions alone. Starting at 0 means that a list that is empty, or
    // whose elements all end above the top edge, gives 0.
    Micro lowest = 0;
    for (const auto& e : list.elements())
        lowest = std::max(lowest, fromMm(e->top + e->height));
    return lowest;
}

}  // namespace

BandLayout::BandLayout(LayoutContext& context, Pipeline* pipeline, Sums sums)
    : context_(context), pipeline_(pipeline), sums_(sums) {
}

LayoutBlock BandLayout::layOut(const Band& band) {
    placed_.clear();
    inProgress_.clear();
    grows_ = band.printHeight == PrintHeight::Dynamic;
    // drawSubReport reads this flag while the elements are drawn, so it has to be set before
    // layOutList.
    breaksBeforeSubReports_ = grows_ && band.staysWithRows;
    firstSubReportTop_.reset();
    LayoutBlock block;
    layOutList(band, 0, block);
    block.height = fromMm(band.height);
    if (band.printHeight == PrintHeight::Static) {
        // Sub-report rows printed past the fixed height would otherwise run into the band below.
        block.clipBelow(block.height);
        return block;
    }
    if (band.elements().empty()) return block;
    Micro lowest = 0;
    for (const auto& e : band.elements())
        lowest = std::max(lowest, placed_[e.get()].bottom);
    // The designed gap below the lowest element stays. A 20 mm band whose lowest element was to
    // end at 15 mm but ends at 22 mm becomes 20 + 22 - 15 = 27 mm. The sum can fall below zero
    // when a sub-report designed to reach past the band's edge prints nothing, hence the floor of
    // 0.
    block.height = std::max<Micro>(block.height + lowest - lowestDesignBottom(band), 0);
    // What the band draws above its sub-reports stays together.
    if (firstSubReportTop_) {
        block.addKeep(0, *firstSubReportTop_);
        // Tells BlockStack not to keep the whole block together, which would undo the breaks left
        // between the kept ranges.
        block.fillsRoom = true;
    }
    return block;
}

void BandLayout::layOutList(const ElementList& list, Micro inherited, LayoutBlock& out) {
    for (const auto& e : list.elements())
        place(*e, list, inherited, out);
}

// Places `element` after the element it shifts relative to, when that one
// belongs to the same list and is not placed yet.
void BandLayout::place(const Element& element, const ElementList& list, Micro inherited,
                       LayoutBlock& out) {
    // An element that a reference pulled forward is not drawn again when its own turn comes.
    // inProgress_ ends circular references: with A relative to B and B to A, placing A starts B, B
    // finds A in progress and is placed without A's shift, and then A follows B.
    if (placed_.count(&element) || inProgress_[&element]) return;
    inProgress_[&element] = true;
    const Element* reference = element.shiftRelativeTo;
    if (reference && !placed_.count(reference)) {
        const auto& siblings = list.elements();
        const bool sibling = std::any_of(siblings.begin(), siblings.end(),
                                         [&](const auto& e) { return e.get() == reference; });
        // A reference from another list is not placed from here, as it would get this list's
        // inherited shift. If it is placed already, its movement still counts below; if not, it is
        // ignored.
        if (sibling) place(*reference, list, inherited, out);
    }
    Micro shift = inherited;
    // Takes how far the reference's bottom moved beyond what its container gave it, so that a
    // region's shift is not counted twice. A memo designed to end at 15 mm, in a region shifted by
    // 3 mm, that ends at 26 mm adds 26 - 15 - 3 = 8 mm; its follower in that region moves 3 + 8 =
    // 11 mm.
    if (reference && grows_) {
        const auto found = placed_.find(reference);
        if (found != placed_.end())
            shift += found->second.bottom - found->second.designBottom - found->second.inherited;
    }
    Placement p;
    p.designTop = fromMm(element.top);
    p.designBottom = fromMm(element.top + element.height);
    p.top = p.designTop + shift;
    p.inherited = inherited;
    // A hidden element other than a sub-report keeps its design height, so hiding it does not move
    // what is shifted relative to it.
    Micro height = fromMm(element.height);
    // draw gets the whole shift, not just the inherited part, because a region hands it on to its
    // own elements.
    if (element.visible)
        height = draw(element, p.top, shift, out);
    else if (element.kind() == ElementKind::SubReport)
        height = 0;  // a hidden sub-report takes no room
    p.bottom = p.top + height;
    placed_[&element] = p;
    inProgress_[&element] = false;
}

Micro BandLayout::draw(const Element& e, Micro top, Micro shift, LayoutBlock& out) {
    const Micro x = fromMm(e.left), w = fromMm(e.width), h = fromMm(e.height);
    switch (e.kind()) {
        case ElementKind::Label: {
            const auto& label = static_cast<const Label&>(e);
            if (!label.autoSize) {
                drawTextLine(e, x, top, w, h, label.caption, out);
                break;
            }
            const Micro natural = context_.measure.width(e.font, label.caption);
            // The text grows away from the edge it is aligned to. With x = 10, w = 40 and a
            // natural width of 60, it starts at 10 when aligned left, at 10 + 40 - 60 = -10 when
            // aligned right, and otherwise at 10 + (40 - 60) / 2 = 0.
            const Micro left = e.alignment == Align::Left    ? x
                               : e.alignment == Align::Right ? x + w - natural
                                                             : x + (w - natural) / 2;
            drawTextLine(e, left, top, natural, h, label.caption, out);
            break;
        }
        case ElementKind::DBText:
            drawTextLine(e, x, top, w, h, dataText(static_cast<const DataElement&>(e)), out);
            break;
        case ElementKind::DBMemo:
            return drawMemo(e, top, out);
        case ElementKind::DBCalc:
            drawTextLine(e, x, top, w, h, calcText(e), out);
            break;
        case ElementKind::SystemVariable: {
            const auto& variable = static_cast<const SystemVariable&>(e);
            // The band is laid out before it is put on a page, so the block carries a page number
            // entry instead of finished text.
            if (variable.variable == SystemVariable::Variable::PageNumber)
                out.addPageNumber(x, top, w, h, context_.document.styleIndex(e.font), e.alignment);
            else
                drawTextLine(e, x, top, w, h, printTimeText(variable), out);
            break;
        }
        case ElementKind::Line: {
            const auto& line = static_cast<const Line&>(e);
            const Micro pen = fromPoints(line.weight);
            switch (line.position) {
                case Line::Position::Top:
                    out.addLine(x, top, x + w, top, pen, line.color);
                    break;
                case Line::Position::Bottom:
                    out.addLine(x, top + h, x + w, top + h, pen, line.color);
                    break;
                case Line::Position::Left:
                    out.addLine(x, top, x, top + h, pen, line.color);
                    break;
                case Line::Position::Right:
                    out.addLine(x + w, top, x + w, top + h, pen, line.color);
                    break;
            }
            break;
        }
        case ElementKind::Shape: {
            const auto& shape = static_cast<const Shape&>(e);
            const Micro pen = fromPoints(shape.outlineWeight);
            // A shape with neither fill nor outline adds nothing to the block but still takes its
            // height.
            if (shape.filled || pen > 0)
                out.addRect(x, top, w, h, shape.filled ? shape.fillColor : 0, pen,
                            shape.outlineColor);
            break;
        }
        case ElementKind::Image:
            drawImage(e, top, out);
            break;
        case ElementKind::Region:
            return drawRegion(static_cast<const Region&>(e), top, shift, out);
        case ElementKind::SubReport:
            return drawSubReport(static_cast<const SubReport&>(e), top, out);
    }
    return h;
}

void BandLayout::drawTextLine(const Element& e, Micro x, Micro y, Micro w, Micro h,
                              QStringView text, LayoutBlock& out) {
    if (text.isEmpty()) return;
    const QStringView shown = context_.measure.cut(e.font, text, w, e.alignment);
    if (shown.isEmpty()) return;
    out.addText(x, y, w, h, shown, context_.document.styleIndex(e.font), e.alignment);
}

Micro BandLayout::drawMemo(const Element& e, Micro top, LayoutBlock& out) {
    const auto& memo = static_cast<const DBMemo&>(e);
    const Micro x = fromMm(e.left), w = fromMm(e.width), h = fromMm(e.height);
    const QString text = dataText(memo);
    // The lines are views, so the string they come from is held in a local until the last one is
    // added.
    const std::vector<QStringView> lines =
        context_.measure.wrap(e.font, text, w, memo.wrap, memo.removeEmptyLines);
    const Micro lineHeight = context_.measure.lineHeight(e.font);
    const bool stretches = memo.stretch && grows_;
    std::size_t shown = lines.size();
    // Without stretching, the box limits the lines, though one may always show: a 10 mm box with 4
    // mm lines holds 10 / 4 = 2. The inner max keeps a line height of zero from dividing by zero.
    if (!stretches)
        shown = std::min(shown,
                         std::max<std::size_t>(1, std::size_t(h / std::max<Micro>(lineHeight, 1))));
    const std::uint16_t style = context_.document.styleIndex(e.font);
    // An empty line draws nothing but keeps its row, since the position comes from i.
    for (std::size_t i = 0; i < shown; ++i)
        if (!lines[i].isEmpty())
            out.addText(x, top + Micro(i) * lineHeight, w, lineHeight, lines[i], style,
                        e.alignment);
    if (!stretches) return h;
    return std::max(h, Micro(shown) * lineHeight);
}

// The region's elements are band positions: they move with the region's
// shift, and the region grows by as much as its lowest element moved down.
Micro BandLayout::drawRegion(const Region& region, Micro top, Micro shift, LayoutBlock& out) {
    // The rectangle needs the grown height, known only after the elements are laid out. It is then
    // inserted at this index, so that it lies under them.
    const std::size_t background = out.opCount();
    layOutList(region, shift, out);
    const Micro designHeight = fromMm(region.height);
    Micro lowest = 0;
    for (const auto& e : region.elements())
        lowest = std::max(lowest, placed_[e.get()].bottom - shift);
    // Unlike a band, a region never gets smaller than designed. With the shift taken off, a 30 mm
    // region whose lowest element was to end at 25 mm but ends at 33 mm becomes 30 + 33 - 25 = 38
    // mm.
    const Micro height =
        region.elements().empty()
            ? designHeight
            : std::max(designHeight, designHeight + lowest - lowestDesignBottom(region));
    const Micro pen = fromPoints(region.outlineWeight);
    if (qAlpha(region.fillColor) || pen > 0)
        out.insertRect(background, fromMm(region.left), top, fromMm(region.width), height,
                       region.fillColor, pen, region.outlineColor);
    return height;
}

Micro BandLayout::drawSubReport(const SubReport& subReport, Micro top, LayoutBlock& out) {
    BlockStack stack;
    // The walker prints the sub-report to its end before returning, so its full height is known
    // before anything shifted relative to it is placed.
    BodyWalker walker(context_, subReport, stack, BodyWalker::Mode::Child);
    walker.run();
    LayoutBlock& printed = stack.result();
    // Leaving here also keeps an empty sub-report out of the outline and the kept ranges.
    if (printed.height == 0 && printed.isEmpty()) return 0;
    if (context_.outline && !subReport.outlineCaption.isEmpty())
        out.addOutline(subReport.outlineCaption, context_.outlineDepth + 1, top);
    out.append(printed, fromMm(subReport.left), top);
    if (breaksBeforeSubReports_) {
        out.addKeep(top, top + printed.height);
        // The elements need not be listed from top to bottom, so the smallest top counts.
        firstSubReportTop_ = std::min(firstSubReportTop_.value_or(top), top);
    }
    return printed.height;
}

void BandLayout::drawImage(const Element& e, Micro top, LayoutBlock& out) {
    const auto& image = static_cast<const Image&>(e);
    if (image.picture.isNull()) return;
    const Micro x = fromMm(e.left), w = fromMm(e.width), h = fromMm(e.height);
    Micro drawnW = w, drawnH = h;
    if (!image.stretch) {
        // A picture that states no resolution is taken at 3780 dots per metre, so 378 pixels print
        // 100 mm wide.
        const double dpmX =
            image.picture.dotsPerMeterX() > 0 ? image.picture.dotsPerMeterX() : 3780;
        const double dpmY =
            image.picture.dotsPerMeterY() > 0 ? image.picture.dotsPerMeterY() : 3780;
        drawnW = fromMm(image.picture.width() * 1000.0 / dpmX);
        drawnH = fromMm(image.picture.height() * 1000.0 / dpmY);
    } else if (image.maintainAspectRatio) {
        // The smaller ratio makes both sides fit: a 200 by 100 picture in a 40 by 40 box gets the
        // scale 0.2 and is drawn 40 by 20.
        const double scale =
            std::min(double(w) / image.picture.width(), double(h) / image.picture.height());
        drawnW = Micro(image.picture.width() * scale);
        drawnH = Micro(image.picture.height() * scale);
    }
    // Half the room left goes before the picture, 10 above it in a 40 high box when it is drawn 20
    // high. An unstretched picture larger than its box gives a negative offset and sticks out on
    // both sides.
    const Micro dx = image.center ? (w - drawnW) / 2 : 0;
    const Micro dy = image.center ? (h - drawnH) / 2 : 0;
    out.addImage(x + dx, top + dy, drawnW, drawnH, context_.imageIndex(image.picture));
}

QString BandLayout::dataText(const DataElement& e) {
    Pipeline* pipeline = e.pipeline ? e.pipeline : pipeline_;
    // Without an open field the text is empty, and drawTextLine then draws nothing.
    if (!pipeline || !pipeline->active() || e.dataField.isEmpty()) return {};
    const db::Field& field = pipeline->field(e.dataField);
    if (e.displayFormat.isEmpty()) return field.displayText();
    return db::displayText(field.value(), field.dataType(), e.displayFormat);
}

QString BandLayout::calcText(const Element& e) {
    const auto& calc = static_cast<const DBCalc&>(e);
    double sum = 0;
    // Rows are read ahead of the pages they land on, so page bands take their sums from the state
    // last placed, and show 0 while there is none.
    if (sums_ == Sums::Read)
        sum = context_.sums[&calc];
    else if (context_.placed)
        sum = context_.placed->frameSum(&calc);
    if (calc.displayFormat.isEmpty()) return db::floatToText(sum);
    return db::formatFloat(calc.displayFormat, sum);
}

// Takes the time from the context, not from the clock, so bands laid out at different moments
// agree.
QString BandLayout::printTimeText(const SystemVariable& variable) {
    if (variable.displayFormat.isEmpty()) return db::dateTimeToText(context_.printTime);
    return db::formatDateTime(variable.displayFormat, context_.printTime);
}

}  // namespace reporting
