#include "platform/filestore.h"
#include "platform/filenames.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void report(QString* error, const QString& text)
{
    if (error) *error = text;
}

QString systemReason() { return QString::fromLocal8Bit(strerror(errno)); }

FileIdentity identityFrom(const struct stat& st)
{
    FileIdentity id;
    id.exists = true;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}
}  // namespace

FileIdentity identityOf(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(fileNameBytes(path).constData(), &st) != 0) return {};
    return identityFrom(st);
}

bool isRegularFile(const QString& path)
{
    if (path.isEmpty()) return false;
    struct stat st {};
    return ::stat(fileNameBytes(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool nameExists(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(fileNameBytes(path).constData(), &st) == 0;
}

bool mayWriteTo(const QString& path)
{
    if (path.isEmpty()) return false;
    struct stat st {};
    const QByteArray name = fileNameBytes(path);
    if (::lstat(name.constData(), &st) != 0) return errno == ENOENT;
    // Links are followed to what they lead to: that is what the rename would replace.
    return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool checkWriteTarget(const QString& path, QString* error)
{
    if (mayWriteTo(path)) return true;
    report(error, "Cannot create file \"" + fileNameShown(path) + "\". It is not a regular file.");
    return false;
}

namespace {
// Opens a regular file for reading without waiting, so a FIFO put in the file's place cannot
// hang the reader; the checks are made on what was actually opened. False when refused.
bool openRegular(const QString& path, QFile& file, struct stat* st, QString* error, qint64 maxBytes, bool sizeLimited)
{
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        report(error, "Cannot open " + fileNameShown(path) + ": " + systemReason());
        return false;
    }
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        report(error, fileNameShown(path) + " is not a regular file");
        return false;
    }
    if (sizeLimited && qint64(st->st_size) > maxBytes) {
        ::close(fd);
        report(error, fileNameShown(path) + " is too large (" + QString::number(qint64(st->st_size)) + " bytes)");
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        report(error, "Cannot read " + fileNameShown(path) + ": " + file.errorString());
        return false;
    }
    return true;
}
}  // namespace

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error, qint64 maxBytes)
{
    bytes->clear();
    struct stat st {};
    QFile file;
    if (!openRegular(path, file, &st, error, maxBytes, true)) return false;
    // Sized by what the file holds now: asking for the limit would reserve that much memory
    // for every small file.
    *bytes = file.read(std::min(maxBytes, qint64(st.st_size)) + 1);
    // A file that grew since is read on, still only up to the limit.
    while (file.error() == QFileDevice::NoError && bytes->size() > qint64(st.st_size) && bytes->size() <= maxBytes) {
        const QByteArray more = file.read(std::min<qint64>(qint64(1) << 20, maxBytes + 1 - bytes->size()));
        if (more.isEmpty()) break;
        *bytes += more;
    }
    if (file.error() != QFileDevice::NoError) {
        report(error, "Cannot read " + fileNameShown(path) + ": " + file.errorString());
        bytes->clear();
        return false;
    }
    if (bytes->size() > maxBytes) {
        report(error, fileNameShown(path) + " is too large");
        bytes->clear();
        return false;
    }
    return true;
}

namespace {
// Counts into `ends` the line ends (CR LF, LF or a lone CR) of p[0] to p[n - 1], stopping at the
// one that makes `wanted`; returns how many bytes that took. `afterCr` carries a CR across calls.
qint64 takeLineEnds(const char* p, qint64 n, qint64 wanted, qint64* ends, bool* afterCr)
{
    for (qint64 i = 0; i < n; ++i) {
        const char c = p[i];
        // The LF of a CR LF belongs to the line its CR ended.
        if (c == '\r' || (c == '\n' && !*afterCr)) ++*ends;
        *afterCr = c == '\r';
        if (*ends == wanted) return i + 1;
    }
    return n;
}
}  // namespace

bool readLeadingLines(const QString& path, int lines, QByteArray* bytes, QString* error, qint64 maxBytes)
{
    bytes->clear();
    struct stat st {};
    QFile file;
    if (!openRegular(path, file, &st, error, maxBytes, false)) return false;
    // Where the lines end is found first, keeping nothing: a file refused for its size costs
    // no memory, and one that is taken is read into a buffer of its exact size.
    qint64 length = 0;
    qint64 ends = 0;
    bool afterCr = false;
    char chunk[64 * 1024];
    while (ends < lines) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got <= 0) break;
        const qint64 used = takeLineEnds(chunk, got, lines, &ends, &afterCr);
        if (length + used > maxBytes) {
            report(error, fileNameShown(path) + " is too large");
            return false;
        }
        length += used;
    }
    if (file.error() == QFileDevice::NoError && file.seek(0)) *bytes = file.read(length);
    if (file.error() != QFileDevice::NoError) {
        report(error, "Cannot read " + fileNameShown(path) + ": " + file.errorString());
        bytes->clear();
        return false;
    }
    return true;
}

