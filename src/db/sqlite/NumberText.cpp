/*
 * Converts numbers between text, Number and Decimal. Text is checked against a small grammar first
 * and then read as an integer if it fits, otherwise as a double. Doubles are printed through
 * Decimal, while integers are printed directly with all their digits. Rounding noise is removed by
 * a round trip from double to Decimal and back, and integral results end up as integers wherever
 * qint64 can hold them.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace db::sqlite {
namespace {

// Outside this range of magnitudes the host writes an exponent.
constexpr int largestPlainPointAt = 38;    // below 1e38
constexpr int smallestPlainPointAt = -29;  // down to 1e-30

QString zeros(int count) {
    return QString(std::max(count, 0), u'0');
}

QString latin(const std::string& text, size_t from, size_t count = std::string::npos) {
    return QString::fromLatin1(text.substr(std::min(from, text.size()), count));
}

// Needs at least one digit, so zero is handled by the caller. Digits 125 with pointAt 41 give
// 1.25E+40.
QString scientificText(const Decimal& value) {
    const int exponent = value.pointAt - 1;
    QString text = latin(value.digits, 0, 1);
    if (value.digits.size() > 1) text += u'.' + latin(value.digits, 1);
    return text + (exponent < 0 ? u"E-" : u"E+") +
           QString::number(std::abs(exponent)).rightJustified(2, u'0');
}

// sign, digits, an optional point with digits, an optional exponent.
bool looksLikeNumber(QStringView text) {
    qsizetype i = 0;
    const auto isDigitAt = [&](qsizetype at) {
        return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
    };
    const auto skipDigits = [&] {
        const qsizetype start = i;
        while (isDigitAt(i))
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype mantissaDigits = skipDigits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        mantissaDigits += skipDigits();
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
        if (skipDigits() == 0) return false;
    }
    return i == text.size();
}

}  // namespace

Number Number::of(double value) {
    constexpr double twoTo63 = 9223372036854775808.0;
    // The range is tested before the cast because converting a double outside qint64 is undefined.
    // NaN and the infinities fail the test and stay real.
    if (std::trunc(value) == value && std::fabs(value) < twoTo63) return of(qint64(value));
    return {false, 0, value};
}

Decimal toDecimal(const Number& value) {
    return value.isInteger ? toDecimal(value.integer) : toDecimal(value.real);
}

double cleaned(double value) {
    if (!std::isfinite(value)) return value;
    return toNumber(toDecimal(value)).toDouble();
}

Number toNumber(const Decimal& value) {
    const int length = int(value.digits.size());
    // No digit lies after the point, and 19 digits are the most a qint64 can have. Digits 12 with
    // pointAt 4 are padded to 1200 in the loop.
    if (length <= value.pointAt && value.pointAt <= 19) {
        // Built on the negative side, where the full range of qint64 fits.
        qint64 negative = 0;
        bool overflow = false;
        for (int i = 0; i < value.pointAt && !overflow; ++i) {
            const int digit = i < length ? value.digits[size_t(i)] - '0' : 0;
            overflow = __builtin_mul_overflow(negative, 10, &negative) ||
                       __builtin_sub_overflow(negative, digit, &negative);
        }
        if (!overflow && value.negative) return Number::of(negative);
        // The smallest qint64 has no positive counterpart, so 9223372036854775808 goes on to the
        // double below.
        if (!overflow && negative != std::numeric_limits<qint64>::min())
            return Number::of(-negative);
    }
    return Number::of(toDouble(value));
}

QString numberText(const Decimal& value) {
    if (value.isZero()) return QStringLiteral("0");
    const QString sign = value.negative ? QStringLiteral("-") : QString();
    if (value.pointAt > largestPlainPointAt || value.pointAt < smallestPlainPointAt)
        return sign + scientificText(value);

    const int length = int(value.digits.size());
    QString text = sign;
    if (value.pointAt > 0)
        text += latin(value.digits, 0, size_t(value.pointAt)) + zeros(value.pointAt - length);
    // Digits 5 with pointAt -1 give .05: one zero after the point, then the digits from index 0.
    if (length > value.pointAt)
        text +=
            u'.' + zeros(-value.pointAt) + latin(value.digits, size_t(std::max(value.pointAt, 0)));
    return text;
}

QString numberText(const Number& value) {
    if (value.isInteger) return QString::number(value.integer);
    if (std::isnan(value.real)) return QStringLiteral("Nan");
    if (std::isinf(value.real))
        return value.real < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    return numberText(toDecimal(value.real));
}

std::optional<Number> parseNumber(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (!looksLikeNumber(trimmed)) return std::nullopt;
    const QByteArray ascii = trimmed.toLatin1();
    // std::from_chars accepts a minus sign but no plus, so a plus is skipped.
    const char* begin = ascii.constData() + (ascii.startsWith('+') ? 1 : 0);
    const char* end = ascii.constData() + ascii.size();

    const bool plainInteger =
        std::none_of(begin, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    if (plainInteger) {
        qint64 integer = 0;
        const auto [stop, error] = std::from_chars(begin, end, integer);
        // An integer too large for qint64 is not an error; it is read again as a double.
        if (error == std::errc() && stop == end) return Number::of(integer);
    }
    double real = 0;
    const auto [stop, error] = std::from_chars(begin, end, real);
    // A magnitude outside double's range, such as 1e400, counts as not a number.
    if (error != std::errc() || stop != end) return std::nullopt;
    return Number::of(real);
}

}  // namespace db::sqlite
