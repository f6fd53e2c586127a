#include "tests/support/harness.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QtTest>

bool glyphShows(const QAbstractButton* button, const QImage& file)
{
    const QImage glyph = button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture = file.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || glyph.size() != picture.size()) return false;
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
            const QString dst = toFolder + "/" + src.mid(from.size() + 1);
            QDir().mkpath(QFileInfo(dst).absolutePath());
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
    if (data == WithData) copyDataFiles(dir.path());
    options.programFolder = folder();
    options.timer1Interval = timer1Interval;
    options.timer2Interval = timer2Interval;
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
    windows = createProgramWindows(platform, options);
    main = windows.main.get();
    return main;
}

void mouseOver(QWidget* w, QPoint at, Qt::MouseButtons held)
{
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
    mouseOver(m->Picture11, at);
    QTest::mousePress(m->Picture11, Qt::LeftButton, {}, at);
    QTest::mouseRelease(m->Picture11, Qt::LeftButton, {}, at);
}

ReplaceAnswer::ReplaceAnswer(FakePlatform& p, TMainCalc1* m, const QString& button) : platform(p)
{
    platform.onPump = [this, m, button, pumps = 0]() mutable {
        if (!m->ReplaceDrawingPanel->isVisible()) return;
        if (asked.isEmpty())
            asked << m->ReplaceDrawingLabel->text() + "|" + m->ReplaceDrawingButt->text() + "|" + m->KeepDrawingButt->text();
        auto* b = button.isEmpty() ? nullptr : m->ReplaceDrawingPanel->findChild<VclButton*>(button);
        if (b) QTest::mouseClick(b, Qt::LeftButton);
        if (++pumps > 500) m->ExitAnswer = 255;
    };
}

ReplaceAnswer::~ReplaceAnswer() { platform.onPump = nullptr; }