namespace {
// Every byte of the buffer into the descriptor, across short writes and interruptions.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qint64>(left, qint64(1) << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// The file a write to the name replaces: what a link leads to, else the name itself.
QByteArray replacedFile(const QByteArray& name)
{
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    char* real = ::realpath(name.constData(), nullptr);
    if (!real) return name;
    const QByteArray target(real);
    std::free(real);
    return target;
}

// A new file beside the target, for it alone: a fresh name, opened only if nothing goes by it.
// The name is short and of its own length, so a target of the longest name the file system
// takes still gets one. An existing file's permissions are taken over once it is written; a
// new one gets the usual.
int createBeside(const QByteArray& target, bool replacing, QByteArray* created)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = folder + '.';
        for (int k = 0; k < 8; ++k) name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST) {
            *created = name;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The first `length` bytes of a file into a descriptor, a chunk at a time.
bool copyStart(QFile& from, qint64 length, int to, QString* error)
{
    if (!from.seek(0)) {
        report(error, from.errorString());
        return false;
    }
    for (qint64 left = length; left > 0;) {
        const QByteArray chunk = from.read(std::min<qint64>(left, qint64(1) << 20));
        if (chunk.isEmpty()) {
            report(error, from.error() != QFileDevice::NoError ? from.errorString() : "The old file has grown shorter.");
            return false;
        }
        if (!writeAll(to, chunk)) {
            report(error, systemReason());
            return false;
        }
        left -= chunk.size();
    }
    return true;
}
}  // namespace

namespace {
// Where the byte last stands in p[from] to p[to - 1], else from - 1. Searched a window at a
// time: memrchr stops at its hit, but a checked build reads the whole range it is handed.
qint64 lastByteBefore(const char* p, char byte, qint64 from, qint64 to)
{
    constexpr qint64 Window = 4096;
    for (qint64 hi = to; hi > from;) {
        const qint64 lo = std::max(from, hi - Window);
        if (const void* hit = ::memrchr(p + lo, byte, size_t(hi - lo))) return static_cast<const char*>(hit) - p;
        hi = lo;
    }
    return from - 1;
}
}  // namespace

bool readTrailingLines(const QString& path, int lines, qint64 maxLineBytes, QByteArray* bytes, FileHead* head,
                       QString* error, qint64 maxBytes)
{
    bytes->clear();
    *head = FileHead();
    struct stat st {};
    auto file = std::make_shared<QFile>();
    if (!openRegular(path, *file, &st, error, maxBytes, false)) return false;
    const qint64 size = st.st_size;
    const auto failed = [&] {
        report(error, "Cannot read " + fileNameShown(path) + ": " + file->errorString());
        return false;
    };
    // Where the lines start is found first, walking back a chunk at a time through one buffer
    // until no line further back can be taken; then they are read into a buffer of their size.
    qint64 start = size;
    int taken = 0;
    // A line starts at q (0 < q < size) after an LF, or after a CR not followed by an LF.
    const auto takeLineAt = [&](qint64 q) {
        if (start - q > maxLineBytes || size - q > maxBytes) return false;
        start = q;
        return ++taken < lines;
    };
    QByteArray chunk(std::min<qint64>(size, qint64(1) << 20), Qt::Uninitialized);
    bool nextIsLf = false, done = size == 0 || lines <= 0;
    for (qint64 to = size; !done;) {
        const qint64 from = std::max<qint64>(0, to - chunk.size());
        if (!file->seek(from) || file->read(chunk.data(), to - from) != to - from) return failed();
        const char* p = chunk.constData() - from;  // p[k] is the byte at k
        // Line ends are found a block at a time: the newest LF and the newest CR below k.
        qint64 lf = lastByteBefore(p, '\n', from, to), cr = lastByteBefore(p, '\r', from, to);
        for (qint64 k = to - 1; !done;) {
            if (cr == k && nextIsLf) cr = lastByteBefore(p, '\r', from, cr);  // the CR of a CR LF ends no line
            const qint64 end = std::max(lf, cr);
            // The bytes above that end (down to the block's start) lie in the line being taken:
            // the lowest of them decides whether it grows too long or takes the tail past the cap.
            const qint64 lowest = std::max(end + 1, from);
            if (lowest <= k && (start - lowest > maxLineBytes || size - lowest > maxBytes)) {
                done = true;
                break;
            }
            if (end < from) {
                if (lowest <= k) nextIsLf = false;
                break;
            }
            if (end + 1 < size) done = !takeLineAt(end + 1);
            nextIsLf = p[end] == '\n';
            if (end == lf) lf = lastByteBefore(p, '\n', from, lf);
            else cr = lastByteBefore(p, '\r', from, cr);
            k = end - 1;
        }
        if (!done && from == 0) {
            takeLineAt(0);
            done = true;
        }
        to = from;
    }
    *bytes = QByteArray(size - start, Qt::Uninitialized);
    if (!file->seek(start) || file->read(bytes->data(), bytes->size()) != bytes->size()) {
        bytes->clear();
        return failed();
    }
    head->file_ = std::move(file);
    head->size_ = start;
    head->source_ = identityFrom(st);
    return true;
}

