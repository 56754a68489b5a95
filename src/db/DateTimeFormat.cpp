// Date-time display formats (see DisplayFormat.h).
#include "DisplayFormat.h"

namespace db {
namespace {

// Length of the run of `c` (case-insensitive) starting at `at`.
qsizetype runLength(QStringView f, qsizetype at, QChar c) {
    // Only the format's characters are lowered, so `c` must already be in lower case.
    qsizetype n = 0;
    while (at + n < f.size() && f[at + n].toLower() == c)
        ++n;
    return n;
}

bool startsWithAt(QStringView f, qsizetype at, QStringView word) {
    return f.mid(at).startsWith(word, Qt::CaseInsensitive);
}

// Pads but never cuts: 7 gives "07", 123 stays "123".
QString twoDigits(int v) {
    return QString::number(v).rightJustified(2, u'0');
}

// Walks the format once from left to right; each token appends its text and returns the index just
// after itself. The format and the locale are referred to, not copied, so both must outlive the
// writer.
class DateTimeWriter {
public:
    DateTimeWriter(QStringView format, const QDateTime& value, const QLocale& locale)
        : f_(format), date_(value.date()), time_(value.time()), locale_(locale) {
        // Settled before the first token, since in "hh:nn am/pm" the hour is written before the
        // marker is reached.
        twelveHour_ = format.contains(u"am/pm", Qt::CaseInsensitive) ||
                      format.contains(u"a/p", Qt::CaseInsensitive);
    }

    QString write() {
        for (qsizetype i = 0; i < f_.size();)
            i = writeToken(i);
        return out_;
    }

private:
    qsizetype writeToken(qsizetype i) {
        const QChar c = f_[i].toLower();
        if (c == u'\'' || c == u'"') return writeQuoted(i);
        // Tested before the letter runs; otherwise the 'a' would print as it stands and the 'm'
        // would be taken for a month.
        if (startsWithAt(f_, i, u"am/pm")) {
            out_ += time_.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            return i + 5;
        }
        if (startsWithAt(f_, i, u"a/p")) {
            out_ += time_.hour() < 12 ? u'a' : u'p';
            return i + 3;
        }
        const qsizetype n = runLength(f_, i, c);
        switch (c.unicode()) {
            case 'd':
                writeDay(n);
                break;
            case 'm':
                writeMonthOrMinute(n);
                break;
            case 'y':
                // For 2024, "yy" gives "24" and three or more letters give "2024".
                out_ += n <= 2 ? twoDigits(date_.year() % 100) : QString::number(date_.year());
                break;
            case 'h':
                writeHour(n);
                break;
            case 'n':
                writeNumber(time_.minute(), n);
                break;
            case 's':
                writeNumber(time_.second(), n);
                break;
            case 'z':
                out_ += n >= 3 ? QString::number(time_.msec()).rightJustified(3, u'0')
                               : QString::number(time_.msec());
                break;
            default:
                // Copied from the format rather than from `c`, which has lost its upper case.
                out_ += f_.mid(i, n);
                return i + n;  // literal: keeps the hour context
        }
        // Any other field ends the hour context: in "hh:nn mm" the nn clears it, so mm is the
        // month.
        lastWasHour_ = c == u'h';
        return i + n;
    }

    qsizetype writeQuoted(qsizetype i) {
        // Only the same kind of quote closes the text, so the other kind can stand inside it.
        // Without a closing quote the text runs to the end, and the index returned, one past the
        // size, still ends the loop in write().
        const qsizetype end = f_.indexOf(f_[i], i + 1);
        const qsizetype stop = end < 0 ? f_.size() : end;
        out_ += f_.mid(i + 1, stop - i - 1);
        return stop + 1;
    }

    void writeNumber(int v, qsizetype n) { out_ += n >= 2 ? twoDigits(v) : QString::number(v); }

    void writeDay(qsizetype n) {
        if (n <= 2) return writeNumber(date_.day(), n);
        if (n == 3) {
            out_ += locale_.dayName(date_.dayOfWeek(), QLocale::ShortFormat);
            return;
        }
        if (n == 4) {
            out_ += locale_.dayName(date_.dayOfWeek(), QLocale::LongFormat);
            return;
        }
        // Five or more letters write the whole date, with fixed slashes whatever the locale.
        out_ += twoDigits(date_.day()) + u'/' + twoDigits(date_.month()) + u'/' +
                QString::number(date_.year());
    }

    void writeMonthOrMinute(qsizetype n) {
        // The colon in "hh:mm" keeps the hour context, so mm is minutes there, while in "dd/mm" it
        // is the month. Three or more letters name the month even after an hour.
        if (lastWasHour_ && n <= 2) return writeNumber(time_.minute(), n);
        if (n <= 2) return writeNumber(date_.month(), n);
        out_ +=
            locale_.monthName(date_.month(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    }

    void writeHour(qsizetype n) {
        int hour = time_.hour();
        if (twelveHour_) {
            // Midnight and noon both leave 0 and print as 12: 00:30 shows hour 12, 13:05 shows
            // hour 1.
            hour %= 12;
            if (hour == 0) hour = 12;
        }
        writeNumber(hour, n);
    }

    QStringView f_;
    QDate date_;
    QTime time_;
    const QLocale& locale_;
    QString out_;
    bool twelveHour_ = false;
    bool lastWasHour_ = false;
};

}  // namespace

QString formatDateTime(QStringView format, const QDateTime& value, const QLocale& locale) {
    if (!value.isValid()) return {};
    // dateTimeToText() calls back with a format that is not empty, so this goes round only once.
    if (format.isEmpty()) return dateTimeToText(value, locale);
    return DateTimeWriter(format, value, locale).write();
}

QString dateTimeToText(const QDateTime& value, const QLocale& locale) {
    if (!value.isValid()) return {};
    // Milliseconds count in this comparison: half a second past midnight still prints " 00:00:00".
    if (value.time() == QTime(0, 0)) return formatDateTime(u"dd/mm/yyyy", value, locale);
    return formatDateTime(u"dd/mm/yyyy hh:nn:ss", value, locale);
}

}  // namespace db
