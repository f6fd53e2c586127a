#pragma once
// The drawing list: one single-byte text of shape records, each ":(" N ")" plus sixteen
// bracketed fields and CR LF, closed by "[" 0xFF "]" (a text beyond single bytes is held in a
// field in its wide form, see textFieldBytes). Everything the drawing board does to
// a shape goes through the current-shape slots below, one record at a time.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/colors.h"

namespace shapekind {
inline const QString Line = QStringLiteral("LINE");
inline const QString Square = QStringLiteral("SQUARE");
inline const QString Circle = QStringLiteral("CIRCLE");
inline const QString Ellipse = QStringLiteral("ELLIPSE");
inline const QString Triangle = QStringLiteral("TRIANGLE");
inline const QString Hexagon = QStringLiteral("HEXAGON");
inline const QString Parabola = QStringLiteral("PARABOLA");
inline const QString Hyper = QStringLiteral("HYPER");
inline const QString Hyper1 = QStringLiteral("HYPER1");
inline const QString Text = QStringLiteral("TEXT");
// Every kind a record can name, in one list: whatever keeps something by kind covers each.
inline const QString* const all[] = {&Line, &Square, &Circle, &Ellipse, &Triangle, &Hexagon, &Parabola, &Hyper, &Hyper1, &Text};
}  // namespace shapekind

namespace drawinglist {
const QByteArray& emptyDrawing();  // the single byte 0xFF
const QByteArray& endMarker();     // "[" 0xFF "]"
const QByteArray& lineBreak();     // CR LF
// The byte 0xFF alone, the end marker alone, or empty text: all three are the empty drawing.
bool isEmptyDrawing(const QByteArray& list);
// Equal lists, counting the three empty forms as one.
bool sameDrawing(const QByteArray& a, const QByteArray& b);
// ":(" n ")"
QByteArray recordMarker(int n);
// 0-based index of the first ":(" n ")" that starts a line at or after `from`, -1 when none.
// Every user of the list finds its records through this or through indexRecords.
int findRecord(const QByteArray& list, int n, int from = 0);
// Where each record starts: index[n] is what findRecord(list, n) gives, -1 for a number with
// no line of its own; one pass over the list's line starts.
std::vector<int> indexRecords(const QByteArray& list);
}  // namespace drawinglist

// The current-shape slots: the one shape being drawn, parsed, changed or written back.
// ShapeText1..ShapeText11 are one set: for a TEXT record 3..8 are its six string fields
// (text, font name, size, style, "0", "0"); for the other kinds they hold measurement texts.
struct ShapeSlots {
    QString CurrentShapeKind;   // kind being drawn, inserted or rendered; empty = nothing to append
    QString SelectedShapeKind;  // kind of the selected record
    int ShapeX1 = 0, ShapeY1 = 0;
    int ShapeP1 = 0, ShapeP2 = 0, ShapeP3 = 0, ShapeP4 = 0, ShapeP5 = 0, ShapeP6 = 0;
    int ShapeQ1 = 0, ShapeQ2 = 0, ShapeQ3 = 0, ShapeQ4 = 0;
    QString ShapeText1, ShapeText2, ShapeText3, ShapeText4, ShapeText5, ShapeText6, ShapeText7, ShapeText8,
        ShapeText9, ShapeText10, ShapeText11;
    TColor ShapePenColor = 0, ShapeFillColor = 0;  // colours of the record last parsed or inserted
    QString FillMode = QStringLiteral("W");        // "S" interior filled, "W" outline only
    int HelperLinesOff = 0;        // 255 while the polygon rubber band is drawn; an append clears it
    QString DrawnSelectionKind;    // kind of the selected record as the renderer drew it last
    int LineOrdinal = 1;           // the selected LINE's place among the lines (hit test)
    int CircleOrdinal = 1;         // the same for CIRCLE records

    // 1-based access: p(1) is ShapeP1, q(4) is ShapeQ4, text(3) is ShapeText3.
    int& p(int i);
    int p(int i) const;
    int& q(int i);
    int q(int i) const;
    QString& text(int i);
    const QString& text(int i) const;
};

// State of the record cut and of the field reader.
struct RecordCut {
    QByteArray RecordPrefix;  // the list before the cut record
    QByteArray RecordText;    // the cut record without its CR LF
    QByteArray RecordSuffix;  // the list after the record's CR LF
    QByteArray RecordField;   // value of the field read last (0xFF: no field)
    int FieldPos = 0;         // 1-based position of the "[" read last, 0 when none
};

// The undo copy of the list with its count.
struct UndoCopy {
    QByteArray UndoDrawing;   // empty text until the first copy is taken
    int UndoShapeCount = 0;
    void take(const QByteArray& list, int count)
    {
        UndoDrawing = list;
        UndoShapeCount = count;
    }
};

