#pragma once

#include <QString>

#include "PageRange.h"

namespace reporting {

// Where and how a report is to be printed, as the print dialog settles it.
struct PrintOptions {
    enum class Target { Printer, Pdf, Archive };

    Target target = Target::Printer;
    // Target::Printer: the printer's name and the number of copies.
    QString printerName;
    int copies = 1;
    // Target::Printer and Target::Pdf; an archive keeps every page.
    PageRange range;
    // Target::Pdf and Target::Archive, with "($MyDocuments)" expanded.
    QString fileName;
    // Whether a file of that name may be replaced: the dialog has asked the
    // user by then; a caller without one says so here.
    bool replaceExisting = true;
};

}  // namespace reporting
