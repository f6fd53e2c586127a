#include <QPlainTextEdit>
#include <QTextEdit>

#include "app/MainCalc.h"
#include "platform/fonts.h"
#include "printing/CalcPrinter.h"
#include "printing/core/date_formats.h"
#include "printing/core/page_layout.h"

namespace {
// A widget's font as the print window takes fonts: face, points, style and colour.
CanvasFont canvasFontOf(const QWidget* w)
{
    const QFont q = w->font();
    CanvasFont f;
    f.name = q.family();
    f.size = q.pointSize() > 0 ? q.pointSize() : qRound(q.pixelSize() * 72.0 / 96.0);
    f.bold = q.bold();
    f.italic = q.italic();
    f.underline = q.underline();
    f.strikeOut = q.strikeOut();
    f.color = fromQColor(w->palette().color(QPalette::Text));
    return f;
}

QString editorText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
    return w->property("text").toString();
}
}  // namespace

void TMainCalc1::setupPrinting()
{
    connect(menuItem("Printar"), &QAction::triggered, this, [this] { PrintarClick(); });
}

void TMainCalc1::PrintarClick()
{
    if (!CalcPrint1) return;
    CalcPrint1->show();
    const QWidget* editorPanel = findChild<QWidget*>("TextEditPanel");
    const QWidget* storetext = findChild<QWidget*>("Storetext");
    if (editorPanel && storetext && editorPanel->isVisible()) {
        CalcPrint1->SetTextLabelFont(canvasFontOf(storetext));
        // The editor's lines end in LF; the page splits its text at CR LF.
        CalcPrint1->LoadPrintText(printlayout::toCrLf(editorText(storetext)));
    } else if (ActiveScreen == FigureScreen) {
        CalcPrint1->LoadPrintGraphic(Picture1->picture());
    } else if (ActiveScreen == DrawingScreen) {
        CalcPrint1->LoadPrintGraphic(Picture11->picture());
    } else if (ActiveScreen == RefTextScreen) {
        CalcPrint1->SetTextLabelFont(TCalcPrint1::DesignedTextFont());
        CalcPrint1->LoadPrintText(printlayout::toCrLf(RefLabel->text()));
    }
    hide();
}

void TMainCalc1::SetDateFormats(const QString& longTime, const QString& shortDate, QChar separator)
{
    Formats.set(longTime, shortDate, separator);
}

QString TMainCalc1::ShortDateText(const QDate& date) const { return Formats.shortDateText(date); }
