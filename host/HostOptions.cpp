/*
 * Turns the command line into a ParsedOptions and takes out of argv what Qt would misread.
 * parseHostOptions declares the host's options and Qt's own to one parser, settles help, errors
 * and version in that order, then checks the values one by one and stops at the first bad one. The
 * small readers return success and write their result through a reference; readDate and readExport
 * return the error text instead, empty when there is none. The export options are read before the
 * --grab-report check, which relies on the file name they leave.
 */
#include "HostOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cmath>
#include <utility>

namespace host {
namespace {

// The options are objects rather than bare names, so that parsing, reading values and error texts
// use the same definitions. One with a value name takes a value, one without is a switch. A fourth
// argument is the default: value() returns it when the option is absent, though isSet() stays
// false.
struct OptionNames {
    QCommandLineOption database{QStringLiteral("database"),
                                QStringLiteral("Logs in to the database FILE, or to the "
                                               "PostgreSQL server's database that URL names "
                                               "(postgresql://host:port/database), instead of "
                                               "the demo database (made on first use)."),
                                QStringLiteral("FILE|URL")};
    QCommandLineOption user{QStringLiteral("user"),
                            QStringLiteral("Logs in as NAME (default DEMO); the password comes "
                                           "from ERP_HOST_PASSWORD."),
                            QStringLiteral("NAME"), QStringLiteral("DEMO")};
    QCommandLineOption language{QStringLiteral("language"),
                                QStringLiteral("The session's language: 1 or pt (Portuguese, "
                                               "the default), 2 or es (Spanish), 3 or en "
                                               "(English)."),
                                QStringLiteral("LANGUAGE"), QStringLiteral("1")};
    QCommandLineOption company{QStringLiteral("company"),
                               QStringLiteral("The session's company N (default 1)."),
                               QStringLiteral("N"), QStringLiteral("1")};
    QCommandLineOption plugin{QStringLiteral("plugin"),
                              QStringLiteral("Loads the report plug-in from PATH instead of "
                                             "the host's own folder."),
                              QStringLiteral("PATH")};
    QCommandLineOption openReport{QStringLiteral("open-report"),
                                  QStringLiteral("Opens the report at once, modal or modeless."),
                                  QStringLiteral("MODE")};
    QCommandLineOption quitAfterReport{
        QStringLiteral("quit-after-report"),
        QStringLiteral("Quits when the report opened first is closed again.")};
    QCommandLineOption quitAfter{QStringLiteral("quit-after"),
                                 QStringLiteral("Quits after SECONDS in any case."),
                                 QStringLiteral("SECONDS")};
    QCommandLineOption errorsToStderr{
        QStringLiteral("errors-to-stderr"),
        QStringLiteral("Writes the host's errors to stderr instead of showing them.")};
    QCommandLineOption exportFile{
        QStringLiteral("export"),
        QStringLiteral("Runs the report without a person and writes it to FILE, a PDF (.pdf) or "
                       "a report archive (.raf), then quits: exit status 0 when the file was "
                       "written, 1 with the reason on stderr when not. Needs no display."),
        QStringLiteral("FILE")};
    QCommandLineOption replace{QStringLiteral("replace"),
                               QStringLiteral("With --export: replaces a file that exists.")};
    QCommandLineOption from{QStringLiteral("from"),
                            QStringLiteral("With --export: the period's first day."),
                            QStringLiteral("DD/MM/YYYY")};
    QCommandLineOption to{QStringLiteral("to"),
                          QStringLiteral("With --export: the period's last day."),
                          QStringLiteral("DD/MM/YYYY")};
    QCommandLineOption supplier{QStringLiteral("supplier"),
                                QStringLiteral("With --export: the supplier's code (0: all)."),
                                QStringLiteral("N")};
    QCommandLineOption category{
        QStringLiteral("category"),
        QStringLiteral("With --export: the entry category's code (0: all)."), QStringLiteral("N")};
    QCommandLineOption invoice{QStringLiteral("invoice"),
                               QStringLiteral("With --export: the invoice number (0: all)."),
                               QStringLiteral("N")};
    QCommandLineOption allCompanies{
        QStringLiteral("all-companies"),
        QStringLiteral("With --export: every company instead of the session's (--company).")};
    QCommandLineOption grabReport{
        QStringLiteral("grab-report"),
        QStringLiteral("Opens the report window, saves a picture of it to FILE (PNG) and quits."),
        QStringLiteral("FILE")};
    QCommandLineOption withoutItems{
        QStringLiteral("without-items"),
        QStringLiteral("With --export: lists invoices without items too.")};
};

// The options Qt's GUI application takes for itself (QGuiApplication and
// QApplication), known here so that the command line can be read before the
// application exists; QApplication takes them out of argv later.
QList<QCommandLineOption> guiApplicationOptions() {
    QList<QCommandLineOption> options;
    // These take a value. Declared as switches, they would leave "fusion" in "-style fusion" as a
    // stray argument, which parseHostOptions refuses.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "qmljsdebugger",
                             "qwindowgeometry", "geometry", "qwindowicon", "icon", "qwindowtitle",
                             "title", "session", "display", "style", "stylesheet"})
        options << QCommandLineOption(QString::fromLatin1(name), QString(),
                                      QStringLiteral("VALUE"));
    // These stand alone; given a value name they would swallow the word that follows.
    for (const char* name : {"reverse", "widgetcount"})
        options << QCommandLineOption(QString::fromLatin1(name));
    // Qt's options are accepted but kept out of the host's own help text.
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// The help text with the program's name in its usage line: without an
// application object Qt cannot know it.
QString helpText(const QCommandLineParser& parser, const QStringList& arguments) {
    QString text = parser.helpText();
    // An empty list has no first element to read, so a fixed name takes its place.
    const QString program = arguments.isEmpty() ? QStringLiteral("erp-host") : arguments.first();
    text.replace(QLatin1String("<executable_name>"), program);
    return text;
}

// A whole number of at least 1, or nothing.
bool positiveInteger(const QString& text, int& out) {
    // The ok flag is needed because toInt returns 0 for text it cannot read. Text such as "12x",
    // an empty text or a number too large for int fails, and out then keeps its former value.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1) return false;
    out = value;
    return true;
}

// A language by its number (1 Portuguese, 2 Spanish, 3 English; any other
// number goes to the plug-in as it is) or by its code.
bool languageNumber(const QString& text, int& out) {
    const QStringList codes{QStringLiteral("pt"), QStringLiteral("es"), QStringLiteral("en")};
    // Spaces and case do not matter for a code: " EN " becomes "en", has index 2 and gives 3. A
    // text that is no code, such as "7", has index -1 and is read as a number, so "fr" fails
    // there.
    const qsizetype index = codes.indexOf(text.trimmed().toLower());
    if (index < 0) return positiveInteger(text, out);
    out = int(index) + 1;
    return true;
}

// The options in the result stay at their defaults and mean nothing; a caller has to look at the
// outcome before using them.
ParsedOptions failure(const QString& message) {
    ParsedOptions r;
    r.outcome = ParsedOptions::Outcome::Error;
    r.text = message;
    return r;
}

// A code of the window's fields: a whole number of 0 (all) or more.
bool code(const QString& text, int& out) {
    // Differs from positiveInteger in taking 0, which stands for no filter. On failure out is left
    // alone.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0) return false;
    out = value;
    return true;
}

// An invoice number: a whole number of 0 (all) or more, exact as a double.
bool invoiceNumber(const QString& text, double& out) {
    bool ok = false;
    // Read as a whole number first, so that "1.5" or "1e3" is refused rather than rounded or
    // converted.
    const qlonglong value = text.toLongLong(&ok);
    // A double holds every whole number up to 2^53, 9007199254740992. The next one,
    // 9007199254740993, would turn into its neighbour and select another invoice, so it is
    // refused.
    if (!ok || value < 0 || value > (qlonglong(1) << 53)) return false;
    out = double(value);
    return true;
}

// A day written DD/MM/YYYY; an empty text when it is one, else what is wrong.
QString readDate(const QCommandLineOption& option, const QString& text, QDate& out) {
    // Checks the shape apart from the calendar, which gives each mistake its own message:
    // "1/2/2024" fails here, while "31/02/2024" passes and fails as a day that does not exist.
    // Static, so the pattern is built once.
    static const QRegularExpression written(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
    const QString name = option.names().constFirst();
    if (!written.match(text).hasMatch())
        return QStringLiteral("--%1 needs a date written DD/MM/YYYY.").arg(name);
    out = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!out.isValid()) return QStringLiteral("--%1: the date %2 does not exist.").arg(name, text);
    return {};
}

// The unattended run's options; an empty text when they are sound.
QString readExport(const QCommandLineParser& parser, const OptionNames& o, ExportOptions& e) {
    const bool exporting = parser.isSet(o.exportFile);
    // A filter without --export would have no effect, so it is refused instead of being ignored.
    for (const QCommandLineOption* option : {&o.replace, &o.from, &o.to, &o.supplier, &o.category,
                                             &o.invoice, &o.allCompanies, &o.withoutItems})
        if (!exporting && parser.isSet(*option))
            return QStringLiteral("--%1 goes with --export.").arg(option->names().constFirst());
    // Leaves e untouched; its empty file name is what marks a run without export.
    if (!exporting) return {};
    // These options concern a report window or a timed session, which an export does not have.
    for (const QCommandLineOption* option : {&o.openReport, &o.quitAfterReport, &o.quitAfter})
        if (parser.isSet(*option))
            return QStringLiteral("--export runs without a window: it does not go with --%1.")
                .arg(option->names().constFirst());
    e.file = parser.value(o.exportFile);
    // The part after the last dot, in lower case: "march.v2.PDF" gives "pdf".
    const QString suffix = e.file.section(u'.', -1).toLower();
    // The test for a dot matters because section returns the whole text when there is none, so a
    // file named just "pdf" would otherwise pass.
    if (!e.file.contains(u'.') || (suffix != u"pdf" && suffix != u"raf"))
        return QStringLiteral("--export needs a file name ending in .pdf or .raf.");
    e.archive = suffix == u"raf";
    e.replace = parser.isSet(o.replace);
    // Pairs each option with the field it fills. The two days are independent: an option not given
    // leaves its QDate null, which dayNumber later turns into NaN.
    for (const auto& [option, day] : {std::pair{&o.from, &e.from}, std::pair{&o.to, &e.to}}) {
        if (!parser.isSet(*option)) continue;
        if (const QString wrong = readDate(*option, parser.value(*option), *day); !wrong.isEmpty())
            return wrong;
    }
    // The value is read only when the option is set: absent, it is an empty text that code() would
    // reject, and the field keeps its 0.
    if (parser.isSet(o.supplier) && !code(parser.value(o.supplier), e.supplier))
        return QStringLiteral("--supplier needs a whole number (0 for all).");
    if (parser.isSet(o.category) && !code(parser.value(o.category), e.category))
        return QStringLiteral("--category needs a whole number (0 for all).");
    if (parser.isSet(o.invoice) && !invoiceNumber(parser.value(o.invoice), e.invoice))
        return QStringLiteral("--invoice needs a whole number (0 for all).");
    e.allCompanies = parser.isSet(o.allCompanies);
    e.withoutItems = parser.isSet(o.withoutItems);
    return {};
}

}  // namespace

