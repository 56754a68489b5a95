#pragma once

class QWidget;

namespace reporting {

class Publisher;

// Prints `report` the way its print settings say: shows the engine's print
// dialog (printer, copies, page range, or a PDF or archive file), prints to
// the chosen device, and leaves the report's device type and devices as
// they were. Returns false when the user cancelled.
bool runPrintJob(Publisher& report, QWidget* parent);

}  // namespace reporting
