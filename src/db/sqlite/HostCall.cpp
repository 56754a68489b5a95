/*
 * Gives host functions typed access to SQLite's arguments and writes their results back. Readers
 * choose by the value's storage type: numbers are taken directly, and texts are parsed when a
 * number or a date is wanted, with the host's error thrown if that fails. Empty text counts as
 * NULL both ways, in isNull() and in setUtf8(). The object works on the context and values of the
 * running call.
 */
#include "HostCall.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "DateMask.h"
#include "HostFunctions.h"
#include "db/DateTimeText.h"
#include "db/DayNumber.h"
#include "db/Error.h"

namespace db::sqlite {

Error argumentOutOfRange(const Number& argument) {
    return Error(
        QStringLiteral("ORA-01428: argument '%1' is out of range").arg(numberText(argument)));
}

Error yearOutOfRange() {
    return Error(
        QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0"));
}

QDateTime HostCall::now() const {
    const QDateTime local = QDateTime::currentDateTime();
    const QTime time = local.time();
    // Taken as a naive wall-clock value, so that the offset crosses no
    // daylight-saving rule.
    return naiveDateTime(local.date(), QTime(time.hour(), time.minute(), time.second()))
        .addSecs(settings_.clockOffsetSeconds);
}

bool HostCall::isNull(int i) const {
    switch (sqlite3_value_type(values_[i])) {
        case SQLITE_NULL:
            return true;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            return sqlite3_value_bytes(values_[i]) == 0;
        default:
            return false;
    }
}

bool HostCall::anyNull() const {
    for (int i = 0; i < count_; ++i)
        if (isNull(i)) return true;
    return false;
}

bool HostCall::isNumber(int i) const {
    const int type = sqlite3_value_type(values_[i]);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

QString HostCall::text(int i) const {
    sqlite3_value* value = values_[i];
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return numberText(number(i));
        default: {
            // The text is fetched before its length: sqlite3_value_text() may convert the value,
            // and the byte count must be that of the converted UTF-8.
            const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return QString::fromUtf8(utf8, sqlite3_value_bytes(value));
        }
    }
}

QByteArray HostCall::utf8(int i) const {
    sqlite3_value* value = values_[i];
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER: {
            // Room enough for the longest 64-bit integer, 20 characters with its sign.
            char digits[24];
            const char* end =
                std::to_chars(digits, digits + sizeof digits, qint64(sqlite3_value_int64(value)))
                    .ptr;
            // Copies the digits, since the buffer ends with this block.
            return QByteArray(digits, end - digits);
        }
        case SQLITE_FLOAT:
            return numberText(number(i)).toUtf8();
        default: {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
            // Wraps SQLite's own buffer without copying, so the result must not outlive the call,
            // nor a later conversion of the same argument.
            return QByteArray::fromRawData(bytes, sqlite3_value_bytes(value));
        }
    }
}

Number HostCall::number(int i) const {
    sqlite3_value* value = values_[i];
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return Number::of(qint64(sqlite3_value_int64(value)));
        case SQLITE_FLOAT:
            return {false, 0, sqlite3_value_double(value)};
        default:
            break;
    }
    const std::optional<Number> parsed = parseNumber(text(i));
    if (!parsed) throw Error(QStringLiteral("ORA-01722: invalid number"));
    return *parsed;
}

// Drops decimals toward zero: 2.9 gives 2 and -2.9 gives -2. Integers come back unchanged, without
// the limit below.
qint64 HostCall::whole(int i) const {
    const Number n = number(i);
    if (n.isInteger) return n.integer;
    // NaN has no integer value, and converting it would be undefined behaviour.
    if (std::isnan(n.real)) return 0;
    // Far beyond any text length; keeps arithmetic on positions from overflowing.
    constexpr double limit = 1e15;
    return qint64(std::clamp(std::trunc(n.real), -limit, limit));
}

QDateTime HostCall::date(int i) const {
    const QString value = text(i);
    // The storage form is tried first; other text must fit the session format, with parts it omits
    // filled in from now(), so the clock offset can affect the result.
    const QDateTime stored = fromStorageText(value);
    if (stored.isValid()) return stored;
    return parseDate(value, sessionDateFormat, now().date());
}

void HostCall::setNull() {
    sqlite3_result_null(context_);
}

void HostCall::setText(const QString& text) {
    setUtf8(text.toUtf8());
}

void HostCall::setUtf8(QByteArrayView text) {
    if (text.isEmpty()) return setNull();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; setText() passes a temporary that is
    // gone after the call.
    sqlite3_result_text64(context_, text.data(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

void HostCall::setNumber(const Number& number) {
    if (number.isInteger) return sqlite3_result_int64(context_, number.integer);
    sqlite3_result_double(context_, number.real);
}

// Hands the argument back with its storage type intact, so an integer stays an integer; empty text
// becomes NULL.
void HostCall::setArgument(int i) {
    if (isNull(i)) return setNull();
    sqlite3_result_value(context_, values_[i]);
}

}  // namespace db::sqlite
