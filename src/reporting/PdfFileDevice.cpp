#include "PdfFileDevice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include "Document.h"
#include "FileError.h"
#include "NoPagesError.h"
#include "PagedOutput.h"

namespace reporting {

// The file is written under a temporary name and renamed over the target
// when the run completes.
struct PdfFileDevice::Run {
    QSaveFile file;
    QPdfWriter writer;
    PagedOutput output;

    Run(const QString& fileName, const Document& document)
        : file(fileName), writer(&file), output(writer, document) {}
};

PdfFileDevice::PdfFileDevice(const QString& fileName) : fileName_(fileName) {
}

PdfFileDevice::~PdfFileDevice() = default;

void PdfFileDevice::begin(Document& document) {
    run_.reset();
    pagesWritten_ = 0;
    auto run = std::make_unique<Run>(fileName_, document);
    if (!run->file.open(QIODevice::WriteOnly))
        throw FileError(fileName_, QCoreApplication::translate("reporting::FileError",
                                                               "não pode ser gravado (%1)")
                                       .arg(run->file.errorString()));
    run->writer.setResolution(resolution_);
    run->writer.setTitle(title_.isEmpty() ? QFileInfo(fileName_).completeBaseName() : title_);
    run->writer.setCreator(creator_);
    run->writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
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
    const std::unique_ptr<Run> run = std::move(run_);
    const bool finished = run->output.finish();
    if (!complete) {
        run->file.cancelWriting();
        return;
    }
    if (run->output.pagesPainted() == 0) {
        run->file.cancelWriting();
        throw NoPagesError(range_);
    }
    if (!finished || !run->file.commit())
        throw FileError(fileName_, QCoreApplication::translate("reporting::FileError",
                                                               "não pode ser gravado (%1)")
                                       .arg(run->file.errorString()));
}

}  // namespace reporting
