#include <QCoreApplication>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <QTimer>
#include <algorithm>

#include "app/MainCalc.h"

namespace {
// A long tape is shown tail first: the memo gets its last lines at once and the older ones
// a block at a time from the event loop, so that start-up (and any other replacement of the
// whole tape) does not wait for tens of thousands of memo lines. Lives on the memo.
constexpr int kTailLines = 1000;    // shown at once
constexpr int kBlockLines = 2000;   // added per turn of the event loop
// The memo's cost goes by its paragraphs, not its lines: a long tape goes in with this many
// lines to a paragraph, the lines kept apart by line separators, which read back as breaks.
constexpr int kLinesPerParagraph = 64;
// Lines grouped and inserted at a time when older lines go in: whole paragraphs.
constexpr int kInsertLines = 64 * kLinesPerParagraph;
// Wrapping at word boundaries lays a line out again for every row of a word wider than the
// memo; a tape with lines longer than this wraps anywhere, which costs one pass.
constexpr qsizetype kWordWrapLine = 10000;

// The memo shows a paragraph separator the tape holds within a line as a marked line
// separator: as a character of its own it would end the memo's paragraph, a line break.
constexpr QChar HeldParagraph = QChar::LineSeparator;

// The memo's text for whole tape lines (each ended by CR LF): the last break of every
// kLinesPerParagraph lines, and the last one of all, ends a paragraph; with `grouped` false
// every break does.
QString shownLines(QStringView lines, bool grouped = true)
{
    QString text;
    text.reserve(lines.size());
    const QChar* p = lines.data();
    const qsizetype n = lines.size();
    qsizetype start = 0;
    int count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == QChar::ParagraphSeparator) {
            text.append(p + start, i - start).append(HeldParagraph);
            start = i + 1;
            continue;
        }
        if (p[i] != u'\r' && p[i] != u'\n') continue;
        text.append(p + start, i - start);
        if (p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
        start = i + 1;
        const bool last = start == n;
        text.append(!grouped || ++count % kLinesPerParagraph == 0 || last ? QChar(u'\n') : QChar(QChar::LineSeparator));
    }
    text.append(p + start, n - start);
    return text;
}

// A line or paragraph separator the tape's text holds in a line, or that was typed or pasted,
// carries this mark with the character it stands for; the line separators the memo holds
// unmarked are its own, put between lines grouped to a paragraph.
constexpr int KeptSeparator = QTextFormat::UserProperty + 1;

void markAt(QTextDocument* doc, int at, QChar kept)
{
    QTextCharFormat mark;
    mark.setProperty(KeptSeparator, int(kept.unicode()));
    QTextCursor c(doc);
    c.setPosition(at);
    c.setPosition(at + 1, QTextCursor::KeepAnchor);
    c.mergeCharFormat(mark);
}

// Marks the separators of tape text that went into the memo at `at`: each line break of the
// text is one character there, every other character itself.
void markSeparatorsOf(QTextDocument* doc, int at, QStringView tape)
{
    if (!tape.contains(QChar::LineSeparator) && !tape.contains(QChar::ParagraphSeparator)) return;
    for (qsizetype i = 0; i < tape.size(); ++i, ++at) {
        if (tape[i] == u'\r' && i + 1 < tape.size() && tape[i + 1] == u'\n') ++i;
        else if (tape[i] == QChar::LineSeparator || tape[i] == QChar::ParagraphSeparator) markAt(doc, at, tape[i]);
    }
}

// Tape text into the memo at the cursor, in the plain format (not in that of a marked
// separator beside it), its separators marked; one edit with what the cursor's block holds.
void insertTape(QTextCursor& at, QStringView tape, bool grouped)
{
    const int from = at.position();
    at.insertText(shownLines(tape, grouped), QTextCharFormat());
    markSeparatorsOf(at.document(), from, tape);
}

// The tape text the memo holds from `from` to `to`, as typed: no-break spaces and all, a
// marked separator the character it stands for, the memo's own separators and paragraph
// ends the tape's line breaks, each as `lineBreak`.
QString tapeTextOf(const QTextDocument* doc, int from, int to, const QString& lineBreak)
{
    QString text;
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        if (b.position() > from) text += lineBreak;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            const int start = std::max(part.position(), from), end = std::min(part.position() + part.length(), to);
            if (start >= end) continue;
            QString piece = part.text().mid(start - part.position(), end - start);
            const int kept = part.charFormat().intProperty(KeptSeparator);
            if (kept != 0) piece.replace(QChar::LineSeparator, QChar(char16_t(kept)));
            else piece.replace(QChar::LineSeparator, lineBreak);
            text += piece;
        }
    }
    return text;
}

