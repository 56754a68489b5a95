#pragma once

#include <string>

namespace db {

// A finite number in decimal: |value| = 0.d1d2d3... x 10^pointAt. The digits
// carry no leading or trailing zeros; zero has none. The one decimal engine
// behind the display formats and the host's SQL functions.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointAt = 0;  // how many digits stand before the point (may be <= 0)

    bool isZero() const { return digits.empty(); }
};

// The significant digits a double is read to, so that binary noise (0.1 +
// 0.2, 2.675 held as 2.67499999...) disappears before any decimal rule
// applies. Infinities and NaN read as zero.
inline constexpr int doubleDigits = 15;
Decimal toDecimal(double value);
Decimal toDecimal(long long value);

// The double nearest to `value` (an infinity beyond the largest).
double toDouble(const Decimal& value);

// Rounds half away from zero (or cuts) to `decimals` places after the point;
// a negative count rounds to tens, hundreds...
Decimal rounded(Decimal value, int decimals);
Decimal truncated(Decimal value, int decimals);
// The same on a double, with its answer as a double; quick where the
// binary value leaves no doubt about the decimal one.
double rounded(double value, int decimals);
double truncated(double value, int decimals);

// The digits of |value| before the point (no leading zeros: empty below one)
// and the first `decimals` after it, padded with zeros.
std::string integerDigits(const Decimal& value);
std::string fractionDigits(const Decimal& value, int decimals);

}  // namespace db
