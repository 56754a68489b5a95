#pragma once

#include <QImage>
#include <QRgb>

#include "Element.h"

namespace reporting {

// A rule along one side of its box.
class Line : public Element {
public:
    enum class Position : std::uint8_t { Top, Bottom, Left, Right };

    explicit Line(QString name) : Element(ElementKind::Line, std::move(name)) {}

    Position position = Position::Top;
    double weight = 0.75;  // points
    QRgb color = 0xff000000;
};

// A box, filled, outlined, both or neither.
class Shape : public Element {
public:
    explicit Shape(QString name) : Element(ElementKind::Shape, std::move(name)) {}

    bool filled = true;
    QRgb fillColor = 0xff000000;
    double outlineWeight = 0;  // points; 0 draws no outline
    QRgb outlineColor = 0xff000000;
};

// A picture in its box.
class Image : public Element {
public:
    explicit Image(QString name) : Element(ElementKind::Image, std::move(name)) {}

    QImage picture;  // a null picture prints nothing
    // Stretched to the box (keeping its proportions or not), or at its own size.
    bool stretch = true;
    bool maintainAspectRatio = false;
    bool center = true;
};

}  // namespace reporting
