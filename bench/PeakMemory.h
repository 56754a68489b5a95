#pragma once

// The process's memory as the kernel counts it, for the benchmarks' peak
// resident memory figures (Linux).
#include <QByteArray>
#include <QFile>

// A "Key:" line of /proc/self/status in kB (VmHWM:, VmRSS:), 0 when unknown.
inline long statusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return 0;
}

// Lets the kernel measure the peak resident memory from now on.
inline void resetPeakRss() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}
