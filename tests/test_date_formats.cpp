/*
 * Checks how times and dates are turned into text, first through a free time formatter and then
 * through a DateFormats store. The store uses the desktop's short-date and long-time forms until
 * set() gives it the program's own time form, date form and separator; isSet() tells which forms
 * are in force. QtTest's data functions supply the rows, and each test fetches them by column
 * name.
 */
#include <QtTest>

#include "printing/core/date_formats.h"

class TestDateFormats : public QObject {
    Q_OBJECT
public:
    // The desktop the texts are checked against, whatever this machine's own settings.
    static void initMain()
    {
        // QTEST_MAIN calls initMain before it builds the application object, so the locale and
        // time zone are fixed before anything reads them.
        qputenv("LC_ALL", "en_US.UTF-8");
        qputenv("TZ", "UTC");
    }

private slots:
    // Each row pairs a time and a format with the exact text formatTime must give; in these
    // formats "mm" and "nn" both stand for minutes.
    void longTimeTexts_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("afternoon") << QTime(15, 45, 7) << "hh mm ss AM/PM" << "03 45 07 PM";
        QTest::newRow("noon") << QTime(12, 0, 0) << "hh mm ss AM/PM" << "12 00 00 PM";
        // Midnight and noon both show as hour 12 in the 12-hour forms, AM for hour 0 and PM for
        // hour 12.
        QTest::newRow("midnight") << QTime(0, 0, 0) << "hh mm ss AM/PM" << "12 00 00 AM";
        QTest::newRow("morning") << QTime(9, 5, 3) << "hh mm ss AM/PM" << "09 05 03 AM";
        QTest::newRow("before midnight") << QTime(23, 59, 59) << "hh mm ss AM/PM" << "11 59 59 PM";
        // The half-day marker keeps the case of the format: "am/pm" gives "pm", and a single "h"
        // leaves the hour unpadded.
        QTest::newRow("lower-case half") << QTime(21, 0, 0) << "h:nn am/pm" << "9:00 pm";
        QTest::newRow("24-hour") << QTime(21, 7, 0) << "hh:mm:ss" << "21:07:00";
    }
    void longTimeTexts()
    {
        QFETCH(QTime, time);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(formatTime(time, format), expected);
    }

    // Until the clock sets the program's forms the texts are the desktop's, here an American
    // one on universal time; then they are the clock's day-month-year and 12-hour forms.
    void theStoreKeepsTheDesktopFormsUntilSet_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("desktopDate");
        QTest::addColumn<QString>("desktopTime");
        QTest::addColumn<QString>("setDate");
        QTest::addColumn<QString>("setTime");
        QTest::newRow("March afternoon") << QDate(2026, 3, 5) << QTime(15, 45, 7) << "3/5/26" << "3:45:07 PM UTC"
                                         << "05-03-2026" << "03 45 07 PM";
        QTest::newRow("November morning") << QDate(2031, 11, 25) << QTime(9, 5, 3) << "11/25/31" << "9:05:03 AM UTC"
                                          << "25-11-2031" << "09 05 03 AM";
        QTest::newRow("midnight") << QDate(2000, 1, 1) << QTime(0, 0, 0) << "1/1/00" << "12:00:00 AM UTC"
                                  << "01-01-2000" << "12 00 00 AM";
    }
    // QTEST reads the named column of the current row itself, so only day and time need QFETCH.
    void theStoreKeepsTheDesktopFormsUntilSet()
    {
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        DateFormats f;
        QVERIFY(!f.isSet());
        QTEST(f.shortDateText(day), "desktopDate");
        QTEST(f.longTimeText(time), "desktopTime");
        // The arguments are the time form, then the date form, then a separator that takes the
        // place of each "/" in the date form; "dd/mm/yyyy" gives "05-03-2026" for 5 March 2026.
        f.set("hh mm ss AM/PM", "dd/mm/yyyy", '-');
        QVERIFY(f.isSet());
        QTEST(f.shortDateText(day), "setDate");
        QTEST(f.longTimeText(time), "setTime");
    }
};

QTEST_MAIN(TestDateFormats)
#include "test_date_formats.moc"
