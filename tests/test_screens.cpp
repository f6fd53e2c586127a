/*
 * Qt Test cases for TMainCalc1's screen modes: applying each mode with ApplyScreenMode, stepping
 * through screens with the Img button, File > New on every screen, the Screen Setup panel and
 * switching the screen pictures on and off. Each slot builds its own Harness and starts the form.
 * It then sets fields such as ActiveScreen directly, triggers a menu item or clicks a widget, and
 * checks widgets, timers and counters. The helpers report which picture area is in view and which
 * of the three file menu items are enabled. They also prepare a bare toolbar button whose glyph
 * the code under test must load.
 */
#include <QtTest>

#include "tests/support/harness.h"

namespace {
// The order here fixes the letter positions in fileItemStates; for example "EDE" means the first
// and third items are enabled and the second is not.
const char* const fileItems[] = {"SaveImageBitmap1", "SaveGraphicsFile1", "Printar"};

// Puts all three items into one known state before the action, so a test can tell the items the
// action sets from those it leaves as found.
void setFileItems(TMainCalc1* m, bool on)
{
    for (const char* item : fileItems) m->menuItem(item)->setEnabled(on);
}

// Export, Save Graphics File, Print as "EEE"/"DDD" letters.
QString fileItemStates(TMainCalc1* m)
{
    QString s;
    for (const char* item : fileItems) s += m->menuItem(item)->isEnabled() ? 'E' : 'D';
    return s;
}

// The picture area (or reference text) in view, by name; "" when none.
QString shownArea(TMainCalc1* m)
{
    // Every visible widget adds its object name, so two areas in view at once give a comma-joined
    // pair such as "Image1,RefLabel", which fails a single-name comparison.
    QStringList shown;
    for (QWidget* w : QList<QWidget*>{m->Image1, m->Picture1, m->Picture2, m->Picture11, m->RefLabel})
        if (!w->isHidden()) shown << w->objectName();
    return shown.join(',');
}

// The toolbar button the glyph switches act on, without a glyph (made here while the
// toolbar has none).
VclButton* toolbarButton(TMainCalc1* m, const char* name)
{
    // The form's own button is reused when it has one; otherwise one is made on CalcPanel2 at 4,4
    // with size 33 by 25, so the glyph code always has a target.
    auto* b = m->findChild<VclButton*>(name);
    if (!b) {
        b = new VclButton(m->CalcPanel2, name);
        b->setGeometry(4, 4, 33, 25);
    }
    // The icon is cleared in both cases, so a non-null icon afterwards can only come from the code
    // under test.
    b->setIcon(QIcon());
    return b;
}
}  // namespace

