// Saves pictures of the program's windows as PNG files, for looking at the layout:
//   ostrel_screenshots [--message-lines] [OUTPUT_FOLDER]
// The pictures go to OUTPUT_FOLDER, by default screenshots/ in the working folder; with
// --message-lines each picture's line names, after a tab, what its message line says.
// Every picture is taken of a program of its own, started in a folder holding a copy of the
// built data files alone, with the recording platform, so nothing plays, opens or blocks and
// no picture shows what an earlier one left. Two runs write the same bytes, the clock's
// picture aside. Add a window or a state by adding a row to the table below, or a ShotList in
// a tools/shots_*.cpp file of its own area.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QPainter>
#include <QSet>
#include <QStyleHints>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/program.h"
#include "printing/CalcPrinter.h"
#include "tests/support/fake_platform.h"
#include "tests/support/harness.h"
#include "tools/shots.h"

QList<Shot>& allShots()
{
    static QList<Shot> list;
    return list;
}

QImage desktop(const QList<QWidget*>& windows)
{
    QRect area;
    for (QWidget* w : windows) area |= w->geometry();
    QImage img(area.size(), QImage::Format_RGB32);
    img.fill(QColor(0, 96, 128));
    QPainter p(&img);
    const auto depth = [](QWidget* w) { return w->windowType() == Qt::Popup ? 2 : w->isActiveWindow() ? 1 : 0; };
    QList<QWidget*> order = windows;
    std::stable_sort(order.begin(), order.end(), [&](QWidget* a, QWidget* b) { return depth(a) < depth(b); });
    for (QWidget* w : order) p.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    return img;
}

namespace {

std::function<QWidget*(ProgramWindows&)> screenMode(int mode)
{
    return [mode](ProgramWindows& w) -> QWidget* {
        w.main->ActiveScreen = mode;
        w.main->ApplyScreenMode();
        return w.main.get();
    };
}

QWidget* screenSetup(ProgramWindows& w)
{
    w.main->SetupScreen();
    return w.main.get();
}

// The splash as it stands at the end of its growth.
QWidget* grownSplash(ProgramWindows& w)
{
    auto* splash = new TCalcSplash1(w.main.get());  // a window of its own, gone with the main one
    splash->ShowPicture(w.main->ProgramFolder + "Splash1.jpg");
    splash->Grow();
    return splash;
}

const QList<Shot> coreShots = {
    {"splash.png", grownSplash},
    {"main_mode0_start.png", screenMode(StartScreen)},
    {"main_mode1_figure.png", screenMode(FigureScreen)},
    {"main_mode2_formula.png", screenMode(FormulaScreen)},
    {"main_mode3_drawing.png", screenMode(DrawingScreen)},
    {"main_mode4_reftext.png", screenMode(RefTextScreen)},
    {"main_screen_setup.png", screenSetup},
};

// The name given to two shots, empty for none: the second file would take the first one's place.
QString repeatedName(const QList<Shot>& shots)
{
    QSet<QString> seen;
    for (const Shot& shot : shots) {
        const QString name = QString::fromUtf8(shot.file);
        if (seen.contains(name)) return name;
        seen.insert(name);
    }
    return {};
}

// The program folder of every shot: one fixed place beside this command, since the pictures
// show its name (the orbit's message line, the text editor's file label). Before each shot it
// holds the built data alone: a settings or tape file a user left beside the program, or a
// file an earlier shot wrote, stays out.
class ShotFolder {
public:
    ShotFolder() : path(QCoreApplication::applicationDirPath() + "/shots-program/") {}
    ~ShotFolder() { QDir(path).removeRecursively(); }
    // Copies the data in anew, unless the folder is as the last copy left it.
    bool reset()
    {
        if (!copied_.isEmpty() && state() == copied_) return true;
        QDir dir(path);
        if (dir.exists() && !dir.removeRecursively()) return false;
        if (!QDir().mkpath(path)) return false;
        copyDataFiles(path);
        copied_ = state();
        return true;
    }
    const QString path;

private:
    // Every entry with its size and the time its content or mode last changed.
    QStringList state() const
    {
        QStringList entries;
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo f = it.fileInfo();
            entries << f.filePath() + "|" + QString::number(f.size()) + "|" +
                           QString::number(f.metadataChangeTime().toMSecsSinceEpoch());
        }
        entries.sort();
        return entries;
    }
    QStringList copied_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The caret stays drawn, as on a desktop left alone: a blinking one is in a picture or
    // not by how fast the run goes.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QStringList args = app.arguments().mid(1);
    const bool messageLines = args.removeAll(QStringLiteral("--message-lines")) > 0;
    const QString out = args.isEmpty() ? QStringLiteral("screenshots") : args.first();
    QList<Shot> shots = coreShots;
    shots.append(allShots());
    if (const QString name = repeatedName(shots); !name.isEmpty()) {
        std::fprintf(stderr, "two pictures are named %s: give each its own name\n", qPrintable(name));
        return 2;
    }
    QDir().mkpath(out);

    // A second run of this command waits here until the first is done with the folder.
    QLockFile lock(QCoreApplication::applicationDirPath() + "/shots-program.lock");
    if (!lock.lock()) {
        std::fprintf(stderr, "cannot lock %s\n", qPrintable(lock.fileName()));
        return 1;
    }
    MainOptions options;
    ShotFolder folder;
    options.programFolder = folder.path;
    options.timer1Interval = 1;  // no three-second splash wait

    int failures = 0;
    for (const Shot& shot : shots) {
        if (!folder.reset()) {
            std::fprintf(stderr, "cannot prepare %s\n", qPrintable(folder.path));
            return 1;
        }
        FakePlatform platform;
        ProgramWindows windows = createProgramWindows(platform, options);
        QWidget* window = shot.window(windows);
        window->show();
        QCoreApplication::processEvents();
        const QString path = out + "/" + shot.file;
        if (window->grab().save(path)) {
            if (messageLines) std::printf("%s\t%s\n", qPrintable(path), qPrintable(windows.main->InfoLbl->text()));
            else std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
        windows = ProgramWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return failures == 0 ? 0 : 1;
}
