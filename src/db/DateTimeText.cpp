/*
 * Converts date-times to and from fixed-width text, reading each part at a known position instead
 * of searching for it. Writing drops the milliseconds, so a value comes back exact to the second
 * only.
 */
#include "DateTimeText.h"

#include "DayNumber.h"

namespace db {
namespace {

// Reads `count` decimal digits at text[at]; -1 when any is not a digit.
int digits(const char* text, int at, int count) {
    int value = 0;
    for (int i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

QString toStorageText(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                             t.hour(), t.minute(), t.second());
}

QDateTime fromStorageText(const char* text, int length) {
    // Checked first, so that the fixed offsets below stay inside the text: 10 characters are a
    // date alone, 19 a date and a time.
    if (length != 10 && length != 19) return {};
    if (text[4] != '-' || text[7] != '-') return {};
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    if (!date.isValid()) return {};
    if (length == 10) return naiveDateTime(date);
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':') return {};
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    // A part that is not all digits arrives as -1, which QTime rejects just as it does hour 24.
    if (!time.isValid()) return {};
    return naiveDateTime(date, time);
}

QDateTime fromStorageText(const QString& text) {
    const QByteArray latin = text.toLatin1();
    return fromStorageText(latin.constData(), int(latin.size()));
}

}  // namespace db
