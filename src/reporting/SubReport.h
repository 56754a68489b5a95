#pragma once

#include "Element.h"
#include "ReportBody.h"

namespace reporting {

// A child report printed inside its band, as wide as its box, with its own
// pipeline and bands: title, header (once, under the title), groups, detail,
// footer (once, at the end) and summary. It grows and shrinks with its rows
// (nothing at all when its pipeline has none) and pushes down the elements
// shifted relative to it; on a page break it continues on the next page.
class SubReport : public Element, public ReportBody {
public:
    explicit SubReport(QString name) : Element(ElementKind::SubReport, std::move(name)) {}

    // A node in the report's outline for each print; empty: none.
    QString outlineCaption;
};

}  // namespace reporting
