// libFuzzer target for the installation settings file and the connection's
// parameter list. The input up to its first NUL byte is read both as a
// settings file and as a parameter list; after it come a key and a value
// (split at the next NUL) to set in the list. Nothing a settings file holds
// may add a key to the parameters the data module logs in with, and a value
// set by key reads back unchanged, also through the list's text.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "InstallationSettings.h"
#include "U_Datamodule_Library.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"

namespace {

[[noreturn]] void failWith(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, qPrintable(detail));
    std::abort();
}

QStringList keysOf(const db::ConnectionParams& params) {
    QStringList keys;
    for (const QString& line : params.lines())
        keys << line.section(u'=', 0, 0);
    return keys;
}

// The settings file of every run: made once, readable by its owner alone.
QString settingsFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("settings.ini"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return p;
    }();
    return path;
}

void checkSettings(const QByteArray& content) {
    {
        QFile f(settingsFile());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(content);
    }
    InstallationSettings s;
    try {
        s = InstallationSettings::load(settingsFile());
    } catch (const std::runtime_error&) {
        return;
    }
    static const QStringList templateKeys =
        keysOf(db::ConnectionParams(designTimeParameters(InstallationSettings{})));
    const db::ConnectionParams params(designTimeParameters(s));
    if (keysOf(params) != templateKeys)
        failWith("the settings changed the parameter list's keys", params.text());
    if (params.value(QStringLiteral("SERVER NAME")) != s.serviceName ||
        params.value(QStringLiteral("USER NAME")) != s.userName ||
        params.value(QStringLiteral("PASSWORD")) != s.password)
        failWith("a setting did not reach its parameter unchanged", params.text());
}

void checkParams(const QString& text, const QString& key, const QString& value) {
    db::ConnectionParams params(text);
    if (db::ConnectionParams(params.text()).lines() != params.lines())
        failWith("the parameter list reads back otherwise", params.text());
    const qsizetype before = keysOf(params).size();
    try {
        params.setValue(key, value);
    } catch (const db::Error&) {
        return;
    }
    if (params.value(key) != value) failWith("a value set reads back otherwise", params.text());
    if (db::ConnectionParams(params.text()).value(key) != value)
        failWith("a value set reads back otherwise through the text", params.text());
    if (keysOf(params).size() > before + 1)
        failWith("setting one value added several keys", params.text());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\0');
    checkSettings(parts.value(0));
    checkParams(QString::fromUtf8(parts.value(0)), QString::fromUtf8(parts.value(1)),
                QString::fromUtf8(parts.value(2)));
    return 0;
}
