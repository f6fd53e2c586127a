// The thumbnail under the toolbar, the picture viewer over the screen area, and the eight
// data pictures stepped through on the figure screen.
#include <QFileInfo>
#include <QPainter>

#include "app/MainCalc.h"
#include "platform/picturedialog.h"
#include "platform/filenames.h"
#include "platform/pictures.h"

namespace {
// The data-picture arrows: a small framed picture with a triangle pointing the way they step.
QImage dataArrowGlyph(bool forward)
{
    // A 22 by 18 grey glyph: a small framed picture on one side and a dark-red triangle on the
    // other.
    QImage img(22, 18, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    // Forward puts the frame at x 1..11 and a right-pointing triangle at 13..21; back puts the
    // frame at 10..20 and a left-pointing triangle at 1..9.
    const int frameLeft = forward ? 1 : 10;
    p.setBrush(QColor(255, 255, 240));
    p.drawRect(frameLeft, 3, 10, 11);
    p.fillRect(frameLeft + 2, 9, 7, 4, QColor(40, 140, 60));
    p.fillRect(frameLeft + 6, 5, 2, 2, QColor(230, 160, 0));
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(160, 0, 0));
    const QPolygonF tri = forward ? QPolygonF({{13, 3}, {21, 9}, {13, 15}}) : QPolygonF({{9, 3}, {1, 9}, {9, 15}});
    p.drawPolygon(tri);
    return img;
}
}  // namespace

void TMainCalc1::setupViewer()
{
    Image2->setToolTip("Right click to change image -- Left click to open image viewer");
    // Every mouse press on the thumbnail goes to Image2LoadPicture, which decides by button what
    // happens.
    Image2->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        Image2LoadPicture(Image2, b, s, x, y);
    };

    ViewerLabel = new VclLabel(ViewerPanel, "ViewerLabel", "Picture viewer");
    ViewerLabel->setGeometry(8, 6, 296, 16);
    ViewerLabel->setAlignment(Qt::AlignCenter);
    LoadImageButt = new VclButton(ViewerPanel, "LoadImageButt", "Load Image");
    LoadImageButt->setGeometry(16, 32, 113, 30);
    ViewDefaultButt = new VclButton(ViewerPanel, "ViewDefaultButt", "Default");
    ViewDefaultButt->setGeometry(145, 32, 89, 30);
    CloseViewerButt = new VclButton(ViewerPanel, "CloseViewerButt", "X");
    CloseViewerButt->setGeometry(258, 32, 37, 30);
    connect(LoadImageButt, &QPushButton::clicked, this, [this] { LoadImageButtClick(); });
    connect(ViewDefaultButt, &QPushButton::clicked, this, [this] { ViewDefaultButtClick(); });
    connect(CloseViewerButt, &QPushButton::clicked, this, [this] { CloseViewerButtClick(); });

    // Under the figure arrows, in the free places of the toolbar's last row.
    BitBtn27 = new VclButton(CalcPanel2, "BitBtn27");
    BitBtn27->setGeometry(40, 172, 33, 25);
    BitBtn27->setToolTip("Back through data images");
    BitBtn27->setGlyph(dataArrowGlyph(false));
    BitBtn28 = new VclButton(CalcPanel2, "BitBtn28");
    BitBtn28->setGeometry(112, 172, 33, 25);
    BitBtn28->setToolTip("Forward through data images");
    BitBtn28->setGlyph(dataArrowGlyph(true));
    // Each arrow passes its own button as sender, so the back arrow always steps; only a sender
    // equal to ScreenPanel makes ImageLeft_Click redisplay without stepping.
    connect(BitBtn27, &QPushButton::clicked, this, [this] { ImageLeft_Click(BitBtn27); });
    connect(BitBtn28, &QPushButton::clicked, this, [this] { ImageRight_Click(BitBtn28); });
}

// Loads the file stretched to the given size. On failure it shows the loader's error, or a generic
// message when the loader gave none, returns false and leaves the box's picture unchanged.
bool TMainCalc1::ShowPictureIn(ImageBox* box, const QString& file, QSize size)
{
    QString error;
    const QImage picture = loadPictureStretched(resolveCase(file), size, &error);
    if (picture.isNull()) {
        platform.errorBox(error.isEmpty() ? "Cannot read the picture " + fileNameShown(file) : error);
        return false;
    }
    box->setPicture(picture);
    return true;
}

