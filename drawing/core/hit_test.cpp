#include "drawing/core/hit_test.h"

#include "app/core/numtext.h"

namespace selection {
using namespace shapekind;

std::vector<Handle> handlesOf(const QString& kind, const ShapeSlots& s)
{
    // Halfway between two stored points, reckoned wide: a foreign file may hold any int.
    const auto half = [](int a, int b) { return int(qint64(a) + (qint64(b) - a) / 2); };
    const Handle mid{half(s.ShapeX1, s.ShapeP1), half(s.ShapeY1, s.ShapeP2), WholeShape, 0};
    if (kind == Line || kind == Square || kind == Ellipse)
        return {mid, {s.ShapeX1, s.ShapeY1, EndHandle, 0}, {s.ShapeP1, s.ShapeP2, EndHandle, 1}};
    if (kind == Circle) return {mid};
    if (kind == Triangle)
        return {{s.ShapeX1, s.ShapeY1, WholeShape, 0},
                {s.ShapeP3, s.ShapeP4, TriangleC, 0},
                {s.ShapeP5, s.ShapeP6, TriangleA, 0},
                {s.ShapeQ1, s.ShapeQ2, TriangleB, 0}};
    if (kind == Hexagon || kind == Parabola || kind == Hyper || kind == Hyper1 || kind == Text)
        return {{s.ShapeX1, s.ShapeY1, WholeShape, 0}};
    return {};
}

QString linePrompt(const ShapeSlots& s)
{
    if (s.ShapeP1 == s.ShapeX1) return QStringLiteral(" Vertical Line Angle = 90.00 Parallel to Y axies ");
    if (s.ShapeP2 == s.ShapeY1) return QStringLiteral(" Horizonta Line Angle = 0.00 Parallel to X axies ");
    return {};
}

namespace {
// Reads the fields of one record after its kind; once they run out every later one reads as
// missing (0), as the record reader would otherwise start over at the kind.
class FieldReader {
public:
    FieldReader(const QByteArray& text, int from) : text_(text), pos_(from) {}
    const QByteArray& next()
    {
        if (!done_) records::nextRecordField(text_, pos_, field_);
        if (field_ == drawinglist::emptyDrawing()) done_ = true;
        return field_;
    }
    bool readInt(int& slot)
    {
        const std::optional<int> v = records::fieldToInt(next());
        if (!v) return fail(records::notAnIntegerMessage(field_));
        slot = *v;
        return true;
    }
    // A real field, truncated toward zero.
    bool readReal(int& slot)
    {
        next();
        if (field_ == drawinglist::emptyDrawing()) {
            slot = 0;
            return true;
        }
        const QString t = QString::fromLatin1(field_);
        const std::optional<double> v = textToFloat(t);
        if (!v) return fail(notAFloatMessage(t));
        const std::optional<int> i = truncToInt(*v);
        if (!i) return fail(notAFloatMessage(t));
        slot = *i;
        return true;
    }
    QString readText() { return records::fieldToText(next()); }
    std::optional<QString> error;

private:
    bool fail(const QString& message)
    {
        error = message;
        return false;
    }
    const QByteArray& text_;
    int pos_;
    QByteArray field_;
    bool done_ = false;
};

// The fields the search reads, by kind; slots it does not read keep their values.
bool readFields(FieldReader& r, const QString& kind, ShapeSlots& s)
{
    if (!r.readInt(s.ShapeX1) || !r.readInt(s.ShapeY1)) return false;
    if (kind == Text) {
        s.ShapeText3 = r.readText();
        s.ShapeText4 = r.readText();
        return true;
    }
    if (!r.readInt(s.ShapeP1) || !r.readInt(s.ShapeP2)) return false;
    if (kind == Triangle || kind == Circle || kind == Hexagon) {
        const int last = kind == Hexagon ? 4 : 2;
        for (int i = 3; i <= 6; ++i)
            if (!r.readReal(s.p(i))) return false;
        for (int i = 1; i <= last; ++i)
            if (!r.readReal(s.q(i))) return false;
        return true;
    }
    if (kind == Parabola)
        for (int i = 3; i <= 5; ++i)
            if (!r.readReal(s.p(i))) return false;
    r.next();
    r.next();
    return true;
}

// Where record n starts, as findRecord gives it. The index also takes a number written with
// leading zeros; such a line is no record of that number, so the list is searched instead.
int recordAt(const QByteArray& list, const std::vector<int>& index, int n)
{
    const int at = n < int(index.size()) ? index[size_t(n)] : -1;
    if (at < 0 || QByteArrayView(list).sliced(at).startsWith(drawinglist::recordMarker(n))) return at;
    return drawinglist::findRecord(list, n, at + 1);
}
}  // namespace

HitResult hitTest(const QByteArray& list, int px, int py, ShapeSlots& s)
{
    HitResult out;
    s.LineOrdinal = 1;
    s.CircleOrdinal = 1;
    // One pass over the line starts finds every record, so a press costs the same per record
    // however long the list is.
    const std::vector<int> index = drawinglist::indexRecords(list);
    for (int n = 1;; ++n) {
        const int at = recordAt(list, index, n);
        if (at < 0) return out;
        // The fields of this record only: a short record must not borrow from the next one.
        const int end = int(list.indexOf(drawinglist::lineBreak(), at));
        const QByteArray record = list.mid(at, end < 0 ? -1 : end - at);
        QByteArray kind;
        int pos = 0;
        records::nextRecordField(record, pos, kind);
        if (kind == drawinglist::emptyDrawing()) return out;
        s.SelectedShapeKind = QString::fromLatin1(kind);
        ++out.examined;
        FieldReader reader(record, pos);
        if (!readFields(reader, s.SelectedShapeKind, s)) {
            out.error = reader.error;
            return out;
        }
        for (const Handle& h : handlesOf(s.SelectedShapeKind, s)) {
            if (!withinHitWindow(h.x, h.y, px, py)) continue;
            out.selectedShape = n;
            out.handle = h;
            const QString& k = s.SelectedShapeKind;
            out.boxMidpoint = h.code == WholeShape && (k == Line || k == Square || k == Ellipse || k == Circle);
            if (out.boxMidpoint) {
                out.dragBoxWidth = (long long)s.ShapeP1 - s.ShapeX1;
                out.dragBoxHeight = (long long)s.ShapeP2 - s.ShapeY1;
            }
            return out;
        }
        if (s.SelectedShapeKind == Line) ++s.LineOrdinal;
        if (s.SelectedShapeKind == Circle) ++s.CircleOrdinal;
    }
}

bool readRecord(const QByteArray& list, int n, ShapeSlots& s)
{
    int start = 0, length = 0;
    if (!records::locateRecord(list, n, start, length)) return false;
    const QByteArray record = list.mid(start, length);
    QByteArray kind;
    int pos = 0;
    records::nextRecordField(record, pos, kind);
    if (kind == drawinglist::emptyDrawing()) return false;
    s.SelectedShapeKind = QString::fromLatin1(kind);
    FieldReader reader(record, pos);
    return readFields(reader, s.SelectedShapeKind, s);
}

}  // namespace selection
