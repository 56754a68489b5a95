/*
 * Shows the pages of a document in a scrolling view, stacked in a column or one at a time, and
 * keeps track of the page on show. Documents come from the publisher's runs through the device or
 * from the caller, and both ways end in attachDocument(), which resets the state and listens for
 * further pages. The layout steps turn zoom, view size and page sizes into a scale, a list of page
 * tops and scroll ranges, which navigation and painting then read. `current_` counts from 0 with
 * -1 for none, whereas `pending_` holds a page number from 1 that is still awaited, with 0 for
 * none.
 */
#include "Viewer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <cmath>

#include "Document.h"
#include "PageRenderer.h"
#include "PrintJob.h"
#include "Publisher.h"
#include "ViewerDevice.h"

namespace reporting {
namespace {

constexpr double MicrosPerInch = 25400.0;
constexpr int MinZoom = 25;
constexpr int MaxZoom = 250;
// Pixels moved by one step of a scroll bar (an arrow key).
constexpr int ScrollIncrement = 20;
// The page's shadow on the background, in pixels.
constexpr int ShadowOffset = 3;
// A page number asked for with lastPage() while the run goes on.
constexpr int LastPageWanted = INT_MAX;

}  // namespace

Viewer::Viewer(QWidget* parent) : QAbstractScrollArea(parent), device_(new ViewerDevice(this)) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(false);
    connect(device_, &ViewerDevice::runStarted, this, [this](Document* document) {
        // Cleared first, because attaching the document already works out the status text.
        interrupted_ = false;
        attachDocument(document);
    });
    connect(device_, &ViewerDevice::runEnded, this,
            [this](bool complete) { interrupted_ = !complete; });
}

Viewer::~Viewer() {
    if (report_) report_->detachDevice(device_);
    // The device's document dies with it; this viewer is past listening.
    if (document_) disconnect(document_, nullptr, this, nullptr);
}

// Setting the same report again keeps the pages on show; a different one, or null, clears the
// view.
void Viewer::setReport(Publisher* report) {
    if (report == report_) return;
    if (report_) report_->detachDevice(device_);
    report_ = report;
    if (report) report->attachDevice(device_);
    attachDocument(nullptr);
}

Publisher* Viewer::report() const {
    return report_;
}

Document* Viewer::document() const {
    return document_;
}

void Viewer::setDocument(Document* document) {
    interrupted_ = false;
    attachDocument(document);
}

// Switches to another document, or to none when null. Nothing here deletes the old one.
void Viewer::attachDocument(Document* document) {
    // Taken before the reset, so that pageChanged(0) goes out only if a page was on show.
    const int shownBefore = absolutePageNo();
    // Without this, pages still being added to the old document would be taken for pages of the
    // new one.
    if (document_) disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    current_ = -1;
    pending_ = 0;
    widestPage_ = 0;
    tallestPage_ = 0;
    if (document) {
        connect(document, &Document::pageAdded, this, &Viewer::documentPageAdded);
        connect(document, &Document::finished, this, &Viewer::documentFinished);
        // When destroyed() is emitted only the QObject base is left, so the pointer has to be
        // dropped before a page is asked for again.
        connect(document, &QObject::destroyed, this, [this] { attachDocument(nullptr); });
        // Pages already in the document send no pageAdded any more, so their sizes are gathered
        // here.
        for (int i = 0; i < document->pageCount(); ++i) {
            widestPage_ = std::max(widestPage_, document->page(i)->width());
            tallestPage_ = std::max(tallestPage_, document->page(i)->height());
        }
    }
    // Must come before showPage(), which scrolls by the page tops worked out here.
    relayout();
    if (pageCount() > 0)
        showPage(0);
    else if (shownBefore != 0)
        emit pageChanged(0);
    updateStatus();
}

int Viewer::pageCount() const {
    return document_ ? document_->pageCount() : 0;
}

bool Viewer::isBusy() const {
    return (report_ && report_->isBusy()) || (document_ && !document_->isComplete());
}

QString Viewer::status() const {
    if (!document_) return {};
    const int count = pageCount();
    // The number is that of the page being laid out: with four pages finished the text names page
    // 5.
    if (!document_->isComplete()) return tr("Gerando página %1...").arg(count + 1);
    if (count == 0) return tr("Nenhuma página");
    QString text = tr("Página %1 de %2").arg(absolutePageNo()).arg(count);
    if (interrupted_) text += tr(" (relatório interrompido)");
    return text;
}

// Emits only when the text differs from the last one sent, so it can be called after every change.
void Viewer::updateStatus() {
    const QString now = status();
    if (now == lastStatus_) return;
    lastStatus_ = now;
    emit statusChanged(now);
}

