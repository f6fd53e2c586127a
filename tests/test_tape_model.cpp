// The tape's one owner without any window: what a start leaves in the file, what each change
// does to it, and the bytes the exit writes after the older part.
#include <QtTest>

#include "app/core/tape_model.h"

class TestTapeModel : public QObject {
    Q_OBJECT
private slots:
    // The lines up to the newest one too long to show join the older part, counted; what the
    // exit writes after them starts on a line of its own.
    void aLineTooLongJoinsTheOlderPart_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("unshown");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("afterOlder");  // once 1 + 1 = 2 is added
        const QByteArray digits(1000001, '7');
        QTest::newRow("every line shown") << QByteArray("5 + 3 = 8\r\n") << qint64(0) << "5 + 3 = 8\r\n"
                                          << QByteArray("5 + 3 = 8\r\n1 + 1 = 2\r\n");
        QTest::newRow("a long line in between") << "5 + 3 = 8\r\n" + digits + "\r\n2 + 2 = 4\r\n" << qint64(2)
                                                << "2 + 2 = 4\r\n" << QByteArray("2 + 2 = 4\r\n1 + 1 = 2\r\n");
        QTest::newRow("a long last line without its end")
            << "5 + 3 = 8\r\n" + digits << qint64(2) << QString() << QByteArray("\r\n1 + 1 = 2\r\n");
    }
    void aLineTooLongJoinsTheOlderPart()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, unshown);
        QFETCH(QString, shown);
        QFETCH(QByteArray, afterOlder);
        TapeModel tape;
        tape.load(file);
        QCOMPARE(tape.unshownLines(), unshown);
        QCOMPARE(tape.text(), shown);
        QCOMPARE(tape.olderPart().size(), file.size() - shown.toUtf8().size());
        tape.addCalculation("1 + 1 = 2\r\n");
        QVERIFY(tape.bytesAfterOlder() == afterOlder);
        // Without the older part, no line end ahead of the tape.
        tape.loseOlderPart();
        QCOMPARE(tape.bytesAfterOlder(), shown.toUtf8() + "1 + 1 = 2\r\n");
    }

    // An edit of the memo, emptied or not, keeps the older lines; CLR and "CLS" drop them.
    void onlyTheClearsTakeTheOlderLines()
    {
        TapeModel tape;
        tape.load("5 + 3 = 8\r\n" + QByteArray(1000001, '7') + "\r\n2 + 2 = 4\r\n");
        const qint64 older = tape.olderPart().size();
        tape.editInMemo(QString());
        QCOMPARE(tape.unshownLines(), qint64(2));
        QCOMPARE(tape.olderPart().size(), older);
        tape.editInMemo("2 + 2 = 4\r\n");
        QCOMPARE(tape.bytesAfterOlder(), QByteArray("2 + 2 = 4\r\n"));
        tape.clear();
        QCOMPARE(tape.unshownLines(), qint64(0));
        QCOMPARE(tape.olderPart().size(), qint64(0));
        QCOMPARE(tape.bytesAfterOlder(), QByteArray());
    }

    // The view learns only what changed: appended text keeps what it shows, an edit in the memo
    // is shown already, a clear shows anew.
    void changesTellTheViewWhatToShow()
    {
        TapeModel tape;
        tape.load("old\r\n");
        QVERIFY(tape.takeChange().rebuild);
        tape.addCalculation("5 + ");
        TapeChange c = tape.takeChange();
        QCOMPARE(c.kept, 5);
        QVERIFY(!c.rebuild);
        tape.dropUnfinishedLine();
        tape.addCalculation("5 * ");
        c = tape.takeChange();
        QCOMPARE(c.kept, 5);
        QVERIFY(!c.rebuild);
        tape.editInMemo("typed");
        c = tape.takeChange();
        QCOMPARE(c.kept, 5);
        QVERIFY(!c.rebuild);
        tape.clear();
        QVERIFY(tape.takeChange().rebuild);
        QCOMPARE(tape.text(), QString());
    }
};

QTEST_MAIN(TestTapeModel)
#include "test_tape_model.moc"
