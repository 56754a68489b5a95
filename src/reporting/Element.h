#pragma once

#include <QString>
#include <cstdint>

#include "Page.h"

namespace reporting {

enum class ElementKind : std::uint8_t {
    Label,
    DBText,
    DBMemo,
    DBCalc,
    SystemVariable,
    Line,
    Shape,
    Image,
    Region,
    SubReport,
};

// Something printed in a band. Its box is in millimetres from the top left
// corner of its band (also inside a region). Band events may change any of
// it between two prints; the layout reads it when the band is laid out.
class Element {
public:
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    ElementKind kind() const { return kind_; }
    void setBounds(double left, double top, double width, double height);

    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    TextStyle font{QStringLiteral("Arial"), 10};
    Align alignment = Align::Left;
    bool visible = true;
    int tag = 0;
    // Moves down by as much as that element (laid out first, in the same band)
    // grew, or up by as much as it shrank.
    Element* shiftRelativeTo = nullptr;

protected:
    Element(ElementKind kind, QString name);

private:
    ElementKind kind_;
};

}  // namespace reporting
