#pragma once

#include <QDateTime>
#include <QString>

namespace db::sqlite {

// Host date masks: DD, MM, YYYY, YY, HH24, HH and HH12, MI, SS, AM and PM,
// MON, MONTH, DY, DAY, FM (toggles the padding of numbers and names), text
// in double quotes, and the punctuation / - : , . ; and blanks. Names are
// English, in the case the element is written in: MON gives JAN, Mon Jan.
// A mask with anything else throws the host's error.

// The session's date format, for dates written or read without a mask.
inline constexpr QStringView sessionDateFormat = u"DD/MM/YYYY";

QString formatDate(const QDateTime& value, QStringView mask);

// Reads `text` under `mask` as the host reads it: numbers may have fewer
// digits than their element, any punctuation stands for any other, and a
// text that ends early leaves the rest of the mask unused. What the mask
// leaves out takes the current year and month, day 1 and midnight (from
// `today`). Throws the host's error for text that does not fit the mask.
QDateTime parseDate(QStringView text, QStringView mask, QDate today);

// The day of the week (1 Monday ... 7 Sunday) a text names: the English name
// or its first three letters, in any case, and whatever follows them. Throws
// the host's error when it names none.
int dayOfWeekNamed(QStringView text);

}  // namespace db::sqlite
