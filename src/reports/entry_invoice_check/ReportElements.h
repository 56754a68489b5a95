#pragma once

// Builders of the report's printed elements: each puts an element of the
// given name into a band or a region, with its box in millimetres, its font
// (Arial, black) and its alignment.
#include <QString>

#include "reporting/ElementList.h"
#include "reporting/GraphicElements.h"
#include "reporting/ReportBody.h"
#include "reporting/TextElements.h"

namespace report_elements {

struct Box {
    double left, top, width, height;
};

// Arial at `points`, with `style` holding 'b' for bold and 'i' for italic.
reporting::TextStyle arial(double points, const char* style = "");

// The report's two number formats and the dates'.
inline const QString money = QStringLiteral("#,0.00;(#,0.00)");
inline const QString total = QStringLiteral("#,0.00;-#,0.00");
inline const QString date = QStringLiteral("dd/mm/yyyy");

reporting::Label* label(reporting::ElementList* list, const char* name, const QString& caption,
                        Box box, const reporting::TextStyle& font,
                        reporting::Align align = reporting::Align::Left);
reporting::DBText* text(reporting::ElementList* list, const char* name, const char* field, Box box,
                        const reporting::TextStyle& font,
                        reporting::Align align = reporting::Align::Left,
                        const QString& format = {});
reporting::DBMemo* memo(reporting::ElementList* list, const char* name, const char* field, Box box,
                        const reporting::TextStyle& font);
// A horizontal rule of 0.75 pt along the top of its box.
reporting::Line* rule(reporting::ElementList* list, const char* name, Box box);
// A vertical rule: a thin box filled in black.
reporting::Shape* bar(reporting::ElementList* list, const char* name, Box box);

// Lets every label whose caption is wider than its box (in this font, here)
// take the room it needs from its aligned edge, in the report and its
// sub-reports, so that no fixed caption is cut.
void fitCaptions(const reporting::ReportBody& report);

}  // namespace report_elements
