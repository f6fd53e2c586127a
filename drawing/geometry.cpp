/*
 * Links the calculator window to the geometry helpers. Each method hands the shared Shape slots
 * and Measured values to a geometry function, then shows the result in the info label, the memo or
 * the shape editor. The editor fields are filled only when a helper's result asks for it.
 * DescribeSelectedShape measures copies of the slots and measurements, so a press never changes
 * what a redraw left in them.
 */
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/MainCalc.h"
#include "drawing/core/describe.h"
#include "drawing/core/hit_test.h"
#include "drawing/core/intersect.h"

namespace {
// Fills a line edit or a plain text edit; any other widget, or null, is left as it is.
void setEditText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
}
}  // namespace

QString TMainCalc1::FormatWithMask(const QString& mask, double x) const { return geometry::formatWithMask(mask, x); }

void TMainCalc1::MeasureShape(const QString& kind)
{
    // With no caption returned, the label keeps its old text.
    if (const std::optional<QString> caption = geometry::measureShape(kind, Shape, Measured, canvasOrigin()))
        InfoLbl->setText(*caption);
}

// The shape editor's fields take the line's slope, intercept, length and angle.
static void lineTextsToEditor(TMainCalc1* m, const ShapeSlots& s)
{
    setEditText(m->EditA, s.ShapeText9);
    setEditText(m->EditB, s.ShapeText10);
    setEditText(m->EditC, s.ShapeText8);
    setEditText(m->EditG, s.ShapeText11);
}

void TMainCalc1::ComputeLineFormula()
{
    if (geometry::computeLineFormula(Shape, Measured)) lineTextsToEditor(this, Shape);
}

void TMainCalc1::DescribeLine()
{
    // The line's number comes from the slots as they stand, not from a new search.
    const geometry::LineDescription d = geometry::describeLine(Shape, Measured, Shape.LineOrdinal);
    if (d.editorTexts) lineTextsToEditor(this, Shape);
    AppendToMemo(TotalStrg2, d.memoText);
    if (EquatLabel) EquatLabel->setText(geometry::LineEquationTitle);
}

void TMainCalc1::DescribeSelectedShape()
{
    // The selected record is read and measured afresh, apart from the slots: by the time
    // "Solv" or "Data" asks, a redraw has left another record's fields in them.
    ShapeSlots s = Shape;
    for (int i = 3; i <= 6; ++i) s.p(i) = 0;  // as a press leaves them for the search
    for (int i = 1; i <= 4; ++i) s.q(i) = 0;
    Measurements measured = Measured;
    QString info = InfoLbl->text();
    // With no selection, or a record that cannot be read, the kind is cleared and the caption
    // stays the label's current text.
    if (SelectedShape <= 0 || !selection::readRecord(DrawingList, SelectedShape, s)) {
        s.SelectedShapeKind.clear();
    } else {
        s.LineOrdinal = intersect::ordinalAmong(DrawingList, SelectedShape, shapekind::Line);
        if (const std::optional<QString> caption = geometry::measureShape(s.SelectedShapeKind, s, measured, canvasOrigin()))
            info = *caption;
    }
    const geometry::ShapeDescription d = geometry::describeSelectedShape(SelectedShape, s, measured, canvasOrigin(), info);
    InfoLbl->setText(info);
    // A hidden memo also skips the editor fields, the appended text and the equation title.
    if (d.hideMemo) {
        TotalStrg2->hide();
        return;
    }
    TotalStrg2->show();
    if (d.editorTexts) lineTextsToEditor(this, s);
    AppendToMemo(TotalStrg2, d.memoText);
    if (d.lineTitle)
        if (EquatLabel) EquatLabel->setText(geometry::LineEquationTitle);
}

bool TMainCalc1::SolveQuadratic() { return quadratic::solve(Quad); }

void TMainCalc1::AppendToMemo(QPlainTextEdit* memo, const QString& text)
{
    // Empty text leaves the memo untouched.
    if (text.isEmpty()) return;
    QString shown = text;
    shown.replace("\r\n", "\n");
    // The text is joined with no separator, so callers bring their own line ends.
    memo->setPlainText(memo->toPlainText() + shown);
}
