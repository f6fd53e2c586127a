/*
 * Routes pointer input from the canvas, the side panels and the window's central area into the
 * drawing tools. A press clears the working shape, records the press point in PressX/PressY and
 * the band fields, and either picks up the shape whose handle dot lies under it or starts a new
 * band. Moves update the coordinate readout and cursor and, while MouseButtonState is 1, redraw
 * every shape and then either drag the selection or draw the current tool's rubber-band preview. A
 * release ends the drag, removes the cross-hair and stores the shape or repaints. Each preview
 * erases the one kept by the move before, so the press must seed the band fields.
 */
#include <QLineEdit>
#include <QMouseEvent>
#include <cmath>
#include <numbers>

#include "app/MainCalc.h"
#include "drawing/core/hit_test.h"
#include "drawing/draglayers.h"
#include "drawing/figure_paint.h"

namespace {
using figurepaint::line;
constexpr TColor kCrossHairGrey = 8421504;  // 0x808080

// A null widget counts as hidden; isVisibleTo judges the widget against the window, not against
// the screen.
bool shownIn(const QWidget* w, const QWidget* window) { return w && w->isVisibleTo(window); }

// While one of these is open the canvas's moves do nothing and a press there takes no dot.
bool panelHoldsCanvas(const TMainCalc1& m)
{
    return shownIn(m.FormulaPanel, &m) || shownIn(m.TextFrame, &m) || shownIn(m.ViewerPanel, &m);
}

// The canvas cursor for the pointer at (x, y): the sizing or drag cursor over a handle dot
// that a press there would take, the cross elsewhere.
void setCanvasCursorAt(TMainCalc1& m, int x, int y)
{
    // The cross is set first, so any pixel that is not a dot colour, and any move while a panel
    // holds the canvas, leaves it.
    m.CanvasCursor = Qt::CrossCursor;
    if (!panelHoldsCanvas(m)) {
        // The pixel reads -1 off the picture, which is no dot colour.
        const TColor under = m.Picture11->canvas().pixel(x, y);
        if (selection::sizingDot(under)) m.CanvasCursor = Qt::SizeAllCursor;
        // Tested after the sizing dot, so a colour that both tests accept shows the drag cursor.
        if (selection::movingDot(under)) m.CanvasCursor = Qt::DragMoveCursor;
    }
    m.Picture11->setCursor(m.CanvasCursor);
}

// The point at `degrees` on the circle of radius r around (cx, cy); y grows downwards.
QPoint onCircle(double r, double degrees, int cx, int cy)
{
    // Example: r 10 at -90 degrees around (50, 50) gives (50, 40), straight above the centre;
    // trunc cuts towards zero rather than rounding.
    const double a = degrees * std::numbers::pi / 180;
    return {int(std::trunc(r * std::cos(a) + cx)), int(std::trunc(r * std::sin(a) + cy))};
}

// A move over a panel or the window reaches its handler only where no child lies under the
// pointer: over a child the child has the move, as the toolkit hands it out.
bool overOwnArea(const QWidget* w, int x, int y) { return w->childAt(x, y) == nullptr; }

// The moves over the window itself, outside its panels.
class WindowMoveFilter : public QObject {
public:
    // The filter is a child of the area, so it lives exactly as long as the area does.
    WindowMoveFilter(TMainCalc1* m, QWidget* area) : QObject(area), main_(m), area_(area) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Only moves addressed to the area itself count; the handler gets the main window as
        // sender, which hides the coordinate readout.
        if (watched == area_ && e->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
            if (overOwnArea(area_, at.x(), at.y()))
                main_->Picture11MouseMove(main_, static_cast<QMouseEvent*>(e)->modifiers(), at.x(), at.y());
        }
        // False lets the move go on to the area as usual; the filter only watches.
        return false;
    }

private:
    TMainCalc1* main_;
    QWidget* area_;
};
}  // namespace

void TMainCalc1::setupTools()
{
    Picture11->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        Picture11MouseDown(Picture11, b, s, x, y);
    };
    // Canvas handlers pass the canvas as sender, and only that sender shows the X/Y readout.
    Picture11->onMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { Picture11MouseMove(Picture11, s, x, y); };
    Picture11->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        Picture11MouseUp(Picture11, b, s, x, y);
    };
    Picture11->setCursor(CanvasCursor);
    for (VclPanel* panel : {Panel1, CalcPanel2, CalcPanel}) {
        // Tracking makes moves arrive with no button held, so the cursor follows the pointer over
        // the panels too.
        panel->setMouseTracking(true);
        panel->onMouseMove = [this, panel](Qt::KeyboardModifiers s, int x, int y) {
            if (overOwnArea(panel, x, y)) Picture11MouseMove(panel, s, x, y);
        };
    }
    if (QWidget* area = centralWidget()) {
        area->setMouseTracking(true);
        area->installEventFilter(new WindowMoveFilter(this, area));
    }
    setupTextTool();
}

