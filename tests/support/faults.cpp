/*
 * Makes writes fail for real. WriteLimit lowers this process's file size limit and ignores
 * SIGXFSZ; its destructor restores both. SmallDisk makes a temporary folder and, for root only,
 * mounts a tmpfs of the given size on it; fill() then uses up its free space, and the destructor
 * unmounts and removes the folder.
 */
#include "tests/support/faults.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

WriteLimit::WriteLimit(qint64 bytes)
{
    // Past the limit the kernel signals SIGXFSZ, which would end the process: ignored, the
    // write fails with EFBIG instead.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lim = old_;
    // Only the soft limit changes and the hard limit stays, so the destructor can raise it back.
    lim.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &lim);
}

WriteLimit::~WriteLimit()
{
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

SmallDisk::SmallDisk(int kilobytes)
{
    // The process id in the name keeps two test processes from sharing one disk.
    path_ = QDir::tempPath() + "/ostrel-disk-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(path_);
    // Without root the folder exists but nothing is mounted, so ok() is false.
    if (geteuid() != 0) return;
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", "size=" + QString::number(kilobytes) + "k", "tmpfs", path_});
    // Counts as mounted only when mount ends normally with exit code 0 within 10 seconds.
    mounted_ = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
}

SmallDisk::~SmallDisk()
{
    if (mounted_) {
        QProcess umount;
        umount.start("umount", {path_});
        umount.waitForFinished(10000);
    }
    QDir().rmdir(path_);
}

bool SmallDisk::fill() const
{
    const QByteArray name = QFile::encodeName(path_ + "/filler");
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const QByteArray block(512, 'f');
    bool full = false;
    // At most 65536 blocks of 512 bytes are written before giving up.
    for (int i = 0; i < 1 << 16 && !full; ++i) {
        ssize_t chunk = block.size();
        // Down to single bytes, so not one byte is left.
        while (chunk > 0) {
            if (::write(fd, block.constData(), size_t(chunk)) == chunk) break;
            // On ENOSPC the chunk halves (512, 256, ... 1, 0); a chunk of 0 means not even one
            // byte fit, which makes full true. Any other error leaves the chunk above 0.
            if (errno == ENOSPC) chunk /= 2;
            else break;
        }
        full = chunk == 0;
    }
    ::close(fd);
    return full;
}
