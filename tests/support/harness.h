#pragma once
// Builds the program's windows for a test: a fresh program folder (with or without the
// data files), the recording fake platform, and fast timers.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "app/MainCalc.h"
#include "app/program.h"
#include "tests/support/fake_platform.h"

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

// The program's windows on a platform of the caller's choice (the desktop's own, or the
// fake), in a fresh empty program folder, with fast timers.
template <class PlatformType>
struct ProgramOn {
    QTemporaryDir dir;
    PlatformType platform;
    ProgramWindows windows;
    TMainCalc1* m = nullptr;
    ProgramOn()
    {
        MainOptions options;
        options.programFolder = dir.path() + "/";
        options.timer1Interval = 1;
        windows = createProgramWindows(platform, options);
        m = windows.main.get();
    }
};

// This program started anew as the calculator is, in a test program copied into a folder and
// run there: its windows on the recording fake platform, in the folder it lies in, with fast
// timers.
struct ProgramCopy {
    ProgramCopy(int& argc, char** argv);
    QApplication app;
    FakePlatform platform;
    ProgramWindows windows;
    TMainCalc1* m = nullptr;
};

// A whole file's bytes (empty when it cannot be read), and a file written whole.
QByteArray fileBytes(const QString& path);
bool putFileBytes(const QString& path, const QByteArray& bytes);

// Whether a button shows a picture file as its glyph: the picture's own pixels, and the
// button itself where the picture has the colour of its bottom-left pixel.
bool glyphShows(const QAbstractButton* button, const QImage& picture);

// Copies the built data files (pictures, glyphs, sounds, help) into a folder.
void copyDataFiles(const QString& toFolder);

// The mouse moved over a widget with `held` buttons down, which the test library's own move
// does not send.
void mouseOver(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::NoButton);
// A left click on the drawing toolbar's button of that name.
void clickTool(TMainCalc1* m, const char* name);
// A left click on the canvas; the pointer arrives first, as a hand on the mouse brings it there.
void clickCanvas(TMainCalc1* m, QPoint at);

// File > "Exit Program" answered "Yes", then the end of the run, as the program ends; false
// when the window stayed.
bool exitThroughMenu(FakePlatform& platform, TMainCalc1* m);
// Keys typed into the readout, "\r" the Return key.
void typeIntoReadout(TMainCalc1* m, const QString& keys);
// The caret after the tape memo's last character, as a click there leaves it.
void toEndOfTape(TMainCalc1* m);
// Starts the program file of that name (bytes) with `mode` as its argument and its output to
// `out`; waits for its end. True when it ended of itself with 0.
bool runProgramFile(const QByteArray& program, const QByteArray& out, const char* mode = "--as-program");

// The user at the unsaved-drawing question before a load or a clearing: clicks the button of
// that name once the panel shows and records what it asked ("label|go on|keep"). A question
// nobody answers ends as "keep", so the test fails and goes on.
struct ReplaceAnswer {
    ReplaceAnswer(FakePlatform& platform, TMainCalc1* m, const QString& button);
    ~ReplaceAnswer();
    FakePlatform& platform;
    QStringList asked;
};
