#include "Library.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <memory>
#include <stdexcept>
#include <utility>

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "DatabaseHelpers.h"
#include "InstallationSettings.h"
#include "ReportFileRun.h"
#include "TF_Relatorio_Conferencia_Nota_Entrada.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "db/DayNumber.h"
#include "ui/Application.h"
#include "ui/FormLifecycle.h"
#include "ui/LanguageDispatcher.h"

TDataModule_Library* DataModule_Library = nullptr;

namespace library {
namespace {

// Made at load and destroyed at unload, explicitly: a static owner would be
// destroyed at process exit in an order no one controls, after the host's
// QApplication.
ui::Application* app = nullptr;
// Why start-up failed; the exports report it to the host.
QString startUpError;
bool released = false;

// Three hours, as a fraction of a day.
constexpr double clockTolerance = 0.125;

// "LANGUAGE" as a number; 1 when missing, empty or not an integer.
int languageNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 1;
}

template <class T>
void freeReference(T*& reference) {
    T* object = reference;
    reference = nullptr;
    ui::release(object);
}

// The settings, or none when the file cannot be used: the problem is shown
// once a window can show it, and the library goes on without a login of its own.
InstallationSettings loadSettings() {
    try {
        return InstallationSettings::load();
    } catch (const std::exception& e) {
        app->showError(QString::fromUtf8(e.what()));
        return {};
    }
}

// The caption of the library's message boxes, in the active language.
void setMessageCaption() {
    app->setTitle(QCoreApplication::translate("library", "Conferência Notas Entrada"));
}

void makeLibraryObjects() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("o programa que carregou a biblioteca não criou sua QApplication");
    app = new ui::Application;
    setMessageCaption();
    app->holdMessages();  // the host shows no window while it loads the library
    F_PesquisaGlobal = app->create<TF_PesquisaGlobal>();
    F_PesquisaGlobal2 = app->create<TF_PesquisaGlobal2>();
    F_PesquisaGlobal5 = app->create<TF_PesquisaGlobal5>();
    F_PesquisaGlobal5Report = app->create<TF_PesquisaGlobal5Report>();
    F_Erro = app->create<TF_Erro>();
    DataModule_Library = new TDataModule_Library(loadSettings());
    app->adopt(DataModule_Library);
}

// The first calls show what start-up had to say; a library that could not
// start, or was released by LibExit, refuses the call with an error the host
// catches instead of crashing it.
void requireStarted() {
    if (released) throw std::runtime_error("the report library was already released (LibExit)");
    if (app) {
        app->ensureHandle();
        app->showHeldMessages();
    }
    if (!app || !DataModule_Library || !F_PesquisaGlobal || !F_Erro)
        throw std::runtime_error(
            QCoreApplication::translate("library",
                                        "A biblioteca de relatórios não pôde ser iniciada: %1")
                .arg(startUpError)
                .toStdString());
}

// Reads both clocks; false when they are too far apart.
bool serverClockAgrees() {
    const double server = db::toDayNumber(GetDataServidor());
    const double local = db::toDayNumber(QDateTime::currentDateTime());
    return clocksAgree(server, local);
}

void warnOfClocks() {
    app->showWarning(QCoreApplication::translate(
        "library", "Data/hora do servidor é muito diferente do computador local."));
}

LibMessageKind messageKind(ui::MessageKind kind) {
    switch (kind) {
        case ui::MessageKind::Warning:
            return LibMessageWarning;
        case ui::MessageKind::Information:
            return LibMessageInfo;
        case ui::MessageKind::Error:
            break;
    }
    return LibMessageError;
}

}  // namespace

ui::Application& application() {
    return *app;
}

bool clocksAgree(double serverDays, double localDays) {
    return !(serverDays - clockTolerance > localDays || serverDays + clockTolerance < localDays);
}

void startUp() noexcept {
    try {
        makeLibraryObjects();
    } catch (const std::exception& e) {
        startUpError = QString::fromUtf8(e.what());
    } catch (...) {
        startUpError = QStringLiteral("erro desconhecido");
    }
}

void syncDatabase(std::uint32_t handle) {
    requireStarted();
    app->setExceptionHook(
        [](QObject* sender, const std::exception& error) { F_Erro->Translate(sender, error); });
    db::Database& database = DataModule_Library->Database1;
    database.closeDataSets();
    database.close();
    database.setHandle(handle);
    const QString parameters = SincronizaParametrosSessao();
    database.setHandle(0);
    database.setParamsText(parameters);
    database.setHandle(handle);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(
        languageNumber(database.paramValue(QStringLiteral("LANGUAGE"))));
    setMessageCaption();
}

void openReport(bool modal) {
    requireStarted();
    // Freed here unless it is shown modelessly; never left behind by an error.
    std::unique_ptr<TF_Relatorio_Conferencia_Nota_Entrada, ui::Release> window(
        app->create<TF_Relatorio_Conferencia_Nota_Entrada>());
    const bool clocksOk = serverClockAgrees();
    if (!modal) {
        window.release()->show();
        return;
    }
    if (!clocksOk) return warnOfClocks();
    window->exec();
}

void setMessageSink(void* context, LibMessageSink sink) {
    if (app) app->setUnattended(sink != nullptr);
    if (app && sink)
        app->setMessageObserver(
            [context, sink](ui::MessageKind kind, const QString& caption, const QString& text) {
                sink(context, messageKind(kind), caption.toUtf8().constData(),
                     text.toUtf8().constData());
            });
    else if (app)
        app->clearMessageObserver();
    requireStarted();
}

std::int32_t writeReportFile(const ReportFileRequest& request) {
    requireStarted();
    checkRequest(request);
    const std::unique_ptr<TF_Relatorio_Conferencia_Nota_Entrada, ui::Release> window(
        app->create<TF_Relatorio_Conferencia_Nota_Entrada>());
    if (!serverClockAgrees()) {
        warnOfClocks();
        return ReportFileNotWritten;
    }
    return runReportFile(*window, request);
}

void exit() {
    released = true;
    freeReference(F_PesquisaGlobal);
    freeReference(F_PesquisaGlobal2);
    freeReference(F_PesquisaGlobal5);
    // The multi-select dialog goes with the application object at unload;
    // its query lets the database go when the data module closes it.
    // Errors after this get the standard box rather than a freed dialog.
    if (app) app->clearExceptionHook();
    freeReference(F_Erro);
    freeReference(DataModule_Library);
}

void unload() {
    // A process that ends without unloading the library has no event loop
    // left to destroy windows in: what remains goes with the process.
    ui::Application* released = std::exchange(app, nullptr);
    F_PesquisaGlobal5Report = nullptr;
    if (QCoreApplication::instance()) delete released;
}

}  // namespace library