void TMainCalc1::Picture11MouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    InfoLbl->setText("");
    Formula->setText("");
    // These resets run before the editor checks below, so even a press that only closes or opens
    // the editor clears the slots.
    for (int i = 3; i <= 6; ++i) Shape.p(i) = 0;
    for (int i = 1; i <= 4; ++i) Shape.q(i) = 0;
    // A press starts a new shape: a click without a move stores nothing.
    if (!shownIn(TextFrame, this)) Shape.CurrentShapeKind.clear();
    // Any button but the right one counts as 1; moves draw only in state 1, so a right drag draws
    // nothing.
    MouseButtonState = button == Qt::RightButton ? 2 : 1;

    // While the editor is open a press only closes it: no press point, cross-hair or selection is
    // taken.
    if (shownIn(EditFrame, this)) {
        CloseShapeEditor();
        return;
    }
    if (button == Qt::RightButton && SelectedShape > 0 && PointerToolUsed == 1 && MoveMode == 0) {
        // The editor keeps its own snapshot; the exit baseline moves only on save, load and clear.
        OpenShapeEditor(Shape.SelectedShapeKind);
        return;
    }

    LastMouseX = x;
    // In rotate mode the text anchor stays where it was.
    if (RotateMode != 1) {
        TextAnchorX = x;
        TextAnchorY = y;
    }
    if (shownIn(TextFrame, this)) ShowTextMark();

    CrossHairX = x;
    CrossHairY = y;
    if (button == Qt::LeftButton) {
        CrossHairOn = true;
        ToggleCrossHair();
    }

    // The pickers are read at each press, so a colour chosen mid-drag takes effect from the next
    // press.
    PenColor = PenColr->color();
    FillColor = FillColr->color();
    Canvas& c = Picture11->canvas();
    c.pen.color = PenColor;
    c.brush.color = FillColor;

    // The band collapses onto the press point, so for the line, box and ellipse tools the first
    // move's erase is a zero-sized shape, which paints no pixel.
    BandStartX = BandEndX = PressX = x;
    BandStartY = BandEndY = PressY = y;

    // The press reads the dot under it: the cursor the last move left may tell of a picture
    // redrawn since, or of a place the pointer has left while the text frame held the moves.
    setCanvasCursorAt(*this, x, y);
    // A press on a dot switches to tool 1 and selects the shape under it; anywhere else the
    // selection is dropped unless rotating.
    if (CanvasCursor == Qt::DragMoveCursor || CanvasCursor == Qt::SizeAllCursor) {
        CurrentTool = 1;
        if (!SolvModeOn()) SelectTool(0);
        IntersectSelectedShapes();
        SelectShapeUnderMouse(PressX, PressY);
    } else {
        if (RotateMode != 1) SelectedShape = 0;
        ImagesEdit->setText("Not Editing");
        TotalStrg2->hide();
    }

    // With an intersection pending the press stops here, before move mode and the layer
    // preparation.
    if (IntersectPending == 1) return;
    if (button == Qt::LeftButton && SelectedShape > 0) {
        // The first left press on a selected shape with the pointer tool enters move mode and
        // swaps the tool glyphs; the pending flag makes the release swap them back.
        if (PointerToolUsed == 1 && MoveMode == 0) {
            ShowToolGlyph(0, "Pointer.bmp");
            ShowToolGlyph(1, "Move1.bmp");
            MoveMode = 1;
            GlyphRestorePending = 1;
        } else if (MoveMode == 1) {
            GlyphRestorePending = 1;
        }
    }
    if (!panelHoldsCanvas(*this)) prepareRedrawLayers(*this);
}