// Navigation

void Viewer::firstPage() {
    gotoPage(1);
}

void Viewer::priorPage() {
    gotoPage(absolutePageNo() - 1);
}

void Viewer::nextPage() {
    gotoPage(absolutePageNo() + 1);
}

void Viewer::lastPage() {
    gotoPage(LastPageWanted);
}

// Takes a page number from 1. In a finished document it is clamped: with three pages, 0 shows the
// first and lastPage() the third. While pages are still coming, a number beyond the last one is
// remembered in `pending_`.
void Viewer::gotoPage(int pageNo) {
    // A new request replaces one still waiting.
    pending_ = 0;
    const int count = pageCount();
    const bool generating = document_ && !document_->isComplete();
    if (count == 0 || (pageNo > count && generating)) {
        // Shown once its page is there; meanwhile the page on show stays.
        if (generating) pending_ = std::max(pageNo, 1);
        // Sent although the page has not changed, so that listeners hear again which one is on
        // show.
        emit pageChanged(absolutePageNo());
        return;
    }
    showPage(std::clamp(pageNo, 1, count) - 1);
}

// Expects a valid index and does not check it.
void Viewer::showPage(int index) {
    // Set first, since in single-page mode the scroll ranges are computed from the current page.
    current_ = index;
    if (singlePageOnly_)
        updateScrollBars();
    else
        scrollToPageTop(index);
    viewport()->update();
    emit pageChanged(absolutePageNo());
    updateStatus();
}

void Viewer::documentPageAdded(int index) {
    const Page& page = *document_->page(index);
    // Compared before the maxima are updated, or it would never be true.
    const bool larger = page.width() > widestPage_ || page.height() > tallestPage_;
    widestPage_ = std::max(widestPage_, page.width());
    tallestPage_ = std::max(tallestPage_, page.height());
    // The fitted zooms depend on the largest page, so a larger one changes the scale and with it
    // every page top. At a fixed percentage the earlier tops stay valid and only the new one is
    // appended.
    if (larger && zoomSetting_ != ZoomSetting::Percentage) {
        relayout();
    } else {
        while (!singlePageOnly_ && int(pageTops_.size()) < pageCount())
            appendPageTop(int(pageTops_.size()));
        updateScrollBars();
        viewport()->update();
    }
    // The first page shows as soon as it is there, unless a page asked for
    // meanwhile is.
    if (current_ < 0 && pending_ != 1) showPage(0);
    // The condition above leaves out a wait for page 1, because this call shows that page itself
    // and it would otherwise be announced twice.
    followPendingPage();
    updateStatus();
}

void Viewer::followPendingPage() {
    if (pending_ == 0 || pending_ > pageCount()) return;
    const int pageNo = pending_;
    // Cleared before showPage(), whose signal may lead a listener to ask for another page;
    // clearing afterwards would lose that request.
    pending_ = 0;
    showPage(pageNo - 1);
}

void Viewer::documentFinished() {
    // The run ended short of the page asked for, so the last one takes its place: a request for
    // page 12 of a document that ended at 9 shows page 9.
    if (pending_ != 0 && pageCount() > 0) {
        const int pageNo = std::min(pending_, pageCount());
        pending_ = 0;
        showPage(pageNo - 1);
    }
    pending_ = 0;
    updateStatus();
}

void Viewer::trackPageOnShow() {
    if (singlePageOnly_ || pageTops_.empty()) return;
    // The page on show is the one across the middle of the view.
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    // With tops at 10, 1143 and 2276 and the middle at 1500, the first top beyond it is the third,
    // so the page on show is the second. A middle above the first top counts as the first page.
    const auto after = std::upper_bound(pageTops_.begin(), pageTops_.end(), middle);
    const int index = std::max(0, int(after - pageTops_.begin()) - 1);
    if (index == current_) return;
    current_ = index;
    emit pageChanged(absolutePageNo());
    updateStatus();
}

// Zoom and display

void Viewer::setZoomSetting(ZoomSetting setting) {
    zoomSetting_ = setting;
    relayout();
}

void Viewer::setZoomPercentage(int percentage) {
    zoomPercentage_ = std::clamp(percentage, MinZoom, MaxZoom);
    zoomSetting_ = ZoomSetting::Percentage;
    relayout();
}

// `scale_` is in pixels per thousandth of a millimetre.
double Viewer::pixelsPerMm() const {
    return scale_ * 1000.0;
}

void Viewer::setSinglePageOnly(bool single) {
    if (single == singlePageOnly_) return;
    singlePageOnly_ = single;
    relayout();
    // relayout() cannot keep the place here, as there were no page tops in single-page mode, so
    // the view is moved to the current page explicitly.
    if (!single && current_ >= 0) scrollToPageTop(current_);
}

