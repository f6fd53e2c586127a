#pragma once
#include <QString>
#include <QWidget>

class Platform;
class QPushButton;

// The launcher's one window: a button that hands the installation package lying beside the
// program to the desktop's opener, then closes, which ends the program.
class TInstall : public QWidget {
    Q_OBJECT
public:
    // programFile: the full name of the running program, whose folder holds the package.
    TInstall(Platform& platform, const QString& programFile, QWidget* parent = nullptr);

    QPushButton* OKButton = nullptr;
    QString PackagePath;  // rebuilt on every press

    void OKButtonClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Platform& platform_;
    QString programFile_;
    bool centred_ = false;
};

// The folder part of a full file name as the desktop's folder extraction gives it: without a
// closing "/", except for the root folder itself ("/").
QString extractFileDir(const QString& fileName);

extern TInstall* Install;  // the form variable: the program's only window while it runs

// The program's entry: the application titled "Install", its window, the message loop.
int InstallerMain(int argc, char** argv);
