#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "NumberText.h"

struct sqlite3_context;
struct sqlite3_value;

namespace db::sqlite {

struct HostFunctionSettings;

// One call of a host function: its arguments read by the host's rules and
// its result. Errors are thrown as db::Error and reach SQLite as the call's
// error.
class HostCall {
public:
    HostCall(sqlite3_context* context, int count, sqlite3_value** values,
             const HostFunctionSettings& settings)
        : context_(context), count_(count), values_(values), settings_(settings) {}

    int count() const { return count_; }
    const HostFunctionSettings& settings() const { return settings_; }
    // The host's clock: the local date and time to the second, moved by the
    // settings' offset.
    QDateTime now() const;

    // The host has no empty text: '' is NULL.
    bool isNull(int i) const;
    bool anyNull() const;
    // Held by SQLite as an integer or a real.
    bool isNumber(int i) const;
    // Numbers in the host number form, everything else as stored.
    QString text(int i) const;
    // Text read as a number; throws ORA-01722 when it is not one.
    Number number(int i) const;
    // A number cut to a whole one, for positions, lengths and counts.
    qint64 whole(int i) const;
    // The arguments' UTF-8 joined as SQLite holds them, when each is a text
    // or NULL; nothing when one needs converting (a number, a blob).
    std::optional<QByteArray> joinedTexts() const;

    void setNull();
    // An empty text is returned as NULL.
    void setText(const QString& text);
    void setUtf8(const QByteArray& text);
    void setNumber(const Number& number);
    void setNumber(double number) { setNumber(Number::of(number)); }
    // Argument `i` returned as it came.
    void setArgument(int i);

private:
    sqlite3_context* context_;
    int count_;
    sqlite3_value** values_;
    const HostFunctionSettings& settings_;
};

}  // namespace db::sqlite
