#pragma once

#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace reporting {

class Document;
class Page;
class PageRenderer;

// Paints a document's pages one after another onto a paged device (a PDF
// writer or a printer), each sheet cut to its page's own size with no
// margins. The device's painting starts with the first page.
class PagedOutput {
public:
    PagedOutput(QPagedPaintDevice& device, const Document& document);
    ~PagedOutput();

    // False when the device refuses to start painting.
    bool paint(const Page& page);
    // Ends the device's painting; false when it failed to finish.
    bool finish();
    int pagesPainted() const { return pages_; }

private:
    void setSheetFor(const Page& page);

    QPagedPaintDevice& device_;
    std::unique_ptr<PageRenderer> renderer_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
};

}  // namespace reporting