bool FileHead::unchanged() const
{
    struct stat st {};
    if (!file_ || ::fstat(file_->handle(), &st) != 0) return false;
    const FileIdentity now = identityFrom(st);
    return now.size == source_.size && now.modified == source_.modified;
}

qint64 FileHead::countLines(bool* endsLine) const
{
    *endsLine = true;
    if (size_ <= 0 || !file_ || !file_->seek(0)) return 0;
    qint64 lines = 0;
    bool afterCr = false;
    char last = '\n';
    char chunk[64 * 1024];
    for (qint64 left = size_; left > 0;) {
        const qint64 got = file_->read(chunk, std::min<qint64>(left, qint64(sizeof chunk)));
        if (got <= 0) break;
        takeLineEnds(chunk, got, std::numeric_limits<qint64>::max(), &lines, &afterCr);
        last = chunk[got - 1];
        left -= got;
    }
    *endsLine = last == '\r' || last == '\n';
    return *endsLine ? lines : lines + 1;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeWholeFile(path, FileHead(), bytes, error);
}

namespace {
// The target is what a checked save expects: the file last read or written there, or nothing.
bool targetAsExpected(const QByteArray& target, const WriteCheck& check)
{
    struct stat st {};
    if (::stat(target.constData(), &st) != 0) return errno == ENOENT;
    return check.expected.exists && identityFrom(st) == check.expected;
}

// What a checked save found, with its message.
bool found(WriteCheck* check, WriteCheck::Found kind, QString* error, const QString& text)
{
    if (check) check->found = kind;
    report(error, text);
    return false;
}
}  // namespace

