// Number display formats (see DisplayFormat.h).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "DisplayFormat.h"

namespace db {
namespace {

constexpr int significantDigits = 15;

// printf's "%.*e" and "%.*f", independent of the C library's locale (a
// Portuguese desktop would otherwise write a decimal comma).
std::string printDouble(double value, std::chars_format form, int precision) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

// The exponent of a number in scientific form ("1.5e+03" gives 3).
int exponentOf(const std::string& scientific) {
    const std::size_t e = scientific.find('e');
    if (e == std::string::npos) return 0;
    const char* first = scientific.data() + e + 1;
    if (*first == '+') ++first;
    int exponent = 0;
    std::from_chars(first, scientific.data() + scientific.size(), exponent);
    return exponent;
}

// |value| as decimal digits, rounded half away from zero to `decimals`
// places after first being cut to 15 significant digits, so that binary
// noise (2.675 held as 2.67499999...) does not decide the rounding.
struct Decimal {
    std::string integer;   // no leading zeros; empty when the integer part is 0
    std::string fraction;  // exactly `decimals` digits
    bool isZero() const {
        return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

Decimal toDecimal(double value, int decimals) {
    const std::string scientific =
        printDouble(std::fabs(value), std::chars_format::scientific, significantDigits - 1);
    std::string digits;
    for (const char c : scientific.substr(0, scientific.find('e')))
        if (c >= '0' && c <= '9') digits += c;
    int exponent = exponentOf(scientific);
    if (digits.find_first_not_of('0') == std::string::npos) {
        digits = "0";
        exponent = 0;
    }

    // digits d0 d1 ... mean 0.d0d1... x 10^(exponent + 1)
    int pointAt = exponent + 1;
    const int keep = pointAt + decimals;
    if (keep < 0) {
        digits = "0";
        pointAt = 1;
    } else if (keep < int(digits.size())) {
        const bool roundUp = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[size_t(i)] == '9'; --i)
                digits[size_t(i)] = '0';
            if (i >= 0) {
                ++digits[size_t(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointAt;
            }
        }
    }
    if (pointAt < 0) {
        digits.insert(0, size_t(-pointAt), '0');
        pointAt = 0;
    }
    if (int(digits.size()) < pointAt + decimals) digits.resize(size_t(pointAt + decimals), '0');

    Decimal result;
    result.integer = digits.substr(0, size_t(pointAt));
    result.fraction = digits.substr(size_t(pointAt), size_t(decimals));
    const size_t firstSignificant = result.integer.find_first_not_of('0');
    result.integer.erase(
        0, firstSignificant == std::string::npos ? result.integer.size() : firstSignificant);
    return result;
}

// One section of a number format, split into tokens.
struct Token {
    enum Kind { Digit, Point, Literal } kind;
    QChar placeholder;  // '0' or '#' for Digit
    QString text;       // for Literal
};

struct Section {
    std::vector<Token> tokens;
    int integerDigits = 0;       // placeholders before the point
    int firstForcedInteger = 0;  // index of the leftmost integer '0'
    int decimals = 0;            // placeholders after the point
    int forcedDecimals = 0;      // up to and including the last '0' after the point
    bool grouping = false;
};

Section parseSection(QStringView text) {
    Section s;
    bool afterPoint = false;
    s.firstForcedInteger = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'0' || c == u'#') {
            s.tokens.push_back({Token::Digit, c, {}});
            if (afterPoint) {
                ++s.decimals;
                if (c == u'0') s.forcedDecimals = s.decimals;
            } else {
                if (c == u'0' && s.firstForcedInteger < 0) s.firstForcedInteger = s.integerDigits;
                ++s.integerDigits;
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            s.tokens.push_back({Token::Point, {}, {}});
        } else if (c == u',' && !afterPoint) {
            s.grouping = true;
        } else if (c == u'\'' || c == u'"') {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            s.tokens.push_back({Token::Literal, {}, text.mid(i + 1, stop - i - 1).toString()});
            i = stop;
        } else {
            s.tokens.push_back({Token::Literal, {}, QString(c)});
        }
    }
    if (s.firstForcedInteger < 0) s.firstForcedInteger = s.integerDigits;
    return s;
}

// Splits on ';' outside quoted text.
std::vector<QStringView> splitSections(QStringView format) {
    std::vector<QStringView> sections;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.push_back(format.mid(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.mid(start));
    return sections;
}

class Writer {
public:
    Writer(const Section& section, const Decimal& number, const QLocale& locale)
        : s_(section), n_(number), locale_(locale) {
        fraction_ = QString::fromLatin1(n_.fraction.data(), qsizetype(n_.fraction.size()));
        while (fraction_.size() > s_.forcedDecimals && fraction_.endsWith(u'0'))
            fraction_.chop(1);
    }

    QString write(bool minus) {
        if (minus) out_ += locale_.negativeSign();
        int integerIndex = 0;
        int decimalIndex = 0;
        for (const Token& t : s_.tokens) {
            switch (t.kind) {
                case Token::Literal:
                    out_ += t.text;
                    break;
                case Token::Point:
                    if (s_.integerDigits == 0) writeLeadingDigits(int(n_.integer.size()));
                    if (!fraction_.isEmpty()) out_ += locale_.decimalPoint();
                    break;
                case Token::Digit:
                    if (integerIndex < s_.integerDigits) {
                        writeIntegerPlaceholder(integerIndex++);
                    } else if (decimalIndex < fraction_.size()) {
                        out_ += fraction_[decimalIndex++];
                    }
                    break;
            }
        }
        return out_;
    }

private:
    // Digits of the number beyond what the placeholders hold print at the
    // first placeholder.
    void writeLeadingDigits(int count) {
        for (int i = 0; i < count; ++i)
            writeDigit(QChar(n_.integer[size_t(i)]), int(n_.integer.size()) - i - 1);
    }

    void writeIntegerPlaceholder(int k) {
        const int length = int(n_.integer.size());
        const int position = length - s_.integerDigits + k;  // index into the digits
        if (k == 0 && position > 0) writeLeadingDigits(position);
        const int toTheRight = s_.integerDigits - k - 1;
        if (position >= 0) {
            writeDigit(QChar(n_.integer[size_t(position)]), toTheRight);
        } else if (k >= s_.firstForcedInteger) {
            writeDigit(u'0', toTheRight);
        }
    }

    void writeDigit(QChar digit, int digitsToTheRight) {
        out_ += digit;
        if (s_.grouping && digitsToTheRight > 0 && digitsToTheRight % 3 == 0)
            out_ += locale_.groupSeparator();
    }

    const Section& s_;
    const Decimal& n_;
    const QLocale& locale_;
    QString fraction_;
    QString out_;
};

QString specialValueText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

QString formatFloat(QStringView format, double value, const QLocale& locale) {
    if (!std::isfinite(value)) return specialValueText(value);
    const std::vector<QStringView> sections = splitSections(format);
    if (sections[0].isEmpty()) return floatToText(value, locale);

    const bool negative = value < 0;
    const bool hasNegativeSection = sections.size() > 1 && !sections[1].isEmpty();
    const bool hasZeroSection = sections.size() > 2 && !sections[2].isEmpty();

    Section section = parseSection(negative && hasNegativeSection ? sections[1] : sections[0]);
    Decimal number = toDecimal(value, section.decimals);
    if (number.isZero()) {
        if (hasZeroSection)
            section = parseSection(sections[2]);
        else if (negative && hasNegativeSection)
            section = parseSection(sections[0]);
        number = toDecimal(0.0, section.decimals);
        return Writer(section, number, locale).write(false);
    }
    return Writer(section, number, locale).write(negative && !hasNegativeSection);
}

QString floatToText(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return specialValueText(value);
    if (value == 0) return QStringLiteral("0");
    const std::string scientific =
        printDouble(value, std::chars_format::scientific, significantDigits - 1);
    const int exponent = exponentOf(scientific);

    QString text;
    if (exponent >= -5 && exponent < significantDigits) {
        text = QString::fromStdString(printDouble(value, std::chars_format::fixed,
                                                  std::max(0, significantDigits - 1 - exponent)));
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.')) text.chop(1);
        }
    } else {
        // Scientific form: mantissa without trailing zeros, "E" and the exponent.
        QString mantissa = QString::fromStdString(scientific.substr(0, scientific.find('e')));
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.')) mantissa.chop(1);
        text = mantissa + u'E' + (exponent < 0 ? u"-" : u"") + QString::number(std::abs(exponent));
    }
    text.replace(u'.', locale.decimalPoint());
    text.replace(u'-', locale.negativeSign());
    return text;
}

}  // namespace db
