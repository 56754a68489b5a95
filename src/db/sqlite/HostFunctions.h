#pragma once

#include <QString>

struct sqlite3;

namespace db::sqlite {

// Settings the functions read at call time (owned by the connection, may change between calls).
struct HostFunctionSettings {
    qint64 clockOffsetSeconds = 0;
    QString userName;
};

// Registers every host function on `db`; `settings` must outlive the connection.
void registerHostFunctions(sqlite3* db, HostFunctionSettings* settings);

// The host's text form of a number: '-' sign, '.' point, no leading zero
// before the point (.5), no trailing zeros, at most 15 significant digits
// from a double, and every digit written for magnitudes from 1e-30 up to
// below 1e38 (an exponent outside: 1E+40).
QString hostNumberText(double value);
QString hostNumberText(qint64 value);

}  // namespace db::sqlite
