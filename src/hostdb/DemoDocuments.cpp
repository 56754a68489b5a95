/*
 * Makes up registry and phone numbers from the shared random source. The registry numbers start as
 * a list of random digits, gain two check digits one after the other, and are then laid into a
 * punctuation mask. The number of draws can vary, so a change here also shifts the random data
 * made afterwards.
 */
#include "DemoDocuments.h"

#include <array>
#include <vector>

#include "DemoRandom.h"

namespace hostdb::demo {
namespace {

// Appends the mod-11 check digit of `digits` weighted by `weights` (aligned
// to the right end of the digits).
void appendCheckDigit(std::vector<int>& digits, const std::vector<int>& weights) {
    int sum = 0;
    const size_t offset = digits.size() - weights.size();
    for (size_t i = 0; i < weights.size(); ++i)
        sum += digits[offset + i] * weights[i];
    // A rest of 0 or 1 would give 11 or 10, which is no single digit, so both become 0. For
    // 123456789 with the CPF weights the sum is 210, the rest 1 and the digit 0.
    const int rest = sum % 11;
    digits.push_back(rest < 2 ? 0 : 11 - rest);
}

std::vector<int> randomDigits(Random& random, int count) {
    std::vector<int> digits;
    for (int i = 0; i < count; ++i)
        digits.push_back(int(random.below(10)));
    // A leading zero is replaced by a digit from 1 to 9. The count must be at least 1, or there is
    // no front digit to look at.
    if (digits.front() == 0) digits.front() = 1 + int(random.below(9));
    return digits;
}

// The digits laid into `mask`, each '#' taking the next digit.
QString formatted(const std::vector<int>& digits, const char* mask) {
    QString text;
    size_t next = 0;
    // The mask may hold no more '#' than there are digits, since nothing here stops at their end.
    for (const char* c = mask; *c; ++c)
        text += *c == '#' ? QChar(u'0' + digits[next++]) : QChar::fromLatin1(*c);
    return text;
}

}  // namespace

QString cnpj(Random& random) {
    std::vector<int> digits = randomDigits(random, 8);
    for (int d : {0, 0, 0, 1})
        digits.push_back(d);  // the head office
    appendCheckDigit(digits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    // The second digit also weighs the first, hence one weight more and the fixed order of the two
    // calls.
    appendCheckDigit(digits, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return formatted(digits, "##.###.###/####-##");
}

QString cpf(Random& random) {
    std::vector<int> digits = randomDigits(random, 9);
    appendCheckDigit(digits, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    appendCheckDigit(digits, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return formatted(digits, "###.###.###-##");
}

QString phone(Random& random) {
    static constexpr std::array areaCodes{11, 19, 21, 31, 41, 43, 44, 47, 48, 51, 62, 85};
    const int area = random.pick(areaCodes);
    if (random.percent(30))
        return QStringLiteral("(%1) 9%2-%3")
            .arg(area)
            .arg(random.between(8000, 9999))
            .arg(random.between(0, 9999), 4, 10, QChar(u'0'));
    // The last group is padded with zeros to four digits: 42 is written 0042.
    return QStringLiteral("(%1) %2-%3")
        .arg(area)
        .arg(random.between(2000, 3999))
        .arg(random.between(0, 9999), 4, 10, QChar(u'0'));
}

}  // namespace hostdb::demo
