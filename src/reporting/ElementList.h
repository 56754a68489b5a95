#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "Element.h"

namespace reporting {

// The elements of a band or a region, in printing order, owned by it.
class ElementList {
public:
    ElementList();
    ~ElementList();
    ElementList(const ElementList&) = delete;
    ElementList& operator=(const ElementList&) = delete;

    template <class T>
    T* add(const QString& name) {
        auto element = std::make_unique<T>(name);
        T* added = element.get();
        elements_.push_back(std::move(element));
        return added;
    }
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }
    // Looks into regions and sub-reports too.
    Element* findElement(const QString& name) const;

private:
    std::vector<std::unique_ptr<Element>> elements_;
};

}  // namespace reporting
