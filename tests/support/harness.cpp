/*
 * Helpers that drive the program's windows in tests. Harness builds them in a temporary program
 * folder on the fake platform, and does so only when start() is called, so files can be written
 * into the folder first. The other helpers send mouse and key input, answer question panels
 * through FakePlatform::onPump (which runs on every round the program pumps while a panel waits),
 * and run a built program file with a timeout.
 */
#include "tests/support/harness.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QtTest>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// posix_spawn takes the environment explicitly; passing this process's own lets the child inherit
// HOME and the XDG folders.
extern char** environ;

bool glyphShows(const QAbstractButton* button, const QImage& file)
{
    // ARGB32 keeps the glyph's alpha so that transparent pixels can be told apart. RGB32 makes
    // every picture pixel opaque, so opaque pixels compare whole.
    const QImage glyph = button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture = file.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || glyph.size() != picture.size()) return false;
    // The bottom-left pixel is the transparent key. Pixels of that colour must have alpha 0 in the
    // glyph, and every other pixel must match exactly.
    const QRgb key = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y), g = glyph.pixel(x, y);
            if (p == key ? qAlpha(g) != 0 : g != p) return false;
        }
    return true;
}

void copyDataFiles(const QString& toFolder)
{
    const QString from = QStringLiteral(OSTREL_BIN_DIR);
    for (const char* entry : {"BmpFiles", "SndFiles", "CalcLibrary", "calculator_help"}) {
        QDirIterator it(from + "/" + entry, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            // The path below the data folder: with from ".../bin", "…/bin/BmpFiles/a.bmp" gives
            // "BmpFiles/a.bmp".
            const QString dst = toFolder + "/" + src.mid(from.size() + 1);
            QDir().mkpath(QFileInfo(dst).absolutePath());
            // QFile::copy does not overwrite a file that already exists.
            QFile::copy(src, dst);
        }
    }
    for (const char* file : {"Splash1.jpg", "Ostrel.jpg", "Pointer.bmp", "Viewer.jpg"})
        QFile::copy(from + "/" + file, toFolder + "/" + file);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool putFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

Harness::Harness(Data data, int timer1Interval, int timer2Interval)
{
    // The data is copied before the options name the folder, so the program finds it once start()
    // runs.
    if (data == WithData) copyDataFiles(dir.path());
    options.programFolder = folder();
    options.timer1Interval = timer1Interval;
    options.timer2Interval = timer2Interval;
}

ProgramCopy::ProgramCopy(int& argc, char** argv) : app(argc, argv)
{
    MainOptions options = programOptions();
    // Only the first timer is shortened; the other options are the program's own.
    options.timer1Interval = 1;
    windows = createProgramWindows(platform, options);
    m = windows.main.get();
}

void Harness::writeFile(const QString& relPath, const QByteArray& bytes)
{
    const QString path = folder() + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray Harness::readFile(const QString& relPath) const
{
    QFile f(folder() + relPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TMainCalc1* Harness::start()
{
    // Each call builds a fresh set of windows and replaces the ones held before.
    windows = createProgramWindows(platform, options);
    main = windows.main.get();
    return main;
}

void mouseOver(QWidget* w, QPoint at, Qt::MouseButtons held)
{
    // A move with no button changing, but with `held` reported as pressed, at both the local and
    // the global position.
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void clickTool(TMainCalc1* m, const char* name)
{
    auto* b = m->CalcPanel2->findChild<VclButton*>(name);
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
}

void clickCanvas(TMainCalc1* m, QPoint at)
{
    // The move comes first, so the canvas handles the pointer at that spot before the press.
    mouseOver(m->Picture11, at);
    QTest::mousePress(m->Picture11, Qt::LeftButton, {}, at);
    QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, at);
}

ReplaceAnswer::ReplaceAnswer(FakePlatform& p, TMainCalc1* m, const QString& button) : platform(p)
{
    // The closure's own `pumps` counts only rounds while the panel shows. After 500 such rounds it
    // sets ExitAnswer to 255, which stops waiting on a question nobody answers.
    platform.onPump = [this, m, button, pumps = 0]() mutable {
        if (!m->ReplaceDrawingPanel->isVisible()) return;
        // Only the first sight of the panel is recorded.
        if (asked.isEmpty())
            asked << m->ReplaceDrawingLabel->text() + "|" + m->ReplaceDrawingButt->text() + "|" + m->KeepDrawingButt->text();
        // An empty name clicks nothing, so only the 500-round limit ends the question.
        auto* b = button.isEmpty() ? nullptr : m->ReplaceDrawingPanel->findChild<VclButton*>(button);
        if (b) QTest::mouseClick(b, Qt::LeftButton);
        if (++pumps > 500) m->ExitAnswer = 255;
    };
}

// Clears the hook so that later pumps do not reach this object after it is gone.
ReplaceAnswer::~ReplaceAnswer() { platform.onPump = nullptr; }

bool exitThroughMenu(FakePlatform& platform, TMainCalc1* m)
{
    platform.onPump = [m] {
        // Clicks only while the exit panel shows and a question is open.
        if (!m->ExitPanel->isVisible() || !m->QuestionOpen) return;
        if (auto* yes = m->ExitPanel->findChild<VclButton*>("ExitCalcButt")) QTest::mouseClick(yes, Qt::LeftButton);
    };
    // The exit question waits by pumping, and each pump runs the hook above.
    m->menuItem("ExitProgram1")->trigger();
    platform.onPump = nullptr;
    // A window still showing means the exit did not happen, and FormDestroy is not called.
    if (m->isVisible()) return false;
    m->FormDestroy();
    return true;
}

void typeIntoReadout(TMainCalc1* m, const QString& keys)
{
    for (const QChar c : keys) {
        // Return goes as a key; every other character is typed as text, one at a time.
        if (c == '\r') QTest::keyClick(m->ReadOut, Qt::Key_Return);
        else QTest::keyClicks(m->ReadOut, QString(c));
    }
}

void toEndOfTape(TMainCalc1* m)
{
    m->TotalStrg->setFocus();
    QTest::keyClick(m->TotalStrg, Qt::Key_End, Qt::ControlModifier);
}

bool runProgramFile(const QByteArray& program, const QByteArray& out, const char* mode)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output (descriptor 1) goes to `out`, truncated first.
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* args[] = {const_cast<char*>(program.constData()), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    // Polls every 20 ms without blocking. After 120 seconds the child is killed and reaped, and
    // the run counts as failed.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (clock.elapsed() > 120000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        QTest::qSleep(20);
    }
    // Death by a signal or a non-zero exit code gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
