// The tape file: read from its end at start, the lines the memo does not show left in it;
// written whole at exit, never over a file that changed since it was read or last written.
#include "app/MainCalc.h"
#include "platform/filenames.h"

void TMainCalc1::LoadTape(const QString& path, const QByteArray& tail, const FileHead& older)
{
    bool olderEndsLine = true;
    const qint64 olderLines = older.size() > 0 ? older.countLines(&olderEndsLine) : 0;
    tapeModel.load(tail, older, olderLines, olderEndsLine);
    tapeModel.fileIs(path, older.source());
    ShowTapeAnew();
}

QString TMainCalc1::TapeStartNote() const
{
    const qint64 lines = tapeModel.unshownLines();
    if (lines == 0) return {};
    return lines == 1 ? QStringLiteral("1 older line stays in TotalStr.dat unshown")
                      : QString::number(lines) + " older lines stay in TotalStr.dat unshown";
}

bool TMainCalc1::SaveTape(QString* error)
{
    PushTapeEdit();
    const QString path = tapeModel.fileName();
    WriteCheck check;
    check.expected = tapeModel.fileAsKnown();
    if (writeWholeFile(path, tapeModel.olderPart(), tapeModel.bytesAfterOlder(), error, &check)) {
        tapeModel.fileIs(path, check.written);
        return true;
    }
    if (check.found == WriteCheck::Failed) return false;
    // The file is not the one this run read or wrote, or its older lines cannot be copied: it
    // is left as it is, and the whole tape goes to a new file beside it.
    const qint64 olderLines = tapeModel.unshownLines();
    QString beside;
    WriteCheck written;
    bool saved = writeNewFileBeside(path, tapeModel.olderPart(), tapeModel.bytesAfterOlder(), &beside, &written, error);
    bool olderLost = false;
    if (!saved && written.found == WriteCheck::OlderPartLost) {
        olderLost = true;
        tapeModel.loseOlderPart();
        saved = writeNewFileBeside(path, FileHead(), tapeModel.bytesAlone(), &beside, &written, error);
    }
    if (!saved) return false;
    tapeModel.fileIs(beside, written.written);
    const QString file = fileNameShown(path);
    QString told = "The tape was saved as " + fileNameShown(beside) + ": ";
    if (check.found == WriteCheck::FileChanged) {
        told += file + " was changed while the program ran and is left as it is.";
        if (olderLost && olderLines > 0)
            told += " The " + QString::number(olderLines) + " older lines it held at start went with the change.";
    } else {
        told += "the " + QString::number(olderLines) + " older lines of " + file +
                " could not be copied, and it is left as it is, with them.";
    }
    platform.showMessage(told);
    return true;
}
