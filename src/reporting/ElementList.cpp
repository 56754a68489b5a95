/*
 * Searches elements depth first by name, so the first match in printing order wins.
 */
#include "ElementList.h"

#include "Region.h"
#include "SubReport.h"

namespace reporting {

ElementList::ElementList() = default;
ElementList::~ElementList() = default;

Element* ElementList::findElement(const QString& name) const {
    for (const auto& e : elements_) {
        // A container's own name is tested before its contents.
        if (e->name == name) return e.get();
        Element* inner = nullptr;
        // The casts are unchecked: the kind must match the real class.
        if (e->kind() == ElementKind::Region)
            inner = static_cast<const Region&>(*e).findElement(name);
        else if (e->kind() == ElementKind::SubReport)
            inner = static_cast<const SubReport&>(*e).ReportBody::findElement(name);
        if (inner) return inner;
    }
    return nullptr;
}

}  // namespace reporting
