#pragma once

namespace reporting {

class Document;

// Where a report's pages go: the screen, a printer, a PDF file, an archive.
// A report calls its attached devices in this order for every run.
class Device {
public:
    virtual ~Device() = default;

    // A run starts; its pages will arrive in `document`.
    virtual void begin(Document& document) = 0;
    // Page `index` of the run's document is laid out.
    virtual void pageReady(const Document& document, int index) = 0;
    // The run is over; `complete` is false when it failed or was cancelled.
    virtual void end(const Document& document, bool complete) = 0;
};

}  // namespace reporting
