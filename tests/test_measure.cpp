/*
 * Checks how drawn shapes are measured and how the quadratic solver works, against fixed expected
 * texts and numbers. Shapes are built in integer slot coordinates through unitsShape and passed to
 * geometry::measureShape, which returns a caption or none and fills text slots of the ShapeSlots
 * and fields of the Measurements. geometry::describeLine then reads that same pair, so each line
 * description test measures first. The quadratic tests preload every result field with a marker
 * value, so fields that solve leaves alone can be told from the ones it writes.
 */
#include <QtTest>

#include "drawing/core/measure.h"
#include "drawing/core/quadratic.h"

namespace {
// The character the ellipse and circle captions use for a square, joined into the expected strings
// below.
const QString Sq = QString(QChar(0xB2));

// A shape of `kind` with (x1, y1) and (p1, p2) given in drawing units.
ShapeSlots unitsShape(double x1, double y1, double x2, double y2)
{
    ShapeSlots s;
    // One drawing unit is ten slot units, and the drawing origin sits at slot (160, 160) with y
    // pointing up. For example, x = -1 and y = 4 give ShapeX1 = 150 and ShapeY1 = 120. int() cuts
    // toward zero, so the test ends are chosen to land on whole slot values.
    s.ShapeX1 = int((x1 + 16) * 10), s.ShapeY1 = int((16 - y1) * 10);
    s.ShapeP1 = int((x2 + 16) * 10), s.ShapeP2 = int((16 - y2) * 10);
    return s;
}
}  // namespace

