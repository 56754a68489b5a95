#include "NumberText.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace numbertext {
namespace {

// The most digits a long double holds faithfully: any 18-digit decimal reads
// and writes back unchanged, so the binary noise below them (0.005 is held as
// 0.00499999999999999999996) never decides a rounding.
constexpr int kSignificantDigits = std::numeric_limits<long double>::digits10;
constexpr long double kLargest = std::numeric_limits<long double>::max();

// The decimal digits of |magnitude| (finite, not negative) to
// kSignificantDigits places, and the power of ten of the first one: "12345…"
// with 2 means 1.2345… × 10².
struct Significand {
    std::string digits;
    int exponent = 0;
};

Significand significand(long double magnitude) {
    char buffer[64];  // "d.<17 digits>e+dddd"
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    const std::size_t e = text.find('e');
    Significand s;
    for (const char c : text.substr(0, e))
        if (c != '.') s.digits += c;
    const char* exponent = text.data() + e + 1;
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, result.ptr, s.exponent);
    return s;
}

// Adds one unit in the last place of |digits|; true when that carries out of
// the first digit ("999" becomes "1000").
bool roundUp(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// |magnitude| rounded to |decimals| places: the integer digits (at least one,
// no leading zeros) followed by exactly |decimals| digits.
std::string roundedDigits(long double magnitude, int decimals, int& integerDigits) {
    Significand s = significand(magnitude);
    int point = s.exponent + 1;  // digits of s.digits before the decimal point
    const int keep = point + decimals;
    if (keep < 0) {
        integerDigits = 1;
        return std::string(std::size_t(1 + decimals), '0');
    }
    if (keep < int(s.digits.size())) {
        const bool up = s.digits[std::size_t(keep)] >= '5';
        s.digits.resize(std::size_t(keep));
        if (up && roundUp(s.digits)) ++point;
    }
    if (point < 1) {
        s.digits.insert(0, std::size_t(1 - point), '0');
        point = 1;
    }
    s.digits.resize(std::size_t(point + decimals), '0');
    const std::size_t leadingZeros =
        std::min(s.digits.find_first_not_of('0'), std::size_t(point - 1));
    s.digits.erase(0, leadingZeros);
    integerDigits = point - int(leadingZeros);
    return s.digits;
}

}  // namespace

QChar decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QChar thousandsSeparator() {
    const QString group = QLocale().groupSeparator();
    return group.isEmpty() ? QChar(u'.') : group.front();
}

QString fixed(long double value, int decimals, bool grouped) {
    if (std::isnan(value)) value = 0;
    value = std::clamp(value, -kLargest, kLargest);
    decimals = std::max(decimals, 0);
    int integerDigits = 0;
    const std::string digits = roundedDigits(std::fabs(value), decimals, integerDigits);

    QString text;
    text.reserve(qsizetype(digits.size()) * 4 / 3 + 2);
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos) text += u'-';
    const QChar group = thousandsSeparator();
    for (int i = 0; i < integerDigits; ++i) {
        if (grouped && i > 0 && (integerDigits - i) % 3 == 0) text += group;
        text += QLatin1Char(digits[std::size_t(i)]);
    }
    if (decimals > 0) {
        text += decimalSeparator();
        text += QLatin1String(digits.data() + integerDigits, decimals);
    }
    return text;
}

long double digitsValue(std::string_view digits) {
    long double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    if (result.ec != std::errc::result_out_of_range) return value;
    // Too large, or too small to tell from zero.
    const std::string_view integer = digits.substr(0, digits.find('.'));
    return integer.find_first_not_of('0') == std::string_view::npos ? 0 : kLargest;
}

}  // namespace numbertext
