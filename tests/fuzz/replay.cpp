// Runs a fuzz harness once on every file of the folders (or files) named on the command line:
// the normal build compiles each harness with this and replays its corpus as a test.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(path);
        if (info.isFile()) {
            files << path;
            continue;
        }
        if (!info.isDir()) {
            std::fprintf(stderr, "seed folder %s is missing\n", qPrintable(path));
            return 1;
        }
        // Every seed counts, hidden ones and those in subfolders too; each folder must hold one,
        // or it would pass without testing anything.
        QStringList found;
        QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) found << it.next();
        if (found.isEmpty()) {
            std::fprintf(stderr, "seed folder %s holds no seeds\n", qPrintable(path));
            return 1;
        }
        files << found;
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "no seed folder named\n");
        return 1;
    }
    files.sort();
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            return 1;
        }
        const QByteArray bytes = f.readAll();
        std::printf("%s\n", qPrintable(file));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    std::printf("%lld files replayed\n", static_cast<long long>(files.size()));
    return 0;
}
