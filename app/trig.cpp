// Trigonometric sheets on the figure screen: a grid with axes, one of two triangle pictures,
// the formula lines, the title in the Formula label and, on two sheets, a circle.
#include "app/MainCalc.h"
#include "app/core/sheets.h"
#include "platform/fonts.h"

namespace {
// Pairs a menu item's object name with the member that handles it, so setupTrig can wire every
// sheet from one table.
struct TrigHandler {
    const char* menuItem;
    void (TMainCalc1::*handler)();
};
// Each entry's name is also the string its handler passes to ShowTrigSheet, which is the key
// sheets::trigSheet looks up, so a sheet works only when all three spellings agree, exactly as
// written (including "PythagoreanIndentities1").
const TrigHandler trigHandlers[] = {
    {"Angles1", &TMainCalc1::Angles1Click},
    {"Area1", &TMainCalc1::Area1Click},
    {"BasicIdentities1", &TMainCalc1::BasicIdentities1Click},
    {"DoubleAngle1", &TMainCalc1::DoubleAngle1Click},
    {"HeronsFormula1", &TMainCalc1::HeronsFormula1Click},
    {"LawOfCosines1", &TMainCalc1::LawOfCosines1Click},
    {"LawOfSines1", &TMainCalc1::LawOfSines1Click},
    {"LawOfTan1", &TMainCalc1::LawOfTan1Click},
    {"MollweidesFormula1", &TMainCalc1::MollweidesFormula1Click},
    {"NewtonsFormula1", &TMainCalc1::NewtonsFormula1Click},
    {"ProductToSum1", &TMainCalc1::ProductToSum1Click},
    {"PythagoreanIndentities1", &TMainCalc1::PythagoreanIndentities1Click},
    {"RadiusOfCircumscribed1", &TMainCalc1::RadiusOfCircumscribed1Click},
    {"RadiusOfInscribed1", &TMainCalc1::RadiusOfInscribed1Click},
    {"RightTriangleDefinition1", &TMainCalc1::RightTriangleDefinition1Click},
    {"SumAndDifference1", &TMainCalc1::SumAndDifference1Click},
    {"SumToProduct1", &TMainCalc1::SumToProduct1Click},
    {"SymmetryProperties1", &TMainCalc1::SymmetryProperties1Click},
    {"TriangleSides1", &TMainCalc1::TriangleSides1Click},
};

// Sets the pen colour before drawing and leaves it set, so whatever is drawn next on the canvas
// inherits this line's colour unless it sets its own.
void drawTrigLine(Canvas& c, const sheets::TrigLine& l)
{
    c.pen.color = l.colour;
    c.moveTo(l.x1, l.y1);
    c.lineTo(l.x2, l.y2);
}
}  // namespace

