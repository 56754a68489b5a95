// Number display formats (see DisplayFormat.h).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Decimal.h"
#include "DisplayFormat.h"

namespace db {
namespace {

// |value| as decimal digits, rounded half away from zero to `decimals`
// places after first being read to 15 significant digits, so that binary
// noise (2.675 held as 2.67499999...) does not decide the rounding.
struct Digits {
    std::string integer;   // no leading zeros; empty when the integer part is 0
    std::string fraction;  // exactly `decimals` digits
    bool isZero() const {
        return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Rounds to exactly the section's number of decimals, since the Writer later matches fraction
// digits to placeholders one by one: 2.675 at two decimals gives "2" and "68".
Digits digitsOf(double value, int decimals) {
    const Decimal kept = rounded(toDecimal(value), decimals);
    return {integerDigits(kept), fractionDigits(kept, decimals)};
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

// Placeholders are counted while the tokens are gathered, because the Writer must know how many
// integer placeholders there are before it prints the first. "#,##0.0#" gives four integer
// placeholders, the leftmost integer '0' at index 3, two decimals of which one is forced, and
// grouping on.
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
            // A comma leaves no token: wherever it stands before the point, it only turns on
            // separators every three digits.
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
    // With no integer '0' the index lies past the last placeholder, so no zero is forced: "#.00"
    // prints 0.5 as ".50".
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
    // The views point into `format`, and there is at least one, so sections[0] can be read without
    // a check.
    sections.push_back(format.mid(start));
    return sections;
}

// Prints one number through one section. It keeps references to the section, the digits and the
// locale, so these must outlive it, and out_ is only appended to, so a Writer serves for one
// write().
class Writer {
public:
    Writer(const Section& section, const Digits& number, const QLocale& locale)
        : s_(section), n_(number), locale_(locale) {
        fraction_ = QString::fromLatin1(n_.fraction.data(), qsizetype(n_.fraction.size()));
        // Zeros after the last forced decimal go: with "0.0#", 2.5 keeps "5" and prints "2.5",
        // while 2 keeps one "0" and prints "2.0".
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
                    // With no integer placeholder to carry them, the integer digits are printed
                    // here: ".00" turns 12.5 into "12.50".
                    if (s_.integerDigits == 0) writeLeadingDigits(int(n_.integer.size()));
                    if (!fraction_.isEmpty()) out_ += locale_.decimalPoint();
                    break;
                case Token::Digit:
                    // Integer placeholders come before the point, so the count alone tells them
                    // from decimal ones; decimals trimmed from fraction_ print nothing.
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
        // Lines the digits up with the placeholders from the right. For "000" and 5 it is -2, -1
        // and 0, which prints "005"; for "0" and 123 it is 2, so "12" goes out first, then "3".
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
        // In 1234567 the 1 has six digits to its right and the 4 has three, so both get a
        // separator. Padding zeros count too: "0,000" prints 5 as "0,005".
        if (s_.grouping && digitsToTheRight > 0 && digitsToTheRight % 3 == 0)
            out_ += locale_.groupSeparator();
    }

    const Section& s_;
    const Digits& n_;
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
    // An empty first section means the general form, even for a negative value that has a section
    // of its own.
    if (sections[0].isEmpty()) return floatToText(value, locale);

    const bool negative = value < 0;
    const bool hasNegativeSection = sections.size() > 1 && !sections[1].isEmpty();
    const bool hasZeroSection = sections.size() > 2 && !sections[2].isEmpty();

    Section section = parseSection(negative && hasNegativeSection ? sections[1] : sections[0]);
    Digits number = digitsOf(value, section.decimals);
    // Tested after rounding, so -0.001 under "0.00" ends up here and prints "0.00" without a minus
    // sign.
    if (number.isZero()) {
        if (hasZeroSection)
            section = parseSection(sections[2]);
        else if (negative && hasNegativeSection)
            section = parseSection(sections[0]);
        // The section may have changed and have another number of decimals, so the zero's digits
        // are made to fit it.
        number = digitsOf(0.0, section.decimals);
        return Writer(section, number, locale).write(false);
    }
    // A negative section supplies its own marking: "0;(0)" prints -5 as "(5)", while "0" alone
    // gives "-5".
    return Writer(section, number, locale).write(negative && !hasNegativeSection);
}

QString floatToText(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return specialValueText(value);
    const Decimal decimal = toDecimal(value);
    if (decimal.isZero()) return QStringLiteral("0");
    // The power of ten of the first digit: 12.5 has the digits "125" with the point at 2, so it is
    // 1.
    const int exponent = decimal.pointAt - 1;
    const QString sign = decimal.negative ? locale.negativeSign() : QString();
    // 0.00001 has exponent -5 and is still written out; 0.000001 has -6 and becomes "1E-6".
    if (exponent >= -5 && exponent < doubleDigits) {
        const std::string integer = integerDigits(decimal);
        const int decimals = int(decimal.digits.size()) - decimal.pointAt;
        QString text =
            sign + (integer.empty() ? QStringLiteral("0") : QString::fromStdString(integer));
        if (decimals > 0)
            text +=
                locale.decimalPoint() + QString::fromStdString(fractionDigits(decimal, decimals));
        return text;
    }
    // Scientific form: the significant digits, "E" and the exponent.
    QString mantissa = QString::fromStdString(decimal.digits.substr(0, 1));
    if (decimal.digits.size() > 1)
        mantissa += locale.decimalPoint() + QString::fromStdString(decimal.digits.substr(1));
    return sign + mantissa + u'E' + (exponent < 0 ? locale.negativeSign() : QString()) +
           QString::number(std::abs(exponent));
}

}  // namespace db
