#include <QFileDialog>
#include <QPainter>
#include <QtTest>

#include "app/core/orbit_math.h"
#include "app/core/settings_codec.h"
#include "platform/pictures.h"
#include "tests/support/harness.h"

namespace {
QImage stretched(const QString& file, QSize size)
{
    return loadPictureStretched(file, size).convertToFormat(QImage::Format_RGB32);
}

// A picture file of the size, split left and right in two colours.
QString writeWidePicture(Harness& h, const QString& name, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 30));
    QPainter(&img).fillRect(QRect(size.width() / 2, 0, size.width() / 2, size.height()), QColor(30, 30, 200));
    const QString path = h.folder() + name;
    img.save(path);
    return path;
}

void pressThumbnail(TMainCalc1* m, Qt::MouseButton button) { QTest::mousePress(m->Image2, button, {}, QPoint(20, 20)); }
}  // namespace

class TestViewer : public QObject {
    Q_OBJECT
private slots:
    // The arrows step the index both ways and wrap; each step shows its file on the figure screen.
    void dataPicturesStep_data()
    {
        QTest::addColumn<QString>("clicks");  // L back, R forward
        QTest::addColumn<int>("index");
        QTest::newRow("first forward") << "R" << 1;
        QTest::newRow("first back wraps to the last") << "L" << 7;
        QTest::newRow("forward past the last wraps") << "RRRRRRRR" << 0;
        QTest::newRow("back and forth") << "LLR" << 7;
        QTest::newRow("seven forward") << "RRRRRRR" << 7;
    }
    void dataPicturesStep()
    {
        QFETCH(QString, clicks);
        QFETCH(int, index);
        Harness h;
        TMainCalc1* m = h.start();
        for (QChar c : clicks) QTest::mouseClick(c == 'L' ? m->BitBtn27 : m->BitBtn28, Qt::LeftButton);
        QCOMPARE(m->DataPictureIndex, index);
        QCOMPARE(m->ActiveScreen, int(FigureScreen));
        QVERIFY(!m->Picture1->isHidden());
        QVERIFY(m->Picture11->isHidden() && m->Picture2->isHidden() && m->Label3->isHidden());
        QCOMPARE(m->Picture1->picture(), stretched(h.folder() + dataPictureFile(index), QSize(320, 320)));
        // The idle countdown stands still until something switches Timer1 on again.
        QVERIFY(!m->Timer1->isActive());
        QVERIFY(!m->Timer2->isActive());
    }

    // The eight data pictures are eight different files.
    void dataPicturesDiffer()
    {
        QSet<QByteArray> seen;
        for (int i = 0; i < DataPictureCount; ++i) {
            QFile f(QString(OSTREL_BIN_DIR) + "/" + dataPictureFile(i));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            seen.insert(f.readAll());
        }
        QCOMPARE(seen.size(), DataPictureCount);
    }

