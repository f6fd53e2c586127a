#include <QtTest>

#include "app/core/sheets.h"
#include "tests/support/harness.h"
#include "tests/support/pixels.h"

namespace {
constexpr TColor Bg = 15793151, Red = 255, Black = 0, Blue = 16711680;

// The heights a widget is given one after another: the roll-down grows the panel step by step.
struct HeightSteps : QObject {
    QList<int> heights;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            auto* r = static_cast<QResizeEvent*>(e);
            // The first showing delivers the start size once, from no size at all.
            if (r->oldSize().isValid() && r->size().height() != r->oldSize().height()) heights << r->size().height();
        }
        return false;
    }
};

void clickEntry(TMainCalc1* m, int tag)
{
    VclLabel* entry = m->refCell(tag);
    QVERIFY(entry);
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(5, 5));
}

// What each sheet must show: an exact pixel (a 1 by 1 area) or an area holding some pixel
// of the colour (texts, whose glyphs depend on the face).
struct Check {
    int tag;
    QRect area;
    TColor colour;
};
const Check checks[] = {
    {401, {80, 20, 150, 16}, Red},     {401, {30, 70, 200, 14}, Black},  {401, {30, 120, 150, 14}, Red},
    {402, {56, 286, 1, 1}, Red},       {402, {236, 286, 1, 1}, Blue},    {402, {67, 286, 158, 1}, Black},
    {402, {67, 286, 158, 1}, Blue},    {402, {50, 260, 20, 14}, Black},  // dots' gaps in the brush colour  {402, {140, 288, 20, 14}, Black},
    {403, {70, 20, 150, 16}, Red},     {403, {30, 90, 200, 14}, Black},
    {404, {86, 236, 1, 1}, Red},       {404, {120, 236, 1, 1}, Red},     {404, {250, 236, 1, 1}, Blue},
    {404, {116, 266, 1, 1}, Red},      {404, {77, 195, 25, 14}, Black},
    {404, {133, 235, 1, 1}, Red},      {404, {279, 235, 1, 1}, Blue},    // arrow bases: inward, outward
    {405, {80, 245, 1, 1}, Black},     {405, {70, 95, 1, 1}, Black},     {405, {145, 95, 1, 1}, Black},
    {405, {30, 50, 120, 14}, Red},
    {406, {130, 118, 1, 1}, Black},    {406, {130, 275, 1, 1}, Black},   {406, {160, 290, 1, 1}, Black},
    {406, {30, 245, 120, 14}, Red},
    {407, {70, 80, 1, 1}, Black},      {407, {60, 180, 1, 1}, Black},    {407, {120, 180, 1, 1}, Black},
    {408, {274, 135, 1, 1}, Black},    {408, {62, 131, 1, 1}, Black},    {408, {100, 150, 1, 1}, Black},
    {408, {5, 40, 300, 14}, Blue},     {408, {185, 125, 8, 12}, Blue},   {408, {107, 106, 6, 13}, Black},
    {409, {167, 60, 1, 1}, Red},       {409, {140, 60, 1, 1}, Black},    {409, {70, 40, 250, 14}, Blue},
    {409, {238, 60, 12, 14}, Blue},    {409, {80, 270, 200, 14}, Black},
    {410, {20, 10, 250, 16}, Red},     {410, {30, 60, 200, 14}, Black},  {410, {80, 260, 150, 14}, Black},
    {411, {100, 90, 1, 1}, Blue},      {411, {100, 55, 20, 28}, Red},    {411, {30, 250, 200, 14}, Black},
    {412, {20, 40, 10, 16}, Red},      {412, {145, 150, 10, 14}, Black}, {412, {157, 150, 150, 14}, Black},
    {413, {110, 10, 100, 16}, Red},    {413, {30, 115, 150, 14}, Black}, {413, {30, 235, 150, 14}, Red},
    {414, {110, 10, 60, 16}, Red},     {414, {29, 196, 25, 12}, Black},  {414, {20, 286, 200, 14}, Black},
};
}  // namespace

class TestFormulaSheets : public QObject {
    Q_OBJECT
private slots:
    // The first opening rolls the panel down from 12 to 322 in steps of 2; later openings
    // show it at full height at once. The menu close returns to the screen before, Timer1 off.
    void menuOpensAndCloses()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        m->Timer1->start();
        HeightSteps steps;
        m->FormulaPanel->installEventFilter(&steps);
        QCOMPARE(m->FormulaPanel->height(), 12);

