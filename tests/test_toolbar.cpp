/*
 * Drives the drawing toolbar of the main window through real mouse presses and checks what each
 * press leaves behind: the chosen tool number, which glyph each button shows, the drawing list's
 * records, the prompt text and the Solv and data colours. Each test gets its own harness from init
 * and loses it in cleanup, so no state carries from one test to the next. The helpers are used
 * together: press reaches a button by object name, shows compares its glyph with a picture loaded
 * through file, and drag draws on the canvas.
 */
#include <QtTest>
#include <memory>

#include "platform/pictures.h"
#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {
constexpr TColor kBack = testdraw::Background;
// Font colour that BitBtn17 and BitBtn21 show while Solv or data mode is on; both read 0 when it
// is off.
constexpr TColor kSolvOn = 36864;
// The closing marker of a drawing list; insertsAppendOneRecordEach expects it right after the last
// record's CR LF.
const QByteArray kEnd("[\xFF]", 3);
}  // namespace

class TestToolbar : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    TMainCalc1* m = nullptr;

    // Searches only the children of CalcPanel2, so it returns null for a name that panel does not
    // hold; buttonsAsDesigned checks for that before using the result.
    VclButton* button(const char* name) { return m->CalcPanel2->findChild<VclButton*>(name); }
    // Sends both the press and the release, so the test holds whatever state the button leaves
    // once the click is complete.
    void press(const char* name, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(button(name), b);
        QTest::mouseRelease(button(name), b);
    }
    // Converted to RGB32 so that glyphShows and the pixel counts compare every picture in the same
    // format, whatever format the picture file is stored in.
    QImage file(const QString& glyph) { return loadPicture(h->folder() + "BmpFiles/" + glyph).convertToFormat(QImage::Format_RGB32); }
    bool shows(const char* name, const QString& glyph) { return glyphShows(button(name), file(glyph)); }
    // A move with no button held first reaches the canvas at the start point, as a real pointer
    // would before pressing. The second move reports the left button as held, so the canvas sees a
    // drag. For example, a line drag from (20,20) to (60,30) records [60][30][20][20]: the end
    // point comes first.
    void drag(QPoint from, QPoint to)
    {
        QMouseEvent arrive(QEvent::MouseMove, QPointF(from), QPointF(from), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m->Picture11, &arrive);
        QTest::mousePress(m->Picture11, Qt::LeftButton, {}, from);
        QMouseEvent held(QEvent::MouseMove, QPointF(to), QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m->Picture11, &held);
        QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, to);
    }

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        m = h->start();
    }
    void cleanup()
    {
        // The harness is dropped before m is cleared, so no test can reach a window left over from
        // the test before it.
        h.reset();
        m = nullptr;
    }

    void buttonsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QRect>("at");
        // Buttons are out of tag order, and some tags are absent (11, 13, 14, 17 and 24 to 31), so
        // each row names its own tag.
        const struct {
            const char* name;
            int tag;
            const char* hint;
            int x, y;
        } rows[] = {{"BitBtn4", 0, "Image selector", 112, 4},
                    {"BitBtn8", 1, "Image Move", 112, 32},
                    {"BitBtn12", 2, "Draw Line image", 112, 60},
                    {"BitBtn16", 3, "Draw Square image", 112, 88},
                    {"BitBtn20", 4, "Toggle Fill mode On/Off", 112, 116},
                    {"BitBtn24", 5, "Draw Circle image", 76, 116},
                    {"BitBtn3", 6, "Draw Hyerbola", 76, 4},
                    {"BitBtn7", 7, "Draw Hyperbola", 76, 32},
                    {"BitBtn11", 8, "Draw Parabola", 76, 60},
                    {"BitBtn15", 9, "Draw Triangle image", 40, 116},
                    {"BitBtn19", 10, "Draw Ellipse image", 76, 88},
                    {"BitBtn6", 12, "Rotate Hexagon", 40, 60},
                    {"BitBtn14", 15, "Draw Hexagon image", 40, 88},
                    {"BitBtn18", 16, "Erase current selected image", 4, 116},
                    {"BitBtn1", 18, "", 4, 32},
                    {"BitBtn5", 19, "Draw Text image", 40, 32},
                    {"BitBtn9", 20, "Sound ON/OFF", 4, 60},
                    {"BitBtn13", 21, "Display Screen Pictures ON/OFF", 4, 88},
                    {"BitBtn17", 22, "Show selected intersections", 4, 144},
                    {"BitBtn21", 23, "", 4, 172},
                    {"BitBtn23", 32, "Forward through images", 112, 144},
                    {"BitBtn22", 33, "Back through images", 40, 144}};
        for (const auto& r : rows) {
            // Only the two text buttons, tags 22 and 23, are one pixel larger each way. BitBtn17
            // expects QRect(4,144,34,26), while BitBtn4 expects QRect(112,4,33,25).
            const bool text = r.tag == 22 || r.tag == 23;
            QTest::newRow(r.name) << r.name << r.tag << r.hint << QRect(r.x, r.y, text ? 34 : 33, text ? 26 : 25);
        }
    }
    void buttonsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(int, tag);
        QFETCH(QString, hint);
        QFETCH(QRect, at);
        VclButton* b = button(name.toLatin1().constData());
        QVERIFY(b);
        QCOMPARE(b->Tag, tag);
        QCOMPARE(b->toolTip(), hint);
        QCOMPARE(b->geometry(), at);
        // Tags 20 and 21 (sound and screen pictures) may have neither an icon nor text; every
        // other button has to show one of them.
        QVERIFY(!b->icon().isNull() || !b->text().isEmpty() || tag == 20 || tag == 21);
    }

    // Every glyph pair exists, and the chosen picture is plainly another picture.
    void glyphPairsDiffer()
    {
        for (const char* base : {"Pointer", "Move", "Line", "Box", "Circle", "Para3", "Para2", "Para1", "Triangle", "Elipse",
                                 "Rotate", "Hex", "Eraser", "Colr1", "Text", "Box2"}) {
            const QImage plain = file(QString(base) + ".bmp"), chosen = file(QString(base) + "1.bmp");
            QVERIFY2(!plain.isNull() && !chosen.isNull(), base);
            QCOMPARE(plain.size(), chosen.size());
            int differing = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) differing += plain.pixel(x, y) != chosen.pixel(x, y);
            // Integer division: in a 16 by 16 glyph, more than 64 pixels must differ.
            QVERIFY2(differing > plain.width() * plain.height() / 4, base);
        }
    }

    void startsWithThePointerTool()
    {
        QVERIFY(shows("BitBtn4", "Pointer1.bmp"));
        QVERIFY(shows("BitBtn12", "Line.bmp"));
        QVERIFY(shows("BitBtn20", "Box2.bmp"));
        QCOMPARE(m->PointerToolUsed, 1);
        QCOMPARE(m->CurrentTool, 1);
        QCOMPARE(m->PreviousTool, 1);
        QCOMPARE(m->BitBtn17->fontColor(), 0);
        QCOMPARE(m->ActiveScreen, int(StartScreen));
    }

    // The press chooses, with any mouse button; the chosen picture moves along.
    void pressChoosesTheTool()
    {
        // A right-button press still chooses. On the buttons checked here the tool number is the
        // tag plus one: BitBtn12 has tag 2 and gives tool 3.
        press("BitBtn12", Qt::RightButton);
        QCOMPARE(m->CurrentTool, 3);
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
        QVERIFY(m->Picture11->isVisibleTo(m));
        QVERIFY(shows("BitBtn12", "Line1.bmp"));
        QVERIFY(shows("BitBtn4", "Pointer.bmp"));
        press("BitBtn19");
        QCOMPARE(m->CurrentTool, 11);
        QVERIFY(shows("BitBtn19", "Elipse1.bmp"));
        QVERIFY(shows("BitBtn12", "Line.bmp"));
        // Tags past the tools keep the tool and show no chosen picture.
        press("BitBtn22");
        QCOMPARE(m->CurrentTool, 11);
        QVERIFY(shows("BitBtn19", "Elipse.bmp"));
    }

    void fillToggleKeepsTheTool()
    {
        press("BitBtn24");
        // The fill toggle switches FillMode between "W" and "S" and leaves the circle tool (tag 5,
        // tool 6) chosen.
        press("BitBtn20");
        QCOMPARE(m->Shape.FillMode, QString("S"));
        QCOMPARE(m->CurrentTool, 6);
        QVERIFY(shows("BitBtn20", "Box21.bmp"));
        QVERIFY(shows("BitBtn24", "Circle1.bmp"));
        press("BitBtn20");
        QCOMPARE(m->Shape.FillMode, QString("W"));
        QCOMPARE(m->CurrentTool, 6);
        QVERIFY(shows("BitBtn20", "Box2.bmp"));
    }

    // A missing picture does not stop the change of tool.
    void missingGlyphCompletesTheChange()
    {
        // The harness is rebuilt so the glyph files can be removed before start loads any of them.
        h.reset();
        h = std::make_unique<Harness>();
        QFile::remove(h->folder() + "BmpFiles/Line1.bmp");
        QFile::remove(h->folder() + "BmpFiles/Pointer.bmp");
        m = h->start();
        press("BitBtn12");
        QCOMPARE(m->CurrentTool, 3);
        QVERIFY(m->Picture11->isVisibleTo(m));
        drag({20, 20}, {60, 30});
        QCOMPARE(m->ShapeCount, 1);
        QVERIFY(m->DrawingList.startsWith(":(1)[LINE][60][30][20][20]"));
    }

    void insertsAppendOneRecordEach_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("hyperbola") << "BitBtn3" << QByteArray(":(1)[HYPER][160][160][300][200][0][0][0][0][0][0][0][0][16777215][9153434][W]");
        QTest::newRow("equilateral") << "BitBtn7" << QByteArray(":(1)[HYPER1][160][160][50][0][0][0][0][0][0][0][0][0][16777215][9153434][W]");
        QTest::newRow("parabola") << "BitBtn11" << QByteArray(":(1)[PARABOLA][160][160][0][0][5][0][0][0][-50][-125][0][0][16777215][9153434][W]");
    }
    void insertsAppendOneRecordEach()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        // Choosing the line tool first moves the chosen glyph away from the pointer, so the check
        // at 828 shows that the insert put the pointer tool back.
        press("BitBtn12");
        press(name.toLatin1().constData());
        QCOMPARE(m->ShapeCount, 1);
        QCOMPARE(m->DrawingList, start + "\r\n" + kEnd);
        QVERIFY(shows("BitBtn4", "Pointer1.bmp"));
        // Each insert button goes back to its plain glyph, chosen by its tag: 6 is Para3, 7 is
        // Para2 and 8 is Para1.
        QVERIFY(shows(name.toLatin1().constData(), QString(button(name.toLatin1().constData())->Tag == 6 ? "Para3.bmp"
                                                          : button(name.toLatin1().constData())->Tag == 7 ? "Para2.bmp"
                                                                                                           : "Para1.bmp")));
        QCOMPARE(m->PointerToolUsed, 1);
        // The curve is on the canvas in the pen colour, with its centre dot.
        int pen = 0;
        // Counts pixels in the default pen colour within the 320 by 320 area. The inserted records
        // start at centre [160][160], which the dot check at 838 reads.
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x) pen += m->Picture11->canvas().pixel(x, y) == 16777215;
        QVERIFY(pen > 50);
        QCOMPARE(m->Picture11->canvas().pixel(160, 160), 1114353);
    }

    void eraseAsksForASelectionThenErases()
    {
        press("BitBtn12");
        drag({20, 20}, {60, 30});
        drag({100, 100}, {200, 150});
        QCOMPARE(m->ShapeCount, 2);
        // With nothing selected, the first press only asks for a selection and switches to tool 17
        // (tag 16 plus one); no shape is removed.
        press("BitBtn18");
        QCOMPARE(m->TotalStrg2->toPlainText(), QString(" Please select image To be DELETED\n"));
        QVERIFY(m->TotalStrg2->isVisibleTo(m));
        QVERIFY(shows("BitBtn4", "Pointer1.bmp"));
        QCOMPARE(m->CurrentTool, 17);
        QCOMPARE(m->ShapeCount, 2);

        m->SelectedShape = 1;  // as a press on its handle leaves it
        press("BitBtn18");
        QCOMPARE(m->ShapeCount, 1);
        // The first shape is erased, so the list now starts with the second drag's record.
        QVERIFY(m->DrawingList.startsWith(":(1)[LINE][200][150][100][100]"));
        QVERIFY(m->InfoLbl->text().endsWith(" Deleted successfully"));
        QVERIFY(!m->TotalStrg2->isVisibleTo(m));
        QCOMPARE(m->SelectedShape, 0);
        QCOMPARE(m->MoveMode, 0);
    }

    void solvModeStartsAfreshAndEndsAtTheNextPress()
    {
        press("BitBtn12");
        drag({20, 20}, {60, 30});
        press("BitBtn17");
        QCOMPARE(m->BitBtn17->fontColor(), kSolvOn);
        QCOMPARE(m->BitBtn21->fontColor(), kSolvOn);
        QCOMPARE(m->SolvShapeCount, 1);
        QCOMPARE(m->TotalStrg2->toPlainText(), QString(" Please select first image for intersection i.e. Line-Circle\n"));
        QVERIFY(m->TotalStrg2->isVisibleTo(m));
        QVERIFY(shows("BitBtn4", "Pointer1.bmp"));

        // A second press recounts the shapes from the drawing and clears the pending intersection,
        // and Solv stays on.
        m->ShapeCount = 5;  // the solver's search leaves its own count
        m->IntersectPending = 1;
        press("BitBtn17");
        QCOMPARE(m->ShapeCount, 1);
        QCOMPARE(m->IntersectPending, 0);
        QCOMPARE(m->BitBtn17->fontColor(), kSolvOn);
        QVERIFY(m->TotalStrg2->isVisibleTo(m));

        // Any tool press ends Solv, turning off both colours and hiding the prompt.
        press("BitBtn12");
        QCOMPARE(m->BitBtn17->fontColor(), 0);
        QCOMPARE(m->BitBtn21->fontColor(), 0);
        QVERIFY(!m->TotalStrg2->isVisibleTo(m));
        QCOMPARE(m->CurrentTool, 3);
    }

    void dataToggle()
    {
        press("BitBtn21");
        QCOMPARE(m->DataMode, 1);
        QCOMPARE(m->BitBtn21->fontColor(), kSolvOn);
        QCOMPARE(m->TotalStrg2->toPlainText(), QString(" Please select image \n"));
        QVERIFY(shows("BitBtn4", "Pointer1.bmp"));
        press("BitBtn21");
        QCOMPARE(m->DataMode, 0);
        QCOMPARE(m->BitBtn21->fontColor(), 0);
        // With Solv on, the press ends Solv and the toggle works as usual.
        press("BitBtn17");
        // With Solv on, this press both ends Solv and turns data mode on, so BitBtn17 reads 0
        // while DataMode reads 1.
        press("BitBtn21");
        QCOMPARE(m->BitBtn17->fontColor(), 0);
        QCOMPARE(m->DataMode, 1);
    }

    void swatchesTakeTheDialogsColour()
    {
        // The answers are used in the order the dialogs open: blue, then a cancel, then green for
        // the right-button press.
        h->platform.colorAnswers = {TColor(0x0000FF), std::nullopt, TColor(0x00FF00)};
        QTest::mousePress(m->PenColr, Qt::LeftButton);
        QCOMPARE(m->PenColor, 0x0000FF);
        QCOMPARE(m->PenColr->color(), 0x0000FF);
        QCOMPARE(m->Picture11->canvas().pen.color, 0x0000FF);
        QTest::mousePress(m->FillColr, Qt::LeftButton);  // cancelled
        QCOMPARE(m->FillColor, 0);
        QCOMPARE(m->FillColr->color(), 0);
        QTest::mousePress(m->FillColr, Qt::RightButton);
        QCOMPARE(m->FillColor, 0x00FF00);
        QCOMPARE(m->FillColr->color(), 0x00FF00);
        QCOMPARE(h->platform.count("colordialog"), 3);
        // The next shape is drawn in them.
        press("BitBtn20");
        press("BitBtn16");
        drag({40, 40}, {80, 70});
        // The pen and fill swatches (0x0000FF = 255 and 0x00FF00 = 65280) and fill mode "S" end up
        // in the new square's record.
        QVERIFY(m->DrawingList.contains("[255][65280][S]"));
    }

    void colourButtonWithoutEditorChangesNothing()
    {
        h->platform.colorAnswers = {TColor(0x123456)};
        // Without the text editor open, BitBtn1 still opens the colour dialog, but the answer
        // reaches neither swatch.
        press("BitBtn1");
        QCOMPARE(h->platform.count("colordialog"), 1);
        QCOMPARE(m->PenColor, 16777215);
        QCOMPARE(m->PenColr->color(), 16777215);
        QCOMPARE(m->FillColor, 0);
    }

    // The sound and screen-picture buttons run their switches; the canvas stays as it was.
    void switchButtonsKeepTheTool()
    {
        // The square tool (tag 3, tool 4) stays chosen across both switch buttons, and a drag
        // still adds a shape.
        press("BitBtn16");
        press("BitBtn9");
        press("BitBtn13");
        QCOMPARE(m->CurrentTool, 4);
        drag({40, 40}, {80, 70});
        QCOMPARE(m->ShapeCount, 1);
    }

    void ellipseToolKeepsAnOpenTextFrame()
    {
        // The text tool opens the text frame, and choosing the ellipse tool afterwards leaves it
        // open.
        press("BitBtn5");
        QVERIFY(m->TextFrame->isVisibleTo(m));
        press("BitBtn19");
        QVERIFY(m->TextFrame->isVisibleTo(m));
        QCOMPARE(m->CurrentTool, 11);
    }
};

QTEST_MAIN(TestToolbar)
#include "test_toolbar.moc"