ParsedOptions parseHostOptions(const QStringList& arguments) {
    const OptionNames o;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stands in for the ERP host: logs in to the database, loads the report plug-in and "
        "offers its report in a menu."));
    // Adds --help-all besides --help, which is why that name is asked for separately below.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({o.database, o.user, o.language, o.company, o.plugin, o.openReport,
                       o.quitAfterReport, o.quitAfter, o.errorsToStderr, o.exportFile, o.replace,
                       o.from, o.to, o.supplier, o.category, o.invoice, o.allCompanies,
                       o.withoutItems, o.grabReport});
    // Qt's own options are single-dash words ("-style fusion").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(guiApplicationOptions());

    // parse() reports a failure instead of ending the process as process() does, and works without
    // an application object. Its result is held back so that help can be looked for first.
    const bool parsed = parser.parse(arguments);
    // Options recognised before a failure still count as set, so "--help --bogus" prints the help.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {ParsedOptions::Outcome::Help, {}, helpText(parser, arguments)};
    if (!parsed) return failure(parser.errorText());
    // Comes after the error check, unlike help: "--version --bogus" is an error.
    if (parser.isSet(version)) return {ParsedOptions::Outcome::Version, {}, {}};
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));

    ParsedOptions r;
    HostOptions& h = r.options;
    h.database = parser.value(o.database);
    // An absent option and one given an empty value both read as empty. isSet tells them apart, so
    // "--database=" is an error while leaving it out means the default.
    if (parser.isSet(o.database) && h.database.isEmpty())
        return failure(QStringLiteral("--database needs a file name or a server URL."));
    // The default name makes this non-empty when --user is absent; a name of spaces alone is
    // refused.
    h.user = parser.value(o.user).trimmed();
    if (h.user.isEmpty()) return failure(QStringLiteral("--user needs a name."));
    if (!languageNumber(parser.value(o.language), h.language))
        return failure(
            QStringLiteral("--language needs a whole number of at least 1, or pt, es or en."));
    if (!positiveInteger(parser.value(o.company), h.company))
        return failure(QStringLiteral("--company needs a whole number of at least 1."));
    h.plugin = parser.value(o.plugin);
    if (parser.isSet(o.plugin) && h.plugin.isEmpty())
        return failure(QStringLiteral("--plugin needs a path."));

    if (parser.isSet(o.openReport)) {
        const QString mode = parser.value(o.openReport);
        // The comparison is exact, so "Modal" is refused along with any other word.
        if (mode == u"modal")
            h.openReport = HostOptions::OpenReport::Modal;
        else if (mode == u"modeless")
            h.openReport = HostOptions::OpenReport::Modeless;
        else
            return failure(
                QStringLiteral("--open-report takes modal or modeless, not '%1'.").arg(mode));
    }
    h.quitAfterReport = parser.isSet(o.quitAfterReport);
    if (parser.isSet(o.quitAfter)) {
        bool ok = false;
        const double seconds = parser.value(o.quitAfter).toDouble(&ok);
        // isfinite is needed for "nan", for which both comparisons are false. The upper limit
        // keeps the milliseconds within int: 86400 seconds are 86400000.
        if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > 86400)
            return failure(QStringLiteral("--quit-after needs a number of seconds (0 to 86400)."));
        // Rounded rather than cut off, so 0.0015 seconds give 2 ms. A value of 0 stays distinct
        // from -1, which means no limit.
        h.quitAfterMs = int(std::lround(seconds * 1000));
    }
    h.errorsToStderr = parser.isSet(o.errorsToStderr);
    // Must run before the --grab-report check below, which tells an export by the file name stored
    // here.
    if (const QString wrong = readExport(parser, o, h.exportRun); !wrong.isEmpty())
        return failure(wrong);
    h.grabFile = parser.value(o.grabReport);
    if (parser.isSet(o.grabReport) && (h.grabFile.isEmpty() || !h.exportRun.file.isEmpty() ||
                                       h.openReport != HostOptions::OpenReport::None))
        return failure(QStringLiteral(
            "--grab-report needs a file name and goes with neither --export nor --open-report."));
    return r;
}

// Works on argv in place: what stays moves forward over what was taken, in its old order. For
// "erp-host --plugin x -style fusion" the result holds "--plugin" and "x", and argc drops from 5
// to 3.
QStringList takeHostOnlyArguments(int& argc, char** argv) {
    QStringList taken;
    // Starts at 1 because the program name keeps its place.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--plugin") {
            taken << QString::fromLocal8Bit(argument);
            // The increment also skips the value, whatever it looks like. When --plugin is the
            // last word it is taken alone, and the parser can still report the missing value from
            // its own list.
            if (i + 1 < argc) taken << QString::fromLocal8Bit(argv[++i]);
        } else if (argument.startsWith("--plugin=")) {
            taken << QString::fromLocal8Bit(argument);
        } else {
            // kept does not run ahead of i, so no argument is overwritten before it was looked at.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // argv has to end with a null pointer, and its end has moved.
    argv[argc] = nullptr;
    return taken;
}

}  // namespace host
