#include <QtTest>

#include "tests/support/harness.h"

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void startsInEmptyFolder()
    {
        Harness h(Harness::Empty);
        TMainCalc1* m = h.start();
        QVERIFY(m->isVisible());
        QCOMPARE(m->ReadOut->text(), QString("0"));
        QCOMPARE(m->InfoLbl->text(), QString());
        QVERIFY(m->menuItem("New1"));
        QVERIFY(m->findChild<QWidget*>("Picture11"));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
