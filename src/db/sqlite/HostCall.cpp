#include "HostCall.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "HostFunctions.h"
#include "db/DayNumber.h"
#include "db/Error.h"

namespace db::sqlite {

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
            const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return QString::fromUtf8(utf8, sqlite3_value_bytes(value));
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

qint64 HostCall::whole(int i) const {
    const Number n = number(i);
    if (n.isInteger) return n.integer;
    if (std::isnan(n.real)) return 0;
    // Far beyond any text length; keeps arithmetic on positions from overflowing.
    constexpr double limit = 1e15;
    return qint64(std::clamp(std::trunc(n.real), -limit, limit));
}

void HostCall::setNull() {
    sqlite3_result_null(context_);
}

std::optional<QByteArray> HostCall::joinedTexts() const {
    QByteArray joined;
    for (int i = 0; i < count_; ++i) {
        const int type = sqlite3_value_type(values_[i]);
        if (type == SQLITE_NULL) continue;
        if (type != SQLITE_TEXT) return std::nullopt;
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(values_[i]));
        joined.append(utf8, sqlite3_value_bytes(values_[i]));
    }
    return joined;
}

void HostCall::setText(const QString& text) {
    setUtf8(text.toUtf8());
}

void HostCall::setUtf8(const QByteArray& text) {
    if (text.isEmpty()) return setNull();
    sqlite3_result_text64(context_, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

void HostCall::setNumber(const Number& number) {
    if (number.isInteger) return sqlite3_result_int64(context_, number.integer);
    sqlite3_result_double(context_, number.real);
}

void HostCall::setArgument(int i) {
    if (isNull(i)) return setNull();
    sqlite3_result_value(context_, values_[i]);
}

}  // namespace db::sqlite
