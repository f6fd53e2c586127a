// The caret stops blinking after a rest without input and blinks again at the next key.
#include <QLineEdit>
#include <QStyleHints>
#include <QtTest>

#include "platform/caretrest.h"

class TestCaretRest : public QObject {
    Q_OBJECT
private slots:
    void restsThenWakesOnInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("key") << "key";
        QTest::newRow("mouse") << "mouse";
    }
    void restsThenWakesOnInput()
    {
        QFETCH(QString, input);
        QStyleHints* hints = QGuiApplication::styleHints();
        hints->setCursorFlashTime(1000);
        QLineEdit edit;
        edit.show();
        edit.setFocus();
        {
            CaretRest rest(nullptr, 50);
            QVERIFY(!rest.resting());
            QTRY_VERIFY(rest.resting());
            QCOMPARE(hints->cursorFlashTime(), 0);
            if (input == "key") QTest::keyClick(&edit, Qt::Key_5);
            else QTest::mouseClick(&edit, Qt::LeftButton);
            QVERIFY(!rest.resting());
            QCOMPARE(hints->cursorFlashTime(), 1000);
            if (input == "key") QCOMPARE(edit.text(), QString("5"));
            // Left alone again, it rests again.
            QTRY_VERIFY(rest.resting());
        }
        // Gone, it leaves the desktop's blink as it found it.
        QCOMPARE(hints->cursorFlashTime(), 1000);
    }
};

QTEST_MAIN(TestCaretRest)
#include "test_caret_rest.moc"
