#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "Band.h"

namespace reporting {

class Element;
class Group;
class Pipeline;

// What a report and a child sub-report have in common: a pipeline, one band
// of each single kind, and groups from the outermost to the innermost.
class ReportBody {
public:
    ReportBody();
    virtual ~ReportBody();
    ReportBody(const ReportBody&) = delete;
    ReportBody& operator=(const ReportBody&) = delete;

    // Adds (or replaces) the band of `kind`; group bands belong to groups.
    Band* addBand(BandKind kind, const QString& name, double height);
    Band* band(BandKind kind) const;
    // Adds a group inside the groups already there.
    Group* addGroup(const QString& name, const QString& breakField);
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }

    Band* findBand(const QString& name) const;
    Element* findElement(const QString& name) const;
    // Every band, group bands included, in no particular order.
    std::vector<Band*> allBands() const;

    Pipeline* pipeline = nullptr;

private:
    std::vector<std::unique_ptr<Band>> bands_;
    std::vector<std::unique_ptr<Group>> groups_;
};

}  // namespace reporting
