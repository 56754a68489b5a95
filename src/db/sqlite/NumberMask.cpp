#include "NumberMask.h"

#include <cmath>

#include "db/Error.h"

namespace db::sqlite {
namespace {

struct Mask {
    bool fillMode = false;
    QString integerPositions;   // '9', '0' and ',' before the point
    QString fractionPositions;  // '9' and '0' after it
    bool hasPoint = false;
    int integerDigits = 0;
    int width = 0;  // without FM and the sign position
};

Error invalidMask() {
    return Error(QStringLiteral("ORA-01481: invalid number format model"));
}

Mask parseMask(QStringView text) {
    Mask mask;
    if (text.startsWith(u"FM", Qt::CaseInsensitive)) {
        mask.fillMode = true;
        text = text.mid(2);
    }
    for (QChar c : text) {
        // D and G are the session's decimal point and group separator.
        if (c == u'D' || c == u'd') c = u'.';
        if (c == u'G' || c == u'g') c = u',';
        if (c == u'.' && !mask.hasPoint) {
            mask.hasPoint = true;
        } else if ((c == u'9' || c == u'0') && mask.hasPoint) {
            mask.fractionPositions += c;
        } else if (c == u'9' || c == u'0') {
            mask.integerPositions += c;
            ++mask.integerDigits;
        } else if (c == u',' && !mask.hasPoint && mask.integerDigits > 0) {
            mask.integerPositions += c;
        } else {
            throw invalidMask();
        }
    }
    if (mask.integerDigits == 0 && mask.fractionPositions.isEmpty()) throw invalidMask();
    mask.width = int(text.size());
    return mask;
}

// The digits before the point, right-aligned in the integer positions:
// blanks before the first significant digit unless a '0' in the mask forces
// zeros from its position on; a separator prints only after a digit.
QString integerText(const Mask& mask, const std::string& digits) {
    QString text;
    int next = int(digits.size()) - mask.integerDigits;  // digit for the next position
    bool printing = false;
    for (const QChar position : mask.integerPositions) {
        if (position == u',') {
            text += printing ? u',' : u' ';
            continue;
        }
        if (next >= 0) {
            text += QChar(digits[size_t(next)]);
            printing = true;
        } else if (position == u'0' || printing) {
            text += u'0';
            printing = true;
        } else {
            text += u' ';
        }
        ++next;
    }
    return text;
}

QString fractionText(const Mask& mask, const Decimal& number) {
    QString text;
    for (int i = 0; i < mask.fractionPositions.size(); ++i) {
        const int at = number.pointAt + i;  // index into the digits
        const bool present = at >= 0 && at < int(number.digits.size());
        text += present ? QChar(number.digits[size_t(at)]) : QChar(u'0');
    }
    if (!mask.fillMode) return text;
    // FM drops trailing zeros that only a '9' asked for.
    while (!text.isEmpty() && text.endsWith(u'0') &&
           mask.fractionPositions[text.size() - 1] == u'9')
        text.chop(1);
    return text;
}

}  // namespace

QString formatNumberMask(const Number& value, QStringView maskText) {
    const Mask mask = parseMask(maskText);
    const QString overflow(mask.width + 1, u'#');
    if (!value.isInteger && !std::isfinite(value.real)) return overflow;

    const Decimal number = rounded(toDecimal(value), int(mask.fractionPositions.size()));
    std::string integer = integerDigits(number);
    if (int(integer.size()) > mask.integerDigits) return overflow;
    // Zero without decimals still shows its units digit.
    if (integer.empty() && mask.fractionPositions.isEmpty()) integer.assign(1, '0');

    QString body = integerText(mask, integer);
    if (mask.hasPoint) body += u'.' + fractionText(mask, number);
    qsizetype blanks = 0;
    while (blanks < body.size() && body[blanks] == u' ')
        ++blanks;

    const QString sign = number.negative ? QStringLiteral("-") : QString();
    if (mask.fillMode) return sign + body.mid(blanks);
    return QString(blanks, u' ') + (sign.isEmpty() ? QStringLiteral(" ") : sign) + body.mid(blanks);
}

}  // namespace db::sqlite
