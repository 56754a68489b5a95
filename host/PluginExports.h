#pragma once

#include <cstdint>

#include "plugin/ReportFileRequest.h"

// The report plug-in's exports as the host calls them: C linkage, 32-bit
// arguments in the host's order. On i386 they take their arguments in
// registers (EAX, EDX, ECX), the host's calling convention; elsewhere the
// platform's ABI.
#if defined(__i386__)
#define ERP_PLUGIN_CALL __attribute__((regparm(3)))
#else
#define ERP_PLUGIN_CALL
#endif

extern "C" {
// Hands the plug-in the host's open connection.
ERP_PLUGIN_CALL void DBSync(std::uint32_t unused1, std::uint32_t databaseHandle,
                            std::uint32_t unused3);
// Opens the report window: modal when the low byte of `modalFlag` is nonzero.
ERP_PLUGIN_CALL void ex_relatorio_conferencia_nota_entrada(std::uint32_t unused,
                                                           std::uint32_t modalFlag);
// Frees what the plug-in made before the host unloads it.
ERP_PLUGIN_CALL void LibExit();
// For a host with no one at the screen: the plug-in's message boxes go to
// `sink` instead, and the report is written to a file through its window.
ERP_PLUGIN_CALL void LibMessages(void* context, LibMessageSink sink);
ERP_PLUGIN_CALL std::int32_t ex_grava_relatorio_conferencia_nota_entrada(
    const ReportFileRequest* request);
}

namespace host {

// Pointers to the exports as dlsym finds them; the calling convention comes
// with the declarations' types.
using DBSyncFunction = decltype(&DBSync);
using OpenReportFunction = decltype(&ex_relatorio_conferencia_nota_entrada);
using LibExitFunction = decltype(&LibExit);
using MessagesFunction = decltype(&LibMessages);
using WriteReportFunction = decltype(&ex_grava_relatorio_conferencia_nota_entrada);

inline constexpr char dbSyncSymbol[] = "DBSync";
inline constexpr char openReportSymbol[] = "ex_relatorio_conferencia_nota_entrada";
inline constexpr char libExitSymbol[] = "LibExit";
inline constexpr char messagesSymbol[] = "LibMessages";
inline constexpr char writeReportSymbol[] = "ex_grava_relatorio_conferencia_nota_entrada";

// The plug-in's file name in the host executable's folder.
inline constexpr char pluginFileName[] = "libconferencia_nota_entrada.so";

}  // namespace host
