#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>

#include "app/MainCalc.h"
#include "drawing/core/drawing_file.h"
#include "platform/filenames.h"
#include "platform/filestore.h"
#include "platform/pictures.h"

namespace {
const QString kDrawingFilter = QStringLiteral("Kzr Files (*.kzr)|*.kzr");
const QString kExportFilter = QStringLiteral("jpeg files (*.jpg)|*.jpg | Bbitmap files (*.bmp)|*.bmp");
const QString kSavingCaption = QStringLiteral("Saving file:- ");

// The toolkit's change-extension rule: from the last "." of the file name on is replaced,
// or the extension is added when the file name has none.
QString changeFileExt(const QString& name, const QString& ext)
{
    const int slash = name.lastIndexOf('/');
    const int dot = name.lastIndexOf('.');
    return (dot > slash ? name.left(dot) : name) + ext;
}

// The drawing file's name: ".kzr" is added unless the name ends in exactly that.
QString drawingFileName(const QString& name) { return name.endsWith(".kzr") ? name : name + ".kzr"; }

// The export name with the extension of the chosen format.
QString exportName(const QString& name, int filterIndex)
{
    if (filterIndex == 1 && !name.endsWith(".jpg")) return changeFileExt(name, ".jpg");
    if (filterIndex == 2 && !name.endsWith(".bmp")) return changeFileExt(name, ".bmp");
    return name;
}
}  // namespace

void TMainCalc1::setupFiles()
{
    // The status line: what is selected, how many shapes, and the drawing file.
    const auto memo = [this](const char* name, int x, int width, const QString& text) {
        auto* edit = new QLineEdit(StatusPanel);
        edit->setObjectName(name);
        edit->setGeometry(x, 2, width, 21);
        edit->setReadOnly(true);
        edit->setText(text);
        return edit;
    };
    ImagesEdit = memo("ImagesEdit", 4, 110, "Not Editing");
    ImagesTotal = memo("ImagesTotal", 118, 50, QString::number(ShapeCount));
    CurrentFile = memo("CurrentFile", 380, 244, "No File");
    const auto hook = [this](const char* name, void (TMainCalc1::*handler)()) {
        if (QAction* item = menuItem(name)) connect(item, &QAction::triggered, this, handler);
    };
    hook("SaveGraphicsFile1", &TMainCalc1::SaveGraphicsFile1Click);
    hook("LoadGraphicsFile1", &TMainCalc1::LoadGraphicsFile1Click);
    hook("SaveImageBitmap1", &TMainCalc1::Export_Image);
}

bool TMainCalc1::SaveDrawingFile(const QString& nameIn)
{
    if (nameIn.isEmpty()) {
        InfoLbl->setText("*** Invalid - file name missing ***");
        ErrorBeep();
        return false;
    }
    const QString name = drawingFileName(nameIn);
    QString error;
    if (!writeWholeFile(name, drawingfile::encode(DrawingList, ShapeCount), &error)) {
        InfoLbl->setText("*** Drawing not saved - " + fileNameShown(name) + " ***");
        ErrorBeep();
        platform.errorBox(error);
        return false;
    }
    CurrentFile->setText(fileNameShown(name));
    LastDrawingFile = name;
    DrawingBackup = DrawingList;
    Undo.take(DrawingList, ShapeCount);
    return true;
}

void TMainCalc1::LoadDrawingFile(const QString& name)
{
    if (name.isEmpty()) return;
    LastDrawingFile = name;
    CheckFileExists(name);
    if (FileFound != 255) {
        InfoLbl->setText("*** Invalid file name error ***" + fileNameShown(name));
        ErrorBeep();
        return;
    }
    // A file that cannot be read or is not a drawing changes nothing: the drawing, its count,
    // the undo copy and the exit baseline stay as they were.
    QByteArray bytes;
    drawingfile::Decoded loaded;
    if (readWholeFile(resolveCase(name), &bytes)) loaded = drawingfile::decode(bytes);
    if (!loaded.ok) {
        InfoLbl->setText(" **** Invalid Drawing File -- Error has Occured ****");
        ErrorBeep();
        return;
    }
    CurrentFile->setText(fileNameShown(name));
    if (QAction* save = menuItem("SaveGraphicsFile1")) save->setEnabled(true);
    ShapeCount = loaded.shapeCount;
    ShowImagesTotal();
    DrawingList = loaded.list;
    Formula->setText("");
    Picture11->show();
    Picture1->hide();
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    RedrawAllShapes();
    DrawingBackup = DrawingList;
    Undo.take(DrawingList, ShapeCount);
}

