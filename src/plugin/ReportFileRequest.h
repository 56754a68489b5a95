#pragma once

// How a host with no one at the screen drives the report: the library's
// message boxes handed to the host instead (LibMessages), and the report
// written to a file through its window (ex_grava_relatorio_conferencia_nota_entrada).
// Plain data with C linkage: host and library share nothing but this header.
#include <cstdint>

extern "C" {

// Kinds of message, as the library's boxes show them.
enum LibMessageKind : std::int32_t {
    LibMessageError = 0,
    LibMessageWarning = 1,
    LibMessageInfo = 2
};

// Receives what the library would show in a message box; texts in UTF-8,
// valid during the call only.
using LibMessageSink = void (*)(void* context, std::int32_t kind, const char* caption,
                                const char* text);

// Told of each page laid out (`pages` so far); a nonzero answer stops the
// run, and nothing is written.
using ReportFileProgress = std::int32_t (*)(void* context, std::int32_t pages);

// Told, once the file is written, how many invoices the report lists: 0
// when none matched the filters and the file holds the report's frame alone.
using ReportFileInvoices = void (*)(void* context, std::int32_t invoices);

enum ReportFileKind : std::int32_t { ReportFilePdf = 0, ReportFileArchive = 1 };

enum ReportFileFlag : std::uint32_t {
    // A file of that name may be replaced; without it, it is left as it is.
    ReportFileReplace = 1u << 0,
    // The window's "Imprimir notas sem itens".
    ReportFileWithoutItems = 1u << 1,
};

enum ReportFileResult : std::int32_t {
    ReportFileWritten = 0,
    // Refused or failed: the messages said why.
    ReportFileNotWritten = 1,
    // Stopped by the progress callback.
    ReportFileStopped = 2,
};

// The filters as the window's fields take them: a code of 0 stands for all
// values; a date is a day number (whole days since 30/12/1899), NaN leaving
// its field empty.
struct ReportFileRequest {
    std::uint32_t size;    // sizeof(ReportFileRequest) as the host was built with
    const char* fileName;  // UTF-8
    std::int32_t fileKind;
    std::uint32_t flags;
    double fromDay;
    double toDay;
    std::int32_t supplier;
    std::int32_t category;
    double invoice;
    std::int32_t company;
    void* context;                // handed back to the callbacks
    ReportFileProgress progress;  // may be null
    ReportFileInvoices invoices;  // may be null
};

}  // extern "C"
