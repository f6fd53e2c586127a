/*
 * Qt Test cases that trigger each trigonometry sheet's menu action on a main window started by the
 * harness, then check the 320 by 320 picture pixel by pixel along with the state the action
 * leaves: screen mode, widget visibility, idle countdown and the title label. sheetOf is the one
 * path into a sheet, and eachSheet runs once for each row of eachSheet_data. The other cases cover
 * the circle sheets' radius colour and brush style, side labels, stopping the clock, leaving the
 * reference text, title numbers and arc dots drawn directly on the picture.
 */
#include <QtTest>

#include "app/core/sheets.h"
#include "tests/support/harness.h"
#include "tests/support/pixels.h"

namespace {
// Pixels read back by pixelAt are compared with these TColor values, so each must match the value
// the drawing code uses exactly.
constexpr TColor Grid = 9868950, Axis = 9868912, Yellow = 65535, Aqua = 16776960, Red = 255, Green = 65280;
constexpr TColor Radius = 15780518;

// Returns a null QImage when menuItem finds no action by that name; otherwise it triggers the
// action and reads whatever Picture1 holds afterwards.
QImage sheetOf(TMainCalc1* m, const QString& item)
{
    QAction* action = m->menuItem(item);
    if (!action) return {};
    action->trigger();
    return m->Picture1->picture();
}
}  // namespace

