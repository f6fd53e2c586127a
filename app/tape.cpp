#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "app/calcstate.h"

void TMainCalc1::setupTape()
{
    connect(TotalStrg, &QPlainTextEdit::textChanged, this, [this] {
        if (!tapeSyncing_) tapeExternal_ = true;
        TotalStrg_Change();
    });
}

void TMainCalc1::TotalStrg_Change()
{
    if (!TotalStrg->isVisible()) return;
    QTextCursor end(TotalStrg->document());
    end.movePosition(QTextCursor::End);
    TotalStrg->setTextCursor(end);
    TotalStrg->ensureCursorVisible();
}

// The memo follows the engine's tape by changing only its end: a replaced unfinished line is
// cut from the last block and new text appended there, so a long tape is never copied or laid
// out again for one key.
void TMainCalc1::showTape()
{
    CalcState& c = calc();
    const CalcEngine::TapeChange change = c.takeTapeChange();
    const QString& tape = c.Tape();
    if (!change.rebuild && change.kept == tapeShownLength_ && tape.size() == tapeShownLength_) return;
    tapeSyncing_ = true;
    if (change.rebuild) {
        TotalStrg->setPlainText(tape);
    } else {
        QTextCursor cur(TotalStrg->document());
        cur.movePosition(QTextCursor::End);
        const int cut = tapeShownLength_ - change.kept;
        if (cut > 0) {
            cur.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, cut);
            cur.removeSelectedText();
        }
        cur.insertText(tape.mid(change.kept));
    }
    tapeShownLength_ = tape.size();
    tapeSyncing_ = false;
    TotalStrg_Change();
}

QString TMainCalc1::TapeText()
{
    if (tapeExternal_) pullCalc();
    return calc().Tape();
}

void TMainCalc1::SetTapeText(const QString& text)
{
    calc().SetTape(text);
    tapeExternal_ = false;
    showTape();
}