void TMainCalc1::Picture11MouseMove(QObject* sender, Qt::KeyboardModifiers, int x, int y)
{
    // Every move, even one over a held canvas, restarts the idle countdown.
    HoverLock = 0;
    IdleCountdown = IdleReload;
    InfoLbl->setText("");
    if (panelHoldsCanvas(*this)) {
        setCanvasCursorAt(*this, x, y);
        return;
    }

    Shape.CurrentShapeKind.clear();
    StartPictureWanted = 255;
    WakeIdleTimer();
    TextLabel->hide();

    if (shownIn(Picture11, this)) {
        if (sender == Picture11) {
            const QString mask = QStringLiteral("###.###");
            // Canvas pixels are tenths of a unit, y counted upwards: x 250 with OriginX 5 reads
            // 20, y 100 with OriginY 30 reads 20.
            const QString ux = FormatWithMask(mask, x / 10.0 - Origin.OriginX);
            const QString uy = FormatWithMask(mask, Origin.OriginY - y / 10.0);
            MemLabel->setText("X = " + ux + "   Y = " + uy);
            MemLabel->show();
        } else {
            MemLabel->hide();
        }
    }

    setCanvasCursorAt(*this, x, y);

    // Drawing needs a non-right button held, the editor closed and no intersection pending.
    if (shownIn(EditFrame, this)) return;
    if (MouseButtonState != 1) return;
    if (IntersectPending == 1) return;
    // Every shape is repainted before the preview, so the preview lies on top of them.
    RedrawAllShapes();
    if (MoveMode == 1 || RotateMode == 1) {
        DragSelectedShape(x, y);
        // Taken after the drag, so during DragSelectedShape it still holds the previous move's x,
        // or the press's.
        LastMouseX = x;
        return;
    }
    DrawRubberBand(x, y);
    DrawAxisLabels();
}

void TMainCalc1::DrawRubberBand(int mx, int my)
{
    Canvas& c = Picture11->canvas();
    ShapeSlots& s = Shape;
    const int px = PressX, py = PressY;
    // Erasing uses a solid background brush, so the old band's inside is wiped along with its
    // outline.
    const auto erasing = [&] {
        c.pen.color = BackgroundColor;
        c.brush.color = BackgroundColor;
        c.brush.style = BrushStyle::Solid;
    };
    const auto drawing = [&] {
        c.pen.color = PenColor;
        // Only fill mode "S" fills with the fill colour; any other mode paints the inside in the
        // background colour.
        c.brush.color = s.FillMode == "S" ? FillColor : BackgroundColor;
        c.brush.style = BrushStyle::Solid;
    };
    const auto boxBand = [&](const QString& kind, bool ellipse) {
        s.CurrentShapeKind = kind;
        erasing();
        if (ellipse) c.ellipse(BandStartX, BandStartY, BandEndX, BandEndY);
        else c.rectangle(BandStartX, BandStartY, BandEndX, BandEndY);
        drawing();
        if (ellipse) c.ellipse(px, py, mx, my);
        else c.rectangle(px, py, mx, my);
    };
    // The new band is kept so that the next move erases exactly it.
    const auto keepBand = [&] {
        s.ShapeX1 = mx;
        s.ShapeY1 = my;
        s.ShapeP1 = px;
        s.ShapeP2 = py;
        BandStartX = px;
        BandStartY = py;
        BandEndX = mx;
        BandEndY = my;
    };
    // Distance from press to pointer: press (100, 100) and pointer (103, 104) give 5.
    const double r = std::hypot(double(mx - px), double(my - py));

    switch (CurrentTool) {
    case 3:
        s.CurrentShapeKind = shapekind::Line;
        erasing();
        line(c, {BandStartX, BandStartY}, {BandEndX, BandEndY});
        drawing();
        line(c, {px, py}, {mx, my});
        keepBand();
        break;
    case 4:
        boxBand(shapekind::Square, false);
        keepBand();
        break;
    case 11:
        boxBand(shapekind::Ellipse, true);
        keepBand();
        break;
    case 6: {
        s.CurrentShapeKind = shapekind::Circle;
        erasing();
        // The circle's band holds its top-left in BandEnd and bottom-right in BandStart; ellipse
        // normalises the corners either way.
        c.ellipse(BandEndX, BandEndY, BandStartX, BandStartY);
        // The radius is cut to whole pixels: r 5.9 around (100, 100) gives the box (95, 95)-(105,
        // 105).
        const int t = int(std::trunc(r));
        drawing();
        c.ellipse(px - t, py - t, px + t, py + t);
        s.ShapeX1 = px - t;
        s.ShapeY1 = py - t;
        s.ShapeP1 = px + t;
        s.ShapeP2 = py + t;
        s.ShapeP3 = s.ShapeP4 = t;
        s.ShapeQ2 = 0;
        s.ShapeQ3 = 30;
        BandEndX = s.ShapeX1;
        BandEndY = s.ShapeY1;
        BandStartX = s.ShapeP1;
        BandStartY = s.ShapeP2;
        DrawRadius = DrawRadius2 = r;
        break;
    }
    case 10: {
        s.CurrentShapeKind = shapekind::Triangle;
        EraseTrianglePreview();
        // An upright equilateral triangle on the pointer's circle: r 10 around (100, 100) gives
        // (100, 90), (108, 105) and (91, 105).
        const QPoint top = onCircle(r, -90, px, py), right = onCircle(r, 30, px, py), left = onCircle(r, 150, px, py);
        c.pen.color = PenColor;
        line(c, top, right);
        line(c, right, left);
        line(c, left, top);
        s.ShapeP3 = top.x();
        s.ShapeP4 = top.y();
        s.ShapeP5 = right.x();
        s.ShapeP6 = right.y();
        s.ShapeQ1 = left.x();
        s.ShapeQ2 = left.y();
        s.ShapeP1 = s.ShapeP2 = int(std::trunc(r));
        s.ShapeX1 = px;
        s.ShapeY1 = py;
        // PreviewRadius changes only after drawing, so EraseTrianglePreview above still used the
        // previous move's radius.
        DrawRadius = DrawRadius2 = PreviewRadius = r;
        break;
    }
    case 16:
        if (RotateMode == 1) break;
        s.CurrentShapeKind = shapekind::Hexagon;
        s.HelperLinesOff = 255;
        // Set before the erase, which starts its six edges at this angle.
        s.ShapeQ1 = 15;
        s.ShapeQ2 = 0;
        s.ShapeQ3 = 30;
        s.ShapeQ4 = 6;
        EraseHexagonPreview();
        // Set after the erase, which wiped the previous move's hexagon at the old radius.
        PreviewRadius = DrawRadius = r;
        DrawRadius2 = 6;
        c.pen.color = PenColor;
        c.brush.style = BrushStyle::Clear;
        DrawRegularPolygon(px, py);
        s.ShapeP1 = int(std::trunc(r));
        s.ShapeP2 = 6;
        s.ShapeX1 = px;
        s.ShapeY1 = py;
        break;
    default:
        break;
    }
}

