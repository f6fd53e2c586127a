#pragma once
// The explanation of the selected shape: the prompt memo's lines by kind and form, and the
// message line's equation or name.
#include <QString>

#include "drawing/core/measure.h"

namespace geometry {
struct ShapeDescription {
    bool hideMemo = false;      // nothing selected: the memo is hidden
    QString memoText;           // appended to the prompt memo (shown) otherwise
    bool lineTitle = false;     // a LINE: the editor's equation title takes LineEquationTitle
    bool editorTexts = false;   // a LINE whose formula texts the editor fields take
};

// Describes record `selectedShape` of kind s.SelectedShapeKind, whose fields are in the slots
// and whose measurement is in `m`; `info` is the message line's caption, changed in place.
ShapeDescription describeSelectedShape(int selectedShape, ShapeSlots& s, Measurements& m, const CanvasOrigin& o,
                                       QString& info);

// The name of a kind in the first line ("Rectangle" for SQUARE, ...); empty when unknown.
QString shapeName(const QString& kind);
}  // namespace geometry
