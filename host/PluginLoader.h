#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "PluginExports.h"

namespace host {

// The report plug-in loaded into the host's process: the library opened with
// dlopen, its three exports, and the calls into them. Anything that escapes
// an export (a C++ exception: host and plug-in share one toolchain) is caught
// around the call and handed to the error handler; the host goes on.
class PluginLoader {
public:
    using ErrorHandler = std::function<void(const QString& message)>;

    PluginLoader() = default;
    // Unloads the plug-in when it is still loaded.
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

    // Opens the library (a path relative to the working folder is made
    // absolute, so that no search path is consulted) and resolves the
    // exports. On failure nothing stays loaded and `error` says why.
    bool load(const QString& path, QString* error);
    bool loaded() const { return library_ != nullptr; }
    const QString& path() const { return path_; }

    // The calls into the plug-in; false when the call raised an error (reported).
    bool dbSync(std::uint32_t databaseHandle);
    bool openReport(bool modal);
    // The exports of a run without a person, which a plug-in may lack.
    bool canRunUnattended() const { return messages_ && writeReport_; }
    bool setMessageSink(void* context, LibMessageSink sink);
    // The plug-in's ReportFileResult; nothing when the call raised an error (reported).
    std::optional<std::int32_t> writeReport(const ReportFileRequest& request);
    // Calls LibExit, once: the exports are not called again afterwards.
    void exitPlugin();
    // Calls LibExit unless done already, then closes the library. Does
    // nothing when nothing is loaded. Whatever the plug-in left in shared
    // objects (statement texts in the connection's caches) must be let go
    // before this, while the library's constant data is still mapped.
    void unload();

private:
    bool guarded(const char* exportName, const std::function<void()>& call);

    void* library_ = nullptr;
    QString path_;
    DBSyncFunction dbSync_ = nullptr;
    OpenReportFunction openReport_ = nullptr;
    LibExitFunction libExit_ = nullptr;
    MessagesFunction messages_ = nullptr;
    WriteReportFunction writeReport_ = nullptr;
    bool exited_ = false;
    ErrorHandler errorHandler_;
};

// The plug-in's default place: its file in the folder of the host executable.
QString defaultPluginPath();

}  // namespace host
