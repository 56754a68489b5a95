#include "DateMask.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "db/DayNumber.h"
#include "db/Error.h"

namespace db::sqlite {
namespace {

enum class Element {
    Literal,
    FillMode,
    Day,
    Month,
    MonthAbbreviation,
    MonthName,
    DayAbbreviation,
    DayName,
    Year4,
    Year2,
    Hour24,
    Hour12,
    Minute,
    Second,
    Meridian,
};

enum class LetterCase { Upper, Capitalized, Lower };

struct Token {
    Element element;
    LetterCase letterCase = LetterCase::Upper;
    QString literal;
};

struct ElementName {
    QStringView name;
    Element element;
};

// Where one name begins another, the longer comes first.
constexpr ElementName elementNames[] = {
    {u"MONTH", Element::MonthName}, {u"MON", Element::MonthAbbreviation},
    {u"MM", Element::Month},        {u"MI", Element::Minute},
    {u"DAY", Element::DayName},     {u"DY", Element::DayAbbreviation},
    {u"DD", Element::Day},          {u"YYYY", Element::Year4},
    {u"YY", Element::Year2},        {u"HH24", Element::Hour24},
    {u"HH12", Element::Hour12},     {u"HH", Element::Hour12},
    {u"SS", Element::Second},       {u"AM", Element::Meridian},
    {u"PM", Element::Meridian},     {u"FM", Element::FillMode},
};

constexpr std::array<QStringView, 12> monthNames = {
    u"JANUARY", u"FEBRUARY", u"MARCH",     u"APRIL",   u"MAY",      u"JUNE",
    u"JULY",    u"AUGUST",   u"SEPTEMBER", u"OCTOBER", u"NOVEMBER", u"DECEMBER"};
// Monday first, as QDate::dayOfWeek counts.
constexpr std::array<QStringView, 7> dayNames = {u"MONDAY", u"TUESDAY",  u"WEDNESDAY", u"THURSDAY",
                                                 u"FRIDAY", u"SATURDAY", u"SUNDAY"};
// Names print padded to the longest one unless FM is on.
constexpr int monthNameWidth = 9;
constexpr int dayNameWidth = 9;

constexpr QStringView punctuation = u"/-:,.; ";

Error hostError(const char* message) {
    return Error(QString::fromLatin1(message));
}

LetterCase letterCaseOf(QStringView written) {
    if (written[0].isLower()) return LetterCase::Lower;
    if (written.size() > 1 && written[1].isLower()) return LetterCase::Capitalized;
    return LetterCase::Upper;
}

QString inCase(QStringView upper, LetterCase letterCase) {
    switch (letterCase) {
        case LetterCase::Upper:
            return upper.toString();
        case LetterCase::Capitalized:
            return upper.left(1).toString() + upper.mid(1).toString().toLower();
        case LetterCase::Lower:
            return upper.toString().toLower();
    }
    return upper.toString();
}

std::vector<Token> tokenize(QStringView mask) {
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < mask.size();) {
        if (mask[i] == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            if (end < 0) throw hostError("ORA-01821: date format not recognized");
            tokens.push_back(
                {Element::Literal, LetterCase::Upper, mask.mid(i + 1, end - i - 1).toString()});
            i = end + 1;
            continue;
        }
        if (punctuation.contains(mask[i])) {
            tokens.push_back({Element::Literal, LetterCase::Upper, QString(mask[i])});
            ++i;
            continue;
        }
        const QStringView rest = mask.mid(i);
        const auto known = std::find_if(
            std::begin(elementNames), std::end(elementNames),
            [&](const ElementName& e) { return rest.startsWith(e.name, Qt::CaseInsensitive); });
        if (known == std::end(elementNames))
            throw hostError("ORA-01821: date format not recognized");
        tokens.push_back({known->element, letterCaseOf(rest), {}});
        i += known->name.size();
    }
    return tokens;
}

// ---- formatting

QString padded(int value, int width, bool fill) {
    const QString digits = QString::number(value);
    return fill ? digits.rightJustified(width, u'0') : digits;
}

QString name(QStringView upper, const Token& token, int width, bool fill) {
    const QString text = inCase(upper, token.letterCase);
    return fill ? text.leftJustified(width, u' ') : text;
}

QString formatToken(const Token& token, QDate date, QTime time, bool fill) {
    switch (token.element) {
        case Element::Literal:
            return token.literal;
        case Element::FillMode:
            return {};
        case Element::Day:
            return padded(date.day(), 2, fill);
        case Element::Month:
            return padded(date.month(), 2, fill);
        case Element::MonthAbbreviation:
            return inCase(monthNames[size_t(date.month() - 1)].left(3), token.letterCase);
        case Element::MonthName:
            return name(monthNames[size_t(date.month() - 1)], token, monthNameWidth, fill);
        case Element::DayAbbreviation:
            return inCase(dayNames[size_t(date.dayOfWeek() - 1)].left(3), token.letterCase);
        case Element::DayName:
            return name(dayNames[size_t(date.dayOfWeek() - 1)], token, dayNameWidth, fill);
        case Element::Year4:
            return padded(date.year(), 4, fill);
        case Element::Year2:
            return padded(date.year() % 100, 2, fill);
        case Element::Hour24:
            return padded(time.hour(), 2, fill);
        case Element::Hour12:
            return padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, 2, fill);
        case Element::Minute:
            return padded(time.minute(), 2, fill);
        case Element::Second:
            return padded(time.second(), 2, fill);
        case Element::Meridian:
            return inCase(time.hour() < 12 ? u"AM" : u"PM", token.letterCase);
    }
    return {};
}

// ---- reading

class DateReader {
public:
    DateReader(QStringView text, QDate today)
        : text_(text),
          year_(today.year()),
          month_(today.month()),
          century_(today.year() / 100 * 100) {}

