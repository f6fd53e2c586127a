/*
 * Tests for the fixed drawings and tables of sheets: arrowhead triangles, ray ends and dotted
 * arcs, computed with truncation toward zero, and the trigonometric, formula and electrical sheets
 * that are looked up by menu item or tag. Most geometry rows pin exact pixels, so a change from
 * truncation to rounding, or to the order of lines or dots, fails here.
 */
#include <QtTest>

#include "app/core/sheets.h"

using namespace sheets;

class TestSheets : public QObject {
    Q_OBJECT
private slots:
    // Corners truncate the whole coordinate toward zero: 135 + 4 sin 300 = 131.54 gives 131,
    // where truncating the offset alone would give 132.
    void arrowheadCorners_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("line");
        QTest::addColumn<QLine>("expected");
        QTest::newRow("right, i=1 first side") << 270 << 135 << 0 << 0 << QLine(271, 135, 269, 135);
        QTest::newRow("right, i=4 tip to lower corner") << 270 << 135 << 0 << 9 << QLine(274, 135, 268, 138);
        QTest::newRow("right, i=4 upper corner") << 270 << 135 << 0 << 10 << QLine(268, 138, 268, 131);
        QTest::newRow("left, i=4 tip") << 60 << 135 << 180 << 9 << QLine(56, 135, 62, 131);
        QTest::newRow("up, i=4 tip") << 155 << 60 << 270 << 9 << QLine(155, 56, 158, 62);
        QTest::newRow("down, i=2 tip") << 155 << 210 << 90 << 3 << QLine(155, 212, 153, 209);
    }
    void arrowheadCorners()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, angle);
        QFETCH(int, line);
        QFETCH(QLine, expected);
        const QList<QLine> lines = arrowheadLines(x, y, angle, ArrowSize);
        QCOMPARE(lines.size(), 12);  // three sides of four nested triangles
        QCOMPARE(lines.at(line), expected);
    }

    void arrowheadSidesClose()
    {
        for (int angle : {0, 45, 90, 135, 180, 225, 270, 315, -180, -135}) {
            const QList<QLine> lines = arrowheadLines(100, 100, angle, 4);
            for (int i = 0; i < 4; ++i) {
                // Each side must end where the next begins, and the third must return to the start
                // of the first, for every angle tried, negative ones included.
                QCOMPARE(lines[3 * i].p2(), lines[3 * i + 1].p1());
                QCOMPARE(lines[3 * i + 1].p2(), lines[3 * i + 2].p1());
                QCOMPARE(lines[3 * i + 2].p2(), lines[3 * i].p1());
            }
        }
        // A size of 0 gives no lines at all, rather than triangles of zero size.
        QVERIFY(arrowheadLines(100, 100, 0, 0).isEmpty());
    }

    // The diagonal rays end 31 pixels off the centre: 45 cos 45 = 31.8 is cut, not rounded.
    void rayEnds()
    {
        QCOMPARE(rayEnd(86, 236, 45, 0), QPoint(131, 236));
        // At 45 degrees, 45 cos 45 = 31.8 is cut to 31, so x is 86 + 31 = 117 and y is 236 + 31 =
        // 267. A larger angle turns downward on the screen, since y grows.
        QCOMPARE(rayEnd(86, 236, 45, 45), QPoint(117, 267));
        QCOMPARE(rayEnd(86, 236, 45, 135), QPoint(55, 267));
        QCOMPARE(rayEnd(86, 236, 45, 225), QPoint(55, 205));
        QCOMPARE(rayEnd(236, 236, 45, 270), QPoint(236, 191));
        QCOMPARE(rayEnd(236, 236, 45, 315), QPoint(267, 205));
    }

    // Each dot truncates its offset toward zero: 43 sin 359 = -0.75 stays on the centre's row.
    void arcDots_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<QPoint>>("expected");
        // One dot is made per degree from from to to, both included. At 358 degrees, 43 cos 358 =
        // 42.97 is cut to 42, giving x = 68, and 43 sin 358 = -1.50 is cut to -1, giving y = 159.
        QTest::newRow("general left corner end") << 26 << 160 << 43 << 358 << 359
                                                 << QList<QPoint>{{68, 159}, {68, 160}};
        QTest::newRow("general left corner start") << 26 << 160 << 43 << 339 << 339 << QList<QPoint>{{66, 145}};
        QTest::newRow("upper corner start") << 246 << 70 << 45 << 115 << 115 << QList<QPoint>{{227, 110}};
        QTest::newRow("right corner 181") << 206 << 160 << 33 << 181 << 181 << QList<QPoint>{{174, 160}};
        QTest::newRow("right triangle end") << 126 << 173 << 43 << 359 << 359 << QList<QPoint>{{168, 173}};
        // With radius 10, 10 cos 1 = 9.998 is cut to 9, so the dots at -1, 0 and 1 degree are 9,
        // 10 and 9.
        QTest::newRow("one degree each side of zero") << 0 << 0 << 10 << -1 << 1
                                                      << QList<QPoint>{{9, 0}, {10, 0}, {9, 0}};
        // When to is below from, no dots are made.
        QTest::newRow("to before from") << 26 << 160 << 43 << 359 << 339 << QList<QPoint>{};
    }
    void arcDots()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, radius);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<QPoint>, expected);
        QCOMPARE(arcDotPoints(x, y, radius, from, to), expected);
    }

    void arcDotCount()
    {
        // Both ends are included: 292 - 181 + 1 = 112 dots.
        QCOMPARE(arcDotPoints(206, 160, 33, 181, 292).size(), 112);
        QCOMPARE(arcDotPoints(206, 160, 33, 5, 5).size(), 1);
    }

    void titles()
    {
        // Index 0 gives an empty title. The other rows check values up to 20, and 21 and -1 give
        // no title at all.
        QCOMPARE(trigTitle(0), std::optional<QString>(QString()));
        QCOMPARE(trigTitle(9), std::optional<QString>(" Law of Sines"));
        QCOMPARE(trigTitle(6), std::optional<QString>("Power Reducing"));
        QCOMPARE(trigTitle(20), std::optional<QString>("Basic Identities"));
        QVERIFY(!trigTitle(21).has_value());
        QVERIFY(!trigTitle(-1).has_value());
    }

    // Every Trigonometric item has its sheet, in menu order, and no sheet uses title 6.
    void trigTable()
    {
        const QList<TrigSheet>& t = trigSheets();
        QCOMPARE(t.size(), 19);
        QCOMPARE(QString(t.first().menuItem), QString("Angles1"));
        QCOMPARE(QString(t.last().menuItem), QString("TriangleSides1"));
        for (const TrigSheet& s : t) {
            QVERIFY(s.title != 6);
            QVERIFY(!s.lines.isEmpty() && s.lines.size() <= 8);
            // The lookup returns a pointer into the same table, not a copy, so it must equal the
            // address of the entry.
            QCOMPARE(trigSheet(s.menuItem), &s);
        }
        QVERIFY(!trigSheet("Formulas1"));
        QCOMPARE(trigSheet("RadiusOfCircumscribed1")->firstY, 20);
        QCOMPARE(trigSheet("HeronsFormula1")->lines.first(), QString(" 1. Area  = Sqrt [s ( s - a)(s - b)(s - c)"));
        QCOMPARE(trigSheet("SymmetryProperties1")->lines.at(2), QString(" 3.  tan ( - x) = - tan x "));
        QCOMPARE(trigSheet("HeronsFormula1")->lines.at(1), QString::fromUtf8(" 2. Semiperiimeter  s = ½(a + b + c)"));
    }

    // Content errata: cot x is cos x over sin x; water freezes at 32 F.
    void errata()
    {
        QCOMPARE(trigSheet("BasicIdentities1")->lines.at(7), QString("8. cot x = cos x / sin x "));
        QStringList texts;
        // Only the text rows of sheet 413 are collected; other row kinds carry no text to search.
        for (const SheetRow& r : formulaSheet(413)->rows)
            if (r.op == SheetOp::Text) texts << QString::fromUtf8(r.text);
        QVERIFY(texts.contains("Fahrenheit = 32 F degrees:"));
        QVERIFY(!texts.contains("Fahrenheit = -32 F degrees:"));
        QVERIFY(texts.contains("Fahrenheit = -459 degrees:"));
    }

    void formulaTable()
    {
        // Every tag from FirstFormulaTag to LastFormulaTag must have its own sheet.
        for (int tag = FirstFormulaTag; tag <= LastFormulaTag; ++tag) {
            const FormulaSheet* s = formulaSheet(tag);
            QVERIFY(s);
            QCOMPARE(s->tag, tag);
            // Each sheet opens with its title in the title font.
            QCOMPARE(s->rows.first().op, SheetOp::Text);
            QCOMPARE(s->rows.first().font, SheetFont::Title);
        }
        // These tags have no sheet, and the lookup gives null.
        QVERIFY(!formulaSheet(400));
        QVERIFY(!formulaSheet(415));
        QVERIFY(!formulaSheet(601));
    }

    void electricalPageLines()
    {
        QCOMPARE(electricalLines().size(), 16);
        QCOMPARE(electricalLines().first(), QString("1 Farad       = 1 Coulomb / 1 Volt"));
        QCOMPARE(electricalLines().at(7), QString::fromUtf8("1 Watt        = 1 Ampere² * 1 Ohm = (1 Joule)"));
        QCOMPARE(electricalLines().last(), QString("1 Newton   = 1 kg * (1 Meter per sec per sec)"));
        const QString page = electricalPage();
        // The page is the 16 lines, each followed by a newline, so splitting it gives the lines
        // back plus an empty tail.
        QCOMPARE(page.count('\n'), 16);
        QVERIFY(page.endsWith('\n'));
        QCOMPARE(page.split('\n').mid(0, 16), electricalLines());
    }
};

QTEST_MAIN(TestSheets)
#include "test_sheets.moc"
