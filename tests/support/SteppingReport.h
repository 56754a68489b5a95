#pragma once

#include <QTimer>
#include <memory>

#include "reporting/Device.h"
#include "reporting/Document.h"
#include "reporting/Publisher.h"

// A portrait A4 page of `document`: its number in a title at (20, 10) mm, a
// red box at (20, 40) mm 50 x 30 mm large, a rule at 80 mm.
inline std::shared_ptr<reporting::Page> numberedPage(reporting::Document& document, int number) {
    using namespace reporting;
    auto page = std::make_shared<Page>(number, fromMm(210), fromMm(297));
    const auto style = document.styleIndex(TextStyle{QStringLiteral("Arial"), 24, true});
    page->addText(fromMm(20), fromMm(10), fromMm(170), fromMm(12),
                  QStringLiteral("Página %1").arg(number), style, Align::Left);
    page->addRect(fromMm(20), fromMm(40), fromMm(50), fromMm(30), qRgb(255, 0, 0), fromMm(0.5),
                  qRgb(0, 0, 0));
    page->addLine(fromMm(20), fromMm(80), fromMm(190), fromMm(80), fromMm(0.3), qRgb(0, 0, 0));
    return page;
}

// A report that lays out its pages one per turn of the event loop, the first
// one before printToDevices returns, and drops its document once the run is
// over.
class SteppingReport : public reporting::Publisher {
public:
    int pages = 4;
    int runs = 0;  // printToDevices calls

    void printToDevices() override {
        ++runs;
        document_ = std::make_unique<reporting::Document>();
        running_ = true;
        for (reporting::Device* device : devices())
            device->begin(*document_);
        addPage();
        QTimer::singleShot(0, this, &SteppingReport::step);
    }
    bool isBusy() const override { return running_; }
    void cancel() override { finish(false); }

private:
    void step() {
        if (!running_) return;
        if (document_->pageCount() == pages) return finish(true);
        addPage();
        QTimer::singleShot(0, this, &SteppingReport::step);
    }
    void addPage() {
        document_->addPage(numberedPage(*document_, document_->pageCount() + 1));
        for (reporting::Device* device : devices())
            device->pageReady(*document_, document_->pageCount() - 1);
    }
    void finish(bool complete) {
        if (!running_) return;
        running_ = false;
        document_->finish();
        for (reporting::Device* device : devices())
            device->end(*document_, complete);
        document_.reset();
    }

    std::unique_ptr<reporting::Document> document_;
    bool running_ = false;
};
