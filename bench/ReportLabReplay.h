#pragma once

#include <QString>

namespace reporting {
class Document;
}

// ReportLab drawing the same pages as the engine, for comparison: the
// document's dump is written to `dumpFile` (not timed) and replayed by
// reportlab_replay.py in Debian's interpreter (python3-reportlab) into
// `pdfFile`. Returns ReportLab's own seconds for drawing and saving, or a
// negative number when it failed (the reason goes to stderr).
double writeDumpFile(const reporting::Document& document, const QString& dumpFile);
double writeWithReportLab(const QString& dumpFile, const QString& pdfFile);
