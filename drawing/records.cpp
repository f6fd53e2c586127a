/*
 * Keeps the drawing list of shape records in step with the window. It appends, cuts, rewrites,
 * parses and deletes records, and clears or restores the whole drawing, updating ShapeCount, the
 * image total and the menu items as it goes. Deleting and clearing first store the list and count
 * in Undo and enable Undo1; Undo1Click puts them back and repaints. DrawingBackup is the baseline
 * for DrawingChangedSinceBaseline, and clearing the drawing resets it.
 */
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/MainCalc.h"
#include "converter/Converter.h"

namespace {
// A null widget counts as not shown. The check is relative to the window, not the screen.
bool shownOn(QWidget* w, QWidget* window) { return w && w->isVisibleTo(window); }
}  // namespace

void TMainCalc1::setupRecords()
{
    // If the menu has no such item, nothing is connected.
    if (QAction* undo = menuItem("Undo1")) connect(undo, &QAction::triggered, this, [this] { Undo1Click(sender()); });
    // The keypad lays out "CLS"; its click is the drawing's.
    if (CLSButt) connect(CLSButt, &QPushButton::clicked, this, [this] { CLSButtClick(CLSButt); });
}

void TMainCalc1::ShowImagesTotal() { ImagesTotal->setText(QString::number(ShapeCount)); }

void TMainCalc1::TakeDrawingBaseline() { DrawingBackup = DrawingList; }

bool TMainCalc1::DrawingChangedSinceBaseline() const { return !drawinglist::sameDrawing(DrawingList, DrawingBackup); }

void TMainCalc1::AppendShapeRecord()
{
    const NewShapeColours colours{PenColor, FillColor, BackgroundColor};
    const records::AppendOutcome out =
        records::appendShapeRecord(DrawingList, ShapeCount, Shape, Measured, colours, canvasOrigin());
    // A failed append leaves the Save item, the total and the label unchanged.
    if (!out.appended) return;
    if (QAction* save = menuItem("SaveGraphicsFile1")) save->setEnabled(true);
    ShowImagesTotal();
    if (out.infoCaption) InfoLbl->setText(*out.infoCaption);
}

bool TMainCalc1::CutShapeRecord(int n) { return records::cutRecord(DrawingList, n, Cut); }

void TMainCalc1::RewriteShapeRecord(int n) { records::rewriteShapeRecord(DrawingList, Cut, n, Shape); }

void TMainCalc1::NextRecordField(const QByteArray& text) { records::nextRecordField(text, Cut); }

bool TMainCalc1::ParseShapeRecord() { return ParseShapeFields(Cut.RecordText); }

bool TMainCalc1::ParseShapeFields(const QByteArray& text)
{
    // On a bad field the message is shown and the canvas pens stay as they were.
    if (const std::optional<QString> error = records::parseShapeFields(text, Cut, Shape)) {
        InfoLbl->setText(*error);
        return false;
    }
    Canvas& c = Picture11->canvas();
    c.pen.color = Shape.ShapePenColor;
    c.brush.color = Shape.ShapeFillColor;
    // Only "S" fills; any other mode draws a clear brush.
    c.brush.style = Shape.FillMode == "S" ? BrushStyle::Solid : BrushStyle::Clear;
    return true;
}

void TMainCalc1::DeleteSelectedShape()
{
    if (SelectedShape == 0) return;
    // The snapshot is taken before the erase, so Undo brings the shape back.
    Undo.take(DrawingList, ShapeCount);
    if (QAction* undo = menuItem("Undo1")) undo->setEnabled(true);
    if (!records::eraseRecord(DrawingList, SelectedShape, Cut)) return;
    InfoLbl->setText(Shape.DrawnSelectionKind + " Deleted successfully");
    ErrorBeep();
    TotalStrg2->hide();
    // The count drops only after a successful erase.
    --ShapeCount;
    ShowImagesTotal();
    SelectedShape = 0;
    // Repainted from the background up; otherwise the erased shape would stay on the canvas.
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    RedrawAllShapes();
}

void TMainCalc1::Undo1Click(QObject*)
{
    // An empty snapshot restores the empty-drawing marker rather than empty bytes.
    DrawingList = Undo.UndoDrawing.isEmpty() ? drawinglist::emptyDrawing() : Undo.UndoDrawing;
    ShapeCount = Undo.UndoShapeCount;
    // DrawingBackup stays the drawing as last saved: undone work is still unsaved work.
    ShowImagesTotal();
    if (ShapeCount > 0)
        if (QAction* save = menuItem("SaveGraphicsFile1")) save->setEnabled(true);
    // Cleared first, or erased and moved shapes would stay painted (and printed, exported).
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    RedrawAllShapes();
    // Only one step is kept: Undo stays disabled until the next delete or clear.
    if (QAction* undo = menuItem("Undo1")) undo->setEnabled(false);
}

void TMainCalc1::CLSButtClick(QObject*)
{
    if (shownOn(EditFrame, this)) CloseShapeEditor();
    // On the drawing page the list is emptied and the baseline reset, so the cleared drawing
    // counts as unchanged. On the other page only the display and the text entry are cleared.
    if (shownOn(Picture11, this)) {
        Undo.take(DrawingList, ShapeCount);
        if (QAction* undo = menuItem("Undo1")) undo->setEnabled(true);
        FillImage(Picture11, BackgroundColor);
        DrawingList = drawinglist::emptyDrawing();
        TakeDrawingBaseline();
        ShapeCount = 0;
        ClearedFlag = 1;
        DrawAxisLabels();
        ShowImagesTotal();
    } else if (shownOn(Picture1, this)) {
        FillImage(Picture1, BackgroundColor);
        EndTextEntry();
        if (CalcConv) CalcConv->SaveAnswered = 0;
        FigureIndex = 0;
        ReadOut->setFocus();
    }
    // The tape and logic operand length are cleared whichever page is shown.
    ClearTape();
    LogicOperandLength = 0;
    if (shownOn(TextFrame, this)) {
        if (AddText) AddText->setFocus();
    } else {
        SelectTool(0);
        ReadOut->setFocus();
        ReadOut->setCursorPosition(int(ReadOut->text().size()));
    }
}
