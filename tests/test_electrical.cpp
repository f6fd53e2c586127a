/*
 * Tests the electrical reference page that the ElectroPower1 action toggles. Entering it from a
 * screen hides the pictures, fills RefLabel with the lines of sheets::electricalLines() and swaps
 * which of Printar and SaveTextFile1 is enabled. A second trigger returns to the screen recorded
 * in ModeBeforeRefText. Each test starts the main window from an empty Harness and reaches the
 * page through the menu action, the click handler or the BitBtn25 button, then compares widget
 * state. One test follows File > Print into the print window.
 */
#include <QtTest>

#include "app/core/sheets.h"
#include "printing/CalcPrinter.h"
#include "tests/support/harness.h"

class TestElectrical : public QObject {
    Q_OBJECT
private slots:
    // Twice from the drawing screen: the page, then the canvas again with Timer1 running.
    void togglesFromDrawing()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        m->menuItem("SaveTextFile1")->setEnabled(true);
        m->menuItem("Printar")->setEnabled(false);
        m->Timer1->start();
        // HoverLock, Formula and Timer1 are given non-default state first, so the checks below can
        // show that entering the page resets them.
        m->HoverLock = 255;
        m->Formula->setText("Angles");

        m->menuItem("ElectroPower1")->trigger();
        QCOMPARE(m->ActiveScreen, int(RefTextScreen));
        QCOMPARE(m->ModeBeforeRefText, int(DrawingScreen));
        QVERIFY(!m->RefLabel->isHidden());
        for (QWidget* w : QList<QWidget*>{m->Image1, m->Picture1, m->Picture2, m->Picture11}) QVERIFY(w->isHidden());
        QCOMPARE(m->RefLabel->color(), 15777984);
        QCOMPARE(m->RefLabel->geometry(), m->Picture11->geometry());
        QCOMPARE(m->RefLabel->text().split('\n', Qt::SkipEmptyParts), sheets::electricalLines());
        QCOMPARE(m->RefLabel->text().split('\n', Qt::SkipEmptyParts).size(), 16);
        // The label's preferred height must fit all sixteen lines at its font's line height, so
        // none is cut off.
        QVERIFY(m->RefLabel->sizeHint().height() >= 16 * m->RefLabel->fontMetrics().height());
        QVERIFY(m->menuItem("Printar")->isEnabled());
        QVERIFY(!m->menuItem("SaveTextFile1")->isEnabled());
        QVERIFY(!m->Timer1->isActive());
        QCOMPARE(m->StartPictureWanted, 0);
        QCOMPARE(m->HoverLock, 0);
        QCOMPARE(m->Formula->text(), QString());

        // Leaving restarts Timer1, sets StartPictureWanted back to 255 and reloads IdleCountdown
        // with 12000.
        m->menuItem("ElectroPower1")->trigger();
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
        QVERIFY(m->RefLabel->isHidden());
        QVERIFY(!m->Picture11->isHidden());
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(m->StartPictureWanted, 255);
        QCOMPARE(m->IdleCountdown, 12000);
    }

    // Leaving always shows the drawing canvas; ActiveScreen keeps the mode returned to.
    void leavesToTheCanvas_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("print");
        // Print after leaving follows the screen returned to: disabled on the start screen,
        // enabled on the figure screen.
        QTest::newRow("start") << int(StartScreen) << false;
        QTest::newRow("figure") << int(FigureScreen) << true;
    }
    void leavesToTheCanvas()
    {
        QFETCH(int, mode);
        QFETCH(bool, print);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = mode;
        m->ApplyScreenMode();
        // The handler is called directly twice, entering and leaving without the menu action.
        m->ElectroPower1Click();
        m->ElectroPower1Click();
        QCOMPARE(m->ActiveScreen, mode);
        QVERIFY(!m->Picture11->isHidden());
        QVERIFY(m->Picture1->isHidden());
        QCOMPARE(m->menuItem("Printar")->isEnabled(), print);
    }

    // File > Print on the page hands its sixteen lines to the print window.
    void printsTheLines()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->show();
        m->menuItem("ElectroPower1")->trigger();
        m->menuItem("Printar")->trigger();
        TCalcPrint1* print = h.windows.print.get();
        QVERIFY(print->isVisible());
        // The print window takes over, so the main window is hidden.
        QVERIFY(!m->isVisible());
        // PrintText ends every line with CRLF, so the split leaves one empty last entry, removed
        // before comparing.
        QStringList lines = print->PrintText.split("\r\n");
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines, sheets::electricalLines());
        QVERIFY(!print->TextLabel->isHidden());
    }

    // The "Img" button's step to the page fills it as the menu does.
    void imgShowsThePage()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        QTest::mouseClick(m->BitBtn25, Qt::LeftButton);
        QCOMPARE(m->ActiveScreen, int(RefTextScreen));
        // The button path must give the same full page text, not just the same line count.
        QCOMPARE(m->RefLabel->text(), sheets::electricalPage());
        QVERIFY(!m->RefLabel->isHidden());
    }
};

QTEST_MAIN(TestElectrical)
#include "test_electrical.moc"
