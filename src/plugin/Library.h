#pragma once

#include <cstdint>

#include "ReportFileRequest.h"

class TDataModule_Library;

namespace ui {
class Application;
}

// The library-wide objects, each reachable through its reference while it
// lives (cleared before it is freed); the search dialogs' (F_PesquisaGlobal,
// F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report) are declared
// with their classes, for the windows that use them.
extern TDataModule_Library* DataModule_Library;

namespace library {

// Start-up at load: the application object, then the library-wide objects
// in their order. Never fails the load: a settings file that cannot be used
// is shown at the first call and the library goes on without it; what keeps
// the library from starting (no QApplication in the host, the alias
// "Data_Base" already taken) is kept and thrown by the first call.
void startUp() noexcept;
// What the host's three calls do. The first two throw to the host when the
// library did not start or was already released.
void syncDatabase(std::uint32_t handle);
void openReport(bool modal);
void exit();
// From now on every message box of the library goes to `sink` instead (a
// null sink brings the boxes back); what start-up held goes there at once.
void setMessageSink(void* context, LibMessageSink sink);
// Writes the report to a file through a new report window, with the clock
// check of a modal opening; returns a ReportFileResult. Throws to the host
// like openReport, and for a request that is not well formed.
std::int32_t writeReportFile(const ReportFileRequest& request);
// At unload: the application object and whatever it still owns.
void unload();

ui::Application& application();

// Whether the server's clock is within three hours of the local one, both as
// day numbers; exactly three hours still agrees.
bool clocksAgree(double serverDays, double localDays);

}  // namespace library
