#include "Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace db {
namespace {

void stripTrailingZeros(Decimal& value) {
    const size_t last = value.digits.find_last_not_of('0');
    value.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (value.isZero()) value = {};
}

// Adds one unit in the last digit kept.
void roundUp(Decimal& value) {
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

}  // namespace

Decimal toDecimal(double value) {
    Decimal result;
    if (value == 0 || !std::isfinite(value)) return result;
    char buffer[40];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific, doubleDigits - 1)
                    .ptr;
    // "d.dddddddddddddde[+-]xx"
    const char* e = std::find(buffer, end, 'e');
    for (const char* p = buffer; p != e; ++p)
        if (*p != '.') result.digits += *p;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    result.pointAt = exponent + 1;
    result.negative = value < 0;
    stripTrailingZeros(result);
    return result;
}

Decimal toDecimal(long long value) {
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    Decimal result;
    result.negative = value < 0;
    result.digits.assign(result.negative ? buffer + 1 : buffer, end);
    result.pointAt = int(result.digits.size());
    stripTrailingZeros(result);
    return result;
}

Decimal rounded(Decimal value, int decimals) {
    const int keep = value.pointAt + decimals;
    if (keep >= int(value.digits.size())) return value;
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

std::string integerDigits(const Decimal& value) {
    if (value.pointAt <= 0) return {};
    std::string digits = value.digits.substr(0, size_t(value.pointAt));
    digits.resize(size_t(value.pointAt), '0');
    return digits;
}

std::string fractionDigits(const Decimal& value, int decimals) {
    if (decimals <= 0) return {};
    std::string digits(size_t(std::clamp(-value.pointAt, 0, decimals)), '0');
    const size_t from = size_t(std::max(value.pointAt, 0));
    if (from < value.digits.size()) digits += value.digits.substr(from);
    digits.resize(size_t(decimals), '0');
    return digits;
}

}  // namespace db
