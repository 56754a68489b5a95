/*
 * Creates the report's elements and, once they are in place, widens the labels that are too
 * narrow. The builders add an element to the list, fill in its properties and return the pointer
 * so that the caller can set more; the list holds the element in a smart pointer, so callers must
 * not delete it. fitCaptions then walks the finished report, so captions changed after it are not
 * measured.
 */
#include "ReportElements.h"

#include <cstring>

#include "reporting/Band.h"
#include "reporting/Region.h"
#include "reporting/SubReport.h"

using namespace reporting;

namespace report_elements {
namespace {

void place(Element* element, Box box, const TextStyle& font, Align align) {
    element->setBounds(box.left, box.top, box.width, box.height);
    element->font = font;
    element->alignment = align;
}

}  // namespace

// The letters may come in any order, and an empty style gives neither bold nor italic. A null
// pointer is not allowed, since strchr reads it.
TextStyle arial(double points, const char* style) {
    return TextStyle{QStringLiteral("Arial"), points, std::strchr(style, 'b') != nullptr,
                     std::strchr(style, 'i') != nullptr};
}

Label* label(ElementList* list, const char* name, const QString& caption, Box box,
             const TextStyle& font, Align align) {
    auto* label = list->add<Label>(QString::fromLatin1(name));
    label->caption = caption;
    place(label, box, font, align);
    return label;
}

DBText* text(ElementList* list, const char* name, const char* field, Box box, const TextStyle& font,
             Align align, const QString& format) {
    auto* text = list->add<DBText>(QString::fromLatin1(name));
    text->dataField = QString::fromLatin1(field);
    text->displayFormat = format;
    place(text, box, font, align);
    return text;
}

DBMemo* memo(ElementList* list, const char* name, const char* field, Box box,
             const TextStyle& font) {
    auto* memo = list->add<DBMemo>(QString::fromLatin1(name));
    memo->dataField = QString::fromLatin1(field);
    place(memo, box, font, Align::Left);
    return memo;
}

// The line's thickness comes from the weight; the height of the box does not change it.
Line* rule(ElementList* list, const char* name, Box box) {
    auto* line = list->add<Line>(QString::fromLatin1(name));
    line->setBounds(box.left, box.top, box.width, box.height);
    line->position = Line::Position::Top;
    line->weight = 0.75;
    return line;
}

// Without an outline the bar is exactly as wide as its box, down to 0.2 mm.
Shape* bar(ElementList* list, const char* name, Box box) {
    auto* shape = list->add<Shape>(QString::fromLatin1(name));
    shape->setBounds(box.left, box.top, box.width, box.height);
    shape->filled = true;
    shape->fillColor = qRgb(0, 0, 0);
    shape->outlineWeight = 0;
    return shape;
}

namespace {

// Declared ahead because the two overloads call each other: a body goes through its bands, and a
// band may hold a sub-report with a body of its own.
void fitCaptions(const ElementList& list, TextMeasure& measure);

void fitCaptions(const ReportBody& body, TextMeasure& measure) {
    for (const Band* band : body.allBands())
        fitCaptions(*band, measure);
}

void fitCaptions(const ElementList& list, TextMeasure& measure) {
    for (const auto& element : list.elements()) {
        // The list is const, but its smart pointers lead to elements that can be changed, which is
        // how a const report gets its labels adjusted.
        if (auto* label = dynamic_cast<Label*>(element.get())) {
            // Both sides are in the measuring unit, hence fromMm. A caption that exactly fills its
            // box is left alone.
            if (measure.width(label->font, label->caption) > fromMm(label->width))
                label->autoSize = true;
        } else if (auto* region = dynamic_cast<const Region*>(element.get())) {
            fitCaptions(*region, measure);
        } else if (auto* sub = dynamic_cast<const SubReport*>(element.get())) {
            fitCaptions(*sub, measure);
        }
    }
}

}  // namespace

// One TextMeasure serves the whole walk, nested sub-reports included.
void fitCaptions(const ReportBody& report) {
    TextMeasure measure;
    fitCaptions(report, measure);
}

}  // namespace report_elements
