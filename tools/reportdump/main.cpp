// reportdump FILE.raf: every page of a report archive as text, one draw
// operation a line, so that a layout can be checked without looking at it.
#include <QCoreApplication>
#include <QTextStream>

#include "reporting/ArchiveReader.h"
#include "reporting/Document.h"
#include "reporting/FileError.h"
#include "reporting/PageDump.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || args.first().startsWith(u'-')) {
        err << "usage: reportdump FILE.raf\n";
        return 2;
    }
    try {
        const auto document = reporting::readArchive(args.first());
        out << reporting::dumpDocument(*document);
    } catch (const reporting::FileError& e) {
        err << "reportdump: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