class TestTrigSheets : public QObject {
    Q_OBJECT
private slots:
    void eachSheet_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("firstY");
        // right selects which pixel set is checked below, and firstY is the top of the strip
        // searched for the title text's Aqua. RadiusOfCircumscribed1 is the only row with 20.
        // Titles are compared exactly, so the leading space in the Law of Sines row is part of the
        // expectation.
        const struct { const char* item; const char* title; bool right; int firstY; } rows[] = {
            {"Angles1", "Angles", false, 5},
            {"Area1", "Area Formulas", false, 5},
            {"BasicIdentities1", "Basic Identities", true, 5},
            {"DoubleAngle1", "Double Angle", true, 5},
            {"HeronsFormula1", "Herons Formula", false, 5},
            {"LawOfCosines1", "Law of Cosines", false, 5},
            {"LawOfSines1", " Law of Sines", false, 5},
            {"LawOfTan1", "Law of Tangent", false, 5},
            {"MollweidesFormula1", "Mollweides Formula", false, 5},
            {"NewtonsFormula1", "Newtons Formula", false, 5},
            {"ProductToSum1", "Product to Sum", true, 5},
            {"PythagoreanIndentities1", "Pythagorean Identities", false, 5},
            {"RadiusOfCircumscribed1", "Radius of Circumscribed", false, 20},
            {"RadiusOfInscribed1", "Radius of Inscribed", false, 5},
            {"RightTriangleDefinition1", "Right Triangle Definition", true, 5},
            {"SumAndDifference1", "Sum and Difference", true, 5},
            {"SumToProduct1", "Sum to Product", true, 5},
            {"SymmetryProperties1", "Symmetry Properties", true, 5},
            {"TriangleSides1", "Triangle Sides", false, 5},
        };
        // Each row is named by its menu item, so a failure names the sheet.
        for (const auto& r : rows) QTest::newRow(r.item) << r.item << r.title << r.right << r.firstY;
    }
    // Each sheet from its menu item: the same picture alone, twice and after another sheet;
    // grid, axes, its triangle with its arc dots, its lines and its title.
    void eachSheet()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(bool, right);
        QFETCH(int, firstY);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // The screen mode, countdown and figure index are set to values the trigger must change or
        // keep: it has to switch to FigureScreen, reload the countdown to 12000 and leave
        // FigureIndex at 4.
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        m->IdleCountdown = 7;
        m->FigureIndex = 4;

        // The menu text must equal the caption in the sheets::trigSheet table for the same item.
        QCOMPARE(m->menuItem(item)->text(), QString(sheets::trigSheet(item)->caption));
        const QImage first = sheetOf(m, item);
        QCOMPARE(first.size(), QSize(320, 320));
        QCOMPARE(m->ActiveScreen, int(FigureScreen));
        QVERIFY(!m->Picture1->isHidden());
        QVERIFY(m->Picture11->isHidden());
        QCOMPARE(m->IdleCountdown, 12000);
        QCOMPARE(m->FigureIndex, 4);
        QCOMPARE(m->Formula->text(), title);
        QVERIFY(!m->Formula->isHidden());
        QCOMPARE(m->Formula->pos(), QPoint(60, 208));
        QVERIFY(m->Formula->font().bold());
        // The label must be wide enough for the whole bold title.
        QVERIFY(m->Formula->width() >= m->Formula->fontMetrics().horizontalAdvance(title));

        const TColor bg = m->BackgroundColor;
        // Grid and axis lines are probed at fixed points; the axes cross at 160.
        QCOMPARE(pixelAt(first, 300, 300), Grid);
        QCOMPARE(pixelAt(first, 20, 300), Grid);
        QCOMPARE(pixelAt(first, 160, 300), Axis);
        QCOMPARE(pixelAt(first, 300, 160), Axis);
        QCOMPARE(pixelAt(first, 160, 319), Axis);
        QCOMPARE(pixelAt(first, 319, 310), bg);  // the grid line at 320 lies outside
        QCOMPARE(pixelAt(first, 0, 250), bg);
        QVERIFY(hasColour(first, QRect(5, firstY, 150, 12), Aqua));
        QVERIFY(!hasColour(first, QRect(5, firstY, 30, 2), Grid));  // the text box covers the grid
        if (right) {
            QCOMPARE(pixelAt(first, 168, 173), Yellow);  // 43 sin 359 = -0.75: the dot stays on the base
            QCOMPARE(pixelAt(first, 163, 152), Yellow);  // 330 degrees: offsets 37.2 and -21.5 cut to 37, -21
            QCOMPARE(pixelAt(first, 163, 151), bg);
            QCOMPARE(pixelAt(first, 209, 160), Red);     // right-angle mark
            QCOMPARE(pixelAt(first, 234, 120), Green);
            QVERIFY(hasColour(first, QRect(100, 160, 14, 20), Aqua));  // "C"
        } else {
            QCOMPARE(pixelAt(first, 68, 160), Yellow);
            QCOMPARE(pixelAt(first, 195, 129), Yellow);  // 250 degrees: offsets -11.3 and -31.0 cut to -11, -31
            QCOMPARE(pixelAt(first, 194, 128), bg);
            QCOMPARE(pixelAt(first, 227, 110), Yellow);
            QCOMPARE(pixelAt(first, 120, 160), Green);
            QVERIFY(hasColour(first, QRect(230, 110, 14, 20), Aqua));  // "a"
        }

        // Drawing the same sheet again, and again after a different sheet, must give identical
        // bytes, so no state left by one drawing may show in the next.
        QCOMPARE(sheetOf(m, item), first);
        // Area1 cannot be compared with itself, so its row uses another sheet.
        const QString other = item == "Area1" ? "RadiusOfCircumscribed1" : "Area1";
        QVERIFY(sheetOf(m, other) != first);
        QCOMPARE(sheetOf(m, item), first);
        QCOMPARE(m->Formula->text(), title);
    }

    void circles()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        QImage outer = sheetOf(m, "RadiusOfCircumscribed1");
        QCOMPARE(pixelAt(outer, 114, 150), Radius);
        QCOMPARE(pixelAt(outer, 114, 191), Radius);
        QVERIFY(hasColour(outer, QRect(105, 185, 20, 7), Red));  // the bottom of the outer circle
        // After the circumscribed sheet the brush is Clear; after Angles1 it is Solid again, so
        // the clear brush must not carry over to sheets without circles.
        QCOMPARE(m->Picture1->canvas().brush.style, BrushStyle::Clear);
        QImage inner = sheetOf(m, "RadiusOfInscribed1");
        QCOMPARE(pixelAt(inner, 187, 140), Radius);
        QVERIFY(hasColour(inner, QRect(155, 120, 3, 20), Red));
        QVERIFY(!hasColour(sheetOf(m, "Angles1"), QRect(0, 0, 320, 320), Radius));
        QCOMPARE(m->Picture1->canvas().brush.style, BrushStyle::Solid);
    }

    void sideLabels()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        const QImage sheet = sheetOf(m, "RightTriangleDefinition1");
        // Each of the four 18 by 12 boxes must hold a side label in Aqua.
        for (QPoint p : {QPoint(240, 120), QPoint(155, 105), QPoint(150, 150), QPoint(160, 178)})
            QVERIFY(hasColour(sheet, QRect(p, QSize(18, 12)), Aqua));
        // BasicIdentities1 is also a right-triangle sheet, yet it has no label in the first box.
        QVERIFY(!hasColour(sheetOf(m, "BasicIdentities1"), QRect(240, 120, 18, 12), Aqua));
    }

    // A sheet chosen while the clock runs stops it, or its next tick would draw over the sheet.
    void stopsTheClock()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // The clock state is set directly instead of through its own menu item.
        m->ClockShowing = 1;
        m->Timer2->start();
        sheetOf(m, "LawOfSines1");
        QCOMPARE(m->ClockShowing, 0);
        QVERIFY(!m->Timer2->isActive());
    }

    // From the electrical page: the page goes, the title comes.
    void fromReferenceText()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // ElectroPower1 brings up the reference label, which the sheet must then hide.
        m->menuItem("ElectroPower1")->trigger();
        QVERIFY(!m->RefLabel->isHidden());
        // The "old" text shows that the title is overwritten rather than left in place.
        m->Formula->setText("old");
        sheetOf(m, "DoubleAngle1");
        QVERIFY(m->RefLabel->isHidden());
        QCOMPARE(m->Formula->text(), QString("Double Angle"));
        QCOMPARE(m->ActiveScreen, int(FigureScreen));
        QVERIFY(!m->Picture1->isHidden());
        QCOMPARE(m->menuItem("Printar")->isEnabled(), true);
    }

    void titleNumbers()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // Numbers 6 and 21 both give "Power Reducing", 0 empties the text, and the font keeps a
        // pixel size of 16.
        m->ShowTrigTitle(6);
        QCOMPARE(m->Formula->text(), QString("Power Reducing"));
        m->ShowTrigTitle(21);
        QCOMPARE(m->Formula->text(), QString("Power Reducing"));
        m->ShowTrigTitle(0);
        QCOMPARE(m->Formula->text(), QString());
        QCOMPARE(m->Formula->font().pixelSize(), 16);
    }

    void arcDotsOnPicture()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // The picture is filled first, so the only Yellow pixels come from the two calls below.
        m->FillImage(m->Picture1, 0);
        // Equal fourth and fifth arguments give one dot at (100,110), ten pixels below the centre,
        // while a fourth argument above the fifth draws nothing; the full scan counts exactly one
        // dot.
        m->DrawArcDots(100, 100, 10, 90, 90);
        m->DrawArcDots(100, 100, 10, 200, 100);  // nothing
        const QImage img = m->Picture1->picture();
        QCOMPARE(pixelAt(img, 100, 110), Yellow);
        int dots = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x) dots += pixelAt(img, x, y) == Yellow;
        QCOMPARE(dots, 1);
    }
};

// Creates the application object the widgets need and runs every private slot in turn.
QTEST_MAIN(TestTrigSheets)
#include "test_trig_sheets.moc"
