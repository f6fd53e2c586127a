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

// The memo's text for whole tape lines (each ended by CR LF): the last break of every
// kLinesPerParagraph lines, and the last one of all, ends a paragraph.
QString groupedLines(const QString& lines)
{
    QString text;
    text.reserve(lines.size());
    const QChar* p = lines.constData();
    const qsizetype n = lines.size();
    qsizetype start = 0;
    int count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != u'\r' && p[i] != u'\n') continue;
        text.append(p + start, i - start);
        if (p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
        start = i + 1;
        const bool last = start == n;
        text.append(++count % kLinesPerParagraph == 0 || last ? QChar(u'\n') : QChar(QChar::LineSeparator));
    }
    text.append(p + start, n - start);
    return text;
}

// A line separator the tape's text holds in a line, or that was typed or pasted, carries this
// mark; the others the memo holds are its own, put between lines grouped to a paragraph.
constexpr int KeptSeparator = QTextFormat::UserProperty + 1;

QTextCharFormat keptSeparator()
{
    QTextCharFormat mark;
    mark.setProperty(KeptSeparator, true);
    return mark;
}

void markAt(QTextDocument* doc, int at)
{
    QTextCursor c(doc);
    c.setPosition(at);
    c.setPosition(at + 1, QTextCursor::KeepAnchor);
    c.mergeCharFormat(keptSeparator());
}

// Marks the line separators of tape text that went into the memo at `at`: each line break
// of the text is one character there, every other character itself.
void markSeparatorsOf(QTextDocument* doc, int at, QStringView tape)
{
    if (!tape.contains(QChar::LineSeparator)) return;
    for (qsizetype i = 0; i < tape.size(); ++i, ++at) {
        if (tape[i] == u'\r' && i + 1 < tape.size() && tape[i + 1] == u'\n') ++i;
        else if (tape[i] == QChar::LineSeparator) markAt(doc, at);
    }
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

// The tape memo: what is pasted or dropped into it keeps its line separators.
class TapeMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        const int from = textCursor().selectionStart();
        QPlainTextEdit::insertFromMimeData(source);
        const int to = textCursor().position();
        QTextDocument* doc = document();
        QTextCursor marks(doc);
        bool joined = false;
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
            const QString text = b.text();
            for (qsizetype i = text.indexOf(QChar::LineSeparator); i >= 0; i = text.indexOf(QChar::LineSeparator, i + 1)) {
                const int at = b.position() + int(i);
                if (at < from || at >= to) continue;
                // Part of the paste: one step to undo.
                if (!joined) marks.joinPreviousEditBlock();
                joined = true;
                markAt(doc, at);
            }
        }
        if (joined) marks.endEditBlock();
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
            setMemoText(memo_, tape);
            markSeparatorsOf(memo_->document(), 0, tape);
            return;
        }
        ++cut;  // the tail starts after the line break
        setMemoText(memo_, groupedLines(tape.mid(cut)));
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

    // Word wrap again once the memo no longer holds such a long line.
    void relaxWrap()
    {
        if (memo_->wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere && memo_->document()->isEmpty())
            memo_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
            const int at = start.position();
            // In the plain format, not in that of a marked separator the memo may start with.
            start.insertText(groupedLines(head_.sliced(from, to - from)), QTextCharFormat());
            markSeparatorsOf(doc, at, QStringView(head_).sliced(from, to - from));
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
    // As typed, no-break spaces and all; the memo's own separators and paragraph ends are the
    // tape's line breaks.
    QString text;
    const QTextBlock first = TotalStrg->document()->begin();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (b != first) text += LineBreak;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            if (part.charFormat().boolProperty(KeptSeparator)) text += part.text();
            else text += part.text().replace(QChar::LineSeparator, LineBreak);
        }
    }
    return text;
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
        // A tape emptied (CLR, "CLS", every line deleted) is emptied whole: the older lines
        // the tape file holds beyond those shown go as well.
        if (TotalStrg->document()->isEmpty()) TapeOlderLines = FileHead();
        if (!tapeSyncing_ && !head->adding()) {
            // Someone else changed the memo while older lines still wait: emptied, it drops
            // them; edited, it gets them first, so the memo holds the whole tape again.
            if (head->pending()) {
                tapeSyncing_ = true;
                if (TotalStrg->document()->isEmpty()) head->drop();
                else head->finish();
                tapeSyncing_ = false;
            }
            tapeExternal_ = true;
        }
        head->relaxWrap();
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
void TMainCalc1::showTape(const TapeChange& change)
{
    const QString& tape = calcEngine.Tape();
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
        const int at = cur.position();
        cur.insertText(tape.mid(change.kept), QTextCharFormat());
        markSeparatorsOf(TotalStrg->document(), at, QStringView(tape).sliced(change.kept));
    }
    tapeShownLength_ = tape.size();
    tapeSyncing_ = false;
    TotalStrg_Change();
}

void TMainCalc1::CompleteTapeMemo() { tapeHead(TotalStrg)->finish(); }

QString TMainCalc1::TapeText()
{
    if (tapeExternal_) {
        // The memo was edited: the engine takes its text, which the memo already shows.
        calcEngine.SetTape(TapeMemoText());
        tapeShownLength_ = calcEngine.Tape().size();
        tapeExternal_ = false;
    }
    return calcEngine.Tape();
}

void TMainCalc1::SetTapeText(const QString& text)
{
    tapeExternal_ = false;
    showTape(calcEngine.SetTape(text));
}
