/*
 * Paints a run's pages on a printer as they are laid out and notes their indexes, so that end()
 * can paint them again when the printer cannot make the copies itself. begin() opens the output,
 * and pageReady() and end() do nothing without it.
 */
#include "PrinterJobDevice.h"

#include <QCoreApplication>
#include <QPrinter>
#include <stdexcept>

#include "Document.h"
#include "NoPagesError.h"
#include "PagedOutput.h"

namespace reporting {
namespace {

// Names the output file instead of the printer when one is set.
std::runtime_error printerError(const QPrinter& printer) {
    const QString name =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return std::runtime_error(
        QCoreApplication::translate("reporting::PrinterJobDevice",
                                    "A impressora \"%1\" não pôde imprimir o relatório.")
            .arg(name)
            .toStdString());
}

}  // namespace

PrinterJobDevice::PrinterJobDevice(QPrinter& printer) : printer_(printer) {
}

PrinterJobDevice::~PrinterJobDevice() = default;

void PrinterJobDevice::begin(Document& document) {
    output_.reset();
    printed_.clear();
    pagesPrinted_ = 0;
    printer_.setFullPage(true);
    printer_.setCopyCount(copies_);
    // For 3 copies on a printer that cannot repeat them, copiesByHand_ is 3 and the printer is set
    // back to 1, so end() paints the pages two more times.
    copiesByHand_ = printer_.supportsMultipleCopies() ? 1 : copies_;
    if (copiesByHand_ > 1) printer_.setCopyCount(1);
    output_ = std::make_unique<PagedOutput>(printer_, document);
}

void PrinterJobDevice::pageReady(const Document& document, int index) {
    if (!output_ || !range_.contains(document.page(index)->number())) return;
    print(document, index);
    printed_.push_back(index);
}

void PrinterJobDevice::print(const Document& document, int index) {
    if (!output_->paint(*document.page(index))) throw printerError(printer_);
    ++pagesPrinted_;
}

void PrinterJobDevice::end(const Document& document, bool complete) {
    if (!output_) return;
    if (!complete) {
        printer_.abort();
        output_.reset();
        return;
    }
    if (printed_.empty()) {
        output_.reset();
        throw NoPagesError(range_);
    }
    for (int copy = 1; copy < copiesByHand_; ++copy)
        for (int index : printed_)
            print(document, index);
    // The result is kept so that the output is released before a failure is thrown.
    const bool finished = output_->finish();
    output_.reset();
    if (!finished) throw printerError(printer_);
}

}  // namespace reporting
