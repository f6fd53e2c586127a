#pragma once
// Which shape a press on the canvas takes: the handle dots of each kind, the two-pixel
// window around the press, and the search of the drawing list in record order.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "drawing/core/shape_records.h"

namespace selection {

// The handle dots' colours: the canvas cursor reads them back from the pixel under the
// pointer, so nothing else is drawn in them.
constexpr TColor EndDot = 1114366;     // end points, corners, vertices: the sizing cursor
constexpr TColor CentreDot = 1114353;  // centres and anchors: the drag cursor
constexpr TColor TopDot = 1048831;     // top of a prism, pyramid or frustum: the sizing cursor
constexpr TColor OtherMoveDot = 1048823;  // drawn by nothing; still shows the drag cursor

inline bool sizingDot(TColor c) { return c == EndDot || c == TopDot; }
inline bool movingDot(TColor c) { return c == CentreDot || c == OtherMoveDot; }

// HandleCode values: an end or corner, the whole shape, the three triangle vertices.
enum HandleCodes { EndHandle = 0, WholeShape = 1, TriangleC = 2, TriangleA = 3, TriangleB = 4 };

struct Handle {
    int x, y;
    int code;          // HandleCodes
    int endPointFlag;  // with EndHandle: 0 the (x1, y1) end, 1 the (p1, p2) end
};

// The handles of a record of `kind` held in the slots, in the order they are tested; none
// for a kind that is never selected.
std::vector<Handle> handlesOf(const QString& kind, const ShapeSlots& s);

// A handle is hit when it lies strictly within 3 pixels of the press in x and in y.
inline bool withinHitWindow(int hx, int hy, int px, int py)
{
    return px - 3 < hx && hx < px + 3 && py - 3 < hy && hy < py + 3;
}

// The prompt a hit LINE writes before its description; empty for a sloping line.
QString linePrompt(const ShapeSlots& s);

struct HitResult {
    int selectedShape = 0;      // record hit, 0 none
    int examined = 0;           // records whose fields were read (each empties the prompt memo)
    Handle handle{0, 0, 0, 0};  // the handle hit
    bool boxMidpoint = false;   // the midpoint of a LINE, SQUARE, ELLIPSE or CIRCLE: the drag keeps the box
    long long dragBoxWidth = 0, dragBoxHeight = 0;  // p1 - x1 and p2 - y1, which an int may not hold
    std::optional<QString> error;  // a field that is not a number ended the search
};

// Searches `list` for the first record with a handle within the window of (px, py). The
// slots take the fields of each record read (of the hit one, or the last one examined), its
// kind goes to s.SelectedShapeKind, and s.LineOrdinal / s.CircleOrdinal count the lines and
// circles passed before the search stopped, from 1.
HitResult hitTest(const QByteArray& list, int px, int py, ShapeSlots& s);

// Reads record `n` of `list` into the slots as the search reads a record it hits, its kind
// into s.SelectedShapeKind; false when there is no such record or a field is not a number.
bool readRecord(const QByteArray& list, int n, ShapeSlots& s);

}  // namespace selection
