#pragma once
#include <QImage>
#include <QMainWindow>
#include <memory>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "printing/core/page_layout.h"

class QListWidget;
class QPlainTextEdit;
class QPrinter;
class ImageBox;
class VclButton;
class VclLabel;
class VclPanel;
class TMainCalc1;

// The print window with its one-page preview: a picture or a text handed over by the main
// window, shown on a paper-shaped panel and printed on one page.
class TCalcPrint1 : public QMainWindow {
    Q_OBJECT
public:
    TCalcPrint1(Platform& platform, TMainCalc1* main, QWidget* parent = nullptr);
    ~TCalcPrint1() override;
    Platform& platform;
    TMainCalc1* MainCalc1;

    // The two hand-over entries; each copies what it is given.
    void LoadPrintGraphic(const QImage& graphic);
    void LoadPrintText(const QString& text);
    // The font TextLabel takes before a text is handed over (the editor's, or the designed one).
    void SetTextLabelFont(const CanvasFont& font);
    static CanvasFont DesignedTextFont();

    void FormCreate();
    void PAuxButtClick();
    void FitToPageButtClick();
    void PSetupButtClick();
    void PExitButtClick();

    void UpdatePreview();
    void SetPreviewRect();
    void PortraitPreviewLayout();
    void LandscapePreviewLayout();
    void CalcPortraitPrintRect();
    void CalcLandscapePrintRect();

    // The caption printed under the picture, with today's date.
    QString PrintCaption() const;
    // The printer the window prints on; made on first use, kept for the whole run.
    QPrinter& printer();
    bool textMode() const;
    // Draws the page (the text, or the framed picture in PrintRect) on a painter over the printer.
    void PaintPage(class QPainter& painter);

    VclPanel* MenuPanel = nullptr;
    VclButton* PAuxButt = nullptr;
    VclButton* FitToPageButt = nullptr;
    VclButton* PSetupButt = nullptr;
    VclButton* PExitButt = nullptr;
    VclPanel* PImagePanel = nullptr;
    VclPanel* ShadowText = nullptr;
    ImageBox* PrintImage1 = nullptr;
    VclLabel* TextLabel = nullptr;
    ImageBox* DataImage = nullptr;
    QPlainTextEdit* DataMemo = nullptr;
    VclLabel* PrintLabel = nullptr;
    VclLabel* PrintStatusLbl = nullptr;
    VclPanel* PrinterPanel = nullptr;
    QListWidget* PrinterListBox1 = nullptr;

    int LandscapeFlag = 0;
    int FitToPageFlag = 0;
    printlayout::Box PreviewRect;
    printlayout::Box PrintRect;
    int PrinterPageWidth = 0;
    int PrinterPageHeight = 0;
    QString PrintLineBreak;
    QString PrintText;        // the text TextLabel shows, with CR LF line breaks
    CanvasFont TextLabelFont; // the preview's text font
    CanvasFont DataMemoFont;  // the print font of a text

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RefreshPrinterList();
    void applyPreviewLayout(bool landscape);
    void ResetChoices(bool textHandOver);
    void ShowTextLabel();
    void printText(class QPainter& painter);
    void printPicture(class QPainter& painter);
    void printPdfFile(QPrinter& printer);
    void PrintFailed(const QString& message);
    std::unique_ptr<QPrinter> printer_;
    bool centred_ = false;
};