bool writeWholeFile(const QString& path, const FileHead& head, const QByteArray& bytes, QString* error,
                    WriteCheck* check)
{
    if (check) check->found = WriteCheck::Failed;
    // The rename below would put a regular file in place of a FIFO or a device, or of what a
    // link leads to: such a name is refused before and once more just before the rename.
    if (!checkWriteTarget(path, error)) return false;
    // Written by the name's own bytes, so a name held as raw bytes is the file it was read from.
    const QString shown = fileNameShown(path);
    const QByteArray target = replacedFile(fileNameBytes(path));
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    // A file the user may not write to is not replaced behind its back.
    if (replacing && ::access(target.constData(), W_OK) != 0) {
        report(error, "Cannot create file \"" + shown + "\". Existing file " + shown + " is not writable");
        return false;
    }
    const QString changed = "The file " + shown + " was changed by another program.";
    if (check && !targetAsExpected(target, *check)) return found(check, WriteCheck::FileChanged, error, changed);
    QByteArray temporary;
    const int fd = createBeside(target, replacing, &temporary);
    if (fd < 0) {
        report(error, "Cannot create file \"" + shown + "\". " + systemReason());
        return false;
    }
    const auto fail = [&](const QString& text) {
        ::close(fd);
        ::unlink(temporary.constData());
        report(error, text);
        return false;
    };
    // The permission bits only: a set-user, set-group or sticky bit on a file now ours would
    // make its bytes a program that runs as us.
    if (replacing && ::fchmod(fd, old.st_mode & 0777) != 0)
        return fail("Cannot create file \"" + shown + "\". " + systemReason());
    // A tape read from its end gets its older lines back first, as they were; a checked save
    // copies none that changed since.
    QString headError;
    if (head.size_ > 0 && head.file_ && check && !head.unchanged()) {
        fail({});
        return found(check, WriteCheck::OlderPartLost, error, "The older part of " + shown + " has changed.");
    }
    if (head.size_ > 0 && head.file_ && !copyStart(*head.file_, head.size_, fd, &headError)) {
        fail({});
        return found(check, check ? WriteCheck::OlderPartLost : WriteCheck::Failed, error,
                     "Cannot write file \"" + shown + "\". " + headError);
    }
    // A full disk shows in the write or only in the sync: the old file is replaced by none
    // but a whole new one.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) return fail("Cannot write file \"" + shown + "\". " + systemReason());
    if (!checkWriteTarget(path, error)) return fail(error ? *error : QString());
    struct stat written {};
    if (check && ::fstat(fd, &written) != 0) return fail("Cannot write file \"" + shown + "\". " + systemReason());
    if (::close(fd) != 0) {
        report(error, "Cannot write file \"" + shown + "\". " + systemReason());
        ::unlink(temporary.constData());
        return false;
    }
    // Looked at once more just before it is replaced: what changed meanwhile stays.
    if (check && !targetAsExpected(target, *check)) {
        ::unlink(temporary.constData());
        return found(check, WriteCheck::FileChanged, error, changed);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        report(error, "Cannot write file \"" + shown + "\". " + systemReason());
        ::unlink(temporary.constData());
        return false;
    }
    if (check) {
        check->found = WriteCheck::Saved;
        check->written = identityFrom(written);
    }
    return true;
}

bool writeNewFileBeside(const QString& path, const FileHead& head, const QByteArray& bytes, QString* created,
                        WriteCheck* check, QString* error)
{
    if (check) check->found = WriteCheck::Failed;
    const QByteArray name = fileNameBytes(path);
    const qsizetype slash = name.lastIndexOf('/');
    qsizetype dot = name.lastIndexOf('.');
    if (dot <= slash + 1) dot = name.size();
    QByteArray chosen;
    int fd = -1;
    // Created only where nothing goes by the name: another's file is never replaced.
    for (int n = 1; n < 1000 && fd < 0; ++n) {
        chosen = name.first(dot) + " (" + QByteArray::number(n) + ")" + name.sliced(dot);
        fd = ::open(chosen.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    const QString shown = fileNameShown(fileNameFromBytes(chosen));
    if (fd < 0) return found(check, WriteCheck::Failed, error, "Cannot create file \"" + shown + "\". " + systemReason());
    const auto fail = [&](WriteCheck::Found kind, const QString& text) {
        ::close(fd);
        ::unlink(chosen.constData());
        return found(check, kind, error, text);
    };
    QString headError;
    if (head.size_ > 0 && (!head.file_ || !head.unchanged() || !copyStart(*head.file_, head.size_, fd, &headError)))
        return fail(WriteCheck::OlderPartLost, "Cannot write file \"" + shown + "\". " + headError);
    struct stat written {};
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0 || ::fstat(fd, &written) != 0)
        return fail(WriteCheck::Failed, "Cannot write file \"" + shown + "\". " + systemReason());
    if (::close(fd) != 0) {
        ::unlink(chosen.constData());
        return found(check, WriteCheck::Failed, error, "Cannot write file \"" + shown + "\". " + systemReason());
    }
    *created = fileNameFromBytes(chosen);
    if (check) {
        check->found = WriteCheck::Saved;
        check->written = identityFrom(written);
    }
    return true;
}

QString runningProgramFolder()
{
    // The kernel's link to the running file has the name's own bytes; Qt's reading of it
    // turns a byte that is no UTF-8 into a character no file has, and then finds nothing.
    QByteArray file(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", file.data(), size_t(file.size()));
    QString folder;
    if (n > 0 && n < file.size()) {
        file.truncate(n);
        const qsizetype slash = file.lastIndexOf('/');
        if (slash >= 0) folder = fileNameFromBytes(QByteArrayView(file).first(slash + 1));
    }
    if (folder.isEmpty()) {
        folder = QCoreApplication::applicationDirPath();
        if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
    }
    // A folder that is not there (or was never found) is none: nothing is read or written beside it.
    struct stat st {};
    if (folder.isEmpty() || ::stat(fileNameBytes(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    return folder;
}
