/*
 * Tests the drawing file format and the main window's paths for saving, loading and exporting
 * pictures. The pure encode and decode functions are checked for exact bytes, round trips and
 * rejected input. Most window tests share one harness window that initTestCase starts once, so
 * each test first sets the drawing state it later reads. The recording platform answers file
 * dialogs from queued fileAnswers and logs dialogs, beeps and errors, and the tests count those
 * log entries. A few tests start their own program, either for a fresh start or to drive the
 * desktop's real save dialog.
 */
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QtEndian>
#include <QtTest>
#include <memory>

#include "drawing/core/drawing_file.h"
#include "platform/pictures.h"
#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {
const QByteArray& kEnd = testdraw::End;
const QByteArray& kEmpty = testdraw::Empty;
// Every field after the kind is fixed, so records built here differ only in their number and kind;
// LINE is used when no kind is given.
QByteArray rec(int n, const QByteArray& kind = "LINE")
{
    return testdraw::record(n, "[" + kind + "][10][20][30][40][0][0][0][0][0][0][0][0][16777215][0][W]\r\n");
}
// Description and pattern pairs are joined by '|', and the export dialog's log entry must contain
// this text exactly; exportFilterMapping shows that jpeg is choice 1 and bitmap is choice 2.
const QString kExportFilter = "jpeg files (*.jpg)|*.jpg | Bbitmap files (*.bmp)|*.bmp";

// Selects the shape on its dot with a click, then opens the shape editor with a right press.
void openEditorOn(TMainCalc1* m, QPoint dot)
{
    mouseOver(m->Picture11, dot);
    QTest::mouseClick(m->Picture11, Qt::LeftButton, {}, dot);
    mouseOver(m->Picture11, dot);
    QTest::mouseClick(m->Picture11, Qt::RightButton, {}, dot);
}

// The recording platform, but with the desktop's own save dialog.
struct DesktopSaveDialog : FakePlatform {
    QtPlatform desktop;
    // Only the save dialog is forwarded to the real toolkit platform, so a modal QFileDialog
    // actually opens while every other call stays recorded.
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& initial,
                         const QString& ext, int* index, const std::function<QString(int)>& changed) override
    {
        return desktop.saveFileName(parent, title, filter, initial, ext, index, changed);
    }
};
}  // namespace

class TestDrawingFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    // The window belongs to h and lives from initTestCase to the end, so drawing state set by one
    // test is still there in the next unless that test sets it again.
    TMainCalc1* m = nullptr;

    // The name is appended to the harness folder string exactly as given, with no separator added.
    QString path(const QString& name) const { return h->folder() + name; }
    // A failed QVERIFY here returns only from this helper, and the calling test goes on; the file
    // is closed when f goes out of scope.
    void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A drawing of two shapes held as the program holds it, with its exit baseline and undo copy.
    const QByteArray twoShapes = rec(1) + rec(2, "SQUARE") + kEnd;
    // List, count and backup are made equal, so the drawing counts as saved; take(kEnd, 0) leaves
    // the undo copy at the end marker with no shapes, and later tests check for exactly that.
    // Tests that need unsaved work overwrite DrawingBackup with kEnd afterwards.
    void holdTwoShapes()
    {
        m->DrawingList = twoShapes;
        m->ShapeCount = 2;
        m->DrawingBackup = twoShapes;
        m->Undo.take(kEnd, 0);
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<Harness>(Harness::Empty);
        m = h->start();
    }
    // Clearing the log keeps counts such as one beep per test. Clearing fileAnswers drops answers
    // a test queued but never used, such as the one in exportNeedsAShownPicture, so a later dialog
    // cannot take it. The drawing screen is made active so exports find a shown picture.
    void init()
    {
        h->platform.log.clear();
        h->platform.fileAnswers.clear();
        m->InfoLbl->setText("");
        m->ActiveScreen = DrawingScreen;
    }

    // A file is the list bytes, then CRLF, then IMAGES{count}, then CRLF. For the single-byte
    // empty list that is 1 + 2 + 9 + 2 = 14 bytes, which is why the expected array is given an
    // explicit length.
    void encodeLayout()
    {
        const QByteArray list = rec(1) + kEnd;
        QCOMPARE(drawingfile::encode(list, 1), list + "\r\nIMAGES{1}\r\n");
        QCOMPARE(drawingfile::encode(kEmpty, 0), QByteArray("\xFF\r\nIMAGES{0}\r\n", 14));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("count");
        QTest::newRow("empty byte") << kEmpty << 0;
        QTest::newRow("end marker alone") << kEnd << 0;
        QTest::newRow("one record") << rec(1) + kEnd << 1;
        QTest::newRow("three records") << rec(1) + rec(2, "SQUARE") + rec(3, "HEXAGON") + kEnd << 3;
        // Latin-1 text and the byte 0xFF's neighbours survive untouched.
        QTest::newRow("latin-1 text") << QByteArray(":(1)[TEXT][5][5][caf\xE9 \xFE\xFD][Arial][12][Bold][0][0][0][0][0][0][255][0][W]\r\n") + kEnd << 1;
        // A text shape may hold the tag of the count line.
        QTest::newRow("text holds the tag") << QByteArray(":(1)[TEXT][5][5][IMAGES{7}][Arial][12][Bold][0][0][0][0][0][0][255][0][W]\r\n") + kEnd << 1;
    }
    // Decoding an encoded file must give back the same list and count, and encoding again must
    // give identical bytes. The row whose text holds IMAGES{7} only passes if the count line is
    // taken from after the end marker, not from the first place the tag appears.
    void roundTrip()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, count);
        const QByteArray file = drawingfile::encode(list, count);
        const drawingfile::Decoded d = drawingfile::decode(file);
        QVERIFY2(d.ok, qPrintable(d.problem));
        QCOMPARE(d.list, list);
        QCOMPARE(d.shapeCount, count);
        QCOMPARE(drawingfile::encode(d.list, d.shapeCount), file);
    }

    void countFollowsRecords_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("count");
        QTest::newRow("count too high") << rec(1) + rec(2) + kEnd + "\r\nIMAGES{9}\r\n" << 2;
        QTest::newRow("count too low") << rec(1) + rec(2) + kEnd + "\r\nIMAGES{0}\r\n" << 2;
        QTest::newRow("empty file stating shapes") << QByteArray("\xFF\r\nIMAGES{4}\r\n") << 0;
        QTest::newRow("text after the marker ignored") << rec(1) + kEnd + "\r\nold junk\r\nIMAGES{1}\r\n" << 1;
    }
    // The decoded count comes from the records, not from the stated number: IMAGES{9} and
    // IMAGES{0} over two records both give 2, and a lone empty byte stating 4 gives 0. Lines
    // between the marker and the count line are skipped.
    void countFollowsRecords()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        const drawingfile::Decoded d = drawingfile::decode(file);
        QVERIFY2(d.ok, qPrintable(d.problem));
        QCOMPARE(d.shapeCount, count);
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("count missing") << rec(1) + kEnd + "\r\n";
        QTest::newRow("count not a number") << rec(1) + kEnd + "\r\nIMAGES{one}\r\n";
        QTest::newRow("count empty") << rec(1) + kEnd + "\r\nIMAGES{}\r\n";
        QTest::newRow("count negative") << rec(1) + kEnd + "\r\nIMAGES{-1}\r\n";
        QTest::newRow("count not closed") << rec(1) + kEnd + "\r\nIMAGES{1\r\n";
        QTest::newRow("count line unterminated") << rec(1) + kEnd + "\r\nIMAGES{1}";
        QTest::newRow("no end marker") << rec(1) + "\r\nIMAGES{1}\r\n";
        QTest::newRow("tag only inside a text") << QByteArray(":(1)[TEXT][5][5][IMAGES{1}\r\n");
        QByteArray lf = rec(1) + kEnd + "\r\nIMAGES{1}\r\n";
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf;
        QTest::newRow("records out of order") << rec(2) + rec(1) + kEnd + "\r\nIMAGES{2}\r\n";
        QTest::newRow("gap in numbering") << rec(1) + rec(3) + kEnd + "\r\nIMAGES{2}\r\n";
        QTest::newRow("marker inside a record") << ":(1)[LINE]" + kEnd + "\r\nIMAGES{1}\r\n";
    }
    // Every row must be rejected. This covers a missing, empty, non-numeric, negative or unclosed
    // count; LF-only line ends; numbering that does not start at 1 and rise by one; and an end
    // marker inside a record.
    void malformed()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!drawingfile::decode(file).ok);
    }

    // Saving to "round" writes round.kzr, and its bytes match encode exactly. A successful save
    // also moves the last file name, the shown name, the backup and the undo copy to the saved
    // state.
    void saveThenLoadGivesTheSameBytes()
    {
        const QByteArray list = rec(1) + QByteArray(":(2)[TEXT][5][5][IMAGES{9} caf\xE9][Arial][12][Italic][0][0][0][0][0][0][255][0][W]\r\n") +
                                rec(3, "HEXAGON") + kEnd;
        m->DrawingList = list;
        m->ShapeCount = 3;
        QVERIFY(m->SaveDrawingFile(path("round")));
        const QByteArray saved = fileBytes(path("round.kzr"));
        QCOMPARE(saved, drawingfile::encode(list, 3));
        QCOMPARE(m->LastDrawingFile, path("round.kzr"));
        QCOMPARE(m->CurrentFile->text(), path("round.kzr"));
        QCOMPARE(m->DrawingBackup, list);
        QCOMPARE(m->Undo.UndoDrawing, list);

        // The list is reset to the lone 0xFF byte with no shapes, so any effect of the load can be
        // seen.
        m->DrawingList = QByteArray(1, char(0xFF));
        m->ShapeCount = 0;
        m->LoadDrawingFile(path("round.kzr"));
        QCOMPARE(m->DrawingList, list);
        QCOMPARE(m->ShapeCount, 3);
        QCOMPARE(m->DrawingBackup, list);
        QCOMPARE(m->Undo.UndoShapeCount, 3);
        QVERIFY(m->Picture11->isVisibleTo(m));
        QVERIFY(m->menuItem("SaveGraphicsFile1")->isEnabled());
        // Saving what was loaded must give the first file byte for byte, including the text that
        // holds IMAGES{9} and the Latin-1 é.
        QVERIFY(m->SaveDrawingFile(path("again.kzr")));
        QCOMPARE(fileBytes(path("again.kzr")), saved);
    }

    // Typed into the text tool, saved, and opened in a fresh start: the text comes back as
    // typed, on the canvas and in the shape editor. What fits single bytes is stored as ever.
    void typedTextRoundTrip_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("field");
        // These characters do not fit one byte, so the stored field is 0xFF followed by their
        // UTF-8 bytes.
        const QString pi = QString::fromUtf8("\u03c0 \u2248 3.14 \u20ac");
        QTest::newRow("beyond one byte") << pi << "\xFF" + pi.toUtf8();
        // ÿ alone would be the byte 0xFF; instead it is written as 0xFF followed by its UTF-8
        // bytes C3 BF, like text beyond one byte.
        QTest::newRow("y diaeresis") << QString::fromUtf8("\u00ff") << QByteArray("\xFF\xC3\xBF");
        QTest::newRow("single bytes") << QString::fromUtf8("caf\u00e9 \u00b1") << QByteArray("caf\xE9 \xB1");
    }
    void typedTextRoundTrip()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, field);
        // A default harness with its own program gives a fresh start, untouched by the shared
        // window.
        Harness first;
        TMainCalc1* a = first.start();
        a->show();
        clickTool(a, "BitBtn5");
        clickCanvas(a, {40, 60});
        // Each character is sent as key text with Key_unknown, so characters with no key code
        // still reach the text box.
        for (const QChar c : typed) QTest::sendKeyEvent(QTest::Click, a->AddText, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(a->AddText->toPlainText(), typed);
        QTest::mouseClick(a->TextOkButt, Qt::LeftButton);
        QTest::mouseClick(a->TextCancelButt, Qt::LeftButton);
        // After OK and Cancel exactly one shape must remain, the text just typed.
        QCOMPARE(a->ShapeCount, 1);
        const QString file = first.folder() + "typed.kzr";
        // The queued name answers the save dialog that the menu item opens.
        first.platform.fileAnswers << file;
        a->menuItem("SaveGraphicsFile1")->trigger();
        const QByteArray saved = fileBytes(file);
        // The click position 40,60 and the default font name appear in the saved record.
        QVERIFY(saved.startsWith(":(1)[TEXT][40][60][" + field + "][MS Sans Serif]["));
        QVERIFY(saved.endsWith("[W]\r\n" + kEnd + "\r\nIMAGES{1}\r\n"));
        // The picture is kept so the second program's canvas can be compared pixel for pixel.
        const QImage drawn = a->Picture11->picture();

        // A second program loads the file, so the text can only come from the file's bytes.
        Harness second;
        TMainCalc1* b = second.start();
        b->show();
        second.platform.fileAnswers << file;
        b->menuItem("LoadGraphicsFile1")->trigger();
        QCOMPARE(b->DrawingList, a->DrawingList);
        QCOMPARE(b->ShapeCount, 1);
        QCOMPARE(b->Picture11->picture(), drawn);
        clickTool(b, "BitBtn4");
        openEditorOn(b, {40, 60});
        QVERIFY(b->EditFrame->isVisible());
        // The shape editor must show the decoded text, not the stored bytes.
        QCOMPARE(b->EditX2->text(), typed);
        QTest::mouseClick(b->EditClose, Qt::LeftButton);
        // Saved again, the file keeps its bytes.
        second.platform.fileAnswers << second.folder() + "again.kzr";
        // The queued name above answers this save, whose bytes must equal the first save.
        b->menuItem("SaveGraphicsFile1")->setEnabled(true);
        b->menuItem("SaveGraphicsFile1")->trigger();
        QCOMPARE(fileBytes(second.folder() + "again.kzr"), saved);
    }

    // "Load Graphics File" over unsaved work asks first: "Abort Load" keeps drawing and board
    // exactly as they were; "Load" loads. A saved drawing is replaced without a question.
    void loadOverUnsavedDrawingAsks_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("loads");
        QTest::newRow("abort load") << true << "KeepDrawingButt" << false;
        QTest::newRow("load") << true << "ReplaceDrawingButt" << true;
        QTest::newRow("saved drawing") << false << "" << true;
    }
    void loadOverUnsavedDrawingAsks()
    {
        QFETCH(bool, unsaved);
        QFETCH(QString, button);
        QFETCH(bool, loads);
        // The file to load holds one square, which differs from the two shapes in memory, so a
        // load can be told from an abort.
        const QByteArray other = rec(1, "SQUARE") + kEnd;
        writeBytes(path("other.kzr"), drawingfile::encode(other, 1));
        holdTwoShapes();
        // A backup that differs from the list marks the drawing as unsaved, and only then is the
        // question asked.
        if (unsaved) m->DrawingBackup = kEnd;
        // The canvas is drawn in full so its picture can be compared after an abort.
        m->ShowDrawingCanvas();
        m->FillImage(m->Picture11, m->BackgroundColor);
        m->DrawAxisLabels();
        m->RedrawAllShapes();
        m->ShowImagesTotal();
        m->SelectedShape = 2;
        m->ActiveScreen = FigureScreen;
        m->LastDrawingFile = path("mine.kzr");
        m->CurrentFile->setText(path("mine.kzr"));
        // Undo is turned off to check that an aborted load does not turn it back on.
        m->menuItem("Undo1")->setEnabled(false);
        const QByteArray backup = m->DrawingBackup;
        const QImage canvas = m->Picture11->picture();

        // The named button is pressed when the question appears; an empty name is used where no
        // question may appear.
        ReplaceAnswer user(h->platform, m, button);
        h->platform.fileAnswers << path("other.kzr");
        m->menuItem("LoadGraphicsFile1")->trigger();
        // The open dialog is logged first, so the file is chosen before any question is asked.
        QCOMPARE(h->platform.log.first(), QString("opendialog:Open|Kzr Files (*.kzr)|*.kzr"));
        if (unsaved)
            QCOMPARE(user.asked, QStringList("The current image data is not yet saved - do you wish to Abort Load and "
                                             "save the image.|Load|Abort Load"));
        else
            QCOMPARE(user.asked, QStringList());
        // In every row the question panel ends hidden and QuestionOpen ends false.
        QVERIFY(!m->ReplaceDrawingPanel->isVisible());
        QVERIFY(!m->QuestionOpen);
        if (loads) {
            QCOMPARE(m->DrawingList, other);
            QCOMPARE(m->DrawingBackup, other);
            QCOMPARE(m->ActiveScreen, int(DrawingScreen));
            QCOMPARE(m->CurrentFile->text(), path("other.kzr"));
            return;
        }
        // On abort every piece of state must be exactly as before: list, count, total label,
        // backup, undo copy and menu, selection, screen, file names, canvas and info label.
        QCOMPARE(m->DrawingList, twoShapes);
        QCOMPARE(m->ShapeCount, 2);
        QCOMPARE(m->ImagesTotal->text(), QString("2"));
        QCOMPARE(m->DrawingBackup, backup);
        QCOMPARE(m->Undo.UndoDrawing, kEnd);
        QVERIFY(!m->menuItem("Undo1")->isEnabled());
        QCOMPARE(m->SelectedShape, 2);
        QCOMPARE(m->ActiveScreen, int(FigureScreen));
        QCOMPARE(m->LastDrawingFile, path("mine.kzr"));
        QCOMPARE(m->CurrentFile->text(), path("mine.kzr"));
        QCOMPARE(m->Picture11->picture(), canvas);
        QCOMPARE(m->InfoLbl->text(), QString());
        // The exit still sees the unsaved work.
        QVERIFY(m->DrawingChangedSinceBaseline());
    }

    void emptyDrawingsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("empty byte") << kEmpty;
        QTest::newRow("last shape erased") << kEnd;
    }
    // The single empty byte and the end marker must each come back unchanged, so loading turns
    // neither into the other.
    void emptyDrawingsRoundTrip()
    {
        QFETCH(QByteArray, list);
        m->DrawingList = list;
        m->ShapeCount = 0;
        QVERIFY(m->SaveDrawingFile(path("empty.kzr")));
        // Two shapes are put in memory so that a load which changed nothing would be seen.
        m->DrawingList = twoShapes;
        m->ShapeCount = 2;
        m->LoadDrawingFile(path("empty.kzr"));
        QCOMPARE(m->DrawingList, list);
        QCOMPARE(m->ShapeCount, 0);
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "plain" << "plain.kzr";
        QTest::newRow("already .kzr") << "done.kzr" << "done.kzr";
        QTest::newRow("capitals count as other letters") << "LOUD.KZR" << "LOUD.KZR.kzr";
    }
    // ".kzr" is added unless the name already ends in lower-case ".kzr", so "LOUD.KZR" becomes
    // "LOUD.KZR.kzr".
    void saveNames()
    {
        QFETCH(QString, given);
        QFETCH(QString, written);
        m->DrawingList = twoShapes;
        m->ShapeCount = 2;
        QVERIFY(m->SaveDrawingFile(path(given)));
        QVERIFY(QFile::exists(path(written)));
        QCOMPARE(m->LastDrawingFile, path(written));
    }

    // An empty name returns false with a message and one beep, and leaves the last file name as it
    // was.
    void saveWithoutName()
    {
        const QString last = m->LastDrawingFile;
        QVERIFY(!m->SaveDrawingFile(""));
        QCOMPARE(m->InfoLbl->text(), QString("*** Invalid - file name missing ***"));
        QCOMPARE(h->platform.count("beep"), 1);
        QCOMPARE(m->LastDrawingFile, last);
    }

    void failedSaveChangesNothing()
    {
        holdTwoShapes();
        m->DrawingBackup = kEnd;  // unsaved work
        m->LastDrawingFile = path("kept.kzr");
        // The old file stands in the last file's place to show that a failed save writes nothing
        // to it.
        writeBytes(path("kept.kzr"), "old");
        // A directory named folder.kzr cannot be opened as a file, so the save fails after the
        // dialog has answered.
        QDir().mkpath(path("folder.kzr"));
        h->platform.fileAnswers << path("folder.kzr");
        m->menuItem("SaveGraphicsFile1")->setEnabled(true);  // as adding a shape leaves it
        m->menuItem("SaveGraphicsFile1")->trigger();
        QCOMPARE(h->platform.log.first(), QString("savedialog:Save As|Kzr Files (*.kzr)|*.kzr"));
        // After the failure the last name, backup and undo copy are unchanged, one error is
        // logged, and the old bytes remain.
        QCOMPARE(m->LastDrawingFile, path("kept.kzr"));
        QCOMPARE(m->DrawingBackup, kEnd);
        QCOMPARE(m->Undo.UndoDrawing, kEnd);
        QVERIFY(m->InfoLbl->text().contains("not saved"));
        QCOMPARE(h->platform.count("error:"), 1);
        QCOMPARE(fileBytes(path("kept.kzr")), QByteArray("old"));
        // Through the menu a good name is saved and becomes the last drawing file.
        h->platform.fileAnswers << path("menu");
        m->menuItem("SaveGraphicsFile1")->trigger();
        QCOMPARE(m->LastDrawingFile, path("menu.kzr"));
        QCOMPARE(m->DrawingBackup, twoShapes);
    }

    void loadMissingFile()
    {
        holdTwoShapes();
        // A missing file leaves the drawing untouched, but the last file name is still set to the
        // name that was asked for.
        m->LoadDrawingFile(path("nowhere.kzr"));
        QCOMPARE(m->InfoLbl->text(), "*** Invalid file name error ***" + path("nowhere.kzr"));
        QCOMPARE(h->platform.count("beep"), 1);
        QCOMPARE(m->DrawingList, twoShapes);
        QCOMPARE(m->LastDrawingFile, path("nowhere.kzr"));
        // An empty name does nothing at all.
        h->platform.log.clear();
        // With an empty name nothing is logged and the undo copy stays at the end marker.
        m->LoadDrawingFile("");
        QCOMPARE(h->platform.log.size(), 0);
        QCOMPARE(m->Undo.UndoDrawing, kEnd);
    }

    void loadMalformedChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("count missing") << rec(1) + kEnd + "\r\n";
        QTest::newRow("count not a number") << rec(1) + kEnd + "\r\nIMAGES{x}\r\n";
        QTest::newRow("no end marker") << rec(1) + "\r\nIMAGES{1}\r\n";
        QTest::newRow("tag only in a text") << QByteArray(":(1)[TEXT][5][5][IMAGES{1}]\r\n");
        QByteArray lf = rec(1) + kEnd + "\r\nIMAGES{1}\r\n";
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf;
    }
    // Each bad file gives the fixed message and one beep, and changes neither the drawing, the
    // unsaved backup, the undo copy nor the shown name.
    void loadMalformedChangesNothing()
    {
        QFETCH(QByteArray, file);
        holdTwoShapes();
        m->DrawingBackup = kEnd;  // unsaved work the exit question must still see
        const QString shown = m->CurrentFile->text();
        writeBytes(path("bad.kzr"), file);
        m->LoadDrawingFile(path("bad.kzr"));
        QCOMPARE(m->InfoLbl->text(), QString(" **** Invalid Drawing File -- Error has Occured ****"));
        QCOMPARE(h->platform.count("beep"), 1);
        QCOMPARE(m->DrawingList, twoShapes);
        QCOMPARE(m->ShapeCount, 2);
        QCOMPARE(m->DrawingBackup, kEnd);
        QCOMPARE(m->Undo.UndoDrawing, kEnd);
        QCOMPARE(m->CurrentFile->text(), shown);
    }

    void loadTakesTheTrueCount()
    {
        // The file states 1 shape but holds three records; the loaded count must be 3.
        writeBytes(path("count.kzr"), rec(1) + rec(2) + rec(3) + kEnd + "\r\nIMAGES{1}\r\n");
        m->LoadDrawingFile(path("count.kzr"));
        QCOMPARE(m->ShapeCount, 3);
    }

    void loadThroughTheMenu()
    {
        writeBytes(path("menu.kzr"), drawingfile::encode(twoShapes, 2));
        m->SelectedShape = 2;
        m->ActiveScreen = StartScreen;
        h->platform.fileAnswers << path("menu.kzr");
        // A load through the menu clears the selection to 0 and switches to the drawing screen,
        // here from the start screen.
        m->menuItem("LoadGraphicsFile1")->trigger();
        QCOMPARE(h->platform.log.first(), QString("opendialog:Open|Kzr Files (*.kzr)|*.kzr"));
        QCOMPARE(m->DrawingList, twoShapes);
        QCOMPARE(m->SelectedShape, 0);
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
        QCOMPARE(m->CurrentFile->text(), path("menu.kzr"));
        // Cancelled: nothing happens.
        m->DrawingList = kEnd;
        m->menuItem("LoadGraphicsFile1")->trigger();
        QCOMPARE(m->DrawingList, kEnd);
    }

    void exportJpeg()
    {
        m->FillImage(m->Picture11, 9153434);
        m->Picture11->canvas().setPixel(10, 10, 0xFF);
        m->ExportFilterIndex = 1;
        // With no earlier export name, the suggestion is built from the last drawing file:
        // drawing.kzr becomes drawing.jpg under filter 1.
        m->ExportFileName.clear();
        m->LastDrawingFile = path("drawing.kzr");
        h->platform.fileAnswers << path("shot.jpg");
        m->menuItem("SaveImageBitmap1")->setEnabled(true);  // as the drawing screen leaves it
        m->menuItem("SaveImageBitmap1")->trigger();
        QCOMPARE(m->SaveDialog1FileName, path("drawing.jpg"));  // the drawing's name, as a picture
        QVERIFY(h->platform.log.contains("savedialog:Save As|jpeg files (*.jpg)|*.jpg | Bbitmap files (*.bmp)|*.bmp"));
        QCOMPARE(m->InfoLbl->text(), "Saving file:- " + path("shot.jpg"));
        const QByteArray jpeg = fileBytes(path("shot.jpg"));
        // A JPEG starts with the SOI marker FF D8, and FF C0 marks a baseline frame.
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        QVERIFY(jpeg.contains(QByteArray("\xFF\xC0", 2)));  // baseline frame
        const QImage back = loadPicture(path("shot.jpg"));
        QCOMPARE(back.size(), QSize(320, 320));
    }

    void exportBitmap_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("drawing") << int(DrawingScreen);
        QTest::newRow("figure") << int(FigureScreen);
    }
    void exportBitmap()
    {
        QFETCH(int, screen);
        // The figure screen exports Picture1 and the drawing screen exports Picture11.
        ImageBox* shown = screen == FigureScreen ? m->Picture1 : m->Picture11;
        m->FillImage(shown, 0x123456);
        m->ActiveScreen = screen;
        m->ExportFilterIndex = 2;
        h->platform.fileAnswers << path("shot.bmp");
        m->Export_Image();
        const QByteArray bmp = fileBytes(path("shot.bmp"));
        QVERIFY(bmp.startsWith("BM"));
        // BMP header fields are little-endian: file size at offset 2, pixel data offset at 10,
        // width at 18, height at 22 (negative when rows run top-down, hence qAbs) and bits per
        // pixel at 28.
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bmp.constData() + at); };
        const auto i32 = [&](int at) { return qFromLittleEndian<qint32>(bmp.constData() + at); };
        QCOMPARE(i32(18), 320);
        QCOMPARE(qAbs(i32(22)), 320);
        QCOMPARE(int(u16(28)), 24);
        // Rows of 320 pixels at 3 bytes take 960 bytes, a multiple of 4, so no padding is added
        // and the pixel data is exactly 320 × 320 × 3 bytes after the offset.
        QCOMPARE(bmp.size(), i32(10) + 320 * 320 * 3);
        QCOMPARE(int(qFromLittleEndian<quint32>(bmp.constData() + 2)), bmp.size());
        QCOMPARE(fromRgb(loadPicture(path("shot.bmp")).pixel(5, 5)), 0x123456);
    }

    void exportNeedsAShownPicture_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("start screen") << int(StartScreen);
        QTest::newRow("reference text") << int(RefTextScreen);
    }
    // On the start screen and the reference text screen no save dialog opens and no file is
    // written; the queued answer is left unused, and init clears it.
    void exportNeedsAShownPicture()
    {
        QFETCH(int, screen);
        m->ActiveScreen = screen;
        h->platform.fileAnswers << path("none.jpg");
        m->Export_Image();
        QCOMPARE(h->platform.count("savedialog"), 0);
        QVERIFY(!QFile::exists(path("none.jpg")));
        QCOMPARE(m->InfoLbl->text(), QString("*** No picture shown to export ***"));
        QCOMPARE(h->platform.count("beep"), 1);
    }

    void exportNameFollowsTheFormat()
    {
        m->FillImage(m->Picture11, 9153434);
        m->ExportFilterIndex = 1;
        h->platform.fileAnswers << path("first.jpg");
        // The first export writes first.jpg and becomes the base for later suggestions.
        m->Export_Image();
        // A second export suggests the first name with the extension of the format.
        m->ExportFilterIndex = 2;
        // With no answer queued the dialog is cancelled, yet the suggestion has already become
        // first.bmp for filter 2.
        m->Export_Image();  // cancelled
        QCOMPARE(m->SaveDialog1FileName, path("first.bmp"));
        // The dialog's filter change renames the suggestion while the export dialog is up.
        m->SaveDialog1Change(1);
        QCOMPARE(m->SaveDialog1FileName, path("first.jpg"));
        QCOMPARE(m->ExportFilterIndex, 1);
        QCOMPARE(m->InfoLbl->text(), "Saving file:- " + path("first.jpg"));
        // Not while the dialog serves drawing files.
        m->ExportDialogGuard = 255;
        m->SaveDialog1Change(2);
        QCOMPARE(m->ExportFilterIndex, 1);
    }

    // The export dialog's filters as the toolkit gets them and reports the choice back.
    void exportFilterMapping()
    {
        // The toolkit receives only the descriptions; indexes are 1-based, and the suffix comes
        // back without its dot, empty for *.*.
        QCOMPARE(qtNameFilters(kExportFilter), QStringList({"jpeg files (*.jpg)", "Bbitmap files (*.bmp)"}));
        QCOMPARE(filterIndexOf(kExportFilter, "Bbitmap files (*.bmp)"), 2);
        QCOMPARE(filterIndexOf(kExportFilter, "jpeg files (*.jpg)"), 1);
        QCOMPARE(filterSuffix(kExportFilter, 1), QString("jpg"));
        QCOMPARE(filterSuffix(kExportFilter, 2), QString("bmp"));
        QCOMPARE(filterSuffix("All (*.*)|*.*", 1), QString());
    }

    // Export through the desktop's save dialog: the filter the user leaves chosen decides the
    // format, and a name typed without extension gets that filter's.
    void exportThroughTheDesktopDialog_data()
    {
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("key");  // 0: the filter is left as offered
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("bitmap as offered") << 2 << 0 << "drawing.bmp" << "pic.bmp" << QByteArray("BM");
        QTest::newRow("bitmap chosen") << 1 << int(Qt::Key_Down) << "drawing.bmp" << "pic.bmp" << QByteArray("BM");
        QTest::newRow("jpeg chosen") << 2 << int(Qt::Key_Up) << "drawing.jpg" << "pic.jpg" << QByteArray("\xFF\xD8");
    }
    void exportThroughTheDesktopDialog()
    {
        QFETCH(int, startIndex);
        QFETCH(int, key);
        // This harness only provides a folder; the program runs on the platform below, so
        // Export_Image opens a real modal QFileDialog.
        Harness folder(Harness::Empty);
        DesktopSaveDialog platform;
        ProgramWindows w = createProgramWindows(platform, folder.options);
        TMainCalc1* mm = w.main.get();
        mm->FillImage(mm->Picture11, 9153434);
        mm->ActiveScreen = DrawingScreen;
        mm->ExportFilterIndex = startIndex;
        mm->LastDrawingFile = folder.folder() + "drawing.kzr";

        QString shownName;
        bool answered = false;
        // Export_Image blocks inside the dialog's event loop, and the timer fires there to act as
        // the user; answered makes it act once.
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || answered) return;
            answered = true;
            // These are the object names of the widgets inside Qt's own file dialog; if either is
            // missing the dialog is rejected, and the checks below fail.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!types || !name) return dialog->reject();
            // Down moves from jpeg (1) to bitmap (2), and Up moves from 2 to 1.
            if (key) QTest::keyClick(types, Qt::Key(key));
            shownName = name->text();
            name->setText("pic");
            // Accept is queued so that it runs after this slot has returned, inside the dialog's
            // loop.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        user.start(20);
        mm->Export_Image();
        QVERIFY(answered);
        QTEST(shownName, "suggested");
        QFETCH(QString, file);
        const QString written = folder.folder() + file;
        QCOMPARE(mm->ExportFileName, written);
        // The index stored after export follows the filter that was left chosen, not the one
        // offered.
        QCOMPARE(mm->ExportFilterIndex, file.endsWith(".bmp") ? 2 : 1);
        QTEST(fileBytes(written).left(2), "magic");
    }

    void exportWriteFailureIsReported()
    {
        m->FillImage(m->Picture11, 9153434);
        m->ExportFilterIndex = 1;
        // The folder does not exist, so the write fails, one error is logged, and the info label
        // says the file was not saved.
        h->platform.fileAnswers << path("missing/folder/shot.jpg");
        m->Export_Image();
        QCOMPARE(h->platform.count("error:"), 1);
        QVERIFY(m->InfoLbl->text().contains("not saved"));
    }
};

// QTEST_MAIN creates the application and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDrawingFiles)
#include "test_drawing_files.moc"
