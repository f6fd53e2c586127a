// The figure screen: the ring of fifteen figures behind the arrow buttons, the "#" switch of
// the solids, the titles and captions, the two grids and the analogue clock.
#include <cmath>

#include "app/MainCalc.h"
#include "drawing/core/figures.h"
#include "drawing/figure_paint.h"

namespace {
using figures::Grid;
using figurepaint::line;
using figurepaint::setPen;

// The ring's index wraps between 0 and this, the last figure.
constexpr int LastFigure = figures::FigureCount - 1;
constexpr TColor NumeralColour = 15263976;  // 0xE8E8E8
constexpr TColor HourColour = 255, MinuteColour = 65535, SecondColour = 16776960;
constexpr TColor HubFill = 16771200, HubPen = 16776960;

// Truncates toward zero, so a hand end at -3.7 lands on -3, not -4.
int truncated(double v) { return int(std::trunc(v)); }

// What both arrows do before they step: the figure screen comes up and the idle wait restarts.
void enterFigureScreen(TMainCalc1& m)
{
    m.RefLabel->hide();
    // Each arrow press reloads the idle countdown to its full value.
    m.IdleCountdown = m.IdleReload;
    m.ActiveScreen = FigureScreen;
    m.ApplyScreenMode();
}

QString clockLine(const QString& date, const QString& time)
{
    // The clock's caption; DrawFigureClock draws it once in the background colour to erase the old
    // text and once in the text colour for the new.
    return "Date " + date + "        Time " + time;
}

void plainFont(Canvas& c, int size, TColor colour)
{
    c.font.name = "Arial";
    c.font.size = size;
    c.font.bold = false;
    c.font.italic = c.font.underline = c.font.strikeOut = false;
    c.font.color = colour;
}
}  // namespace

