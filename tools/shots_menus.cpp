// The main window with its File menu pulled down from the bar.
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>

#include "app/MainCalc.h"
#include "tools/shots.h"

namespace {
QWidget* fileMenu(ProgramWindows& w)
{
    TMainCalc1* m = w.main.get();
    m->show();
    QCoreApplication::processEvents();
    const QRect item = m->MainMenu1->actionGeometry(m->File1->menuAction());
    m->File1->popup(m->MainMenu1->mapToGlobal(item.bottomLeft()));
    QCoreApplication::processEvents();
    auto* shot = new QLabel(m, Qt::Window);  // gone with the main window
    shot->setPixmap(QPixmap::fromImage(desktop({m, m->File1})));
    m->File1->hide();
    shot->resize(shot->pixmap().size());
    return shot;
}

const ShotList shots = {
    {"main_file_menu.png", fileMenu},
};
}  // namespace
