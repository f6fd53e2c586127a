// The text editor's three views, and the print window with the editor's text.
#include "tools/shots.h"

#include <QPlainTextEdit>

#include "printing/CalcPrinter.h"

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

QWidget* printedText(ProgramWindows& w)
{
    editorWith(w, "TextEditor2");
    w.main->menuItem("Printar")->trigger();
    return w.print.get();
}

const ShotList editorShots = {
    {"editor_text.png", [](ProgramWindows& w) { return editorWith(w, "TextEditor2"); }},
    {"editor_tape.png", [](ProgramWindows& w) { return editorWith(w, "ViewEditor1"); }},
    {"editor_drawing_data.png", [](ProgramWindows& w) { return editorWith(w, "CheckFile1"); }},
    {"print_editor_text.png", printedText},
};
}  // namespace
