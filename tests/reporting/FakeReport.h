#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "SampleDocument.h"
#include "reporting/Device.h"
#include "reporting/Document.h"
#include "reporting/Publisher.h"

// A report that lays the sample pages out into its devices, as a real one
// would for a device other than the screen: synchronously.
class FakeReport : public reporting::Publisher {
public:
    enum class Ending { Complete, Cancelled, Throws };

    int pages = 3;
    Ending ending = Ending::Complete;
    // What the devices of the last run were asked under.
    QString typeDuringRun;
    int runs = 0;

    void printToDevices() override {
        ++runs;
        typeDuringRun = deviceType();
        reporting::Document document;
        for (reporting::Device* device : devices())
            device->begin(document);
        for (int number = 1; number <= pages; ++number) {
            sample::addPage(document, number, pages);
            for (reporting::Device* device : devices())
                device->pageReady(document, number - 1);
            if (number == 1 && ending == Ending::Throws)
                throw std::runtime_error("ORA-01013: user requested cancel of current operation");
        }
        document.finish();
        for (reporting::Device* device : devices())
            device->end(document, ending == Ending::Complete);
    }
    bool isBusy() const override { return false; }
    void cancel() override {}
};

// A device that only counts what it is given, like a preview's screen.
class CountingDevice : public reporting::Device {
public:
    int begun = 0;
    void begin(reporting::Document&) override { ++begun; }
    void pageReady(const reporting::Document&, int) override {}
    void end(const reporting::Document&, bool) override {}
};

// Runs `work` on the modal dialog of type D as soon as it shows.
template <typename D>
void whenShown(std::function<void(D&)> work) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, work] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        work(*dialog);
    });
    poll->start(10);
}
