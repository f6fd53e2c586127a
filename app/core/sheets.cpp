/*
 * Holds the fixed drawing data for the formula and trigonometry reference sheets and the geometry
 * that turns their angles into points. A formula sheet is a list of rows (text, pen, brush, line,
 * path step, arrow, ellipse, rays) found by its tag, 401 to 414; the rows are replayed in order,
 * and each shape takes the pen and brush the earlier rows set. A trigonometry sheet is found by
 * its menu item and combines a triangle picture, formula lines, a number matching trigTitle's list
 * and an optional circle or side labels. arrowheadLines, rayEnd and arcDotPoints work in degrees
 * and truncate toward zero. Every table is a function-local static built on first use, and each
 * lookup returns a pointer into it.
 */
#include "app/core/sheets.h"

#include <cmath>
#include <numbers>

namespace sheets {

namespace {
using F = SheetFont;
// Goes in the second field of a Pen row; 0, the default, leaves the pen solid.
constexpr int Dotted = 1;

// The only helper that fills font and text; it leaves the two spare fields at zero.
constexpr SheetRow T(int x, int y, SheetFont font, const char* text) { return {SheetOp::Text, x, y, 0, 0, font, text}; }
// A pen row only changes state: it stays in force for every later shape row of the sheet until the
// next Pen row.
constexpr SheetRow Pen(TColor colour, int dotted = 0, int width = 0) { return {SheetOp::Pen, colour, dotted, width, 0}; }
constexpr SheetRow Brush(TColor colour) { return {SheetOp::Brush, colour, 0, 0, 0}; }
// Shares colour 0 with Brush(0); only the 1 in its second field tells the two apart.
constexpr SheetRow ClearBrush() { return {SheetOp::Brush, 0, 1, 0, 0}; }
// A free-standing segment from (x1, y1) to (x2, y2); it does not depend on any earlier MoveTo.
constexpr SheetRow L(int x1, int y1, int x2, int y2) { return {SheetOp::Line, x1, y1, x2, y2}; }
// Starts a path; each following To row continues it from the last point. In sheet 408, M(260, 130)
// and five To rows trace the loop of wire, open between y 130 and y 140.
constexpr SheetRow M(int x, int y) { return {SheetOp::MoveTo, x, y, 0, 0}; }
constexpr SheetRow To(int x, int y) { return {SheetOp::LineTo, x, y, 0, 0}; }
// An arrowhead at (x, y) pointing along angle in degrees. Y grows downward, so 90 points down and
// 270 up, as in sheet 408, where the line down to y 210 ends in A(155, 210, 90).
constexpr SheetRow A(int x, int y, int angle) { return {SheetOp::Arrow, x, y, angle, 0}; }
// An ellipse given by the corners of its bounding box. E(50, 280, 62, 292) is a 12-pixel disc
// centred on (56, 286).
constexpr SheetRow E(int x1, int y1, int x2, int y2) { return {SheetOp::Ellipse, x1, y1, x2, y2}; }
// The fourth field is an angle in degrees, as the -180 and 0 of sheet 404 show. There, both
// centres match their discs: (80 + 92) / 2 = 86 and (230 + 242) / 2 = 236.
constexpr SheetRow Rays(int cx, int cy, int length, int arrowTurn) { return {SheetOp::Rays, cx, cy, length, arrowTurn}; }

// Rows in drawing order; a shape row uses the pen and brush the rows before it left.
const QList<FormulaSheet>& formulaSheets()
{
    static const QList<FormulaSheet> table = {
    {401,
     {
         T(80, 20, F::Title, "Gravitational Force:"),
         T(30, 70, F::Body, "Fg = G m1m2/r²      (Newtons Law)"),
         T(30, 90, F::Body, "G = 6.67x10-11 Nm²/kg²   (in MKS system)"),
         T(30, 120, F::Head, "Potential Energy GPE:"),
         T(30, 140, F::Body, "U = GPE = mgh   (near surface of the Earth)"),
         T(30, 170, F::Head, "Kinetic Energy:"),
         T(30, 190, F::Body, "KE = ½mv ²"),
         T(30, 220, F::Head, "Work Energy Theorem:"),
         T(30, 240, F::Body, "W = EB-EA = (KEB-KEA) + (UB-UA)"),
         T(30, 270, F::Head, "Force:"),
         T(30, 290, F::Body, "F = ma  ( Force = mass * acceleration )"),
     }},
    {402,
     {
         T(80, 20, F::Title, "Electrostatic Force:"),
         T(30, 50, F::Body, "Fe = K q1q2/r²    (Coulombs Law)"),
         T(30, 70, F::Body, "K = 8.99x109 Nm2/C2    (in MKS system)"),
         T(30, 90, F::Body, "K = 1/(4pi e0) where e0 = 8.85x10-12 C²/( Nm²)"),
         T(30, 120, F::Head, "Electric potential Energy:"),
         T(30, 140, F::Body, "EPE = U (Units = Joules)"),
         T(30, 170, F::Head, "Kinetic Energy:"),
         T(30, 190, F::Body, "KE = ½mv ²"),
         T(30, 220, F::Head, "Work Energy Theorem:"),
         T(30, 240, F::Body, "W = EB - EA = (KEB - KEA) + (UB - UA)"),
         T(50, 260, F::Body, "q1"),
         T(230, 260, F::Body, "q2"),
         Brush(255), Pen(255), E(50, 280, 62, 292),
         Brush(16711680), Pen(16711680), E(230, 280, 242, 292),
         Pen(0, Dotted, 1), L(67, 286, 225, 286),
         ClearBrush(),
         T(140, 288, F::Body, "r ²"),
     }},
    {403,
     {
         T(70, 20, F::Title, "Fine Structure Constant:"),
         T(30, 70, F::Body, "Fine Structure Constant (dimensionless)"),
         T(30, 90, F::Body, "a =  K 2pi e²/hc   (in all units)"),
         T(30, 140, F::Body, "h = Planks Constant"),
         T(30, 160, F::Body, "c = speed of light in vacuum"),
     }},
    {404,
     {
         T(80, 20, F::Title, "The Electric Field:"),
         T(30, 70, F::Body, "F = K qQ/r² = q (KQ/r²) = q E"),
         T(30, 90, F::Body, "E = F/q         E = KQ/r²"),
         T(30, 110, F::Body, "E = Newtons per Coulomb (units = N/C)"),
         T(30, 140, F::Head, "The Electric Field is a Vector Field:"),
         T(30, 160, F::Body, "E = ( KQ / r² ) r^"),
         T(77, 195, F::Body, "q -"),
         T(227, 195, F::Body, "q +"),
         Brush(255), Pen(255), E(80, 230, 92, 242), Rays(86, 236, 45, -180),
         Brush(16711680), Pen(16711680), E(230, 230, 242, 242), Rays(236, 236, 45, 0),
     }},
    {405,
     {
         T(70, 20, F::Title, "Simple Harmonic Motion:"),
         T(30, 50, F::Head, "Hookes Law Spring:"),
         T(63, 70, F::Body, "d²x     d²x    k"),
         T(10, 85, F::Body, "-kx = m ----- or ----- + --- x = 0  , where x = x(t)"),
         T(63, 100, F::Body, "dt²       dt²    m"),
         T(30, 130, F::Head, "Angular frequency w = 2pi frequency"),
         T(30, 150, F::Body, "and is measured in radians/second."),
         T(30, 170, F::Body, "C = k/m and thus w = Sqrt(C) = Sqrt(k/m)"),
         T(30, 200, F::Head, "SHM Differential Equation:"),
         T(66, 220, F::Body, "d²x(t)"),
         T(63, 235, F::Body, "--------   + Cx(t) = 0"),
         T(70, 250, F::Body, "dt²"),
         L(63, 245, 98, 245), L(65, 95, 80, 95), L(105, 95, 120, 95), L(140, 95, 150, 95),
     }},
    {406,
     {
         T(70, 10, F::Title, "Resistors and Capacitors:"),
         T(30, 40, F::Head, "Two Resistors in parallel:"),
         T(30, 60, F::Body, "R total = (R1 * R2) / (R1 + R2)"),
         T(30, 85, F::Head, "Three or more Resistors in parallel:"),
         T(122, 100, F::Body, "1"),
         T(30, 120, F::Body, "R total  =  1      1      1"),
         T(90, 135, F::Body, "R1 + R2 + R3"),
         L(90, 118, 170, 118), L(90, 135, 105, 135), L(122, 135, 137, 135), L(155, 135, 170, 135),
         T(30, 160, F::Head, "Resistors in Series:"),
         T(30, 180, F::Body, "R total = R1 + R2 + R3"),
         T(30, 205, F::Head, "Capacitors in Parallel:"),
         T(30, 220, F::Body, "C total = C1 + C2 + C3"),
         T(30, 245, F::Head, "Capacitors in Series:"),
         T(122, 260, F::Body, "1"),
         T(30, 275, F::Body, "C total  =  1      1      1"),
         T(90, 290, F::Body, "C1 + C2 + C3"),
         L(90, 275, 170, 275), L(90, 290, 105, 290), L(122, 290, 137, 290), L(155, 290, 170, 290),
     }},
    {407,
     {
         T(90, 10, F::Title, "Charged particles:"),
         T(10, 40, F::Head, "Force Between Two-Charged Particles (rest):"),
         T(30, 70, F::Body, "Fe = -------  r^ (electrostatic force)"),
         T(65, 60, F::Body, "KQq"),
         T(70, 85, F::Body, "r²"),
         L(65, 80, 90, 80),
         T(30, 105, F::Body, "where K = 8.99x10^9 Nm² / c²"),
         T(10, 140, F::Head, "Force Between Two Moving Charged Particles:"),
         T(2, 170, F::Body, "Fem = -------  r^ + -------  v * V * r (electromag force)"),
         T(48, 160, F::Body, "KQq          KQq"),
         T(53, 185, F::Body, "r²             c² r²"),
         L(50, 180, 75, 180), L(115, 180, 140, 180),
         T(30, 210, F::Body, "where K = 8.99x10^9 Nm² / c²"),
         T(30, 227, F::Body, "where c = speed of light"),
     }},
    {408,
     {
         T(50, 10, F::Title, "Electro-magnetic Induction:"),
         T(5, 40, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(5, 62, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(5, 84, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(5, 106, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(5, 128, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(5, 150, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(5, 172, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(5, 194, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(5, 216, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         Pen(0),
         M(260, 130), To(260, 80), To(100, 80), To(100, 190), To(260, 190), To(260, 140),
         L(240, 135, 270, 135), A(270, 135, 0),
         L(100, 135, 60, 135), A(60, 135, 180),
         L(155, 80, 155, 60), A(155, 60, 270),
         L(155, 190, 155, 210), A(155, 210, 90),
         L(180, 85, 180, 185), A(180, 85, 270), A(180, 185, 90),
         A(100, 110, 270),
         T(185, 125, F::SmallBlueB, "L"),
         T(40, 200, F::SmallBlueB, "B"),
         T(278, 128, F::SmallBlack, "V"),
         T(44, 128, F::SmallBlack, "F1"),
         T(150, 44, F::SmallBlack, "F2"),
         T(150, 214, F::SmallBlack, "F3"),
         T(107, 106, F::SmallBlack, "i"),
         T(30, 235, F::Body, "F2 and F3 cancel out leaving only F1"),
         T(10, 255, F::Body, "i = e / R = (BLV) / R     where R = wire resistance"),
         T(10, 275, F::Body, "F1 = iLB sin(90)  = (B² L² V) / R"),
         T(10, 295, F::Body, "Sin(90) Wire and field are 90 degrees relative"),
     }},
    {409,
     {
         T(18, 10, F::Title, "Charged Particles in a Magnetic Field:"),
         T(70, 40, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(70, 62, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(70, 84, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(70, 106, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(70, 128, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(70, 150, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(70, 172, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(70, 194, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(70, 216, F::SmallBlue, "x       x       x       x       x       x       x       x"),
         T(238, 60, F::BlueBody, "B"),
         Pen(0), ClearBrush(), E(90, 60, 245, 215),
         M(110, 60), To(167, 60), To(167, 110), A(110, 60, 180), A(167, 110, 90),
         Brush(255), E(161, 54, 173, 66),
         ClearBrush(),
         T(94, 51, F::Body, "V"),
         T(162, 35, F::Body, "q"),
         T(162, 115, F::Body, "F"),
         T(80, 270, F::Body, "F  =  qV * B  =  qVB Sin0"),
         T(50, 240, F::Body, "V = F/qB"),
         T(190, 240, F::Body, "B = F/qV"),
     }},
    {410,
     {
         T(20, 10, F::Title, "Electrostatic Force versus Gravity:"),
         T(30, 40, F::Head, "Electrostatic Force:"),
         T(30, 60, F::Body, "Fe = K q1q2/r²          (Coulombs Law)"),
         T(30, 80, F::Body, "K = 8.99x10^9 Nm²/C²    (in MKS system)"),
         T(30, 130, F::Head, "Gravitational Force:"),
         T(30, 150, F::Body, "Fg = G m1m2/r²          (Newtons Law)"),
         T(30, 170, F::Body, "G = 6.67x10^-11 Nm²/kg²      (in MKS system)"),
         T(30, 220, F::Head, "Ratio Electrostatic and Gravitational Force:"),
         T(30, 240, F::Body, "Fe / Fg  =  K e² / G m²  =  4.16x10^42"),
         T(80, 260, F::Body, " (Massive number !!!)"),
     }},
    {411,
     {
         T(100, 10, F::Title, "OHMS LAW:"),
         T(100, 55, F::BigRed, "V"),
         T(70, 95, F::BigRed, "I  *  R"),
         Pen(16711680), ClearBrush(), E(50, 40, 160, 150), L(60, 90, 150, 90),
         T(190, 60, F::Body, "V = Voltage"),
         T(190, 80, F::Body, "I = Current"),
         T(190, 100, F::Body, "R = Resistance"),
         T(30, 190, F::Body, "Voltage  =  V = I * R  =  Volts"),
         T(30, 210, F::Body, "Current  =  I = V / R  =  Amps"),
         T(30, 230, F::Body, "Resistance  =  R = V / I  = Ohms"),
         T(30, 250, F::Body, "Power  =  P  =  I² * R   =   V * I   =   Watts"),
     }},
    {412,
     {
         T(65, 10, F::Title, "Wavelength and Frequency:"),
         T(20, 40, F::Symbol, "l"),
         T(30, 40, F::Body, " = wavelength - lambda"),
         T(20, 60, F::Body, "c = Speed of light = 299,792,458 m/sec"),
         T(20, 80, F::Body, "f = frequency        frequency = 1 / time"),
         T(20, 100, F::Body, "t = time                 time = 1 / frequency"),
         T(20, 130, F::Head, "Frequency:"),
         T(20, 150, F::Body, "Frequency = f = c / "),
         T(145, 150, F::Symbol, "l"),
         T(157, 150, F::Body, "= hertz( cycles per sec )"),
         T(20, 180, F::Head, "Wavelength - lambda:"),
         T(20, 200, F::Body, "Wavelength = "),
         T(115, 200, F::Symbol, "l"),
         T(125, 200, F::Body, "= c / f = meters"),
         T(20, 230, F::Head, "Time:"),
         T(20, 250, F::Body, "Time = t = "),
         T(90, 250, F::Symbol, "l"),
         T(102, 250, F::Body, "/ c = seconds"),
     }},
    {413,
     {
         T(110, 10, F::Title, "Temperature:"),
         T(30, 30, F::Head, "Water boils:"),
         T(30, 45, F::Body, "Fahrenheit = 212 F degrees:"),
         T(30, 60, F::Body, "Celcius       = 100 C degrees:"),
         T(30, 75, F::Body, "Kelvin        = 373 K degrees:"),
         T(30, 100, F::Head, "Water freezes:"),
         T(30, 115, F::Body, "Fahrenheit = 32 F degrees:"),  // water freezes at plus 32
         T(30, 130, F::Body, "Celcius       = 0 C degrees:"),
         T(30, 145, F::Body, "Kelvin        = 273 K degrees:"),
         T(30, 170, F::Head, "Absolute zero:"),
         T(30, 185, F::Body, "Fahrenheit = -459 degrees:"),
         T(30, 200, F::Body, "Celcius       = -273 degrees:"),
         T(30, 215, F::Body, "Kelvin        = 0 degrees:"),
         T(30, 235, F::Head, "Temperature formula:"),
         T(30, 250, F::Body, "Celsius = (Fahrenheit - 32) * 5 / 9"),
         T(30, 265, F::Body, "Fahrenheit = Celsius * 9 / 5 + 32"),
     }},
    {414,
     {
         T(110, 10, F::Title, "ENERGY:"),
         T(20, 40, F::Head, "Relativistic Energy:"),
         T(20, 70, F::Body, "E = mc²  =  Energy = mass * (speed of light)²"),
         T(20, 100, F::Body, "m = E / c ²  =  mass = Energy / (speed of light)²"),
         T(20, 130, F::Body, "c² = E / m  =  (speed of light)² = Energy / mass"),
         T(20, 160, F::Head, "Rest Mass Energy:"),
         T(20, 190, F::Body, "E       = m   c² = joules"),
         T(29, 196, F::SmallBlack, "rest"),
         T(81, 196, F::SmallBlack, "0"),
         T(20, 226, F::Head, "Kinetic Energy:"),
         T(20, 256, F::Body, "E   = ½mv² = joules"),
         T(29, 262, F::SmallBlack, "K"),
         T(20, 286, F::Body, "mass (m) = ( 2*E ) / v² = kg"),
     }},
    };
    return table;
}

// Every angle in this file is in degrees; this converts it for std::cos and std::sin.
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
}  // namespace

// Maps a sheet font to its spec. Keep and Symbol fall through to the final return, as does any
// value outside the enum, and get {10, true, 0}, the same spec as Body.
FontSpec fontSpec(SheetFont font)
{
    switch (font) {
    case F::Title: return {12, true, 255};
    case F::Head: return {10, true, 255};
    case F::Body: return {10, true, 0};
    case F::SmallBlue: return {8, false, 16711680};
    case F::SmallBlueB: return {8, true, 16711680};
    case F::SmallBlack: return {8, true, 0};
    case F::BlueBody: return {10, true, 16711680};
    case F::BigRed: return {20, true, 255};
    case F::Keep:
    case F::Symbol: break;
    }
    return {10, true, 0};
}

// Linear search over the fourteen sheets by tag. An unknown tag gives nullptr; otherwise the
// pointer refers into the static table and stays valid for the life of the program.
const FormulaSheet* formulaSheet(int tag)
{
    for (const FormulaSheet& s : formulaSheets())
        if (s.tag == tag) return &s;
    return nullptr;
}

// Four prompt lines, spaced 22 pixels apart from y 20 down to y 86.
const PromptLine formulaPrompt[4] = {
    {20, "Select a formula group form"},
    {42, "the formula group titles"},
    {64, "listed on the left hand side"},
    {86, "to display the information."},
};
const char* const PromptArrow = "<----------";

// Draws count nested triangles centred on (x, y), with radius 1, 2, ... count. Each triangle has
// one corner along angle and the others at +120 and +240 degrees, and each side joins one corner
// to the next. The result is 3 * count lines; count 0 or less gives none.
QList<QLine> arrowheadLines(int x, int y, double angle, int count)
{
    // The corner at distance i in direction d. std::trunc rounds toward zero, which is the same as
    // floor for positive coordinates. Example: x = y = 100, i = 2, d = 120 gives (100 - 1, 100 +
    // 1.73), which becomes (99, 101).
    auto corner = [x, y](int i, double d) {
        return QPoint(int(std::trunc(x + i * std::cos(radians(d)))), int(std::trunc(y + i * std::sin(radians(d)))));
    };
    QList<QLine> lines;
    // Worked example: (100, 100), angle 0, count 2. The outer triangle has corners (102, 100),
    // (99, 101) and (99, 98), so its tip points right, at angle 0.
    for (int i = 1; i <= count; ++i)
        for (double d : {angle, angle + 120, angle + 240}) lines.append(QLine(corner(i, d), corner(i, d + 120)));
    return lines;
}

// The end of a ray of the given length from (cx, cy). Only the offset is truncated, so the centre
// stays exact. rayEnd(86, 236, 45, -180) gives (41, 236): the tiny sine of -180 degrees truncates
// to 0.
QPoint rayEnd(int cx, int cy, int length, int angle)
{
    return QPoint(cx + int(std::trunc(length * std::cos(radians(angle)))),
                  cy + int(std::trunc(length * std::sin(radians(angle)))));
}

// ---------------------------------------------------------------- trigonometric sheets

const TrianglePicture& trianglePicture(Triangle t)
{
    // The general triangle has corners (246, 70), (26, 160) and (206, 160), and its first list
    // joins each pair once. The labels place a, b and c near the sides and the three angle letters
    // near the corners.
    static const TrianglePicture general = {
        {{246, 70, 26, 160, TriangleColour}, {246, 70, 206, 160, TriangleColour}, {206, 160, 26, 160, TriangleColour}},
        {{26, 160, 43, 339, 359}, {206, 160, 33, 181, 292}, {246, 70, 45, 115, 157}},
        {{118, 90, "c"}, {132, 163, "b"}, {230, 110, "a"}, {86, 136, "ø"}, {191, 136, "ß"}, {221, 81, "µ"}},
    };
    // The two RightMarkColour segments, (209, 173)-(209, 148) and (209, 148)-(234, 148), enclose a
    // 25-pixel square together with the triangle sides on x 234 and y 173. That square marks the
    // right angle at (234, 173).
    static const TrianglePicture right = {
        {{234, 77, 118, 173, TriangleColour}, {234, 77, 234, 173, TriangleColour}, {234, 173, 118, 173, TriangleColour},
         {209, 173, 209, 148, RightMarkColour}, {209, 148, 234, 148, RightMarkColour}},
        {{126, 173, 43, 314, 359}},
        {{100, 160, "C"}, {235, 55, "B"}, {235, 175, "A"}},
    };
    // Any value other than Right gets the general picture.
    return t == Triangle::Right ? right : general;
}

// The words of the right triangle's sides, used by the sheet whose extra is SideLabels.
const TrigText sideLabels[4] = {{240, 120, "ops"}, {155, 105, "hyp"}, {150, 150, "ø"}, {160, 178, "adj"}};

// Any value other than OuterCircle gets the inner circle, SideLabels and None included.
const TrigCircle& trigCircle(TrigExtra circle)
{
    // The bounding box spans -17 to 248 and -37 to 192, so its centre is (115.5, 77.5). The radius
    // segment runs from (114, 78), next to that centre, down to y 192, the bottom of the box.
    static const TrigCircle outer = {-17, -37, 248, 192, {114, 78, 114, 192, RadiusColour}};
    // The box 155 to 218 by 98 to 160 has its centre at (186.5, 129). The radius runs from (187,
    // 129) to y 160, the bottom edge.
    static const TrigCircle inner = {155, 98, 218, 160, {187, 129, 187, 160, RadiusColour}};
    return circle == TrigExtra::OuterCircle ? outer : inner;
}

const QList<TrigSheet>& trigSheets()
{
    using enum Triangle;
    // Entries are listed by menu item, not by number. The third number of each entry is the index
    // of its title in trigTitle; for example, Angles1 carries 12 and RightTriangleDefinition1
    // carries 1. The two circle sheets and the right-triangle definition sheet are the only ones
    // with an extra.
    static const QList<TrigSheet> table = {
        {"Angles1", "Angles", General, 10, 12, 5,
         {"1.  sin ø =  2. (Area)/ bc", "2.  cos ø = ( c ² + b ² - a ² ) / 2.b.c ", "3.  sin ø / 2  =  Sqrt [(s -b)(s - c)] / b.c", "4.  cos ø / 2  =  Sqrt [s(s - a)] / b.c"}},
        {"Area1", "Area", General, 10, 17, 5,
         {" 1.  Area = [c ² sin ø. sin ß] / 2.sin µ", " 2.  Area = [b ² sin ß. sin ø] / 2.sin µ", " 3.  Area = [a ² sin µ. sin ß] / 2.sin ø", " 4.  Area = b.c.sin ø / 2", " 5.  Area = a.c.sin µ / 2", " 6.  Area = a.b.sin ß / 2"}},
        // The eighth identity reads cot x = cos x / sin x.
        {"BasicIdentities1", "Basic Identities", Right, 10, 20, 5,
         {"1. sin x = 1 / cscx ", "2. cos x = 1 / secx ", "3. tan x = 1 / cotx ", "4. csc x = 1 / sinx ", "5. sec x = 1 / cosx ", "6. cot x = 1 / tanx ", "7. tan x = sinx / cosx ", "8. cot x = cos x / sin x "}},
        {"DoubleAngle1", "Double Angle", Right, 10, 5, 5,
         {"1. sin 2x = 2 sin x cos x ", "2. cos 2x = cos²x - sin² x", "3. cos 2x = 2 cos²x -1 = 1 - 2 sin²x", "4. tan 2x = 2 tan x / 1 - tan²x"}},
        {"HeronsFormula1", "Herons Formula", General, 10, 13, 5,
         {" 1. Area  = Sqrt [s ( s - a)(s - b)(s - c)", " 2. Semiperiimeter  s = ½(a + b + c)"}},
        {"LawOfCosines1", "Law of Cosines", General, 10, 10, 5,
         {" 1.  a² = b ² + c ² - 2bc cos ø", " 2.  b² = a ² + c ² - 2ac cos ø", " 3.  c² = a ² + b ² - 2ab cos ø"}},
        {"LawOfSines1", "Law of Sines", General, 10, 9, 5,
         {" 1.  sin x / a = sin y / b = sin z / c"}},
        {"LawOfTan1", "Law of Tangent", General, 8, 11, 5,
         {" 1.  (a + b) / (a - b) = [tan ½ ( µ + ø)] / [tan ½ ( µ - ø)]", " 2.  (a + c) / (a - c) = [tan ½ ( µ + ß)] / [tan ½ ( µ - ß)]", " 3.  (b + c) / (b - c) = [tan ½ ( ø + ß)] / [tan ½ ( ø - ß)]"}},
        {"MollweidesFormula1", "MollweidesFormula", General, 10, 14, 5,
         {" 1.  (a - b) / c  = [sin ½ ( µ - ø)] / cos ½ß", " 2.  (c - a) / b  = [sin ½ ( ß - ø)] / cos ½µ", " 3.  (a - b) / c  = [sin ½ ( µ - ß)] / cos ½ø"}},
        {"NewtonsFormula1", "Newtons Formula", General, 10, 15, 5,
         {" 1.  (a + b) / c  = [cos ½ ( µ - ø)] / sin ½ß", " 2.  (c + a) / b  = [cos ½ ( ß - ø)] / sin ½µ", " 3.  (a + b) / c  = [cos ½ ( µ - ß)] / sin ½ø"}},
        {"ProductToSum1", "Product To Sum", Right, 10, 7, 5,
         {" 1.  sin x.sin y = 1/2 [cos (x - y) - cos (x + y)]", " 2.  sin x.cos y = 1/2 [sin (x + y) + sin (x - y)]", " 3.  cos x.cos y = 1/2 [cos (x - y) + cos (x + y)]"}},
        {"PythagoreanIndentities1", "Pythagorean Indentities", General, 10, 2, 5,
         {" 1.  sin ² x + cos² x = 1 ", " 2.  tan ² x + 1 = sec² x", " 3.  cot ² x + 1 = csc² x"}},
        {"RadiusOfCircumscribed1", "Radius of Circumscribed", General, 8, 18, 20,
         {" 1. R = a / 2.sin ø = b / 2.sinµ = c / 2.sin ß", " 1. R = a.b.c / 4 ( Area)"}, TrigExtra::OuterCircle},
        {"RadiusOfInscribed1", "Radius of Inscribed", General, 10, 19, 5,
         {" 1. r = Sqrt [s ( s - a)(s - b)(s - c)] / s  = Area / s", " 1. Area = Sqrt [s ( s - a)(s - b)(s - c)]"}, TrigExtra::InnerCircle},
        {"RightTriangleDefinition1", "Right Triangle Definition", Right, 10, 1, 5,
         {" 1. sin ø = ops / hyp", " 2. cos ø = adj / hyp", " 3. tan ø = ops / adj", " 4. csc ø = hyp / ops", " 5. sec ø = hyp / adj", " 6. cot ø = adj / ops"}, TrigExtra::SideLabels},
        {"SumAndDifference1", "Sum and Difference", Right, 8, 4, 5,
         {" 1.  sin (x ± y) = sin x . cos y  ±  cos x . sin y", " 2.  cos (x ± y) = cos x . cos y  -+  sin x . sin y", " 3.  tan (x ± y) = (tan x ±tan y)  /  (1 -+ tan x . tan y)"}},
        {"SumToProduct1", "Sum To Product", Right, 8, 8, 5,
         {" 1.  sin x + sin y = 2 sin ((x + y)/2). cos ((x - y)/2)", " 2.  sin x - sin y = 2 cos ((x + y)/2). sin ((x - y)/2)", " 3.  cos x + cos y = 2 cos ((x + y)/2). cos ((x - y)/2)", " 4.  cos x - cos y = - 2 sin ((x + y)/2). sin ((x - y)/2)"}},
        {"SymmetryProperties1", "Symmetry Properties", Right, 10, 3, 5,
         {" 1.  cos (- x) = cos x", " 2.  sin (- x) = - sin x", " 3.  tan ( - x) = - tan x ", " 4.  csc  (- x) = - csc x", " 5.  sec ( - x) = sec x", " 6.  cot ( - x) = - cot x"}},
        {"TriangleSides1", "Triangle Sides", General, 10, 16, 5,
         {" 1.  a = b.cos ø +  c.cosµ", " 2.  b = c.cos ß +  a.cosø", " 3.  c = a.cos µ +  b.cosß"}},
    };
    return table;
}

// An exact, case-sensitive match of the whole menu item name; none gives nullptr. Only the ASCII
// text of the table is compared, so a name with any other character never matches.
const TrigSheet* trigSheet(const QString& menuItem)
{
    for (const TrigSheet& s : trigSheets())
        if (menuItem == QLatin1String(s.menuItem)) return &s;
    return nullptr;
}

// Titles by sheet number. Numbers outside 0 to 20 give nothing, and 0 gives an empty title rather
// than nothing. Index 6 names Power Reducing, which no entry of trigSheets carries. The titles do
// not always equal the sheet captions: index 9 has a leading space, and index 17 reads Area
// Formulas where the caption is Area.
std::optional<QString> trigTitle(int number)
{
    static const char* const titles[] = {
        "", "Right Triangle Definition", "Pythagorean Identities", "Symmetry Properties", "Sum and Difference",
        "Double Angle", "Power Reducing", "Product to Sum", "Sum to Product", " Law of Sines", "Law of Cosines",
        "Law of Tangent", "Angles", "Herons Formula", "Mollweides Formula", "Newtons Formula", "Triangle Sides",
        "Area Formulas", "Radius of Circumscribed", "Radius of Inscribed", "Basic Identities"};
    // The bounds match the 21 titles, so the index below is always inside the array.
    if (number < 0 || number > 20) return std::nullopt;
    return QString::fromLatin1(titles[number]);
}

// One point per whole degree from from to to, both included, each at radius from (x, y). With from
// 339 and to 359 that is 21 points. A from above to gives an empty list.
QList<QPoint> arcDotPoints(int x, int y, int radius, int from, int to)
{
    QList<QPoint> dots;
    // Reusing rayEnd gives these points the same truncation as the rays of the formula sheets.
    for (int d = from; d <= to; ++d) dots.append(rayEnd(x, y, radius, d));
    return dots;
}

// ---------------------------------------------------------------- electrical units page

const QStringList& electricalLines()
{
    // Sixteen fixed lines. The ones holding a squared sign are built with fromUtf8, so the sign is
    // decoded from UTF-8.
    static const QStringList lines = {
        "1 Farad       = 1 Coulomb / 1 Volt",
        "1 Coulomb = 1 Ampere * 1 Second",
        "1 Volt         = 1 Joule / 1 Coulomb",
        "1 Volt         = 1 Ampere * 1 Ohm  = (1 Watt)",
        "1 Ampere   = 1 Coulomb / 1 Second",
        "1 Ampere   = 1 Volt / 1 Ohm",
        "1 Ohm        = 1 Volt / 1 Ampere",
        QString::fromUtf8("1 Watt        = 1 Ampere² * 1 Ohm = (1 Joule)"),
        "1 Watt        = 1 Ampere * 1 Volt",
        "1 Henry      = 1 Volt * (1 Second / 1 Ampere)",
        QString::fromUtf8("1 Tesla       = 1 Weber / 1 meter²"),
        "1 Tesla       = 1 Newton / (1 Ampere * 1 Meter)",
        "1 Tesla       = 10000 gauss",
        QString::fromUtf8("1 Joule       = 1 kg * (1 Meter²/ 1 second²)"),
        "1 Joule      = 1 kg * (1 Newton * 1 Meter)",
        "1 Newton   = 1 kg * (1 Meter per sec per sec)",
    };
    return lines;
}

// Joins the lines into one text. Each line, the last included, is followed by a single LF, so the
// page ends in a newline and holds no CR.
QString electricalPage()
{
    QString page;
    for (const QString& line : electricalLines()) page += line + QChar('\n');
    return page;
}

}  // namespace sheets
