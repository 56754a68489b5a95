#pragma once

#include <QObject>
#include <memory>

#include "Device.h"

namespace reporting {

class Document;

// The device of the on-screen viewer. It keeps its own copy of every run's
// document (pages are shared, styles and images copied as they appear), so
// that the pages on show stay valid whatever the report does with its
// document once the run is over.
class ViewerDevice : public QObject, public Device {
    Q_OBJECT

public:
    explicit ViewerDevice(QObject* parent = nullptr);
    ~ViewerDevice() override;

    // The current run's pages, or null before the first run.
    Document* document() const { return document_.get(); }

    void begin(Document& source) override;
    void pageReady(const Document& source, int index) override;
    void end(const Document& source, bool complete) override;

signals:
    // A run starts into `document`; the previous run's document is deleted
    // once the signal has been delivered.
    void runStarted(reporting::Document* document);
    // The run is over; `complete` is false when it failed or was cancelled.
    // Raised just before the run's document is finished.
    void runEnded(bool complete);

private:
    void copyNewStylesAndImages(const Document& source);

    std::unique_ptr<Document> document_;
};

}  // namespace reporting
