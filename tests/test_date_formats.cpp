#include <QtTest>

#include "printing/core/date_formats.h"

class TestDateFormats : public QObject {
    Q_OBJECT
private slots:
    void longTimeTexts_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("afternoon") << QTime(15, 45, 7) << "hh mm ss AM/PM" << "03 45 07 PM";
        QTest::newRow("noon") << QTime(12, 0, 0) << "hh mm ss AM/PM" << "12 00 00 PM";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "hh mm ss AM/PM" << "12 00 00 AM";
        QTest::newRow("morning") << QTime(9, 5, 3) << "hh mm ss AM/PM" << "09 05 03 AM";
        QTest::newRow("before midnight") << QTime(23, 59, 59) << "hh mm ss AM/PM" << "11 59 59 PM";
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

    void theStoreKeepsTheDesktopFormsUntilSet()
    {
        DateFormats f;
        const QDate day(2026, 3, 5);
        const QTime time(15, 45, 7);
        QVERIFY(!f.isSet());
        QCOMPARE(f.shortDateText(day), desktopShortDate(day));
        QCOMPARE(f.longTimeText(time), desktopLongTime(time));
        f.set("hh mm ss AM/PM", "dd/mm/yyyy", '-');
        QVERIFY(f.isSet());
        QCOMPARE(f.shortDateText(day), QString("05-03-2026"));
        QCOMPARE(f.longTimeText(time), QString("03 45 07 PM"));
    }
};

QTEST_MAIN(TestDateFormats)
#include "test_date_formats.moc"