void TMainCalc1::setupCarousel()
{
    // The "#" button switches the solids between wire and solid drawing and redraws the current
    // figure.
    BitBtn26 = new VclButton(CalcPanel2, "BitBtn26", "#");
    BitBtn26->setGeometry(76, 172, 34, 26);
    BitBtn26->setToolTip("WireFrame for arrows");
    connect(BitBtn26, &QPushButton::clicked, this, [this] { SolidClick(BitBtn26); });
    if (VclButton* forward = ToolButton(32))
        connect(forward, &QPushButton::clicked, this, [this, forward] { RightArrowClick(forward); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

void TMainCalc1::RightArrowClick(QObject*)
{
    enterFigureScreen(*this);
    // Stepping past the last figure wraps to 0, the clock.
    FigureIndex = FigureIndex >= LastFigure ? 0 : FigureIndex + 1;
    ClockShowing = 0;
    ShowFigure();
}

void TMainCalc1::LeftArrowClick(QObject* sender)
{
    enterFigureScreen(*this);
    // The screen set-up panel asks for the current figure again, without a step.
    if (sender != ScreenPanel) FigureIndex = FigureIndex <= 0 ? LastFigure : FigureIndex - 1;
    else if (FigureIndex < 0) FigureIndex = LastFigure;
    // Zeroed before ShowFigure, which sets it to 1 only for the clock, so a pending tick of the
    // clock timer draws nothing over another figure.
    ClockShowing = 0;
    ShowFigure();
}

void TMainCalc1::SolidClick(QObject*)
{
    // Anything but "wire", including "solid", becomes "wire"; only "wire" becomes "solid".
    SolidDrawMode = SolidDrawMode == "wire" ? QStringLiteral("solid") : QStringLiteral("wire");
    ShowFigure();
}

void TMainCalc1::Timer2_Timer() { DrawFigureClock(); }

QDateTime TMainCalc1::ClockNow() const
{
    // An injected clock function replaces the system time when one is set.
    return options.clock ? options.clock() : QDateTime::currentDateTime();
}

// Clears the picture and stops the clock timer, then draws the figure at FigureIndex: figure 0 is
// the clock, the others take their grid, caption text and title from their figure row before the
// figure itself is drawn.
void TMainCalc1::ShowFigure()
{
    FillImage(Picture1, BackgroundColor);
    // The timer stays off for every figure but the clock, whose drawing turns it back on.
    setTimerEnabled(Timer2, false);
    const figures::FigureRow* row = figures::figureRow(FigureIndex);
    if (!row) return;  // an index no figure has (an edited settings file): the picture stays empty
    Canvas& c = Picture1->canvas();
    setPen(c, c.pen.color);
    if (FigureIndex == 0) {
        ClockShowing = 1;
        DrawFigureClock();
        return;
    }
    FigureCaptionIndex = row->captionIndex;
    // Solid figures get the 3D grid, drawn over the cleared picture; the others get the flat grid,
    // which clears the picture again itself.
    if (row->grid == Grid::Solid) DrawFigureGrid3D(Picture1);
    else DrawFigureGrid(Picture1);
    PrepareFigureText();
    switch (FigureIndex) {
    case 1: DrawFigureTitle(1); DrawFigureBox(SolidDrawMode); break;
    case 2: DrawFigureTitle(2); DrawFigureCylinder(SolidDrawMode); break;
    case 3: DrawFigureTitle(3); DrawFigureTruncatedCone(SolidDrawMode); break;
    case 4: DrawFigureTitle(4); DrawFigureCone(SolidDrawMode); break;
    case 5: DrawFigureTitle(5); DrawFigureEllipsoid(SolidDrawMode); break;
    case 6:
        DrawFigureTitle(6);
        // The parabola figure is always drawn with these fixed coefficients, y = 0.7x² - 5x + 2.
        FigureParabolaA = 0.7;
        FigureParabolaB = -5;
        FigureParabolaC = 2;
        PlotFigureParabola();
        break;
    case 7: DrawFigureTitle(7); PlotFigureSine(); break;
    case 8: DrawFigureTitle(8); PlotFigureCosine(); break;
    case 9: DrawFigureTitle(9); PlotFigureHelix(); break;
    case 10:
        c.font.size = 10;
        c.font.color = figures::TextColour;
        // Each exponential curve is plotted with PlotBase set just before the call, so both bases
        // share one picture: 0.5 first, then 2.
        PlotBase = 0.5;
        PlotFigureExponential();
        c.textOut(60, 2, QStringLiteral("y = 0.5\u00AA"));
        PlotBase = 2;
        PlotFigureExponential();
        c.textOut(220, 2, QStringLiteral("y = 2\u00AA"));
        c.textOut(133, 135, " 1");
        DrawFigureTitle(10);
        // The font goes back to size 8 after the larger curve labels.
        c.font.size = 8;
        break;
    case 11:
        c.font.size = 10;
        c.font.color = figures::TextColour;
        PlotBase = 0.5;
        PlotFigureLogarithm();
        // The base-0.5 pass is labelled "base 2" and the base-2 pass "base 0.5"; each label is
        // placed where its text shows it belongs.
        c.textOut(186, 95, "y =  log x base 2");
        PlotBase = 2;
        PlotFigureLogarithm();
        c.textOut(185, 220, "y =  log x : base 0.5");
        c.textOut(170, 128, "1");
        DrawFigureTitle(11);
        c.font.size = 8;
        break;
    case 12:
        PlotFigureTangent();
        DrawFigureTitle(12);
        break;
    case 13: DrawFigureTitle(13); PlotFigureLine(); break;
    case 14: DrawFigureTitle(14); PlotFigureSpiral(); break;
    default: break;
    }
}

// Draws the title of figure `index` at the size and position held in its figure row; an index with
// no row draws nothing.
void TMainCalc1::DrawFigureTitle(int index)
{
    const figures::FigureRow* row = figures::figureRow(index);
    if (!row) return;
    Canvas& c = Picture1->canvas();
    c.brush.style = BrushStyle::Clear;
    c.font.size = row->titleSize;
    c.font.color = figures::TitleColour;
    c.textOut(row->titleX, row->titleY, QString::fromUtf8(row->title));
}

void TMainCalc1::PrepareFigureText()
{
    Canvas& c = Picture1->canvas();
    plainFont(c, 12, figures::TextColour);
    c.font.bold = true;
    c.brush.style = BrushStyle::Clear;
    // Only caption indexes 6 and 9 carry a formula under the figure; every other figure gets the
    // font set up and no text.
    if (FigureCaptionIndex == 6) c.textOut(90, 250, QStringLiteral("y = a.x \u00B2 + b.x  +  c "));
    else if (FigureCaptionIndex == 9) c.textOut(90, 250, QStringLiteral("(x - h) \u00B2 / a \u00B2 + (y - k) \u00B2 / b \u00B2 = 1"));
    c.font.color = figures::TitleColour;
}

// The lines start at the centre and step 12 pixels outward both ways, so one always passes through
// the centre, where the axes are then drawn in their own colour.
void TMainCalc1::DrawFigureGrid(ImageBox* image)
{
    FillImage(image, BackgroundColor);
    Canvas& c = image->canvas();
    const int width = image->width(), height = image->height(), w = width / 2, h = height / 2;
    setPen(c, figures::GridColour);
    for (int x = w; x < width; x += 12) line(c, x, 0, x, 2 * h);
    for (int x = w; x > 0; x -= 12) line(c, x, 0, x, 2 * h);
    for (int y = h; y < 2 * w; y += 12) line(c, 0, y, 2 * w, y);
    for (int y = h; y > 0; y -= 12) line(c, 0, y, 2 * w, y);
    c.pen.color = figures::AxisColour;
    line(c, 0, h, 2 * w, h);
    line(c, w, 0, w, 2 * h);
}

// The picture is not cleared here; ShowFigure has already filled it before calling.
void TMainCalc1::DrawFigureGrid3D(ImageBox* image)
{
    Canvas& c = image->canvas();
    const int width = image->width(), height = image->height(), w = width / 2, h = height / 2;
    // The 3D origin sits 32 pixels left of and below the centre; the three axes run up, right and
    // down-left from it.
    const int a = w - 32, b = h + 32;
    setPen(c, figures::GridColour);
    for (int x = a; x < width; x += 12) line(c, x, 0, x, b);
    for (int y = b; y > 0; y -= 12) line(c, a, y, 2 * w, y);
    for (int x = a, k = 0; x > 0; x -= 10, k += 10) line(c, x, 0, x, b + k);
    // Each step moves the line's start 12 down and its far end 19 down, so the lines fan out
    // toward the lower left as depth lines.
    for (int y = 0, k = 0; y + k < height; y += 12, k += 7) line(c, a, y, 0, y + k);
    for (int y = b, k = 0; y < 2 * h; y += 10, k += 10) line(c, a - k, y, 2 * w, y);
    for (int x = a, k = 0; x < 2 * w; x += 12, k += 19) line(c, x, b, k, 2 * h);
    c.pen.color = figures::AxisColour;
    line(c, a, b, 0, 2 * h);
    line(c, a, b, a, 0);
    line(c, a, b, 2 * w, b);
}

void TMainCalc1::DrawFigureClock()
{
    // The timer is held off while drawing and turned on again only at the end, so a return here
    // leaves it off until the clock is shown again.
    setTimerEnabled(Timer2, false);
    if (ClockShowing == 0) return;
    Canvas& c = Picture1->canvas();
    const int cx = Picture1->width() / 2, cy = Picture1->height() / 2;

    // Only what changes is erased: the old hands and the text as it was last drawn.
    setPen(c, BackgroundColor, 2);
    // Only the last hands and the last caption are erased, by redrawing them in the background
    // colour, so the dial and numerals are not redrawn each tick from a cleared picture.
    for (int k : {2, 1, 0}) line(c, cx, cy, truncated(ClockHandEnds[2 * k]), truncated(ClockHandEnds[2 * k + 1]));
    c.brush.style = BrushStyle::Clear;
    plainFont(c, 10, BackgroundColor);
    c.textOut(18, 300, clockLine(ClockDateText, ClockTimeText));

    // The time format is set before formatting, since clockHands reads the hand angles from this
    // formatted time text.
    SetDateFormats("hh mm ss AM/PM", "dd/mm/yyyy", '-');
    const QDateTime now = ClockNow();
    ClockTimeText = Formats.longTimeText(now.time());
    ClockDateText = Formats.shortDateText(now.date());

    // Index 0 is the second hand, 1 the minute hand, 2 the hour hand, matching the angle and end
    // arrays.
    const int lengths[3] = {SecondHandLength, MinuteHandLength, HourHandLength};
    const figures::ClockHands hands = figures::clockHands(ClockTimeText, cx, cy, lengths);
    for (int k = 0; k < 3; ++k) {
        ClockHandAngles[k] = hands.angle[k];
        ClockHandEnds[2 * k] = hands.endX[k];
        ClockHandEnds[2 * k + 1] = hands.endY[k];
    }

    setPen(c, clr::Black);
    // A dot every 6 degrees gives the 60 minute marks; the second loop, every 30 degrees, redraws
    // the 12 hour marks larger.
    for (int d = 0; d < 360; d += 6) {
        const QPoint p = figures::dialPoint(d, cx, cy);
        c.ellipse(p.x() - 1, p.y() - 1, p.x() + 1, p.y() + 1);
    }
    for (int d = 0; d < 360; d += 30) {
        const QPoint p = figures::dialPoint(d, cx, cy);
        c.ellipse(p.x() - 2, p.y() - 2, p.x() + 2, p.y() + 2);
    }

    plainFont(c, 12, NumeralColour);
    c.textOut(cx - 10, 55, "12");
    c.textOut(cx - 5, cy + 90, "6");
    c.textOut(60, cy - 9, "9");
    c.textOut(249, cy - 9, "3");

    const TColor handColours[3] = {SecondColour, MinuteColour, HourColour};
    // Drawn hour first and second last, so the second hand lies on top where hands cross.
    for (int k : {2, 1, 0}) {
        setPen(c, handColours[k], 2);
        line(c, cx, cy, truncated(ClockHandEnds[2 * k]), truncated(ClockHandEnds[2 * k + 1]));
    }

    c.brush.style = BrushStyle::Solid;
    c.brush.color = HubFill;
    setPen(c, HubPen, 2);
    // The hub circle covers the hands' common start at the centre.
    c.ellipse(cx - 7, cy - 7, cx + 7, cy + 7);
    c.pen.width = 1;
    c.brush.style = BrushStyle::Clear;

    plainFont(c, 10, figures::TextColour);
    c.textOut(18, 300, clockLine(ClockDateText, ClockTimeText));
    setTimerEnabled(Timer2, true);
}
