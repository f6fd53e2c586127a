// The drawing board after a Solv pair: a line across a circle, both hatched, the two points
// marked and the result in the memo below the canvas.
#include "app/MainCalc.h"
#include "tools/shots.h"

namespace {
void clickDot(TMainCalc1* m, int x, int y)
{
    m->Picture11MouseMove(m->Picture11, {}, x, y);
    m->Picture11MouseDown(m->Picture11, Qt::LeftButton, {}, x, y);
    m->Picture11MouseUp(m->Picture11, Qt::LeftButton, {}, x, y);
}

QWidget* lineAcrossCircle(ProgramWindows& w)
{
    TMainCalc1* m = w.main.get();
    m->show();
    m->SelectTool(0);
    m->DrawingList = ":(1)[CIRCLE][130][130][190][190][30][30][0][0][0][0][30][0][16777215][9153434][W]\r\n"
                     ":(2)[LINE][100][200][230][135][0][0][0][0][0][0][0][0][65535][9153434][W]\r\n[\xFF]";
    m->ShapeCount = 2;
    m->FillImage(m->Picture11, m->BackgroundColor);
    m->DrawAxisLabels();
    m->RedrawAllShapes();
    m->SelectTool(22);
    clickDot(m, 100, 200);
    clickDot(m, 160, 160);
    return m;
}

const ShotList shots = {
    {"drawing_intersection_line_circle.png", lineAcrossCircle},
};
}  // namespace
