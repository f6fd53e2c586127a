#pragma once
// The desktop as tests, tools and benchmarks see it: nothing plays, opens or blocks.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/platform.h"

// The recording fake: every call is logged as "kind:argument"; dialogs answer from queues.
class FakePlatform : public Platform {
public:
    QStringList log;                 // e.g. "beep", "sound:/x/Soundon.wav", "open:/x/y", "message:text"
    QStringList fileAnswers;         // answers of the file dialogs, first in first out ("" = cancel)
    QList<int> filterIndexAnswers;   // the filter each answered file dialog leaves chosen (1-based)
    QList<std::optional<TColor>> colorAnswers;
    QList<std::optional<QFont>> fontAnswers;
    QList<bool> questionAnswers;     // answers of the yes/no questions; "Yes" when none is left
    bool printerAnswer = false;
    bool shellResult = true;
    std::function<void()> onPump;    // run on every pump round, e.g. to answer a question panel
    int pumps = 0;

    void beep() override { log << "beep"; }
    void playSound(const QString& p) override { log << "sound:" + p; }
    // A quiet open is logged as "openquiet:".
    bool shellOpen(const QString& t, bool reportFailure = true) override
    {
        log << (reportFailure ? "open:" : "openquiet:") + t;
        return shellResult;
    }
    void showMessage(const QString& t) override { log << "message:" + t; }
    void errorBox(const QString& t) override { log << "error:" + t; }
    bool askYesNo(QWidget*, const QString& t) override
    {
        log << "question:" + t;
        return questionAnswers.isEmpty() || questionAnswers.takeFirst();
    }
    QString openFileName(QWidget*, const QString& title, const QString& filter, const QString&,
                         int*) override;
    QString saveFileName(QWidget*, const QString& title, const QString& filter, const QString&,
                         const QString&, int*, const std::function<QString(int)>& filterChanged) override;
    std::function<QString(int)> lastFilterChanged;  // of the last save dialog, to play a filter change
    std::optional<TColor> chooseColor(QWidget*, TColor) override;
    std::optional<QFont> chooseFont(QWidget*, const QFont&, TColor*) override;
    bool choosePrinter(QWidget*, QPrinter*) override { log << "printdialog"; return printerAnswer; }
    void pumpMessages() override;

    int count(const QString& prefix) const;  // entries of the log starting with prefix
    QStringList messages() const;            // texts of the message boxes shown
};
