#pragma once

class QWidget;

namespace reporting {

class Publisher;
struct PrintOptions;

// Prints `report` the way its print settings say: shows the engine's print
// dialog (printer, copies, page range, or a PDF or archive file) unless the
// report carries preset choices (presetPrintOptions), prints to
// the chosen device, and leaves the report's device type and devices as
// they were. `currentPage` (from 1, 0 for none) is offered as a range.
// Returns false when the user cancelled or the run did not complete;
// throws when the output cannot be written, naming the file.
bool runPrintJob(Publisher& report, QWidget* parent, int currentPage = 0);

// The same without the dialog: prints `report` as `options` say. A file
// that exists is refused (FileError) unless `options` allow replacing it.
bool printReport(Publisher& report, const PrintOptions& options);

}  // namespace reporting
