// The text editor's three views, and the print window with the editor's text.
#include "tools/shots.h"

#include <QFile>
#include <QPlainTextEdit>

#include "printing/CalcPrinter.h"
#include "tests/support/fake_platform.h"

namespace {
QWidget* editorWith(ProgramWindows& w, const char* item)
{
    w.main->ActiveScreen = DrawingScreen;
    w.main->ApplyScreenMode();
    w.main->TotalStrg->setPlainText("5 + 3 = 8\n12 / 4 = 3\n2 x 21 = 42");
    w.main->DrawingList = ":(1)[LINE][10][10][50][50][0][0][0][0][0][0][0][0][0][16777215][0][W]\r\n[\xff]";
    w.main->menuItem(item)->trigger();
    if (QString(item) == "TextEditor2")
        w.main->Storetext->setPlainText(QString::fromUtf8("Notes on the lesson\n\nCafé, crème brûlée\tand ÿ\nLine four"));
    return w.main.get();
}

// A UTF-8 file with letters and signs beyond one byte, loaded through File > "Load Text File".
QWidget* editorBeyondOneByte(ProgramWindows& w)
{
    editorWith(w, "TextEditor2");
    const QString file = w.main->ProgramFolder + "Übung.txt";
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(QString::fromUtf8("Übung 3: Kreisfrequenz\r\nω = 2πf ≈ 6.283 × f\r\nΔx → 0, α ≤ β\r\n"
                                  "Задача: 1 км ≈ 0.621 mi\r\n").toUtf8());
    f.close();
    if (auto* fake = dynamic_cast<FakePlatform*>(&w.main->platform)) fake->fileAnswers << file;
    w.main->menuItem("LoadTextFile1")->trigger();
    return w.main.get();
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
    {"print_editor_text.png", printedText},
};
}  // namespace
