/*
 * Drives the calculator's main window through a test harness with simulated mouse and key input,
 * and checks its reference entries: clicks that copy a value into the readout, hover highlighting
 * and descriptions, the pictures shown on hover, the tab pages, the side panels and the personal
 * slots. The helpers in the anonymous namespace make an entry reachable (showTab, reveal) and move
 * or click the pointer (hover, click). Each test then inspects widget state, the window's fields
 * and the harness's platform log. Every test builds its own Harness and takes the window from
 * start(). Data-driven tests pair an X_data slot, which declares named columns and rows, with slot
 * X, which fetches them by those names.
 */
#include <QtTest>

#include "app/core/reftable.h"
#include "platform/pictures.h"
#include "tests/support/harness.h"

namespace {
// Default pointer position, relative to the target widget, for hover and click.
const QPoint kInside(10, 5);

// The window system drops a move to where the pointer already is (a new window of the next
// test sits where the last one was), so each hover arrives from a neighbouring pixel.
void hover(QWidget* w, QPoint at = kInside)
{
    QTest::mouseMove(w, at + QPoint(1, 0));
    QTest::mouseMove(w, at);
}
// QTest::mouseClick sends a press and a release at the same point with no modifiers, so this
// counts as a click for any handler that needs both over the entry.
void click(QWidget* w, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b, {}, kInside); }

void showTab(TMainCalc1* m, int index)
{
    // Clicking the centre of the tab's rectangle lets the tab bar change the page through its own
    // handling, as a user would, instead of setting the index directly.
    QTest::mouseClick(m->TabControl1, Qt::LeftButton, {}, m->TabControl1->tabRect(index).center());
}

// Makes an entry reachable by the mouse: its tab page or its side panel.
void reveal(TMainCalc1* m, int tag)
{
    // Tags below 108 sit on the six tab pages, eighteen to a page: tag 94 gives 94 / 18 = 5, the
    // last page, and tag 16 gives page 0. Tags 108 to 299 open the astronomy panel, 300 to 399
    // open physics, and above 600 open personal. Tags 400 to 600 reveal nothing, so the caller
    // must show that panel itself. The menu items toggle (see sidePanelsToggle), so this expects a
    // panel that is still closed.
    if (tag < 108) showTab(m, tag / 18);
    else if (tag < 300) m->menuItem("Astronomy1")->trigger();
    else if (tag < 400) m->menuItem("Physics1")->trigger();
    else if (tag > 600) m->menuItem("Personal1")->trigger();
}

// An entry without a description compares as the empty string, which matches a cleared message
// line.
QString described(int tag) { return refDescription(tag).value_or(QString()); }

bool sideControlsShown(TMainCalc1* m)
{
    // isHidden, unlike isVisible, looks only at the widget's own hidden flag and not at its
    // ancestors, so this holds even while the window itself is not on screen.
    return !m->Label2->isHidden() && !m->Label3->isHidden() && !m->PenColr->isHidden() &&
           !m->FillColr->isHidden() && !m->Image2->isHidden();
}

QImage marker()
{
    // A solid 8 by 8 magenta image is placed in Image1 before a hover. If Image1 still equals a
    // fresh marker() afterwards, the hover left the picture alone, because QImage equality
    // compares pixels.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    return img;
}
}  // namespace

