/*
 * Puts pages one by one on a paged device, setting each sheet's size before the sheet is opened.
 * The first page starts the painter and later ones ask the device for a new sheet; one renderer
 * draws them, so its cached faces serve the whole run. finish() ends the painter, and the
 * destructor calls it in case nobody did.
 */
#include "PagedOutput.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "Page.h"
#include "PageRenderer.h"

namespace reporting {
namespace {

// A4 and the other standard sizes are recognised by their measures, so a
// printer picks its own paper of that name.
QPageLayout layoutFor(const Page& page) {
    const double width = toMm(page.width());
    const double height = toMm(page.height());
    // The shorter side goes first and the orientation is told apart: a page 297 by 210 mm becomes
    // 210 by 297, Landscape.
    const QPageSize size(QSizeF(std::min(width, height), std::max(width, height)),
                         QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const auto orientation = width > height ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
}

}  // namespace

PagedOutput::PagedOutput(QPagedPaintDevice& device, const Document& document)
    : device_(device), renderer_(std::make_unique<PageRenderer>(document)) {
}

PagedOutput::~PagedOutput() {
    finish();
}

void PagedOutput::setSheetFor(const Page& page) {
    const QPageLayout layout = layoutFor(page);
    if (device_.pageLayout().isEquivalentTo(layout)) return;
    device_.setPageLayout(layout);
}

bool PagedOutput::paint(const Page& page) {
    setSheetFor(page);
    if (!painter_) {
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(&device_)) return false;
        // Kept only once begun, so that after a refusal the next page tries to begin again instead
        // of asking for a new sheet.
        painter_ = std::move(painter);
    } else if (!device_.newPage()) {
        return false;
    }
    const double unitsPerMm = device_.logicalDpiX() / 25.4;
    renderer_->paint(*painter_, page, QPointF(0, 0), unitsPerMm);
    ++pages_;
    return true;
}

bool PagedOutput::finish() {
    if (!painter_) return true;
    const bool ended = painter_->end();
    painter_.reset();
    return ended;
}

}  // namespace reporting
