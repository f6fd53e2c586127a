#pragma once
// The shape editor without its widgets: what the panel shows for each kind (captions, which
// controls, the values in drawing units, the title), the guide lines and letters it draws on
// the canvas, and the reading of the typed values back into the record's pixels.
#include <QFont>
#include <functional>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "drawing/core/measure.h"
#include "drawing/core/quadratic.h"
#include "drawing/core/shape_records.h"

namespace editor {

// The value fields, by their component names.
inline const QStringList ValueFields = {"EditX1", "EditY1", "EditX2", "EditY2", "EditA", "EditB", "EditC", "EditG"};
// Every control whose visibility the layout sets; those of a kind's list are shown, the others hidden.
inline const QStringList LaidOutControls = {
    "EditX1", "EditY1", "EditX2", "EditY2", "EditA", "EditB", "EditC", "EditG",
    "EditX1Lbl", "EditY1Lbl", "EditX2Lbl", "EditY2Lbl", "AreaLabel", "PrbA", "PrbB", "PrbC",
    "PrbHorizl", "Prbh", "FontEditButt", "FillCheck", "EditFillOnLbl", "EditFillColor", "EditFillLbl"};

// How the fill controls follow the record.
enum class FillControls {
    Hidden,    // none shown
    ByMode,    // check box shown, checked for "S"; swatch and its label shown only then
    CheckOnly, // check box shown and enabled by the mode, swatch hidden, its label shown disabled
    Disabled,  // check box hidden, swatch and label disabled and hidden
};

struct Placement {
    int left, width;
};

struct Layout {
    std::optional<QString> title;          // nothing: the title shown last stays
    QMap<QString, QString> captions;       // labels whose caption changes
    QStringList shown;                     // controls of LaidOutControls shown (the rest hidden)
    QMap<QString, QString> values;         // value fields filled
    QMap<QString, Placement> places;       // fields moved or resized from the default places
    FillControls fill = FillControls::Hidden;
    bool known = false;                    // false: a kind the panel has no layout for
};

// The default places that every opening restores first.
QMap<QString, Placement> defaultPlaces();

// The panel for a record of `kind` whose fields are in the slots, measured into `m`.
Layout layoutFor(const QString& kind, const ShapeSlots& s, const Measurements& m, const CanvasOrigin& o);

// The title of a polygon of `sides` sides: "Edit Octogon - (8 sides)".
QString polygonTitle(int sides);
// The title of a circle form; nothing for a form without a name.
std::optional<QString> circleTitle(int form);

// The guides drawn over the canvas when the panel opens.
struct GuideOp {
    enum Kind { Line, Letter } kind;
    TColor colour;  // pen of a line; letters are black
    int width;      // pen width of a line
    int x1, y1, x2, y2;  // a line from (x1, y1) to (x2, y2); a letter's top-left at (x1, y1)
    QString letter;
};
std::vector<GuideOp> guidesFor(const QString& kind, const ShapeSlots& s);

// The texts of the value fields as typed.
using FieldTexts = QMap<QString, QString>;

// What the editor changes besides the slots.
struct ReadBackExtras {
    QuadState* quad = nullptr;  // a parabola's A goes to QuadA
};

// Reads the typed values of a panel laid out for `kind` back into the slots, in pixels.
// A text that is not a number, a value the drawing cannot hold and a hyperbola of a or b
// zero are refused with the message to show; the slots are then left as they were. A TEXT
// record's text, font name and style are cleaned by `clean` as typed text is for a record.
std::optional<QString> readBack(const QString& kind, const FieldTexts& fields, ShapeSlots& s, const CanvasOrigin& o,
                                const std::function<QString(const QString&)>& clean, ReadBackExtras extras = {});

// The fill colour stored after an edit: the background for an unfilled shape; the swatch,
// unless it shows the background, in which case the fill the shape had when the panel opened.
TColor editedFillColour(const QString& fillMode, TColor swatch, TColor background, TColor openedFill);

// "Bold" for exactly bold, "Italic" for exactly italic, "Normal" for anything else.
QString fontStyleName(const QFont& f);

// Pixel values the drawing holds; a value typed beyond them is refused.
constexpr int MaxPixel = 1000000;

}  // namespace editor
