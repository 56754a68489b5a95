#include "Pager.h"

#include "Document.h"
#include "LayoutContext.h"

namespace reporting {

Pager::Pager(LayoutContext& context, PageGeometry geometry, PageFrame& frame,
             std::function<void(int index)> pageDone)
    : context_(context), geometry_(geometry), frame_(frame), pageDone_(std::move(pageDone)) {
}

Pager::~Pager() = default;

void Pager::startPage() {
    page_ = std::make_unique<Page>(++number_, geometry_.width, geometry_.height);
    hasBody_ = false;
    pageNodePending_ = context_.outline;
    cursor_ = geometry_.top;
    bodyBottom_ = geometry_.height - geometry_.bottom - frame_.footerRoom();
    if (std::optional<LayoutBlock> header = frame_.pageHeader())
        drawAtCursor(*header, header->height);
    for (const LayoutBlock& repeated : frame_.repeatedHeaders())
        drawAtCursor(repeated, repeated.height);
    pageRoom_ = bodyBottom_ - cursor_;
}

void Pager::drawAtCursor(const LayoutBlock& block, Micro height) {
    block.drawOn(*page_, geometry_.left, cursor_);
    cursor_ += height;
}

void Pager::add(LayoutBlock block) {
    if (!kept_.empty()) {
        kept_.back().add(std::move(block));
        return;
    }
    if (!page_) startPage();
    place(block);
}

void Pager::place(LayoutBlock& block) {
    for (;;) {
        const Micro room = bodyBottom_ - cursor_;
        if (block.height <= room) {
            drawBody(block, block.height);
            return;
        }
        if (hasBody_ && block.height <= pageRoom_) {
            finishPage();
            startPage();
            continue;
        }
        Micro cut = block.splitPoint(room, pageRoom_);
        if (cut <= 0 && hasBody_) {
            finishPage();
            startPage();
            continue;
        }
        // Even a fresh page cannot keep it whole: what does not fit is cut at
        // the room's edge; with no room at all (a header as tall as the
        // page), it overflows the page rather than never ending.
        if (cut <= 0 && room <= 0) {
            drawBody(block, block.height);
            return;
        }
        if (cut <= 0) cut = room;
        drawBody(block.takeTop(cut), cut);
        if (block.height <= 0 && block.isEmpty()) return;
        finishPage();
        startPage();
    }
}

// The block's own outline nodes come before the page's, so that a page
// opened by a group's header lists under that group.
void Pager::drawBody(const LayoutBlock& block, Micro height) {
    for (const OutlineMark& m : block.outline())
        context_.document.addOutline({m.title, number_ - 1, m.level});
    addPageNode();
    drawAtCursor(block, height);
    hasBody_ = hasBody_ || !block.isEmpty();
}

void Pager::addPageNode() {
    if (!pageNodePending_) return;
    pageNodePending_ = false;
    context_.document.addOutline(
        {QStringLiteral("Página %1").arg(number_), number_ - 1, context_.outlineDepth});
}

void Pager::newPage() {
    if (!kept_.empty() || !page_ || !hasBody_) return;
    finishPage();
    startPage();
}

void Pager::beginKeep() {
    kept_.emplace_back();
}

void Pager::endKeep() {
    if (kept_.empty()) return;
    LayoutBlock group = std::move(kept_.back().result());
    kept_.pop_back();
    group.addKeep(0, group.height);
    add(std::move(group));
}

void Pager::finish() {
    while (!kept_.empty())
        endKeep();
    if (!page_) startPage();
    finishPage();
}

void Pager::finishPage() {
    if (std::optional<LayoutBlock> footer = frame_.pageFooter()) {
        cursor_ = bodyBottom_;
        drawAtCursor(*footer, footer->height);
    }
    addPageNode();
    page_->squeeze();
    context_.document.addPage(std::shared_ptr<const Page>(std::move(page_)));
    pageDone_(number_ - 1);
}

}  // namespace reporting
