// A stand-in for the report plug-in: each export writes a line on what it
// received into the file named by FAKE_PLUGIN_LOG, so that a test can check
// the host's calls, their order and their arguments. With FAKE_PLUGIN_FAIL=1
// every export throws instead, as a plug-in's error reaching the host would.
// FAKE_PLUGIN_ENVIRONMENT names variables whose presence DBSync records;
// FAKE_PLUGIN_SECRETS names texts (each in hex, so that the variable does not
// hold them itself) that DBSync looks for in what other processes can read
// of this one (/proc/self/environ), and it records
// whether the process would leave a core dump.
#include <sys/prctl.h>
#include <sys/resource.h>

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "PluginExports.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"

namespace {

void record(const QString& line) {
    QFile log(QString::fromLocal8Bit(qgetenv("FAKE_PLUGIN_LOG")));
    if (log.fileName().isEmpty() || !log.open(QIODevice::Append | QIODevice::Text)) return;
    log.write(line.toUtf8() + '\n');
}

bool failing() {
    return qgetenv("FAKE_PLUGIN_FAIL") == "1";
}

// What the plug-in finds through the handle: the host's session rows and
// the session's current company.
QString inspect(std::uint32_t handle) {
    db::Database database;
    database.setDatabaseName(QStringLiteral("Fake_Base"));
    try {
        database.setHandle(handle);
    } catch (const db::Error& e) {
        return e.message();
    }
    db::Query q(QStringLiteral("Fake_Base"));
    q.setSqlText(QStringLiteral(
        "select name, c_value from korva.korva_session where name like '*BDE*%' order by n_value"));
    q.open();
    QStringList rows;
    for (; !q.eof(); q.next())
        rows << q.field(0).asString() + u'=' + q.field(1).asString();
    q.setSqlText(QStringLiteral("select korva.pkg_korva.get_empresa from dual"));
    q.open();
    return rows.join(u';') + QStringLiteral(" company=") + q.field(0).asString();
}

// Which of the texts in FAKE_PLUGIN_SECRETS the process's environment block
// still shows, and whether a crash would dump its memory.
QStringList exposure() {
    QStringList lines;
    QFile environ(QStringLiteral("/proc/self/environ"));
    const QByteArray block = environ.open(QIODevice::ReadOnly) ? environ.readAll() : QByteArray();
    for (const QByteArray& hex : qgetenv("FAKE_PLUGIN_SECRETS").split(' '))
        if (const QByteArray secret = QByteArray::fromHex(hex);
            !secret.isEmpty() && block.contains(secret))
            lines << QStringLiteral("environ shows %1").arg(QString::fromLatin1(secret));
    rlimit core{};
    ::getrlimit(RLIMIT_CORE, &core);
    lines << QStringLiteral("dumpable %1 core %2")
                 .arg(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0))
                 .arg(qulonglong(core.rlim_cur));
    return lines;
}

QPointer<QWidget> modelessWindow;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) ERP_PLUGIN_CALL void DBSync(std::uint32_t unused1,
                                                                   std::uint32_t databaseHandle,
                                                                   std::uint32_t unused3) {
    record(QStringLiteral("DBSync %1 %2 %3")
               .arg(unused1)
               .arg(QLatin1String(databaseHandle ? "H" : "0"))
               .arg(unused3));
    if (failing()) throw db::Error(QStringLiteral("ORA-20999: DBSync failed"));
    record(inspect(databaseHandle));
    for (const QByteArray& name : qgetenv("FAKE_PLUGIN_ENVIRONMENT").split(' '))
        if (!name.isEmpty())
            record(QStringLiteral("%1 %2").arg(
                QString::fromLatin1(name),
                QLatin1String(qEnvironmentVariableIsSet(name.constData()) ? "set" : "unset")));
    if (qEnvironmentVariableIsSet("FAKE_PLUGIN_SECRETS"))
        for (const QString& line : exposure())
            record(line);
}

__attribute__((visibility("default"))) ERP_PLUGIN_CALL void ex_relatorio_conferencia_nota_entrada(
    std::uint32_t unused, std::uint32_t modalFlag) {
    record(QStringLiteral("open %1 %2").arg(unused).arg(modalFlag));
    if (failing()) throw std::runtime_error("the report failed to open");
    if (modalFlag & 0xff) {
        QDialog dialog;
        QTimer::singleShot(200, &dialog, &QDialog::accept);
        dialog.exec();
        record(QStringLiteral("dialog closed"));
        return;
    }
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    modelessWindow = window;
    QTimer::singleShot(300, window, [window] {
        record(QStringLiteral("window closed"));
        window->close();
    });
}

#ifndef FAKE_PLUGIN_WITHOUT_LIBEXIT
__attribute__((visibility("default"))) ERP_PLUGIN_CALL void LibExit() {
    record(QStringLiteral("LibExit"));
    delete modelessWindow;
    if (failing()) throw std::runtime_error("LibExit failed");
}
#endif
}
