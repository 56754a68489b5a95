#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "PrintOptions.h"

class QWidget;

namespace reporting {

class Device;

// Device types a report can print to.
inline const QString ScreenDevice = QStringLiteral("Screen");
inline const QString PrinterDevice = QStringLiteral("Printer");
inline const QString PdfDevice = QStringLiteral("PDF");
inline const QString ArchiveDevice = QStringLiteral("Archive");

// A report as devices and viewers see it: something that lays its pages out
// into the devices attached to it.
class Publisher : public QObject {
    Q_OBJECT

public:
    explicit Publisher(QObject* parent = nullptr);
    ~Publisher() override;

    // One of the device types above.
    const QString& deviceType() const { return deviceType_; }
    void setDeviceType(const QString& type) { deviceType_ = type; }

    // Attached devices receive every run; a device is attached once.
    void attachDevice(Device* device);
    void detachDevice(Device* device);
    const std::vector<Device*>& devices() const { return devices_; }

    // Lays the report out into the attached devices. For the screen it
    // returns once the first page is out and the rest follows between
    // events; for any other device it returns when the run is over.
    virtual void printToDevices() = 0;
    // True while a run is under way.
    virtual bool isBusy() const = 0;
    // Stops a run under way (its devices end incomplete).
    virtual void cancel() = 0;

    // Defaults for printing to a file: "($MyDocuments)" stands for the
    // user's documents folder.
    QString textFileName = QStringLiteral("($MyDocuments)/Report.pdf");
    QString archiveFileName = QStringLiteral("($MyDocuments)/ReportArchive.raf");
    bool allowPrintToFile = true;
    bool allowPrintToArchive = true;
    // Printing with no one to answer the print dialog: while set, printing
    // takes these choices as if the dialog had returned them.
    std::optional<PrintOptions> presetPrintOptions;

signals:
    // A line describing what the report is doing, for a status bar.
    void statusChanged(const QString& status);

private:
    QString deviceType_ = ScreenDevice;
    std::vector<Device*> devices_;
};

// "($MyDocuments)" in `fileName` replaced by the user's documents folder,
// and backslashes taken for folder separators.
QString expandFileName(const QString& fileName);

}  // namespace reporting
