#pragma once

#include <memory>
#include <vector>

#include "Device.h"
#include "PageRange.h"

class QPrinter;

namespace reporting {

class PagedOutput;

// Prints a run's pages on a printer (or whatever file the printer is set to
// write), each page on a sheet of its own size from the paper's corner.
// Copies are left to the printer when it can make them; otherwise the
// pages are printed again, copy after copy, once the run is complete.
class PrinterJobDevice : public Device {
public:
    explicit PrinterJobDevice(QPrinter& printer);
    ~PrinterJobDevice() override;

    void setPageRange(PageRange range) { range_ = range; }
    void setCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }

    // Sheets printed by the last run, copies included.
    int pagesPrinted() const { return pagesPrinted_; }

    // Throw when the printer cannot start.
    void begin(Document& document) override;
    void pageReady(const Document& document, int index) override;
    void end(const Document& document, bool complete) override;

private:
    void print(const Document& document, int index);

    QPrinter& printer_;
    PageRange range_;
    int copies_ = 1;
    int copiesByHand_ = 1;
    int pagesPrinted_ = 0;
    std::vector<int> printed_;
    std::unique_ptr<PagedOutput> output_;
};

}  // namespace reporting
