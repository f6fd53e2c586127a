/*
 * Exercises the layout and text helpers in printlayout and the date formatter without any printer
 * or window. It covers preview boxes, paper and shadow placement in the preview canvas, square
 * print boxes on a device page for each orientation and fit choice, the landscape test, CRLF line
 * splitting, tab expansion, line tops, date formats and the caption. Most cases are data-driven:
 * each _data slot lists rows that its namesake slot fetches and compares.
 */
#include <QtTest>

#include "printing/core/date_formats.h"
#include "printing/core/page_layout.h"

using namespace printlayout;
// Registering Box with the meta-type system lets it be a QTest column and be read back by QFETCH.
Q_DECLARE_METATYPE(printlayout::Box)

class TestPrintLayout : public QObject {
    Q_OBJECT
private slots:
    void previewRects_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<Box>("expected");
        QTest::newRow("portrait fit") << false << true << Box{30, 75, 290, 325};
        // Landscape normal is portrait normal with the x and y values swapped.
        QTest::newRow("portrait normal") << false << false << Box{80, 120, 240, 280};
        QTest::newRow("landscape fit") << true << true << Box{60, 20, 340, 300};
        QTest::newRow("landscape normal") << true << false << Box{120, 80, 280, 240};
    }
    void previewRects()
    {
        QFETCH(bool, landscape);
        QFETCH(bool, fit);
        QFETCH(Box, expected);
        QCOMPARE(previewRect(landscape, fit), expected);
    }

    void paperAndShadow()
    {
        const PreviewLayout p = previewLayout(false);
        QCOMPARE(p.paper, (Place{130, 40, 320, 400}));
        // The shadow sits 5 pixels right and down from the paper; landscape swaps the paper's
        // width and height.
        QCOMPARE(p.shadow, (Place{135, 45, 320, 400}));
        const PreviewLayout l = previewLayout(true);
        QCOMPARE(l.paper, (Place{120, 50, 400, 320}));
        QCOMPARE(l.shadow, (Place{125, 55, 400, 320}));
    }

    // Each edge is truncated on its own, after the real-valued arithmetic.
    void printRects_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<Box>("expected");
        QTest::newRow("portrait fit A4") << false << true << 4960 << 7016 << Box{627, 1655, 4332, 5360};
        // The side is half the width, 2480, running from 4960/4 = 1240 to 3720; the vertical
        // centre 3508 ± 1240 gives 2268..4748.
        QTest::newRow("portrait normal A4") << false << false << 4960 << 7016 << Box{1240, 2268, 3720, 4748};
        QTest::newRow("landscape fit A4") << true << true << 7016 << 4960 << Box{1079, 51, 5936, 4908};
        QTest::newRow("landscape normal A4") << true << false << 7016 << 4960 << Box{2268, 1240, 4748, 3720};
        // 1001/4 = 250.25 truncates to 250 and 750.75 to 750; the centre 701.5 ± 250.25 gives 451
        // and 951, so both sides come out at 500.
        QTest::newRow("portrait normal odd") << false << false << 1001 << 1403 << Box{250, 451, 750, 951};
        QTest::newRow("landscape normal odd") << true << false << 1403 << 1001 << Box{451, 250, 951, 750};
        QTest::newRow("landscape fit letter") << true << true << 1100 << 850 << Box{169, 44, 930, 805};
        // A paper over about 1.44 times as wide as high: the square takes the page's height.
        QTest::newRow("landscape fit wide") << true << true << 2000 << 1000 << Box{500, 0, 1500, 1000};
        // The full height of 1200 sets the side; the centre 1500.5 ± 600 gives 900.5 and 2100.5,
        // truncated to 900 and 2100.
        QTest::newRow("landscape fit wide odd") << true << true << 3001 << 1200 << Box{900, 0, 2100, 1200};
    }
    void printRects()
    {
        QFETCH(bool, landscape);
        QFETCH(bool, fit);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(Box, expected);
        const Box b = landscape ? landscapePrintRect(w, h, fit) : portraitPrintRect(w, h, fit);
        QCOMPARE(b, expected);
        QVERIFY(qAbs(b.width() - b.height()) <= 1);  // a square, but for truncation
        // Every edge must stay within the page.
        QVERIFY(b.left >= 0 && b.top >= 0 && b.right <= w && b.bottom <= h);
    }

    void squarePageIsPortrait()
    {
        QVERIFY(pageIsLandscape(1100, 850));
        QVERIFY(!pageIsLandscape(850, 1100));
        // Only a page strictly wider than it is high counts as landscape.
        QVERIFY(!pageIsLandscape(1000, 1000));
    }

    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Only CRLF splits: a trailing break adds an empty last line, a bare LF stays in its line,
        // and empty text still yields one empty line.
        QTest::newRow("three") << "one\r\ntwo\r\nthree" << QStringList{"one", "two", "three"};
        QTest::newRow("no break") << "a single line" << QStringList{"a single line"};
        QTest::newRow("trailing break") << "last\r\n" << QStringList{"last", ""};
        QTest::newRow("lone LF stays in its line") << "a\nb" << QStringList{"a\nb"};
        QTest::newRow("empty") << "" << QStringList{""};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(printLines(text), lines);
    }

    void tabsAndLineEnds()
    {
        // Each tab becomes eight spaces whatever its column, so "a" is followed by exactly eight.
        QCOMPARE(expandTabs("a\tb\t"), QString("a        b        "));
        // A bare LF gains a CR, while an existing CRLF is not doubled.
        QCOMPARE(toCrLf("a\nb\r\nc\n"), QString("a\r\nb\r\nc\r\n"));
        QCOMPARE(lineTop(1, 37), 20);
        QCOMPARE(lineTop(3, 37), 94);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        // Field letters work in either case, d and m drop the leading zero, yy gives two digits,
        // the slash becomes the separator and other text is kept.
        QTest::newRow("clock's format") << "dd/mm/yyyy" << "-" << "05-03-2026";
        QTest::newRow("short parts") << "d/m/yy" << "." << "5.3.26";
        QTest::newRow("upper case") << "DD/MM/YYYY" << "/" << "05/03/2026";
        QTest::newRow("other text kept") << "yyyy mm dd" << "-" << "2026 03 05";
    }
    void dates()
    {
        QFETCH(QString, format);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        // Only the separator string's first character is passed.
        QCOMPARE(formatDate(QDate(2026, 3, 5), format, separator[0]), expected);
    }

    void caption()
    {
        // The date string is appended as given, without reformatting.
        QCOMPARE(printCaption("15-12-2026"), QString("Ostrel Scientific Calculator - Printed 15-12-2026"));
    }
};

QTEST_MAIN(TestPrintLayout)
#include "test_print_layout.moc"
