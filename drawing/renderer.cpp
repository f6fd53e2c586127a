#include <QCheckBox>
#include <QPushButton>
#include <cmath>
#include <numbers>

#include "app/MainCalc.h"
#include "drawing/core/hit_test.h"
#include "drawing/core/render_math.h"

namespace {
constexpr TColor kGreyPen = 4210752;        // every pen in black-and-white; white pens in wire frame
constexpr TColor kWhite = 16777215;
constexpr TColor kRadiusGuide = 1114111;    // polygon guide lines: the two radii
constexpr TColor kApothemGuide = 1113856;   // polygon guide lines: apothem and height

// A field as text, taken from the shared kind and mode texts where it is one of them, so that
// reading a record allocates nothing.
QString sharedText(const QByteArray& field)
{
    static const QString fillModes[] = {QStringLiteral("S"), QStringLiteral("W")};
    const auto same = [&](const QString& known) { return known.size() == field.size() && known == QLatin1StringView(field); };
    for (const QString* kind : shapekind::all)
        if (same(*kind)) return *kind;
    for (const QString& mode : fillModes)
        if (same(mode)) return mode;
    return QString::fromLatin1(field);
}

// A fill mode field as bytes, shared where it is one of the two modes.
QByteArray sharedField(const QByteArray& field)
{
    static const QByteArray modes[] = {QByteArrayLiteral("S"), QByteArrayLiteral("W")};
    for (const QByteArray& m : modes)
        if (field == m) return m;
    return field;
}

// Restores what a redraw promises to leave as it found, however the redraw ends.
template <class F>
struct OnExit {
    F f;
    ~OnExit() { f(); }
};
template <class F>
OnExit(F) -> OnExit<F>;

// Lines, boxes and dots go through these, so no plotted value reaches the canvas unchecked.
void drawLine(Canvas& c, double x1, double y1, double x2, double y2)
{
    if (const auto s = rendermath::segmentOf(x1, y1, x2, y2)) {
        c.moveTo(s->x1, s->y1);
        c.lineTo(s->x2, s->y2);
    }
}
bool boxFits(long long x1, long long y1, long long x2, long long y2)
{
    constexpr long long reach = 32767;
    return std::llabs(x1) <= reach && std::llabs(y1) <= reach && std::llabs(x2) <= reach && std::llabs(y2) <= reach;
}
void drawEllipse(Canvas& c, long long x1, long long y1, long long x2, long long y2)
{
    if (boxFits(x1, y1, x2, y2)) c.ellipse(int(x1), int(y1), int(x2), int(y2));
}
void drawRectangle(Canvas& c, long long x1, long long y1, long long x2, long long y2)
{
    // Far corners are pulled in to the band around the canvas: the visible part stays the same.
    const auto pull = [](long long v) { return int(std::clamp<long long>(v, -32767, 32767)); };
    c.rectangle(pull(x1), pull(y1), pull(x2), pull(y2));
}
// Sets the single pixels of the conic curves: the centre plus offsets truncated toward zero,
// dropped when off the canvas. The curves set thousands of pixels, so the picture is opened
// for writing once per curve rather than once per pixel.
class Plotter {
public:
    Plotter(Canvas& c, TColor colour) : rgb_(0xFF000000u | toRgb(colour))
    {
        QImage* img = c.image();
        if (!img || img->isNull()) return;
        if (img->depth() != 32) *img = img->convertToFormat(QImage::Format_RGB32);
        w_ = img->width();
        h_ = img->height();
        bits_ = img->bits();
        stride_ = img->bytesPerLine();
    }
    void plot(int cx, double dx, int cy, double dy)
    {
        const auto ox = rendermath::pixelOf(dx), oy = rendermath::pixelOf(dy);
        if (ox && oy) plot(cx, *ox, cy, *oy);
    }
    void plot(int cx, int ox, int cy, int oy)
    {
        const long long x = (long long)cx + ox, y = (long long)cy + oy;
        if (!bits_ || x < 0 || y < 0 || x >= w_ || y >= h_) return;
        reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = rgb_;
    }

