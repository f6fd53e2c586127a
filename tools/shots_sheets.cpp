// Shots of the reference pages: the formula prompt and its fourteen sheets, the nineteen
// trigonometric sheets and the electrical units page.
#include <QAction>
#include <deque>

#include "app/core/sheets.h"
#include "tools/shots.h"

namespace {
// Opens the formula panel, then draws the sheet of a tag (0: the prompt alone). The
// sheets are shot as the screen panel alone, the prompt with its window.
std::function<QWidget*(ProgramWindows&)> formulaSheet(int tag)
{
    return [tag](ProgramWindows& w) -> QWidget* {
        TMainCalc1* m = w.main.get();
        m->menuItem("Formulas1")->trigger();
        if (tag == 0) {
            m->FillImage(m->Picture2, sheets::FormulaBackground);
            m->DrawFormulaPrompt();
        } else {
            m->DrawFormulaSheet(tag);
        }
        return tag == 0 ? static_cast<QWidget*>(m) : m->ScreenPanel;
    };
}

std::function<QWidget*(ProgramWindows&)> trigSheet(const char* item)
{
    return [item](ProgramWindows& w) -> QWidget* {
        TMainCalc1* m = w.main.get();
        m->menuItem(item)->trigger();
        return m->ScreenPanel;
    };
}

QWidget* electricalPage(ProgramWindows& w)
{
    TMainCalc1* m = w.main.get();
    m->menuItem("ElectroPower1")->trigger();
    return m;
}

QList<Shot> sheetShots()
{
    QList<Shot> shots;
    static std::deque<QByteArray> names;  // the file names outlive the list; a deque never moves them
    auto add = [&](const QByteArray& name, std::function<QWidget*(ProgramWindows&)> f) {
        names.push_back(name);
        shots.append({names.back().constData(), std::move(f)});
    };
    add("sheets_formula_prompt.png", formulaSheet(0));
    for (int tag = sheets::FirstFormulaTag; tag <= sheets::LastFormulaTag; ++tag)
        add("sheets_formula_" + QByteArray::number(tag) + ".png", formulaSheet(tag));
    for (const sheets::TrigSheet& s : sheets::trigSheets())
        add(QByteArray("sheets_trig_") + s.menuItem + ".png", trigSheet(s.menuItem));
    add("sheets_electrical.png", electricalPage);
    return shots;
}

struct SheetShots {
    SheetShots() { allShots().append(sheetShots()); }
} sheetShotsAdded;
}  // namespace