    QDateTime read(const std::vector<Token>& tokens) {
        for (const Token& token : tokens) {
            if (atEnd()) break;
            readToken(token);
        }
        skipBlanks();
        if (!atEnd())
            throw hostError(
                "ORA-01830: date format picture ends before converting entire input string");
        return result();
    }

private:
    bool atEnd() const { return at_ >= text_.size(); }

    void skipBlanks() {
        while (!atEnd() && text_[at_] == u' ')
            ++at_;
    }

    void readToken(const Token& token) {
        switch (token.element) {
            case Element::Literal:
                return readLiteral(token.literal);
            case Element::FillMode:
                return;
            case Element::Day:
                day_ = readNumber(
                    2, 1, 31, "ORA-01847: day of month must be between 1 and last day of month");
                return;
            case Element::Month:
                month_ = readNumber(2, 1, 12, "ORA-01843: not a valid month");
                return;
            case Element::MonthAbbreviation:
            case Element::MonthName:
                month_ = readName(monthNames, "ORA-01843: not a valid month") + 1;
                return;
            case Element::DayAbbreviation:
            case Element::DayName:
                readName(dayNames, "ORA-01846: not a valid day of the week");
                return;
            case Element::Year4:
                year_ = readNumber(
                    4, 1, 9999,
                    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
                return;
            case Element::Year2:
                year_ = century_ +
                        readNumber(
                            2, 0, 99,
                            "ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
                return;
            case Element::Hour24:
                hour_ = readNumber(2, 0, 23, "ORA-01850: hour must be between 0 and 23");
                return;
            case Element::Hour12:
                hour_ = readNumber(2, 1, 12, "ORA-01849: hour must be between 1 and 12");
                twelveHour_ = true;
                return;
            case Element::Minute:
                minute_ = readNumber(2, 0, 59, "ORA-01851: minutes must be between 0 and 59");
                return;
            case Element::Second:
                second_ = readNumber(2, 0, 59, "ORA-01852: seconds must be between 0 and 59");
                return;
            case Element::Meridian:
                readMeridian();
                return;
        }
    }

    // Blanks match any run of blanks, punctuation any punctuation, quoted
    // text itself in any case.
    void readLiteral(const QString& literal) {
        for (const QChar c : literal) {
            if (c == u' ') {
                skipBlanks();
                continue;
            }
            if (atEnd()) return;
            const QChar input = text_[at_];
            const bool matches =
                input.toUpper() == c.toUpper() || (punctuation.contains(c) && isPunctuation(input));
            if (!matches) throw hostError("ORA-01861: literal does not match format string");
            ++at_;
        }
    }

    static bool isPunctuation(QChar c) { return !c.isLetterOrNumber() && c != u' '; }

    int readNumber(int maxDigits, int min, int max, const char* outOfRange) {
        skipBlanks();
        int value = 0;
        int count = 0;
        for (; count < maxDigits && !atEnd() && isAsciiDigit(text_[at_]); ++count, ++at_)
            value = value * 10 + (text_[at_].unicode() - u'0');
        if (count == 0)
            throw hostError(
                "ORA-01858: a non-numeric character was found where a numeric was expected");
        if (value < min || value > max) throw hostError(outOfRange);
        return value;
    }

    static bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    // Full names are tried before abbreviations, so "MAYO" is not read as MAY.
    template <size_t N>
    int readName(const std::array<QStringView, N>& names, const char* unknown) {
        skipBlanks();
        const QStringView rest = text_.mid(at_);
        for (const qsizetype length : {qsizetype(-1), qsizetype(3)}) {
            for (size_t i = 0; i < N; ++i) {
                const QStringView candidate = length < 0 ? names[i] : names[i].left(length);
                if (!rest.startsWith(candidate, Qt::CaseInsensitive)) continue;
                at_ += candidate.size();
                return int(i);
            }
        }
        throw hostError(unknown);
    }

    void readMeridian() {
        skipBlanks();
        const QStringView rest = text_.mid(at_);
        const bool am = rest.startsWith(u"AM", Qt::CaseInsensitive);
        if (!am && !rest.startsWith(u"PM", Qt::CaseInsensitive))
            throw hostError("ORA-01855: AM/A.M. or PM/P.M. required");
        pm_ = !am;
        at_ += 2;
    }

    QDateTime result() const {
        const QDate date(year_, month_, day_);
        if (!date.isValid()) throw hostError("ORA-01839: date not valid for month specified");
        int hour = hour_;
        if (twelveHour_ && pm_.has_value()) hour = hour_ % 12 + (*pm_ ? 12 : 0);
        return naiveDateTime(date, QTime(hour, minute_, second_));
    }

    QStringView text_;
    qsizetype at_ = 0;
    int year_;
    int month_;
    int century_;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    bool twelveHour_ = false;
    std::optional<bool> pm_;
};

}  // namespace

QString formatDate(const QDateTime& value, QStringView mask) {
    const QDate date = value.date();
    const QTime time = value.time();
    bool fill = true;
    QString text;
    for (const Token& token : tokenize(mask)) {
        if (token.element == Element::FillMode) fill = !fill;
        text += formatToken(token, date, time, fill);
    }
    return text;
}

QDateTime parseDate(QStringView text, QStringView mask, QDate today) {
    return DateReader(text, today).read(tokenize(mask));
}

int dayOfWeekNamed(QStringView text) {
    const QStringView name = text.trimmed();
    for (size_t i = 0; i < dayNames.size(); ++i)
        if (name.startsWith(dayNames[i].left(3), Qt::CaseInsensitive)) return int(i) + 1;
    throw hostError("ORA-01846: not a valid day of the week");
}

}  // namespace db::sqlite
