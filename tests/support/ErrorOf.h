#pragma once

#include <QString>

#include "db/Error.h"

// The message of the db::Error that `f` throws, or "<no error>".
template <typename F>
QString errorOf(F&& f) {
    try {
        f();
    } catch (const db::Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}
