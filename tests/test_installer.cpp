/*
 * Checks the installer window TInstall against a FakePlatform that logs each open request as
 * "open:" plus a path and can be made to fail. Pressing the button, by click or Enter, derives the
 * package path in the program's folder and asks once to open it. It then keeps that path and
 * closes the window, even when the opening fails. The last slot uses the desktop's own opener and
 * shellTargetUrl.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "installer/Install1.h"
#include "tests/support/fake_platform.h"

class TestInstaller : public QObject {
    Q_OBJECT
private slots:
    void windowAsDesigned();
    void pressOpensThePackageBesideTheProgram_data();
    void pressOpensThePackageBesideTheProgram();
    void closingWithoutPressingOpensNothing();
    void missingPackageIsReportedAndTheWindowCloses();
};

void TestInstaller::windowAsDesigned()
{
    FakePlatform platform;
    TInstall w(platform, "/opt/setup/Quorvatset");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QString("Ostrel Calculator"));
    QCOMPARE(w.size(), QSize(218, 40));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w.windowFlags() & Qt::WindowSystemMenuHint);
    QPushButton* ok = w.findChild<QPushButton*>("OKButton");
    QVERIFY(ok);
    QCOMPARE(ok, w.OKButton);
    QCOMPARE(ok->text(), QString("Install Calculator   OK"));
    QCOMPARE(ok->geometry(), QRect(40, 8, 145, 25));
    // Only showing the window must ask the platform for nothing.
    QVERIFY(platform.log.isEmpty());
}

void TestInstaller::pressOpensThePackageBesideTheProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("package");
    // The package takes the program's file name's place in the same folder, and spaces pass
    // through untouched.
    QTest::newRow("folder") << "/opt/setup/Quorvatset" << "/opt/setup/Quorvatpkg.msi";
    QTest::newRow("root folder") << "/Quorvatset" << "//Quorvatpkg.msi";  // handed over unchanged
    QTest::newRow("spaces") << "/home/a b/Set up/Quorvatset" << "/home/a b/Set up/Quorvatpkg.msi";
}

void TestInstaller::pressOpensThePackageBesideTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, package);
    FakePlatform platform;
    TInstall w(platform, program);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.OKButton, Qt::LeftButton);
    // Exactly one request is made, for the derived path, and the window keeps that path.
    QCOMPARE(platform.log, QStringList{"open:" + package});
    QCOMPARE(w.PackagePath, package);
    QVERIFY(!w.isVisible());
    // A failed opening closes the window all the same, and Enter presses the button.
    FakePlatform failing;
    // Even when the opening reports failure, the window closes and no second request is logged.
    failing.shellResult = false;
    TInstall w2(failing, program);
    w2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w2));
    w2.activateWindow();
    w2.OKButton->setFocus();
    QTest::keyClick(w2.OKButton, Qt::Key_Return);
    QCOMPARE(failing.log, QStringList{"open:" + package});
    QVERIFY(!w2.isVisible());
}

void TestInstaller::closingWithoutPressingOpensNothing()
{
    FakePlatform platform;
    TInstall w(platform, "/opt/setup/Quorvatset");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Closing before any press is not refused.
    QVERIFY(w.close());
    QVERIFY(platform.log.isEmpty());
    QVERIFY(w.PackagePath.isEmpty());
}

void TestInstaller::missingPackageIsReportedAndTheWindowCloses()
{
    // The desktop's own opener: it says the package is missing instead of staying silent.
    QTemporaryDir dir;
    QtPlatform platform;
    TInstall w(platform, dir.filePath("Quorvatset"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString shown;
    // A modal box holds the click until it closes, so a timer started beforehand finds the active
    // modal box, records its text and accepts it.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    answer.start(10);
    QTest::mouseClick(w.OKButton, Qt::LeftButton);
    QVERIFY(shown.contains(dir.filePath("Quorvatpkg.msi")));
    QVERIFY(shown.startsWith("Cannot find"));
    QVERIFY(!w.isVisible());
    // From the root folder the doubled slash still names the file, not a network host.
    QCOMPARE(shellTargetUrl("//Quorvatpkg.msi"), QUrl::fromLocalFile("/Quorvatpkg.msi"));
    // An ordinary absolute path becomes a file URL with an empty host, hence the three slashes.
    QCOMPARE(shellTargetUrl("/opt/setup/Quorvatpkg.msi").toString(), QString("file:///opt/setup/Quorvatpkg.msi"));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestInstaller t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_installer.moc"
