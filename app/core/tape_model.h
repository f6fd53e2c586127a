#pragma once
// The calculation tape, owned in one place: what the tape file had (its older lines, left in
// the file, and the lines shown, with the bytes they were read as), what this run added or
// changed, and what the exit writes. The memo is a view of it; each change is one operation.
#include <QByteArray>
#include <QString>

#include "app/core/settings_codec.h"
#include "platform/filestore.h"

class TapeModel {
public:
    // The tape file's end as read at start (`tail`), after `older`, the part of the file before
    // it that the read left out: `olderLines` lines, the last one ended or not. The tail's lines
    // up to its newest one too long to show join the older part; the rest is the text shown.
    void load(QByteArray tail, const FileHead& older = FileHead(), qint64 olderLines = 0, bool olderEndsLine = true);

    // The lines shown and added, each ended by CR LF but an unfinished last one.
    const QString& text() const { return text_; }
    // The lines kept in the file ahead of the text, which the exit writes back as they are.
    qint64 unshownLines() const { return olderLines_; }
    const FileHead& olderPart() const { return older_; }

    // A calculation's piece of a line: an operand and its sign, or the rest of the line.
    void addCalculation(const QString& piece);
    // The unfinished last line goes (an operator replaced, a calculation that failed).
    void dropUnfinishedLine();
    // CLR and "CLS": the whole tape goes, the older lines in the file too.
    void clear();
    // The memo edited by the user: its whole text, lines ended by CR LF. Never the older lines.
    void editInMemo(const QString& memoText);
    // The older part can no longer be read from the file: what the exit writes goes without it.
    void loseOlderPart();

    // What changed since the view last asked.
    TapeChange takeChange();

    // The bytes written after the older part: each line with the bytes it was read as, and a
    // line end first where the older part ends in a line without one.
    QByteArray bytesAfterOlder() const;
    // The same for a file without the older part.
    QByteArray bytesAlone() const;

    // The file the tape goes to and what it was when last read or written there.
    const QString& fileName() const { return fileName_; }
    const FileIdentity& fileAsKnown() const { return known_; }
    void fileIs(const QString& fileName, const FileIdentity& known);

private:
    QString text_;
    KeptLines asRead_;          // the shown lines' bytes
    FileHead older_;            // held only while older lines wait in the file
    qint64 olderLines_ = 0;
    bool olderEndsLine_ = true;
    int kept_ = 0;
    bool rebuild_ = false;
    QString fileName_;
    FileIdentity known_;
};
