#include "drawing/core/drag.h"

#include <algorithm>
#include <climits>

#include "drawing/core/hit_test.h"

namespace drag {
using namespace shapekind;

namespace {
// Fields moved together along one axis, worked out wide (a record read from a file may hold
// any int): the shift that brings the one furthest past an end of the range back to it, so the
// whole shape stops there and keeps its form. The other axis moves on by its own.
long long backInRange(std::initializer_list<long long> moved)
{
    const auto [lo, hi] = std::minmax(moved);
    if (hi > INT_MAX) return INT_MAX - hi;
    if (lo < INT_MIN) return INT_MIN - lo;
    return 0;
}
}  // namespace

int rotated(int q1, int lastMouseX, int x)
{
    const long long q = q1 + ((long long)lastMouseX - x) * 4;
    if (q < 0) return 360;
    if (q > 360) return 0;
    return int(q);
}

void moveSlots(ShapeSlots& s, const DragContext& c, int x, int y, int& textAnchorX, int& textAnchorY)
{
    const QString& k = s.SelectedShapeKind;
    if (k == Triangle) {
        if (c.handleCode == selection::WholeShape) {
            long long dx = (long long)x - s.ShapeX1, dy = (long long)y - s.ShapeY1;
            dx += backInRange({s.ShapeP3 + dx, s.ShapeP5 + dx, s.ShapeQ1 + dx});
            dy += backInRange({s.ShapeP4 + dy, s.ShapeP6 + dy, s.ShapeQ2 + dy});
            for (int* v : {&s.ShapeX1, &s.ShapeP3, &s.ShapeP5, &s.ShapeQ1}) *v = int(*v + dx);
            for (int* v : {&s.ShapeY1, &s.ShapeP4, &s.ShapeP6, &s.ShapeQ2}) *v = int(*v + dy);
            return;
        }
        if (c.handleCode == selection::TriangleC) s.ShapeP3 = x, s.ShapeP4 = y;
        else if (c.handleCode == selection::TriangleA) s.ShapeP5 = x, s.ShapeP6 = y;
        else if (c.handleCode == selection::TriangleB) s.ShapeQ1 = x, s.ShapeQ2 = y;
        // The mean of three fields fits a field again.
        s.ShapeX1 = int(((long long)s.ShapeP3 + s.ShapeP5 + s.ShapeQ1) / 3);
        s.ShapeY1 = int(((long long)s.ShapeP4 + s.ShapeP6 + s.ShapeQ2) / 3);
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
            const long long w = c.dragBoxWidth / 2, h = c.dragBoxHeight / 2;
            const long long sx = backInRange({x - w, x + w}), sy = backInRange({y - h, y + h});
            s.ShapeX1 = int(x - w + sx), s.ShapeY1 = int(y - h + sy);
            s.ShapeP1 = int(x + w + sx), s.ShapeP2 = int(y + h + sy);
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