void TMainCalc1::setupTrig()
{
    for (const TrigHandler& h : trigHandlers) {
        const auto handler = h.handler;
        // The member pointer is copied out of the table entry into the lambda, which calls it
        // through this->*handler when the item is triggered.
        connect(menuItem(h.menuItem), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
}

// Every handler only forwards its own menu name; all the drawing happens in ShowTrigSheet.
void TMainCalc1::Angles1Click() { ShowTrigSheet("Angles1"); }
void TMainCalc1::Area1Click() { ShowTrigSheet("Area1"); }
void TMainCalc1::BasicIdentities1Click() { ShowTrigSheet("BasicIdentities1"); }
void TMainCalc1::DoubleAngle1Click() { ShowTrigSheet("DoubleAngle1"); }
void TMainCalc1::HeronsFormula1Click() { ShowTrigSheet("HeronsFormula1"); }
void TMainCalc1::LawOfCosines1Click() { ShowTrigSheet("LawOfCosines1"); }
void TMainCalc1::LawOfSines1Click() { ShowTrigSheet("LawOfSines1"); }
void TMainCalc1::LawOfTan1Click() { ShowTrigSheet("LawOfTan1"); }
void TMainCalc1::MollweidesFormula1Click() { ShowTrigSheet("MollweidesFormula1"); }
void TMainCalc1::NewtonsFormula1Click() { ShowTrigSheet("NewtonsFormula1"); }
void TMainCalc1::ProductToSum1Click() { ShowTrigSheet("ProductToSum1"); }
void TMainCalc1::PythagoreanIndentities1Click() { ShowTrigSheet("PythagoreanIndentities1"); }
void TMainCalc1::RadiusOfCircumscribed1Click() { ShowTrigSheet("RadiusOfCircumscribed1"); }
void TMainCalc1::RadiusOfInscribed1Click() { ShowTrigSheet("RadiusOfInscribed1"); }
void TMainCalc1::RightTriangleDefinition1Click() { ShowTrigSheet("RightTriangleDefinition1"); }
void TMainCalc1::SumAndDifference1Click() { ShowTrigSheet("SumAndDifference1"); }
void TMainCalc1::SumToProduct1Click() { ShowTrigSheet("SumToProduct1"); }
void TMainCalc1::SymmetryProperties1Click() { ShowTrigSheet("SymmetryProperties1"); }
void TMainCalc1::TriangleSides1Click() { ShowTrigSheet("TriangleSides1"); }

// An unknown name returns before anything is cleared. Otherwise the sheet is built in a fixed
// order: grid and axes, triangle, formula lines, optional side letters, title, then any circle, so
// the circle is drawn over the text and the triangle.
void TMainCalc1::ShowTrigSheet(const QString& menuItem)
{
    const sheets::TrigSheet* sheet = sheets::trigSheet(menuItem);
    if (!sheet) return;
    PrepareTrigSheet();
    if (sheet->triangle == sheets::Triangle::Right)
        DrawRightTriangle();
    else
        DrawGeneralTriangle();
    Canvas& c = Picture1->canvas();
    c.font.color = sheets::LetterColour;
    c.font.size = sheet->fontSize;
    // Formula lines start at the sheet's firstY and move down by TrigLineStep each: with first y F
    // and step S, the third line sits at F + 2·S.
    int y = sheet->firstY;
    for (const QString& line : sheet->lines) {
        c.textOut(sheets::TrigLineX, y, line);
        y += sheets::TrigLineStep;
    }
    // The side letters use the sheet's font size set above, not LetterSize; drawTriangle has
    // already put the size back by then.
    if (sheet->extra == sheets::TrigExtra::SideLabels)
        for (const sheets::TrigText& t : sheets::sideLabels) c.textOut(t.x, t.y, QString::fromUtf8(t.text));
    ShowTrigTitle(sheet->title);
    // extra holds one value, so a sheet gets at most one of side letters, outer circle or inner
    // circle.
    if (sheet->extra == sheets::TrigExtra::OuterCircle) DrawCircumscribedCircle();
    if (sheet->extra == sheets::TrigExtra::InnerCircle) DrawInscribedCircle();
}

void TMainCalc1::PrepareTrigSheet()
{
    // Hiding the reference label also clears the Formula text it shares the screen with; the
    // countdown is reset again below either way.
    if (!RefLabel->isHidden()) {
        RefLabel->hide();
        Formula->setText("");
        IdleCountdown = IdleReload;
    }
    // A running clock would draw itself over the sheet at its next tick.
    ClockShowing = 0;
    setTimerEnabled(Timer2, false);
    // The figure screen is switched in first, so the fill and grid go onto the picture that is on
    // show.
    ShowFigureScreen();
    IdleCountdown = IdleReload;
    FillImage(Picture1, BackgroundColor);
    Canvas& c = Picture1->canvas();
    // A plain pen and a fixed face, so a sheet looks the same whatever figure came before.
    c.pen = CanvasPen();
    c.font.name = "Arial";
    c.font.bold = true;
    c.font.italic = c.font.underline = c.font.strikeOut = false;
    c.pen.color = sheets::GridColour;
    // Grid lines every 20 pixels from 320 down to 20: sixteen vertical and sixteen horizontal
    // lines covering only 0..320, with no grid line on the x = 0 or y = 0 edge.
    for (int x = 320; x >= 20; x -= 20) {
        c.moveTo(x, 0);
        c.lineTo(x, 320);
    }
    for (int y = 320; y >= 20; y -= 20) {
        c.moveTo(0, y);
        c.lineTo(320, y);
    }
    // The axes follow Picture1's real size, not the 320-pixel grid. Integer halving drops an odd
    // pixel: a width of 321 gives cx = 160 and an axis ending at x = 320.
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;
    c.pen.color = sheets::AxisColour;
    c.moveTo(0, cy);
    c.lineTo(2 * cx, cy);
    c.moveTo(cx, 0);
    c.lineTo(cx, 2 * cy);
}

void TMainCalc1::ShowFigureScreen()
{
    ShowDrawingCanvas();
    ActiveScreen = FigureScreen;
    ApplyScreenMode();
}

namespace {
// Draws lines, then arc dots, then letters at LetterSize, restoring the font size the canvas had
// so later text keeps its own size.
void drawTriangle(TMainCalc1* m, const sheets::TrianglePicture& picture)
{
    Canvas& c = m->Picture1->canvas();
    // Only the letters use this colour; each line sets its own pen colour in drawTrigLine.
    c.font.color = sheets::LetterColour;
    for (const sheets::TrigLine& l : picture.lines) drawTrigLine(c, l);
    for (const sheets::TrigArc& a : picture.arcs) m->DrawArcDots(a.x, a.y, a.radius, a.from, a.to);
    const int previousSize = c.font.size;
    c.font.size = sheets::LetterSize;
    for (const sheets::TrigText& t : picture.letters) c.textOut(t.x, t.y, QString::fromUtf8(t.text));
    c.font.size = previousSize;
}
}  // namespace

void TMainCalc1::DrawGeneralTriangle() { drawTriangle(this, sheets::trianglePicture(sheets::Triangle::General)); }

void TMainCalc1::DrawRightTriangle() { drawTriangle(this, sheets::trianglePicture(sheets::Triangle::Right)); }

// Plots single pixels in ArcColour at the points sheets::arcDotPoints returns, so the pen and
// brush are not changed.
void TMainCalc1::DrawArcDots(int x, int y, int radius, int fromAngle, int toAngle)
{
    Canvas& c = Picture1->canvas();
    for (const QPoint& p : sheets::arcDotPoints(x, y, radius, fromAngle, toAngle)) c.setPixel(p.x(), p.y(), sheets::ArcColour);
}

namespace {
// A clear brush keeps the ellipse from painting over the triangle inside it. The ellipse is given
// by its bounding corners, and the radius line then takes its own colour from drawTrigLine.
void drawTrigCircle(Canvas& c, const sheets::TrigCircle& circle)
{
    c.brush.style = BrushStyle::Clear;
    c.pen.color = sheets::CircleColour;
    c.ellipse(circle.x1, circle.y1, circle.x2, circle.y2);
    drawTrigLine(c, circle.radius);
}
}  // namespace

void TMainCalc1::DrawCircumscribedCircle() { drawTrigCircle(Picture1->canvas(), sheets::trigCircle(sheets::TrigExtra::OuterCircle)); }

void TMainCalc1::DrawInscribedCircle() { drawTrigCircle(Picture1->canvas(), sheets::trigCircle(sheets::TrigExtra::InnerCircle)); }

// The font is set on every call; a number with no title leaves the previous text, and adjustSize
// refits the label to whichever text it holds.
void TMainCalc1::ShowTrigTitle(int number)
{
    Formula->setFont(platformFont("MS Sans Serif", 12, true));
    if (const auto title = sheets::trigTitle(number)) Formula->setText(*title);
    Formula->adjustSize();
    // The orbit animation hides the label; a sheet brings its title back into view.
    Formula->show();
}
