/*
 * Implements the recording fake's dialogs, its pump and its log queries. Each dialog appends one
 * "kind:argument" entry to the log, then takes its answer from the front of its queue, so a test
 * queues answers in the order the dialogs open. An empty queue answers as a cancel: an empty name,
 * no colour or no font.
 */
#include "tests/support/fake_platform.h"

#include <QCoreApplication>
#include <QEventLoop>

QString FakePlatform::openFileName(QWidget*, const QString& title, const QString& filter, const QString&,
                                   int* filterIndex)
{
    log << "opendialog:" + title + "|" + filter;
    // The index is written only when the caller gives a place for it and an answer is queued;
    // otherwise the caller's value stays.
    if (filterIndex && !filterIndexAnswers.isEmpty()) *filterIndex = filterIndexAnswers.takeFirst();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString FakePlatform::saveFileName(QWidget*, const QString& title, const QString& filter, const QString&,
                                   const QString&, int* filterIndex, const std::function<QString(int)>& filterChanged)
{
    // Kept so that a test can later call it as if the user changed the filter.
    lastFilterChanged = filterChanged;
    log << "savedialog:" + title + "|" + filter;
    if (filterIndex && !filterIndexAnswers.isEmpty()) *filterIndex = filterIndexAnswers.takeFirst();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

std::optional<TColor> FakePlatform::chooseColor(QWidget*, TColor initial)
{
    log << "colordialog:" + QString::number(initial);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.takeFirst();
}

std::optional<QFont> FakePlatform::chooseFont(QWidget*, const QFont&, TColor*)
{
    log << "fontdialog";
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.takeFirst();
}

void FakePlatform::pumpMessages()
{
    ++pumps;
    // Events are delivered for up to 5 ms before onPump runs, so the hook sees widgets after
    // pending events.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (onPump) onPump();
}

int FakePlatform::count(const QString& prefix) const
{
    int n = 0;
    for (const QString& s : log)
        if (s.startsWith(prefix)) ++n;
    return n;
}

QStringList FakePlatform::messages() const
{
    QStringList out;
    for (const QString& s : log)
        if (s.startsWith("message:")) out << s.mid(8);
    return out;
}
