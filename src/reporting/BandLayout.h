#pragma once

#include <optional>
#include <unordered_map>

#include "LayoutBlock.h"

namespace reporting {

class Band;
class DataElement;
class Element;
class ElementList;
class Pipeline;
class Region;
class SubReport;
class SystemVariable;
struct LayoutContext;

// Lays one band out into a block: every visible element at its place,
// texts measured and cut, memos wrapped, regions and sub-reports grown, and
// the elements shifted relative to others moved by as much as those grew.
//
// A dynamic band grows (or shrinks) by as much as its lowest element moved
// its bottom: a memo that wraps onto more lines, a sub-report printing its
// rows (or none, hidden or empty, which takes no room).
//
// A static band keeps its height and its design: its memos show the lines
// their boxes hold and nothing in it shifts, so that what a designer placed
// inside it prints there; only what a sub-report prints below it is cut.
class BandLayout {
public:
    // Where running sums come from: the rows read so far (the body's bands),
    // or the rows placed on the pages so far (the page header and footer).
    enum class Sums { Read, Placed };

    BandLayout(LayoutContext& context, Pipeline* pipeline, Sums sums = Sums::Read);

    LayoutBlock layOut(const Band& band);

private:
    // Where an element was meant to be and where it went.
    struct Placement {
        Micro designTop = 0, designBottom = 0;
        Micro top = 0, bottom = 0;
        Micro inherited = 0;  // the shift its container gave it
    };

    void layOutList(const ElementList& list, Micro inherited, LayoutBlock& out);
    void place(const Element& element, const ElementList& list, Micro inherited, LayoutBlock& out);
    // Draws a visible element at `top`; returns the height it took.
    Micro draw(const Element& element, Micro top, Micro inherited, LayoutBlock& out);
    Micro drawMemo(const Element& element, Micro top, LayoutBlock& out);
    Micro drawRegion(const Region& region, Micro top, Micro inherited, LayoutBlock& out);
    Micro drawSubReport(const SubReport& subReport, Micro top, LayoutBlock& out);
    void drawImage(const Element& element, Micro top, LayoutBlock& out);
    void drawTextLine(const Element& element, Micro x, Micro y, Micro w, Micro h, QStringView text,
                      LayoutBlock& out);
    QString dataText(const DataElement& element);
    QString calcText(const Element& element);
    QString printTimeText(const SystemVariable& variable);

    LayoutContext& context_;
    Pipeline* pipeline_;
    Sums sums_;
    bool grows_ = false;  // whether the band being laid out is dynamic
    // Where the band's sub-reports begin when it breaks before them.
    std::optional<Micro> firstSubReportTop_;
    bool breaksBeforeSubReports_ = false;
    std::unordered_map<const Element*, Placement> placed_;
    std::unordered_map<const Element*, bool> inProgress_;
};

}  // namespace reporting