void TMainCalc1::EraseTrianglePreview()
{
    Canvas& c = Picture11->canvas();
    c.pen.color = BackgroundColor;
    c.brush.color = BackgroundColor;
    // Each vertex joins the one 120 degrees on: -90 to 30, 30 to 150, 150 to 270.
    for (double a : {-90.0, 30.0, 150.0})
        line(c, onCircle(PreviewRadius, a, PressX, PressY), onCircle(PreviewRadius, a + 120, PressX, PressY));
}

void TMainCalc1::EraseHexagonPreview()
{
    Canvas& c = Picture11->canvas();
    c.pen.color = BackgroundColor;
    const double q1 = Shape.ShapeQ1;
    // From 15 degrees the edges start at 15, 75, 135, 195, 255 and 315; the bound q1 + 301 stops
    // after six.
    for (double a = q1; a < q1 + 301; a += 60)
        line(c, onCircle(PreviewRadius, a, PressX, PressY), onCircle(PreviewRadius, a + 60, PressX, PressY));
}

void TMainCalc1::Picture11MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // These run before any early return, so every release ends the drag and removes the
    // cross-hair.
    MouseButtonState = 0;
    HandleCode = 0;
    CrossHairOn = false;
    ToggleCrossHair();
    if (shownIn(EditFrame, this)) return;
    if (shownIn(TextFrame, this)) {
        AddText->setFocus();
        return;
    }
    BandStartX = x;
    BandStartY = y;
    const auto clearAndRedraw = [this] {
        FillImage(Picture11, BackgroundColor);
        DrawAxisLabels();
        RedrawAllShapes();
    };
    // The press entered or kept move mode: the glyphs go back, move mode ends and the picture is
    // repainted from the background up.
    if (GlyphRestorePending == 1) {
        if (RotateMode != 1) ShowToolGlyph(0, "Pointer1.bmp");
        ShowToolGlyph(1, "Move.bmp");
        ReadOut->setFocus();
        MoveMode = 0;
        clearAndRedraw();
        GlyphRestorePending = 0;
        return;
    }
    // Move mode without a pending restore: the picture is repainted and move mode stays on.
    if (MoveMode == 1) {
        ReadOut->setFocus();
        clearAndRedraw();
        return;
    }
    if (IntersectPending != 1) AppendShapeRecord();
    if (SelectedShape == 0) SecondSelectedShape = 0;
    // Repainted from scratch only when no second shape stays selected.
    if (SecondSelectedShape == 0) clearAndRedraw();
}

void TMainCalc1::ToggleCrossHair()
{
    Canvas& c = Picture11->canvas();
    // Only pixels of exactly the from colour change, so shape pixels the lines cross keep their
    // colours.
    const TColor from = CrossHairOn ? BackgroundColor : kCrossHairGrey;
    const TColor to = CrossHairOn ? kCrossHairGrey : BackgroundColor;
    const auto swap = [&](int x, int y) {
        if (c.pixel(x, y) == from) c.setPixel(x, y, to);
    };
    // The loops start at 1, so column 0 and row 0 are never touched.
    for (int x = 1; x <= c.width() - 1; ++x) swap(x, CrossHairY);
    for (int y = 1; y <= c.height() - 1; ++y) swap(CrossHairX, y);
}
