// A long tape is shown tail first and completed from the event loop: whatever happens in
// between (keys, a cleared tape, an edit of the memo, the exit), no line is lost or doubled.
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "tests/support/harness.h"

namespace {
constexpr int kLines = 6000;

QString longTape()
{
    QString tape;
    for (int i = 0; i < kLines; ++i) tape += QString("%1 + 1 = %2\r\n").arg(i).arg(i + 1);
    return tape;
}
// The memo's text as the tape file holds it.
QString memoTape(TMainCalc1* m) { return m->TotalStrg->toPlainText().replace('\n', "\r\n"); }
}  // namespace

class TestLongTape : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    TMainCalc1* m = nullptr;

private slots:
    void init()
    {
        h = std::make_unique<Harness>(Harness::Empty);
        h->writeFile("TotalStr.dat", longTape().toUtf8());
        m = h->start();
    }
    void cleanup() { h.reset(); }

    void startUpShowsTheWholeTape()
    {
        QTRY_COMPARE(memoTape(m), longTape());
        QCOMPARE(m->TapeText(), longTape());
        QCOMPARE(m->TotalStrg->document()->blockCount(), kLines + 1);
        QVERIFY(!m->TotalStrg->document()->isUndoAvailable());
    }

    // Start-up hands over the window with the whole tape in place, however long it is and
    // however short the splash wait.
    void startUpShowsEveryLineAtOnce()
    {
        QString tape;
        for (int i = 0; i < 50000; ++i) tape += QString("%1 x 2 = %2\r\n").arg(i).arg(2 * i);
        Harness other(Harness::Empty);
        other.writeFile("TotalStr.dat", tape.toUtf8());
        TMainCalc1* w = other.start();
        QVERIFY(w->isVisible());
        QCOMPARE(memoTape(w), tape);
        QCOMPARE(w->TotalStrg->document()->blockCount(), 50001);
        // It shows the tape from its first line, as a tape short enough to be set at once.
        QCOMPARE(w->TotalStrg->verticalScrollBar()->value(), 0);
        QCOMPARE(w->TotalStrg->textCursor().position(), 0);
        QCOMPARE(w->TotalStrg->cursorForPosition(QPoint(4, 4)).block().blockNumber(), 0);
        // Its lines in view look as those of a short tape with the same first lines.
        Harness shortOne(Harness::Empty);
        shortOne.writeFile("TotalStr.dat", tape.left(tape.indexOf("100 x 2")).toUtf8());
        TMainCalc1* s = shortOne.start();
        QCOMPARE(s->TotalStrg->document()->blockCount(), 101);
        QCOMPARE(w->TotalStrg->viewport()->grab().toImage(), s->TotalStrg->viewport()->grab().toImage());
    }

    // Lines wider than the memo wrap at its width from the first show: no side scroll bar,
    // and the same pixels as after the memo is laid out again.
    void wideLinesWrapAtTheFirstShow_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("set at once") << 50;
        QTest::newRow("tail first") << 5000;
    }
    void wideLinesWrapAtTheFirstShow()
    {
        QFETCH(int, lines);
        QString tape;
        for (int i = 0; i < lines; ++i)
            tape += QString("%1.23456789012346E-100 x 9.87654321098765E-50 = 1.21932631137021E-149\r\n").arg(i);
        Harness other(Harness::Empty);
        other.writeFile("TotalStr.dat", tape.toUtf8());
        QPlainTextEdit* memo = other.start()->TotalStrg;
        QVERIFY(!memo->horizontalScrollBar()->isVisible());
        const QImage shown = memo->grab().toImage();
        memo->resize(memo->width() + 7, memo->height());
        memo->resize(memo->width() - 7, memo->height());
        QCOMPARE(memo->grab().toImage(), shown);
    }

    void tailComesFirstThenTheRest()
    {
        m->SetTapeText(longTape());
        const QString shown = memoTape(m);
        QVERIFY(shown.size() < longTape().size());
        QVERIFY(longTape().endsWith(shown));
        QVERIFY(shown.startsWith(QString("%1 + 1 = ").arg(kLines - 1000)));
        // The exit saves the engine's tape, which is whole from the start.
        QCOMPARE(m->TapeText(), longTape());
        QTRY_COMPARE(memoTape(m), longTape());
    }

    void keysWhileTheRestLoads()
    {
        m->SetTapeText(longTape());
        m->CalcButt(m->KeypadKey("Butt5"));
        m->PlusButt();
        m->CalcButt(m->KeypadKey("Butt3"));
        m->CalcButt(m->KeypadKey("Buttequals"));
        const QString expected = longTape() + "5 + 3 = 8\r\n";
        QCOMPARE(m->TapeText(), expected);
        QTRY_COMPARE(memoTape(m), expected);
    }

    void clearedWhileTheRestLoads()
    {
        m->SetTapeText(longTape());
        m->TotalStrg->clear();  // as "CLS" empties it
        QCOMPARE(m->TapeText(), QString());
        QTest::qWait(50);
        QCOMPARE(m->TotalStrg->toPlainText(), QString());
        m->CalcButt(m->KeypadKey("Butt2"));
        m->PlusButt();
        m->CalcButt(m->KeypadKey("Butt2"));
        m->CalcButt(m->KeypadKey("Buttequals"));
        QTest::qWait(50);
        QCOMPARE(m->TapeText(), QString("2 + 2 = 4\r\n"));
    }

    void editedWhileTheRestLoads()
    {
        m->SetTapeText(longTape());
        QTextCursor end(m->TotalStrg->document());
        end.movePosition(QTextCursor::End);
        m->TotalStrg->setTextCursor(end);
        QTest::keyClicks(m->TotalStrg, "note");
        // The edit brings the older lines in at once: the tape read back is whole.
        QCOMPARE(m->TapeText(), longTape() + "note");
        QTest::qWait(50);
        QCOMPARE(memoTape(m), longTape() + "note");
    }
};

QTEST_MAIN(TestLongTape)
#include "test_long_tape.moc"