    // Sets centre + (sa a, sb b) for every offset (a, b) of the curve, or centre + (sa b, sb a) swapped.
    void plotAll(const rendermath::CurveCode& curve, int cx, int cy, bool swap, int sa, int sb)
    {
        if (!bits_) return;
        const unsigned w = unsigned(w_), h = unsigned(h_);
        uchar* const bits = bits_;
        const qsizetype stride = stride_;
        const QRgb rgb = rgb_;
        const auto set = [&](int x, int y) {
            if (unsigned(x) < w && unsigned(y) < h) reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
        };
        if (swap) curve.place<true>(cx, cy, sa, sb, set);
        else curve.place<false>(cx, cy, sa, sb, set);
    }

private:
    QRgb rgb_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int w_ = 0, h_ = 0;
};

// Plots a conic from its cached offsets when the cache holds them for this centre, else
// straight from its samples: the same pixels either way.
template <class Cached, class Samples, class Plot, class PlotAll>
void plotConic(const Canvas& c, const ShapeSlots& s, Cached&& cached, Samples&& samples, Plot&& plot, PlotAll&& plotAll)
{
    const bool covered = rendermath::CurveCache::covers(s.ShapeX1, s.ShapeY1, c.width(), c.height());
    if (const rendermath::CurveCode* curve = covered ? cached() : nullptr) plotAll(*curve);
    else samples(plot);
}

}  // namespace

void TMainCalc1::setupRenderer()
{
    DrawModePanel = new VclPanel(Panel1, "DrawModePanel");
    DrawModePanel->setGeometry(200, 50, 240, 160);
    DrawModePanel->setBevel(VclPanel::Raised);
    auto* title = new VclLabel(DrawModePanel, "DrawModeTitle", "Setup drawing options");
    title->setGeometry(10, 8, 220, 18);
    title->setAlignment(Qt::AlignCenter);
    WireFrame1 = new QCheckBox("Wire Frame ON", DrawModePanel);
    WireFrame1->setObjectName("WireFrame1");
    WireFrame1->setGeometry(30, 40, 180, 20);
    BlackWhite1 = new QCheckBox("Black white", DrawModePanel);
    BlackWhite1->setObjectName("BlackWhite1");
    BlackWhite1->setGeometry(30, 70, 180, 20);
    DrawModeOKButt = new QPushButton("OK", DrawModePanel);
    DrawModeOKButt->setObjectName("DrawModeOKButt");
    DrawModeOKButt->setGeometry(82, 115, 75, 25);
    DrawModePanel->hide();
    connect(DrawModeOKButt, &QPushButton::clicked, this, [this] { DrawModeOKButtClick(); });
    if (QAction* item = menuItem("DrawMode1")) connect(item, &QAction::triggered, this, [this] { DrawMode1Click(); });
}

void TMainCalc1::DrawMode1Click()
{
    for (QWidget* w : {static_cast<QWidget*>(SoundPanel), static_cast<QWidget*>(ScreenPanel2), static_cast<QWidget*>(TextEditPanel)})
        if (w) w->hide();
    DrawModePanel->show();
    DrawModePanel->raise();
}

void TMainCalc1::DrawModeOKButtClick()
{
    DrawModePanel->hide();
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    RedrawAllShapes();
}

void TMainCalc1::RedrawAllShapes()
{
    const QString fillMode = Shape.FillMode;
    const TColor pen = PenColor, fill = FillColor;
    const int count = ShapeCount;
    const QString kind = Shape.CurrentShapeKind;
    OnExit restore{[&] {
        Shape.FillMode = fillMode;
        PenColor = pen;
        FillColor = fill;
        ShapeCount = count;
        Shape.CurrentShapeKind = kind;
    }};
    ShapeCount = 1;
    DrawShapeList();
}

void TMainCalc1::DrawShapeList()
{
    Canvas& c = Picture11->canvas();
    const QString text3 = Shape.ShapeText3, text4 = Shape.ShapeText4;
    const TColor penColour = c.pen.color, brushColour = c.brush.color;
    const PenStyle penStyle = c.pen.style;
    OnExit restore{[&] {
        Shape.ShapeText3 = text3;
        Shape.ShapeText4 = text4;
        c.pen.color = penColour;
        c.brush.color = brushColour;
        c.pen.style = penStyle;
    }};
    Curves.beginPass();
    c.beginPass();
    SpilledRecords = 0;
    if (DrawShapeListLayered()) return;
    do {
        DrawNextShape();
    } while (Cut.RecordField != drawinglist::emptyDrawing() && MoveMode != 1);
}

