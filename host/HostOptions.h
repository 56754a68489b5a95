#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace host {

// An unattended run: the report written to a file through its window, with
// the filters a person would have typed there. A code of 0 stands for all.
struct ExportOptions {
    QString file;          // empty: no unattended run
    bool archive = false;  // a report archive (.raf) rather than a PDF
    bool replace = false;  // an existing file may be replaced
    QDate from;            // null: the field stays empty
    QDate to;
    int supplier = 0;
    int category = 0;
    double invoice = 0;
    bool allCompanies = false;  // else the session's company
    bool withoutItems = false;
};

// What the host's command line asks for.
struct HostOptions {
    enum class OpenReport { None, Modal, Modeless };

    QString database;  // empty: the demo database in the user's data folder
    QString user = QStringLiteral("DEMO");
    int language = 1;
    int company = 1;
    QString plugin;  // empty: the plug-in next to the host executable
    OpenReport openReport = OpenReport::None;
    bool quitAfterReport = false;
    int quitAfterMs = -1;  // -1: no time limit
    bool errorsToStderr = false;
    ExportOptions exportRun;
    QString grabFile;  // a picture of the report window goes there, then the host quits
};

// The outcome of reading the command line: options to run with, a text to
// print (help or version), or an error.
struct ParsedOptions {
    enum class Outcome { Run, Help, Version, Error };

    Outcome outcome = Outcome::Run;
    HostOptions options;
    QString text;  // the help text, or what is wrong
};

// Reads the arguments as main() gets them (the program name first), before
// any application object exists: Qt's own GUI options ("-style fusion") are
// accepted and left to QApplication. Help wins over errors.
ParsedOptions parseHostOptions(const QStringList& arguments);

// Qt's GUI application takes "--plugin" for its own input plug-ins. This
// takes the host's --plugin option (with its value) out of argv before the
// QApplication is made, and returns what it took.
QStringList takeHostOnlyArguments(int& argc, char** argv);

}  // namespace host
