// The text editor's three views, and the print window with the editor's text.
#include "tools/shots.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <sys/stat.h>

#include "printing/CalcPrinter.h"
#include "tests/support/fake_platform.h"

namespace {
// Moves the main window to the drawing screen, fills TotalStrg with three worked sums and
// DrawingList with one LINE record, then triggers the given menu item, so each view opened from
// this state shows the same data; the main window is what gets shot.
QWidget* editorWith(ProgramWindows& w, const char* item)
{
    w.main->ActiveScreen = DrawingScreen;
    w.main->ApplyScreenMode();
    w.main->TotalStrg->setPlainText("5 + 3 = 8\n12 / 4 = 3\n2 x 21 = 42");
    w.main->DrawingList = ":(1)[LINE][10][10][50][50][0][0][0][0][0][0][0][0][0][16777215][0][W]\r\n[\xff]";
    w.main->menuItem(item)->trigger();
    // Only the text-editor view gets this note, and it is set after the trigger, so it replaces
    // whatever the trigger leaves in Storetext.
    if (QString(item) == "TextEditor2")
        w.main->Storetext->setPlainText(QString::fromUtf8("Notes on the lesson\n\nCafé, crème brûlée\tand ÿ\nLine four, saved 💾"));
    return w.main.get();
}

// A UTF-8 file with letters and signs beyond one byte, loaded through File > "Load Text File".
QWidget* editorBeyondOneByte(ProgramWindows& w)
{
    editorWith(w, "TextEditor2");
    const QString file = w.main->ProgramFolder + "Übung.txt";
    QFile f(file);
    // A failed open writes nothing, but the load below still runs.
    if (f.open(QIODevice::WriteOnly))
        f.write(QString::fromUtf8("Übung 3: Kreisfrequenz\r\nω = 2πf ≈ 6.283 × f\r\nΔx → 0, α ≤ β\r\n"
                                  "Задача: 1 км ≈ 0.621 mi\r\n💾 Speichern\r\n").toUtf8());
    f.close();
    // The name is queued on the fake platform's fileAnswers, so the load menu item below gets this
    // file without a dialog.
    if (auto* fake = dynamic_cast<FakePlatform*>(&w.main->platform)) fake->fileAnswers << file;
    w.main->menuItem("LoadTextFile1")->trigger();
    return w.main.get();
}

// A save to a FIFO refused: the desktop's error box in front of the editor, as the user sees it.
QWidget* editorAfterFailedSave(ProgramWindows& w)
{
    TMainCalc1* m = w.main.get();
    editorWith(w, "TextEditor2");
    auto* fake = dynamic_cast<FakePlatform*>(&m->platform);
    if (!fake) return m;
    const QString fifo = m->ProgramFolder + "notes.txt";
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    fake->fileAnswers << fifo;
    // The save item is enabled by hand, since this state does not enable it.
    m->menuItem("SaveTextFile1")->setEnabled(true);
    m->menuItem("SaveTextFile1")->trigger();
    // Removed right after the save, so the next run's mkfifo can make it again.
    QFile::remove(fifo);
    // Error boxes are logged as lines that begin with "error:"; mid(6) drops those six characters,
    // and the last line is the most recent box.
    const QStringList boxes = fake->log.filter(QRegularExpression("^error:"));
    if (boxes.isEmpty()) return m;
    m->show();
    QCoreApplication::processEvents();
    // The window and the box are grabbed apart, then the box is painted centred on the window: for
    // an 800x600 window and a 300x120 box it lands at (250, 240).
    QPixmap picture = m->grab();
    const std::unique_ptr<QMessageBox> box = makeErrorBox(boxes.last().mid(6), m);
    box->show();
    QCoreApplication::processEvents();
    const QPixmap boxPicture = box->grab();
    box->hide();
    {
        QPainter painter(&picture);
        painter.drawPixmap((picture.width() - boxPicture.width()) / 2, (picture.height() - boxPicture.height()) / 2,
                           boxPicture);
    }
    // Parented to the main window, so it is deleted with it.
    auto* shot = new QLabel(m, Qt::Window);  // gone with the main window
    shot->setPixmap(picture);
    shot->setFixedSize(picture.size());
    return shot;
}

QWidget* printedText(ProgramWindows& w)
{
    editorWith(w, "TextEditor2");
    w.main->menuItem("Printar")->trigger();
    return w.print.get();
}

const ShotList editorShots = {
    {"editor_text.png", [](ProgramWindows& w) { return editorWith(w, "TextEditor2"); }},
    {"editor_text_beyond_one_byte.png", editorBeyondOneByte},
    {"editor_tape.png", [](ProgramWindows& w) { return editorWith(w, "ViewEditor1"); }},
    {"editor_drawing_data.png", [](ProgramWindows& w) { return editorWith(w, "CheckFile1"); }},
    {"editor_failed_save.png", editorAfterFailedSave},
    {"print_editor_text.png", printedText},
};
}  // namespace
