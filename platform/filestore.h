#pragma once
// Whole-file reading and writing for every file the program keeps or is handed.
#include <QByteArray>
#include <QString>

// Beyond this a drawing, a settings or tape file, a text or a picture is refused unread.
constexpr qint64 MaxFileBytes = qint64(256) * 1024 * 1024;

// True only for a regular file (or a link to one): a folder, a device or a FIFO is none.
bool isRegularFile(const QString& path);
// True when anything at all goes by the name: a file, a folder, a device, a FIFO, a link
// (one that leads nowhere too).
bool nameExists(const QString& path);
// Whether a save may go to the name: one that nothing goes by yet, or a regular file (also
// behind links). Never a FIFO, a device, a folder or a link that leads nowhere.
bool mayWriteTo(const QString& path);
// mayWriteTo, with the message every save gives for a name it refuses in `error`.
bool checkWriteTarget(const QString& path, QString* error);

// Reads a regular file of at most maxBytes whole. False, with the reason in `error`, for a
// missing or unreadable file, anything that is not a regular file, and a file too large.
bool readWholeFile(const QString& path, QByteArray* bytes, QString* error = nullptr, qint64 maxBytes = MaxFileBytes);

// Reads the start of a regular file up to its first `lines` line ends (CR LF, LF or a lone CR),
// or the whole of a shorter file; what lies beyond is never read. Refused like readWholeFile,
// and when maxBytes pass before that many lines.
bool readLeadingLines(const QString& path, int lines, QByteArray* bytes, QString* error = nullptr,
                      qint64 maxBytes = MaxFileBytes);

// Writes the bytes beside the old file and renames them over it only once every byte has
// been flushed and synced without error; on any failure the old file stays whole. A name
// that mayWriteTo refuses is left as it is and the write fails.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The folder of the running program followed by "/", found by the bytes of its name wherever
// it lies (a name that is no UTF-8 too); empty when the program's file cannot be found.
QString runningProgramFolder();