void Viewer::setDeadSpace(int pixels) {
    deadSpace_ = std::max(0, pixels);
    relayout();
}

void Viewer::setPageColor(const QColor& color) {
    pageColor_ = color;
    viewport()->update();
}

// Printing

void Viewer::print() {
    if (!report_ || isBusy()) return;
    // A print run may regenerate the screen's pages: the page on show comes
    // back once it is there again.
    const int pageNo = absolutePageNo();
    // Runs on leaving the function, however the print job ends. If the pages are being laid out
    // again by then, gotoPage() waits for this one.
    const auto back = qScopeGuard([this, pageNo] {
        if (pageNo > 0) gotoPage(pageNo);
    });
    // The dialog offers the page on show as the pages to print.
    runPrintJob(*report_, this, pageNo);
}

// Layout

double Viewer::computeScale() const {
    // At 96 dpi and 50 % this gives 0.00189 pixels per unit, so a page 210 mm wide takes 397
    // pixels.
    const double perMicro = logicalDpiX() / MicrosPerInch;
    if (zoomSetting_ == ZoomSetting::Percentage || widestPage_ <= 0 || tallestPage_ <= 0)
        return zoomPercentage_ / 100.0 * perMicro;
    // Room for the page as if the vertical scroll bar were shown, so that the
    // bar coming and going does not change the zoom.
    const QSize room = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // At least one pixel, so that a tiny view still gives a scale above zero.
    const double width = std::max(1, room.width() - bar - 2 * deadSpace_);
    double scale = width / widestPage_;
    if (zoomSetting_ == ZoomSetting::WholePage) {
        const double height = std::max(1, room.height() - 2 * deadSpace_);
        scale = std::min(scale, height / tallestPage_);
    }
    return scale;
}

// Layout, scroll ranges and painting share this rounding, so page edges agree between them. Needs
// a document and a valid index.
QSize Viewer::pageSize(int index) const {
    const auto page = document_->page(index);
    return QSize(int(std::lround(page->width() * scale_)),
                 int(std::lround(page->height() * scale_)));
}

int Viewer::contentWidth() const {
    if (singlePageOnly_) return current_ < 0 ? 0 : pageSize(current_).width() + 2 * deadSpace_;
    return int(std::lround(widestPage_ * scale_)) + 2 * deadSpace_;
}

// Pages have to be appended in order, because a top builds on the one before. With a dead space of
// 10 and pages 1123 pixels high, the tops are 10, 1143 and 2276.
void Viewer::appendPageTop(int index) {
    const int top =
        index == 0 ? deadSpace_ : pageTops_.back() + pageSize(index - 1).height() + deadSpace_;
    pageTops_.push_back(top);
}

void Viewer::relayout() {
    const double before = scale_;
    QScrollBar* bar = verticalScrollBar();
    const bool keepPlace =
        !singlePageOnly_ && current_ >= 0 && current_ < int(pageTops_.size()) && before > 0;
    // Where the view stands within the page on show, in page units.
    const double offset =
        keepPlace ? (bar->value() - (pageTops_[current_] - deadSpace_)) / before : 0;

    scale_ = computeScale();
    pageTops_.clear();
    if (!singlePageOnly_)
        for (int i = 0; i < pageCount(); ++i)
            appendPageTop(i);
    // The ranges come before the position, because a scroll bar clamps its value to the range it
    // has at that moment.
    updateScrollBars();
    if (keepPlace && current_ < int(pageTops_.size())) {
        // Keeps scrollContentsBy() from taking this move for the user's, which would drop a
        // pending page and might change the current one.
        navigating_ = true;
        bar->setValue(pageTops_[current_] - deadSpace_ + int(std::lround(offset * scale_)));
        navigating_ = false;
    }
    viewport()->update();
}

void Viewer::updateScrollBars() {
    int height = 0;
    if (singlePageOnly_ && current_ >= 0)
        height = pageSize(current_).height() + 2 * deadSpace_;
    else if (!singlePageOnly_ && !pageTops_.empty())
        height = pageTops_.back() + pageSize(int(pageTops_.size()) - 1).height() + deadSpace_;
    const int width = document_ ? contentWidth() : 0;

    // The viewport the scroll bars will leave, worked out up front so that
    // the ranges do not depend on which bars happen to be shown now.
    const QSize room = maximumViewportSize();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Each bar takes room from the other. In a view of 800 by 600 with bars of 16, content of 790
    // by 610 needs the vertical bar, which leaves 784 in width and so calls for the horizontal one
    // too.
    bool vertical = height > room.height();
    const bool horizontal = width > room.width() - (vertical ? extent : 0);
    if (horizontal && !vertical) vertical = height > room.height() - extent;
    const QSize view(room.width() - (vertical ? extent : 0),
                     room.height() - (horizontal ? extent : 0));

    // The range ends where the content's lower edge meets that of the view. The page step is the
    // view's height, and pageEndPosition() relies on that.
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(ScrollIncrement);
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(ScrollIncrement);
}