// Colours a new shape is stored with; their defaults are the canvas and toolbar colours at start.
struct NewShapeColours {
    TColor PenColor = 16777215;
    TColor FillColor = 0;
    TColor BackgroundColor = 9153434;
};

struct Measurements;
struct CanvasOrigin;

namespace records {
struct AppendOutcome {
    bool appended = false;                 // false: no kind, or a line/rectangle/circle/ellipse of no size
    std::optional<QString> infoCaption;    // the message-line caption the measurement wrote
};
// Appends the shape in the slots as record count + 1 (measuring it on the way, which also
// fixes an ellipse's semi-axes); the fill colour stored is the background for "W".
AppendOutcome appendShapeRecord(QByteArray& list, int& count, ShapeSlots& s, Measurements& m,
                                const NewShapeColours& colours, const CanvasOrigin& origin);

// Cuts record n out of `list` into prefix, text and suffix; false (cut unchanged) when its
// marker or its CR LF is missing.
bool cutRecord(const QByteArray& list, int n, RecordCut& cut);
// Where record n stands in `list`: its start and its length without the CR LF; false when
// its marker or its CR LF is missing.
bool locateRecord(const QByteArray& list, int n, int& start, int& length);

// Reads the field after `fieldPos` (1-based "[" position of the field read last) of `text`:
// the bytes between the next "[" and "]", "0" when empty, the byte 0xFF when none is left.
void nextRecordField(const QByteArray& text, int& fieldPos, QByteArray& field);
// The same field as a view into `text` (or onto constant "0" / 0xFF bytes), copying nothing.
QByteArrayView nextRecordFieldView(const QByteArray& text, int& fieldPos);
inline void nextRecordField(const QByteArray& text, RecordCut& cut) { nextRecordField(text, cut.FieldPos, cut.RecordField); }

// A field read as an integer: missing (0xFF) reads as 0; nullopt when it is not a number.
std::optional<int> fieldToInt(QByteArrayView field);
// The next field read as an integer, as nextRecordFieldView and fieldToInt would read it, in
// one pass over the usual "[digits]". `field` gets the field where it is not a number.
std::optional<int> nextIntField(const QByteArray& text, int& fieldPos, QByteArrayView& field);
// A field read as a string field: missing reads as "0", the wide form as the text it holds,
// anything else one character per byte.
QString fieldToText(QByteArrayView field);
// A string field's bytes. Text that fits single bytes other than 0xFF is stored as it always
// was; any other is stored wide: the byte 0xFF, then the text in UTF-8. No writer of the
// single-byte form puts 0xFF into a field (it closes the list), and UTF-8 never holds that
// byte, brackets or line ends of its own, so the fields, lines and end marker stay intact.
QByteArray textFieldBytes(const QString& text);
// Whether a field is the wide form: 0xFF, valid UTF-8, and a character that needed it; the
// text it holds goes to `text`. Anything else reads one character per byte, as before.
bool isWideTextField(QByteArrayView field, QString* text = nullptr);
// "'abc' is not a valid integer value"
QString notAnIntegerMessage(const QByteArray& field);

// A string made safe to store in a TEXT field: brackets as parentheses, line breaks as
// spaces, a record marker ":(" digits ")" as ": (" digits ")"; every other character is kept.
// What it returns is stored and read back unchanged.
QString safeFieldText(const QString& text);

// Record n from the slots, without its CR LF; pen and fill are the colours to store.
QByteArray recordText(int n, const QString& kind, const ShapeSlots& s, TColor pen, TColor fill);

// Fields 2 to 16 of cut.RecordText into the slots (field 1, the kind, was read by the caller,
// who set s.SelectedShapeKind to it). A field that is not a number stops the parse and gives
// the message to show; the slots read before it keep their new values.
std::optional<QString> parseShapeRecord(RecordCut& cut, ShapeSlots& s);
// The same reading straight from any text (the whole list, say) after cut.FieldPos.
std::optional<QString> parseShapeFields(const QByteArray& text, RecordCut& cut, ShapeSlots& s);

// Rebuilds record n from the slots between the prefix and suffix of a cut of record n.
void rewriteShapeRecord(QByteArray& list, RecordCut& cut, int n, const ShapeSlots& s);
// Record n as written from the slots, with its CR LF.
QByteArray shapeRecordLine(int n, const ShapeSlots& s);

// Erases record n: cut, renumber the records after it, drop anything after the end marker.
// False (list unchanged) when the record cannot be found.
bool eraseRecord(QByteArray& list, int n, RecordCut& cut);
}  // namespace records
