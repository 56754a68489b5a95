/*
 * Carries a report run forward one step at a time, so that the caller can stop it or return to the
 * event loop in between. No page is started until the first step(); later steps walk the rows and
 * then finish. The run hands itself to the pager as the page frame, which supplies the page
 * header, the footer and the room the footer needs.
 */
#include "ReportRun.h"

#include <algorithm>

#include "Band.h"
#include "BodyWalker.h"
#include "LayoutContext.h"
#include "Report.h"

namespace reporting {
namespace {

PageGeometry geometryOf(const Report& report) {
    PageGeometry g;
    g.width = fromMm(report.pageWidth());
    g.height = fromMm(report.pageHeight());
    g.left = fromMm(report.marginLeft);
    g.top = fromMm(report.marginTop);
    g.right = fromMm(report.marginRight);
    g.bottom = fromMm(report.marginBottom);
    return g;
}

}  // namespace

ReportRun::ReportRun(Report& report, Document& document, std::function<void(int index)> pageDone)
    : report_(report) {
    // The context comes first, then the pager, since the parts made later are built on them.
    context_ = std::make_unique<LayoutContext>(document);
    context_->outline = report.outlineEnabled;
    PageFrame& frame = *this;
    pager_ = std::make_unique<Pager>(*context_, geometryOf(report), frame, std::move(pageDone));
    // One band marked staysWithRows, even a group's, is enough to switch the pager to holding
    // blocks.
    const std::vector<Band*> bands = report.allBands();
    if (std::any_of(bands.begin(), bands.end(), [](const Band* b) { return b->staysWithRows; }))
        pager_->holdEachBlock();
    walker_ = std::make_unique<BodyWalker>(*context_, report, *pager_, BodyWalker::Mode::Main);
    frameLayout_ =
        std::make_unique<BandLayout>(*context_, report.pipeline, BandLayout::Sums::Placed);
}

ReportRun::~ReportRun() = default;

bool ReportRun::step() {
    switch (stage_) {
        case Stage::Start:
            // The first page opens before the title, so that its header comes first.
            pager_->startPage();
            walker_->start();
            stage_ = Stage::Rows;
            return true;
        case Stage::Rows:
            // Running out of rows still returns true: finishing takes a call of its own, and that
            // call reports the end.
            if (!walker_->step()) stage_ = Stage::Finish;
            return true;
        case Stage::Finish:
            walker_->finish();
            pager_->finish();
            stage_ = Stage::Done;
            return false;
        case Stage::Done:
            break;
    }
    return false;
}

std::optional<LayoutBlock> ReportRun::pageBand(BandKind kind) {
    Band* band = report_.band(kind);
    if (!band) return std::nullopt;
    // Emitted ahead of the visible test so that a handler can show or hide the band for this page.
    // A hidden band gives no block and fires no afterPrint.
    emit band->beforePrint();
    if (!band->visible) return std::nullopt;
    LayoutBlock block = frameLayout_->layOut(*band);
    emit band->afterPrint();
    return block;
}

std::optional<LayoutBlock> ReportRun::pageHeader() {
    return pageBand(BandKind::PageHeader);
}

std::optional<LayoutBlock> ReportRun::pageFooter() {
    return pageBand(BandKind::PageFooter);
}

// The room is kept whether or not the footer shows: its handler decides
// that only once the page is full.
Micro ReportRun::footerRoom() {
    const Band* footer = report_.band(BandKind::PageFooter);
    return footer ? fromMm(footer->height) : 0;
}

}  // namespace reporting