// Replaces the memo's whole text. The memo gives all of it the format where its caret stands,
// which may be a marked separator's: the caret is given the plain format first.
void setMemoText(QPlainTextEdit* memo, const QString& text)
{
    QTextCursor caret = memo->textCursor();
    if (caret.hasSelection()) {
        caret.clearSelection();
        memo->setTextCursor(caret);
    }
    QTextCharFormat plain = memo->currentCharFormat();
    plain.clearProperty(KeptSeparator);
    memo->setCurrentCharFormat(plain);
    memo->setPlainText(text);
}

// The tape memo: what is copied, cut or dragged from it is the tape's text as typed, and what
// is pasted or dropped into it goes in as tape lines do, its separators kept and its lines
// grouped: a whole tape cut and pasted back comes back as it was, as fast as it was shown.
class TapeMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor selection = textCursor();
        auto* data = new QMimeData;
        data->setText(tapeTextOf(document(), selection.selectionStart(), selection.selectionEnd(), QStringLiteral("\n")));
        return data;
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source->hasText()) return;
        QTextCursor at = textCursor();
        // One step to undo, marks and all.
        at.beginEditBlock();
        at.removeSelectedText();
        insertTape(at, source->text(), true);
        at.endEditBlock();
        setTextCursor(at);
        ensureCursorVisible();
    }
};

// The length of the tape's longest line, its line end not counted.
qsizetype longestLine(const QString& tape)
{
    qsizetype longest = 0, start = 0;
    for (qsizetype i = 0; i <= tape.size(); ++i) {
        if (i < tape.size() && tape[i] != u'\r' && tape[i] != u'\n') continue;
        longest = std::max(longest, i - start);
        start = i + 1;
    }
    return longest;
}

// Where the n-th line break before `cut` stands, walking back from it; 0 or less when the text
// has fewer breaks.
qsizetype backOverLines(const QString& text, qsizetype cut, int n)
{
    for (int i = 0; i < n && cut > 0; ++i) cut = text.lastIndexOf(u'\n', cut - 1);
    return cut;
}

// Where the text after the n-th line break from `from` starts; past the end when the text has
// fewer breaks.
qsizetype forwardOverLines(const QString& text, qsizetype from, int n)
{
    for (int i = 0; i < n && from <= text.size(); ++i) {
        const qsizetype at = text.indexOf(u'\n', from);
        from = at < 0 ? text.size() + 1 : at + 1;
    }
    return from;
}

class TapeHead : public QObject {
public:
    explicit TapeHead(QPlainTextEdit* memo) : QObject(memo), memo_(memo)
    {
        setObjectName("TapeHead");
        timer_.setSingleShot(false);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { addBlock(); });
    }
    bool pending() const { return headLength_ > 0; }
    bool adding() const { return adding_; }  // the memo changes because lines are added
    // Shows `tape` in the memo: all of it when short, else its tail now and the rest later.
    void show(const QString& tape)
    {
        drop();
        wrapFor(tape);
        qsizetype cut = backOverLines(tape, tape.size(), kTailLines + 1);
        if (cut <= 0) {
            setMemoText(memo_, shownLines(tape, false));
            markSeparatorsOf(memo_->document(), 0, tape);
            return;
        }
        ++cut;  // the tail starts after the line break
        setMemoText(memo_, shownLines(QStringView(tape).sliced(cut)));
        markSeparatorsOf(memo_->document(), 0, QStringView(tape).sliced(cut));
        // The tape itself, shared, not a copy of its head: copying a long tape costs as much as
        // showing it.
        head_ = tape;
        headLength_ = cut;
        timer_.start();
    }
    // Puts every line still waiting in front of the memo's text, in one insertion: the memo
    // places its cursor and scroll bar once, not once a block.
    void finish()
    {
        if (pending()) insertHead(0);
    }
    void drop()
    {
        head_.clear();
        headLength_ = 0;
        timer_.stop();
    }

private:
    void wrapFor(const QString& tape)
    {
        const auto mode = longestLine(tape) > kWordWrapLine ? QTextOption::WrapAnywhere
                                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (memo_->wordWrapMode() != mode) memo_->setWordWrapMode(mode);
    }

    void addBlock()
    {
        if (!pending()) {
            timer_.stop();
            return;
        }
        const qsizetype cut = backOverLines(head_, headLength_ - 1, kBlockLines);  // the head ends in a line break
        insertHead(cut <= 0 ? 0 : cut + 1);
    }

    // Moves the head's lines from `cut` on into the memo, in front of what it shows.
    void insertHead(qsizetype cut)
    {
        QScrollBar* bar = memo_->verticalScrollBar();
        const bool atEnd = bar->value() == bar->maximum();
        const int value = bar->value(), blocks = memo_->document()->blockCount();
        // A memo not shown yet stays at its first line, as the whole tape set at once leaves it.
        const bool atStart = !memo_->isVisible() && value == 0 && memo_->textCursor().position() == 0;
        QTextDocument* doc = memo_->document();
        // Not an edit the user could undo: the lines are the tape's own.
        const bool undo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        QTextCursor start(doc);
        start.movePosition(QTextCursor::Start);
        adding_ = true;
        // A few thousand lines at a time, in one edit: no copy of the whole head is made, and
        // the memo takes in the change once.
        start.beginEditBlock();
        for (qsizetype from = cut; from < headLength_;) {
            const qsizetype to = std::min(forwardOverLines(head_, from, kInsertLines), headLength_);
            insertTape(start, QStringView(head_).sliced(from, to - from), true);
            from = to;
        }
        start.endEditBlock();
        adding_ = false;
        doc->setUndoRedoEnabled(undo);
        headLength_ = cut;
        if (!pending()) head_.clear();  // the engine's tape is its own again
        if (atStart) {
            memo_->moveCursor(QTextCursor::Start);
            bar->setValue(0);
        } else {
            bar->setValue(atEnd ? bar->maximum() : value + doc->blockCount() - blocks);
        }
        if (!pending()) timer_.stop();
    }

    QPlainTextEdit* memo_;
    QString head_;             // the tape whose first headLength_ characters are not in the memo yet
    qsizetype headLength_ = 0;  // they end in a line break
    QTimer timer_;
    bool adding_ = false;
};