void TMainCalc1::IndexRecords()
{
    // One pass finds every record line, so a redraw costs the same per record however long
    // the list is.
    RecordIndexList = DrawingList;
    RecordIndex = drawinglist::indexRecords(RecordIndexList);
    ParsedRecords.clear();
    Layers.valid = false;
}

int TMainCalc1::RecordStart(int n)
{
    // The index belongs to the list it was built from; a changed list is indexed again. The
    // copy kept shares the list's bytes, so any change of the list gives it bytes of its own.
    if (RecordIndexList.constData() != DrawingList.constData() || RecordIndexList.size() != DrawingList.size())
        IndexRecords();
    if (n < 1 || n >= int(RecordIndex.size())) return -1;
    return RecordIndex[n];
}

void TMainCalc1::RecordRewritten(int n)
{
    // The other records read as they did: only record n is parsed again.
    std::vector<ParsedRecord> kept = std::move(ParsedRecords);
    const bool layers = Layers.valid && Layers.n == n;
    IndexRecords();
    if (n >= 1 && n < int(kept.size())) kept[size_t(n)].valid = false;
    ParsedRecords = std::move(kept);
    Layers.valid = layers;
}

void TMainCalc1::DrawNextShape()
{
    const int start = RecordStart(ShapeCount);
    if (start < 0) {
        Cut.RecordField = drawinglist::emptyDrawing();
        return;
    }
    const size_t n = size_t(ShapeCount);
    if (n < ParsedRecords.size() && ParsedRecords[n].valid) {
        const ParsedRecord& r = ParsedRecords[n];
        Shape.CurrentShapeKind = r.kind;
        Shape.ShapeX1 = r.x1;
        Shape.ShapeY1 = r.y1;
        if (r.kind == shapekind::Text) {
            for (int i = 3; i <= 8; ++i)
                if (Shape.text(i) != r.texts[size_t(i - 3)]) Shape.text(i) = r.texts[size_t(i - 3)];
        } else {
            for (int i = 1; i <= 6; ++i) Shape.p(i) = r.p[i - 1];
        }
        for (int i = 1; i <= 4; ++i) Shape.q(i) = r.q[i - 1];
        Shape.ShapePenColor = r.pen;
        Shape.ShapeFillColor = r.fill;
        Shape.FillMode = r.fillMode;
        Cut.RecordField = r.lastField;
        ApplyRecordPens();
        ++ShapeCount;
        DrawCurrentShape();
        return;
    }
    Cut.FieldPos = start + 1;  // 1-based position of the marker
    NextRecordField(DrawingList);
    if (Cut.RecordField == drawinglist::emptyDrawing()) return;
    Shape.CurrentShapeKind = sharedText(Cut.RecordField);
    if (!ParseRecordForDrawing()) {
        // A field that is not a number ends the redraw at this record; the message says which.
        Cut.RecordField = drawinglist::emptyDrawing();
        return;
    }
    // Kept for the next redraw of the same list, when the record read nothing beyond its line
    // (a record that runs out of fields reads on past the end marker, from the list's start).
    const qsizetype lineEnd = DrawingList.indexOf('\n', start);
    const qsizetype lastClose = DrawingList.indexOf(']', qMax(0, Cut.FieldPos - 1));
    if (Cut.FieldPos - 1 >= start && lineEnd >= 0 && lastClose >= 0 && lastClose < lineEnd) {
        if (ParsedRecords.size() <= n) ParsedRecords.resize(std::max(n + 1, RecordIndex.size()));
        ParsedRecord& r = ParsedRecords[n];
        r.valid = true;
        r.kind = Shape.CurrentShapeKind;
        r.x1 = Shape.ShapeX1;
        r.y1 = Shape.ShapeY1;
        if (r.kind == shapekind::Text) {
            for (int i = 3; i <= 8; ++i) r.texts[size_t(i - 3)] = Shape.text(i);
        } else {
            for (int i = 1; i <= 6; ++i) r.p[i - 1] = Shape.p(i);
        }
        for (int i = 1; i <= 4; ++i) r.q[i - 1] = Shape.q(i);
        r.pen = Shape.ShapePenColor;
        r.fill = Shape.ShapeFillColor;
        r.fillMode = Shape.FillMode;
        r.lastField = sharedField(Cut.RecordField);
    } else {
        ++SpilledRecords;
    }
    ++ShapeCount;
    DrawCurrentShape();
}

