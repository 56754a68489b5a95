#pragma once

#include <QRgb>

#include "Element.h"
#include "ElementList.h"

namespace reporting {

// A container whose elements move with it (by its shift) and make it grow
// when they grow below their place. Its elements' boxes are band positions.
class Region : public Element, public ElementList {
public:
    explicit Region(QString name) : Element(ElementKind::Region, std::move(name)) {}

    QRgb fillColor = 0;  // alpha 0: no fill
    double outlineWeight = 0;
    QRgb outlineColor = 0xff000000;
};

}  // namespace reporting
