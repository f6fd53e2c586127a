#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/colors.h"

class QMessageBox;
class QWidget;
class QPrinter;

// What the program takes from the desktop: one object handed to every window,
// so tests can replace all of it with a recording fake.
class Platform {
public:
    virtual ~Platform() = default;

    // The default system beep.
    virtual void beep() = 0;
    // Plays a WAV file asynchronously, replacing a sound already playing.
    virtual void playSound(const QString& wavPath) = 0;
    // The shell's "open" verb on a file or address; false when it could not be opened. With
    // reportFailure the failure is also told in a message box.
    virtual bool shellOpen(const QString& target, bool reportFailure = true) = 0;
    // The simple modal message box.
    virtual void showMessage(const QString& text) = 0;
    // The box an error no handler caught ends in; the program goes on.
    virtual void errorBox(const QString& text) = 0;
    // A modal question with "Yes" and "No", its text shown exactly as given; true for "Yes".
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;

    // File dialogs with the toolkit's filter form "Name (*.ext)|*.ext|...".
    // filterIndex is 1-based, read and written like the toolkit's. Empty result: cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& initialDir, int* filterIndex = nullptr) = 0;
    // filterChanged runs when the user picks another filter (its index); a name it returns
    // becomes the dialog's file name. The dialog asks nothing about an existing file: the
    // caller completes the name and asks (confirmReplace). No name with "*" or "?" comes back.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& initialDir, const QString& defaultExt,
                                 int* filterIndex = nullptr,
                                 const std::function<QString(int)>& filterChanged = {}) = 0;
    virtual std::optional<TColor> chooseColor(QWidget* parent, TColor initial) = 0;
    // The font, and in `color` (when given) the colour chosen with it; empty: cancelled.
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial, TColor* color) = 0;
    virtual bool choosePrinter(QWidget* parent, QPrinter* printer) = 0;

    // One round of the message pump used while a panel waits for an answer:
    // dispatches what is queued, sleeping until something arrives.
    virtual void pumpMessages() = 0;

    // Pumps messages (timers and other events keep running) until `answered` holds; after
    // each round `giveUp` may end the wait early.
    void waitUntil(const std::function<bool()>& answered, const std::function<bool()>& giveUp = {});
};

// The real desktop.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    void beep() override;
    void playSound(const QString& wavPath) override;
    bool shellOpen(const QString& target, bool reportFailure = true) override;
    void showMessage(const QString& text) override;
    void errorBox(const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& initialDir, int* filterIndex) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& initialDir, const QString& defaultExt, int* filterIndex,
                         const std::function<QString(int)>& filterChanged) override;
    std::optional<TColor> chooseColor(QWidget* parent, TColor initial) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial, TColor* color) override;
    bool choosePrinter(QWidget* parent, QPrinter* printer) override;
    void pumpMessages() override;

private:
    struct Sound;
    Sound* sound_ = nullptr;
};

// The file dialogs' filter form "Name (*.ext)|*.ext|..." as the toolkit's name filters, the
// 1-based index of the filter the toolkit reports chosen, and the single suffix of a filter.
QStringList qtNameFilters(const QString& vclFilter);
int filterIndexOf(const QString& vclFilter, const QString& selected);
QString filterSuffix(const QString& vclFilter, int index);

// The box errorBox runs: in front of `parent`, or of the window the user works in, and never
// ending the program when it closes.
std::unique_ptr<QMessageBox> makeErrorBox(const QString& text, QWidget* parent = nullptr);

// Asked before a save replaces a file: true when nothing is there to replace, when what is
// there is no regular file (the writer refuses it), or when the user answers "Yes".
bool confirmReplace(Platform& platform, QWidget* parent, const QString& path);

// What the shell's "open" hands to the desktop: web addresses as they are, files as clean
// absolute file URLs.
bool isWebAddress(const QString& target);
QUrl shellTargetUrl(const QString& target);

// An error raised by a handler; it travels up to the default error box.
struct VclError {
    QString message;
};