TColor TMainCalc1::DrawModePen(TColor recordPen) const
{
    TColor pen = recordPen;
    if (WireFrame1->isChecked() && pen == kWhite) pen = kGreyPen;
    if (BlackWhite1->isChecked()) pen = kGreyPen;
    return pen;
}

bool TMainCalc1::ParseRecordForDrawing()
{
    // Fields are read in place; only the last one read is kept in the cut, as the loop of the
    // redraw and the message of a bad field expect.
    const auto readInt = [this](int& slot) {
        QByteArrayView field;
        const std::optional<int> v = records::nextIntField(DrawingList, Cut.FieldPos, field);
        if (!v) {
            Cut.RecordField = field.toByteArray();
            InfoLbl->setText(records::notAnIntegerMessage(Cut.RecordField));
            return false;
        }
        slot = *v;
        return true;
    };
    if (!readInt(Shape.ShapeX1) || !readInt(Shape.ShapeY1)) return false;
    if (Shape.CurrentShapeKind == shapekind::Text) {
        for (int i = 3; i <= 8; ++i) {
            const QByteArrayView read = records::nextRecordFieldView(DrawingList, Cut.FieldPos);
            if (records::isWideTextField(read, &Shape.text(i))) continue;
            // Most redraws find the text the slot already holds.
            const QLatin1StringView field(read == QByteArrayView(drawinglist::emptyDrawing()) ? QByteArrayView("0") : read);
            if (Shape.text(i) != field) Shape.text(i) = QString(field);
        }
    } else {
        for (int i = 1; i <= 6; ++i)
            if (!readInt(Shape.p(i))) return false;
    }
    for (int i = 1; i <= 4; ++i)
        if (!readInt(Shape.q(i))) return false;
    int pen = 0, fill = 0;
    if (!readInt(pen) || !readInt(fill)) return false;
    Shape.ShapePenColor = pen;
    Shape.ShapeFillColor = fill;
    NextRecordField(DrawingList);
    Shape.FillMode = sharedText(Cut.RecordField);
    ApplyRecordPens();
    return true;
}

void TMainCalc1::ApplyRecordPens()
{
    Canvas& c = Picture11->canvas();
    c.pen.color = DrawModePen(Shape.ShapePenColor);
    if (!WireFrame1->isChecked()) c.brush.color = Shape.ShapeFillColor;
    if (BlackWhite1->isChecked()) c.brush.color = kWhite;
    c.brush.style = Shape.FillMode == "S" ? BrushStyle::Solid : BrushStyle::Clear;
}

void TMainCalc1::DrawCurrentShape()
{
    Canvas& c = Picture11->canvas();
    const QString& kind = Shape.CurrentShapeKind;
    // In wire frame every shape is an outline: the record's fill is not shown.
    const bool clearFill = Shape.FillMode == "W" || kind == shapekind::Text || WireFrame1->isChecked();
    c.brush.style = clearFill ? BrushStyle::Clear : BrushStyle::Solid;
    const int number = ShapeCount - 1;
    const bool selected = (SelectedShape != 0 && number == SelectedShape) ||
                          (SecondSelectedShape != 0 && number == SecondSelectedShape);
    if (selected) {
        c.pen.style = PenStyle::Dot;
        c.brush.color = Shape.ShapeFillColor;
        c.brush.style = BrushStyle::DiagCross;
        Shape.DrawnSelectionKind = kind;
    }

    const ShapeSlots& s = Shape;
    bool known = true;
    if (kind == shapekind::Line) {
        drawLine(c, s.ShapeX1, s.ShapeY1, s.ShapeP1, s.ShapeP2);
    } else if (kind == shapekind::Square) {
        drawRectangle(c, s.ShapeX1, s.ShapeY1, s.ShapeP1, s.ShapeP2);
    } else if (kind == shapekind::Ellipse) {
        drawEllipse(c, s.ShapeX1, s.ShapeY1, s.ShapeP1, s.ShapeP2);
    } else if (kind == shapekind::Circle) {
        DrawCircleShape(s.ShapeX1, s.ShapeY1);
    } else if (kind == shapekind::Hexagon) {
        DrawRadius = s.ShapeP1;
        DrawRadius2 = s.ShapeP2;
        DrawRegularPolygon(s.ShapeX1, s.ShapeY1);
    } else if (kind == shapekind::Triangle) {
        DrawTriangleShape();
    } else if (kind == shapekind::Parabola) {
        PlotStep = selected ? 0.1 : 0.025;
        DrawParabolaShape();
    } else if (kind == shapekind::Hyper) {
        DrawHyperbolaShape();
    } else if (kind == shapekind::Hyper1) {
        DrawEquilateralHyperbolaShape();
    } else if (kind == shapekind::Text) {
        DrawTextShape();
    } else {
        known = false;
    }
    if (known) DrawHandleDots();
    c.pen.mode = PenMode::Copy;
    c.pen.style = PenStyle::Solid;
    c.brush.style = BrushStyle::Clear;
}

