#pragma once
// Builds the program's windows for a test: a fresh program folder (with or without the
// data files), the recording fake platform, and fast timers.
#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "app/MainCalc.h"
#include "app/program.h"
#include "platform/platform.h"

struct Harness {
    enum Data { WithData, Empty };
    explicit Harness(Data data = WithData, int timer1Interval = 1, int timer2Interval = 1000);
    // Puts a file into the program folder before start() (relative path, bytes).
    void writeFile(const QString& relPath, const QByteArray& bytes);
    QByteArray readFile(const QString& relPath) const;
    // Creates the windows as the program does; returns the main window.
    TMainCalc1* start();
    QString folder() const { return dir.path() + "/"; }

    QTemporaryDir dir;
    FakePlatform platform;
    MainOptions options;
    ProgramWindows windows;
    TMainCalc1* main = nullptr;
};

// Whether a button shows a picture file as its glyph: the picture's own pixels, and the
// button itself where the picture has the colour of its bottom-left pixel.
bool glyphShows(const QAbstractButton* button, const QImage& picture);

// Copies the built data files (pictures, glyphs, sounds, help) into a folder.
void copyDataFiles(const QString& toFolder);
