/*
 * Reads and writes the drawing list, a byte array in which each line is a record ":(n)" followed
 * by bracketed fields, closed by an end marker. indexRecords, findRecord and locateRecord find a
 * record by number. cutRecord splits the list around it into prefix, record text and suffix, which
 * parseShapeFields reads into the ShapeSlots field by field and rewriteShapeRecord joins again.
 * appendShapeRecord measures and appends a new shape, and eraseRecord removes one and renumbers
 * those after it. Text fields are stored as Latin-1, or as a 0xFF byte followed by UTF-8.
 */
#include "drawing/core/shape_records.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <cstring>

#include "drawing/core/measure.h"

namespace drawinglist {
// A single 0xFF byte. It is the list of an empty drawing, the prefix of a wide text field and the
// sentinel that field readers return when no field is left.
const QByteArray& emptyDrawing()
{
    static const QByteArray b(1, char(0xFF));
    return b;
}

// The end field "[" 0xFF "]" that closes a list; appendShapeRecord chops these 3 bytes off and
// appends them again after the new record.
const QByteArray& endMarker()
{
    static const QByteArray b("[\xFF]", 3);
    return b;
}

const QByteArray& lineBreak()
{
    static const QByteArray b("\r\n");
    return b;
}

bool isEmptyDrawing(const QByteArray& list)
{
    return list.isEmpty() || list == emptyDrawing() || list == endMarker();
}

// Any two empty forms count as the same drawing; otherwise the bytes must match exactly.
bool sameDrawing(const QByteArray& a, const QByteArray& b)
{
    if (isEmptyDrawing(a) || isEmptyDrawing(b)) return isEmptyDrawing(a) && isEmptyDrawing(b);
    return a == b;
}

// Example: recordMarker(12) is ":(12)". The closing ")" keeps a search for ":(1)" from matching
// ":(12)".
QByteArray recordMarker(int n) { return ":(" + QByteArray::number(n) + ")"; }

// Returns the byte offset of the marker, or -1. `from` is clamped to 0.
int findRecord(const QByteArray& list, int n, int from)
{
    // Only a marker that starts a line is a record: the same text inside a field of a
    // foreign file is data.
    const QByteArray marker = recordMarker(n);
    for (qsizetype at = list.indexOf(marker, qMax(0, from)); at >= 0; at = list.indexOf(marker, at + 1))
        if (at == 0 || list[at - 1] == '\n') return int(at);
    return -1;
}

// index[n] is the offset of the first line starting with ":(n)", or -1 for numbers not seen. The
// index never grows past the list's size + 1. Example: in a 40-byte list a line ":(99)" resizes
// the index to 41, and 99 is then skipped.
std::vector<int> indexRecords(const QByteArray& list)
{
    std::vector<int> index;
    const char* data = list.constData();
    const qsizetype size = list.size();
    qsizetype pos = 0;
    while (pos < size) {
        if (pos + 3 < size && data[pos] == ':' && data[pos + 1] == '(') {
            long long n = 0;
            qsizetype i = pos + 2;
            while (i < size && data[i] >= '0' && data[i] <= '9' && n < 1000000000) n = n * 10 + (data[i++] - '0');
            if (i > pos + 2 && i < size && data[i] == ')') {
                // A number beyond the list's length cannot be a record of it.
                if (n >= qsizetype(index.size())) index.resize(std::min<long long>(n + 1, size + 1), -1);
                if (n < qsizetype(index.size()) && index[n] < 0) index[n] = int(pos);
            }
        }
        const qsizetype lf = list.indexOf('\n', pos);
        if (lf < 0) break;
        pos = lf + 1;
    }
    return index;
}
}  // namespace drawinglist

// The index is clamped, so p(0) gives ShapeP1 and p(9) gives ShapeP6; q and text clamp the same
// way.
int& ShapeSlots::p(int i)
{
    int* f[] = {&ShapeP1, &ShapeP2, &ShapeP3, &ShapeP4, &ShapeP5, &ShapeP6};
    return *f[qBound(1, i, 6) - 1];
}
int ShapeSlots::p(int i) const { return const_cast<ShapeSlots*>(this)->p(i); }

int& ShapeSlots::q(int i)
{
    int* f[] = {&ShapeQ1, &ShapeQ2, &ShapeQ3, &ShapeQ4};
    return *f[qBound(1, i, 4) - 1];
}
int ShapeSlots::q(int i) const { return const_cast<ShapeSlots*>(this)->q(i); }

