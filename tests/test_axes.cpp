/*
 * Checks how the main calculator window turns units into canvas pixels, draws the silver axes and
 * their grey labels, restores the canvas settings after labelling, and fills its image boxes in
 * the asked colour or in white. Each test starts an empty harness and drives the window object
 * directly. drawingScreen repeats the steps the drawing screen goes through, so the label test can
 * compare the whole 320 by 320 picture with one painted by hand.
 */
#include <QtTest>
#include <cmath>
#include <limits>

#include "tests/support/harness.h"

namespace {
// The colours the tests expect for the axis pixels and for the label text.
constexpr TColor Silver = 12632256;
constexpr TColor LabelGrey = 4210752;

// The canvas as the drawing screen shows it right after a clearing.
TMainCalc1* drawingScreen(Harness& h)
{
    TMainCalc1* m = h.start();
    m->ActiveScreen = DrawingScreen;
    m->ApplyScreenMode();
    // The fill comes before the labels because FillImage covers the whole image, corner to corner,
    // so labels drawn first would be painted over.
    m->FillImage(m->Picture11, m->BackgroundColor);
    m->DrawAxisLabels();
    return m;
}
}  // namespace

class TestAxes : public QObject {
    Q_OBJECT
private slots:
    // The rows imply 10 pixels per unit, cut toward zero: 1.99 gives 19.9 and then 19, and -0.59
    // gives -5.9 and then -5, not -6. For every row the X and Y conversions give the same pixel.
    void convertsUnitsToPixels_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("half unit") << 0.5 << 5 << 5;
        QTest::newRow("thirty") << 30.0 << 300 << 300;
        QTest::newRow("cut, not rounded") << 1.99 << 19 << 19;
        QTest::newRow("toward zero") << -0.59 << -5 << -5;
        // Out-of-range values stop at a limit far off the canvas instead of wrapping.
        QTest::newRow("huge") << 1e300 << (1 << 24) << (1 << 24);
        QTest::newRow("minus infinity") << -inf << -(1 << 24) << -(1 << 24);
        // NaN lands on the negative limit, the same as minus infinity.
        QTest::newRow("not a number") << std::nan("") << -(1 << 24) << -(1 << 24);
    }
    void convertsUnitsToPixels()
    {
        QFETCH(double, units);
        QFETCH(int, x);
        QFETCH(int, y);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        QCOMPARE(m->UnitToPixelX(units), x);
        QCOMPARE(m->UnitToPixelY(units), y);
    }

    void drawsTheAxesAcrossTheCanvas()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = drawingScreen(h);
        Canvas& c = m->Picture11->canvas();
        // Both axes cross the canvas at 160, so every row and every column from 0 to 319 has a
        // silver pixel there.
        for (int i = 0; i < 320; ++i) {
            QCOMPARE(c.pixel(i, 160), Silver);
            QCOMPARE(c.pixel(160, i), Silver);
        }
        // The diagonal neighbours of the crossing keep the background, so each axis is exactly one
        // pixel wide.
        QCOMPARE(c.pixel(159, 159), m->BackgroundColor);
        QCOMPARE(c.pixel(161, 161), m->BackgroundColor);
    }

    // The labels stand with their top-left corners at (5, 145), (305, 145), (150, 0) and
    // (145, 300): the canvas equals one painted by hand with the texts at those places.
    void placesTheLabels()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = drawingScreen(h);
        QImage expected(320, 320, QImage::Format_RGB32);
        Canvas e(&expected);
        e.brush.color = m->BackgroundColor;
        e.fillRect(QRect(0, 0, 320, 320));
        for (int i = 0; i < 320; ++i) {
            e.setPixel(i, 160, Silver);
            e.setPixel(160, i, Silver);
        }
        // The brush is cleared before writing so that the text boxes leave the background and the
        // axes under them unchanged, as the canvas under test must do too.
        e.brush.style = BrushStyle::Clear;
        e.font = m->Picture11->canvas().font;
        e.font.color = LabelGrey;
        e.textOut(5, 145, "-X");
        e.textOut(305, 145, "X");
        e.textOut(150, 0, "Y");
        e.textOut(145, 300, "-Y");
        QCOMPARE(m->Picture11->picture(), expected);
        // The labels are really there (not hidden under the background).
        int grey = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x) grey += e.pixel(x, y) == LabelGrey;
        QVERIFY(grey > 20);
    }

    void givesPenAndFontTheirColoursBack()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // Pen, font and brush are preset to values DrawAxisLabels does not use. Afterwards the two
        // colours are back, while size, pen mode, pen style and brush style end at 8, Copy, Solid
        // and Clear, whatever they were before.
        Canvas& c = m->Picture11->canvas();
        c.pen.color = clr::Red;
        c.pen.mode = PenMode::Xor;
        c.pen.style = PenStyle::Dot;
        c.font.color = clr::Blue;
        c.font.size = 14;
        c.brush.style = BrushStyle::Solid;
        m->DrawAxisLabels();
        QCOMPARE(c.pen.color, clr::Red);
        QCOMPARE(c.font.color, clr::Blue);
        QCOMPARE(c.font.size, 8);
        QVERIFY(c.pen.mode == PenMode::Copy);
        QVERIFY(c.pen.style == PenStyle::Solid);
        QVERIFY(c.brush.style == BrushStyle::Clear);
    }

    // The wire-frame draw mode turns every clearing white while the canvas is in view.
    void fillsWithTheColourOrWhite_data()
    {
        QTest::addColumn<bool>("wireFrame");
        QTest::addColumn<bool>("canvasShown");
        QTest::addColumn<bool>("white");
        QTest::newRow("plain") << false << true << false;
        QTest::newRow("wire frame, canvas shown") << true << true << true;
        QTest::newRow("wire frame, canvas hidden") << true << false << false;
    }
    // Each row is checked on all three image boxes, at two opposite corners of a 320 by 320 area.
    void fillsWithTheColourOrWhite()
    {
        QFETCH(bool, wireFrame);
        QFETCH(bool, canvasShown);
        QFETCH(bool, white);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        QVERIFY(m->WireFrame1);
        m->WireFrame1->setChecked(wireFrame);
        m->ActiveScreen = canvasShown ? DrawingScreen : FigureScreen;
        m->ApplyScreenMode();
        const TColor asked = 0x123456;
        for (ImageBox* area : {m->Picture11, m->Picture1, m->Picture2}) {
            m->FillImage(area, asked);
            Canvas& c = area->canvas();
            const TColor expected = white ? clr::White : asked;
            QCOMPARE(c.pixel(0, 0), expected);
            QCOMPARE(c.pixel(319, 319), expected);
            // The fill also leaves the brush set to the colour actually used, in the solid style.
            QCOMPARE(c.brush.color, expected);
            QVERIFY(c.brush.style == BrushStyle::Solid);
        }
    }
};

QTEST_MAIN(TestAxes)
#include "test_axes.moc"
