#pragma once
// Date and time texts in the toolkit's forms: short dates such as "dd/mm/yyyy" ("/" standing
// for the separator) and long times such as "hh mm ss AM/PM"; the desktop's own forms serve
// until the program sets its own.
#include <QDate>
#include <QString>
#include <QTime>

QString formatDate(const QDate& date, const QString& format, QChar separator);
QString desktopShortDate(const QDate& date);
// "h"/"hh" hour, "n"/"nn" or "m"/"mm" after an hour minutes, "s"/"ss" seconds, "AM/PM" or
// "am/pm" the half of the day (and a 12-hour clock, 12 for the hour 0); the rest as it stands.
QString formatTime(const QTime& time, const QString& format);
QString desktopLongTime(const QTime& time);

// The process's date and time formats. One store, kept by the main window: the clock figure
// sets it and every later date or time text of the program is read through it.
class DateFormats {
public:
    void set(const QString& longTime, const QString& shortDate, QChar separator);
    bool isSet() const { return set_; }
    QString shortDateText(const QDate& date) const;
    QString longTimeText(const QTime& time) const;

private:
    bool set_ = false;  // false: the desktop's forms
    QString longTime_;
    QString shortDate_;
    QChar separator_ = QChar('/');
};
