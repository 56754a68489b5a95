#pragma once

#include <QTimer>
#include <memory>
#include <vector>

#include "Publisher.h"
#include "ReportBody.h"

namespace reporting {

class Document;
class ReportRun;

enum class Orientation : std::uint8_t { Portrait, Landscape };

// A banded report: page settings, a main pipeline, bands and groups, laid
// out into pages for the devices attached to it.
//
// Events of one run, in order (beforePrint just before a band is laid out,
// afterPrint once it is on its page):
//   1. the report's beforePrint;
//   2. the first page's header band;
//   3. the title band;
//   4. for each row of the main pipeline: the footers of the groups it
//      closes (innermost first), the headers of the groups it opens
//      (outermost first), the detail band; a sub-report's bands fire while
//      the band holding it is laid out, between that band's beforePrint and
//      afterPrint;
//   5. the footers of the open groups, then the summary band;
//   6. the report's afterPrint, once the last page is out.
// Whenever a page is full, its footer band and the next page's header band
// fire (a group header printed again is a copy of the one printed when its
// group began, and fires nothing). A band is laid out before it is placed,
// so a band that moves to the next page has already had its beforePrint
// when the page it leaves gets its footer. Page numbers and the page frame's
// sums are those of where the bands land.
class Report : public Publisher, public ReportBody {
    Q_OBJECT

public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // The sheet in portrait, in millimetres; landscape turns it.
    double paperWidth = 210;
    double paperHeight = 297;
    Orientation orientation = Orientation::Portrait;
    void setA4(Orientation turned);
    // The page as laid out.
    double pageWidth() const;
    double pageHeight() const;

    double marginLeft = 6.35;
    double marginTop = 6.35;
    double marginRight = 6.35;
    double marginBottom = 6.35;

    // The kind of file printing to a file writes by default.
    QString textFileType = PdfDevice;
    // Outline nodes per page and per group are made when enabled; the
    // viewer shows the outline when visible.
    bool outlineEnabled = true;
    bool outlineVisible = true;
    // Viewers keep the pages they have shown.
    bool cachePages = true;

    void printToDevices() override;
    bool isBusy() const override { return run_ != nullptr; }
    void cancel() override;
    // Prints through the print dialog; false when the user cancelled.
    bool print(QWidget* parent = nullptr);

    // The document of the last run (kept until the next run starts).
    std::shared_ptr<Document> document() const { return document_; }

signals:
    void beforePrint();
    void afterPrint();
    // A page of the run is laid out and with the devices; `count` pages so far.
    void pagesLaidOut(int count);

private:
    bool advance();
    void continueRun();
    void pageDone(int index);
    void endRun(bool complete) noexcept;
    void reportError(std::exception_ptr error) noexcept;

    std::shared_ptr<Document> document_;
    std::unique_ptr<ReportRun> run_;
    std::vector<Device*> runDevices_;
    QTimer slice_;
    bool stepping_ = false;
    bool cancelRequested_ = false;
};

}  // namespace reporting
