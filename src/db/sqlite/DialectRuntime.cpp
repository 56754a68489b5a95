/*
 * Supplies SQLite with a blank-padding collation, a single-row aggregate and three checking
 * functions, all installed on a connection by registerDialectRuntime(). The checking functions
 * work on a HostCall and report failure by throwing; invoke() turns that into an SQLite error. The
 * aggregate talks to SQLite directly and keeps its state in SQLite's aggregate context between
 * step and final.
 */
#include "DialectRuntime.h"

#include <sqlite3.h>

#include <QString>
#include <cmath>
#include <cstring>
#include <new>

#include "ErrorMapping.h"
#include "HostCall.h"
#include "HostFunctions.h"

namespace db::sqlite {
namespace {

// Texts compared byte by byte; the rest of the longer one against blanks.
int blankPadded(void*, int leftSize, const void* left, int rightSize, const void* right) {
    const int common = std::min(leftSize, rightSize);
    if (const int c = std::memcmp(left, right, size_t(common)); c != 0) return c;
    const bool leftLonger = leftSize > rightSize;
    // Bytes are compared unsigned, as memcmp does, so UTF-8 bytes above 127 sort after a blank.
    // "ab" equals "ab  ", but "a" followed by a tab sorts before "a".
    const auto* rest = static_cast<const unsigned char*>(leftLonger ? left : right);
    for (int i = common; i < std::max(leftSize, rightSize); ++i) {
        if (rest[i] == ' ') continue;
        const int sign = rest[i] > ' ' ? 1 : -1;
        return leftLonger ? sign : -sign;
    }
    return 0;
}

// The value of a sub-query's one row.
struct SingleRow {
    // An owned copy, made in singleRowStep() and freed in singleRowFinal().
    sqlite3_value* value;
    // Kept apart from `value` so that a first row holding NULL still counts as a row.
    bool seen;
};

void singleRowStep(sqlite3_context* context, int, sqlite3_value** values) {
    // SQLite zero-fills this memory on the first call for a group, so `seen` starts out false.
    auto* row = static_cast<SingleRow*>(sqlite3_aggregate_context(context, sizeof(SingleRow)));
    if (!row) return sqlite3_result_error_nomem(context);
    if (row->seen)
        return sqlite3_result_error(context,
                                    "ORA-01427: single-row subquery returns more than one row", -1);
    row->seen = true;
    // The argument is valid only during this step, so the value has to be copied to last until the
    // final call.
    row->value = sqlite3_value_dup(values[0]);
    if (!row->value && sqlite3_value_type(values[0]) != SQLITE_NULL)
        sqlite3_result_error_nomem(context);
}

void singleRowFinal(sqlite3_context* context) {
    // Size 0 allocates nothing: without any step the pointer is null, and an empty sub-query
    // yields NULL. SQLite also makes the final call after a failed step, which frees the first
    // row's copy.
    auto* row = static_cast<SingleRow*>(sqlite3_aggregate_context(context, 0));
    if (!row || !row->value) return sqlite3_result_null(context);
    sqlite3_result_value(context, row->value);
    sqlite3_value_free(row->value);
    row->value = nullptr;
}

// Counts a surrogate pair once, so a character beyond U+FFFF is one character though it takes two
// QChars.
qsizetype characterCount(const QString& text) {
    qsizetype count = 0;
    for (QChar c : text)
        if (!c.isLowSurrogate()) ++count;
    return count;
}

void castText(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    QString text = call.text(0);
    const qint64 length = call.whole(1);
    const bool fixed = call.whole(2) != 0;
    const bool bytes = call.whole(3) != 0;
    const qint64 size = bytes ? text.toUtf8().size() : characterCount(text);
    if (size > length) throw Error(QStringLiteral("ORA-25137: Data value out of range"));
    // The check above keeps the blank count from being negative. A blank is one character and one
    // byte, so the same difference serves both measures: "ab" with length 5 gets three.
    if (fixed) text += QString(qsizetype(length - size), u' ');
    call.setText(text);
}

void fitsPrecision(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    const double digits = double(call.whole(1));
    // The sign and the decimals do not count: with 3 digits 999.5 and -999.5 pass, 1000 does not.
    if (std::fabs(call.number(0).toDouble()) >= std::pow(10.0, digits))
        throw Error(QStringLiteral(
            "ORA-01438: value larger than specified precision allowed for this column"));
    call.setArgument(0);
}

void trimCharacter(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    if (characterCount(call.text(0)) != 1)
        throw Error(QStringLiteral("ORA-30001: trim set should have only one character"));
    call.setArgument(0);
}

// A scalar function of this file through HostCall, which reads the
// arguments by the host's rules; errors become the call's error.
template <void (*function)(HostCall&)>
void invoke(sqlite3_context* context, int count, sqlite3_value** values) {
    // Default settings are enough because none of the three functions calls now(), the one
    // HostCall method that reads them.
    static const HostFunctionSettings settings;
    HostCall call(context, count, values, settings);
    // Exceptions must not travel through SQLite's C code, so they are turned into results here.
    // SQLite copies the message, which may then go with the exception.
    try {
        function(call);
    } catch (const Error& error) {
        sqlite3_result_error(context, error.what(), -1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

}  // namespace

void registerDialectRuntime(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const struct {
        const char* name;
        int arguments;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    } scalars[] = {{"ora_cast_text", 4, invoke<castText>},
                   {"ora_fits_precision", 2, invoke<fitsPrecision>},
                   {"ora_trim_character", 1, invoke<trimCharacter>}};
    for (const auto& f : scalars) {
        const int rc = sqlite3_create_function(db, f.name, f.arguments, flags, nullptr, f.call,
                                               nullptr, nullptr);
        if (rc != SQLITE_OK) throw mapError(db, rc);
    }
    // Registered without the deterministic flag that the scalar functions carry.
    int rc = sqlite3_create_function(db, "ora_single_row", 1, SQLITE_UTF8, nullptr, nullptr,
                                     singleRowStep, singleRowFinal);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation(db, "ora_padded", SQLITE_UTF8, nullptr, blankPadded);
    if (rc != SQLITE_OK) throw mapError(db, rc);
}

}  // namespace db::sqlite
