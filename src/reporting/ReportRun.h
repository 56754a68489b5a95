#pragma once

#include <functional>
#include <memory>

#include "Band.h"
#include "Pager.h"

namespace reporting {

class BandLayout;
class BodyWalker;
class Document;
class Report;
struct LayoutContext;

// One run of a report's layout into a document, a step at a time so that
// the screen can show the first page while the rest is laid out between
// events. Each step lays out one row of the main pipeline (with its group
// bands and sub-reports); `pageDone` hears of every page completed.
class ReportRun : private PageFrame {
public:
    ReportRun(Report& report, Document& document, std::function<void(int index)> pageDone);
    ~ReportRun() override;

    // Lays out the next piece; false once the run is complete.
    bool step();

private:
    std::optional<LayoutBlock> pageHeader() override;
    std::optional<LayoutBlock> pageFooter() override;
    Micro footerRoom() override;
    std::optional<LayoutBlock> pageBand(BandKind kind);

    enum class Stage { Start, Rows, Finish, Done };

    Report& report_;
    std::unique_ptr<LayoutContext> context_;
    std::unique_ptr<Pager> pager_;
    std::unique_ptr<BodyWalker> walker_;
    std::unique_ptr<BandLayout> frameLayout_;
    Stage stage_ = Stage::Start;
};

}  // namespace reporting
