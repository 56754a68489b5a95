/*
 * Owns a report's bands and groups and finds them by kind or name. Searches by name go through
 * allBands(), so its order decides which of two equal names wins: the body's own bands first, then
 * each group's header and footer, from the outermost group inwards.
 */
#include "ReportBody.h"

#include <stdexcept>

#include "Group.h"

namespace reporting {

ReportBody::ReportBody() = default;
ReportBody::~ReportBody() = default;

Band* ReportBody::addBand(BandKind kind, const QString& name, double height) {
    if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter)
        throw std::invalid_argument("group bands are added to their group");
    auto band = std::make_unique<Band>(kind, name, height);
    Band* added = band.get();
    // A second band of the same kind takes the slot of the first, which is deleted, so pointers to
    // the old band must not be used afterwards.
    for (auto& existing : bands_)
        if (existing->kind() == kind) {
            existing = std::move(band);
            return added;
        }
    bands_.push_back(std::move(band));
    return added;
}

Band* ReportBody::band(BandKind kind) const {
    for (const auto& b : bands_)
        if (b->kind() == kind) return b.get();
    return nullptr;
}

Group* ReportBody::addGroup(const QString& name, const QString& breakField) {
    // Appending keeps groups_ ordered from the outermost to the innermost.
    groups_.push_back(std::make_unique<Group>(name, breakField));
    return groups_.back().get();
}

std::vector<Band*> ReportBody::allBands() const {
    std::vector<Band*> all;
    for (const auto& b : bands_)
        all.push_back(b.get());
    for (const auto& g : groups_) {
        if (g->header()) all.push_back(g->header());
        if (g->footer()) all.push_back(g->footer());
    }
    return all;
}

Band* ReportBody::findBand(const QString& name) const {
    for (Band* b : allBands())
        if (b->objectName() == name) return b;
    return nullptr;
}

Element* ReportBody::findElement(const QString& name) const {
    for (Band* b : allBands())
        if (Element* e = b->findElement(name)) return e;
    return nullptr;
}

}  // namespace reporting
