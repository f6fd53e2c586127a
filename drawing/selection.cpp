/*
 * Selects a drawing shape at a mouse press and drags it afterwards. SelectShapeUnderMouse stores
 * the press point and runs HitTestShapes, which asks selection::hitTest for the record in
 * DrawingList at that point. It then copies the returned handle, drag box and shape values into
 * the window's state: HandleCode, EndPointFlag, DragBox* and Solve*. DragSelectedShape packs that
 * state into a drag::DragContext, rewrites the selected record through drag::dragRecord and
 * redraws every shape. A selection must therefore come first: while SelectedShape is 0 a drag does
 * nothing.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

#include "app/MainCalc.h"
#include "app/core/numtext.h"
#include "drawing/core/drag.h"
#include "drawing/core/hit_test.h"

void TMainCalc1::SelectShapeUnderMouse(int x, int y)
{
    // While an intersection pick is pending, a press selects nothing and the earlier press point
    // is kept.
    if (IntersectPending == 1) return;
    PressX = x;
    PressY = y;
    HitTestShapes();
}

// Empty whenever textToFloat cannot read the Latin-1 text of Cut.RecordField.
std::optional<double> TMainCalc1::FieldToFloat() const { return textToFloat(QString::fromLatin1(Cut.RecordField)); }

void TMainCalc1::HitTestShapes()
{
    // Cleared first, so a press that hits nothing leaves no selection and falls to the "Not
    // Editing" branch.
    SelectedShape = 0;
    QFont memoFont = TotalStrg2->font();
    memoFont.setPointSize(8);
    TotalStrg2->setFont(memoFont);
    const selection::HitResult r = selection::hitTest(DrawingList, PressX, PressY, Shape);
    // The memo is cleared only when at least one record was examined; with an empty list the old
    // text stays.
    if (r.examined > 0) TotalStrg2->clear();
    if (r.error) InfoLbl->setText(*r.error);
    const QString& kind = Shape.SelectedShapeKind;
    if (r.selectedShape > 0) {
        HandleCode = r.handle.code;
        EndPointFlag = r.handle.endPointFlag;
        // Only a box-midpoint hit carries a drag box size; other hits keep the previous width and
        // height.
        if (r.boxMidpoint) {
            DragBoxWidth = r.dragBoxWidth;
            DragBoxHeight = r.dragBoxHeight;
        }
        if (kind == shapekind::Text) {
            if (TextFrame) TextFrame->hide();
            TextLabel->hide();
        }
        if (kind == shapekind::Line) AppendToMemo(TotalStrg2, selection::linePrompt(Shape));
        MeasureShape(kind);
        SolveX1 = Shape.ShapeX1, SolveY1 = Shape.ShapeY1;
        SolveX2 = Shape.ShapeP1, SolveY2 = Shape.ShapeP2;
        SolveP3 = Shape.ShapeP3;
        // Example: ShapeX1 100 and ShapeP1 160 give |160 - 100| / 20 = 3.
        SolveRadius = std::abs(double(Shape.ShapeP1) - Shape.ShapeX1) / 20.0;
        SelectedShape = r.selectedShape;
        ImagesEdit->setText(kind.toLower());
        DescribeSelectedShape();
    } else {
        ImagesEdit->setText("Not Editing");
        TotalStrg2->hide();
    }
    ReadOut->setFocus();
}

void TMainCalc1::DragSelectedShape(int x, int y)
{
    if (SelectedShape == 0 || SolvModeOn()) return;
    // A record that is gone leaves the picture as it is.
    if (drawinglist::findRecord(DrawingList, SelectedShape) < 0) return;
    // Fill mode, pen colour and shape count are saved here and put back after the redraw, whatever
    // the redraw left in them.
    const QString fillMode = Shape.FillMode;
    Canvas& c = Picture11->canvas();
    const TColor pen = c.pen.color;
    const int count = ShapeCount;
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    drag::DragContext ctx;
    ctx.handleCode = HandleCode;
    ctx.endPointFlag = EndPointFlag;
    ctx.dragBoxWidth = DragBoxWidth;
    ctx.dragBoxHeight = DragBoxHeight;
    ctx.rotateMode = RotateMode == 1;
    ctx.lastMouseX = LastMouseX;
    // The redraw reads again only the moved record when nothing but its own line changes.
    int start = 0, length = 0;
    // Measured before dragRecord changes DrawingList, so start and length describe the record as
    // it stood before the move.
    const bool oneLine = RecordIndexList.constData() == DrawingList.constData() &&
                         RecordIndexList.size() == DrawingList.size() &&
                         records::locateRecord(DrawingList, SelectedShape, start, length) &&
                         !QByteArrayView(DrawingList).sliced(start, length).contains('\n');
    const drag::Step step = drag::dragRecord(DrawingList, Cut, SelectedShape, Shape, ctx, x, y, TextAnchorX, TextAnchorY);
    if (step.outcome == drag::StepOutcome::ParseError) InfoLbl->setText(step.error);
    if (step.outcome == drag::StepOutcome::Moved && oneLine) RecordRewritten(SelectedShape);
    // MoveMode stays 0 for the redraw and goes back to 1 after it.
    MoveMode = 0;
    {
        // Back to false even when the redraw is left by an error.
        const QScopedValueRollback<bool> dragging(DragRedrawing, true);
        RedrawAllShapes();
    }
    c.pen.color = pen;
    MoveMode = 1;
    ShapeCount = count;
    Shape.FillMode = fillMode;
}
