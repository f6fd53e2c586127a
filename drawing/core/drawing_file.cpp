#include "drawing/core/drawing_file.h"

#include "drawing/core/shape_records.h"

namespace drawingfile {
namespace {
const QByteArray kCrLf("\r\n");
const QByteArray kCountTag("IMAGES{");

Decoded refuse(const char* why)
{
    Decoded d;
    d.problem = QString::fromLatin1(why);
    return d;
}

// Record lines must each start with their own number, so every later lookup by number finds
// the line it means; returns the number of records or -1.
int countNumberedRecords(const QByteArray& records)
{
    int n = 0;
    qsizetype pos = 0;
    while (pos < records.size()) {
        const qsizetype lf = records.indexOf('\n', pos);
        if (lf < 0 || lf == pos || records[lf - 1] != '\r') return -1;
        const QByteArray line = records.mid(pos, lf - 1 - pos);
        if (line.contains('\r')) return -1;
        ++n;
        const QByteArray marker = ":(" + QByteArray::number(n) + ")";
        if (!line.startsWith(marker)) return -1;
        pos = lf + 1;
    }
    return n;
}
}  // namespace

QByteArray encode(const QByteArray& list, int shapeCount)
{
    QByteArray out;
    out.reserve(list.size() + 24);
    out += list;
    out += kCrLf;
    out += kCountTag;
    out += QByteArray::number(shapeCount);
    out += "}";
    out += kCrLf;
    return out;
}

Decoded decode(const QByteArray& bytes)
{
    Decoded d;
    qsizetype afterList = 0;
    const qsizetype marker = bytes.indexOf(drawinglist::endMarker());
    if (marker >= 0) {
        // The end marker stands on a line of its own after the records.
        if (marker > 0 && !(marker >= 2 && bytes.mid(marker - 2, 2) == kCrLf))
            return refuse("end marker inside a line");
        const int records = countNumberedRecords(bytes.left(marker));
        if (records < 0) return refuse("records not numbered line by line with CR LF ends");
        d.list = bytes.left(marker + drawinglist::endMarker().size());
        d.shapeCount = records;
        afterList = marker + drawinglist::endMarker().size();
    } else if (bytes.startsWith(QByteArray("\xFF\r\n", 3))) {
        d.list = drawinglist::emptyDrawing();
        d.shapeCount = 0;
        afterList = 1;
    } else {
        return refuse("no end marker");
    }

    // The count is looked for only after the list, so a text shape may hold the tag.
    const qsizetype tag = bytes.indexOf(kCountTag, afterList);
    if (tag < 0) return refuse("count line missing");
    const qsizetype numberStart = tag + kCountTag.size();
    const qsizetype lineEnd = bytes.indexOf(kCrLf, numberStart);
    if (lineEnd < 0 || lineEnd == numberStart || bytes[lineEnd - 1] != '}') return refuse("count line not closed");
    const QByteArray digits = bytes.mid(numberStart, lineEnd - 1 - numberStart);
    if (digits.isEmpty() || digits.size() > 9) return refuse("count not a whole number");
    for (char c : digits)
        if (c < '0' || c > '9') return refuse("count not a whole number");
    d.statedCount = digits.toInt();
    d.ok = true;
    return d;
}

}  // namespace drawingfile
