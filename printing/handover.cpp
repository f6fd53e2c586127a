/*
 * The main window's side of printing. Its menu item opens the print window, hands over the current
 * screen's content as a text or a picture, and hides the main window. It also stores the date
 * formats that the print caption is read through.
 */
#include <QPlainTextEdit>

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
    // A pixel-sized font reports no point size, so it is converted at 96 pixels per inch: 16
    // pixels give 12 points.
    f.size = q.pointSize() > 0 ? q.pointSize() : qRound(q.pixelSize() * 72.0 / 96.0);
    f.bold = q.bold();
    f.italic = q.italic();
    f.underline = q.underline();
    f.strikeOut = q.strikeOut();
    // The colour comes from the palette's Text role, since QFont carries none.
    f.color = fromQColor(w->palette().color(QPalette::Text));
    return f;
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
    // The open editor wins over the active screen. On any other screen nothing is handed over and
    // the print window keeps its last content.
    if (TextEditPanel && TextEditPanel->isVisible()) {
        CalcPrint1->SetTextLabelFont(canvasFontOf(Storetext));
        // The editor's lines end in LF; the page splits its text at CR LF.
        CalcPrint1->LoadPrintText(printlayout::toCrLf(EditorText()));
    } else if (ActiveScreen == FigureScreen) {
        CalcPrint1->LoadPrintGraphic(Picture1->picture());
    } else if (ActiveScreen == DrawingScreen) {
        CalcPrint1->LoadPrintGraphic(Picture11->picture());
    } else if (ActiveScreen == RefTextScreen) {
        CalcPrint1->SetTextLabelFont(TCalcPrint1::DesignedTextFont());
        CalcPrint1->LoadPrintText(printlayout::toCrLf(RefLabel->text()));
    }
    // The main window stays hidden until the print window's Exit shows it again.
    hide();
}

void TMainCalc1::SetDateFormats(const QString& longTime, const QString& shortDate, QChar separator)
{
    Formats.set(longTime, shortDate, separator);
}

// Read through Formats, so the print caption follows whatever SetDateFormats set last.
QString TMainCalc1::ShortDateText(const QDate& date) const { return Formats.shortDateText(date); }