// Starts in ProgramFolder; an empty string means the dialog was cancelled.
QString TMainCalc1::OpenPictureDialog1()
{
    return platform.openFileName(this, "Open", pictureDialogFilter(), ProgramFolder);
}

// A right press picks a new thumbnail; any other button opens the viewer over the screen area.
void TMainCalc1::Image2LoadPicture(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int, int)
{
    if (button == Qt::RightButton) {
        const QString chosen = OpenPictureDialog1();
        if (chosen.isEmpty()) return;
        CheckFileExists(chosen);
        // FileFound equal to 255 marks a file that exists; anything else drops the choice
        // silently.
        if (FileFound != 255) return;
        // The path changes only once the picture is in: an unreadable file keeps the old one.
        if (ShowPictureIn(Image2, chosen, Image2->size())) ThumbnailPath = QFileInfo(chosen).absoluteFilePath();
        return;
    }
    // The four screen areas are hidden so the viewer is the only thing in that space.
    for (QWidget* area : {static_cast<QWidget*>(Picture11), static_cast<QWidget*>(Picture1),
                          static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Image1)})
        area->hide();
    // The viewer takes three quarters of Picture11's height, divided first: 481 gives 481/4*3 =
    // 360.
    ViewerImage->resize(Picture11->width(), Picture11->height() / 4 * 3);
    ViewerImage->show();
    ViewerImage->raise();
    ViewerPanel->show();
    ViewerPanel->raise();
    // Tries the CalcLibrary copy first, then one in the program folder. The first existing file is
    // shown; if neither exists, the viewer opens with whatever the image box already holds.
    for (const QString& file : {ProgramFolder + "CalcLibrary/Viewer.jpg", ProgramFolder + "Viewer.jpg"}) {
        CheckFileExists(file);
        if (FileFound != 255) continue;
        ShowPictureIn(ViewerImage, file, ViewerImage->size());
        return;
    }
}

// A cancelled dialog or a missing file does nothing.
void TMainCalc1::LoadImageButtClick()
{
    const QString chosen = OpenPictureDialog1();
    if (chosen.isEmpty()) return;
    CheckFileExists(chosen);
    if (FileFound == 255) ShowPictureIn(ViewerImage, chosen, ViewerImage->size());
}

// Only the CalcLibrary copy is tried here, unlike the opening path, which also falls back to the
// program folder.
void TMainCalc1::ViewDefaultButtClick()
{
    const QString file = ProgramFolder + "CalcLibrary/Viewer.jpg";
    CheckFileExists(file);
    if (FileFound == 255) ShowPictureIn(ViewerImage, file, ViewerImage->size());
}

// After hiding the viewer, the screen is handed back to ApplyScreenMode.
void TMainCalc1::CloseViewerButtClick()
{
    ViewerImage->hide();
    ViewerPanel->hide();
    ApplyScreenMode();
}

// Stepping is blocked while the reference label shows. Back from index 0 wraps to DataPictureCount
// - 1.
void TMainCalc1::ImageLeft_Click(QObject* sender)
{
    if (!RefLabel->isHidden()) return;
    if (sender != ScreenPanel) --DataPictureIndex;
    if (DataPictureIndex < 0) DataPictureIndex = DataPictureCount - 1;
    ShowDataPicture(DataPictureIndex);
}

// Forward from the last index, DataPictureCount - 1, wraps to 0.
void TMainCalc1::ImageRight_Click(QObject*)
{
    if (!RefLabel->isHidden()) return;
    ++DataPictureIndex;
    if (DataPictureIndex > DataPictureCount - 1) DataPictureIndex = 0;
    ShowDataPicture(DataPictureIndex);
}

void TMainCalc1::ShowDataPicture(int index)
{
    Timer2->stop();
    Picture11->hide();
    Picture2->hide();
    InfoLbl->setText("");
    Label3->hide();
    // The idle countdown stands still until a later action switches Timer1 on again.
    Timer1->stop();
    // The figure screen is marked active before the file check, so it stays marked even when the
    // file is missing.
    ActiveScreen = FigureScreen;
    const QString file = ProgramFolder + dataPictureFile(index);
    CheckFileExists(file);
    if (FileFound != 255) {
        InfoLbl->setText("Data image file missing *** File ERROR ***");
        ErrorBeep();
        return;
    }
    // Picture1 is shown only after the picture loads; a failed load leaves it in its previous
    // state.
    if (ShowPictureIn(Picture1, file, Picture1->size())) Picture1->show();
}