void TMainCalc1::DrawTextShape()
{
    Canvas& c = Picture11->canvas();
    const std::optional<int> size = records::fieldToInt(Shape.ShapeText5.toLatin1());
    if (!size) {
        InfoLbl->setText(records::notAnIntegerMessage(Shape.ShapeText5.toLatin1()));
        return;
    }
    const int savedSize = c.font.size;
    // A hand-edited size cannot ask the font machinery for an absurd face.
    c.font.size = std::clamp(*size, -1000, 1000);
    c.font.color = c.pen.color;
    c.font.bold = Shape.ShapeText6 == "Bold";
    c.font.italic = Shape.ShapeText6 == "Italic";
    c.font.underline = false;
    c.font.strikeOut = false;
    c.textOut(Shape.ShapeX1, Shape.ShapeY1, Shape.ShapeText3);
    c.font.size = savedSize;
}

void TMainCalc1::DrawRegularPolygon(int cx, int cy)
{
    Canvas& c = Picture11->canvas();
    const ShapeSlots& s = Shape;
    const double m = rendermath::polygonStepDegrees(s.ShapeQ4);
    const int form = s.ShapeQ2;
    const double r = DrawRadius;
    if (m == 0 || form < 0 || form > 3) return;
    if (!std::isfinite(r) || std::fabs(r) > 1.0e6 || !std::isfinite(DrawRadius2)) return;
    const int edges = rendermath::cappedPolygonEdges(int(std::clamp(DrawRadius2, -1.0, 1.0e6)));
    const double q1 = s.ShapeQ1, h = s.ShapeQ3;
    const bool flat = form == 0;
    const double rx = flat ? r : r + r / 2, ry = flat ? r : r - r / 2;
    const double topRx = r / 1.5 + r / 3, topRy = r / 1.5 - r / 3;
    const auto ring = [&](double t, double ax, double ay, double& x, double& y) {
        x = std::trunc(cx + ax * std::cos(t * std::numbers::pi / 180));
        y = std::trunc(cy + ay * std::sin(t * std::numbers::pi / 180));
    };
    double ax = 0, ay = 0, bx = 0, by = 0;
    double t = q1;
    for (int k = 0; k < edges; ++k, t += m) {
        ring(t, rx, ry, ax, ay);
        ring(t + m, rx, ry, bx, by);
        drawLine(c, ax, ay, bx, by);
        if (form == 1) {
            drawLine(c, bx, by, bx, by - h);
            drawLine(c, ax, ay - h, bx, by - h);
        } else if (form == 2) {
            drawLine(c, bx, by, cx, cy - h);
        } else if (form == 3) {
            double tax = 0, tay = 0, tbx = 0, tby = 0;
            ring(t, topRx, topRy, tax, tay);
            ring(t + m, topRx, topRy, tbx, tby);
            drawLine(c, bx, by, tbx, tby - h);
            drawLine(c, tbx, tby - h, tax, tay - h);
        }
    }
    if (flat && s.HelperLinesOff == 255) return;
    c.pen.color = kRadiusGuide;
    drawLine(c, cx, cy, ax, ay);
    drawLine(c, cx, cy, bx, by);
    c.pen.color = kApothemGuide;
    // The midpoint halves truncate toward zero, as integer division does.
    drawLine(c, cx, cy, (long long)(ax + bx) / 2, (long long)(ay + by) / 2);
    if (flat) return;
    drawLine(c, cx, cy, cx, cy - h);
    c.pen.color = selection::TopDot;
    c.brush.color = selection::TopDot;
    c.brush.style = BrushStyle::Solid;  // a dot, whatever the record's fill
    drawEllipse(c, (long long)cx - 2, (long long)cy - s.ShapeQ3 - 2, (long long)cx + 2, (long long)cy - s.ShapeQ3 + 2);
}

