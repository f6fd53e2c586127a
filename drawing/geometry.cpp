#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/MainCalc.h"
#include "drawing/core/describe.h"

namespace {
void setEditText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
}
}  // namespace

QString TMainCalc1::FormatWithMask(const QString& mask, double x) const { return geometry::formatWithMask(mask, x); }

void TMainCalc1::MeasureShape(const QString& kind)
{
    if (const std::optional<QString> caption = geometry::measureShape(kind, Shape, Measured, canvasOrigin()))
        InfoLbl->setText(*caption);
}

// The shape editor's fields take the line's slope, intercept, length and angle.
static void lineTextsToEditor(TMainCalc1* m)
{
    setEditText(m->EditA, m->Shape.ShapeText9);
    setEditText(m->EditB, m->Shape.ShapeText10);
    setEditText(m->EditC, m->Shape.ShapeText8);
    setEditText(m->EditG, m->Shape.ShapeText11);
}

void TMainCalc1::ComputeLineFormula()
{
    if (geometry::computeLineFormula(Shape, Measured)) lineTextsToEditor(this);
}

void TMainCalc1::DescribeLine()
{
    const geometry::LineDescription d = geometry::describeLine(Shape, Measured, Shape.LineOrdinal);
    if (d.editorTexts) lineTextsToEditor(this);
    AppendToMemo(TotalStrg2, d.memoText);
    if (EquatLabel) EquatLabel->setText(geometry::LineEquationTitle);
}

void TMainCalc1::DescribeSelectedShape()
{
    QString info = InfoLbl->text();
    const geometry::ShapeDescription d = geometry::describeSelectedShape(SelectedShape, Shape, Measured, canvasOrigin(), info);
    InfoLbl->setText(info);
    if (d.hideMemo) {
        TotalStrg2->hide();
        return;
    }
    TotalStrg2->show();
    if (d.editorTexts) lineTextsToEditor(this);
    AppendToMemo(TotalStrg2, d.memoText);
    if (d.lineTitle)
        if (EquatLabel) EquatLabel->setText(geometry::LineEquationTitle);
}

bool TMainCalc1::SolveQuadratic() { return quadratic::solve(Quad); }

void TMainCalc1::AppendToMemo(QPlainTextEdit* memo, const QString& text)
{
    if (text.isEmpty()) return;
    QString shown = text;
    shown.replace("\r\n", "\n");
    memo->setPlainText(memo->toPlainText() + shown);
}