// Hands a hidden widget the resize it would otherwise get when it first shows.
void resizeNow(QWidget* w)
{
    if (!w->testAttribute(Qt::WA_PendingResizeEvent)) return;
    QResizeEvent resized(w->size(), QSize());
    QCoreApplication::sendEvent(w, &resized);
    w->setAttribute(Qt::WA_PendingResizeEvent, false);
}

TapeHead* tapeHead(QPlainTextEdit* memo)
{
    auto* head = memo->findChild<TapeHead*>("TapeHead", Qt::FindDirectChildrenOnly);
    return head ? head : new TapeHead(memo);
}
}  // namespace

QPlainTextEdit* TMainCalc1::newTapeMemo(QWidget* parent) { return new TapeMemo(parent); }

QString TMainCalc1::TapeMemoText() const
{
    const QTextDocument* doc = TotalStrg->document();
    return tapeTextOf(doc, 0, doc->characterCount() - 1, LineBreak);
}

void TMainCalc1::setupTape()
{
    TapeHead* head = tapeHead(TotalStrg);
    // The memo takes its size now, before any text: a width first known when the window
    // shows would lay out every tape line then, and a long tape would hold up the window.
    TotalStrg->ensurePolished();
    resizeNow(TotalStrg);
    resizeNow(TotalStrg->viewport());
    connect(TotalStrg, &QPlainTextEdit::textChanged, this, [this, head] {
        if (!tapeSyncing_ && !head->adding()) {
            // The user's edit: lines still waiting for the memo come in first, so that it holds
            // the whole tape, which takes the memo's text before anything reads or changes it.
            if (head->pending()) {
                tapeSyncing_ = true;
                head->finish();
                tapeSyncing_ = false;
            }
            memoEdited_ = true;
        }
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

// The memo follows the tape by changing only its end: a replaced unfinished line is cut from
// the last block and new text appended there, so a long tape is never copied or laid out
// again for one key.
void TMainCalc1::showTape(const TapeChange& change)
{
    const QString& tape = tapeModel.text();
    if (!change.rebuild && change.kept == tapeShownLength_ && tape.size() == tapeShownLength_) return;
    tapeSyncing_ = true;
    TapeHead* head = tapeHead(TotalStrg);
    if (change.rebuild) {
        head->show(tape);
    } else {
        QTextCursor cur(TotalStrg->document());
        cur.movePosition(QTextCursor::End);
        const int cut = tapeShownLength_ - change.kept;
        // A cut reaching past the shown tail needs the older lines in place first.
        if (head->pending() && cut >= cur.position()) head->finish();
        if (cut > 0) {
            cur.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, cut);
            cur.removeSelectedText();
        }
        insertTape(cur, QStringView(tape).sliced(change.kept), false);
    }
    tapeShownLength_ = int(tape.size());
    tapeSyncing_ = false;
    TotalStrg_Change();
}

void TMainCalc1::CompleteTapeMemo() { tapeHead(TotalStrg)->finish(); }

void TMainCalc1::PushTapeEdit()
{
    if (!memoEdited_) return;
    memoEdited_ = false;
    tapeModel.editInMemo(TapeMemoText());
    tapeShownLength_ = int(tapeModel.text().size());
}

QString TMainCalc1::TapeText()
{
    PushTapeEdit();
    return tapeModel.text();
}

void TMainCalc1::ShowTapeAnew()
{
    memoEdited_ = false;
    showTape(tapeModel.takeChange());
}

void TMainCalc1::SetTapeText(const QString& text)
{
    tapeModel.load(text.toUtf8());
    ShowTapeAnew();
}

void TMainCalc1::ClearTape()
{
    PushTapeEdit();
    tapeModel.clear();
    ShowTapeAnew();
}