        m->menuItem("Formulas1")->trigger();
        QList<int> expected;
        for (int height = 14; height <= 322; height += 2) expected << height;
        QCOMPARE(steps.heights.size(), 155);
        QCOMPARE(steps.heights, expected);
        QVERIFY(!m->FormulaPanel->isHidden());
        QCOMPARE(m->FormulaPanel->height(), 322);
        QCOMPARE(m->FormulaPanel->pos(), m->CalcPanel2->pos() + QPoint(2, 5));
        QCOMPARE(m->ActiveScreen, int(FormulaScreen));
        QCOMPARE(m->ModeBeforeFormulas, int(DrawingScreen));
        QVERIFY(!m->Picture2->isHidden());
        QVERIFY(!m->Timer1->isActive());
        QCOMPARE(m->IdleCountdown, 12000);
        for (QWidget* w : QList<QWidget*>{m->Label2, m->Label3, m->PenColr, m->FillColr, m->Image2, m->AstronomyPanel})
            QVERIFY(w->isHidden());
        // The prompt: red lines at x 70, black arrows at x 5, on the sheet colour.
        const QImage prompt = m->Picture2->picture();
        for (int y : {20, 42, 64, 86}) {
            QVERIFY(hasColour(prompt, QRect(70, y, 200, 16), Red));
            QVERIFY(hasColour(prompt, QRect(5, y, 60, 16), Black));
            QVERIFY(!hasColour(prompt, QRect(5, y, 60, 16), Red));
        }
        QCOMPARE(pixelAt(prompt, 318, 318), Bg);
        QVERIFY(!hasColour(prompt, QRect(0, 110, 320, 210), Red));

        m->menuItem("Formulas1")->trigger();
        QVERIFY(m->FormulaPanel->isHidden());
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
        QVERIFY(!m->Picture11->isHidden());
        QVERIFY(m->Picture2->isHidden());
        QVERIFY(!m->Timer1->isActive());
        for (QWidget* w : QList<QWidget*>{m->Label2, m->Label3, m->PenColr, m->FillColr, m->Image2}) QVERIFY(!w->isHidden());

