#include "PrintJob.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <memory>

#include "ArchiveFileDevice.h"
#include "Device.h"
#include "FileError.h"
#include "PdfFileDevice.h"
#include "PrintDialog.h"
#include "PrintOptions.h"
#include "PrinterJobDevice.h"
#include "Publisher.h"

namespace reporting {
namespace {

// Passes a run on to the device that prints it and notes whether it
// completed.
class RunWatch : public Device {
public:
    explicit RunWatch(Device& device) : device_(device) {}

    bool completed() const { return completed_; }

    void begin(Document& document) override {
        completed_ = false;
        device_.begin(document);
    }
    void pageReady(const Document& document, int index) override {
        device_.pageReady(document, index);
    }
    void end(const Document& document, bool complete) override {
        device_.end(document, complete);
        completed_ = complete;
    }

private:
    Device& device_;
    bool completed_ = false;
};

// For one print run the report prints to `device` alone, under `type`; the
// devices attached before (the preview's screen) keep their pages and get
// the report back afterwards, also when the run throws.
class DeviceSwap {
public:
    DeviceSwap(Publisher& report, const QString& type, Device& device)
        : report_(report), type_(report.deviceType()), devices_(report.devices()), device_(device) {
        for (Device* attached : devices_)
            report_.detachDevice(attached);
        report_.setDeviceType(type);
        report_.attachDevice(&device_);
    }
    ~DeviceSwap() {
        report_.detachDevice(&device_);
        for (Device* attached : devices_)
            report_.attachDevice(attached);
        report_.setDeviceType(type_);
    }
    DeviceSwap(const DeviceSwap&) = delete;
    DeviceSwap& operator=(const DeviceSwap&) = delete;

private:
    Publisher& report_;
    QString type_;
    std::vector<Device*> devices_;
    Device& device_;
};

bool printOn(Publisher& report, const QString& type, Device& device) {
    RunWatch watch(device);
    const DeviceSwap swap(report, type, watch);
    report.printToDevices();
    return watch.completed();
}

// The documents folder of the default file names may not exist yet on a
// fresh account; any other missing folder is the user's mistake to see.
void makeDocumentsFolder(const QString& fileName) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QFileInfo(fileName).absolutePath();
    if (QDir::cleanPath(folder) == QDir::cleanPath(documents)) QDir().mkpath(folder);
}

bool printToPrinter(Publisher& report, const PrintOptions& options) {
    QPrinter printer(QPrinterInfo::printerInfo(options.printerName), QPrinter::HighResolution);
    PrinterJobDevice device(printer);
    device.setCopies(options.copies);
    device.setPageRange(options.range);
    return printOn(report, PrinterDevice, device);
}

// A file that is there already is replaced only when the caller said so:
// refused before the run lays anything out. The file device still refuses
// to replace one that appears while the run is writing.
void refuseExistingFile(const PrintOptions& options) {
    if (options.target == PrintOptions::Target::Printer || options.replaceExisting) return;
    if (QFileInfo::exists(options.fileName) || QFileInfo(options.fileName).isSymLink())
        throw FileError::existsAlready(options.fileName);
}

}  // namespace

bool printReport(Publisher& report, const PrintOptions& options) {
    refuseExistingFile(options);
    switch (options.target) {
        case PrintOptions::Target::Printer:
            return printToPrinter(report, options);
        case PrintOptions::Target::Pdf: {
            makeDocumentsFolder(options.fileName);
            PdfFileDevice device(options.fileName);
            device.setPageRange(options.range);
            device.setReplaceExisting(options.replaceExisting);
            return printOn(report, PdfDevice, device);
        }
        case PrintOptions::Target::Archive: {
            makeDocumentsFolder(options.fileName);
            ArchiveFileDevice device(options.fileName);
            device.setReplaceExisting(options.replaceExisting);
            return printOn(report, ArchiveDevice, device);
        }
    }
    return false;
}

bool runPrintJob(Publisher& report, QWidget* parent, int currentPage) {
    if (report.presetPrintOptions) return printReport(report, *report.presetPrintOptions);
    PrintDialog dialog(report, currentPage, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    return printReport(report, dialog.options());
}

}  // namespace reporting
