/*
 * Maps the plug-in library, looks up its exports and runs each call to them inside guarded(),
 * which turns an exception into a message for the error handler and a false result. The order is
 * load(), the calls, exitPlugin(), then unload(). A null function pointer marks an export that may
 * not be called, either because the library lacks it or because exitPlugin() has run.
 */
#include "PluginLoader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <exception>

#include "db/Error.h"

namespace host {
namespace {

// Reading dlerror() also clears it, so the text can be fetched only once per failure.
QString lastDlError() {
    const char* text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

template <typename Function>
Function resolve(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

PluginLoader::~PluginLoader() {
    unload();
}

bool PluginLoader::load(const QString& path, QString* error) {
    unload();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Drops any older error, so that the text read after a failed dlopen belongs to this attempt.
    dlerror();
    // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
    // the plug-in's symbols out of the lookups of libraries loaded later.
    void* library = dlopen(QFile::encodeName(absolute).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        if (error)
            *error = QCoreApplication::translate(
                         "host", "Não foi possível carregar o módulo de relatórios %1:\n%2")
                         .arg(QDir::toNativeSeparators(absolute), lastDlError());
        return false;
    }
    // The pointers stay in locals until all three are found, so a refused library leaves the
    // members as unload() left them.
    const auto dbSync = resolve<DBSyncFunction>(library, dbSyncSymbol);
    const auto openReport = resolve<OpenReportFunction>(library, openReportSymbol);
    const auto libExit = resolve<LibExitFunction>(library, libExitSymbol);
    if (!dbSync || !openReport || !libExit) {
        QStringList missing;
        if (!dbSync) missing << QLatin1String(dbSyncSymbol);
        if (!openReport) missing << QLatin1String(openReportSymbol);
        if (!libExit) missing << QLatin1String(libExitSymbol);
        dlclose(library);
        if (error)
            *error =
                QCoreApplication::translate("host", "O módulo de relatórios %1 não exporta %2.")
                    .arg(QDir::toNativeSeparators(absolute), missing.join(QLatin1String(", ")));
        return false;
    }
    library_ = library;
    path_ = absolute;
    dbSync_ = dbSync;
    openReport_ = openReport;
    libExit_ = libExit;
    // These two may be null without failing the load; canRunUnattended() tells whether both are
    // there.
    messages_ = resolve<MessagesFunction>(library, messagesSymbol);
    writeReport_ = resolve<WriteReportFunction>(library, writeReportSymbol);
    return true;
}

bool PluginLoader::dbSync(std::uint32_t databaseHandle) {
    if (!dbSync_) return false;
    return guarded(dbSyncSymbol, [&] { dbSync_(0, databaseHandle, 0); });
}

bool PluginLoader::openReport(bool modal) {
    if (!openReport_) return false;
    return guarded(openReportSymbol, [&] { openReport_(0, modal ? 1 : 0); });
}

bool PluginLoader::setMessageSink(void* context, LibMessageSink sink) {
    if (!messages_) return false;
    return guarded(messagesSymbol, [&] { messages_(context, sink); });
}

std::optional<std::int32_t> PluginLoader::writeReport(const ReportFileRequest& request) {
    if (!writeReport_) return std::nullopt;
    std::int32_t result = ReportFileNotWritten;
    // An exception gives nullopt, while a failure that the export itself reports comes back as its
    // number.
    if (!guarded(writeReportSymbol, [&] { result = writeReport_(&request); })) return std::nullopt;
    return result;
}

void PluginLoader::exitPlugin() {
    if (!library_ || exited_) return;
    // Set before the call, so that neither a nested exitPlugin() nor the one in unload() runs
    // LibExit again, even when it throws.
    exited_ = true;
    dbSync_ = nullptr;
    openReport_ = nullptr;
    messages_ = nullptr;
    writeReport_ = nullptr;
    guarded(libExitSymbol, [this] { libExit_(); });
}

void PluginLoader::unload() {
    if (!library_) return;
    exitPlugin();
    dlclose(library_);
    library_ = nullptr;
    libExit_ = nullptr;
    // Lets the same object load again: left true, the next library's LibExit would be skipped.
    exited_ = false;
    path_.clear();
}

bool PluginLoader::guarded(const char* exportName, const std::function<void()>& call) {
    QString message;
    try {
        call();
        return true;
    } catch (const db::Error& e) {
        // A deep copy: the text may be the plug-in's constant data, gone at dlclose.
        message = QString(e.message().constData(), e.message().size());
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QCoreApplication::translate("host", "Um erro desconhecido encerrou %1.")
                      .arg(QLatin1String(exportName));
    }
    // Called after the catch blocks, when the exception object is already destroyed and only the
    // message is left.
    if (errorHandler_) errorHandler_(message);
    return false;
}

QString defaultPluginPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(pluginFileName));
}

}  // namespace host
