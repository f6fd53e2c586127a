// A long tape is shown tail first and completed from the event loop: whatever happens in
// between (keys, a cleared tape, an edit of the memo, the exit), no line is lost or doubled.
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <ctime>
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

// The processor time a start-up takes: a machine busy with other work stretches the wall
// clock, not what the start costs.
double startMs(Harness& h)
{
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    h.start();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    return (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6;
}

// The fastest of three start-ups with this tape (none: an empty folder); the last one stays in
// `kept` to be looked at.
double fastestStartMs(const QByteArray* tape, std::unique_ptr<Harness>& kept)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        kept = std::make_unique<Harness>(Harness::Empty);
        if (tape) kept->writeFile("TotalStr.dat", *tape);
        best = std::min(best, startMs(*kept));
    }
    return best;
}

// The last row with text the memo shows once its scroll bar is dragged to the bottom.
QString bottomRow(QPlainTextEdit* memo)
{
    QScrollBar* bar = memo->verticalScrollBar();
    // Rows laid out on the way down can lengthen the bar: down until it stays at the bottom.
    for (int i = 0; i < 20 && (i == 0 || bar->value() != bar->maximum()); ++i) {
        bar->setValue(bar->maximum());
        memo->viewport()->repaint();
    }
    for (int y = memo->viewport()->height() - 2; y > 0; y -= 2) {
        QTextCursor row = memo->cursorForPosition(QPoint(2, y));
        row.movePosition(QTextCursor::StartOfLine);
        row.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        if (!row.selectedText().isEmpty()) return row.selectedText();
    }
    return {};
}

// A second window loads the same long tape from its tail: once it shows the tape whole, the
// event loop has run every step a load left running here would take, however slow the machine.
void letALoadRun()
{
    Harness other(Harness::Empty);
    TMainCalc1* w = other.start();
    w->SetTapeText(longTape());
    QTRY_COMPARE_WITH_TIMEOUT(memoTape(w), longTape(), 60000);
}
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
        QCOMPARE(m->TotalStrg->toPlainText().count('\n'), kLines);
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
        QCOMPARE(w->TotalStrg->toPlainText().count('\n'), 50000);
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

    // However many lines up to what the memo shows, or however long: the window comes as soon
    // as with an empty tape, every line in the memo, and the last one there to scroll to.
    void bigTapesShowAtOnce_data()
    {
        QTest::addColumn<QByteArray>("tape");
        QByteArray lines;
        for (int i = 0; i < 1000000; ++i) {
            lines += QByteArray::number(i) + " + 1 = " + QByteArray::number(i + 1) + "\r\n";
            if (i == 99999) QTest::newRow("100,000 lines") << lines;
        }
        QTest::newRow("a million lines") << lines;
        // Beyond what the memo shows the start reads the newest million from the end, as fast.
        QByteArray more;
        for (int i = 0; i < 200000; ++i) more += QByteArray::number(i) + " - 1 = " + QByteArray::number(i - 1) + "\r\n";
        QTest::newRow("more than a million lines") << more + lines;
        QTest::newRow("a million line breaks") << QByteArray(999999, '\n') + "12 + 1 = 13";
        QTest::newRow("a line of a million digits") << "2 + 2 = 4\r\n" + QByteArray(999999, '7') + "8\r\n";
    }
    void bigTapesShowAtOnce()
    {
        QFETCH(QByteArray, tape);
        std::unique_ptr<Harness> empty, big;
        const double emptyMs = fastestStartMs(nullptr, empty);
        const double bigMs = fastestStartMs(&tape, big);
        qInfo("%.0f ms of processor time against %.0f ms with an empty tape", bigMs, emptyMs);
        // The sanitizers slow the start-up's own code some threefold, and the bound with it.
        QVERIFY2(bigMs < emptyMs + 1000 * OSTREL_SLOWDOWN, qPrintable(QString("%1 ms against %2 ms").arg(bigMs).arg(emptyMs)));
        TMainCalc1* m = big->main;
        QVERIFY(m->isVisible());
        QCOMPARE(big->platform.count("message:The file was not read"), 0);
        QString lines = QString::fromUtf8(tape).replace("\r\n", "\n");
        if (!lines.endsWith('\n')) lines += '\n';
        qsizetype shownFrom = 0;
        for (qsizetype older = lines.count('\n') - 1000000; older > 0; --older) shownFrom = lines.indexOf('\n', shownFrom) + 1;
        lines.remove(0, shownFrom);
        QCOMPARE(m->TotalStrg->toPlainText(), lines);
        QVERIFY(!m->TotalStrg->horizontalScrollBar()->isVisible());
        const QString last = lines.chopped(1).section('\n', -1);
        const QString row = bottomRow(m->TotalStrg);
        QVERIFY2(!row.isEmpty() && last.endsWith(row), qPrintable(row.left(80)));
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
        QTest::mouseClick(m->CLSButt, Qt::LeftButton);
        QCOMPARE(m->TapeText(), QString());
        letALoadRun();
        QCOMPARE(m->TotalStrg->toPlainText(), QString());
        m->CalcButt(m->KeypadKey("Butt2"));
        m->PlusButt();
        m->CalcButt(m->KeypadKey("Butt2"));
        m->CalcButt(m->KeypadKey("Buttequals"));
        letALoadRun();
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
        letALoadRun();
        QCOMPARE(memoTape(m), longTape() + "note");
    }
};

QTEST_MAIN(TestLongTape)
#include "test_long_tape.moc"
