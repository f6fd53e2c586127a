/*
 * Shows the installer window and runs it: pressing the button builds the package's path in the
 * running program's folder, hands it to the platform's shell opener and closes the window, the
 * program's only one. InstallerMain creates the application, then the platform, then the window,
 * and keeps Install pointing at the window only while the message loop runs.
 */
#include "installer/Install1.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/placement.h"
#include "platform/platform.h"

TInstall* Install = nullptr;

QString extractFileDir(const QString& fileName)
{
    // Examples: "/a/b/prog" gives "/a/b", "/prog" gives "/", and a name with no slash gives an
    // empty string.
    const int slash = fileName.lastIndexOf('/');
    if (slash < 0) return {};
    return slash == 0 ? QString("/") : fileName.left(slash);
}

TInstall::TInstall(Platform& platform, const QString& programFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      platform_(platform), programFile_(programFile)
{
    setObjectName("Install");
    setWindowTitle("Ostrel Calculator");
    setFont(platformFont("MS Sans Serif", 8));
    setFixedSize(218, 40);
    OKButton = new QPushButton("Install Calculator   OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(40, 8, 145, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TInstall::OKButtonClick);
}

void TInstall::OKButtonClick()
{
    // From the root folder the folder part already ends in "/": the name then holds "//",
    // which the opener takes as it is.
    PackagePath = extractFileDir(programFile_) + "/" + "Quorvatpkg.msi";
    platform_.shellOpen(PackagePath);  // the opener reports a missing package itself
    close();
}

void TInstall::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    centreOnFirstShow(this, centred_);
}

int InstallerMain(int argc, char** argv)
{
    VclApplication app(argc, argv);
    QApplication::setApplicationName("Install");
    QApplication::setApplicationVersion("1.2.0.0");
    QtPlatform platform;
    app.setPlatform(&platform);
    TInstall window(platform, QApplication::applicationFilePath());
    Install = &window;
    window.show();
    window.OKButton->setFocus();
    const int result = app.exec();
    // Cleared before the window on the stack is destroyed at return, so Install never points at a
    // dead window.
    Install = nullptr;
    return result;
}
