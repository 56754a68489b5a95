#include "Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace db {
namespace {

void stripTrailingZeros(Decimal& value) {
    const size_t last = value.digits.find_last_not_of('0');
    value.digits.resize(last == std::string::npos ? 0 : last + 1);
    // Zero also loses its sign and its point, so it has a single form.
    if (value.isZero()) value = {};
}

// Adds one unit in the last digit kept.
void roundUp(Decimal& value) {
    // Carries through trailing nines. When none but nines were kept, or no digit at all, a new
    // leading 1 moves the point: 9.99 to one place keeps "99", which becomes "100" with pointAt 2,
    // that is 10.
    for (auto it = value.digits.rbegin(); it != value.digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    value.digits.insert(value.digits.begin(), '1');
    ++value.pointAt;
}

// Powers of ten a double holds exactly.
constexpr double exactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// `value` rounded or cut on its binary value, when reading it to 15 digits
// first could not change the answer: the part cut off is farther
// from where the answer changes (a half for rounding, a whole for cutting)
// than that reading may move it.
std::optional<double> quickly(double value, int decimals, bool round) {
    if (decimals < 0 || decimals >= int(std::size(exactPowersOfTen))) return std::nullopt;
    const double scale = exactPowersOfTen[decimals];
    const double scaled = value * scale;
    const double magnitude = std::fabs(scaled);
    // Also turns away a product that overflowed to infinity.
    if (!(magnitude < 1e12)) return std::nullopt;
    const double whole = std::trunc(magnitude);
    const double rest = magnitude - whole;
    // Reading to 15 digits moves a value by at most 5e-15 of its size, so this margin is about
    // twenty times wider than needed.
    const double doubt = magnitude * 1e-13 + 1e-300;
    const double boundary = round ? 0.5 : 0.0;
    // The second test catches values just below a whole: 0.29 * 100 comes out slightly under 29,
    // and cutting it here would give 0.28.
    if (std::fabs(rest - boundary) <= doubt || 1 - rest <= doubt) return std::nullopt;
    const double kept = round && rest > 0.5 ? whole + 1 : whole;
    // Both operands are exact here, so the one division yields the double nearest to the decimal
    // answer.
    return std::copysign(kept, value) / scale;
}

}  // namespace

Decimal toDecimal(double value) {
    Decimal result;
    if (value == 0 || !std::isfinite(value)) return result;
    char buffer[40];
    // The precision counts the digits after the point; the one before it makes up the 15. The sign
    // is left out here and kept in `negative`.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific, doubleDigits - 1)
                    .ptr;
    // "d.dddddddddddddde[+-]xx"
    const char* e = std::find(buffer, end, 'e');
    for (const char* p = buffer; p != e; ++p)
        if (*p != '.') result.digits += *p;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    // The point moves from after the first digit to before it: 1234.5 is printed with exponent 3
    // and gets pointAt 4.
    result.pointAt = exponent + 1;
    result.negative = value < 0;
    stripTrailingZeros(result);
    return result;
}

Decimal toDecimal(long long value) {
    char buffer[24];
    // Working from the printed text avoids negating the smallest long long, which would overflow.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    Decimal result;
    result.negative = value < 0;
    result.digits.assign(result.negative ? buffer + 1 : buffer, end);
    // Set before the zeros are stripped, so 1200 becomes digits "12" with pointAt 4.
    result.pointAt = int(result.digits.size());
    stripTrailingZeros(result);
    return result;
}

Decimal rounded(Decimal value, int decimals) {
    // How many leading digits survive: 1234.5 to -2 places keeps 4 - 2 = 2, "12", and the 3 after
    // them leaves 1200.
    const int keep = value.pointAt + decimals;
    if (keep >= int(value.digits.size())) return value;
    // The value is then below a tenth of the rounding unit. At exactly 0 the first digit still
    // decides: 0.6 to no places becomes 1.
    if (keep < 0) return {};
    const bool up = value.digits[size_t(keep)] >= '5';
    value.digits.resize(size_t(keep));
    if (up) roundUp(value);
    stripTrailingZeros(value);
    return value;
}

Decimal truncated(Decimal value, int decimals) {
    const int keep = value.pointAt + decimals;
    if (keep >= int(value.digits.size())) return value;
    if (keep <= 0) return {};
    value.digits.resize(size_t(keep));
    stripTrailingZeros(value);
    return value;
}

double toDouble(const Decimal& value) {
    if (value.isZero()) return 0;
    const std::string text =
        (value.negative ? "-0." : "0.") + value.digits + 'e' + std::to_string(value.pointAt);
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // from_chars leaves the result untouched when out of range, so pointAt tells a number too
    // large from one too small, which stays 0.
    if (error == std::errc::result_out_of_range && value.pointAt > 0)
        return value.negative ? -HUGE_VAL : HUGE_VAL;
    return result;
}

double rounded(double value, int decimals) {
    // Handed back as it is, since toDecimal() would turn NaN and the infinities into zero.
    if (!std::isfinite(value)) return value;
    if (const std::optional<double> quick = quickly(value, decimals, true)) return *quick;
    return toDouble(rounded(toDecimal(value), decimals));
}

double truncated(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (const std::optional<double> quick = quickly(value, decimals, false)) return *quick;
    return toDouble(truncated(toDecimal(value), decimals));
}

std::string integerDigits(const Decimal& value) {
    if (value.pointAt <= 0) return {};
    std::string digits = value.digits.substr(0, size_t(value.pointAt));
    // Puts back the zeros that were stripped: "12" with pointAt 4 gives "1200".
    digits.resize(size_t(value.pointAt), '0');
    return digits;
}

std::string fractionDigits(const Decimal& value, int decimals) {
    if (decimals <= 0) return {};
    // Zeros between the point and the first digit: 0.05 has pointAt -1, so three places give "0" +
    // "5" + "0". Digits beyond `decimals` are cut without rounding, so a caller that wants
    // rounding does it first.
    std::string digits(size_t(std::clamp(-value.pointAt, 0, decimals)), '0');
    const size_t from = size_t(std::max(value.pointAt, 0));
    if (from < value.digits.size()) digits += value.digits.substr(from);
    digits.resize(size_t(decimals), '0');
    return digits;
}

}  // namespace db
