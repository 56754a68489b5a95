#include "Library.h"

#include <QCoreApplication>
#include <QDateTime>
#include <memory>
#include <stdexcept>
#include <utility>

#include "C_PesquisaGlobal.h"
#include "DatabaseHelpers.h"
#include "TF_Relatorio_Conferencia_Nota_Entrada.h"
#include "U_Datamodule_Library.h"
#include "db/DayNumber.h"
#include "ui/Application.h"
#include "ui/LanguageDispatcher.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TDataModule_Library* DataModule_Library = nullptr;

namespace library {
namespace {

// Made at load and destroyed at unload, explicitly: a static owner would be
// destroyed at process exit in an order no one controls, after the host's
// QApplication.
ui::Application* app = nullptr;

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
    delete object;
}

}  // namespace

ui::Application& application() {
    return *app;
}

bool clocksAgree(double serverDays, double localDays) {
    return !(serverDays - clockTolerance > localDays || serverDays + clockTolerance < localDays);
}

void startUp() {
    app = new ui::Application;
    F_PesquisaGlobal = app->create<TF_PesquisaGlobal>();
    DataModule_Library = new TDataModule_Library;
    app->adopt(DataModule_Library);
}

// After LibExit nothing but unloading is expected: a late call is an error, not a crash.
void requireLoaded() {
    if (!app || !DataModule_Library || !F_PesquisaGlobal)
        throw std::runtime_error("the report library was already released (LibExit)");
}

void syncDatabase(std::uint32_t handle) {
    requireLoaded();
    app->ensureHandle();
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
}

void openReport(bool modal) {
    requireLoaded();
    // Freed here unless it is shown modelessly; never left behind by an error.
    std::unique_ptr<TF_Relatorio_Conferencia_Nota_Entrada> window(
        app->create<TF_Relatorio_Conferencia_Nota_Entrada>());
    const double server = db::toDayNumber(GetDataServidor());
    const double local = db::toDayNumber(QDateTime::currentDateTime());
    if (!modal) {
        window.release()->show();
        return;
    }
    if (!clocksAgree(server, local)) {
        app->showWarning(
            QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        return;
    }
    window->exec();
}

void exit() {
    freeReference(F_PesquisaGlobal);
    freeReference(DataModule_Library);
}

void unload() {
    // A process that ends without unloading the library has no event loop
    // left to destroy windows in: what remains goes with the process.
    ui::Application* released = std::exchange(app, nullptr);
    if (QCoreApplication::instance()) delete released;
}

}  // namespace library
