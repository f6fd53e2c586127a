/*
 * TapeModel keeps the shown tape text, the bytes its lines were read as, and the older part still
 * waiting in the file. load() sets these up, and the edit operations change only the text.
 * takeChange() tells the view how much of the text it already shows and whether it must rebuild.
 * On exit the bytes come from bytesAfterOlder() when an older part precedes them, else from
 * bytesAlone().
 */
#include "app/core/tape_model.h"

#include "app/core/tape_limits.h"

void TapeModel::load(QByteArray tail, const FileHead& older, qint64 olderLines, bool olderEndsLine)
{
    older_ = older;
    // With no older part, its line count is zero and it counts as ended, so no line end is added
    // before the text.
    olderLines_ = older.size() > 0 ? olderLines : 0;
    olderEndsLine_ = older.size() == 0 || olderEndsLine;
    qsizetype linesCut = 0;
    bool cutEndsLine = true;
    const qsizetype cut = shownTapeLines(&tail, &text_, &linesCut, &cutEndsLine);
    if (cut > 0) {
        // The bytes cut from the tail now belong to the older part, which stays in the file.
        older_.takeIn(cut);
        olderLines_ += linesCut;
        olderEndsLine_ = cutEndsLine;
    }
    // The file stays open only while lines wait in it.
    if (older_.size() == 0) older_ = FileHead();
    // The tail has already lost the cut lines here, so only the shown lines' bytes are kept.
    asRead_ = KeptLines(tail);
    kept_ = 0;
    rebuild_ = true;
}

void TapeModel::addCalculation(const QString& piece) { text_ += piece; }

void TapeModel::dropUnfinishedLine()
{
    qsizetype n = text_.size();
    while (n > 0 && text_[n - 1] != u'\n') --n;
    // The view's count may not run past the shorter text: "1+\r\n2" (5) becomes "1+\r\n" (4), and
    // kept_ drops to 4.
    kept_ = int(std::min<qsizetype>(kept_, n));
    text_.truncate(n);
}

void TapeModel::clear()
{
    if (!text_.isEmpty()) {
        text_.clear();
        kept_ = 0;
        rebuild_ = true;
    }
    asRead_ = KeptLines();
    loseOlderPart();
}

void TapeModel::editInMemo(const QString& memoText)
{
    text_ = memoText;
    // The memo shows it already.
    kept_ = int(text_.size());
    rebuild_ = false;
}

void TapeModel::loseOlderPart()
{
    older_ = FileHead();
    olderLines_ = 0;
    olderEndsLine_ = true;
}

TapeChange TapeModel::takeChange()
{
    const TapeChange change{kept_, rebuild_};
    // After this the view holds the whole text until the next change.
    kept_ = int(text_.size());
    rebuild_ = false;
    return change;
}

QByteArray TapeModel::bytesAlone() const { return encodeTape(text_, asRead_); }

QByteArray TapeModel::bytesAfterOlder() const
{
    // A line added after a last older line without its end starts a line of its own.
    if (older_.size() > 0 && !olderEndsLine_ && !text_.isEmpty()) return "\r\n" + bytesAlone();
    return bytesAlone();
}

void TapeModel::fileIs(const QString& fileName, const FileIdentity& known)
{
    fileName_ = fileName;
    known_ = known;
}