class TestMeasure : public QObject {
    Q_OBJECT
private slots:
    void mask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        const QString m3 = "###.###";
        // A whole result is padded with zeros to the mask's decimal count (5 becomes 5.000), but a
        // value with a fraction keeps only its own digits up to that count (-0.5 stays -0.5).
        // Extra digits are cut, never rounded. Tiny values become a padded zero and keep their
        // sign, and the # count before the point never limits the integer part.
        QTest::newRow("whole gets zeros") << m3 << 5.0 << "5.000";
        QTest::newRow("zero") << m3 << 0.0 << "0.000";
        QTest::newRow("cut not rounded") << m3 << 12.34567 << "12.345";
        QTest::newRow("point never padded") << m3 << -0.5 << "-0.5";
        QTest::newRow("negative") << m3 << -12.5 << "-12.5";
        QTest::newRow("sign kept") << m3 << -123.25 << "-123.25";
        QTest::newRow("integer digits kept") << m3 << 1234.5 << "1234.5";
        QTest::newRow("long whole number") << m3 << 1234567890.0 << "1234567890.000";
        QTest::newRow("negative whole") << m3 << -7.0 << "-7.000";
        QTest::newRow("tiny scientific") << m3 << 1.5E-7 << "0.000";
        QTest::newRow("tiny negative") << m3 << -2.5E-5 << "-0.000";
        QTest::newRow("huge scientific") << m3 << 1E15 << "1000000000000000.000";
        QTest::newRow("huge with digits") << m3 << -1.25E16 << "-12500000000000000.000";
        QTest::newRow("no rounding up") << m3 << 0.99999 << "0.999";
        QTest::newRow("infinity") << m3 << qInf() << "INF";
        QTest::newRow("two decimals") << "###.##" << 3.14159 << "3.14";
        QTest::newRow("two decimals cut") << "###.##" << 0.999 << "0.99";
        QTest::newRow("ellipse mask") << "##.###" << 123.45678 << "123.456";
        QTest::newRow("one decimal") << "###.#" << 2.55 << "2.5";
    }
    void mask()
    {
        QFETCH(QString, mask);
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(geometry::formatWithMask(mask, x), text);
    }

    void line_data()
    {
        QTest::addColumn<QList<double>>("ends");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("texts");  // length, slope, intercept, angle
        // Ends are x1, y1, x2, y2 in drawing units. The sloped row works out as length √(4² + 2²)
        // = 4.472, slope −2 / 4 = −0.5 and angle atan(−0.5) = −26.565°. The vertical row puts its
        // x, 2, in the intercept slot with slope 0 and angle 90°.
        QTest::newRow("vertical") << QList<double>{2, -1, 2, 3}
                                  << "Vertical line - General Formula for Line   y = m * x + n  --- Length of line = 4.000"
                                  << QStringList{"4.000", "0.000", "2.000", "90.000"};
        QTest::newRow("horizontal") << QList<double>{-3, 1.5, 1, 1.5}
                                    << "Horizontal line - General Formula for Line   y = m * x + n  --- Length of line = 4.000"
                                    << QStringList{"4.000", "0.000", "1.5", "0.000"};
        QTest::newRow("sloped") << QList<double>{-2, 1, 2, -1}
                                << "General Formula for Line   y = m * x + n  --- Length of line = 4.472"
                                << QStringList{"4.472", "-0.5", "0.000", "-26.565"};
    }
    void line()
    {
        QFETCH(QList<double>, ends);
        QFETCH(QString, caption);
        QFETCH(QStringList, texts);
        ShapeSlots s = unitsShape(ends[0], ends[1], ends[2], ends[3]);
        Measurements m;
        QCOMPARE(geometry::measureShape("LINE", s, m, CanvasOrigin()), std::optional<QString>(caption));
        QCOMPARE((QStringList{s.ShapeText8, s.ShapeText9, s.ShapeText10, s.ShapeText11}), texts);
        // The ends come back in drawing units equal to the inputs, because every test end lands on
        // a whole slot value.
        QCOMPARE(m.ShapeX1Units, ends[0]);
        QCOMPARE(m.ShapeY2Units, ends[3]);
    }

    void otherKinds()
    {
        Measurements m;
        ShapeSlots s = unitsShape(-1, 4, 3, 1);
        // For corners (-1, 4) and (3, 1), the width is 4, the height 3 and the area 12, and the
        // centre x is (−1 + 3) / 2 = 1.
        QCOMPARE(*geometry::measureShape("SQUARE", s, m, CanvasOrigin()),
                 QString(" Rectangular shape,  Area = 12.000, Height = 3.000, Width = 4.000"));
        QCOMPARE(s.ShapeText10, QString("1.000"));  // centre x
        QCOMPARE((QStringList{s.ShapeText1, s.ShapeText2, s.ShapeText3, s.ShapeText4}),
                 (QStringList{"-1.000", "4.000", "3.000", "1.000"}));

        s = ShapeSlots();
        // The expected ShapeP3 and ShapeP4 match half the horizontal span cut to a whole number,
        // (151 − 100) / 2 = 25.5 kept as 25, and half the vertical span, (100 − 80) / 2 = 10.
        s.ShapeX1 = 100, s.ShapeY1 = 100, s.ShapeP1 = 151, s.ShapeP2 = 80;
        QCOMPARE(*geometry::measureShape("ELLIPSE", s, m, CanvasOrigin()),
                 "Ellipse  ( x -a ) " + Sq + " / h " + Sq + " + ( y - b ) " + Sq + " / p " + Sq + " - 1  = 0 ");
        QCOMPARE(s.ShapeP3, 25);
        QCOMPARE(s.ShapeP4, 10);

        s = ShapeSlots();
        // A ShapeP3 radius of 25 slot units gives ShapeText5 = 2.5 drawing units, and ShapeText11
        // equals π × 2.5², written at full precision rather than through a mask.
        s.ShapeX1 = s.ShapeY1 = 130, s.ShapeP1 = s.ShapeP2 = 190, s.ShapeP3 = 25;
        s.ShapeText3 = "kept";
        QCOMPARE(*geometry::measureShape("CIRCLE", s, m, CanvasOrigin()),
                 " Circle  ( x - a ) " + Sq + " + ( y - b ) " + Sq + " = r " + Sq);
        QCOMPARE(s.ShapeText5, QString("2.5"));
        QCOMPARE(s.ShapeText11, QString("19.6349540849362"));
        QCOMPARE(s.ShapeText3, QString("kept"));  // no second point for a circle

        s = ShapeSlots();
        s.ShapeX1 = 160, s.ShapeP1 = 40, s.ShapeP2 = 6;
        QCOMPARE(geometry::measureShape("HEXAGON", s, m, CanvasOrigin()), std::nullopt);
        QCOMPARE(m.DrawRadius, 40.0);
        QCOMPARE(m.DrawRadius2, 6.0);

        s = ShapeSlots();
        // By the same conversion as unitsShape, slot (200, 100) is drawing point (4, 6). The text
        // itself is kept, while ShapeText7 and ShapeText8 are reset to 0.
        s.ShapeX1 = 200, s.ShapeY1 = 100;
        s.ShapeText3 = "Hello", s.ShapeText7 = "x", s.ShapeText8 = "y";
        QCOMPARE(geometry::measureShape("TEXT", s, m, CanvasOrigin()), std::nullopt);
        QCOMPARE((QStringList{s.ShapeText1, s.ShapeText2, s.ShapeText3, s.ShapeText7, s.ShapeText8}),
                 (QStringList{"4.000", "6.000", "Hello", "0", "0"}));
    }

    void lineDescription_data()
    {
        QTest::addColumn<QList<double>>("ends");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("editorTexts");
        const QString nl = "\r\n";
        // Each text starts with a CRLF and is compared character for character, so the wording,
        // signs and spacing of each row are all pinned. editorTexts is false only for the vertical
        // and the zero-length line.
        QTest::newRow("horizontal") << QList<double>{-3, 1.5, 1, 1.5}
                                    << nl + " Horizonta Line   y =1.5  Angle = 0.00  Parallel to X axies" << true;
        QTest::newRow("vertical") << QList<double>{2, -1, 2, 3}
                                  << nl + " Vertical Line   x :=2.000  Angle = 90.00    Parallel to Y axies " << false;
        QTest::newRow("m>0 n>0") << QList<double>{0, 1, 1, 2}
                                 << nl + " Line 3   y =  1.000 * x + 1.000   Angle := 45.000   Length = 1.414     " << true;
        QTest::newRow("m>0 n<0") << QList<double>{0, -1, 1, 0}
                                 << nl + " Line 3   y =  1.000 * x -1.000   Angle = 45.000   Length := 1.414   " << true;
        QTest::newRow("m<0 n>0") << QList<double>{0, 1, 1, 0}
                                 << nl + " Line 3   y :=  -1.000 * x + 1.000   Angle := -45.000   Length := 1.414       " << true;
        QTest::newRow("m<0 n<0") << QList<double>{0, -1, 1, -2}
                                 << nl + " Line 3   y :=  -1.000 * x -1.000   Angle := -45.000   Length := 1.414      " << true;
        // From (-1, -2) to (1, 2), the slope is 4 / 2 = 2, the angle is atan 2 = 63.434° and the
        // length is √20 = 4.472.
        QTest::newRow("m>0 n=0") << QList<double>{-1, -2, 1, 2}
                                 << nl + " Line 3   y = 2.000 * x    Angle := 63.434   Length = 4.472      " << true;
        QTest::newRow("m<0 n=0") << QList<double>{-2, 1, 2, -1}
                                 << nl + " Line 3   y :=  -0.5 * x    Angle = -26.565   Length = 4.472    " << true;
        QTest::newRow("no length") << QList<double>{1, 1, 1, 1} << QString() << false;
    }
    void lineDescription()
    {
        QFETCH(QList<double>, ends);
        QFETCH(QString, text);
        QFETCH(bool, editorTexts);
        ShapeSlots s = unitsShape(ends[0], ends[1], ends[2], ends[3]);
        Measurements m;
        geometry::measureShape("LINE", s, m, CanvasOrigin());
        // describeLine reads the slots and Measurements filled by measureShape just above, and 3
        // is the line number shown in the text.
        const geometry::LineDescription d = geometry::describeLine(s, m, 3);
        QCOMPARE(d.memoText, text);
        QCOMPARE(d.editorTexts, editorTexts);
    }

    void quadratic_data()
    {
        QTest::addColumn<QList<double>>("abc");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<double>>("roots");   // x1, x2 (unchanged: 111, 222)
        QTest::addColumn<QList<double>>("vertex");  // (unchanged: 333, 444)
        // The rows pin these result codes: 3 for a zero discriminant even when B is 0, 1 for B = 0
        // with roots ±√(−C/A), 4 for two distinct roots and 2 for none. For 1, −3, 2 the roots are
        // (3 ± 1) / 2, larger first, and the vertex is x = 1.5, y = 2.25 − 4.5 + 2 = −0.25.
        QTest::newRow("double root") << QList<double>{2, 4, 2} << 3 << QList<double>{-1, -1} << QList<double>{-1, 0};
        QTest::newRow("renderer case") << QList<double>{1, 0, 0} << 3 << QList<double>{0, 0} << QList<double>{0, 0};
        QTest::newRow("no root, B 0") << QList<double>{1, 0, 4} << 2 << QList<double>{111, 222} << QList<double>{333, 444};
        QTest::newRow("no root, B 0, A<0") << QList<double>{-1, 0, -4} << 2 << QList<double>{111, 222} << QList<double>{333, 444};
        QTest::newRow("opposite roots") << QList<double>{-1, 0, 4} << 1 << QList<double>{2, -2} << QList<double>{0, 4};
        QTest::newRow("opposite roots A>0") << QList<double>{4, 0, -1} << 1 << QList<double>{0.5, -0.5} << QList<double>{0, -1};
        QTest::newRow("two roots") << QList<double>{1, -3, 2} << 4 << QList<double>{2, 1} << QList<double>{1.5, -0.25};
        QTest::newRow("no real root") << QList<double>{1, 1, 1} << 2 << QList<double>{111, 222} << QList<double>{333, 444};
    }
    void quadratic()
    {
        QFETCH(QList<double>, abc);
        QFETCH(int, result);
        QFETCH(QList<double>, roots);
        QFETCH(QList<double>, vertex);
        // QuadResult starts at 9 and the roots and vertex at 111 to 444. Rows with no real root
        // expect these markers back, which shows that solve writes only the result code there.
        QuadState q{abc[0], abc[1], abc[2], 9, 111, 222, 333, 444};
        QVERIFY(quadratic::solve(q));
        QCOMPARE(q.QuadResult, result);
        QCOMPARE((QList<double>{q.QuadRoot1, q.QuadRoot2}), roots);
        QCOMPARE((QList<double>{q.VertexX, q.VertexY}), vertex);
    }

    void quadraticWithoutASquareWritesNothing()
    {
        // With A = 0, solve returns false and leaves every field as it was, the result code
        // included.
        QuadState q{0, 5, -3, 9, 111, 222, 333, 444};
        QVERIFY(!quadratic::solve(q));
        QCOMPARE(q.QuadResult, 9);
        QCOMPARE((QList<double>{q.QuadRoot1, q.QuadRoot2, q.VertexX, q.VertexY}), (QList<double>{111, 222, 333, 444}));
    }
};

QTEST_MAIN(TestMeasure)
#include "test_measure.moc"
