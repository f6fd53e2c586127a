#pragma once
// Real failures on demand for the file writers.
#include <QString>
#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process may grow past `bytes`: every write beyond fails as
// on a full disk, inside the real writers, whichever file they write.
class WriteLimit {
public:
    explicit WriteLimit(qint64 bytes);
    ~WriteLimit();
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A real small file system (tmpfs) mounted on a fresh folder; ok() is false where the
// machine gives no mount rights, and the test should skip.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    bool ok() const { return mounted_; }
    QString folder() const { return path_ + "/"; }
    // Fills what is left of the disk; true when it is full.
    bool fill() const;

private:
    QString path_;
    bool mounted_ = false;
};
