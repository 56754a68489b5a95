/*
 * Connects the host functions in the tables to an SQLite connection. Registration hands SQLite one
 * Binding per table entry, which comes back to the shared callback on each call and to release
 * when the function goes away. The callback checks the argument count, wraps the raw values in a
 * HostCall and reports thrown errors through SQLite.
 */
#include "HostFunctions.h"

#include <sqlite3.h>

#include <new>

#include "ErrorMapping.h"
#include "HostFunctionTable.h"

namespace db::sqlite {
namespace {

// What a registered function carries: its entry and the connection's settings.
struct Binding {
    const HostFunction* function;
    const HostFunctionSettings* settings;
};

// SQLite's C code cannot pass C++ exceptions on, so they have to be caught before this returns.
void invoke(sqlite3_context* context, int count, sqlite3_value** values) {
    const auto* binding = static_cast<const Binding*>(sqlite3_user_data(context));
    const HostFunction& function = *binding->function;
    if (count < function.minArguments ||
        (function.maxArguments >= 0 && count > function.maxArguments))
        return sqlite3_result_error(context, "ORA-00909: invalid number of arguments", -1);
    HostCall call(context, count, values, *binding->settings);
    try {
        function.call(call);
    } catch (const Error& error) {
        sqlite3_result_error(context, error.what(), -1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void release(void* binding) {
    delete static_cast<Binding*>(binding);
}

}  // namespace

void registerHostFunctions(sqlite3* db, HostFunctionSettings* settings) {
    const std::span<const HostFunction> tables[] = {
        conversionFunctions(), textFunctions(), regexpFunctions(),   numberFunctions(),
        mathFunctions(),       dateFunctions(), calendarFunctions(), sessionFunctions()};
    for (const auto& table : tables) {
        for (const HostFunction& function : table) {
            // An entry whose result can change for equal arguments must clear deterministic, or
            // SQLite may reuse an earlier result.
            const int flags = SQLITE_UTF8 | (function.deterministic ? SQLITE_DETERMINISTIC : 0);
            // The arity is checked on each call, so that a wrong count gets the host's error.
            const int rc = sqlite3_create_function_v2(db, function.name, -1, flags,
                                                      new Binding{&function, settings}, invoke,
                                                      nullptr, nullptr, release);
            // SQLite runs release on the binding even when registration fails, so this throw does
            // not leak it.
            if (rc != SQLITE_OK) throw mapError(db, rc);
        }
    }
}

QString hostNumberText(double value) {
    // Number::of would turn an integral double into an integer, which prints beyond 15 digits.
    return numberText(Number{false, 0, value});
}

QString hostNumberText(qint64 value) {
    return QString::number(value);
}

}  // namespace db::sqlite
