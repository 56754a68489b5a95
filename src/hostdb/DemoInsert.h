#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <initializer_list>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace hostdb::demo {

// A fixed-point number as the generator keeps money, rates and quantities:
// `units` of 10^-scale (cents are {value, 2}).
struct Decimal {
    qint64 units;
    int scale;
};
inline Decimal money(qint64 cents) {
    return {cents, 2};
}
// Rates in hundredths of a percent: 1800 is 18%.
inline Decimal rate(qint64 hundredths) {
    return {hundredths, 2};
}
// Quantities and unit prices, to four places.
inline Decimal fourPlaces(qint64 units) {
    return {units, 4};
}

struct Blob {
    QByteArray bytes;
};

// One prepared INSERT into a host table, run once per row with the values in
// column order. Text goes in as UTF-8 and empty text as NULL (the host keeps
// no empty strings); dates as 'YYYY-MM-DD 00:00:00'. Throws db::Error.
class Insert {
public:
    Insert(sqlite3* db, const char* table, std::initializer_list<const char*> columns);
    ~Insert();
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    template <typename... Values>
    void row(const Values&... values) {
        checkCount(int(sizeof...(Values)));
        int index = 0;
        (bind(++index, values), ...);
        run();
    }

private:
    void checkCount(int values) const;
    void bindNull(int index);
    void bind(int index, std::nullopt_t) { bindNull(index); }
    void bind(int index, int value) { bind(index, qint64(value)); }
    void bind(int index, qint64 value);
    void bind(int index, Decimal value);
    void bind(int index, const char* text);
    void bind(int index, const QString& text);
    void bind(int index, const QByteArray& text);
    void bind(int index, QDate date);
    void bind(int index, const Blob& blob);
    template <typename T>
    void bind(int index, const std::optional<T>& value) {
        if (value)
            bind(index, *value);
        else
            bindNull(index);
    }
    void check(int resultCode) const;
    void run();

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    QByteArray table_;
    int columns_;
};

}  // namespace hostdb::demo
