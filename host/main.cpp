// erp-host: stands in for the ERP host. Logs in to the database, leaves the
// session's parameters for the report plug-in, loads the plug-in, hands it
// the connection and offers its report in a menu.

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextStream>
#include <QTimer>

#include "DemoDatabaseFile.h"
#include "ExportRun.h"
#include "HostMessages.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "MainWindow.h"
#include "PasswordHash.h"
#include "PluginLoader.h"
#include "ProcessSecrets.h"
#include "ReportRunner.h"
#include "SessionLine.h"
#include "db/Error.h"
#include "db/ShownPath.h"
#include "db/postgres/ServerUrl.h"
#include "ui/LanguageDispatcher.h"

namespace {

using host::HostOptions;

// Exit code of a host that could not start.
constexpr int cannotStart = 2;

const char* const passwordVariable = "ERP_HOST_PASSWORD";
const char* const rolePasswordVariable = "ERP_HOST_ROLE_PASSWORD";
const QString applicationRole = QStringLiteral("KORVA_USER");

// The passwords the environment gives, empty when it gives none.
struct Passwords {
    QString account;
    QString role;
};

// Reads the passwords and takes them out of the environment, before any
// thread, plug-in or child process could find them there.
Passwords takePasswords() {
    Passwords p;
    p.account = hostdb::takeSecretVariable(passwordVariable).value_or(QString());
    p.role = hostdb::takeSecretVariable(rolePasswordVariable).value_or(QString());
    return p;
}

// Makes the demo database on first use. A password the environment does not
// give is generated; the user is told it once, in a message box only.
// Returns the passwords for this run.
Passwords createDemoDatabase(const QString& path, const host::HostMessages& messages,
                             const Passwords& given) {
    QString demoPassword = given.account;
    QString rolePassword = given.role;
    const bool demoGenerated = demoPassword.isEmpty();
    const bool roleGenerated = rolePassword.isEmpty();
    if (demoGenerated) demoPassword = hostdb::generatePassword();
    if (roleGenerated) rolePassword = hostdb::generatePassword();
    host::createDemoDatabaseFile(path, demoPassword, rolePassword);
    const Passwords passwords{demoPassword, rolePassword};
    if (!demoGenerated && !roleGenerated) return passwords;

    QString text =
        QCoreApplication::translate("host", "O banco de demonstração foi criado em %1.\n\n")
            .arg(db::shownPath(path));
    if (demoGenerated)
        text +=
            QCoreApplication::translate("host",
                                        "As contas DEMO e ANA têm a senha %1; defina %2 com ela "
                                        "nas próximas execuções.\n")
                .arg(demoPassword, QLatin1String(passwordVariable));
    if (roleGenerated)
        text += QCoreApplication::translate(
                    "host",
                    "O papel %1 tem a senha %2; defina %3 com ela para habilitar o "
                    "papel.\n")
                    .arg(applicationRole, rolePassword, QLatin1String(rolePasswordVariable));
    text += QCoreApplication::translate("host", "\nEsta mensagem não será mostrada de novo.");
    if (messages.secretNotice(QCoreApplication::translate("host", "Banco de demonstração"), text))
        return passwords;
    QStringList variables;
    if (demoGenerated) variables << QLatin1String(passwordVariable);
    if (roleGenerated) variables << QLatin1String(rolePasswordVariable);
    QTextStream(stderr) << "erp-host: "
                        << QCoreApplication::translate(
                               "host",
                               "o banco de demonstração %1 foi criado com senhas geradas que não "
                               "podem ser mostradas aqui; defina %2 antes da primeira execução "
                               "para escolhê-las")
                               .arg(db::shownPath(path),
                                    variables.join(QCoreApplication::translate("host", " e ")))
                        << '\n';
    return passwords;
}

// The database as messages and the window name it: a file in the system's
// spelling, a server's URL without its password.
QString shownDatabase(const QString& database) {
    return db::postgres::isServerUrl(database) ? db::postgres::withoutPassword(database)
                                               : db::shownPath(database);
}

QString loginError(const QString& file, const HostOptions& o, const db::Error& e,
                   bool passwordGiven) {
    QString text = QCoreApplication::translate("host", "Não foi possível entrar em %1 como %2:\n%3")
                       .arg(shownDatabase(file), o.user, e.message());
    const bool demoDatabase = o.database.isEmpty();
    if (e.serverCode() == 942 && demoDatabase)
        return text + QCoreApplication::translate(
                          "host",
                          "\nUm banco de demonstração incompleto pode ser apagado; a próxima "
                          "execução cria outro.");
    if (e.serverCode() != 1017) return text;
    if (!passwordGiven)
        text += QCoreApplication::translate("host", "\nDefina %1 com a senha da conta.")
                    .arg(QLatin1String(passwordVariable));
    if (demoDatabase)
        text += QCoreApplication::translate(
            "host",
            "\nUm banco de demonstração cuja senha se perdeu pode ser apagado; a "
            "próxima execução cria outro.");
    return text;
}

// An account reaches the host's tables and routines only through the role.
QString sessionError(const QString& file, const db::Error& e, bool withoutRole) {
    QString text =
        QCoreApplication::translate("host", "Não foi possível preparar a sessão em %1:\n%2")
            .arg(shownDatabase(file), e.message());
    const int code = e.serverCode();
    if (withoutRole && (code == 904 || code == 942 || code == 1031))
        text += QCoreApplication::translate("host",
                                            "\nDefina %1 com a senha do papel %2, que dá acesso às "
                                            "tabelas e rotinas do sistema.")
                    .arg(QLatin1String(rolePasswordVariable), applicationRole);
    return text;
}

// The report written to a file with no one at the screen, then the plug-in
// released as on quitting.
int runExport(host::PluginLoader& plugin, host::HostSession& session, const HostOptions& o) {
    int code = cannotStart;
    if (host::routeMessagesToStderr(plugin) && plugin.dbSync(session.handle()))
        code = host::exportReport(plugin, o.exportRun, o.company);
    plugin.exitPlugin();
    session.close();
    plugin.unload();
    return code;
}

// Whether Qt's -platform option is on the command line.
bool platformGiven(const QStringList& arguments) {
    for (const QString& argument : arguments)
        for (const QLatin1String option : {QLatin1String("-platform"), QLatin1String("--platform")})
            if (argument == option || argument.startsWith(option + u'=')) return true;
    return false;
}

// The passwords are wiped once the session no longer needs them.
int run(QApplication& app, const HostOptions& o, Passwords& given) {
    const bool exporting = !o.exportRun.file.isEmpty();
    // No one may be there to press OK.
    host::HostMessages messages(o.errorsToStderr || exporting);

    QString file = o.database;
    Passwords passwords = given;
    const auto forget = qScopeGuard([&] {
        for (Passwords* p : {&passwords, &given}) {
            hostdb::wipe(p->account);
            hostdb::wipe(p->role);
        }
    });
    const bool passwordGiven = !passwords.account.isEmpty();
    if (file.isEmpty()) {
        file = host::demoDatabasePath();
        if (!QFileInfo::exists(file)) {
            try {
                passwords = createDemoDatabase(file, messages, given);
            } catch (const db::Error& e) {
                messages.error(QCoreApplication::translate(
                                   "host", "Não foi possível criar o banco de demonstração:\n%1")
                                   .arg(e.message()));
                return cannotStart;
            }
        }
    } else if (db::postgres::isServerUrl(file)) {
        // The server checks the rest; its URL is shown without a password.
    } else if (!QFileInfo::exists(file)) {
        // What else is wrong with the file (a folder, a device, a pipe) the
        // login names, as for any client.
        messages.error(
            QCoreApplication::translate("host", "O arquivo de banco de dados %1 não existe.")
                .arg(db::shownPath(file)));
        return cannotStart;
    }
    if (!db::postgres::isServerUrl(file)) file = QFileInfo(file).absoluteFilePath();

    host::HostSession session;
    try {
        session.logIn(file, o.user, passwords.account);
    } catch (const db::Error& e) {
        messages.error(loginError(file, o, e, passwordGiven));
        return cannotStart;
    }
    hostdb::wipe(passwords.account);
    hostdb::wipe(given.account);
    const bool withoutRole = passwords.role.isEmpty();
    try {
        if (!withoutRole) session.enableRole(applicationRole, passwords.role);
        hostdb::wipe(passwords.role);
        hostdb::wipe(given.role);
        session.setCompany(o.company);
        session.writeSessionParameters(o.language, o.company);
    } catch (const db::Error& e) {
        messages.error(sessionError(file, e, withoutRole));
        return cannotStart;
    }

    host::PluginLoader plugin;
    plugin.setErrorHandler([&messages](const QString& message) { messages.error(message); });
    QString error;
    if (!plugin.load(o.plugin.isEmpty() ? host::defaultPluginPath() : o.plugin, &error)) {
        messages.error(error);
        return cannotStart;
    }
    if (exporting) return runExport(plugin, session, o);
    plugin.dbSync(session.handle());

    host::MainWindow window(
        host::sessionLine(shownDatabase(file), session.userName(), o.company, o.language));
    messages.setParent(&window);
    host::ReportRunner runner(plugin, &window);
    QObject::connect(&window, &host::MainWindow::reportRequested, &runner,
                     &host::ReportRunner::openReport);
    QObject::connect(&window, &host::MainWindow::closed, &app, [] { QCoreApplication::exit(0); });
    window.show();

    if (!o.grabFile.isEmpty())
        QTimer::singleShot(0, &runner, [&runner, &messages, file = o.grabFile] {
            const bool saved = runner.grabReport(file);
            if (!saved)
                messages.error(
                    QCoreApplication::translate(
                        "host", "Não foi possível salvar a imagem da janela do relatório em %1.")
                        .arg(db::shownPath(file)));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    runner.setQuitAfterReport(o.quitAfterReport);
    if (o.openReport != HostOptions::OpenReport::None) {
        const bool modal = o.openReport == HostOptions::OpenReport::Modal;
        QTimer::singleShot(0, &runner, [&runner, modal] { runner.openReport(modal); });
    }
    if (o.quitAfterMs >= 0)
        QTimer::singleShot(o.quitAfterMs, &app, [] { QCoreApplication::exit(0); });

    const int code = app.exec();
    // The plug-in frees its windows before the host's go, and the connection
    // with its statement caches closes before the plug-in's code and data are
    // unmapped.
    plugin.exitPlugin();
    session.close();
    plugin.unload();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("erp-host"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ERP_HOST_VERSION));
    // Read before the GUI application exists: that needs a display, and help
    // or a wrong option needs none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const host::ParsedOptions parsed = host::parseHostOptions(arguments);
    switch (parsed.outcome) {
        case host::ParsedOptions::Outcome::Help:
            QTextStream(stdout) << parsed.text;
            return 0;
        case host::ParsedOptions::Outcome::Version:
            QTextStream(stdout) << "erp-host " << QCoreApplication::applicationVersion() << '\n';
            return 0;
        case host::ParsedOptions::Outcome::Error:
            QTextStream(stderr) << "erp-host: " << parsed.text << "\nSee erp-host --help.\n";
            return cannotStart;
        case host::ParsedOptions::Outcome::Run:
            break;
    }
    // A run without a person, and a picture of the window, need no display.
    const host::HostOptions& options = parsed.options;
    if ((!options.exportRun.file.isEmpty() || !options.grabFile.isEmpty()) &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !platformGiven(arguments))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    hostdb::keepSecretsOutOfCoreDumps();
    Passwords passwords = takePasswords();
    host::takeHostOnlyArguments(argc, argv);
    QApplication app(argc, argv);
    // The host's own texts; the plug-in takes its language from the session.
    ui::LanguageDispatcher language(
        ui::LanguageDispatcher::standardLanguages(),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QStringLiteral("erp_host"));
    language.setActiveLanguage(parsed.options.language);
    // The host quits when its main window closes, whatever the plug-in left open.
    app.setQuitOnLastWindowClosed(false);
    return run(app, parsed.options, passwords);
}