// Qt Test runs each private slot as a test function. Q_OBJECT and the moc include at the end of
// the file are needed for the slots to be found.
class TestReference : public QObject {
    Q_OBJECT
private slots:
    // A click on an entry of every page and side panel: the readout text it gives.
    void clickPutsValue_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("readout");
        QTest::newRow("Solar System") << 16 << "462.996808575259";
        QTest::newRow("Solar Masses") << 31 << "0.00416666666666667";
        QTest::newRow("Atomic Values1, 1/c^2") << 51 << "1.11265005605362E-17";
        QTest::newRow("Atomic Values1, c^2") << 52 << "8.98755178736818E16";
        QTest::newRow("Atomic Values2") << 71 << "0.000137093355575";
        QTest::newRow("General Data") << 87 << "31560000";
        // Tag 90 is a cell without a caption, yet a click still puts a value into the readout.
        QTest::newRow("General Data1, blank cell") << 90 << "9000";
        QTest::newRow("General Data1, h-bar") << 94 << "1.05458866419688E-34";
        QTest::newRow("Astronomy") << 211 << "600780.729421762";
        QTest::newRow("Astronomy after the gap") << 215 << "7.27220521664303E-5";
        QTest::newRow("Physics, Sun luminosity") << 307 << "3.846E26";
    }
    void clickPutsValue()
    {
        QFETCH(int, tag);
        QFETCH(QString, readout);
        Harness h;
        TMainCalc1* m = h.start();
        // The entry must be revealed first, because isVisible also checks its ancestors and would
        // fail while the page or panel is closed.
        reveal(m, tag);
        VclLabel* entry = m->refCell(tag);
        QVERIFY(entry->isVisible());
        // The entry is hovered first, as a real pointer would be, before it is clicked.
        hover(entry);
        click(entry);
        QCOMPARE(m->ReadOut->text(), readout);
        // The cursor must stand after the last character: for "9000" that is position 4.
        QCOMPARE(m->ReadOut->cursorPosition(), int(readout.size()));
        QCOMPARE(m->LastRefTag, tag);
        // Tag 90 is skipped because a blank cell leaves the previous description in place (see
        // blankSlotOffersReadout's neighbour blankCellsHaveNoDescription), so the message line has
        // nothing fixed to compare.
        if (tag != 90) QCOMPARE(m->InfoLbl->text(), described(tag));
    }

    // The first entry hovered after start-up is described, even the one the highlight starts on.
    void firstHoverIsDescribed()
    {
        Harness h;
        TMainCalc1* m = h.start();
        VclLabel* start = m->refCell(95);
        QCOMPARE(start->objectName(), QString("StaticText96"));
        QCOMPARE(m->HoverText, start);
        // Tag 95 lies on page 95 / 18 = 5, so that tab is opened before the hover.
        showTab(m, 5);
        hover(start);
        // White is the highlight colour. The entry's own colour is kept in SavedTextColor and
        // restored on leaving.
        QCOMPARE(start->color(), clr::White);
        QCOMPARE(m->InfoLbl->text(), QString("(1) Radian = 57.2957795 degrees"));
    }

    // Highlight, description once, clear on leaving, no description on coming back.
    void hoverSequence()
    {
        Harness h;
        TMainCalc1* m = h.start();
        VclLabel* a = m->refCell(0);
        VclLabel* b = m->refCell(1);
        hover(a);
        QCOMPARE(a->color(), clr::White);
        QCOMPARE(m->InfoLbl->text(), described(0));

        // A marker text is put in the message line so that any second write of the description,
        // caused by later moves over the same entry, would show.
        m->InfoLbl->setText("mark");
        hover(a, QPoint(30, 8));
        hover(a, QPoint(50, 10));
        QCOMPARE(a->color(), clr::White);
        QCOMPARE(m->SavedTextColor, clr::Yellow);
        QCOMPARE(m->InfoLbl->text(), QString("mark"));  // written once, not on every move

        // Point (2, 2) of the page panel is background between entries. Moving there counts as
        // leaving the entry: the message line is cleared and the saved yellow comes back.
        hover(m->SolarSysPanel, QPoint(2, 2));
        QCOMPARE(m->InfoLbl->text(), QString());
        QCOMPARE(a->color(), clr::Yellow);

        hover(a);
        QCOMPARE(a->color(), clr::White);
        QCOMPARE(m->InfoLbl->text(), QString());  // same entry: no new description

        hover(b);
        QCOMPARE(a->color(), clr::Yellow);
        QCOMPARE(b->color(), clr::White);
        QCOMPARE(m->InfoLbl->text(), described(1));
        // The hover alone sets both HoverTag and LastRefTag. No click is needed.
        QCOMPARE(m->HoverTag, 1);
        QCOMPARE(m->LastRefTag, 1);
    }

    void blankCellsHaveNoDescription()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // Tags 90 and 93 both lie on page 5 (90 / 18 = 93 / 18 = 5).
        showTab(m, 5);
        hover(m->refCell(93));
        // The blank cell still takes the highlight, but it neither writes nor clears the message
        // line, so the text from tag 93 stays.
        hover(m->refCell(90));
        QCOMPARE(m->refCell(90)->color(), clr::White);
        QCOMPARE(m->InfoLbl->text(), described(93));
    }

    // While the shape editor's lock holds, hovering neither highlights nor clears; each of
    // these areas releases it.
    void hoverLockReleases_data()
    {
        QTest::addColumn<QString>("area");
        QTest::newRow("formula sheet") << "Picture2";
        QTest::newRow("figure") << "Picture1";
        QTest::newRow("start picture") << "Image1";
        QTest::newRow("electrical text") << "RefLabel";
    }
    void hoverLockReleases()
    {
        QFETCH(QString, area);
        Harness h;
        TMainCalc1* m = h.start();
        hover(m->refCell(0));
        // With a nonzero lock, set while entry 0 is highlighted, the following moves over entry 2,
        // the page and the message line change nothing. Entry 0 keeps its highlight and its
        // description, and entry 2 stays yellow.
        m->HoverLock = 255;
        hover(m->refCell(2));
        hover(m->SolarSysPanel, QPoint(2, 2));
        hover(m->InfoLbl);
        QCOMPARE(m->refCell(0)->color(), clr::White);
        QCOMPARE(m->refCell(2)->color(), clr::Yellow);
        QCOMPARE(m->InfoLbl->text(), described(0));

        QWidget* w = m->findChild<QWidget*>(area);
        // The area is shown and raised so that it is on top and receives the move, even where it
        // is normally hidden or covered.
        w->show();
        w->raise();
        // Reset to 0, so that only the "start picture" row can show it turning to 255 when Image1
        // is hovered. The other areas leave it at 0.
        m->StartPictureWanted = 0;
        hover(w, QPoint(100, 100));
        QCOMPARE(m->HoverLock, 0);
        QCOMPARE(m->StartPictureWanted, area == "Image1" ? 255 : 0);
        // After the release, hovering works again: entry 2 is highlighted and described.
        hover(m->refCell(2));
        QCOMPARE(m->refCell(2)->color(), clr::White);
        QCOMPARE(m->InfoLbl->text(), described(2));
    }

    void movingOverMessageLineClearsIt()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // Whatever text the message line shows, moving over it clears it.
        m->InfoLbl->setText("Invalid input");
        hover(m->InfoLbl);
        QCOMPARE(m->InfoLbl->text(), QString());
    }

    void tabSwitch()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // The panels are listed in tab order, so page k belongs to tab k.
        VclPanel* pages[6] = {m->SolarSysPanel, m->SolarMPanel, m->Atomic1Panel, m->Atomic2Panel, m->GeneralPanel, m->GeneralPanel2};
        for (int i = 0; i < 6; ++i) {
            showTab(m, i);
            // Exactly one page is not hidden, the one whose tab was just clicked.
            for (int k = 0; k < 6; ++k) QCOMPARE(!pages[k]->isHidden(), k == i);
        }
        // The handler is called directly with index 6, one past the six pages, and then every page
        // is hidden.
        m->TabControl1Change(6);
        for (VclPanel* p : pages) QVERIFY(p->isHidden());
    }

    // The chosen tab looks unlike the others, and the look follows the choice.
    void chosenTabStandsOut()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // The window is shown before the tab bar is grabbed into an image.
        m->show();
        QTabBar* tabs = m->TabControl1;
        // The face of a tab just inside its top border, and a pixel above the lower tabs' tops.
        auto face = [&](int index) {
            const QImage img = tabs->grab().toImage();
            const QRect r = tabs->tabRect(index);
            // The first pixel lies 12 from the left edge and 3 above the bottom, inside the tab's
            // face. The second lies just below the top at the centre. A raised chosen tab differs
            // there from a lower one.
            return QPair<QRgb, QRgb>(img.pixel(r.left() + 12, r.bottom() - 3), img.pixel(r.center().x(), r.top() + 1));
        };
        for (int chosen : {0, 3, 5}) {
            showTab(m, chosen);
            QCOMPARE(tabs->currentIndex(), chosen);
            const auto on = face(chosen);
            for (int i = 0; i < 6; ++i) {
                if (i == chosen) continue;
                const auto off = face(i);
                QVERIFY2(on.first != off.first, qPrintable(QString("tab %1 looks like chosen tab %2").arg(i).arg(chosen)));
                QVERIFY2(on.second != off.second, qPrintable(QString("tab %1 stands as high as tab %2").arg(i).arg(chosen)));
                // Every tab that is not chosen stays 101 pixels wide, so choosing a tab never
                // resizes the others.
                QCOMPARE(tabs->tabRect(i).width(), 101);
            }
        }
    }

    // Every caption of the six tabs and the side panels fits inside its cell, clear of both borders.
    void captionsFitTheirCells()
    {
        Harness h;
        TMainCalc1* m = h.start();
        QStringList clipped;
        int measured = 0;
        for (VclLabel* cell : m->RefCells) {
            if (cell->Tag > 600 || cell->text().isEmpty()) continue;  // personal slots carry the user's titles
            const QFontMetrics fm(cell->font());
            // One pixel is trimmed from each side, so text touching a border counts as clipped.
            const QRect room = cell->contentsRect().adjusted(1, 0, -1, 0);
            const QRect need = fm.boundingRect(room, int(cell->alignment()), cell->text());
            ++measured;
            // Width is measured as a single line of advance. Text wider than the room fails even
            // if it would wrap within the height.
            if (fm.horizontalAdvance(cell->text()) > room.width() || need.height() > room.height())
                clipped << QString("%1 \"%2\" needs %3 of %4 in %5 %6px")
                               .arg(cell->objectName(), cell->text())
                               .arg(fm.horizontalAdvance(cell->text()))
                               .arg(room.width())
                               .arg(QFontInfo(cell->font()).family())
                               .arg(QFontInfo(cell->font()).pixelSize());
        }
        // At least 101 cells must be measured, so a pass cannot come from skipping nearly every
        // cell.
        QVERIFY(measured > 100);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
    }

    // Pictures on or off, canvas shown or hidden: what the screen area shows after a hover.
    void pictureMatrix_data()
    {
        QTest::addColumn<int>("picturesOn");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("formulaPanel");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("shown");  // file in Image1, or "" for unchanged
        QTest::addColumn<bool>("canvasAfter");
        // Start screen 0, drawing canvas 3, electrical text 4.
        QTest::newRow("off, canvas hidden") << 0 << 0 << false << 0 << "Splash1.jpg" << false;
        QTest::newRow("off, canvas shown") << 0 << 3 << false << 0 << "" << true;
        QTest::newRow("on, canvas hidden") << 1 << 0 << false << 0 << "CalcLibrary/EarthP.jpg" << false;
        QTest::newRow("on, over the canvas") << 1 << 3 << false << 0 << "CalcLibrary/EarthP.jpg" << false;
        // Tag 18 is the first entry of page 1 (18 / 18 = 1) and has no picture. Whether the canvas
        // is shown decides between leaving the screen unchanged and turning to the start picture.
        QTest::newRow("on, no picture, canvas shown") << 1 << 3 << false << 18 << "" << true;
        QTest::newRow("on, no picture, canvas hidden") << 1 << 0 << false << 18 << "Splash1.jpg" << false;
        QTest::newRow("on, Sun's radiation") << 1 << 0 << false << 20 << "CalcLibrary/PLSun1.jpg" << false;
        QTest::newRow("on, galactic velocity") << 1 << 0 << false << 211 << "CalcLibrary/PLGVel.jpg" << false;
        QTest::newRow("on, electrical text keeps the screen") << 1 << 4 << false << 0 << "" << false;
        QTest::newRow("on, formula panel keeps the screen") << 1 << 0 << true << 0 << "" << false;
    }
    void pictureMatrix()
    {
        QFETCH(int, picturesOn);
        QFETCH(int, screen);
        QFETCH(bool, formulaPanel);
        QFETCH(int, tag);
        QFETCH(QString, shown);
        QFETCH(bool, canvasAfter);
        Harness h;
        TMainCalc1* m = h.start();
        reveal(m, tag);
        // The screen state is set by hand. Image1 gets the marker, Formula gets a caption and both
        // timers run. The unchanged branch expects all of these untouched, and the other branch
        // expects all of them replaced, cleared or stopped.
        m->ScreenPicturesOn = picturesOn;
        m->ActiveScreen = screen;
        // The canvas and Image1 are set opposite to each other, depending on whether the screen is
        // the drawing screen.
        m->Picture11->setVisible(screen == DrawingScreen);
        m->Image1->setVisible(screen != DrawingScreen);
        if (formulaPanel) m->FormulaPanel->show();
        m->Image1->setPicture(marker());
        m->Formula->setText("caption");
        m->Timer1->start();
        m->Timer2->start();

        hover(m->refCell(tag));
        QCOMPARE(m->InfoLbl->text(), described(tag));
        QCOMPARE(m->ActiveScreen, screen);
        QCOMPARE(!m->Picture11->isHidden(), canvasAfter);
        if (shown.isEmpty()) {
            QCOMPARE(m->Image1->picture(), marker());
            QVERIFY(m->Timer1->isActive());
            QVERIFY(m->Timer2->isActive());
            QCOMPARE(m->Formula->text(), QString("caption"));
        } else {
            QCOMPARE(m->Image1->picture(), loadPicture(h.folder() + shown));
            QVERIFY(!m->Image1->isHidden());
            // When a picture is shown, Image1 takes the canvas's height.
            QCOMPARE(m->Image1->height(), m->Picture11->height());
            QVERIFY(!m->Timer1->isActive());
            QVERIFY(!m->Timer2->isActive());
            QVERIFY(m->Picture1->isHidden() && m->Picture2->isHidden());
            QCOMPARE(m->Formula->text(), QString());
        }
        // RefPicturePath is set only when pictures are on, the tag has a picture and something was
        // shown. For tag 20 it is "/CalcLibrary/" + refPicture(20). The "no picture" rows and the
        // rows that keep the screen expect it empty.
        QCOMPARE(m->RefPicturePath, picturesOn && !refPicture(tag).isEmpty() && !shown.isEmpty()
                                        ? "/CalcLibrary/" + refPicture(tag) : QString());
    }

    // A picture file that is gone is reported once; the description stays, the click still works.
    void missingPictureReportedOnce()
    {
        Harness h;
        // The file is removed before start, so the window never finds it.
        QVERIFY(QFile::remove(h.folder() + "CalcLibrary/EarthP.jpg"));
        TMainCalc1* m = h.start();
        m->ScreenPicturesOn = 1;
        VclLabel* polar = m->refCell(0);
        hover(polar);
        // Three moves over the same entry must produce only one error.
        hover(polar, QPoint(20, 6));
        hover(polar, QPoint(30, 7));
        QCOMPARE(h.platform.count("error:"), 1);
        QVERIFY(h.platform.log.filter("error:").first().contains("EarthP.jpg"));
        QCOMPARE(m->InfoLbl->text(), described(0));

        hover(m->refCell(1));
        // Hovering another entry loads that entry's picture as usual.
        QCOMPARE(m->Image1->picture(), loadPicture(h.folder() + "CalcLibrary/EarthE.jpg"));
        // Back on the polar entry there is no second error. The description is written again, and
        // Image1 keeps the picture from entry 1 because the missing one is not tried again.
        hover(polar);
        QCOMPARE(h.platform.count("error:"), 1);
        QCOMPARE(m->InfoLbl->text(), described(0));
        QCOMPARE(m->Image1->picture(), loadPicture(h.folder() + "CalcLibrary/EarthE.jpg"));
        // The click still puts the entry's value into the readout.
        click(polar);
        QCOMPARE(m->ReadOut->text(), QString("6356800"));
    }

    // With the start picture gone, turning to it is reported once, not on every entry.
    void missingStartPictureReportedOnce()
    {
        Harness h;
        QVERIFY(QFile::remove(h.folder() + "Splash1.jpg"));
        TMainCalc1* m = h.start();
        // Four hovers, with tag 0 twice, each turn toward the start picture, yet only one error is
        // logged.
        for (int tag : {0, 1, 2, 0}) {
            hover(m->refCell(tag));
            QCOMPARE(m->InfoLbl->text(), described(tag));
        }
        QCOMPARE(h.platform.count("error:"), 1);
        QVERIFY(h.platform.log.filter("error:").first().contains("Splash1.jpg"));
    }

    // An entry takes a click as a press and a release of the left button over it.
    void clickNeedsPressAndReleaseOnEntry()
    {
        Harness h;
        TMainCalc1* m = h.start();
        VclLabel* cell = m->refCell(3);
        QTest::mousePress(cell, Qt::LeftButton, {}, kInside);
        // The press is inside the entry but the release lies outside at (-20, -20), so this is no
        // click and the readout stays "0".
        QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(m->ReadOut->text(), QString("0"));
        // A right-button click does not count either.
        click(cell, Qt::RightButton);
        QCOMPARE(m->ReadOut->text(), QString("0"));
        click(cell);
        QCOMPARE(m->ReadOut->text(), QString("695990000"));
    }

    // A formula-sheet entry has no value: its click leaves the readout alone.
    void formulaEntryLeavesReadout()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // Tag 45 puts a value into the readout, which is then replaced by "12" so that any later
        // write would show.
        click(m->refCell(45));
        QCOMPARE(m->ReadOut->text(), QString("299792458"));
        m->ReadOut->setText("12");
        // The formula panel is opened at height 322 and raised, so its sheet entries are on top
        // and reachable. reveal does nothing for tags 400 to 600.
        m->FormulaPanel->resize(m->FormulaPanel->width(), 322);
        m->FormulaPanel->show();
        m->FormulaPanel->raise();
        VclLabel* sheet = m->refCell(401);
        QCOMPARE(sheet->text(), QString("Gravitational Force"));
        hover(sheet);
        click(sheet);
        QCOMPARE(sheet->color(), clr::White);
        QCOMPARE(m->ReadOut->text(), QString("12"));
        // The click records LastRefTag even though it puts no value.
        QCOMPARE(m->LastRefTag, 401);
    }

    // ---- science panels

    void sidePanelsToggle()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->menuItem("Physics1")->trigger();
        QVERIFY(!m->PhysicsPanel->isHidden());
        // An opened side panel gets this fixed geometry. The side controls stay hidden while it is
        // open.
        QCOMPARE(m->PhysicsPanel->geometry(), QRect(5, 9, 149, 322));
        QVERIFY(!sideControlsShown(m));

        m->menuItem("Astronomy1")->trigger();
        QVERIFY(m->PhysicsPanel->isHidden());
        // Opening astronomy closes physics and shrinks it to height 12.
        QCOMPARE(m->PhysicsPanel->height(), 12);
        QVERIFY(!m->AstronomyPanel->isHidden());
        QCOMPARE(m->AstronomyPanel->height(), 322);

        // Closing a panel through its menu item hides it and shows the side controls again. Unlike
        // the close buttons (see closeButtons), it neither changes ActiveScreen nor restarts
        // Timer1.
        const int screen = m->ActiveScreen;
        m->Timer1->stop();
        m->menuItem("Astronomy1")->trigger();
        QVERIFY(m->AstronomyPanel->isHidden());
        QCOMPARE(m->AstronomyPanel->height(), 322);  // only hidden
        QVERIFY(sideControlsShown(m));
        QCOMPARE(m->ActiveScreen, screen);
        QVERIFY(!m->Timer1->isActive());

        // Opening another panel also closes the personal settings panel.
        m->menuItem("Personal1")->trigger();
        // A right click on a personal slot opens the settings panel for that slot.
        click(m->refCell(601), Qt::RightButton);
        QVERIFY(!m->PersonalSettingsPanel->isHidden());
        m->menuItem("Physics1")->trigger();
        QVERIFY(m->PersonalSettingsPanel->isHidden());
        QVERIFY(m->PersonalPanel->isHidden());
        // The personal panel, closed by opening another panel, is also shrunk to height 12.
        QCOMPARE(m->PersonalPanel->height(), 12);
    }

    void openingLeavesFormulaScreen()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // The formula screen is active and the screen before it is the drawing screen. Opening a
        // side panel must return to that screen, hide Picture2 and the formula panel, restart
        // Timer1 and reload IdleCountdown.
        m->ModeBeforeFormulas = DrawingScreen;
        m->ActiveScreen = FormulaScreen;
        m->Picture2->show();
        m->Timer1->stop();
        m->IdleCountdown = 3;
        m->FormulaPanel->resize(m->FormulaPanel->width(), 322);
        m->FormulaPanel->show();
        m->menuItem("Astronomy1")->trigger();
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
        QVERIFY(m->Picture2->isHidden());
        QVERIFY(m->FormulaPanel->isHidden());
        QCOMPARE(m->FormulaPanel->height(), 322);  // the formula list keeps its height
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(m->IdleCountdown, m->IdleReload);
    }

    void closeButtons_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("button");
        QTest::newRow("astronomy") << "Astronomy1" << "AstroCloseButt";
        QTest::newRow("physics") << "Physics1" << "PhysCloseButt";
        QTest::newRow("personal") << "Personal1" << "PersCloseButt";
        // The formula list has no menu item, so this row opens the panel by hand and closes it
        // with Button1.
        QTest::newRow("formula list") << "" << "Button1";
    }
    void closeButtons()
    {
        QFETCH(QString, menu);
        QFETCH(QString, button);
        Harness h;
        TMainCalc1* m = h.start();
        m->ActiveScreen = DrawingScreen;  // the formula panel was never opened: back to the start screen
        if (menu.isEmpty()) {
            m->FormulaPanel->resize(m->FormulaPanel->width(), 322);
            m->FormulaPanel->show();
        } else {
            m->menuItem(menu)->trigger();
        }
        // The timer is stopped and the countdown changed, so the checks below prove that the close
        // button restarted the timer and reloaded the countdown.
        m->Timer1->stop();
        m->IdleCountdown = 7;
        auto* close = m->findChild<VclButton*>(button);
        QVERIFY(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(m->ActiveScreen, int(StartScreen));
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(m->IdleCountdown, m->IdleReload);
        QVERIFY(sideControlsShown(m));
        for (VclPanel* p : {m->AstronomyPanel, m->PhysicsPanel, m->PersonalPanel, m->FormulaPanel}) QVERIFY(p->isHidden());
    }

    // ---- personal slots

    // Slot 605 holds "Old" = 7; the settings panel is opened on it and Update pressed.
    void personalUpdate_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("recalled");
        QTest::newRow("plain number") << "Pi" << "3.14159" << true << "Pi" << "3.14159" << "3.14159";
        QTest::newRow("exponent form") << "Tiny" << "1.5E-7" << true << "Tiny" << "1.5E-7" << "1.5E-7";
        QTest::newRow("negative") << "Neg" << "-2.5" << true << "Neg" << "-2.5" << "-2.5";
        // A lower-case exponent is accepted. The hint keeps the typed text, while the recalled
        // value is "1000".
        QTest::newRow("lower-case exponent") << "Kilo" << "1e3" << true << "Kilo" << "1e3" << "1000";
        // An empty value or exactly "0" stores 0 and clears the title, but "0.0" keeps it. The
        // title check goes by the typed text, not by the number.
        QTest::newRow("empty value stores 0, clears title") << "Keep" << "" << true << "" << "0" << "0";
        QTest::newRow("exact 0 clears title") << "Keep" << "0" << true << "" << "0" << "0";
        QTest::newRow("0.0 keeps title") << "Keep" << "0.0" << true << "Keep" << "0.0" << "0";
        QTest::newRow("empty title") << "" << "5" << true << "" << "5" << "5";
        // Rejected rows leave the slot at "Old" and 7, keep the settings panel open and log
        // exactly one error.
        QTest::newRow("letters") << "New" << "abc" << false << "Old" << "7" << "7";
        QTest::newRow("two points") << "New" << "1.2.3" << false << "Old" << "7" << "7";
        QTest::newRow("comma") << "New" << "1,5" << false << "Old" << "7" << "7";
        QTest::newRow("overflow") << "New" << "1E999" << false << "Old" << "7" << "7";
        QTest::newRow("infinity") << "New" << "INF" << false << "Old" << "7" << "7";
        QTest::newRow("not a number") << "New" << "NAN" << false << "Old" << "7" << "7";
    }
    void personalUpdate()
    {
        QFETCH(QString, title);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, recalled);
        Harness h;
        TMainCalc1* m = h.start();
        // Index 4 is slot 605, counting from 601 at index 0.
        m->setPersonalTitle(4, "Old");
        m->setPersonalHint(4, "7");
        m->setPersonalValue(4, 7);
        m->menuItem("Personal1")->trigger();
        VclLabel* slot = m->refCell(605);
        // The object name pins tag 605 to a fixed cell.
        QCOMPARE(slot->objectName(), QString("StaticText128"));
        click(slot, Qt::RightButton);
        QVERIFY(m->PersonalSettingsPanel->isVisible());
        QCOMPARE(m->NewTitleEdit->text(), QString("Old"));
        QCOMPARE(m->NewValueEdit->text(), QString("7"));

        m->NewTitleEdit->clear();
        QTest::keyClicks(m->NewTitleEdit, title);
        m->NewValueEdit->clear();
        QTest::keyClicks(m->NewValueEdit, value);
        QTest::mouseClick(m->PersonalUpdateButt, Qt::LeftButton);

        QCOMPARE(slot->text(), caption);
        QCOMPARE(slot->toolTip(), hint);
        QCOMPARE(m->personalTitle(4), caption);
        QCOMPARE(m->personalHint(4), hint);
        QCOMPARE(m->PersonalSettingsPanel->isHidden(), accepted);
        QCOMPARE(h.platform.count("error:"), accepted ? 0 : 1);
        // The error text quotes the typed value exactly: for "abc" it reads error:'abc' is not a
        // valid floating point value.
        if (!accepted) QCOMPARE(h.platform.log.filter("error:").first(), "error:'" + value + "' is not a valid floating point value");
        // The readout is set to "x" so that the recall by a left click is visible.
        m->ReadOut->setText("x");
        click(slot);
        QCOMPARE(m->ReadOut->text(), recalled);
    }

    // A blank slot offers the readout; the stored value comes back on a left click.
    void blankSlotOffersReadout()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->ReadOut->setText("42");
        m->menuItem("Personal1")->trigger();
        VclLabel* slot = m->refCell(601);
        click(slot, Qt::RightButton);
        // A blank slot starts with an empty title and the readout's text as its value.
        // EditedPersonalSlot records slot 601.
        QCOMPARE(m->NewTitleEdit->text(), QString());
        QCOMPARE(m->NewValueEdit->text(), QString("42"));
        QCOMPARE(m->EditedPersonalSlot, 601);
        QTest::keyClicks(m->NewTitleEdit, "Answer");
        QTest::mouseClick(m->PersonalUpdateButt, Qt::LeftButton);
        QCOMPARE(m->personalValue(0), 42.0);
        QCOMPARE(slot->text(), QString("Answer"));
        m->ReadOut->setText("0");
        click(slot);
        QCOMPARE(m->ReadOut->text(), QString("42"));
        // The left click on the slot also records it as HoverTag.
        QCOMPARE(m->HoverTag, 601);
    }

    // The settings panel updates the slot it was opened for, whatever the mouse did since,
    // also after the personal panel was closed.
    void updateGoesToOpenedSlot()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->menuItem("Personal1")->trigger();
        // The panel is opened for slot 603 (index 2). Then slot 604 (index 3) is hovered and
        // becomes HoverTag.
        click(m->refCell(603), Qt::RightButton);
        hover(m->refCell(604));
        QCOMPARE(m->refCell(604)->color(), clr::White);
        QCOMPARE(m->HoverTag, 604);
        // The personal panel's close button hides that panel but leaves the settings panel open.
        QTest::mouseClick(m->PersCloseButt, Qt::LeftButton);
        QVERIFY(m->PersonalPanel->isHidden());
        QVERIFY(!m->PersonalSettingsPanel->isHidden());
        m->NewTitleEdit->setText("g");
        m->NewValueEdit->setText("9.80665");
        QTest::mouseClick(m->PersonalUpdateButt, Qt::LeftButton);
        // The update goes to index 2, for which the panel was opened. Index 3, hovered last, keeps
        // an empty title and 0.
        QCOMPARE(m->personalTitle(2), QString("g"));
        QCOMPARE(m->personalValue(2), 9.80665);
        QCOMPARE(m->personalTitle(3), QString());
        QCOMPARE(m->personalValue(3), 0.0);
    }

    // Slots are highlighted like entries but have no description; "Close" only hides the panel.
    void slotHoverAndClose()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->menuItem("Personal1")->trigger();
        hover(m->refCell(610));
        QCOMPARE(m->refCell(610)->color(), clr::White);
        // Slots save BtnFace as their colour, unlike the yellow of table entries.
        QCOMPARE(m->SavedTextColor, clr::BtnFace);
        QCOMPARE(m->InfoLbl->text(), QString());
        // Point (1, 100) of the personal panel is background. Leaving the slot restores BtnFace.
        hover(m->PersonalPanel, QPoint(1, 100));
        QCOMPARE(m->refCell(610)->color(), clr::BtnFace);
        click(m->refCell(610), Qt::RightButton);
        // PersonalCloseButt belongs to the settings panel and hides only that panel. PersCloseButt
        // closes the whole personal panel.
        QTest::mouseClick(m->PersonalCloseButt, Qt::LeftButton);
        QVERIFY(m->PersonalSettingsPanel->isHidden());
        QVERIFY(!m->PersonalPanel->isHidden());
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestReference in turn.
QTEST_MAIN(TestReference)
#include "test_reference.moc"
