#pragma once
// The fixed reference pages: the fourteen physics formula sheets, the nineteen trigonometric
// sheets and the electrical units page, as tables of rows; and the point arithmetic of the
// arrowheads and arc dots they are drawn with. Nothing here knows about widgets.
#include <QLine>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/colors.h"

namespace sheets {

// ---------------------------------------------------------------- physics formula sheets
constexpr TColor FormulaBackground = 15793151;  // 0xF0FBFF
constexpr int FirstFormulaTag = 401, LastFormulaTag = 414;
constexpr int ArrowSize = 4;  // every arrowhead of the sheets is four nested triangles

// The fonts a text row sets; Keep leaves the font as the rows before left it.
enum class SheetFont {
    Keep,
    Title,       // Arial 12 bold red
    Head,        // Arial 10 bold red
    Body,        // Arial 10 bold black
    Symbol,      // the face "Symbol", not bold, at the size and colour of the moment
    SmallBlue,   // Arial 8 regular blue
    SmallBlueB,  // Arial 8 bold blue
    SmallBlack,  // Arial 8 bold black
    BlueBody,    // Arial 10 bold blue
    BigRed,      // Arial 20 bold red
};

struct FontSpec {
    int size;
    bool bold;
    TColor colour;
};
// The size, style and colour of a font code (Keep and Symbol have none of their own).
FontSpec fontSpec(SheetFont font);

enum class SheetOp {
    Text,     // a, b: top-left corner; font; text
    Pen,      // a: colour; b: 1 dotted, else solid; c: width (0 leaves it)
    Brush,    // a: colour; b: 1 clear, else solid
    Line,     // (a, b) to (c, d), with the pen of the moment
    MoveTo,   // a, b
    LineTo,   // a, b
    Arrow,    // arrowhead at (a, b) pointing at c degrees
    Ellipse,  // box (a, b)-(c, d), brush fill and pen outline
    Rays,     // eight rays of length c around (a, b), arrowheads at the ends pointing at
              // the ray's angle + d degrees
};

struct SheetRow {
    SheetOp op;
    int a = 0, b = 0, c = 0, d = 0;
    SheetFont font = SheetFont::Keep;
    const char* text = nullptr;  // UTF-8
};

struct FormulaSheet {
    int tag;
    QList<SheetRow> rows;
};

// The sheet of a tag 401-414; nullptr for any other tag.
const FormulaSheet* formulaSheet(int tag);

// The prompt: four red lines and four black arrows pointing at the list.
struct PromptLine {
    int y;
    const char* text;
};
extern const PromptLine formulaPrompt[4];
constexpr int PromptTextX = 70, PromptArrowX = 5;
extern const char* const PromptArrow;

// Arrowhead: for i = 1..count, lines between the corners of an equilateral triangle of
// circumradius i around (x, y), one corner pointing at `angle` (screen degrees, 0 right,
// 90 down). The corners truncate the whole coordinate toward zero.
QList<QLine> arrowheadLines(int x, int y, double angle, int count);
// The end of a ray of `length` from (cx, cy) at `angle` degrees: the offsets truncated.
QPoint rayEnd(int cx, int cy, int length, int angle);

// ---------------------------------------------------------------- trigonometric sheets
constexpr TColor GridColour = 9868950;     // 0x969696
constexpr TColor AxisColour = 9868912;     // 0x969670
constexpr TColor TriangleColour = 65280;   // green
constexpr TColor LetterColour = 16776960;  // aqua: letters and formula lines
constexpr TColor ArcColour = 65535;        // yellow dots
constexpr TColor RightMarkColour = 255;
constexpr TColor CircleColour = 255;
constexpr TColor RadiusColour = 15780518;  // 0xF0CAA6
constexpr int LetterSize = 14;
constexpr int TrigLineX = 5;

enum class Triangle { General, Right };
enum class TrigExtra { None, SideLabels, OuterCircle, InnerCircle };

struct TrigText {
    int x, y;
    const char* text;  // UTF-8
};
struct TrigArc {
    int x, y, radius, from, to;
};
struct TrigLine {
    int x1, y1, x2, y2;
    TColor colour;
};
struct TrianglePicture {
    QList<TrigLine> lines;  // in drawing order, each with its pen
    QList<TrigArc> arcs;
    QList<TrigText> letters;
};
const TrianglePicture& trianglePicture(Triangle t);

struct TrigCircle {
    int x1, y1, x2, y2;      // ellipse box
    TrigLine radius;         // the radius line drawn after it
};

struct TrigSheet {
    const char* menuItem;  // the menu item's name ("Angles1")
    const char* caption;   // the menu item's caption
    Triangle triangle;
    int fontSize;
    int title;             // trigTitle number
    int firstY;            // the lines' first y; each next one 15 lower
    QStringList lines;
    TrigExtra extra = TrigExtra::None;
};
// The nineteen sheets in menu order.
const QList<TrigSheet>& trigSheets();
const TrigSheet* trigSheet(const QString& menuItem);
constexpr int TrigLineStep = 15;
// The side labels of the right-triangle definitions.
extern const TrigText sideLabels[4];
const TrigCircle& trigCircle(TrigExtra circle);  // OuterCircle or InnerCircle

// The title of a number 0-20; nothing above 20 (the caption then stays as it is).
std::optional<QString> trigTitle(int number);

// The yellow dots of an arc: for each whole degree d from `from` to `to` inclusive, the
// pixel (x + trunc(cos d * radius), y + trunc(sin d * radius)); none when to < from.
QList<QPoint> arcDotPoints(int x, int y, int radius, int from, int to);

// ---------------------------------------------------------------- electrical units page
constexpr TColor ElectricalPageColour = 15777984;  // 0xF0C0C0
// The sixteen lines, each without its line end.
const QStringList& electricalLines();
// The page as the label holds it: every line followed by a line end ("\n", at which the
// label breaks its lines and the print hand-over makes CR LF).
QString electricalPage();

}  // namespace sheets
