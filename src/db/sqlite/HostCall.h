#pragma once

#include <QDateTime>
#include <QString>

#include "NumberText.h"
#include "db/Error.h"

struct sqlite3_context;
struct sqlite3_value;

namespace db::sqlite {

struct HostFunctionSettings;

// The host's error for an argument outside what a function takes, the
// argument written in the host's number form.
Error argumentOutOfRange(const Number& argument);
// The host's error for a date beyond the years it keeps.
Error yearOutOfRange();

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
    // The text as UTF-8: stored text as it is (valid during the call),
    // numbers in the host number form.
    QByteArray utf8(int i) const;
    // Text read as a number; throws ORA-01722 when it is not one.
    Number number(int i) const;
    // A number cut to a whole one, for positions, lengths and counts.
    qint64 whole(int i) const;
    // A date: the stored form, or a text the host converts with the
    // session's date format.
    QDateTime date(int i) const;

    void setNull();
    // An empty text is returned as NULL.
    void setText(const QString& text);
    void setUtf8(QByteArrayView text);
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