QString& ShapeSlots::text(int i)
{
    QString* f[] = {&ShapeText1, &ShapeText2, &ShapeText3, &ShapeText4, &ShapeText5, &ShapeText6,
                    &ShapeText7, &ShapeText8, &ShapeText9, &ShapeText10, &ShapeText11};
    return *f[qBound(1, i, 11) - 1];
}
const QString& ShapeSlots::text(int i) const { return const_cast<ShapeSlots*>(this)->text(i); }

namespace records {
using namespace drawinglist;

// start is the marker's offset and length runs up to the CR LF, excluding it. A record with no CR
// LF after it counts as not found.
bool locateRecord(const QByteArray& list, int n, int& start, int& length)
{
    const int p = findRecord(list, n);
    if (p < 0) return false;
    const int e = int(list.indexOf(lineBreak(), p));
    if (e < 0) return false;
    start = p;
    length = e - p;
    return true;
}

bool cutRecord(const QByteArray& list, int n, RecordCut& cut)
{
    int p = 0, length = 0;
    if (!locateRecord(list, n, p, length)) return false;
    cut.RecordPrefix = list.left(p);
    cut.RecordText = list.mid(p, length);
    // The + 2 skips the CR LF, so the suffix starts at the next record's marker.
    cut.RecordSuffix = list.mid(p + length + 2);
    return true;
}

namespace {
// Puts the bytes into the field's own buffer: once it has grown, reading fields allocates nothing.
void setField(QByteArray& field, const char* bytes, qsizetype n)
{
    field.resize(n);
    std::memcpy(field.data(), bytes, size_t(n));
}

// The next c at or after `from`: fields are a few bytes long, so a short walk finds it before
// a library search would have started.
qsizetype findByte(const char* data, qsizetype size, qsizetype from, char c)
{
    // The first 16 bytes are checked by a plain loop, and memchr handles the rest.
    const qsizetype near = std::min(size, from + 16);
    for (qsizetype i = from; i < near; ++i)
        if (data[i] == c) return i;
    if (near >= size) return -1;
    const void* hit = std::memchr(data + near, c, size_t(size - near));
    return hit ? static_cast<const char*>(hit) - data : -1;
}
}  // namespace

// The possible results are: no "[" left gives fieldPos 0 and the single 0xFF byte; a "[" without
// "]" also gives 0xFF; "[]" gives "0"; anything else gives the bytes between the brackets. The
// static bytes keep the view valid after the call returns. Example: ":(3)[LINE][10]" from 0 yields
// "LINE" with fieldPos 5, and the next call yields "10".
QByteArrayView nextRecordFieldView(const QByteArray& text, int& fieldPos)
{
    static const char none = '\xFF', zero = '0';
    const char* data = text.constData();
    const qsizetype size = text.size();
    // fieldPos is 1-based, so searching from the 0-based index fieldPos starts one byte after it.
    const qsizetype open = findByte(data, size, qMax(0, fieldPos), '[');
    if (open < 0) {
        fieldPos = 0;
        return QByteArrayView(&none, 1);
    }
    fieldPos = int(open + 1);
    const qsizetype close = findByte(data, size, open, ']');
    if (close < 0) return QByteArrayView(&none, 1);
    if (close == open + 1) return QByteArrayView(&zero, 1);
    return QByteArrayView(data + open + 1, close - open - 1);
}

// The fast path takes an optional "-" and one to nine digits followed directly by "]". Any other
// field, such as one with blanks, "+", ten digits or "[]", goes through the view and fieldToInt,
// and only then is `field` set.
std::optional<int> nextIntField(const QByteArray& text, int& fieldPos, QByteArrayView& field)
{
    const char* data = text.constData();
    const qsizetype size = text.size();
    const qsizetype open = findByte(data, size, qMax(0, fieldPos), '[');
    if (open >= 0) {
        qsizetype k = open + 1;
        const bool negative = k < size && data[k] == '-';
        if (negative) ++k;
        const qsizetype first = k;
        long long v = 0;
        // Nine digits at most: no overflow to check.
        while (k < size && k - first < 9 && data[k] >= '0' && data[k] <= '9') v = v * 10 + (data[k++] - '0');
        if (k > first && k < size && data[k] == ']') {
            fieldPos = int(open + 1);
            return int(negative ? -v : v);
        }
    }
    field = nextRecordFieldView(text, fieldPos);
    return fieldToInt(field);
}

void nextRecordField(const QByteArray& text, int& fieldPos, QByteArray& field)
{
    const QByteArrayView v = nextRecordFieldView(text, fieldPos);
    setField(field, v.data(), v.size());
}

// Blanks are trimmed and one sign is allowed. The running value may reach INT_MAX + 1 so that
// "-2147483648" parses, while "2147483648" fails the range check. A field that is empty or holds
// only a sign gives nothing.
std::optional<int> fieldToInt(QByteArrayView field)
{
    if (field.size() == 1 && field[0] == '\xFF') return 0;  // no field: the list has ended
    // Read in place, blanks around the number skipped as trimmed() would.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char* p = field.constData();
    const char* end = p + field.size();
    while (p < end && blank(*p)) ++p;
    while (end > p && blank(end[-1])) --end;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    if (p >= end) return std::nullopt;
    long long v = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        v = v * 10 + (*p - '0');
        if (v > 1LL + INT_MAX) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return int(v);
}

namespace {
// A character the single-byte field cannot hold: beyond one byte, or the byte 0xFF itself,
// which closes the list.
bool needsWideField(const QString& text)
{
    // 0xFF counts as wide as well, so a Latin-1 field never contains the byte that closes the
    // list.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0xFF; });
}
}  // namespace

// Example: "é" stays one Latin-1 byte, while "€" becomes 0xFF followed by its three UTF-8 bytes.
QByteArray textFieldBytes(const QString& text)
{
    if (!needsWideField(text)) return text.toLatin1();
    return emptyDrawing() + text.toUtf8();
}

// The lone 0xFF, which means no field, is too short to be wide text. Invalid UTF-8, or text that
// Latin-1 could have held, is read as Latin-1 instead.
bool isWideTextField(QByteArrayView field, QString* text)
{
    if (field.size() < 2 || field[0] != '\xFF') return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = utf8(field.sliced(1));
    // Only what the writer itself would have written: valid UTF-8 that needed the form.
    if (utf8.hasError() || !needsWideField(decoded)) return false;
    if (text) *text = std::move(decoded);
    return true;
}

QString fieldToText(QByteArrayView field)
{
    // A missing field reads as "0", the same value fieldToInt gives it.
    if (field == QByteArrayView(emptyDrawing())) return QStringLiteral("0");
    QString text;
    if (isWideTextField(field, &text)) return text;
    return QString::fromLatin1(field);
}

QString notAnIntegerMessage(const QByteArray& field)
{
    return "'" + QString::fromLatin1(field) + "' is not a valid integer value";
}

// Brackets become parentheses so the text cannot close its field, and CR and LF become blanks so
// the record stays on one line. A paired surrogate is copied as two units, and the i++ skips its
// second half. A lone surrogate becomes "?".
QString safeFieldText(const QString& text)
{
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '[') t += '(';
        else if (c == ']') t += ')';
        else if (c == '\r' || c == '\n') t += ' ';
        else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) t += text.mid(i++, 2);
        else if (c.isSurrogate()) t += '?';  // half a character has no UTF-8 form
        else t += c;
    }
    // ":(" digits ")" would be found as a record marker.
    static const QRegularExpression marker(QStringLiteral(":\\(([0-9]+)\\)"));
    // Example: ":(5)" becomes ": (5)".
    t.replace(marker, QStringLiteral(": (\\1)"));
    return t;
}

