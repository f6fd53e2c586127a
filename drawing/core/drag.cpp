#include "drawing/core/drag.h"

#include "drawing/core/hit_test.h"

namespace drag {
using namespace shapekind;

int rotated(int q1, int lastMouseX, int x)
{
    int q = q1 + (lastMouseX - x) * 4;
    if (q < 0) q = 360;
    else if (q > 360) q = 0;
    return q;
}

void moveSlots(ShapeSlots& s, const DragContext& c, int x, int y, int& textAnchorX, int& textAnchorY)
{
    const QString& k = s.SelectedShapeKind;
    if (k == Triangle) {
        if (c.handleCode == selection::WholeShape) {
            const int dx = x - s.ShapeX1, dy = y - s.ShapeY1;
            s.ShapeX1 = x, s.ShapeY1 = y;
            s.ShapeP3 += dx, s.ShapeP4 += dy;
            s.ShapeP5 += dx, s.ShapeP6 += dy;
            s.ShapeQ1 += dx, s.ShapeQ2 += dy;
            return;
        }
        if (c.handleCode == selection::TriangleC) s.ShapeP3 = x, s.ShapeP4 = y;
        else if (c.handleCode == selection::TriangleA) s.ShapeP5 = x, s.ShapeP6 = y;
        else if (c.handleCode == selection::TriangleB) s.ShapeQ1 = x, s.ShapeQ2 = y;
        s.ShapeX1 = (s.ShapeP3 + s.ShapeP5 + s.ShapeQ1) / 3;
        s.ShapeY1 = (s.ShapeP4 + s.ShapeP6 + s.ShapeQ2) / 3;
        return;
    }
    if (k == Hexagon && c.rotateMode) {
        s.ShapeQ1 = rotated(s.ShapeQ1, c.lastMouseX, x);
        return;
    }
    if (k == Hexagon || k == Parabola || k == Hyper || k == Text || k == Hyper1) {
        s.ShapeX1 = x, s.ShapeY1 = y;
        return;
    }
    if (k == Line || k == Square || k == Ellipse || k == Circle) {
        if (c.handleCode == selection::WholeShape) {
            const int w = c.dragBoxWidth / 2, h = c.dragBoxHeight / 2;
            s.ShapeX1 = x - w, s.ShapeY1 = y - h;
            s.ShapeP1 = x + w, s.ShapeP2 = y + h;
        } else if (c.handleCode == selection::EndHandle) {
            if (c.endPointFlag == 0) s.ShapeX1 = x, s.ShapeY1 = y;
            else s.ShapeP1 = x, s.ShapeP2 = y;
        }
        return;
    }
    textAnchorX = x;
    textAnchorY = y;
}

Step dragRecord(QByteArray& list, RecordCut& cut, int n, ShapeSlots& s, const DragContext& c, int x, int y,
                int& textAnchorX, int& textAnchorY)
{
    Step step;
    // The record is rewritten where it stands: cutting the list in two and joining it again
    // would copy all of a large drawing at every mouse step.
    int start = 0, length = 0;
    if (!records::locateRecord(list, n, start, length)) return step;
    RecordCut found;
    found.RecordText = list.mid(start, length);
    found.FieldPos = 0;
    records::nextRecordField(found.RecordText, found);
    if (found.RecordField == drawinglist::emptyDrawing()) return step;
    cut = found;
    ShapeSlots changed = s;
    changed.SelectedShapeKind = QString::fromLatin1(cut.RecordField);
    if (const std::optional<QString> error = records::parseShapeRecord(cut, changed)) {
        step.outcome = StepOutcome::ParseError;
        step.error = *error;
        return step;
    }
    moveSlots(changed, c, x, y, textAnchorX, textAnchorY);
    s = changed;
    cut.RecordText = records::shapeRecordLine(n, s);
    list.replace(start, length + 2, cut.RecordText);
    step.outcome = StepOutcome::Moved;
    return step;
}

}  // namespace drag
