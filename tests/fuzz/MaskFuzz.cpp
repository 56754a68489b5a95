// libFuzzer target for the host functions' masks: number and date formats
// of TO_CHAR, TO_DATE and TRUNC, and TO_NUMBER, called through SQLite as
// statements call them. The first byte picks the call; the rest is the
// value, then a line break and the mask. No input may crash, and every
// error is the host's.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "db/sqlite/HostFunctions.h"

namespace {

enum class Value { Text, Real, Integer };

struct Call {
    const char* sql;
    Value value;
};

const Call calls[] = {
    {"SELECT ora_to_char(?1, ?2)", Value::Text},
    {"SELECT ora_to_char(?1, ?2)", Value::Real},
    {"SELECT ora_to_char(?1, ?2)", Value::Integer},
    {"SELECT ora_date_to_char(?1, ?2)", Value::Text},
    {"SELECT ora_to_date(?1, ?2)", Value::Text},
    {"SELECT ora_date_trunc(?1, ?2)", Value::Text},
    {"SELECT ora_to_number(?1)", Value::Text},
    {"SELECT ora_to_date(?1)", Value::Text},
};
constexpr size_t callCount = sizeof calls / sizeof calls[0];

sqlite3* database() {
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        static db::sqlite::HostFunctionSettings settings;
        db::sqlite::registerHostFunctions(d, &settings);
        return d;
    }();
    return db;
}

sqlite3_stmt* statement(size_t call) {
    static sqlite3_stmt* prepared[callCount] = {};
    if (!prepared[call])
        sqlite3_prepare_v3(database(), calls[call].sql, -1, SQLITE_PREPARE_PERSISTENT,
                           &prepared[call], nullptr);
    return prepared[call];
}

// The value bound as the call wants it: text as given, or the leading bytes
// read as a double or an integer (any bit pattern, NaN and infinities too).
void bindValue(sqlite3_stmt* s, Value kind, std::string_view value) {
    if (kind == Value::Text) {
        sqlite3_bind_text(s, 1, value.data(), int(value.size()), SQLITE_TRANSIENT);
        return;
    }
    unsigned char bytes[8] = {};
    std::memcpy(bytes, value.data(), std::min(value.size(), sizeof bytes));
    if (kind == Value::Real) {
        double d;
        std::memcpy(&d, bytes, sizeof d);
        sqlite3_bind_double(s, 1, d);
    } else {
        sqlite3_int64 i;
        std::memcpy(&i, bytes, sizeof i);
        sqlite3_bind_int64(s, 1, i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t call = data[0] % callCount;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t lineBreak = rest.find('\n');
    const std::string_view value = rest.substr(0, lineBreak);
    const std::string_view mask =
        lineBreak == std::string_view::npos ? std::string_view() : rest.substr(lineBreak + 1);

    sqlite3_stmt* s = statement(call);
    bindValue(s, calls[call].value, value);
    if (sqlite3_bind_parameter_count(s) > 1)
        sqlite3_bind_text(s, 2, mask.data(), int(mask.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const char* message = sqlite3_errmsg(database());
        if (std::strncmp(message, "ORA-", 4) != 0) {
            std::fprintf(stderr, "not the host's error: %s\n", message);
            std::abort();
        }
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return 0;
}
