// Physics formula sheets on Picture2: the prompt that points at the list, and every sheet
// drawn from its table of rows.
#include "app/MainCalc.h"
#include "app/core/sheets.h"

namespace {
// Only the name, size, boldness and colour are set; italic, underline and strike-out keep whatever
// the font already had.
void setArial(CanvasFont& font, const sheets::FontSpec& spec)
{
    font.name = "Arial";
    font.size = spec.size;
    font.bold = spec.bold;
    font.color = spec.colour;
}
}  // namespace

void TMainCalc1::DrawFormulaPrompt()
{
    // Two passes over the same lines: the texts in the title font's colour at PromptTextX, then
    // the arrows in black at PromptArrowX on the same y.
    Canvas& c = Picture2->canvas();
    setArial(c.font, sheets::fontSpec(sheets::SheetFont::Title));
    for (const sheets::PromptLine& line : sheets::formulaPrompt) c.textOut(sheets::PromptTextX, line.y, line.text);
    c.font.color = clr::Black;
    for (const sheets::PromptLine& line : sheets::formulaPrompt)
        c.textOut(sheets::PromptArrowX, line.y, sheets::PromptArrow);
}

void TMainCalc1::DrawFormulaSheet(int tag)
{
    using sheets::SheetOp;
    // Only tags above 400 clear Picture2 to the sheet background first; lower tags draw over
    // whatever is already there.
    if (tag > 400) FillImage(Picture2, sheets::FormulaBackground);
    Canvas& c = Picture2->canvas();
    c.pen.color = clr::Black;
    c.pen.style = PenStyle::Solid;
    // Pen and font are reset before the lookup. A sheet therefore never inherits the previous
    // sheet's settings, and an unknown tag still leaves them reset.
    c.font = CanvasFont();
    setArial(c.font, sheets::fontSpec(sheets::SheetFont::Title));
    const sheets::FormulaSheet* sheet = sheets::formulaSheet(tag);
    if (!sheet) return;
    for (const sheets::SheetRow& r : sheet->rows) {
        switch (r.op) {
        case SheetOp::Text:
            if (r.font == sheets::SheetFont::Symbol) {
                SymbolTextOut(r.a, r.b, QString::fromUtf8(r.text));
                break;
            }
            // A row marked Keep draws with whatever font the earlier rows left.
            if (r.font != sheets::SheetFont::Keep) setArial(c.font, sheets::fontSpec(r.font));
            c.textOut(r.a, r.b, QString::fromUtf8(r.text));
            break;
        case SheetOp::Pen:
            c.pen.color = r.a;
            c.pen.style = r.b == 1 ? PenStyle::Dot : PenStyle::Solid;
            // A width of 0 or less keeps the current pen width.
            if (r.c > 0) c.pen.width = r.c;
            break;
        case SheetOp::Brush:
            if (r.b == 1) {
                c.brush.style = BrushStyle::Clear;
            } else {
                c.brush.color = r.a;
                c.brush.style = BrushStyle::Solid;
            }
            break;
        case SheetOp::Line:
            c.moveTo(r.a, r.b);
            c.lineTo(r.c, r.d);
            break;
        case SheetOp::MoveTo:
            c.moveTo(r.a, r.b);
            break;
        case SheetOp::LineTo:
            c.lineTo(r.a, r.b);
            break;
        case SheetOp::Arrow:
            DrawArrowheads(r.a, r.b, r.c, sheets::ArrowSize);
            break;
        case SheetOp::Ellipse:
            c.ellipse(r.a, r.b, r.c, r.d);
            break;
        case SheetOp::Rays:
            // Eight rays at 45-degree steps from the centre a,b, each ending at rayEnd and given
            // an arrowhead turned by d degrees.
            for (int angle = 0; angle < 360; angle += 45) {
                const QPoint end = sheets::rayEnd(r.a, r.b, r.c, angle);
                c.moveTo(r.a, r.b);
                c.lineTo(end.x(), end.y());
                DrawArrowheads(end.x(), end.y(), angle + r.d, sheets::ArrowSize);
            }
            break;
        }
    }
}

void TMainCalc1::SymbolTextOut(int x, int y, const QString& text)
{
    Canvas& c = Picture2->canvas();
    // Only the styles are restored afterwards; the name always returns to Arial, and size and
    // colour are never touched here.
    const CanvasFont kept = c.font;
    c.font.bold = c.font.italic = c.font.underline = c.font.strikeOut = false;
    c.font.name = "Symbol";
    c.textOut(x, y, text);
    c.font.name = "Arial";
    c.font.bold = kept.bold;
    c.font.italic = kept.italic;
    c.font.underline = kept.underline;
    c.font.strikeOut = kept.strikeOut;
}

void TMainCalc1::DrawArrowheads(int x, int y, double angle, int count)
{
    Canvas& c = Picture2->canvas();
    for (const QLine& l : sheets::arrowheadLines(x, y, angle, count)) {
        c.moveTo(l.x1(), l.y1());
        c.lineTo(l.x2(), l.y2());
    }
}