namespace {
void field(QByteArray& out, const QByteArray& value) { out += '[' + value + ']'; }
void field(QByteArray& out, int value) { field(out, QByteArray::number(value)); }
void field(QByteArray& out, const QString& value) { field(out, value.toLatin1()); }
}  // namespace

// The record is the marker followed by 16 fields: kind, x1, y1, six p values (or texts 3 to 8 for
// TEXT), four q values, pen, fill and fill mode. No line break is added here.
QByteArray recordText(int n, const QString& kind, const ShapeSlots& s, TColor pen, TColor fill)
{
    QByteArray out = recordMarker(n);
    field(out, kind);
    field(out, s.ShapeX1);
    field(out, s.ShapeY1);
    if (kind == shapekind::Text) {
        for (int i = 3; i <= 8; ++i) field(out, textFieldBytes(safeFieldText(s.text(i))));
    } else {
        for (int i = 1; i <= 6; ++i) field(out, s.p(i));
    }
    for (int i = 1; i <= 4; ++i) field(out, s.q(i));
    field(out, pen);
    field(out, fill);
    field(out, s.FillMode);
    return out;
}

AppendOutcome appendShapeRecord(QByteArray& list, int& count, ShapeSlots& s, Measurements& m,
                                const NewShapeColours& colours, const CanvasOrigin& origin)
{
    AppendOutcome outcome;
    const QString kind = s.CurrentShapeKind;
    if (kind.isEmpty()) return outcome;
    const bool sized = kind == shapekind::Line || kind == shapekind::Square || kind == shapekind::Circle ||
                       kind == shapekind::Ellipse;
    // A sized shape whose two points coincide is not added, and count stays unchanged.
    if (sized && s.ShapeX1 == s.ShapeP1 && s.ShapeY1 == s.ShapeP2) return outcome;

    // The new record takes the number count + 1, one past the last record.
    ++count;
    if (list.endsWith(endMarker())) {
        list.chop(3);
    } else if (isEmptyDrawing(list)) {
        list.clear();
    } else {
        // A list that lost its end marker still takes the record on a line of its own.
        while (list.endsWith(char(0xFF))) list.chop(1);
        if (!list.isEmpty() && !list.endsWith(lineBreak())) list += lineBreak();
    }
    // Measuring comes before writing because the ELLIPSE branch fills ShapeP3 and ShapeP4, which
    // recordText then stores.
    outcome.infoCaption = geometry::measureShape(kind, s, m, origin);
    // Only fill mode "S" stores the fill colour; any other mode stores the background colour.
    const TColor fill = s.FillMode == "S" ? colours.FillColor : colours.BackgroundColor;
    list += recordText(count, kind, s, colours.PenColor, fill) + lineBreak() + endMarker();
    s.HelperLinesOff = 0;
    outcome.appended = true;
    return outcome;
}

