// The layers a drag step redraws from: the picture up to the dragged record and what the
// records after it paint, which a step leaves as they were. A redraw of a list unchanged since
// draws from them too, and a press makes them for the moves that follow it.
#include "drawing/draglayers.h"

#include <QCheckBox>
#include <QScopedValueRollback>
#include <cstring>

#include "app/MainCalc.h"

namespace {
// The pen, brush and font two moments of a redraw leave, as the next shape would find them.
bool sameTools(const TMainCalc1::RenderSnapshot& a, const TMainCalc1::RenderSnapshot& b)
{
    return a.pen == b.pen && a.brush == b.brush && a.font == b.font;
}

// The tools and the solver's values a redraw starts from: a parabola reads what the last solve left.
bool sameStart(const TMainCalc1::RenderSnapshot& a, const TMainCalc1::RenderSnapshot& b)
{
    const QuadState &p = a.quad, &q = b.quad;
    return sameTools(a, b) && p.QuadA == q.QuadA && p.QuadB == q.QuadB && p.QuadC == q.QuadC &&
           p.QuadResult == q.QuadResult && p.QuadRoot1 == q.QuadRoot1 && p.QuadRoot2 == q.QuadRoot2 &&
           p.VertexX == q.VertexX && p.VertexY == q.VertexY;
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
// Kind by kind, every one of shapekind::all: a kind left out would leave stale values behind.
struct KindWrites {
    const QString* kind;
    unsigned writes;
};
const KindWrites kKindWrites[] = {
    {&shapekind::Line, WritesNumbers},
    {&shapekind::Square, WritesNumbers},
    {&shapekind::Circle, WritesNumbers},
    {&shapekind::Ellipse, WritesNumbers},
    {&shapekind::Triangle, WritesNumbers},
    {&shapekind::Hexagon, WritesNumbers | WritesRadius},
    {&shapekind::Parabola, WritesNumbers | WritesPlotStep | WritesParabola | WritesQuadAB | WritesQuadC},
    {&shapekind::Hyper, WritesNumbers | WritesPlotStep | WritesQuadAB},
    {&shapekind::Hyper1, WritesNumbers | WritesPlotStep | WritesQuadC},
    {&shapekind::Text, WritesTexts},
};
const KindWrites* kindWrites(const QString& kind)
{
    for (const KindWrites& k : kKindWrites)
        if (*k.kind == kind) return &k;
    return nullptr;
}
unsigned writesOf(const QString& kind, bool selected)
{
    const KindWrites* k = kindWrites(kind);
    // A kind of no shape is read as the numbered kinds are, and draws nothing.
    return WritesAny | (k ? k->writes : unsigned(WritesNumbers)) | (selected ? unsigned(WritesSelected) : 0u);
}
}  // namespace

bool layersKnowWritesOf(const QString& kind) { return kindWrites(kind) != nullptr; }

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
    // same pixels at every step, and the records before it give the same picture. With no
    // shape selected (n = 0) every record is one of those after it, over any picture.
    Canvas& c = Picture11->canvas();
    QImage* img = c.image();
    const int n = SelectedShape;
    if (!img || img->format() != QImage::Format_RGB32 || img->bytesPerLine() != img->width() * 4 || n < 0 ||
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
                      L.wireFrame == wire && L.blackWhite == blackWhite && L.info == info && sameStart(L.start, start) &&
                      L.suffix.size() == img->size() && (n == 0 || samePixels(L.startPicture, *img));
    if (fits && n > 0) {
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
    }
    if (fits) {
        QRgb* dst = reinterpret_cast<QRgb*>(img->bits());
        const QRgb* src = reinterpret_cast<const QRgb*>(L.suffix.constBits());
        const size_t count = L.written.size();
        for (size_t i = 0; i < count; ++i)
            if (L.written[i]) dst[i] = src[i];
        PutRenderSnapshot(L.afterAll, L.suffixWrites);
        if (!(L.suffixWrites & WritesAny)) Cut.RecordField = drawinglist::emptyDrawing();  // no record after it
        return true;
    }

    // Layers are made by the redraw of a drag step only (or the press's rehearsal of it): any
    // other redraw that finds none fitting is drawn the usual way.
    if (!DragRedrawing) return false;

    // Drawn the usual way, keeping the layers on the way.
    L = DragLayers();
    L.start = start;
    L.info = info;
    if (n > 0) {
        L.startPicture = img->copy();
        if (n > 1) {
            drawRecords(n - 1, L.prefixWrites);
            if (Cut.RecordField == drawinglist::emptyDrawing() || ShapeCount != n) return true;
        }
        L.prefix = img->copy();
        L.afterPrefix = TakeRenderSnapshot();
        unsigned own = 0;
        drawRecords(n, own);
        if (Cut.RecordField == drawinglist::emptyDrawing() || ShapeCount != n + 1) return true;
    }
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

void prepareRedrawLayers(TMainCalc1& m)
{
    // Every move with the button down redraws the list, the first one too: its layers are made
    // here, from the tools and message line that redraw starts from, and all else is put back
    // as the press left it.
    QImage* img = m.Picture11->canvas().image();
    if (!img || m.MouseButtonState != 1 || m.IntersectPending == 1 || !m.Picture11->isVisible()) return;
    // The picture's own bytes, rows as it lays them out.
    const QByteArray picture(reinterpret_cast<const char*>(img->constBits()), qsizetype(img->sizeInBytes()));
    const QImage::Format format = img->format();
    const TMainCalc1::RenderSnapshot before = m.TakeRenderSnapshot();
    const ShapeSlots shape = m.Shape;
    const RecordCut cut = m.Cut;
    const QString info = m.InfoLbl->text();
    const int moveMode = m.MoveMode, spilled = m.SpilledRecords;
    m.InfoLbl->setText("");
    if (m.MoveMode == 1 || m.RotateMode == 1) {
        // As a drag step does: the move's own redraw, then the cleared canvas.
        m.RedrawAllShapes();
        m.MoveMode = 0;
        m.FillImage(m.Picture11, m.BackgroundColor);
        m.DrawAxisLabels();
    }
    {
        const QScopedValueRollback<bool> making(m.DragRedrawing, true);
        m.RedrawAllShapes();
    }
    if (img->format() == format && img->sizeInBytes() == picture.size())
        std::memcpy(img->bits(), picture.constData(), size_t(picture.size()));
    m.PutRenderSnapshot(before, ~0u);
    m.Shape = shape;
    m.Cut = cut;
    m.InfoLbl->setText(info);
    m.MoveMode = moveMode;
    m.SpilledRecords = spilled;
}
