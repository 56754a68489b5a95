#pragma once

#include <cstdint>

#include "ReportFileRequest.h"

class TF_Relatorio_Conferencia_Nota_Entrada;

namespace library {

// Writes the report to the file `request` names through `window`, as a
// person would: the window is shown (off the screen), its fields take the
// request's filters, and "&Imprime" runs B_VisualizaClick, whose print
// takes the request's file instead of asking in the print dialog. Every
// message (a filter refused, a file that exists or cannot be written) goes
// where the library's messages go. Returns a ReportFileResult. The request
// must have passed checkRequest().
std::int32_t runReportFile(TF_Relatorio_Conferencia_Nota_Entrada& window,
                           const ReportFileRequest& request);

// Throws std::invalid_argument unless `request` can be run.
void checkRequest(const ReportFileRequest& request);

}  // namespace library