        steps.heights.clear();
        m->menuItem("Formulas1")->trigger();
        QVERIFY(steps.heights.isEmpty());
        QCOMPARE(m->FormulaPanel->height(), 322);
        m->FormulaPanel->removeEventFilter(&steps);
    }

    void closeButtonRestartsTimer()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        m->menuItem("Formulas1")->trigger();
        QTest::mouseClick(m->Button1, Qt::LeftButton);
        QVERIFY(m->FormulaPanel->isHidden());
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
        QVERIFY(m->Timer1->isActive());
    }

    // Another side panel leaves the formula screen first.
    void otherPanelLeavesFormulaScreen()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = FigureScreen;
        m->ApplyScreenMode();
        m->menuItem("Formulas1")->trigger();
        clickEntry(m, 411);
        m->menuItem("Astronomy1")->trigger();
        QVERIFY(m->FormulaPanel->isHidden());
        QVERIFY(!m->AstronomyPanel->isHidden());
        QCOMPARE(m->ActiveScreen, int(FigureScreen));
        QVERIFY(m->Picture2->isHidden());
        QVERIFY(m->Timer1->isActive());
    }

    // Every sheet is drawn from a clean sheet: alone, twice, and after another sheet it is
    // the same picture, with its texts and shapes where they belong.
    void eachSheet_data()
    {
        QTest::addColumn<int>("tag");
        for (int tag = 401; tag <= 414; ++tag) QTest::addRow("%d", tag) << tag;
    }
    void eachSheet()
    {
        QFETCH(int, tag);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->menuItem("Formulas1")->trigger();
        const QByteArray drawing = m->DrawingList;
        const QImage canvas = m->Picture11->picture();

        clickEntry(m, tag);
        const QImage first = m->Picture2->picture();
        QCOMPARE(first.size(), QSize(320, 320));
        QCOMPARE(pixelAt(first, 318, 318), Bg);
        QVERIFY(!hasColour(first, QRect(5, 20, 60, 16), Black));  // the prompt's arrows are gone
        int checked = 0;
        for (const Check& c : checks) {
            if (c.tag != tag) continue;
            ++checked;
            if (c.area.size() == QSize(1, 1))
                QVERIFY2(pixelAt(first, c.area.x(), c.area.y()) == c.colour,
                         qPrintable(QString("pixel %1,%2 is %3").arg(c.area.x()).arg(c.area.y()).arg(pixelAt(first, c.area.x(), c.area.y()))));
            else
                QVERIFY2(hasColour(first, c.area, c.colour),
                         qPrintable(QString("no colour %1 in %2,%3").arg(c.colour).arg(c.area.x()).arg(c.area.y())));
        }
        QVERIFY(checked >= 2);

        clickEntry(m, tag);
        QCOMPARE(m->Picture2->picture(), first);
        for (int other : {411, 409, 402}) {
            if (other == tag) continue;
            clickEntry(m, other);
            QVERIFY(m->Picture2->picture() != first);
            clickEntry(m, tag);
            QCOMPARE(m->Picture2->picture(), first);
        }
        // The sheets leave the drawing alone and keep the formula screen.
        QCOMPARE(m->DrawingList, drawing);
        QCOMPARE(m->Picture11->picture(), canvas);
        QCOMPARE(m->ActiveScreen, int(FormulaScreen));
        QVERIFY(!m->Picture2->isHidden());
        QVERIFY(!m->Timer1->isActive());
    }

    // The prompt's and sheets' texts: the lambda rows are Greek, wider than a Latin l.
    void lambdaIsGreek()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->menuItem("Formulas1")->trigger();
        clickEntry(m, 412);
        const QImage sheet = m->Picture2->picture();
        QSet<int> columns;
        for (int y = 150; y < 166; ++y)
            for (int x = 145; x < 157; ++x)
                if (pixelAt(sheet, x, y) == Black) columns.insert(x);
        QVERIFY2(columns.size() >= 4, qPrintable(QString::number(columns.size())));
        // The face goes back to bold Arial for the next text.
        QCOMPARE(m->Picture2->canvas().font.name, QString("Arial"));
        QVERIFY(m->Picture2->canvas().font.bold);
    }

    // Tags above 400 that have no sheet clear the picture and draw nothing; lower tags
    // (reference values) leave it as it is.
    void otherTags()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->menuItem("Formulas1")->trigger();
        const QImage prompt = m->Picture2->picture();
        m->DrawFormulaSheet(300);
        QCOMPARE(m->Picture2->picture(), prompt);
        m->DrawFormulaSheet(415);
        QImage blank(320, 320, prompt.format());
        blank.fill(toRgb(Bg));
        QCOMPARE(m->Picture2->picture(), blank);
    }

    // Hovering a reference entry with a picture describes it, but the sheet and the units
    // page keep the screen area.
    void hoverKeepsTheScreen()
    {
        Harness h(Harness::WithData);
        TMainCalc1* m = h.start();
        m->ScreenPicturesOn = 1;
        m->menuItem("Formulas1")->trigger();
        clickEntry(m, 404);
        const QImage sheet = m->Picture2->picture();
        m->ShowHelp(m->refCell(0));
        QCOMPARE(m->InfoLbl->text(), QString("Earths radius at the poles  = 6,356,800 meters"));
        QVERIFY(!m->Picture2->isHidden());
        QVERIFY(m->Image1->isHidden());
        QCOMPARE(m->Picture2->picture(), sheet);

        m->menuItem("Formulas1")->trigger();
        m->menuItem("ElectroPower1")->trigger();
        m->ShowHelp(m->refCell(1));
        QCOMPARE(m->InfoLbl->text(), QString("Earths radius at the equator  = 6,378,100 meters"));
        QVERIFY(!m->RefLabel->isHidden());
        QVERIFY(m->Image1->isHidden());
    }

    // The arrowhead routine draws Count nested triangles in the pen of the moment.
    void arrowheadsOnPicture()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->FillImage(m->Picture2, Bg);
        Canvas& c = m->Picture2->canvas();
        c.pen.color = Blue;
        m->DrawArrowheads(60, 135, 180, 4);
        const QImage img = m->Picture2->picture();
        QCOMPARE(pixelAt(img, 62, 131), Blue);  // the corner cut toward zero
        QCOMPARE(pixelAt(img, 56, 135), Blue);  // the tip
        QCOMPARE(pixelAt(img, 62, 137), Blue);
        QCOMPARE(pixelAt(img, 55, 135), Bg);
        QCOMPARE(pixelAt(img, 63, 131), Bg);
    }
};

QTEST_MAIN(TestFormulaSheets)
#include "test_formula_sheets.moc"
