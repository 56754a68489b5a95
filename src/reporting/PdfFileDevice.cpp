/*
 * Carries a run's pages into a PDF: begin() builds file, writer and painting together, pageReady()
 * paints the pages within the range, and end() commits the file or cancels it. These steps share
 * run_; while it is null, pageReady() and end() do nothing.
 */
#include "PdfFileDevice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <cerrno>

#include "Document.h"
#include "FileError.h"
#include "NoPagesError.h"
#include "OutputFile.h"
#include "PagedOutput.h"

namespace reporting {

// The order of the members matters, as each works on the one before it: destroyed in reverse,
// output ends its painting while writer and file still exist.
struct PdfFileDevice::Run {
    OutputFile file;
    QPdfWriter writer;
    PagedOutput output;

    Run(const QString& fileName, bool replaceExisting, const Document& document)
        : file(fileName, replaceExisting), writer(&file.device()), output(writer, document) {}
};

PdfFileDevice::PdfFileDevice(const QString& fileName) : fileName_(fileName) {
}

PdfFileDevice::~PdfFileDevice() = default;

void PdfFileDevice::begin(Document& document) {
    run_.reset();
    pagesWritten_ = 0;
    auto run = std::make_unique<Run>(fileName_, replaceExisting_, document);
    run->file.open();
    run->writer.setResolution(resolution_);
    run->writer.setTitle(title_.isEmpty() ? QFileInfo(fileName_).completeBaseName() : title_);
    run->writer.setCreator(creator_);
    run->writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    // Set last: if opening the file throws, run_ stays null and a later pageReady() or end()
    // returns at once.
    run_ = std::move(run);
}

void PdfFileDevice::pageReady(const Document& document, int index) {
    if (!run_) return;
    const auto page = document.page(index);
    if (!range_.contains(page->number())) return;
    if (!run_->output.paint(*page))
        throw FileError(
            fileName_, QCoreApplication::translate("reporting::FileError", "não pode ser gravado"));
    pagesWritten_ = run_->output.pagesPainted();
}

void PdfFileDevice::end(const Document&, bool complete) {
    if (!run_) return;
    // Taken out of run_ first, so the device is idle again even when this throws.
    const std::unique_ptr<Run> run = std::move(run_);
    const bool finished = run->output.finish();
    if (!complete) {
        run->file.cancel();
        return;
    }
    if (run->output.pagesPainted() == 0) {
        run->file.cancel();
        throw NoPagesError(range_);
    }
    if (!finished) {
        run->file.cancel();
        throw FileError::notWritten(fileName_, EIO);
    }
    run->file.commit();
}

}  // namespace reporting
