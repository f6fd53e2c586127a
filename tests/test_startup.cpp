/*
 * Tests how the calculator's main window starts up, using a Harness that builds a program folder,
 * either empty or holding data files, and starts the program from it. Most slots call h.start()
 * and then read members of the returned TMainCalc1 directly: the start screen and its picture, the
 * panel layout, the menus and their font, file checks, the beep and the splash wait. The other
 * slots test the splash's place and growth and the desktop message pump without a full start. Each
 * data-driven slot has a _data function whose column names must match the QFETCH names in the
 * test.
 */
#include <QtTest>
#include <ctime>

#include "app/CalcSplash.h"
#include "platform/pictures.h"
#include "tests/support/harness.h"

namespace {
// Gives one caption per action, in menu order, so a whole menu can be compared against a single
// QStringList.
QStringList captionsOf(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions) out << a->text();
    return out;
}

// Every pixel of the picture has this colour.
bool allPixels(const QImage& img, TColor colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (fromRgb(img.pixel(x, y)) != colour) return false;
    // The loops find no wrong pixel in a null image, so without this check a picture that failed
    // to load would pass.
    return !img.isNull();
}

bool splashAlive()
{
    // Looks through every top-level widget, whether shown or hidden, so this fails for a splash
    // that was only hidden and still exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TCalcSplash1*>(w)) return true;
    return false;
}
}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // The state every start-up ends in, whatever the program folder holds: without data
    // files, and with pictures and glyphs that cannot be read.
    void endsOnTheStartScreen_data()
    {
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QByteArray>("brokenFile");
        // An empty brokenFile means no file is overwritten, so the first and last rows are a plain
        // start.
        QTest::newRow("empty folder") << false << QByteArray();
        QTest::newRow("broken splash picture") << true << QByteArray("Splash1.jpg");
        QTest::newRow("broken pointer glyph") << true << QByteArray("BmpFiles/Pointer.bmp");
        QTest::newRow("all data files") << true << QByteArray();
    }
    void endsOnTheStartScreen()
    {
        QFETCH(bool, withData);
        QFETCH(QByteArray, brokenFile);
        Harness h(withData ? Harness::WithData : Harness::Empty);
        // The file still exists but holds text instead of a picture, so only the loading step
        // fails.
        if (!brokenFile.isEmpty()) h.writeFile(brokenFile, "not a picture at all");
        TMainCalc1* m = h.start();

        QVERIFY(m->isVisible());
        // The splash pointer is cleared and no splash window remains. A SplashTicks value at or
        // below zero means the splash wait has run out.
        QVERIFY(!m->CalcSplash1);
        QVERIFY(!splashAlive());
        QVERIFY(m->SplashTicks <= 0);
        QVERIFY(m->Timer1->isActive());
        QVERIFY(m->Timer2->isActive());
        QCOMPARE(m->ProgramFolder, h.folder());
        QCOMPARE(m->ReadOut->text(), QString("0"));
        // The cursor stands just after the single "0".
        QCOMPARE(m->ReadOut->cursorPosition(), 1);
        QCOMPARE(m->focusWidget(), m->ReadOut);
        QCOMPARE(m->InfoLbl->text(), QString());
        QCOMPARE(m->ActiveScreen, int(StartScreen));
        QVERIFY(!m->Image1->isHidden());
        QVERIFY(m->Picture1->isHidden() && m->Picture2->isHidden() && m->Picture11->isHidden());
        for (const char* item : {"SaveImageBitmap1", "SaveGraphicsFile1", "Printar", "SaveTextFile1", "LoadTextFile1"})
            QVERIFY2(!m->menuItem(item)->isEnabled(), item);
        QCOMPARE(m->DrawingList, QByteArray(1, char(0xFF)));

        // The start picture is Splash1.jpg drawn into the start bitmap, or the background.
        const QString splash = h.folder() + "Splash1.jpg";
        // For the rows where Splash1.jpg cannot be read, this gives a null image, and the start
        // bitmap must then be filled with the background colour.
        const QImage expected = loadPictureStretched(splash, QSize(249, 233));
        QCOMPARE(m->Image1->picture().size(), QSize(249, 233));
        if (expected.isNull())
            QVERIFY(allPixels(m->Image1->picture(), m->BackgroundColor));
        else
            QCOMPARE(m->Image1->picture(), expected.convertToFormat(QImage::Format_RGB32));
        // The 249x233 start bitmap sits inside a 320x320 image box at the origin.
        QCOMPARE(m->Image1->geometry(), QRect(0, 0, 320, 320));
    }

    void placesTheSplash_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("place");
        // Every expected place is half of (width − 320, height − 420), rounded down. For example,
        // 800x600 gives (240, 90), and 1025x769 gives (352, 174).
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(240, 90);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(800, 330);
        QTest::newRow("odd halves") << QSize(1025, 769) << QPoint(352, 174);
        // A screen lower than 420 pixels gives a negative y, and the test expects it to be kept
        // rather than pulled into view.
        QTest::newRow("low screen: not moved into view") << QSize(640, 400) << QPoint(160, -10);
    }
    void placesTheSplash()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, place);
        QCOMPARE(TMainCalc1::splashPlace(screen), place);
    }

    void growsTheSplash_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("picture") << true;
        QTest::newRow("no picture") << false;
    }
    void growsTheSplash()
    {
        QFETCH(bool, withPicture);
        Harness h(withPicture ? Harness::WithData : Harness::Empty);
        // The splash is checked before any picture is shown, so 115x98 is its size as constructed.
        TCalcSplash1 splash;
        QCOMPARE(splash.size(), QSize(115, 98));
        splash.ShowPicture(h.folder() + "Splash1.jpg");
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.Grow(), 23);
        // Each side gains 230 pixels, which is ten times the 23 that Grow returns.
        QCOMPARE(splash.size(), QSize(345, 328));
        QCOMPARE(splash.Image2->geometry(), QRect(0, 0, 345, 328));
        QVERIFY(splash.Image1->isHidden());
        // Only Image2 is left showing after the growth, and it holds a picture only when
        // Splash1.jpg was present.
        if (withPicture)
            QCOMPARE(splash.Image2->picture().size(), QSize(345, 328));
        else
            QVERIFY(!splash.Image2->hasPicture());
    }

    // The places start-up computes from the designed sizes.
    void laysOutThePanels()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // All six tab panels share one rectangle and are told apart only by colour and visibility.
        const QRect tabPanel(5, 408, 616, 65);
        const QList<VclPanel*> tabPanels = {m->SolarSysPanel, m->SolarMPanel, m->Atomic1Panel,
                                            m->Atomic2Panel, m->GeneralPanel, m->GeneralPanel2};
        // There is one colour per panel, in the same order as tabPanels.
        const QList<TColor> colours = {13394016, 8440960, 13402316, 8421580, 8441036, 204};
        for (int i = 0; i < tabPanels.size(); ++i) {
            QCOMPARE(tabPanels[i]->geometry(), tabPanel);
            QCOMPARE(tabPanels[i]->color(), colours[i]);
            // Only the first panel is shown after start-up.
            QCOMPARE(tabPanels[i]->isHidden(), i != 0);
        }
        QCOMPARE(m->TabControl1->pos(), QPoint(6, 390));
        QCOMPARE(m->EditFrame->geometry(), QRect(5, 390, 616, 85));
        QCOMPARE(m->TotalStrg2->geometry(), QRect(8, 390, 616, 86));
        QCOMPARE(m->StatusPanel->geometry(), QRect(3, 480, 628, 25));
        QCOMPARE(m->ViewerPanel->geometry().topLeft(), QPoint(159, 253));
        QCOMPARE(m->ViewerPanel->height(), 77);
        // Each side panel is a hidden 149x12 child of MainClient placed at (19, 12).
        for (VclPanel* side : {m->AstronomyPanel, m->PhysicsPanel, m->FormulaPanel, m->PersonalPanel}) {
            QCOMPARE(side->geometry(), QRect(19, 12, 149, 12));
            QVERIFY(side->isHidden());
            QCOMPARE(side->parentWidget(), m->MainClient);
        }
        for (ImageBox* area : {m->Picture11, m->Picture1, m->Picture2, m->Image1})
            QCOMPARE(area->geometry(), QRect(0, 0, 320, 320));
        QCOMPARE(m->Panel1->pos(), QPoint(2, 4));
        // The designed layout in the client area, below the menu line.
        QCOMPARE(m->MainClient->size(), QSize(TMainCalc1::ClientWidth, TMainCalc1::ClientHeight));
        // MainClient starts directly under the menu bar, so its y equals the bar's height.
        QCOMPARE(m->MainClient->y(), m->MainMenu1->height());
        // mapTo gives positions relative to MainClient, so this check holds however deeply the
        // widget is nested.
        QCOMPARE(m->ScreenPanel->mapTo(m->MainClient, QPoint(0, 0)), QPoint(157, 12));
        QCOMPARE(m->ReadOut->mapTo(m->MainClient, QPoint(0, 0)), QPoint(274, 335));
        QCOMPARE(m->PenColr->color(), m->PenColor);
        QCOMPARE(m->FillColr->color(), m->FillColor);
        QCOMPARE(m->TabControl1->count(), 6);
        QCOMPARE(m->TabControl1->tabRect(0).width(), 101);
    }

    void buildsTheMainMenu()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        const QStringList top = {"File", "Edit", "Trigonometric", "Science", "Conversion",
                                 "Help", "Options", "Text Editor", "CalcMode"};
        QCOMPARE(captionsOf(m->MainMenu1->actions()), top);
        // Every top-level menu is enabled after start-up.
        for (QAction* a : m->MainMenu1->actions()) QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QCOMPARE(captionsOf(m->File1->actions()),
                 QStringList({"New", "Save Graphics File", "Export Graphics Image", "Print", "Load Graphics File",
                              "Save Text File", "Load Text File", "Exit Program"}));
        QCOMPARE(captionsOf(m->Edit1->actions()), QStringList({"Undo"}));
        QCOMPARE(captionsOf(m->Trigonometric1->actions()),
                 QStringList({"Angles", "Area", "Basic Identities", "Double Angle", "Herons Formula",
                              "Law of Cosines", "Law of Sines", "Law of Tangent", "MollweidesFormula",
                              "Newtons Formula", "Product To Sum", "Pythagorean Indentities",
                              "Radius of Circumscribed", "Radius of Inscribed", "Right Triangle Definition",
                              "Sum and Difference", "Sum To Product", "Symmetry Properties", "Triangle Sides"}));
        QCOMPARE(captionsOf(m->Science1->actions()),
                 QStringList({"Magnetic", "Formula's", "Physics", "Astronomy", "Personal Data", "Electrical ref data"}));
        QCOMPARE(captionsOf(m->Help1->actions()), QStringList({"About Us", "Help Online", "Help"}));
        QCOMPARE(captionsOf(m->Options1->actions()),
                 QStringList({"Sounds setup", "Screen setup", "DrawMode", "Check/Edit .kzr File"}));
        QCOMPARE(captionsOf(m->TextEditor1->actions()), QStringList({"View calculations", "Text Editor"}));
        QCOMPARE(captionsOf(m->CalcMode1->actions()), QStringList({"Decimal", "Hexidecimal", "Binary"}));
        // Magnetic1 starts disabled.
        QVERIFY(!m->menuItem("Magnetic1")->isEnabled());
        // menuItem looks up an item by object name. The null check comes first, so a missing item
        // fails the check instead of crashing.
        for (const char* item : {"New1", "LoadGraphicsFile1", "ExitProgram1", "Undo1", "Formulas1", "Screensetup1",
                                 "Decimal1", "TriangleSides1", "TextEditor2", "HelpFile1"})
            QVERIFY2(m->menuItem(item) && m->menuItem(item)->isEnabled(), item);
    }

    // The File menu pulled down from the bar is drawn in the bar's face and size, and so is
    // every other menu.
    void menusShareTheBarsFont()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // The window must really be shown and exposed before the bar can be clicked and a popup
        // can open.
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        const QFontInfo bar(m->MainMenu1->font());
        // QFontInfo reports the font actually matched, not just the one requested.
        QCOMPARE(bar.family(), QString("Liberation Sans"));
        QCOMPARE(bar.pixelSize(), 11);
        QTest::mouseClick(m->MainMenu1, Qt::LeftButton, {},
                          m->MainMenu1->actionGeometry(m->File1->menuAction()).center());
        // QTRY waits until the popup opened by the click is the active one.
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(m->File1));
        const QFontInfo file(m->File1->font());
        QCOMPARE(file.family(), bar.family());
        QCOMPARE(file.pixelSize(), bar.pixelSize());
        // Equal advances for the same text show that the metrics match, not only the font
        // description.
        QCOMPARE(m->File1->fontMetrics().horizontalAdvance("Exit Program"),
                 m->MainMenu1->fontMetrics().horizontalAdvance("Exit Program"));
        // The popup is closed before the other menus are checked.
        QTest::keyClick(m->File1, Qt::Key_Escape);
        for (QAction* a : m->MainMenu1->actions())
            if (QMenu* menu = a->menu()) QVERIFY2(menu->font() == m->MainMenu1->font(), qPrintable(a->text()));
    }

    void checksFiles()
    {
        Harness h;
        TMainCalc1* m = h.start();
        const struct { QString name; int found; } cases[] = {
            {h.folder() + "Splash1.jpg", 255},
            {h.folder() + "BMPFiles/Pointer.bmp", 255},  // the folder is found whatever its case
            {h.folder() + "Nothing.jpg", 0},
            {h.folder() + "BmpFiles", 0},                // a folder is no file
            {QString(), 0},
        };
        for (const auto& c : cases) {
            // The preset 77 makes a case that never writes FileFound fail, instead of passing on a
            // value left over from the previous case.
            m->FileFound = 77;
            m->CheckFileExists(c.name);
            QVERIFY2(m->FileFound == c.found, qPrintable(c.name));
        }
    }

    void beepsOnlyWithSoundOn()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // Clears the log so that entries written during start-up are not counted.
        h.platform.log.clear();
        m->ErrorBeep();
        m->SoundOn = 0;
        m->ErrorBeep();
        // Exactly one beep is logged: the first call makes it, and the call after SoundOn is set
        // to 0 makes none.
        QCOMPARE(h.platform.log, QStringList({"beep"}));
    }

    // The splash wait sleeps in the pump until Timer1 has ticked 60 times.
    void waitsSixtyTicks()
    {
        Harness h(Harness::Empty, 2);
        QElapsedTimer clock;
        clock.start();
        TMainCalc1* m = h.start();
        // With the 2 given to the Harness, sixty ticks take at least 120 ms, so a start that
        // skipped the wait would finish sooner.
        QVERIFY(clock.elapsed() >= 60 * 2);
        // A pump count above zero shows that the wait ran through the platform's pump.
        QVERIFY(h.platform.pumps > 0);
        // Three more ticks take the count to -3, where it stays.
        QTRY_COMPARE(m->SplashTicks, -3);
        // The extra 20 ms wait shows that the count stays at -3 and goes no lower.
        QTest::qWait(20);
        QCOMPARE(m->SplashTicks, -3);
    }

    // The desktop's pump sleeps between events: a wait of 300 ms costs almost no processor.
    void pumpSleeps()
    {
        // This uses the real desktop platform rather than the harness's platform.
        QtPlatform desktop;
        bool answered = false;
        QTimer::singleShot(300, [&] { answered = true; });
        const std::clock_t before = std::clock();
        QElapsedTimer clock;
        clock.start();
        while (!answered) desktop.pumpMessages();
        // The margin of 10 ms allows for timer coarseness.
        QVERIFY(clock.elapsed() >= 290);
        // std::clock measures processor time, so a pump that busy-waited would use close to 300 ms
        // of it; under 100 ms shows that it sleeps.
        QVERIFY2(double(std::clock() - before) / CLOCKS_PER_SEC < 0.1, "the pump spins");
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
