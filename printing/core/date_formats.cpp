#include "printing/core/date_formats.h"

#include <QLocale>

QString formatDate(const QDate& date, const QString& format, QChar separator)
{
    QString out;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        int run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c) ++run;
        if (c == 'd' && run <= 2) {
            out += run == 2 ? QString::asprintf("%02d", date.day()) : QString::number(date.day());
        } else if (c == 'm' && run <= 2) {
            out += run == 2 ? QString::asprintf("%02d", date.month()) : QString::number(date.month());
        } else if (c == 'y') {
            out += run <= 2 ? QString::asprintf("%02d", date.year() % 100) : QString::asprintf("%04d", date.year());
        } else if (c == '/') {
            out += QString(run, separator);
        } else {
            out += format.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString desktopShortDate(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }
