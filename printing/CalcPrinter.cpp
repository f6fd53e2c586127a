/*
 * Runs the print window. The main window hands over either a picture (LoadPrintGraphic) or a text
 * (LoadPrintText), which is shown in a 400 by 400 preview on a paper-shaped panel and printed on
 * one page. LandscapeFlag and FitToPageFlag are shared state: the buttons set them, and
 * SetPreviewRect and the print-rectangle calculators read them. Every choice ends in
 * UpdatePreview. Printing runs the printer dialog, measures the page in device pixels, lets the
 * paper's shape set the orientation, computes PrintRect and paints through PaintPage. Whether the
 * window is in text or picture mode is read from TextLabel's visibility, not from a flag.
 */
#include "printing/CalcPrinter.h"

#include "platform/placement.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include "app/MainCalc.h"
#include "platform/filestore.h"
#include "platform/fonts.h"
#include "platform/imagebox.h"
#include "platform/widgets.h"
#include "printing/core/date_formats.h"
#include "platform/application.h"

using printlayout::Box;

namespace {
// Side of the square preview image in pixels. Every previewRect box lies inside it.
constexpr int PreviewSize = 400;
constexpr TColor ShadowGrey = clr::Gray;

// The printer's painter with the canvas calls the framed picture is drawn with, so the preview
// and the page share one drawing routine.
struct PagePainter {
    QPainter& p;
    QPoint pos;
    void stretchDraw(const QRect& r, const QImage& picture) { p.drawImage(r, picture); }
    void textOut(int x, int y, const QString& text)
    {
        // Canvas text takes y as the top of the text, while QPainter::drawText takes the baseline,
        // so the ascent is added. For example, y 20 with ascent 30 puts the baseline at 50.
        p.drawText(QPoint(x, y + p.fontMetrics().ascent()), text);
    }
    // moveTo only records the pen position; each lineTo draws from it and then moves it, so
    // successive lineTo calls chain into one outline.
    void moveTo(int x, int y) { pos = {x, y}; }
    void lineTo(int x, int y)
    {
        p.drawLine(pos, QPoint(x, y));
        pos = {x, y};
    }
};

// The picture stretched into the box (its aspect ratio not kept), the caption under the box's
// lower-left corner and a frame along its four sides.
template <class Surface>
void drawFramedPicture(Surface& s, const Box& b, const QImage& picture, const QString& caption)
{
    // With no picture (a null image) the caption and frame are still drawn.
    if (!picture.isNull()) s.stretchDraw(QRect(b.left, b.top, b.width(), b.height()), picture);
    // The caption's top sits on the bottom edge, so the text hangs just below the frame.
    s.textOut(b.left, b.bottom, caption);
    // The frame starts and ends at the top-left corner, closing the outline with four lineTo
    // calls.
    s.moveTo(b.left, b.top);
    s.lineTo(b.right, b.top);
    s.lineTo(b.right, b.bottom);
    s.lineTo(b.left, b.bottom);
    s.lineTo(b.left, b.top);
}

// A font sized in points on the device it is used on (the printer's resolution, not the screen's).
QFont deviceFont(const CanvasFont& f, int points)
{
    QFont q(platformFamily(f.name));
    // Keeps the size at least 1 point even if a font size of 0 or less is passed in.
    q.setPointSize(qMax(1, points));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeOut);
    return q;
}

// Place carries width and height, unlike Box, which carries right and bottom edges.
void place(QWidget* w, const printlayout::Place& p) { w->setGeometry(p.left, p.top, p.width, p.height); }
}  // namespace

TCalcPrint1::TCalcPrint1(Platform& p, TMainCalc1* main, QWidget* parent) : QMainWindow(parent), platform(p), MainCalc1(main)
{
    setObjectName("CalcPrint1");
    setWindowTitle("Ostrel Scientific Calculator Printer");
    // No border icons: the window is left through its "Exit".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont windowFont(platformFamily("MS Sans Serif"));
    windowFont.setPointSize(8);
    setFont(windowFont);
    // The designed outer size less the title bar, as the main window is sized.
    setFixedSize(560, 489 - 20);

    auto* client = new QWidget(this);
    setCentralWidget(client);

    MenuPanel = new VclPanel(client, "MenuPanel");
    MenuPanel->setGeometry(8, 40, 105, 140);
    PAuxButt = new VclButton(MenuPanel, "PAuxButt", "Landscape");
    FitToPageButt = new VclButton(MenuPanel, "FitToPageButt", "Fit to page");
    PSetupButt = new VclButton(MenuPanel, "PSetupButt", "Print");
    PExitButt = new VclButton(MenuPanel, "PExitButt", "Exit");
    // Buttons are stacked 32 pixels apart, at y 12, 44, 76 and 108. The last one ends at 133,
    // inside the 140-high panel.
    int y = 12;
    for (VclButton* b : {PAuxButt, FitToPageButt, PSetupButt, PExitButt}) {
        b->setGeometry(10, y, 85, 25);
        y += 32;
    }
    connect(PAuxButt, &QPushButton::clicked, this, [this] { runHandler(platform, [&] { PAuxButtClick(); }); });
    connect(FitToPageButt, &QPushButton::clicked, this, [this] { runHandler(platform, [&] { FitToPageButtClick(); }); });
    connect(PSetupButt, &QPushButton::clicked, this, [this] { runHandler(platform, [&] { PSetupButtClick(); }); });
    connect(PExitButt, &QPushButton::clicked, this, [this] { runHandler(platform, [&] { PExitButtClick(); }); });

    // The grey shadow is created before the paper panel. Later siblings stack above earlier ones,
    // so the paper lies over its shadow, which applyPreviewLayout offsets 5 pixels right and down.
    ShadowText = new VclPanel(client, "ShadowText");
    ShadowText->setColor(ShadowGrey);
    ShadowText->setBevel(VclPanel::None);
    PImagePanel = new VclPanel(client, "PImagePanel");
    PImagePanel->setColor(clr::White);
    PImagePanel->setBevel(VclPanel::None);
    PrintImage1 = new ImageBox(PImagePanel, "PrintImage1");
    PrintImage1->setGeometry(0, 0, PreviewSize, PreviewSize);
    // TextLabel and DataMemo are children of the paper panel, so they move with it and are clipped
    // to it.
    TextLabel = new VclLabel(PImagePanel, "TextLabel");
    TextLabel->setTransparent(true);
    TextLabel->setWordWrap(false);
    TextLabel->setTextFormat(Qt::PlainText);
    TextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextLabel->move(15, 15);
    TextLabel->hide();
    // DataMemo stays hidden. The printed text comes from PrintText and DataMemoFont, not from this
    // widget.
    DataMemo = new QPlainTextEdit(PImagePanel);
    DataMemo->setObjectName("DataMemo");
    DataMemo->hide();
    // Holds the handed-over picture at its own size. It is the source of both the preview and the
    // printed page.
    DataImage = new ImageBox(client, "DataImage");
    DataImage->hide();

    PrintLabel = new VclLabel(client, "PrintLabel", "Printer : ");
    PrintLabel->setGeometry(8, 448, 400, 16);
    PrintStatusLbl = new VclLabel(client, "PrintStatusLbl", "Ready");
    PrintStatusLbl->setGeometry(8, 190, 105, 16);
    PrintStatusLbl->setAlignment(Qt::AlignCenter);

    // The list stays hidden but is rebuilt on each hand-over. The printer name shown in PrintLabel
    // is read from its current item.
    PrinterPanel = new VclPanel(client, "PrinterPanel");
    PrinterPanel->setGeometry(8, 220, 105, 100);
    PrinterListBox1 = new QListWidget(PrinterPanel);
    PrinterListBox1->setObjectName("PrinterListBox1");
    PrinterListBox1->setGeometry(0, 0, 105, 100);
    PrinterPanel->hide();

    // The font is set before the layout and FormCreate, so TextLabel has its font before any text
    // is shown.
    TextLabelFont = DesignedTextFont();
    TextLabel->setFont(TextLabelFont.toQFont());
    PortraitPreviewLayout();
    FormCreate();
}

TCalcPrint1::~TCalcPrint1() = default;

CanvasFont TCalcPrint1::DesignedTextFont()
{
    CanvasFont f;
    // The default text font: 8-point Arial in the window-text colour. The main window also uses it
    // for the reference text.
    f.name = "Arial";
    f.size = 8;
    f.color = clr::WindowText;
    return f;
}

void TCalcPrint1::FormCreate()
{
    // The line break that PrintText uses. ShowTextLabel turns it into LF for the label, and
    // printLines splits at the same CR LF.
    PrintLineBreak = QStringLiteral("\r\n");
    FitToPageFlag = 0;
    // A blank white preview, so the panel looks like paper before anything is handed over.
    QImage white(PreviewSize, PreviewSize, QImage::Format_RGB32);
    white.fill(Qt::white);
    PrintImage1->setPicture(white);
}

QPrinter& TCalcPrint1::printer()
{
    // Made in high-resolution mode on first use. The first RefreshPrinterList already creates it.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// isVisibleTo(PImagePanel) asks whether TextLabel would show if its panel were shown, so the mode
// holds even while this window is hidden. LoadPrintText shows the label; LoadPrintGraphic and
// PExitButtClick hide it.
bool TCalcPrint1::textMode() const { return TextLabel->isVisibleTo(PImagePanel); }

QString TCalcPrint1::PrintCaption() const
{
    const QDate today = QDate::currentDate();
    // Uses the main window's date format when there is one, otherwise the desktop's short date.
    return printlayout::printCaption(MainCalc1 ? MainCalc1->ShortDateText(today) : desktopShortDate(today));
}

void TCalcPrint1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    centreOnFirstShow(this, centred_);
}

void TCalcPrint1::SetTextLabelFont(const CanvasFont& font)
{
    TextLabelFont = font;
    TextLabel->setFont(font.toQFont());
    // The colour is set separately because it is not part of a QFont.
    TextLabel->setFontColor(font.color);
}

void TCalcPrint1::ResetChoices(bool textHandOver)
{
    // Returns to portrait at normal size, with captions that match the cleared flags. A text is
    // printed at fixed line positions and never uses PrintRect, so fitting is disabled for it.
    LandscapeFlag = 0;
    FitToPageFlag = 0;
    FitToPageButt->setText("Fit to page");
    FitToPageButt->setEnabled(!textHandOver);  // a text has no scale
    PAuxButt->setText("Landscape");
}

void TCalcPrint1::LoadPrintGraphic(const QImage& graphic)
{
    DataMemo->hide();
    ResetChoices(false);
    // TextLabel must be hidden before UpdatePreview; otherwise textMode would still be true and
    // the picture would never be drawn.
    TextLabel->hide();
    PrintImage1->show();
    DataImage->resize(graphic.size());
    // copy() makes a deep copy, so later changes to the main window's picture do not reach the
    // print.
    DataImage->setPicture(graphic.copy());
    UpdatePreview();
    PrintStatusLbl->setText("Ready");
    RefreshPrinterList();
}

void TCalcPrint1::LoadPrintText(const QString& text)
{
    ResetChoices(true);
    // The page keeps the full font size, and the preview uses 4 points less. For example, a
    // 10-point editor font prints at 12 (printText adds 2) and previews at 6; a 3-point font
    // previews at 1.
    DataMemoFont = TextLabelFont;
    DataMemo->setFont(DataMemoFont.toQFont());
    CanvasFont preview = TextLabelFont;
    preview.size = qMax(1, preview.size - 4);  // the preview is smaller than the page
    SetTextLabelFont(preview);
    PrintText = printlayout::expandTabs(text);
    // The label is shown before UpdatePreview, so textMode is true and UpdatePreview only lays out
    // the panel without painting over the text.
    ShowTextLabel();
    PrintImage1->hide();
    UpdatePreview();
    PrintStatusLbl->setText("Ready");
    RefreshPrinterList();
}

void TCalcPrint1::ShowTextLabel()
{
    QString shown = PrintText;
    // Only the local copy is changed; PrintText keeps its CR LF breaks for printLines.
    TextLabel->setText(shown.replace(PrintLineBreak, QStringLiteral("\n")));
    // With word wrap off, the label grows to the longest line, and anything past the paper panel
    // is clipped.
    TextLabel->adjustSize();
    TextLabel->show();
}

void TCalcPrint1::RefreshPrinterList()
{
    // The current name is read before the list is rebuilt. If it is not among the available
    // printers, no item becomes current and the label shows the name as it stands.
    const QString current = printer().printerName();
    PrinterListBox1->clear();
    PrinterListBox1->addItems(QPrinterInfo::availablePrinterNames());
    const auto found = PrinterListBox1->findItems(current, Qt::MatchExactly);
    PrinterListBox1->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    const QString name = PrinterListBox1->currentItem() ? PrinterListBox1->currentItem()->text() : current;
    PrintLabel->setText("Printer : " + name);
}

void TCalcPrint1::PAuxButtClick()
{
    // The caption names the orientation a click switches to, so "Landscape" on the button means
    // the preview is portrait now.
    const bool toLandscape = PAuxButt->text() == "Landscape";
    PAuxButt->setText(toLandscape ? "Portrait" : "Landscape");
    LandscapeFlag = toLandscape ? 1 : 0;
    UpdatePreview();
}

void TCalcPrint1::FitToPageButtClick()
{
    // As with orientation, the caption names the state a click leads to.
    const bool toFit = FitToPageButt->text() == "Fit to page";
    FitToPageButt->setText(toFit ? "Normal size" : "Fit to page");
    FitToPageFlag = toFit ? 1 : 0;
    UpdatePreview();
}

void TCalcPrint1::PortraitPreviewLayout() { applyPreviewLayout(false); }

void TCalcPrint1::LandscapePreviewLayout() { applyPreviewLayout(true); }

void TCalcPrint1::applyPreviewLayout(bool landscape)
{
    const auto l = printlayout::previewLayout(landscape);
    place(PImagePanel, l.paper);
    place(ShadowText, l.shadow);
    // Only the paper and shadow move between layouts; the label and preview image go back to the
    // same spots in the panel.
    TextLabel->move(15, 15);
    PrintImage1->setGeometry(0, 0, PreviewSize, PreviewSize);
}

void TCalcPrint1::SetPreviewRect()
{
    if (LandscapeFlag) LandscapePreviewLayout();
    else PortraitPreviewLayout();
    PreviewRect = printlayout::previewRect(LandscapeFlag != 0, FitToPageFlag != 0);
}

void TCalcPrint1::UpdatePreview()
{
    SetPreviewRect();
    // In text mode only the panel's layout changes; the label shows the text, so the canvas is
    // left alone.
    if (textMode()) return;
    Canvas& c = PrintImage1->canvas();
    c.brush.color = clr::White;
    c.brush.style = BrushStyle::Solid;
    // The whole canvas is cleared first, so the frame at its old place disappears before the new
    // one is drawn.
    c.fillRect(QRect(0, 0, c.width(), c.height()));
    c.font = CanvasFont{};
    c.font.name = "Arial";
    // A 4-point caption font, in keeping with the preview's small scale.
    c.font.size = 4;
    c.font.color = clr::Black;
    c.pen = CanvasPen{};
    c.pen.color = clr::Black;
    c.pen.width = 1;
    // Drawn in the coordinates of the 400 by 400 preview image.
    drawFramedPicture(c, PreviewRect, DataImage->picture(), PrintCaption());
    PrintImage1->update();
}

void TCalcPrint1::CalcPortraitPrintRect()
{
    PrintRect = printlayout::portraitPrintRect(PrinterPageWidth, PrinterPageHeight, FitToPageFlag != 0);
}

void TCalcPrint1::CalcLandscapePrintRect()
{
    PrintRect = printlayout::landscapePrintRect(PrinterPageWidth, PrinterPageHeight, FitToPageFlag != 0);
}

void TCalcPrint1::PSetupButtClick()
{
    QPrinter& pr = printer();
    // If the dialog is cancelled, nothing changes, not even the status.
    if (!platform.choosePrinter(this, &pr)) return;
    PrintStatusLbl->setText("Printing");
    // repaint() paints at once, so "Printing" shows while the event loop is blocked by the work
    // below.
    PrintStatusLbl->repaint();
    RefreshPrinterList();  // the dialog set the printer and its number of copies

    // The printable area inside the margins, in device pixels at the printer's resolution, which
    // are the units the painter uses. For example, 4800 wide by 6600 high counts as portrait.
    const QRect page = pr.pageLayout().paintRectPixels(pr.resolution());
    PrinterPageWidth = page.width();
    PrinterPageHeight = page.height();
    // The paper's orientation wins over the preview's choice; the caption keeps naming the other one.
    LandscapeFlag = printlayout::pageIsLandscape(PrinterPageWidth, PrinterPageHeight) ? 1 : 0;
    PAuxButt->setText(LandscapeFlag ? "Portrait" : "Landscape");
    // The preview is redrawn so it matches the orientation the paper forced before the page is
    // printed.
    UpdatePreview();
    // A text needs no PrintRect because printText places its lines at fixed offsets.
    if (!textMode()) {
        if (LandscapeFlag) CalcLandscapePrintRect();
        else CalcPortraitPrintRect();
    }

    // PDF output to a named file goes through printPdfFile; every other output is painted straight
    // onto the printer.
    if (pr.outputFormat() == QPrinter::PdfFormat && !pr.outputFileName().isEmpty()) return printPdfFile(pr);
    QPainter painter;
    // Each failure goes to PrintFailed and leaves "Print failed" in the status.
    if (!painter.begin(&pr)) return PrintFailed("The printer could not begin the page.");
    PaintPage(painter);
    if (!painter.end()) return PrintFailed("The printer could not finish the page.");
    PrintStatusLbl->setText("Ready");
}

void TCalcPrint1::printPdfFile(QPrinter& pr)
{
    // The page is made whole first and then written beside the file it is for, which it
    // replaces only once every byte is on disk: a full disk leaves no short or empty PDF.
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&page);
        // Layout and resolution are taken from the printer, so PrintRect, measured on the
        // printer's paint area at that resolution, lands in the same place in the PDF.
        pdf.setPageLayout(pr.pageLayout());
        pdf.setResolution(pr.resolution());
        pdf.setPdfVersion(pr.pdfVersion());
        pdf.setTitle(pr.docName());
        pdf.setCreator(pr.creator());
        QPainter painter;
        if (!painter.begin(&pdf)) return PrintFailed("The printer could not begin the page.");
        PaintPage(painter);
        if (!painter.end()) return PrintFailed("The printer could not finish the page.");
    }
    QString error;
    // The message writeWholeFile fills in is what the error box shows.
    if (!writeWholeFile(pr.outputFileName(), page.data(), &error)) return PrintFailed(error);
    PrintStatusLbl->setText("Ready");
}

void TCalcPrint1::PrintFailed(const QString& message)
{
    // Told once, in the status and with the error beep; the next try may print.
    PrintStatusLbl->setText("Print failed");
    // The beep needs the main window; the status text and error box appear either way.
    if (MainCalc1) MainCalc1->ErrorBeep();
    platform.errorBox(message);
}

void TCalcPrint1::PaintPage(QPainter& painter)
{
    if (textMode()) printText(painter);
    else printPicture(painter);
}

void TCalcPrint1::printText(QPainter& painter)
{
    // The size is resolved on the printer, so the text measures on paper the points asked for: 2
    // more than the handed-over font.
    painter.setFont(deviceFont(DataMemoFont, DataMemoFont.size + 2));
    painter.setPen(toQColor(DataMemoFont.color));
    painter.setBrush(Qt::NoBrush);
    const int h = painter.fontMetrics().height();
    const QStringList lines = printlayout::printLines(PrintText);
    PagePainter page{painter, {}};
    // Every line goes onto the one page, and nothing moves to a second page.
    for (int k = 1; k <= lines.size(); ++k)
        page.textOut(printlayout::TextLeft, printlayout::lineTop(k, h), lines[k - 1]);
}

void TCalcPrint1::printPicture(QPainter& painter)
{
    CanvasFont arial;
    arial.name = "Arial";
    // A 10-point caption and a frame 2 device pixels wide, both measured at the printer's
    // resolution.
    painter.setFont(deviceFont(arial, 10));
    painter.setPen(QPen(Qt::black, 2));
    PagePainter page{painter, {}};
    drawFramedPicture(page, PrintRect, DataImage->picture(), PrintCaption());
}

void TCalcPrint1::closeEvent(QCloseEvent* event)
{
    // The window manager's close is "Exit": the main window comes back, and with it the way out.
    if (isVisible()) PExitButtClick();
    event->accept();
}

void TCalcPrint1::PExitButtClick()
{
    // Hiding the label leaves textMode false until the next text hand-over.
    TextLabel->hide();
    hide();
    if (MainCalc1) MainCalc1->show();
}