void TMainCalc1::SaveGraphicsFile1Click()
{
    ExportDialogGuard = 255;
    int filterIndex = 1;
    const QString chosen = platform.saveFileName(this, "Save As", kDrawingFilter, LastDrawingFile, "kzr", &filterIndex);
    if (chosen.isEmpty()) return;
    // Asked about the name with its ".kzr": that is the file the save replaces.
    if (!confirmReplace(platform, this, drawingFileName(chosen))) return;
    const QString previous = LastDrawingFile;
    LastDrawingFile = chosen;
    if (!SaveDrawingFile(LastDrawingFile)) LastDrawingFile = previous;
}

void TMainCalc1::LoadGraphicsFile1Click()
{
    int filterIndex = 1;
    const QString chosen = platform.openFileName(this, "Open", kDrawingFilter, LastDrawingFile, &filterIndex);
    if (chosen.isEmpty()) return;
    // The load leaves no undo copy of the drawing it replaces.
    if (DrawingChangedSinceBaseline() && !ConfirmDrawingReplace("Load")) return;
    SelectedShape = 0;
    LoadDrawingFile(chosen);
    ActiveScreen = DrawingScreen;
    ApplyScreenMode();
}

QImage TMainCalc1::ShownPicture() const
{
    const ImageBox* box = ActiveScreen == FigureScreen    ? Picture1
                          : ActiveScreen == FormulaScreen ? Picture2
                          : ActiveScreen == DrawingScreen ? Picture11
                                                          : nullptr;
    return box && box->hasPicture() ? box->picture() : QImage();
}

void TMainCalc1::Export_Image()
{
    // The start and reference-text screens show no picture: an export would write an empty file.
    if (ShownPicture().isNull()) {
        InfoLbl->setText("*** No picture shown to export ***");
        ErrorBeep();
        return;
    }
    if (ExportFileName.isEmpty()) ExportFileName = LastDrawingFile;
    ExportFileName = exportName(ExportFileName, ExportFilterIndex);
    ExportDialogGuard = 255;
    int filterIndex = ExportFilterIndex;
    SaveDialog1FileName = ExportFileName;
    ExportDialogGuard = 0;
    const QString chosen = platform.saveFileName(this, "Save As", kExportFilter, SaveDialog1FileName,
                                                 filterIndex == 2 ? "bmp" : "jpg", &filterIndex, [this](int index) {
                                                     SaveDialog1Change(index);
                                                     return SaveDialog1FileName;
                                                 });
    if (chosen.isEmpty()) return;
    if (!confirmReplace(platform, this, chosen)) return;
    ExportFilterIndex = filterIndex;
    ExportFileName = chosen;
    InfoLbl->setText(kSavingCaption + fileNameShown(ExportFileName));

    const QImage shown = ShownPicture();
    QString error;
    bool saved = false;
    if (ExportFilterIndex == 2) {
        // A 24-bit bitmap of the drawing canvas's size with the shown picture at its top-left.
        QImage bitmap(Picture11->width(), Picture11->height(), QImage::Format_RGB888);
        bitmap.fill(Qt::white);
        {
            QPainter painter(&bitmap);
            painter.drawImage(0, 0, shown);
        }
        saved = saveBmp24(bitmap, ExportFileName, &error);
    } else {
        saved = saveJpeg(shown, ExportFileName, 90, &error);
    }
    if (!saved) {
        InfoLbl->setText("*** Image not saved - " + fileNameShown(ExportFileName) + " ***");
        ErrorBeep();
        platform.errorBox(error);
    }
}

void TMainCalc1::SaveDialog1Change(int filterIndex)
{
    if (ExportDialogGuard == 255) return;
    ExportDialogGuard = 255;
    ExportFilterIndex = filterIndex;
    ExportFileName = exportName(ExportFileName, ExportFilterIndex);
    SaveDialog1FileName = ExportFileName;
    InfoLbl->setText(kSavingCaption + fileNameShown(ExportFileName));
    ExportDialogGuard = 0;
}
