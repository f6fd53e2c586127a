// The layers a drag step redraws from: the picture up to the dragged record and what the
// records after it paint, which a step leaves as they were.
#include <QCheckBox>
#include <cstring>

#include "app/MainCalc.h"

namespace {
// The pen, brush and font two moments of a redraw leave, as the next shape would find them.
bool sameTools(const TMainCalc1::RenderSnapshot& a, const TMainCalc1::RenderSnapshot& b)
{
    return a.pen == b.pen && a.brush == b.brush && a.font == b.font;
}

}  // namespace

TMainCalc1::RenderSnapshot TMainCalc1::TakeRenderSnapshot()
{
    const Canvas& c = Picture11->canvas();
    RenderSnapshot s;
    s.shape = Shape;
    s.pen = c.pen;
    s.brush = c.brush;
    s.font = c.font;
    s.penPos = c.penPos();
    s.plotStep = PlotStep;
    s.parabolaX = ParabolaPointX;
    s.parabolaY = ParabolaPointY;
    s.drawRadius = DrawRadius;
    s.drawRadius2 = DrawRadius2;
    s.quad = Quad;
    s.recordField = Cut.RecordField;
    s.fieldPos = Cut.FieldPos;
    s.shapeCount = ShapeCount;
    return s;
}

namespace {
// What drawing a record writes besides the picture, by what the record is.
enum RenderWrites : unsigned {
    WritesAny = 1,        // x1, y1, q1..q4, colours, fill mode, kind, tools, reader, count
    WritesNumbers = 2,    // p1..p6 (every kind but TEXT)
    WritesTexts = 4,      // ShapeText3..8 (TEXT)
    WritesSelected = 8,   // the kind drawn selected
    WritesPlotStep = 16,  // parabola, hyperbolas
    WritesParabola = 32,  // the parabola's point and every quadratic value
    WritesRadius = 64,    // polygon
    WritesQuadAB = 128,   // hyperbola
    WritesQuadC = 256,    // equilateral hyperbola
};
unsigned writesOf(const QString& kind, bool selected)
{
    unsigned w = WritesAny | unsigned(kind == shapekind::Text ? WritesTexts : WritesNumbers) | (selected ? unsigned(WritesSelected) : 0u);
    if (kind == shapekind::Parabola) w |= WritesPlotStep | WritesParabola | WritesQuadAB | WritesQuadC;
    if (kind == shapekind::Hyper) w |= WritesPlotStep | WritesQuadAB;
    if (kind == shapekind::Hyper1) w |= WritesPlotStep | WritesQuadC;
    if (kind == shapekind::Hexagon) w |= WritesRadius;
    return w;
}
}  // namespace

void TMainCalc1::PutRenderSnapshot(const RenderSnapshot& s, unsigned writes)
{
    if (!(writes & WritesAny)) return;
    Canvas& c = Picture11->canvas();
    const ShapeSlots& f = s.shape;
    Shape.CurrentShapeKind = f.CurrentShapeKind;
    Shape.ShapeX1 = f.ShapeX1;
    Shape.ShapeY1 = f.ShapeY1;
    for (int i = 1; i <= 4; ++i) Shape.q(i) = f.q(i);
    Shape.ShapePenColor = f.ShapePenColor;
    Shape.ShapeFillColor = f.ShapeFillColor;
    Shape.FillMode = f.FillMode;
    if (writes & WritesNumbers)
        for (int i = 1; i <= 6; ++i) Shape.p(i) = f.p(i);
    if (writes & WritesTexts)
        for (int i = 3; i <= 8; ++i) Shape.text(i) = f.text(i);
    if (writes & WritesSelected) Shape.DrawnSelectionKind = f.DrawnSelectionKind;
    c.pen = s.pen;
    c.brush = s.brush;
    c.font = s.font;
    c.moveTo(s.penPos.x(), s.penPos.y());
    if (writes & WritesPlotStep) PlotStep = s.plotStep;
    if (writes & WritesParabola) {
        ParabolaPointX = s.parabolaX;
        ParabolaPointY = s.parabolaY;
        Quad = s.quad;
    }
    if (writes & WritesRadius) {
        DrawRadius = s.drawRadius;
        DrawRadius2 = s.drawRadius2;
    }
    if (writes & WritesQuadAB) {
        Quad.QuadA = s.quad.QuadA;
        Quad.QuadB = s.quad.QuadB;
    }
    if (writes & WritesQuadC) Quad.QuadC = s.quad.QuadC;
    Cut.RecordField = s.recordField;
    Cut.FieldPos = s.fieldPos;
    ShapeCount = s.shapeCount;
}

