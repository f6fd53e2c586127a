// Shots of the drawing board with a shape selected, the shape editor for every kind, and
// each reference tab with its captions.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>

#include "app/MainCalc.h"
#include "tests/support/fake_platform.h"
#include "tools/shots.h"

namespace {
struct KindShot {
    const char* file;
    const char* kind;
    QByteArray fields;  // the record after its kind, colours and fill mode included
    QPoint dot;         // where a press selects it
};

const QList<KindShot>& kinds()
{
    static const QList<KindShot> list = {
        {"editor_line.png", "LINE", "[100][100][207][193][0][0][0][0][0][0][0][0][255][9153434][W]", {100, 100}},
        {"editor_square.png", "SQUARE", "[150][150][215][200][0][0][0][0][0][0][0][0][255][65280][S]", {150, 150}},
        {"editor_ellipse.png", "ELLIPSE", "[130][145][190][175][0][0][0][0][0][0][0][0][255][65535][S]", {160, 160}},
        {"editor_circle.png", "CIRCLE", "[110][120][150][160][20][20][0][0][0][0][30][0][255][9153434][W]", {130, 140}},
        {"editor_triangle.png", "TRIANGLE", "[173][150][0][0][160][130][160][160][200][160][0][0][255][9153434][W]", {173, 150}},
        {"editor_hexagon.png", "HEXAGON", "[160][160][45][6][0][0][0][0][15][1][35][8][255][9153434][W]", {160, 160}},
        {"editor_parabola.png", "PARABOLA", "[160][150][0][0][7][0][0][0][-50][-187][0][0][255][9153434][W]", {160, 150}},
        {"editor_hyper.png", "HYPER", "[160][160][300][150][0][0][0][0][0][0][0][0][255][9153434][W]", {160, 160}},
        {"editor_hyper1.png", "HYPER1", "[160][160][3][-2][0][0][0][0][0][0][0][0][255][9153434][W]", {160, 160}},
        {"editor_shape_text.png", "TEXT", "[40][60][A line of text][MS Sans Serif][12][Bold][0][0][0][0][0][0][255][9153434][W]", {40, 60}},
    };
    return list;
}

// The drawing screen holding one shape, selected as a press on its dot selects it.
TMainCalc1* boardWith(ProgramWindows& w, const KindShot& k)
{
    TMainCalc1* m = w.main.get();
    m->ActiveScreen = DrawingScreen;
    m->ApplyScreenMode();
    m->DrawingList = ":(1)[" + QByteArray(k.kind) + "]" + k.fields + "\r\n" + drawinglist::endMarker();
    m->ShapeCount = 1;
    m->ShowImagesTotal();
    m->FillImage(m->Picture11, m->BackgroundColor);
    m->DrawAxisLabels();
    m->SelectShapeUnderMouse(k.dot.x(), k.dot.y());
    m->RedrawAllShapes();
    return m;
}

QWidget* circleSelected(ProgramWindows& w) { return boardWith(w, kinds()[3]); }

std::function<QWidget*(ProgramWindows&)> editorOf(const KindShot& k)
{
    return [k](ProgramWindows& w) -> QWidget* {
        TMainCalc1* m = boardWith(w, k);
        m->SelectedShape = 1;
        m->OpenShapeEditor(k.kind);
        return m;
    };
}

std::function<QWidget*(ProgramWindows&)> referenceTab(int index)
{
    return [index](ProgramWindows& w) -> QWidget* {
        TMainCalc1* m = w.main.get();
        m->ActiveScreen = StartScreen;
        m->ApplyScreenMode();
        m->TabControl1->setCurrentIndex(index);
        return m;
    };
}

// A science side panel rolled down over the toolbar column.
std::function<QWidget*(ProgramWindows&)> sidePanel(const char* menuItem)
{
    return [menuItem](ProgramWindows& w) -> QWidget* {
        TMainCalc1* m = w.main.get();
        if (QAction* item = m->menuItem(menuItem)) item->trigger();
        for (int i = 0; i < 40; ++i) QCoreApplication::processEvents();
        return m;
    };
}

// A text beyond single bytes as the text tool stores it, on the board.
const KindShot& wideText()
{
    static const KindShot k{"board_text_wide.png", "TEXT",
                            "[40][60][\xFF" + QString::fromUtf8("\u03c0 \u2248 3.14 \u20ac  \u00ff \U0001F4BE").toUtf8() +
                                "][Arial][14][Normal][0][0][0][0][0][0][255][9153434][W]",
                            {40, 60}};
    return k;
}

// "Load Graphics File" over that drawing unsaved: the picture is taken while the question
// waits, and "Abort Load" keeps the drawing.
QWidget* loadQuestion(ProgramWindows& w)
{
    TMainCalc1* m = boardWith(w, wideText());
    m->show();
    m->DrawingBackup = drawinglist::emptyDrawing();
    auto* fake = dynamic_cast<FakePlatform*>(&m->platform);
    if (!fake) return m;
    auto* shot = new QLabel(m, Qt::Window);  // gone with the main window
    fake->fileAnswers << m->ProgramFolder + "other.kzr";
    fake->onPump = [&] {
        if (!m->ReplaceDrawingPanel->isVisible() || !shot->pixmap().isNull()) return;
        shot->setPixmap(m->grab());
        m->KeepDrawingButt->click();
    };
    m->menuItem("LoadGraphicsFile1")->trigger();
    fake->onPump = nullptr;
    shot->resize(shot->pixmap().size());
    return shot;
}

QList<Shot> boardShots()
{
    QList<Shot> shots{{"board_circle_selected.png", circleSelected}};
    shots.append({wideText().file, [](ProgramWindows& w) -> QWidget* { return boardWith(w, wideText()); }});
    shots.append({"board_load_question.png", loadQuestion});
    for (const KindShot& k : kinds()) shots.append({k.file, editorOf(k)});
    static const char* const tabFiles[] = {"reftab1_solar_system.png", "reftab2_solar_masses.png",
                                           "reftab3_atomic1.png",      "reftab4_atomic2.png",
                                           "reftab5_general.png",      "reftab6_general1.png"};
    for (int i = 0; i < 6; ++i) shots.append({tabFiles[i], referenceTab(i)});
    shots.append({"side_astronomy.png", sidePanel("Astronomy1")});
    shots.append({"side_physics.png", sidePanel("Physics1")});
    return shots;
}

const ShotList rows = [] {
    allShots().append(boardShots());
    return ShotList{};
}();
}  // namespace
