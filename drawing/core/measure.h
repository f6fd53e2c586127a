#pragma once
// Numbers and shapes of the drawing board as the texts the user reads: the number mask, the
// measurement of the current shape in canvas units, and the line formula.
#include <QString>
#include <optional>

#include "drawing/core/shape_records.h"

// The origin of the axes in drawing units (one unit is 10 pixels, y upwards).
struct CanvasOrigin {
    double OriginX = 16.0;
    double OriginY = 16.0;
    double unitsX(double px) const { return px / 10 - OriginX; }
    double unitsY(double py) const { return OriginY - py / 10; }
};

// The values MeasureShape leaves for the shape measured last (texts are in ShapeSlots).
struct Measurements {
    double ShapeX1Units = 0, ShapeY1Units = 0;  // (x1, y1) in units
    double ShapeX2Units = 0, ShapeY2Units = 0;  // (p1, p2) in units
    double LineSlope = 0, LineIntercept = 0, LineLength = 0;
    double DrawRadius = 0, DrawRadius2 = 0;     // HEXAGON: radius and edges drawn
};

namespace geometry {
// "²", the superscript two of the single-byte code page.
inline const QString Sq = QString(QChar(0xB2));

// The number cut (never rounded) to a mask such as "###.###": the sign and every integer
// digit stay, a scientific text is first written out in plain decimals, at most as many
// decimals as the mask has after its "." remain, and a whole number gets "." and that many
// zeros. "INF", "-INF" and "NAN" come back unchanged.
QString formatWithMask(const QString& mask, double x);
// The mask "###.###" every measurement uses.
inline QString F(double x) { return formatWithMask(QStringLiteral("###.###"), x); }
inline QString F2(double x) { return formatWithMask(QStringLiteral("###.##"), x); }

// Measures the current shape of `kind`: units and texts into `m` and the slot texts, the
// semi-axes of an ELLIPSE into ShapeP3/ShapeP4; returns the message-line caption for LINE,
// SQUARE, ELLIPSE and CIRCLE (the others leave the message line as it is).
std::optional<QString> measureShape(const QString& kind, ShapeSlots& s, Measurements& m, const CanvasOrigin& origin);

// Recomputes the line values from the four unit values; true when the texts were rewritten
// (every line but a vertical one), which the shape editor's fields then take.
bool computeLineFormula(ShapeSlots& s, Measurements& m);

// The caption of the editor's equation title after a line description.
inline const QString LineEquationTitle = QStringLiteral("General Formula for Line   y = m * x + n   ");

struct LineDescription {
    QString memoText;          // appended to the prompt memo (empty for a line of no length)
    bool editorTexts = false;  // computeLineFormula rewrote the texts
};
// The formula text of the measured LINE; `lineOrdinal` is its place among the lines.
LineDescription describeLine(ShapeSlots& s, Measurements& m, int lineOrdinal);
}  // namespace geometry