bool TMainCalc1::DrawShapeListLayered()
{
    // Every shape paints its pixels over what lies beneath without reading it, and each record
    // sets the slots and tools it draws with; so the records after the dragged one paint the
    // same pixels at every step, and the records before it give the same picture.
    Canvas& c = Picture11->canvas();
    QImage* img = c.image();
    const int n = SelectedShape;
    if (!img || img->format() != QImage::Format_RGB32 || img->bytesPerLine() != img->width() * 4 || n < 1 ||
        MoveMode == 1 || c.pen.mode != PenMode::Copy)
        return false;
    RecordStart(1);  // a list changed otherwise than by the step drops the layers
    DragLayers& L = Layers;
    const bool wire = WireFrame1->isChecked(), blackWhite = BlackWhite1->isChecked();
    const RenderSnapshot start = TakeRenderSnapshot();
    const QString info = InfoLbl->text();
    const auto samePixels = [](const QImage& a, const QImage& b) {
        return a.size() == b.size() && std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
    };
    // Draws records from ShapeCount on, up to `last` (0: all), and tells what they wrote.
    const auto drawRecords = [this](int last, unsigned& writes) {
        do {
            const int number = ShapeCount;
            DrawNextShape();
            if (ShapeCount == number) break;
            writes |= writesOf(Shape.CurrentShapeKind, number == SelectedShape || number == SecondSelectedShape);
        } while (Cut.RecordField != drawinglist::emptyDrawing() && (last == 0 || ShapeCount <= last));
    };
    const bool fits = L.valid && L.n == n && L.second == SecondSelectedShape && L.helperLines == Shape.HelperLinesOff &&
                      L.wireFrame == wire && L.blackWhite == blackWhite && L.info == info &&
                      sameTools(L.start, start) && samePixels(L.startPicture, *img);
    if (fits) {
        std::memcpy(img->bits(), L.prefix.constBits(), size_t(img->sizeInBytes()));
        PutRenderSnapshot(L.afterPrefix, L.prefixWrites);
        ShapeCount = n;
        unsigned own = 0;
        drawRecords(n, own);
        if (Cut.RecordField == drawinglist::emptyDrawing() || ShapeCount != n + 1) {
            L.valid = false;  // the redraw ends at the dragged record
            return true;
        }
        const RenderSnapshot now = TakeRenderSnapshot();
        if (!sameTools(now, L.afterRecord) || SpilledRecords > 0 || InfoLbl->text() != info) {
            L.valid = false;
            unsigned rest = 0;
            drawRecords(0, rest);
            return true;
        }
        QRgb* dst = reinterpret_cast<QRgb*>(img->bits());
        const QRgb* src = reinterpret_cast<const QRgb*>(L.suffix.constBits());
        const size_t count = L.written.size();
        for (size_t i = 0; i < count; ++i)
            if (L.written[i]) dst[i] = src[i];
        PutRenderSnapshot(L.afterAll, L.suffixWrites);
        if (!(L.suffixWrites & WritesAny)) Cut.RecordField = drawinglist::emptyDrawing();  // no record after it
        return true;
    }

    // Drawn the usual way, keeping the layers on the way.
    L = DragLayers();
    L.start = start;
    L.startPicture = img->copy();
    L.info = info;
    if (n > 1) {
        drawRecords(n - 1, L.prefixWrites);
        if (Cut.RecordField == drawinglist::emptyDrawing() || ShapeCount != n) return true;
    }
    L.prefix = img->copy();
    L.afterPrefix = TakeRenderSnapshot();
    unsigned own = 0;
    drawRecords(n, own);
    if (Cut.RecordField == drawinglist::emptyDrawing() || ShapeCount != n + 1) return true;
    L.afterRecord = TakeRenderSnapshot();
    // What the later records paint: drawn over two pictures of different colours, a pixel they
    // paint comes out the same in both.
    const QImage drawn = img->copy();
    QImage over[2];
    for (int pass = 0; pass < 2; ++pass) {
        PutRenderSnapshot(L.afterRecord, ~0u);
        img->fill(pass ? 0xFFFFFFFFu : 0xFF000000u);
        L.suffixWrites = 0;
        drawRecords(0, L.suffixWrites);
        over[pass] = img->copy();
    }
    L.afterAll = TakeRenderSnapshot();
    L.suffix = over[0];
    L.written.assign(size_t(img->width()) * size_t(img->height()), 0);
    const QRgb* a = reinterpret_cast<const QRgb*>(over[0].constBits());
    const QRgb* b = reinterpret_cast<const QRgb*>(over[1].constBits());
    const QRgb* under = reinterpret_cast<const QRgb*>(drawn.constBits());
    QRgb* dst = reinterpret_cast<QRgb*>(img->bits());
    for (size_t i = 0; i < L.written.size(); ++i) {
        L.written[i] = a[i] == b[i];
        dst[i] = L.written[i] ? a[i] : under[i];
    }
    L.n = n;
    L.second = SecondSelectedShape;
    L.helperLines = Shape.HelperLinesOff;
    L.wireFrame = wire;
    L.blackWhite = blackWhite;
    L.valid = SpilledRecords == 0 && InfoLbl->text() == info;
    return true;
}

