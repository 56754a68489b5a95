/*
 * Hands a document to the ReportLab script through a dump file, which has to be written before the
 * script runs, and reads the script's own timing from its output.
 */
#include "ReportLabReplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

#include "reporting/PageDump.h"

double writeDumpFile(const reporting::Document& document, const QString& dumpFile) {
    QElapsedTimer timer;
    timer.start();
    QFile file(dumpFile);
    if (!file.open(QIODevice::WriteOnly)) return -1;
    file.write(reporting::dumpDocument(document).toUtf8());
    return timer.nsecsElapsed() / 1e9;
}

double writeWithReportLab(const QString& dumpFile, const QString& pdfFile) {
    QProcess python;
    python.start(QStringLiteral(REPORTLAB_SCRIPT), {dumpFile, pdfFile});
    // -1 waits without a time limit, however long the drawing takes.
    python.waitForFinished(-1);
    const auto match = QRegularExpression(QStringLiteral("seconds=([\\d.]+)"))
                           .match(QString::fromUtf8(python.readAllStandardOutput()));
    // The printed figure is the sign of success, not the exit code: "seconds=1.25" returns 1.25.
    if (!match.hasMatch()) {
        std::fprintf(stderr, "ReportLab failed: %s\n", python.readAllStandardError().constData());
        return -1;
    }
    return match.captured(1).toDouble();
}
