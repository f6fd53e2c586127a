// One screenshot: a PNG name and the routine that puts a window in its state and returns it.
// Each area of the program lists its own shots in a tools/shots_*.cpp file through ShotList.
#pragma once
#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>

#include "app/program.h"

struct Shot {
    const char* file;                                 // PNG name
    std::function<QWidget*(ProgramWindows&)> window;  // puts a window in its state and returns it
};

// All shots, in the order their files were linked; the core ones come first.
QList<Shot>& allShots();

// The screen under some windows, each drawn where it stands: a pulled-down menu in front of
// all, the active window in front of the others.
QImage desktop(const QList<QWidget*>& windows);

// A static ShotList in a shots_*.cpp file adds that file's rows to allShots().
struct ShotList {
    ShotList(std::initializer_list<Shot> rows) { allShots().append(QList<Shot>(rows)); }
};
