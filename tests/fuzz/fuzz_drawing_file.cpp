// The drawing-file reader and the record parser on arbitrary bytes: every record of a list
// the reader takes is found, cut, parsed, rewritten and erased, and the list hit-tested.
#include <cstddef>
#include <cstdint>

#include "drawing/core/drawing_file.h"
#include "drawing/core/hit_test.h"
#include "drawing/core/shape_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const drawingfile::Decoded d = drawingfile::decode(bytes);
    // Record parsing and lookup also run on what the reader refuses: the editor's raw view
    // and a damaged list in memory reach them the same way.
    const QByteArray list = d.ok ? d.list : bytes;
    const std::vector<int> index = drawinglist::indexRecords(list);
    const int records = qMin<int>(int(index.size()), 64);
    for (int n = 1; n < records; ++n) {
        RecordCut cut;
        if (!records::cutRecord(list, n, cut)) continue;
        ShapeSlots s;
        cut.FieldPos = 1;
        records::nextRecordField(cut.RecordText, cut);
        s.SelectedShapeKind = QString::fromLatin1(cut.RecordField);
        if (!records::parseShapeRecord(cut, s)) {
            QByteArray changed = list;
            records::rewriteShapeRecord(changed, cut, n, s);
        }
        QByteArray erased = list;
        RecordCut eraseCut;
        records::eraseRecord(erased, n, eraseCut);
    }
    ShapeSlots s;
    selection::hitTest(list, 160, 160, s);
    if (d.ok) drawingfile::decode(drawingfile::encode(d.list, d.shapeCount));
    return 0;
}
