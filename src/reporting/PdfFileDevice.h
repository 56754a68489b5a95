#pragma once

#include <QString>
#include <memory>

#include "Device.h"
#include "PageRange.h"

namespace reporting {

// Writes a run's pages to a PDF file: each page on a sheet of its own size,
// texts selectable, fonts embedded as subsets. The file appears only when
// the run completes (see OutputFile); a cancelled or failed run leaves any
// earlier file with that name as it was.
class PdfFileDevice : public Device {
public:
    explicit PdfFileDevice(const QString& fileName);
    ~PdfFileDevice() override;

    const QString& fileName() const { return fileName_; }
    // Document information; the title defaults to the file's base name.
    void setTitle(const QString& title) { title_ = title; }
    void setCreator(const QString& creator) { creator_ = creator; }
    void setPageRange(PageRange range) { range_ = range; }
    // Whether a file of that name may be replaced (it may by default).
    void setReplaceExisting(bool replace) { replaceExisting_ = replace; }
    // Dots per inch of the page description; text and lines are placed to
    // this precision.
    void setResolution(int dpi) { resolution_ = dpi; }

    // Pages written by the last run.
    int pagesWritten() const { return pagesWritten_; }

    // Throw FileError when the file cannot be written.
    void begin(Document& document) override;
    void pageReady(const Document& document, int index) override;
    void end(const Document& document, bool complete) override;

private:
    struct Run;

    QString fileName_;
    QString title_;
    QString creator_;
    PageRange range_;
    int resolution_ = 1200;
    bool replaceExisting_ = true;
    int pagesWritten_ = 0;
    std::unique_ptr<Run> run_;
};

}  // namespace reporting
