#pragma once
// Whole-file reading and writing for every file the program keeps or is handed.
#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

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

// Which file a name stands for, and as what: its device and inode, its size and the time it
// was last written. Two looks at a name that give the same identity found the same bytes.
struct FileIdentity {
    bool exists = false;
    quint64 device = 0, inode = 0;
    qint64 size = 0, modified = 0;  // bytes; nanoseconds since the epoch
    bool operator==(const FileIdentity&) const = default;
};
// What goes by the name now, links followed; `exists` false when nothing does.
FileIdentity identityOf(const QString& path);

// What a save of a file that others may change must find, and what it found: the file as this
// program last read or wrote it (or nothing by the name), and the file the save left.
struct WriteCheck {
    FileIdentity expected;
    enum Found { Saved, Failed, FileChanged, OlderPartLost } found = Failed;
    FileIdentity written;
};

// The start of a file that a read left out, to be written back unchanged ahead of new bytes.
// Its bytes come from the file as it was opened for the read, which stays open meanwhile:
// a file put in its place since, by a save or by anyone else, does not change them.
class FileHead {
public:
    qint64 size() const { return size_; }
    // The next `bytes` bytes of the file belong to the head as well: read, but left out too.
    void takeIn(qint64 bytes) { size_ += bytes; }
    // The file as it was when opened for the read.
    const FileIdentity& source() const { return source_; }
    // Whether the file still has the size and time of last write it had then.
    bool unchanged() const;
    // The head's lines (CR LF, LF or a lone CR ends one, and a last one without an end counts),
    // read from the file; `endsLine` tells whether its last byte ends a line.
    qint64 countLines(bool* endsLine) const;

private:
    friend bool readTrailingLines(const QString&, int, qint64, QByteArray*, FileHead*, QString*, qint64);
    friend bool writeWholeFile(const QString&, const FileHead&, const QByteArray&, QString*, WriteCheck*);
    friend bool writeNewFileBeside(const QString&, const FileHead&, const QByteArray&, QString*, WriteCheck*,
                                   QString*);
    std::shared_ptr<QFile> file_;
    qint64 size_ = 0;
    FileIdentity source_;
};

// Reads the end of a regular file: its last `lines` lines (CR LF, LF or a lone CR ends one, a
// last line without an end counts), fewer when they would pass maxBytes, and none from the
// newest line on that is longer than maxLineBytes, its line end counted. What lies before them
// is never read and goes into `head`. Refused like readWholeFile, though never for its size.
bool readTrailingLines(const QString& path, int lines, qint64 maxLineBytes, QByteArray* bytes, FileHead* head,
                       QString* error = nullptr, qint64 maxBytes = MaxFileBytes);

// Writes the bytes beside the old file and renames them over it only once every byte has
// been flushed and synced without error; on any failure the old file stays whole. A name
// that mayWriteTo refuses is left as it is and the write fails.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same, with the head's bytes written first. With a check, a target that is no longer the
// file expected (nor gone) is left as it is (FileChanged), and so is one whose head can no
// longer be copied as it was read (OlderPartLost).
bool writeWholeFile(const QString& path, const FileHead& head, const QByteArray& bytes, QString* error = nullptr,
                    WriteCheck* check = nullptr);

// Writes the head's bytes and then `bytes` to a new file beside `path`, under its name with
// " (1)", " (2)" ... before the extension, the first that nothing goes by: no file is
// replaced. The name taken goes to `created`; a head that cannot be copied as it was read
// fails the write (OlderPartLost).
bool writeNewFileBeside(const QString& path, const FileHead& head, const QByteArray& bytes, QString* created,
                        WriteCheck* check, QString* error = nullptr);

// The folder of the running program followed by "/", found by the bytes of its name wherever
// it lies (a name that is no UTF-8 too); empty when the program's file cannot be found.
QString runningProgramFolder();