void TMainCalc1::DrawCircleShape(int x1In, int y1In)
{
    Canvas& c = Picture11->canvas();
    const long long x1 = x1In, y1 = y1In, p1 = Shape.ShapeP1, p2 = Shape.ShapeP2, h = Shape.ShapeQ1;
    const long long cx = x1 + (p1 - x1) / 2, cy = y1 + (p2 - y1) / 2;
    const long long d3 = (p2 - y1) / 3;
    const long long top = y1 + d3, bottom = p2 - d3, band = bottom - top;
    const long long d5 = (p1 - x1) / 5;
    switch (Shape.ShapeQ2) {
    case 0:
        drawEllipse(c, x1, y1, p1, p2);
        break;
    case 1:
        drawEllipse(c, x1, top, p1, bottom);
        drawEllipse(c, x1, top - h, p1, bottom - h);
        drawLine(c, x1, cy, x1, cy - h);
        drawLine(c, p1, cy, p1, cy - h);
        break;
    case 2:
        drawEllipse(c, x1, top, p1, bottom);
        drawLine(c, x1, cy, cx, cy - h);
        drawLine(c, p1, cy, cx, cy - h);
        break;
    case 3:
        drawEllipse(c, x1, top, p1, bottom);
        drawEllipse(c, x1 + d5, top + band / 4 - h, p1 - d5, bottom - band / 4 - h);
        drawLine(c, x1, cy, x1 + d5, cy - h);
        drawLine(c, p1, cy, p1 - d5, cy - h);
        break;
    case 4: {
        drawEllipse(c, x1, y1, p1, p2);
        drawEllipse(c, x1, top, p1, bottom);
        const long long d = (p1 - x1) / 3;
        drawEllipse(c, x1 + d, y1, p1 - d, p2);
        break;
    }
    default:
        break;
    }
}

void TMainCalc1::DrawTriangleShape()
{
    Canvas& c = Picture11->canvas();
    const ShapeSlots& s = Shape;
    // An outline of three lines: a triangle is never filled.
    drawLine(c, s.ShapeP3, s.ShapeP4, s.ShapeP5, s.ShapeP6);
    drawLine(c, s.ShapeP5, s.ShapeP6, s.ShapeQ1, s.ShapeQ2);
    drawLine(c, s.ShapeQ1, s.ShapeQ2, s.ShapeP3, s.ShapeP4);
    DrawHandleDots();
}

void TMainCalc1::DrawParabolaShape()
{
    Canvas& c = Picture11->canvas();
    const ShapeSlots& s = Shape;
    Quad.QuadA = s.ShapeP3 / 10.0;
    Quad.QuadB = s.ShapeP4;
    Quad.QuadC = s.ShapeP5;
    Quad.QuadB = 0;
    Quad.QuadC = 0;
    const double a = Quad.QuadA;
    // With A = 0 the solver leaves its old results: the flat curve then runs up to 0.
    const double vertex = SolveQuadratic() ? Quad.VertexX : 0.0;
    const double step = (std::isfinite(PlotStep) && PlotStep > 0) ? PlotStep : 0.025;
    Plotter dots(c, DrawModePen(s.ShapePenColor));
    for (double t = -8.0; t < vertex; t += step) {
        const double v = a * t * t;
        if (s.ShapeP6 == 0) {
            ParabolaPointY = t;
            ParabolaPointX = v;
            dots.plot(s.ShapeX1, -10 * t, s.ShapeY1, -10 * v);
            dots.plot(s.ShapeX1, 10 * t, s.ShapeY1, -10 * v);
        } else {
            ParabolaPointX = t;
            ParabolaPointY = v;
            dots.plot(s.ShapeX1, 10 * v, s.ShapeY1, 10 * t);
            dots.plot(s.ShapeX1, 10 * v, s.ShapeY1, -10 * t);
        }
    }
}