// No state carries from one case to the next, because each slot creates and starts its own
// Harness.
class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void appliesEachMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("itemsBefore");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("items");
        // fromOn is expected when all three items started enabled and fromOff when all started
        // disabled. Where the two columns match, the mode sets every item. Where they differ, it
        // leaves that item as found: the drawing screen gives EEE from EEE and EDE from DDD, so it
        // enables the first and third items and keeps the second.
        const struct { int mode; const char* shown; const char* fromOn; const char* fromOff; } rows[] = {
            {StartScreen, "Image1", "DDD", "DDD"},
            {FigureScreen, "Picture1", "EDE", "EDE"},
            {FormulaScreen, "Picture2", "EDD", "EDD"},
            {DrawingScreen, "Picture11", "EEE", "EDE"},  // Save Graphics File unchanged
            {RefTextScreen, "RefLabel", "EEE", "DDD"},   // nothing changed
        };
        for (const auto& r : rows) {
            // Two rows come from each mode, one per starting item state, which gives ten rows from
            // the five-entry table.
            QTest::addRow("mode %d, items on", r.mode) << r.mode << true << r.shown << r.fromOn;
            QTest::addRow("mode %d, items off", r.mode) << r.mode << false << r.shown << r.fromOff;
        }
    }
    void appliesEachMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, itemsBefore);
        QFETCH(QString, shown);
        QFETCH(QString, items);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        // The Orbit button is made on CalcPanel when the form lacks it and is painted red. Its
        // font colour then reading 0 afterwards shows that ApplyScreenMode resets it on every
        // mode.
        auto* orbit = m->findChild<VclButton*>("PlanetButt");
        if (!orbit) orbit = new VclButton(m->CalcPanel, "PlanetButt", "Orbit");
        orbit->setFontColor(clr::Red);
        // Timer1 is stopped here so that the check on its being active afterwards can only be
        // satisfied by ApplyScreenMode.
        m->Timer1->stop();
        setFileItems(m, itemsBefore);

        m->ActiveScreen = mode;
        m->ApplyScreenMode();
        QCOMPARE(shownArea(m), shown);
        QCOMPARE(fileItemStates(m), items);
        QCOMPARE(orbit->fontColor(), 0);
        // MemLabel is expected to be in view only on the drawing screen and hidden on each other
        // mode.
        QCOMPARE(!m->MemLabel->isHidden(), mode == DrawingScreen);
        // The formula screen starts the orbit animation at the next tick.
        QCOMPARE(m->Timer1->isActive(), mode == FormulaScreen);
        // The countdown is expected at 3 on the formula screen and at 12000 on every other listed
        // mode.
        QCOMPARE(m->IdleCountdown, mode == FormulaScreen ? 3 : 12000);
    }

    void ignoresUnknownModes()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        setFileItems(m, true);
        // The values -1, 5 and 1000 lie outside the modes of the table above. Each must leave
        // Image1 alone in view and all three items enabled, as setFileItems left them.
        for (int mode : {-1, 5, 1000}) {
            m->ActiveScreen = mode;
            m->ApplyScreenMode();
            QCOMPARE(shownArea(m), QString("Image1"));
            QCOMPARE(fileItemStates(m), QString("EEE"));
        }
    }

    // "Img" leaves out the formula screen and wraps to the start screen.
    void imgStepsThroughScreens_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("steps");
        // Traced from 0, the order is 1, 3, 4, then 0 again, skipping 2. From 2 the next screen is
        // 3, and from the out-of-range value 7 the button goes to 0.
        QTest::newRow("from start") << 0 << QList<int>{1, 3, 4, 0, 1};
        QTest::newRow("from formula") << 2 << QList<int>{3, 4, 0};
        QTest::newRow("from out of range") << 7 << QList<int>{0, 1};
    }
    void imgStepsThroughScreens()
    {
        QFETCH(int, from);
        QFETCH(QList<int>, steps);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        QCOMPARE(m->BitBtn25->text(), QString("Img"));
        QCOMPARE(m->BitBtn25->toolTip(), QString("Toggle through screens"));
        QCOMPARE(m->BitBtn25->parentWidget(), m->CalcPanel2);
        m->ActiveScreen = from;
        for (int expected : steps) {
            // The title, the countdown and Timer1 are reset before each click, so each check shows
            // what that one click did. The title is emptied only when the step lands on the
            // reference text screen, and the countdown is reloaded to IdleReload on every step.
            m->Formula->setText("Title");
            m->IdleCountdown = 5;
            m->Timer1->stop();
            QTest::mouseClick(m->BitBtn25, Qt::LeftButton);
            QCOMPARE(m->ActiveScreen, expected);
            QCOMPARE(m->Formula->text(), expected == RefTextScreen ? QString() : QString("Title"));
            QVERIFY(m->Timer1->isActive());
            QCOMPARE(m->IdleCountdown, m->IdleReload);
        }
    }

    void newOnStartScreenReloadsThePointerGlyph_data()
    {
        QTest::addColumn<bool>("withData");
        QTest::newRow("glyphs present") << true;
        QTest::newRow("glyphs missing") << false;
    }
    void newOnStartScreenReloadsThePointerGlyph()
    {
        QFETCH(bool, withData);
        Harness h(withData ? Harness::WithData : Harness::Empty);
        TMainCalc1* m = h.start();
        // BitBtn4 starts without a glyph. New on the start screen must load one when the harness
        // has its data and leave it empty when it does not.
        VclButton* pointer = toolbarButton(m, "BitBtn4");
        // ModeBeforeRefText is set to 4 so that its return to 0 shows New resets it.
        m->ModeBeforeRefText = 4;
        m->menuItem("New1")->trigger();
        // InfoLbl receives the number of the screen New ran on, here 0 for the start screen; the
        // other New tests expect 1 to 4.
        QCOMPARE(m->InfoLbl->text(), QString("0"));
        QCOMPARE(m->ModeBeforeRefText, 0);
        QCOMPARE(shownArea(m), QString("Image1"));
        QCOMPARE(!pointer->icon().isNull(), withData);
    }

    void newOnFigureScreenShowsTheClock()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = FigureScreen;
        // FigureIndex 5 must go back to 0, while ClockShowing stays at 1 and Timer2 is started.
        m->FigureIndex = 5;
        m->ClockShowing = 1;
        m->menuItem("New1")->trigger();
        QCOMPARE(m->InfoLbl->text(), QString("1"));
        QCOMPARE(m->FigureIndex, 0);
        // The clock is drawn and runs from there.
        QCOMPARE(m->ClockShowing, 1);
        QVERIFY(m->Timer2->isActive());
    }

    void newOnFormulaScreenOnlyWritesTheMode()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = FormulaScreen;
        setFileItems(m, true);
        // The view is captured before New so that any change to the shown area or to the file
        // items fails the checks below.
        const QString before = shownArea(m);
        m->menuItem("New1")->trigger();
        QCOMPARE(m->InfoLbl->text(), QString("2"));
        QCOMPARE(m->ActiveScreen, int(FormulaScreen));
        QCOMPARE(shownArea(m), before);
        QCOMPARE(fileItemStates(m), QString("EEE"));
    }

    void newOnDrawingScreenClearsWithAnUndoCopy()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        // The drawing is three shape lines followed by a bracketed 0xFF byte. New must move this
        // whole text into the undo copy, together with the shape count 3.
        const QByteArray drawing = ":(1)[LINE][10][10]\r\n:(2)[LINE][20][20]\r\n:(3)[LINE][30][30]\r\n[\xFF]";
        m->DrawingList = drawing;
        // DrawingBackup is given a value unlike the drawing, and New is expected to leave it
        // untouched.
        m->DrawingBackup = QByteArray(1, char(0xFF));
        m->ShapeCount = 3;
        m->menuItem("SaveGraphicsFile1")->setEnabled(true);
        m->menuItem("Undo1")->setEnabled(false);
        // A red pixel is placed on the canvas; after New it must read as BackgroundColor, showing
        // the board was repainted.
        m->Picture11->canvas().setPixel(40, 40, clr::Red);

        m->menuItem("New1")->trigger();
        QCOMPARE(m->InfoLbl->text(), QString("3"));
        QCOMPARE(m->DrawingList, QByteArray(1, char(0xFF)));
        QCOMPARE(m->ShapeCount, 0);
        QCOMPARE(m->Undo.UndoDrawing, drawing);
        QCOMPARE(m->Undo.UndoShapeCount, 3);
        QCOMPARE(m->DrawingBackup, QByteArray(1, char(0xFF)));  // the exit question still asks
        QVERIFY(!m->menuItem("SaveGraphicsFile1")->isEnabled());
        QVERIFY(m->menuItem("Undo1")->isEnabled());
        QCOMPARE(m->Picture11->canvas().pixel(40, 40), m->BackgroundColor);
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
    }

    // File > "New" keeps the drawing as the undo copy; a second "New" would replace that copy,
    // the only one left of unsaved work, so it asks first. "Abort New" keeps the board as it
    // is and Undo still brings the drawing back.
    void secondNewAsksBeforeLosingUnsavedWork_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("undoRestores");
        // With an unsaved drawing, Abort New asks and Undo still restores it, while New asks and
        // the undo copy becomes the empty drawing. A drawing saved first gives no question, and
        // the second New replaces the copy.
        QTest::newRow("abort new") << false << "KeepDrawingButt" << true << true;
        QTest::newRow("new") << false << "ReplaceDrawingButt" << true << false;
        QTest::newRow("saved drawing") << true << "" << false << false;
    }
    void secondNewAsksBeforeLosingUnsavedWork()
    {
        QFETCH(bool, saved);
        QFETCH(QString, button);
        QFETCH(bool, asks);
        QFETCH(bool, undoRestores);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        const QByteArray drawing = ":(1)[LINE][10][10][90][90][0][0][0][0][0][0][0][0][255][9153434][W]\r\n[\xFF]";
        m->DrawingList = drawing;
        m->ShapeCount = 1;
        // The saved row expects no question later, so saving to line.kzr in the harness folder
        // must succeed first.
        if (saved) QVERIFY(m->SaveDrawingFile(h.folder() + "line.kzr"));

        // The row's button name is handed to ReplaceAnswer, and user.asked is compared with the
        // question texts expected after each New.
        ReplaceAnswer user(h.platform, m, button);
        m->menuItem("New1")->trigger();
        QCOMPARE(user.asked, QStringList());  // Undo brings this one back
        QCOMPARE(m->Undo.UndoDrawing, drawing);
        // InfoLbl is emptied so the second New's screen number 3 shows whether it ran; Abort New
        // is expected to leave it empty.
        m->InfoLbl->setText("");
        // The board as cleared by the first New; the second New must leave the picture identical
        // whatever the answer.
        const QImage cleared = m->Picture11->picture();

        m->menuItem("New1")->trigger();
        if (asks)
            QCOMPARE(user.asked, QStringList("The current image data is not yet saved - do you wish to Abort New and "
                                             "save the image.|New|Abort New"));
        else
            QCOMPARE(user.asked, QStringList());
        QVERIFY(!m->ReplaceDrawingPanel->isVisible());
        QCOMPARE(m->InfoLbl->text(), QString(button == "KeepDrawingButt" ? "" : "3"));
        QCOMPARE(m->Picture11->picture(), cleared);
        QCOMPARE(m->ShapeCount, 0);
        QVERIFY(m->menuItem("Undo1")->isEnabled());
        // Undo gives back the original drawing and its count 1 only when the first undo copy
        // survived, that is, only after Abort New.
        m->menuItem("Undo1")->trigger();
        QCOMPARE(m->DrawingList, undoRestores ? drawing : QByteArray(1, char(0xFF)));
        QCOMPARE(m->ShapeCount, undoRestores ? 1 : 0);
    }

    void newOnReferenceTextReturnsToTheStartScreen()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = RefTextScreen;
        m->ApplyScreenMode();
        // The title, StartPictureWanted 0 and a stopped Timer1 make New's effects visible: the
        // title is emptied, StartPictureWanted becomes 255, Timer1 starts and all three file items
        // end disabled.
        m->Formula->setText("Ohms law");
        m->StartPictureWanted = 0;
        m->Timer1->stop();
        m->menuItem("New1")->trigger();
        QCOMPARE(m->InfoLbl->text(), QString("4"));
        QCOMPARE(m->ActiveScreen, int(StartScreen));
        QVERIFY(m->RefLabel->isHidden());
        QCOMPARE(m->Formula->text(), QString());
        QCOMPARE(m->StartPictureWanted, 255);
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(fileItemStates(m), QString("DDD"));
    }

    void screenSetupPanel()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // The toolbar button gives the glyph switch a target, and the SoundPanel made next lets
        // the test see that opening Screen Setup hides it.
        VclButton* screenButton = toolbarButton(m, "BitBtn13");
        auto* soundPanel = new VclPanel(m->MainClient, "SoundPanel");
        QVERIFY(m->ScreenPanel2->isHidden());
        QVERIFY(m->ScrnCheckBox1->isChecked());  // as designed, before the first opening

        m->menuItem("Screensetup1")->trigger();
        QVERIFY(soundPanel->isHidden());
        QVERIFY(!m->ScreenPanel2->isHidden());
        QCOMPARE(m->ScreenPanel2->geometry(), QRect(200, 50, 240, 230));
        QVERIFY(!m->ScrnCheckBox1->isChecked());
        QCOMPARE(m->ScrnCheckBox1->text(), QString("Screen help is disabled"));
        for (QCheckBox* box : {m->ScrnCheckBox2, m->ScrnCheckBox3, m->ScrnCheckBox4, m->ScrnCheckBox5})
            QVERIFY(!box->isChecked());

        // Checking screen help switches the reference pictures on, without a sound.
        h.platform.log.clear();
        QTest::mouseClick(m->ScrnCheckBox1, Qt::LeftButton);
        QCOMPARE(m->ScreenPicturesOn, 1);
        QCOMPARE(m->ScrnCheckBox1->text(), QString("Screen help is enabled"));
        QVERIFY(!screenButton->icon().isNull());
        // The log was cleared just before the click, so any "sound:" entry could only come from
        // checking the box.
        QCOMPARE(h.platform.count("sound:"), 0);
        QTest::mouseClick(m->ScrnCheckBox1, Qt::LeftButton);
        QCOMPARE(m->ScreenPicturesOn, 0);
        QCOMPARE(m->ScrnCheckBox1->text(), QString("Screen help is disabled"));

        // Reopened while on, the box shows it.
        m->ScreenPicturesOn = 1;
        // SetupScreen reopens the panel and must read ScreenPicturesOn, set directly to 1, into
        // the box and its caption.
        m->SetupScreen();
        QVERIFY(m->ScrnCheckBox1->isChecked());
        QCOMPARE(m->ScrnCheckBox1->text(), QString("Screen help is enabled"));

        // Button2 closes the panel, which must be hidden again afterwards.
        QTest::mouseClick(m->Button2, Qt::LeftButton);
        QVERIFY(m->ScreenPanel2->isHidden());
    }

    void screenSetupModeBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("mode");
        // Box 0 clicked on the drawing screen must go to the start screen, and box 3 clicked on
        // the start screen must go to the drawing screen.
        QTest::newRow("Mode 0") << 0 << int(DrawingScreen) << int(StartScreen);
        QTest::newRow("Mode 3") << 3 << int(StartScreen) << int(DrawingScreen);
    }
    void screenSetupModeBoxes()
    {
        QFETCH(int, box);
        QFETCH(int, from);
        QFETCH(int, mode);
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        m->ActiveScreen = from;
        m->ApplyScreenMode();
        m->SetupScreen();
        // The four boxes carry the captions "Select screen Mode 0" to "Mode 3" in this order. One
        // click selects that mode, leaves the box unchecked and hides the panel.
        QCheckBox* boxes[] = {m->ScrnCheckBox2, m->ScrnCheckBox3, m->ScrnCheckBox4, m->ScrnCheckBox5};
        QCOMPARE(boxes[box]->text(), QString("Select screen Mode %1").arg(box));
        QTest::mouseClick(boxes[box], Qt::LeftButton);
        QVERIFY(!boxes[box]->isChecked());
        QVERIFY(m->ScreenPanel2->isHidden());
        QCOMPARE(m->ActiveScreen, mode);
        QCOMPARE(shownArea(m), QString(mode == DrawingScreen ? "Picture11" : "Image1"));
        // MemLabel is expected in view when either the old or the new mode is the drawing screen,
        // so leaving that screen through a box does not hide it.
        QCOMPARE(!m->MemLabel->isHidden(), mode == DrawingScreen || from == DrawingScreen);
    }

    // Switching the screen pictures off brings back the start picture and both timers, also
    // when the start picture or the glyphs cannot be read.
    void togglesScreenPictures_data()
    {
        QTest::addColumn<bool>("withData");
        QTest::newRow("data files") << true;
        QTest::newRow("no data files") << false;
    }
    void togglesScreenPictures()
    {
        QFETCH(bool, withData);
        Harness h(withData ? Harness::WithData : Harness::Empty);
        TMainCalc1* m = h.start();
        VclButton* screenButton = toolbarButton(m, "BitBtn13");

        // The first toggle turns the pictures on; BitBtn13's glyph is expected only with the data
        // files.
        m->ToggleScreenPictures();
        QCOMPARE(m->ScreenPicturesOn, 1);
        QCOMPARE(!screenButton->icon().isNull(), withData);

        // A small picture in Image1 and two stopped timers let the second toggle be seen restoring
        // the start picture and both timers.
        m->Image1->setPicture(QImage(8, 8, QImage::Format_RGB32));  // a reference picture on show
        m->Timer1->stop();
        m->Timer2->stop();
        m->ToggleScreenPictures();
        QCOMPARE(m->ScreenPicturesOn, 0);
        QVERIFY(m->Timer1->isActive());
        QVERIFY(m->Timer2->isActive());
        QVERIFY(!m->Image1->isHidden());  // the start screen shows it again
        QVERIFY(!m->Image1->isEnabled());
        const QImage splash = QImage(h.folder() + "Splash1.jpg");
        // With data files, Image1 must hold a picture the size of Splash1.jpg. Without them it is
        // filled with BackgroundColor, which is checked at its top-left pixel.
        if (withData)
            QCOMPARE(m->Image1->picture().size(), splash.size());
        else
            QCOMPARE(m->Image1->picture().pixel(0, 0), toRgb(m->BackgroundColor));
        QCOMPARE(m->focusWidget(), m->ReadOut);

        // On the drawing screen the start picture stays hidden.
        m->ActiveScreen = DrawingScreen;
        // Two toggles on the drawing screen end with the pictures off again, yet Image1 must stay
        // hidden there.
        m->ToggleScreenPictures();
        m->ToggleScreenPictures();
        QVERIFY(m->Image1->isHidden());
    }
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
