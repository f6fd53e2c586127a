#pragma once
// Helpers for the data-file painters: each gen_*.cpp program writes its files below the
// folder given as its first argument.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QVector>

namespace gen {
// Writes below the output folder, creating sub-folders; returns false on failure.
bool saveImage(const QString& outDir, const QString& relPath, const QImage& image);  // .jpg via libjpeg (q 90), .bmp 24-bit
// A mono WAV (16-bit PCM, 22050 Hz) from samples in -1..1.
bool saveWav(const QString& outDir, const QString& relPath, const QVector<float>& samples, int rate = 22050);
// A tone sweep from f0 to f1 Hz with a soft envelope.
QVector<float> tone(double f0, double f1, double seconds, int rate = 22050, double volume = 0.5);
// A picture of the size filled with a colour; painter-ready.
QImage canvas(int w, int h, QColor fill);
// Runs `body(outDir)` with a GUI application (fonts need it); returns the exit code.
int run(int argc, char** argv, bool (*body)(const QString& outDir));
}  // namespace gen
