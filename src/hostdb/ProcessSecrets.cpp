/*
 * Shortens the time secrets stay readable in this process: core dumps are turned off, and
 * environment values and strings are overwritten once taken or finished with.
 */
#include "ProcessSecrets.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <QtGlobal>
#include <cstdlib>
#include <cstring>

namespace hostdb {

void keepSecretsOutOfCoreDumps() {
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

std::optional<QString> takeSecretVariable(const char* name) {
    char* value = std::getenv(name);
    if (!value) return std::nullopt;
    // Copied first, since the next step zeroes the original.
    const QString text = QString::fromLocal8Bit(value);
    // explicit_bzero: a store the compiler may not drop as dead.
    ::explicit_bzero(value, std::strlen(value));
    qunsetenv(name);
    return text;
}

void wipe(QString& secret) {
    // On a shared string data() would detach, and only the fresh copy would be overwritten.
    if (secret.isDetached() && !secret.isEmpty())
        ::explicit_bzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}

}  // namespace hostdb