std::optional<QString> parseShapeRecord(RecordCut& cut, ShapeSlots& s) { return parseShapeFields(cut.RecordText, cut, s); }

// The first field read is x1, so the kind field that recordText writes first must already have
// been consumed through `cut`. TEXT is chosen from SelectedShapeKind. Once the fields run out,
// each later integer reads as 0 and each later text as "0", so a short record still parses. A
// failure message quotes the field that failed.
std::optional<QString> parseShapeFields(const QByteArray& text, RecordCut& cut, ShapeSlots& s)
{
    // Once the fields run out, every later one is missing too: the reader would start over
    // at the kind.
    bool exhausted = false;
    auto next = [&] {
        if (!exhausted) nextRecordField(text, cut);
        if (cut.RecordField == emptyDrawing()) exhausted = true;
    };
    auto readInt = [&](int& slot) -> bool {
        next();
        const std::optional<int> v = fieldToInt(cut.RecordField);
        if (!v) return false;
        slot = *v;
        return true;
    };
    auto fail = [&] { return std::optional<QString>(notAnIntegerMessage(cut.RecordField)); };

    if (!readInt(s.ShapeX1) || !readInt(s.ShapeY1)) return fail();
    if (s.SelectedShapeKind == shapekind::Text) {
        for (int i = 3; i <= 8; ++i) {
            next();
            s.text(i) = fieldToText(cut.RecordField);
        }
    } else {
        for (int i = 1; i <= 6; ++i)
            if (!readInt(s.p(i))) return fail();
    }
    for (int i = 1; i <= 4; ++i)
        if (!readInt(s.q(i))) return fail();
    if (!readInt(s.ShapePenColor) || !readInt(s.ShapeFillColor)) return fail();
    next();
    // Only "S" fills; a damaged mode reads as outline only.
    s.FillMode = cut.RecordField == "S" ? QStringLiteral("S") : QStringLiteral("W");
    return std::nullopt;
}

QByteArray shapeRecordLine(int n, const ShapeSlots& s)
{
    // Unlike appendShapeRecord, this writes the selected shape's own kind and colours.
    return recordText(n, s.SelectedShapeKind, s, s.ShapePenColor, s.ShapeFillColor) + lineBreak();
}

void rewriteShapeRecord(QByteArray& list, RecordCut& cut, int n, const ShapeSlots& s)
{
    // The new record text ends with CR LF, replacing the line break that cutRecord left out of
    // both the prefix and the suffix. `cut` must come from the same list.
    cut.RecordText = shapeRecordLine(n, s);
    list = cut.RecordPrefix + cut.RecordText + cut.RecordSuffix;
}

bool eraseRecord(QByteArray& list, int n, RecordCut& cut)
{
    if (!cutRecord(list, n, cut)) return false;
    QByteArray suffix = cut.RecordSuffix;
    int from = 0;
    // Each later record is renumbered down by one. Example: erasing 2 from records 1 to 4 turns
    // ":(3)" into ":(2)" and ":(4)" into ":(3)". The loop stops at the first number not found. The
    // search restarts at the last hit, since a shorter marker such as ":(9)" replacing ":(10)"
    // moves no earlier bytes.
    for (int k = n;; ++k) {
        const QByteArray later = recordMarker(k + 1);
        const int at = findRecord(suffix, k + 1, from);
        if (at < 0) break;
        suffix.replace(at, later.size(), recordMarker(k));
        from = at;
    }
    list = cut.RecordPrefix + suffix;
    const int end = int(list.indexOf(endMarker()));
    // Everything after the first end marker is dropped.
    if (end >= 0) list.truncate(end + endMarker().size());
    return true;
}
}  // namespace records
