#pragma once
// One step of dragging the selected shape: what each kind and handle changes in the slots,
// and the record rewritten from them.
#include <QByteArray>
#include <QString>
#include <optional>

#include "drawing/core/shape_records.h"

namespace drag {

struct DragContext {
    int handleCode = 0;     // the handle the press hit (selection::HandleCodes)
    int endPointFlag = 0;   // with an end handle: 0 (x1, y1), 1 (p1, p2)
    long long dragBoxWidth = 0;   // p1 - x1 and p2 - y1 of a box taken by its midpoint
    long long dragBoxHeight = 0;
    bool rotateMode = false;
    int lastMouseX = 0;     // x of the press or of the previous step
};

// A polygon's rotation after a step: 4 degrees per pixel moved left, wrapped to 0..360.
int rotated(int q1, int lastMouseX, int x);

// Changes the slots of a record of s.SelectedShapeKind for a step to (x, y); a kind without
// a rule of its own moves the text anchor instead.
void moveSlots(ShapeSlots& s, const DragContext& c, int x, int y, int& textAnchorX, int& textAnchorY);

enum class StepOutcome { Moved, NoRecord, ParseError };
struct Step {
    StepOutcome outcome = StepOutcome::NoRecord;
    QString error;  // with ParseError
};

// The whole step on record n of `list`: read, parse into the slots, change, rewrite in place.
// The cut holds the record's text alone, without the rest of the list. The list is left as it
// was unless the record was moved.
Step dragRecord(QByteArray& list, RecordCut& cut, int n, ShapeSlots& s, const DragContext& c, int x, int y,
                int& textAnchorX, int& textAnchorY);

}  // namespace drag