    // "Select screen Mode 2" shows the current data picture without stepping.
    void screenSetupModeTwo()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->SetupScreen();
        QTest::mouseClick(m->ScrnCheckBox4, Qt::LeftButton);
        QCOMPARE(m->DataPictureIndex, 0);
        QCOMPARE(m->Picture1->picture(), stretched(h.folder() + "CalcLibrary/Fig11_12b.jpg", QSize(320, 320)));
        QVERIFY(m->ScreenPanel2->isHidden());
    }

    // A missing data picture is told with the beep; the picture shown stays, and the next
    // click shows the next one.
    void missingDataPicture()
    {
        Harness h;
        QFile::remove(h.folder() + "CalcLibrary/Fig11_12c.jpg");
        TMainCalc1* m = h.start();
        QTest::mouseClick(m->BitBtn27, Qt::LeftButton);
        QTest::mouseClick(m->BitBtn28, Qt::LeftButton);
        const QImage shown = m->Picture1->picture();
        QTest::mouseClick(m->BitBtn28, Qt::LeftButton);
        QCOMPARE(m->InfoLbl->text(), QString("Data image file missing *** File ERROR ***"));
        QCOMPARE(h.platform.count("beep"), 1);
        QCOMPARE(m->Picture1->picture(), shown);
        QTest::mouseClick(m->BitBtn28, Qt::LeftButton);
        QCOMPARE(m->InfoLbl->text(), QString());
        QCOMPARE(m->Picture1->picture(), stretched(h.folder() + dataPictureFile(2), QSize(320, 320)));
    }

    // On the reference text screen the arrows do nothing.
    void arrowsIdleOnTheReferenceText()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->ActiveScreen = RefTextScreen;
        m->ApplyScreenMode();
        QTest::mouseClick(m->BitBtn28, Qt::LeftButton);
        QCOMPARE(m->DataPictureIndex, 0);
        QCOMPARE(m->ActiveScreen, int(RefTextScreen));
        QVERIFY(m->Timer1->isActive());
    }

    // A right click chooses the thumbnail: a wide picture is squeezed into 145 by 97 and its
    // name is what the settings keep.
    void thumbnailChosen()
    {
        Harness h;
        const QString wide = writeWidePicture(h, "wide.png", QSize(1000, 500));
        TMainCalc1* m = h.start();
        h.platform.fileAnswers << wide;
        pressThumbnail(m, Qt::RightButton);
        QVERIFY(h.platform.log.last().startsWith("opendialog:"));
        for (const char* pattern : {"*.jpg", "*.bmp", "*.png"}) QVERIFY(h.platform.log.last().contains(pattern));
        QCOMPARE(m->ThumbnailPath, wide);
        QCOMPARE(m->Image2->picture().size(), QSize(145, 97));
        QCOMPARE(m->Image2->picture(), stretched(wide, QSize(145, 97)));
        QVERIFY(m->ViewerPanel->isHidden());
        m->SaveSettings();
        QCOMPARE(decodeSettings(h.readFile("Ostrel.ini")).thumbnailPath, wide);
    }

    // Cancel, a file that is not there and a file that is no picture leave the thumbnail and
    // its path as they were; the unreadable one is told in the error box.
    void thumbnailRefused_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("errors");
        QTest::newRow("cancel") << "" << 0;
        QTest::newRow("missing file") << "nothere.jpg" << 0;
        QTest::newRow("not a picture") << "broken.jpg" << 1;
    }
    void thumbnailRefused()
    {
        QFETCH(QString, answer);
        QFETCH(int, errors);
        Harness h;
        h.writeFile("broken.jpg", "this is not a picture");
        TMainCalc1* m = h.start();
        const QString path = m->ThumbnailPath;
        const QImage picture = m->Image2->picture();
        h.platform.fileAnswers << (answer.isEmpty() ? QString() : h.folder() + answer);
        pressThumbnail(m, Qt::RightButton);
        QCOMPARE(m->ThumbnailPath, path);
        QCOMPARE(m->Image2->picture(), picture);
        QCOMPARE(h.platform.count("error"), errors);
        m->SaveSettings();
        QCOMPARE(decodeSettings(h.readFile("Ostrel.ini")).thumbnailPath, path);
        // The next choice still works.
        const QString wide = writeWidePicture(h, "wide.png", QSize(1000, 500));
        h.platform.fileAnswers << wide;
        pressThumbnail(m, Qt::RightButton);
        QCOMPARE(m->ThumbnailPath, wide);
    }

    // A left click opens the viewer on its default picture over the screen area; "Load Image"
    // shows another, "Default" the default again, and "X" gives the screen area back.
    void viewerOpensLoadsAndCloses()
    {
        Harness h;
        const QString wide = writeWidePicture(h, "wide.png", QSize(1000, 500));
        TMainCalc1* m = h.start();
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        pressThumbnail(m, Qt::LeftButton);
        QVERIFY(!m->ViewerImage->isHidden() && !m->ViewerPanel->isHidden());
        QVERIFY(m->Picture11->isHidden() && m->Picture1->isHidden() && m->Picture2->isHidden() && m->Image1->isHidden());
        QCOMPARE(m->ViewerImage->size(), QSize(320, 240));
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
        const QImage libraryDefault = stretched(h.folder() + "CalcLibrary/Viewer.jpg", QSize(320, 240));
        QCOMPARE(m->ViewerImage->picture(), libraryDefault);
        QCOMPARE(m->ViewerLabel->text(), QString("Picture viewer"));

        h.platform.fileAnswers << wide;
        QTest::mouseClick(m->LoadImageButt, Qt::LeftButton);
        QCOMPARE(m->ViewerImage->picture(), stretched(wide, QSize(320, 240)));
        QTest::mouseClick(m->ViewDefaultButt, Qt::LeftButton);
        QCOMPARE(m->ViewerImage->picture(), libraryDefault);

        QTest::mouseClick(m->CloseViewerButt, Qt::LeftButton);
        QVERIFY(m->ViewerImage->isHidden() && m->ViewerPanel->isHidden());
        QVERIFY(!m->Picture11->isHidden());
    }

    // Without the library copy the viewer opens on the one beside the program, and "Default"
    // leaves what is shown.
    void viewerFallsBackToTheProgramFolder()
    {
        Harness h;
        QFile::remove(h.folder() + "CalcLibrary/Viewer.jpg");
        QVERIFY(QFile::exists(h.folder() + "Viewer.jpg"));
        TMainCalc1* m = h.start();
        pressThumbnail(m, Qt::LeftButton);
        const QImage fallback = stretched(h.folder() + "Viewer.jpg", QSize(320, 240));
        QCOMPARE(m->ViewerImage->picture(), fallback);
        QTest::mouseClick(m->ViewDefaultButt, Qt::LeftButton);
        QCOMPARE(m->ViewerImage->picture(), fallback);
        QCOMPARE(h.platform.count("error"), 0);
    }

    // While the viewer is open a mouse move over the window leaves the start picture alone.
    void viewerKeepsTheStartPictureRequestOff()
    {
        Harness h;
        TMainCalc1* m = h.start();
        pressThumbnail(m, Qt::LeftButton);
        m->StartPictureWanted = 0;
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), QPointF(m->CalcPanel->mapToGlobal(QPoint(2, 2))), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m->CalcPanel, &e);
        QCOMPARE(m->StartPictureWanted, 0);
        QCOMPARE(m->IdleCountdown, m->IdleReload);
    }

    // The thumbnail's dialog through the desktop's own file dialog.
    void thumbnailThroughTheRealDialog()
    {
        Harness h;
        const QString wide = writeWidePicture(h, "wide.png", QSize(1000, 500));
        QtPlatform desktop;
        ProgramWindows windows = createProgramWindows(desktop, h.options);
        TMainCalc1* m = windows.main.get();
        // The dialog is answered as a user would: the name typed and the dialog accepted, again
        // until it has gone.
        int answers = 0;
        QTimer answer;
        answer.setInterval(100);
        connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            // Typed into the name field, as the field with the focus takes no chosen name.
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(wide);
            if (++answers > 50) static_cast<QDialog*>(dialog)->reject();
            else static_cast<QDialog*>(dialog)->accept();
        });
        answer.start();
        pressThumbnail(m, Qt::RightButton);
        answer.stop();
        QVERIFY(answers >= 1 && answers <= 50);
        QCOMPARE(m->ThumbnailPath, wide);
        QCOMPARE(m->Image2->picture().size(), QSize(145, 97));
    }
};

QTEST_MAIN(TestViewer)
#include "test_viewer.moc"
