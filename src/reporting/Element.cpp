/*
 * Fixes an element's kind at construction and sets its box in one call.
 */
#include "Element.h"

namespace reporting {

Element::Element(ElementKind kind, QString name) : name(std::move(name)), kind_(kind) {
}

Element::~Element() = default;

void Element::setBounds(double l, double t, double w, double h) {
    left = l;
    top = t;
    width = w;
    height = h;
}

}  // namespace reporting
