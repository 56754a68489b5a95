#pragma once

#include <QString>
#include <optional>
#include <string>

namespace db::sqlite {

// A host number as SQLite holds it: an exact integer or a double.
struct Number {
    bool isInteger = true;
    qint64 integer = 0;
    double real = 0;

    static Number of(qint64 value) { return {true, value, 0}; }
    // Integral doubles that fit become integers, so 10.0 / 2 reads back as 5.
    static Number of(double value);
    double toDouble() const { return isInteger ? double(integer) : real; }
};

// A finite number in decimal: |value| = 0.d1d2d3... x 10^pointAt. The digits
// carry no leading or trailing zeros; zero has none.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointAt = 0;  // how many digits stand before the point (may be <= 0)

    bool isZero() const { return digits.empty(); }
};

// A double is read to 15 significant digits, so that binary noise (0.1 + 0.2,
// 2.675 held as 2.67499999...) disappears before any decimal rule applies.
Decimal toDecimal(double value);
Decimal toDecimal(qint64 value);
Decimal toDecimal(const Number& value);
Number toNumber(const Decimal& value);

// Rounds half away from zero (or cuts) to `decimals` places after the point;
// a negative count rounds to tens, hundreds...
Decimal rounded(Decimal value, int decimals);
Decimal truncated(Decimal value, int decimals);

// The host's text form (see hostNumberText in HostFunctions.h).
QString numberText(const Decimal& value);
QString numberText(const Number& value);

// The host's reading of a text as a number: blanks around it are ignored, a
// sign, digits with an optional point and an optional exponent. Nothing when
// the text is not a number.
std::optional<Number> parseNumber(QStringView text);

}  // namespace db::sqlite