void Viewer::scrollToPageTop(int index) {
    // In single-page mode the list is empty, so the call does nothing.
    if (index < 0 || index >= int(pageTops_.size())) return;
    navigating_ = true;
    verticalScrollBar()->setValue(pageTops_[std::size_t(index)] - deadSpace_);
    navigating_ = false;
}

int Viewer::pageStartPosition() const {
    if (singlePageOnly_ || current_ < 0 || current_ >= int(pageTops_.size())) return 0;
    const int start = pageTops_[std::size_t(current_)] - deadSpace_;
    // A page near the end may be unable to reach the top of the view, so its start is limited to
    // the last scroll position.
    return std::clamp(start, 0, verticalScrollBar()->maximum());
}

int Viewer::pageEndPosition() const {
    if (singlePageOnly_ || current_ < 0 || current_ >= int(pageTops_.size()))
        return verticalScrollBar()->maximum();
    // With a top of 1143, a height of 1123, a dead space of 10 and a view of 600, the end is at
    // 1676: the page's lower edge and the space under it just show.
    const int end = pageTops_[std::size_t(current_)] + pageSize(current_).height() + deadSpace_ -
                    verticalScrollBar()->pageStep();
    // A page shorter than the view ends where it starts.
    return std::clamp(end, pageStartPosition(), verticalScrollBar()->maximum());
}

int Viewer::pageLeft(int width) const {
    // Centred in the view when narrower, else in the scrolled content.
    const int span = std::max(contentWidth(), viewport()->width());
    // A page 400 wide in a view of 1000 that needs no scrolling starts at 300.
    return (span - width) / 2 - horizontalScrollBar()->value();
}

// The page's place in viewport coordinates. Empty when it has none: an index out of range, a page
// other than the current one in single-page mode, or one without a top yet.
QRect Viewer::pageRect(int index) const {
    if (!document_ || index < 0 || index >= pageCount()) return {};
    const QSize size = pageSize(index);
    int top = 0;
    if (singlePageOnly_) {
        if (index != current_) return {};
        top = deadSpace_;
    } else {
        if (index >= int(pageTops_.size())) return {};
        top = pageTops_[std::size_t(index)];
    }
    return QRect(QPoint(pageLeft(size.width()), top - verticalScrollBar()->value()), size);
}

// Events

void Viewer::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The viewport does not fill its own background, so the whole exposed area has to be painted
    // here, even with no document.
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    if (!document_ || current_ < 0) return;

    int first = current_;
    int last = current_;
    if (!singlePageOnly_) {
        // Only the pages the view crosses are drawn.
        const int top = verticalScrollBar()->value();
        const auto after = std::upper_bound(pageTops_.begin(), pageTops_.end(), top);
        // Above the first top the search gives -1, which is raised to the first page.
        first = std::max(0, int(after - pageTops_.begin()) - 1);
        const auto below =
            std::lower_bound(pageTops_.begin(), pageTops_.end(), top + viewport()->height());
        // A page starting exactly at the view's lower edge is left out. If even the first one lies
        // below, this is -1 and the loop does not run.
        last = int(below - pageTops_.begin()) - 1;
    }
    PageRenderer renderer(*document_);
    for (int i = first; i <= last; ++i) {
        const QRect area = pageRect(i);
        // The shadow is included in the test, or it would be missing when only its strip needs
        // repainting.
        if (!area.translated(ShadowOffset, ShadowOffset).united(area).intersects(event->rect()))
            continue;
        painter.fillRect(area.translated(ShadowOffset, ShadowOffset), Qt::black);
        painter.fillRect(area, pageColor_);
        const Page& page = *document_->page(i);
        // The scale is taken from the rounded pixel width instead of `scale_`, so that the
        // contents match the rectangle just filled.
        renderer.paint(painter, page, area.topLeft(), area.width() / toMm(page.width()));
    }
}

void Viewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Needed at every zoom, since the scroll ranges depend on the view's size; the fitted zooms
    // also change their scale.
    relayout();
}

// Qt calls this when a scroll bar's value changes. The view is repainted from the new values, so
// the distances are not used.
void Viewer::scrollContentsBy(int, int) {
    viewport()->update();
    if (navigating_) return;
    // The user scrolled: a page asked for earlier no longer is.
    pending_ = 0;
    trackPageOnShow();
}

}  // namespace reporting
