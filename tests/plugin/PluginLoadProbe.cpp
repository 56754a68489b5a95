// A host that loads the plug-in under the conditions a test sets up, calls
// DBSync and LibExit and unloads it, writing on stdout one line for each box
// the plug-in showed ("box: TEXT") and for DBSync ("DBSync: ok" or
// "DBSync error: TEXT"). Exits with 0 when the host got through.
//
//     plugin_load_probe PLUGIN HOST_DATABASE [--take-alias]
//
// --take-alias: the host's own database is registered as "Data_Base" first.
#include <dlfcn.h>

#include <QApplication>
#include <QTextStream>
#include <cstdint>
#include <exception>

#include "HostDriver.h"
#include "Screen.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Session.h"

namespace {

using DBSyncFn = void (*)(std::uint32_t, std::uint32_t, std::uint32_t);
using LibExitFn = void (*)();

db::Handle logIn(const QString& path) {
    hostdb::registerHostDriver();
    db::ConnectionParams login;
    login.setValue(QStringLiteral("SERVER NAME"), path);
    login.setValue(QStringLiteral("USER NAME"), QStringLiteral("DEMO"));
    login.setValue(QStringLiteral("PASSWORD"), QStringLiteral("s3nha"));
    const db::Handle handle =
        db::Session::defaultSession().openConnection(QStringLiteral("ORACLE"), login);
    // The host reaches its tables through the application role, as erp-host does.
    db::Database host;
    host.setDatabaseName(QStringLiteral("Host_Base"));
    host.setHandle(handle);
    db::Query role(QStringLiteral("Host_Base"));
    role.setSqlText(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY PAPEL1"));
    role.execute();
    return handle;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) return 2;
    QTextStream out(stdout);
    const db::Handle handle = logIn(args[2]);
    db::Database own;
    if (args.contains(QStringLiteral("--take-alias"))) {
        own.setDatabaseName(QStringLiteral("Data_Base"));
        own.setHandle(handle);
    }

    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        out << "dlopen: " << dlerror() << Qt::endl;
        return 3;
    }
    const auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
    const auto libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
    Screen screen;
    screen.watch();
    try {
        dbSync(0, handle, 0);
        out << "DBSync: ok" << Qt::endl;
    } catch (const std::exception& e) {
        out << "DBSync error: " << QString::fromUtf8(e.what()) << Qt::endl;
    }
    for (const QString& shown : screen.seen)
        out << shown << Qt::endl;
    libExit();
    dlclose(library);
    return 0;
}
