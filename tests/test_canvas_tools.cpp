#include <QtTest>
#include <memory>

#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {
constexpr TColor kBack = testdraw::Background;
constexpr TColor kGrey = 8421504;
constexpr TColor kWhite = 16777215;
constexpr TColor kRed = 0x0000FF;
const QByteArray& kEnd = testdraw::End;

// A move with buttons held, which the test library's own move does not send.
void moveHeld(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::LeftButton) { mouseOver(w, at, held); }

QByteArray record(const char* fields) { return testdraw::drawingOf({testdraw::record(1, fields)}); }
}  // namespace

class TestCanvasTools : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    TMainCalc1* m = nullptr;

    VclButton* tool(const char* name) { return m->CalcPanel2->findChild<VclButton*>(name); }
    void choose(const char* name) { clickTool(m, name); }
    TColor px(int x, int y) { return m->Picture11->canvas().pixel(x, y); }
    // The pointer arrives at the press point first, as a hand on the mouse brings it there.
    void press(QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        moveHeld(m->Picture11, at, Qt::NoButton);
        QTest::mousePress(m->Picture11, b, {}, at);
    }
    void drag(QPoint from, QPoint to, int steps = 4)
    {
        press(from);
        for (int i = 1; i <= steps; ++i) moveHeld(m->Picture11, from + (to - from) * i / steps);
        QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, to);
    }
    void click(QPoint at) { clickCanvas(m, at); }
    void emptyDrawing()
    {
        m->DrawingList = QByteArray(1, char(0xFF));
        m->ShapeCount = 0;
        m->SelectedShape = 0;
        m->FillImage(m->Picture11, kBack);
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<Harness>();
        m = h->start();
    }
    void init()
    {
        choose("BitBtn4");
        emptyDrawing();
        m->Shape.FillMode = "W";
        m->PenColr->setColor(kWhite);
        m->InfoLbl->setText("");
    }

    // Each tool drawn with the mouse stores its record, and the redraw shows it.
    void drawsEachKind_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QPoint>("drawnAt");  // a pixel of the stored shape in its pen colour
        QTest::newRow("line") << "BitBtn12" << QPoint(100, 100) << QPoint(150, 120)
                              << record("[LINE][150][120][100][100][0][0][0][0][0][0][0][0][16777215][9153434][W]")
                              << QPoint(110, 104);
        QTest::newRow("rectangle") << "BitBtn16" << QPoint(100, 100) << QPoint(150, 120)
                                   << record("[SQUARE][150][120][100][100][0][0][0][0][0][0][0][0][16777215][9153434][W]")
                                   << QPoint(125, 100);
        // The circle's box is the press point plus and minus the radius 50.
        QTest::newRow("circle") << "BitBtn24" << QPoint(100, 100) << QPoint(130, 140)
                                << record("[CIRCLE][50][50][150][150][50][50][0][0][0][0][30][0][16777215][9153434][W]")
                                << QPoint(100, 50);
        QTest::newRow("ellipse") << "BitBtn19" << QPoint(100, 100) << QPoint(151, 121)
                                 << record("[ELLIPSE][151][121][100][100][25][10][0][0][0][0][0][0][16777215][9153434][W]")
                                 << QPoint(125, 100);
        // Top vertex straight above the press point, the others at 30 and 150 degrees.
        QTest::newRow("triangle") << "BitBtn15" << QPoint(160, 160) << QPoint(160, 100)
                                  << record("[TRIANGLE][160][160][60][60][160][100][211][190][108][190][0][0][16777215][9153434][W]")
                                  << QPoint(160, 190);
        QTest::newRow("hexagon") << "BitBtn14" << QPoint(160, 160) << QPoint(200, 160)
                                 << record("[HEXAGON][160][160][40][6][0][0][0][0][15][0][30][6][16777215][9153434][W]")
                                 << QPoint(170, 198);
    }
    void drawsEachKind()
    {
        QFETCH(QString, button);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QByteArray, expected);
        QFETCH(QPoint, drawnAt);
        choose(button.toLatin1().constData());
        drag(from, to);
        QCOMPARE(m->DrawingList, expected);
        QCOMPARE(m->ShapeCount, 1);
        QVERIFY(m->menuItem("SaveGraphicsFile1")->isEnabled());
        // The outline runs near the pixel given (a hexagon edge or a curve may be one off).
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) found |= px(drawnAt.x() + dx, drawnAt.y() + dy) == kWhite;
        QVERIFY(found);
    }

    void filledAndColouredShapesTakeTheSwatches()
    {
        choose("BitBtn20");  // fill on
        QCOMPARE(m->Shape.FillMode, QString("S"));
        m->PenColr->setColor(kRed);
        m->FillColr->setColor(0x00FF00);
        choose("BitBtn16");
        drag({40, 40}, {80, 70});
        QCOMPARE(m->DrawingList, record("[SQUARE][80][70][40][40][0][0][0][0][0][0][0][0][255][65280][S]"));
        QCOMPARE(px(50, 50), TColor(0x00FF00));
        QCOMPARE(px(40, 55), kRed);
    }

    // A click, a double click, and a press and release of the right button store nothing,
    // whatever the tool drew before.
    void aClickStoresNothing()
    {
        for (const char* b : {"BitBtn12", "BitBtn15", "BitBtn14", "BitBtn24"}) {
            emptyDrawing();
            choose(b);
            drag({60, 60}, {90, 100});
            QCOMPARE(m->ShapeCount, 1);
            const QByteArray one = m->DrawingList;
            click({200, 200});
            QTest::mouseDClick(m->Picture11, Qt::LeftButton, {}, QPoint(220, 220));
            QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, QPoint(220, 220));
            press({240, 240}, Qt::RightButton);
            QTest::mouseRelease(m->Picture11, Qt::RightButton, {}, QPoint(240, 240));
            QCOMPARE(m->ShapeCount, 1);
            QCOMPARE(m->DrawingList, one);
        }
    }

    // After the rotate or the move tool, every drawing tool draws again.
    void drawingToolsLeaveRotateAndMove_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("drawing");
        for (const char* before : {"BitBtn6", "BitBtn8"})
            for (const char* drawing : {"BitBtn12", "BitBtn16", "BitBtn24", "BitBtn19", "BitBtn15", "BitBtn14"})
                QTest::addRow("%s then %s", before, drawing) << before << drawing;
    }
    void drawingToolsLeaveRotateAndMove()
    {
        QFETCH(QString, before);
        QFETCH(QString, drawing);
        choose(before.toLatin1().constData());
        choose(drawing.toLatin1().constData());
        QCOMPARE(m->RotateMode, 0);
        QCOMPARE(m->MoveMode, 0);
        drag({100, 100}, {140, 150});
        QCOMPARE(m->ShapeCount, 1);
    }

    void coordinateReadout_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("shown");
        QTest::newRow("origin") << QPoint(160, 160) << "X = 0.000   Y = 0.000";
        QTest::newRow("top left") << QPoint(0, 0) << "X = -16.000   Y = 16.000";
        QTest::newRow("bottom right") << QPoint(319, 319) << "X = 15.9   Y = -15.9";
        QTest::newRow("a unit off") << QPoint(175, 143) << "X = 1.5   Y = 1.7";
    }
    void coordinateReadout()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, shown);
        QTest::mouseMove(m->Picture11, at);
        moveHeld(m->Picture11, at, Qt::NoButton);
        QCOMPARE(m->MemLabel->text(), shown);
        QVERIFY(!m->MemLabel->isHidden());
    }

    // The cursor follows the dot colours under the pointer; a press on a dot takes the
    // pointer tool and stores nothing.
    void cursorOverHandleDots()
    {
        m->DrawingList = record("[LINE][200][100][100][100][0][0][0][0][0][0][0][0][16777215][9153434][W]");
        m->ShapeCount = 1;
        m->RedrawAllShapes();
        const struct {
            QPoint at;
            Qt::CursorShape cursor;
        } cases[] = {{{100, 100}, Qt::SizeAllCursor}, {{200, 100}, Qt::SizeAllCursor},
                     {{150, 100}, Qt::DragMoveCursor}, {{150, 200}, Qt::CrossCursor}, {{130, 100}, Qt::CrossCursor}};
        for (const auto& c : cases) {
            moveHeld(m->Picture11, c.at, Qt::NoButton);
            QCOMPARE(m->Picture11->cursor().shape(), c.cursor);
        }
        choose("BitBtn12");
        moveHeld(m->Picture11, {150, 100}, Qt::NoButton);
        QTest::mousePress(m->Picture11, Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(m->CurrentTool, 1);
        QCOMPARE(m->PointerToolUsed, 1);
        moveHeld(m->Picture11, {170, 130});
        QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, QPoint(170, 130));
        QCOMPARE(m->ShapeCount, 1);
    }

    void crossHairSparesTheDrawing()
    {
        m->DrawingList = record("[LINE][200][50][200][250][0][0][0][0][0][0][0][0][255][9153434][W]");
        m->ShapeCount = 1;
        m->RedrawAllShapes();
        press({120, 130});
        for (int x = 1; x < 320; ++x) {
            if (x == 200) QCOMPARE(px(x, 130), kRed);
            else if (x != 120) QCOMPARE(px(x, 130), kGrey);
        }
        QCOMPARE(px(120, 20), kGrey);
        QCOMPARE(px(0, 130), kBack);  // the row starts at x = 1
        QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, QPoint(120, 130));
        for (int x = 0; x < 320; ++x) QVERIFY(px(x, 130) != kGrey);
        for (int y = 0; y < 320; ++y) QVERIFY(px(120, y) != kGrey);
        QCOMPARE(px(200, 130), kRed);
        QCOMPARE(m->ShapeCount, 1);
    }

    // The band of the line follows the pointer: the previous one is erased to the background.
    void rubberBandFollowsThePointer()
    {
        choose("BitBtn12");
        press({50, 50});
        moveHeld(m->Picture11, {150, 50});
        QCOMPARE(px(100, 50), kWhite);
        moveHeld(m->Picture11, {50, 150});
        QCOMPARE(px(100, 50), kBack);
        QCOMPARE(px(50, 100), kWhite);
        QCOMPARE(m->Shape.CurrentShapeKind, QString("LINE"));
        QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, QPoint(50, 150));
        QCOMPARE(m->DrawingList, record("[LINE][50][150][50][50][0][0][0][0][0][0][0][0][16777215][9153434][W]"));
    }

    // With the button held the pointer may leave the canvas: the band and the record follow
    // it there, and nothing reads or writes outside the picture.
    void dragBeyondTheCanvas()
    {
        choose("BitBtn12");
        press({300, 300});
        moveHeld(m->Picture11, {360, 330});
        moveHeld(m->Picture11, {420, -40});
        QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, QPoint(420, -40));
        QCOMPARE(m->DrawingList, record("[LINE][420][-40][300][300][0][0][0][0][0][0][0][0][16777215][9153434][W]"));
        QCOMPARE(m->MemLabel->text(), QString("X = 26.000   Y = 20.000"));
        choose("BitBtn24");
        drag({10, 10}, {-500, 900});
        QCOMPARE(m->ShapeCount, 2);
    }

    // A move over a panel or the window counts as activity and hides the coordinate label;
    // over a child control of a panel it is that control's move.
    void movesOverPanelsAndWindow()
    {
        choose("BitBtn12");
        QTest::mouseMove(m->Picture11, {10, 10});
        moveHeld(m->Picture11, {10, 10}, Qt::NoButton);
        QVERIFY(!m->MemLabel->isHidden());
        m->HoverLock = 255;
        m->IdleCountdown = 7;
        m->StartPictureWanted = 0;
        moveHeld(m->CalcPanel2, {148, 198}, Qt::NoButton);  // a corner no button covers
        QCOMPARE(m->HoverLock, 0);
        QCOMPARE(m->IdleCountdown, m->IdleReload);
        QCOMPARE(m->StartPictureWanted, 255);
        QVERIFY(m->MemLabel->isHidden());

        for (QWidget* area : {static_cast<QWidget*>(m->Panel1), static_cast<QWidget*>(m->CalcPanel), m->centralWidget()}) {
            moveHeld(m->Picture11, {10, 10}, Qt::NoButton);
            QVERIFY(!m->MemLabel->isHidden());
            m->HoverLock = 255;
            QPoint empty(1, 1);
            QVERIFY(!area->childAt(empty));
            moveHeld(area, empty, Qt::NoButton);
            QCOMPARE(m->HoverLock, 0);
            QVERIFY(m->MemLabel->isHidden());
        }

        m->HoverLock = 255;
        moveHeld(tool("BitBtn12"), {5, 5}, Qt::NoButton);
        QCOMPARE(m->HoverLock, 255);
    }

    // ---- the text tool

    void textInsertedTwiceLandsALineLower()
    {
        choose("BitBtn5");
        QVERIFY(!m->TextFrame->isHidden());
        QCOMPARE(m->Shape.CurrentShapeKind, QString("TEXT"));
        // A press on the canvas places the anchor and shows the mark there; no cross-hair is left.
        click({70, 80});
        QCOMPARE(m->TextLabel->pos(), QPoint(70, 80));
        QVERIFY(!m->TextLabel->isHidden());
        QTest::keyClicks(m->AddText, "Hello");
        QTest::mouseClick(m->TextOkButt, Qt::LeftButton);
        QTest::mouseClick(m->TextOkButt, Qt::LeftButton);
        const int step = m->TextLabel->height();
        QVERIFY(step > 0);
        const QByteArray font = "MS Sans Serif";  // the window's face by its own name, on every machine
        const QFont f = m->AddText->font();
        const QByteArray size = QByteArray::number(f.pointSize() > 0 ? f.pointSize() : qRound(f.pixelSize() * 72.0 / 96.0));
        QCOMPARE(m->DrawingList,
                 ":(1)[TEXT][70][80][Hello][" + font + "][" + size + "][Normal][0][0][0][0][0][0][16777215][9153434][W]\r\n"
                 ":(2)[TEXT][70][" + QByteArray::number(80 + step) + "][Hello][" + font + "][" + size +
                     "][Normal][0][0][0][0][0][0][16777215][9153434][W]\r\n" + kEnd);
        QCOMPARE(m->TextAnchorY, 80 + 2 * step);
        QCOMPARE(m->TextLabel->text(), QString("Text"));
        for (int x = 0; x < 320; ++x) QVERIFY(px(x, 80) != kGrey);
        QTest::mouseClick(m->TextCancelButt, Qt::LeftButton);
        QVERIFY(m->TextFrame->isHidden());
        QVERIFY(m->TextLabel->isHidden());
    }

    void textStyles_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << false << false << false << "Normal";
        QTest::newRow("bold") << true << false << false << "Bold";
        QTest::newRow("italic") << false << true << false << "Italic";
        QTest::newRow("bold italic") << true << true << false << "Normal";
        QTest::newRow("bold underlined") << true << false << true << "Normal";
    }
    void textStyles()
    {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QString, style);
        QFont f("Arial");
        f.setPointSize(14);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        m->AddText->setFont(f);
        choose("BitBtn5");
        m->AddText->setPlainText("x");
        QTest::mouseClick(m->TextOkButt, Qt::LeftButton);
        QVERIFY(m->DrawingList.contains("[x][Arial][14][" + style.toLatin1() + "][0][0]"));
        QTest::mouseClick(m->TextCancelButt, Qt::LeftButton);
        m->AddText->setFont(m->font());
    }

    // Whatever is typed, the list keeps its fields, lines and markers.
    void typedTextCannotBreakTheList()
    {
        choose("BitBtn5");
        m->AddText->setPlainText(QString::fromUtf8("a[b]c\r\nd:(2)e\xC3\xBF" "f\xE2\x82\xAC" "g"));
        QTest::mouseClick(m->TextOkButt, Qt::LeftButton);
        QCOMPARE(m->ShapeCount, 1);
        QVERIFY(m->DrawingList.startsWith(":(1)[TEXT]"));
        // Every other character is kept, in the wide form of the field.
        QVERIFY(m->DrawingList.contains("[\xFF" + QString::fromUtf8("a(b)c d: (2)e\xC3\xBF" "f\xE2\x82\xAC" "g").toUtf8() + "]"));
        QCOMPARE(m->DrawingList.count('\n'), 1);
        QVERIFY(m->DrawingList.endsWith("\r\n" + kEnd));
        QCOMPARE(m->DrawingList.indexOf(kEnd), m->DrawingList.size() - 3);
        // A text of nothing but the byte that closes the list is a text like any other.
        m->AddText->setPlainText(QString(QChar(0xFF)));
        QTest::mouseClick(m->TextOkButt, Qt::LeftButton);
        QCOMPARE(m->ShapeCount, 2);
        QVERIFY(m->DrawingList.contains(":(2)[TEXT]"));
        QVERIFY(m->DrawingList.contains("[\xFF\xC3\xBF]"));
        QTest::mouseClick(m->TextCancelButt, Qt::LeftButton);

        QCOMPARE(TMainCalc1::InsertableText("x:(y:((1)"), QString("x: (y: ((1)"));
    }

    void emptyTextInsertsNothing()
    {
        choose("BitBtn5");
        m->AddText->clear();
        QTest::mouseClick(m->TextOkButt, Qt::LeftButton);
        QCOMPARE(m->DrawingList, QByteArray(1, char(0xFF)));
        QTest::mouseClick(m->TextCancelButt, Qt::LeftButton);
    }

    // The font dialog's choice goes to the mark, confirmed or not; the frame's "Close" and a
    // tool change end the entry.
    void fontButtonAndEndOfEntry()
    {
        choose("BitBtn5");
        QFont chosen("Liberation Serif");
        chosen.setPointSize(20);
        h->platform.fontAnswers = {chosen, std::nullopt};
        QTest::mouseClick(m->FontButt, Qt::LeftButton);
        QCOMPARE(m->TextLabel->font().family(), QString("Times New Roman"));  // the stand-in's own name
        QCOMPARE(m->TextLabel->font().pointSize(), 20);
        QTest::mouseClick(m->FontButt, Qt::LeftButton);  // cancelled: the dialog still holds it
        QCOMPARE(m->TextLabel->font().pointSize(), 20);
        QCOMPARE(h->platform.count("fontdialog"), 2);

        m->MoveMode = 1;
        m->RefLabel->show();
        choose("BitBtn12");
        QVERIFY(m->TextFrame->isHidden());
        QVERIFY(m->RefLabel->isHidden());
        QCOMPARE(m->MoveMode, 0);
        QVERIFY(m->Timer1->isActive());

        choose("BitBtn5");
        QTest::mouseClick(m->TextCancelButt, Qt::LeftButton);
        QVERIFY(m->TextFrame->isHidden());
        QCOMPARE(m->CurrentTool, 3);  // the text button keeps the tool; "Close" chose the pointer's picture only
        QCOMPARE(m->PointerToolUsed, 1);
    }

    // A line taken by its middle dot leaves the pointer's handle cursor behind. The tools
    // chosen after it, each from the state the one before left, take no dot that is not under
    // the press; while the text frame is open a press only moves the text mark, and nothing
    // is added to the drawing.
    void toolsChosenAfterASelection_data()
    {
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("frameOpen");
        QTest::newRow("text") << QStringList{"BitBtn5"} << QPoint(40, 250) << true;
        QTest::newRow("text, on the dot") << QStringList{"BitBtn5"} << QPoint(150, 125) << true;
        QTest::newRow("text, ellipse") << QStringList{"BitBtn5", "BitBtn19"} << QPoint(40, 250) << true;
        QTest::newRow("text, fill, colour") << QStringList{"BitBtn5", "BitBtn20", "BitBtn1"} << QPoint(40, 250) << true;
        QTest::newRow("text, close, line") << QStringList{"BitBtn5", "TextCancelButt", "BitBtn12"} << QPoint(40, 250)
                                           << false;
    }
    void toolsChosenAfterASelection()
    {
        QFETCH(QStringList, tools);
        QFETCH(QPoint, at);
        QFETCH(bool, frameOpen);
        choose("BitBtn12");
        drag({100, 100}, {200, 150});
        choose("BitBtn4");
        click({150, 125});
        QCOMPARE(m->SelectedShape, 1);
        const QByteArray line = m->DrawingList;
        for (const QString& t : tools) {
            if (t == "TextCancelButt") QTest::mouseClick(m->TextCancelButt, Qt::LeftButton);
            else choose(t.toLatin1().constData());
        }
        click(at);
        QCOMPARE(m->DrawingList, line);
        QCOMPARE(m->ShapeCount, 1);
        QCOMPARE(!m->TextFrame->isHidden(), frameOpen);
        if (frameOpen) QCOMPARE(m->TextLabel->pos(), at);
    }

    // "CLS" on the figure screen ends the entry.
    void clsEndsTextEntry()
    {
        choose("BitBtn5");
        QVERIFY(!m->TextFrame->isHidden());
        m->Picture11->hide();
        m->Picture1->show();
        QTest::mouseClick(m->KeypadKey("CLSButt"), Qt::LeftButton);
        QVERIFY(m->TextFrame->isHidden());
    }
};

QTEST_MAIN(TestCanvasTools)
#include "test_canvas_tools.moc"
