/*
 * Turns dates and times into text by walking a format string in runs of the same letter, ignoring
 * case. Each recognised run becomes a number, and anything else is copied as it stands.
 * DateFormats holds one long-time and one short-date format with a separator. Until set is called,
 * it falls back to the system locale's short date and long time.
 */
#include "printing/core/date_formats.h"

#include <QLocale>

namespace {
// The length of the run of the same letter (any case) starting at i.
int runAt(const QString& s, int i)
{
    // Case is ignored, so "dD" is one run of 2.
    const QChar c = s[i].toLower();
    int run = 1;
    while (i + run < s.size() && s[i + run].toLower() == c) ++run;
    return run;
}

// A run of 1 gives no padding, and a run of 2 or more gives two digits: day 5 is "5" for "d" and
// "05" for "dd".
QString twoOrOne(int value, int run) { return run >= 2 ? QString::asprintf("%02d", value) : QString::number(value); }
}  // namespace

QString formatDate(const QDate& date, const QString& format, QChar separator)
{
    QString out;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        const int run = runAt(format, i);
        // A "d" or "m" run longer than 2 fails these tests and is copied unchanged, so "ddd" stays
        // "ddd".
        if (c == 'd' && run <= 2) {
            out += twoOrOne(date.day(), run);
        } else if (c == 'm' && run <= 2) {
            out += twoOrOne(date.month(), run);
        } else if (c == 'y') {
            // Two letters or fewer give the last two digits and longer runs give four: year 305 is
            // "05" or "0305".
            out += run <= 2 ? QString::asprintf("%02d", date.year() % 100) : QString::asprintf("%04d", date.year());
        } else if (c == '/') {
            // Each "/" becomes the separator, so "dd/mm" with '.' gives "05.03".
            out += QString(run, separator);
        } else {
            out += format.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString desktopShortDate(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

QString formatTime(const QTime& time, const QString& format)
{
    // Any "am/pm" anywhere in the format switches the whole text to a 12-hour clock.
    const bool twelveHour = format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
    QString out;
    bool afterHour = false;  // "m" after an hour means minutes
    for (int i = 0; i < format.size();) {
        // Checked before letter runs so its "a", "m" and "p" are never read alone. The case of its
        // first letter sets the output case: "am/pm" gives "pm" and "AM/PM" gives "PM".
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            const bool pm = time.hour() >= 12;
            const QString half = pm ? QStringLiteral("PM") : QStringLiteral("AM");
            out += format[i].isLower() ? half.toLower() : half;
            i += 5;
            continue;
        }
        const QChar c = format[i].toLower();
        const int run = runAt(format, i);
        if (c == 'h') {
            int hour = time.hour();
            // Hour 0 shows as 12 and hour 13 as 1.
            if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
            out += twoOrOne(hour, run);
            afterHour = true;
        } else if (c == 'n' || (c == 'm' && afterHour)) {
            out += twoOrOne(time.minute(), run);
        } else if (c == 's') {
            out += twoOrOne(time.second(), run);
        } else {
            out += format.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString desktopLongTime(const QTime& time) { return QLocale::system().toString(time, QLocale::LongFormat); }

void DateFormats::set(const QString& longTime, const QString& shortDate, QChar separator)
{
    set_ = true;
    longTime_ = longTime;
    shortDate_ = shortDate;
    separator_ = separator;
}

QString DateFormats::shortDateText(const QDate& date) const
{
    // Until set has been called, the desktop's form is used.
    return set_ ? formatDate(date, shortDate_, separator_) : desktopShortDate(date);
}

QString DateFormats::longTimeText(const QTime& time) const
{
    return set_ ? formatTime(time, longTime_) : desktopLongTime(time);
}
