#include "HostOptions.h"

#include <QCommandLineParser>
#include <cmath>

namespace host {
namespace {

struct OptionNames {
    QCommandLineOption database{QStringLiteral("database"),
                                QStringLiteral("Logs in to the database FILE instead of the "
                                               "demo database (made on first use)."),
                                QStringLiteral("FILE")};
    QCommandLineOption user{QStringLiteral("user"),
                            QStringLiteral("Logs in as NAME (default DEMO); the password comes "
                                           "from ERP_HOST_PASSWORD."),
                            QStringLiteral("NAME"), QStringLiteral("DEMO")};
    QCommandLineOption language{QStringLiteral("language"),
                                QStringLiteral("The session's language N (default 1)."),
                                QStringLiteral("N"), QStringLiteral("1")};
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
};

// The options Qt's GUI application takes for itself (QGuiApplication and
// QApplication), known here so that the command line can be read before the
// application exists; QApplication takes them out of argv later.
QList<QCommandLineOption> guiApplicationOptions() {
    QList<QCommandLineOption> options;
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "qmljsdebugger",
                             "qwindowgeometry", "geometry", "qwindowicon", "icon", "qwindowtitle",
                             "title", "session", "display", "style", "stylesheet"})
        options << QCommandLineOption(QString::fromLatin1(name), QString(),
                                      QStringLiteral("VALUE"));
    for (const char* name : {"reverse", "widgetcount"})
        options << QCommandLineOption(QString::fromLatin1(name));
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// The help text with the program's name in its usage line: without an
// application object Qt cannot know it.
QString helpText(const QCommandLineParser& parser, const QStringList& arguments) {
    QString text = parser.helpText();
    const QString program = arguments.isEmpty() ? QStringLiteral("erp-host") : arguments.first();
    text.replace(QLatin1String("<executable_name>"), program);
    return text;
}

// A whole number of at least 1, or nothing.
bool positiveInteger(const QString& text, int& out) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1) return false;
    out = value;
    return true;
}

ParsedOptions failure(const QString& message) {
    ParsedOptions r;
    r.outcome = ParsedOptions::Outcome::Error;
    r.text = message;
    return r;
}

}  // namespace

ParsedOptions parseHostOptions(const QStringList& arguments) {
    const OptionNames o;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stands in for the ERP host: logs in to the database, loads the report plug-in and "
        "offers its report in a menu."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({o.database, o.user, o.language, o.company, o.plugin, o.openReport,
                       o.quitAfterReport, o.quitAfter, o.errorsToStderr});
    // Qt's own options are single-dash words ("-style fusion").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(guiApplicationOptions());

    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {ParsedOptions::Outcome::Help, {}, helpText(parser, arguments)};
    if (!parsed) return failure(parser.errorText());
    if (parser.isSet(version)) return {ParsedOptions::Outcome::Version, {}, {}};
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));

    ParsedOptions r;
    HostOptions& h = r.options;
    h.database = parser.value(o.database);
    if (parser.isSet(o.database) && h.database.isEmpty())
        return failure(QStringLiteral("--database needs a file name."));
    h.user = parser.value(o.user).trimmed();
    if (h.user.isEmpty()) return failure(QStringLiteral("--user needs a name."));
    if (!positiveInteger(parser.value(o.language), h.language))
        return failure(QStringLiteral("--language needs a whole number of at least 1."));
    if (!positiveInteger(parser.value(o.company), h.company))
        return failure(QStringLiteral("--company needs a whole number of at least 1."));
    h.plugin = parser.value(o.plugin);
    if (parser.isSet(o.plugin) && h.plugin.isEmpty())
        return failure(QStringLiteral("--plugin needs a path."));

    if (parser.isSet(o.openReport)) {
        const QString mode = parser.value(o.openReport);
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
        if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > 86400)
            return failure(QStringLiteral("--quit-after needs a number of seconds (0 to 86400)."));
        h.quitAfterMs = int(std::lround(seconds * 1000));
    }
    h.errorsToStderr = parser.isSet(o.errorsToStderr);
    return r;
}

QStringList takeHostOnlyArguments(int& argc, char** argv) {
    QStringList taken;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--plugin") {
            taken << QString::fromLocal8Bit(argument);
            if (i + 1 < argc) taken << QString::fromLocal8Bit(argv[++i]);
        } else if (argument.startsWith("--plugin=")) {
            taken << QString::fromLocal8Bit(argument);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return taken;
}

}  // namespace host