void TMainCalc1::DrawHyperbolaShape()
{
    Canvas& c = Picture11->canvas();
    const ShapeSlots& s = Shape;
    PlotStep = 0.025;
    const double a = s.ShapeP1 / 100.0, b = s.ShapeP2 / 100.0;
    Quad.QuadA = a;
    Quad.QuadB = b;
    // Without a there is no curve and no asymptote slope: the record shows only its dot.
    if (a == 0) return;
    Plotter dots(c, DrawModePen(s.ShapePenColor));
    const bool alongX = s.ShapeP6 == 1;
    const auto plot = [&](int a, int b) {
        if (alongX) dots.plot(s.ShapeX1, a, s.ShapeY1, -b);
        else dots.plot(s.ShapeX1, b, s.ShapeY1, -a);
    };
    plotConic(
        c, s, [&] { return Curves.hyperbola(s.ShapeP1, s.ShapeP2); },
        [&](auto&& f) { rendermath::hyperbolaSamples(s.ShapeP1, s.ShapeP2, f); }, plot,
        [&](const rendermath::CurveCode& o) { dots.plotAll(o, s.ShapeX1, s.ShapeY1, !alongX, 1, -1); });
    const double k = 160 * b / a;
    const double x1 = s.ShapeX1, y1 = s.ShapeY1;
    const auto asymptote = [&](double dx1, double dy1, double dx2, double dy2) {
        const auto ox1 = rendermath::pixelOf(dx1), oy1 = rendermath::pixelOf(dy1);
        const auto ox2 = rendermath::pixelOf(dx2), oy2 = rendermath::pixelOf(dy2);
        if (ox1 && oy1 && ox2 && oy2) drawLine(c, x1 + *ox1, y1 + *oy1, x1 + *ox2, y1 + *oy2);
    };
    if (alongX) {
        asymptote(-160, -k, 160, k);
        asymptote(-160, k, 160, -k);
    } else {
        asymptote(-k, -160, k, 160);
        asymptote(k, -160, -k, 160);
    }
}

void TMainCalc1::DrawEquilateralHyperbolaShape()
{
    Canvas& c = Picture11->canvas();
    const ShapeSlots& s = Shape;
    Quad.QuadC = s.ShapeP1;
    PlotStep = 0.25;
    const TColor colour = DrawModePen(s.ShapePenColor);
    c.pen.color = colour;
    const bool firstThird = s.ShapeP6 == 0;
    Plotter dots(c, colour);
    const auto plot = [&](int a, int b) {
        if (firstThird) {
            dots.plot(s.ShapeX1, a, s.ShapeY1, -b);
            dots.plot(s.ShapeX1, -a, s.ShapeY1, b);
        } else {
            dots.plot(s.ShapeX1, -a, s.ShapeY1, -b);
            dots.plot(s.ShapeX1, a, s.ShapeY1, b);
        }
    };
    plotConic(
        c, s, [&] { return Curves.equilateral(s.ShapeP1, s.ShapeY1); },
        [&](auto&& f) { rendermath::equilateralSamples(s.ShapeP1, s.ShapeY1, f); }, plot,
        [&](const rendermath::CurveCode& o) {
            dots.plotAll(o, s.ShapeX1, s.ShapeY1, false, firstThird ? 1 : -1, -1);
            dots.plotAll(o, s.ShapeX1, s.ShapeY1, false, firstThird ? -1 : 1, 1);
        });
    drawLine(c, 0, s.ShapeY1, c.width(), s.ShapeY1);
    drawLine(c, s.ShapeX1, 0, s.ShapeX1, c.height());
}

void TMainCalc1::DrawHandleDots()
{
    Canvas& c = Picture11->canvas();
    const ShapeSlots& s = Shape;
    const PenMode mode = c.pen.mode;
    c.pen.mode = PenMode::Copy;
    c.brush.style = BrushStyle::Solid;
    const auto dot = [&c](long long x, long long y, TColor colour) {
        c.pen.color = colour;
        c.brush.color = colour;
        drawEllipse(c, x - 2, y - 2, x + 2, y + 2);
    };
    // The hit test's handles: ends and corners first, the centre or anchor over them.
    const std::vector<selection::Handle> handles = selection::handlesOf(s.CurrentShapeKind, s);
    for (const bool centres : {false, true})
        for (const selection::Handle& h : handles)
            if ((h.code == selection::WholeShape) == centres)
                dot(h.x, h.y, centres ? selection::CentreDot : selection::EndDot);
    c.pen.mode = mode;
}
