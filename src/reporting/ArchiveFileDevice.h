#pragma once

#include <QString>
#include <memory>

#include "Device.h"

namespace reporting {

// Writes a run's pages to a report archive (format in ArchiveFormat.h) as
// they are laid out, so memory does not grow with the report. The file
// appears only when the run completes (see OutputFile); a cancelled or failed run leaves any
// earlier file with that name as it was. An archive keeps every page.
class ArchiveFileDevice : public Device {
public:
    explicit ArchiveFileDevice(const QString& fileName);
    ~ArchiveFileDevice() override;

    const QString& fileName() const { return fileName_; }
    // Whether a file of that name may be replaced (it may by default).
    void setReplaceExisting(bool replace) { replaceExisting_ = replace; }

    // Throw FileError when the file cannot be written.
    void begin(Document& document) override;
    void pageReady(const Document& document, int index) override;
    void end(const Document& document, bool complete) override;

private:
    struct Run;

    void writeNewResources(const Document& document);
    [[noreturn]] void fail();

    QString fileName_;
    bool replaceExisting_ = true;
    std::unique_ptr<Run> run_;
};

}  // namespace reporting
