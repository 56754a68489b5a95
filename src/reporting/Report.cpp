#include "Report.h"

#include <QElapsedTimer>
#include <algorithm>
#include <stdexcept>

#include "Device.h"
#include "Document.h"
#include "PrintJob.h"
#include "ReportRun.h"
#include "ui/Application.h"

namespace reporting {
namespace {

// How long one slice of screen generation may hold the event loop.
constexpr qint64 sliceMilliseconds = 25;

}  // namespace

Report::Report(QObject* parent) : Publisher(parent) {
    slice_.setSingleShot(true);
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, &Report::continueRun);
}

Report::~Report() {
    cancel();
}

void Report::setA4(Orientation turned) {
    paperWidth = 210;
    paperHeight = 297;
    orientation = turned;
}

double Report::pageWidth() const {
    return orientation == Orientation::Portrait ? paperWidth : paperHeight;
}

double Report::pageHeight() const {
    return orientation == Orientation::Portrait ? paperHeight : paperWidth;
}

void Report::printToDevices() {
    // A handler of this report's own bands cannot restart the run it is part of.
    if (stepping_) throw std::logic_error("a report cannot be printed from its own band events");
    cancel();
    emit beforePrint();
    auto document = std::make_shared<Document>();
    // The previous document lives until the devices have the new one.
    std::shared_ptr<Document> previous = std::exchange(document_, document);
    runDevices_.clear();
    cancelRequested_ = false;
    run_ = std::make_unique<ReportRun>(*this, *document, [this](int index) { pageDone(index); });
    try {
        // A device that cannot begin (a file that cannot be written) ends the
        // run; those that did begin are ended with it.
        for (Device* device : devices()) {
            device->begin(*document);
            runDevices_.push_back(device);
        }
        previous.reset();
        if (deviceType() == ScreenDevice) {
            while (document->pageCount() == 0 && advance()) {
            }
            if (run_) slice_.start();
        } else {
            while (advance()) {
            }
        }
    } catch (...) {
        endRun(false);
        throw;
    }
}

bool Report::advance() {
    stepping_ = true;
    bool more = false;
    try {
        more = run_->step();
    } catch (...) {
        stepping_ = false;
        throw;
    }
    stepping_ = false;
    if (cancelRequested_) {
        endRun(false);
        return false;
    }
    if (!more) endRun(true);
    return more;
}

void Report::continueRun() {
    if (!run_) return;
    QElapsedTimer clock;
    clock.start();
    try {
        while (advance() && clock.elapsed() < sliceMilliseconds) {
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        endRun(false);
        reportError(error);
        return;
    }
    if (run_) slice_.start();
}

void Report::cancel() {
    if (!run_) return;
    if (stepping_) {
        cancelRequested_ = true;  // ended once the step returns
        return;
    }
    endRun(false);
}

void Report::pageDone(int index) {
    // A step may finish several pages; once the run is cancelled, none of
    // them is handed on or counted.
    if (cancelRequested_) return;
    for (Device* device : runDevices_)
        if (std::find(devices().begin(), devices().end(), device) != devices().end())
            device->pageReady(*document_, index);
    emit statusChanged(tr("Gerando página %1").arg(index + 1));
    emit pagesLaidOut(index + 1);
}

void Report::endRun(bool complete) noexcept {
    slice_.stop();
    run_.reset();
    const std::vector<Device*> ending = std::exchange(runDevices_, {});
    if (complete) document_->finish();
    try {
        for (Device* device : ending)
            if (std::find(devices().begin(), devices().end(), device) != devices().end())
                device->end(*document_, complete);
        if (!complete) {
            emit statusChanged(tr("Geração interrompida"));
            return;
        }
        const int pages = document_->pageCount();
        emit statusChanged(pages == 1 ? tr("Relatório gerado: 1 página")
                                      : tr("Relatório gerado: %1 páginas").arg(pages));
        emit afterPrint();
    } catch (...) {
        reportError(std::current_exception());
    }
}

// An error between events has no caller to go to: it goes where the
// library's handlers send theirs.
void Report::reportError(std::exception_ptr error) noexcept {
    if (ui::Application* app = ui::Application::instance()) {
        app->handleException(this, error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning("Report generation failed: %s", e.what());
    } catch (...) {
        qWarning("Report generation failed");
    }
}

bool Report::print(QWidget* parent) {
    return runPrintJob(*this, parent);
}

}  // namespace reporting
