/*
 * Shared helpers for the asset-generator programs. run starts a GUI application, because font
 * rendering needs one, and then calls the program's body with the output folder. The body paints
 * pictures on canvas() images or builds sounds with tone(), and writes them through saveImage or
 * saveWav. Both writers first pass the relative path through prepare, which creates any missing
 * folders. Images are saved as JPEG or 24-bit BMP depending on the file's extension.
 */
#include "assets/common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/pictures.h"

namespace gen {

// Joins the folder and relative path with "/" and creates the parent folders; a folder that cannot
// be made only shows up when the file is written.
static QString prepare(const QString& outDir, const QString& relPath)
{
    const QString path = outDir + "/" + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

bool saveImage(const QString& outDir, const QString& relPath, const QImage& image)
{
    const QString path = prepare(outDir, relPath);
    QString err;
    // The extension test ignores case, so "a.JPG" is saved as JPEG at quality 90; any other name,
    // ".png" included, is written as a 24-bit BMP.
    const bool ok = relPath.endsWith(".jpg", Qt::CaseInsensitive) ? saveJpeg(image, path, 90, &err) : saveBmp24(image, path, &err);
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(err));
    return ok;
}

bool saveWav(const QString& outDir, const QString& relPath, const QVector<float>& samples, int rate)
{
    QFile f(prepare(outDir, relPath));
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Writes integers byte by byte, least significant first, which is the WAV little-endian layout
    // whatever the host's byte order.
    auto u32 = [&](quint32 v) { char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; f.write(b, 4); };
    auto u16 = [&](quint16 v) { char b[2] = {char(v), char(v >> 8)}; f.write(b, 2); };
    // Two bytes per sample. The RIFF size is 36 + data: 4 for "WAVE", 24 for the fmt chunk and 8
    // for the data header. For example, 22050 samples give 44100 data bytes and a RIFF size of
    // 44136.
    const quint32 dataBytes = quint32(samples.size()) * 2;
    f.write("RIFF", 4); u32(36 + dataBytes); f.write("WAVE", 4);
    // fmt chunk: size 16, PCM format 1, one channel, the sample rate, byte rate rate*2, block
    // align 2, 16 bits per sample.
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    f.write("data", 4); u32(dataBytes);
    // Samples are clamped to -1..1 and scaled by 32000: 0.5 becomes 16000, and -1 becomes -32000,
    // written as the unsigned bit pattern 33536.
    for (float s : samples) u16(quint16(qint16(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000))));
    return f.error() == QFile::NoError;
}

// n = seconds*rate, truncated. The frequency moves linearly from f0 to f1 as t runs over [0, 1),
// and the phase is accumulated sample by sample so the sweep has no jumps.
QVector<float> tone(double f0, double f1, double seconds, int rate, double volume)
{
    const int n = int(seconds * rate);
    QVector<float> out(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const double f = f0 + (f1 - f0) * t;
        phase += 2 * std::numbers::pi * f / rate;
        // The envelope rises over the first 5% (t*20 reaches 1 at t = 0.05), holds at 1, and falls
        // over the last 12.5% ((1-t)*8 drops below 1 after t = 0.875).
        const double env = std::min(1.0, std::min(t * 20, (1 - t) * 8));
        out[i] = float(volume * env * std::sin(phase));
    }
    return out;
}

QImage canvas(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Without an output folder it prints usage and returns 2; otherwise it returns 0 when the body
// succeeds and 1 when it fails.
int run(int argc, char** argv, bool (*body)(const QString& outDir))
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    return body(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

}  // namespace gen
