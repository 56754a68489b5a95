/*
 * Creates and owns a group's two bands; until one is added, its getter returns null.
 */
#include "Group.h"

#include "Band.h"

namespace reporting {

Group::Group(QString name, QString breakField)
    : name(std::move(name)), breakField(std::move(breakField)) {
}

Group::~Group() = default;

Band* Group::addHeader(const QString& bandName, double height) {
    // A second call destroys the earlier header, and pointers to it dangle.
    header_ = std::make_unique<Band>(BandKind::GroupHeader, bandName, height);
    return header_.get();
}

Band* Group::addFooter(const QString& bandName, double height) {
    footer_ = std::make_unique<Band>(BandKind::GroupFooter, bandName, height);
    return footer_.get();
}

}  // namespace reporting
