// The tape file through a real start, the memo and a real exit: an edit of the memo never
// takes the older lines the file keeps, a line after a long last line starts a line of its
// own, the start says what it leaves out, a file changed while the program runs is left as it
// is and the tape saved beside it, marks and separators keep their bytes, and the file is held
// open only while older lines wait in it.
#include <QClipboard>
#include <QDirIterator>
#include <QTextBlock>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/harness.h"

namespace {
// `count` tape lines from `first` on, each ended by CR LF.
QByteArray tapeLines(int first, int count)
{
    QByteArray lines;
    lines.reserve(qsizetype(count) * 24);
    for (int i = first; i < first + count; ++i) lines += QByteArray::number(i) + " + 1 = " + QByteArray::number(i + 1) + "\r\n";
    return lines;
}

// How many descriptors of this process are open on the file.
int descriptorsOn(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    int open = 0;
    QDirIterator it("/proc/self/fd", QDir::Files | QDir::System);
    while (it.hasNext()) {
        const QString target = QFileInfo(it.next()).symLinkTarget();
        if (target == file || target == file + " (deleted)") ++open;
    }
    return open;
}

void keysInMemo(TMainCalc1* m, const QList<QKeySequence>& keys)
{
    m->TotalStrg->setFocus();
    for (const QKeySequence& k : keys) QTest::keySequence(m->TotalStrg, k);
}

// The names the folder holds besides the tape, the settings and the program.
QStringList besideFiles(const Harness& h)
{
    QStringList names = QDir(h.folder()).entryList(QDir::Files);
    names.removeAll("TotalStr.dat");
    names.removeAll("Ostrel.ini");
    names.removeAll("Quorvat");
    names.removeAll("report.txt");
    return names;
}

// The second copy of the program: started in its own folder, it calculates 2 + 2 and exits.
int runAsSecondCopy(int argc, char** argv)
{
    ProgramCopy copy(argc, argv);
    typeIntoReadout(copy.m, "2+2\r");
    return exitThroughMenu(copy.platform, copy.m) ? 0 : 1;
}
}  // namespace

class TestTapeFile : public QObject {
    Q_OBJECT
private slots:
    // The older lines the start leaves in the file go only with CLR and "CLS": an edit of the
    // memo, undone or not, keeps them, and lines the user did not change keep their bytes.
    void memoEditsKeepTheOlderLines_data()
    {
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<int>("linesSaved");  // from the file's start
        const QKeySequence all(Qt::CTRL | Qt::Key_A);
        QTest::newRow("emptied and undone")
            << QList<QKeySequence>{all, QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Z)} << 1000010;
        QTest::newRow("cut and pasted back")
            << QList<QKeySequence>{all, QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_V)} << 1000010;
        QTest::newRow("emptied") << QList<QKeySequence>{all, QKeySequence(Qt::Key_Delete)} << 10;
    }
    void memoEditsKeepTheOlderLines()
    {
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(int, linesSaved);
        const QByteArray tape = tapeLines(0, 1000010);
        Harness h(Harness::Empty);
        h.writeFile("TotalStr.dat", tape);
        TMainCalc1* m = h.start();
        keysInMemo(m, keys);
        QGuiApplication::clipboard()->clear();
        exitThroughMenu(h.platform, m);
        QCOMPARE(h.platform.count("message:"), 0);
        const QByteArray saved = h.readFile("TotalStr.dat");
        QCOMPARE(saved.size(), tapeLines(0, linesSaved).size());
        QVERIFY(saved == tapeLines(0, linesSaved));
    }

    // A last line too long to show and without its line end: a line calculated after it starts
    // a line of its own, and the next start shows it.
    void aLineAfterALongLastLineStartsOnItsOwn()
    {
        const QByteArray tape = "5 + 3 = 8\r\n" + QByteArray(1000001, '7');
        Harness h(Harness::Empty);
        h.writeFile("TotalStr.dat", tape);
        TMainCalc1* m = h.start();
        QCOMPARE(m->TotalStrg->toPlainText(), QString());
        typeIntoReadout(m, "1+1\r");
        exitThroughMenu(h.platform, m);
        QVERIFY(h.readFile("TotalStr.dat") == tape + "\r\n1 + 1 = 2\r\n");

        Harness again(Harness::Empty);
        again.writeFile("TotalStr.dat", tape + "\r\n1 + 1 = 2\r\n");
        QCOMPARE(again.start()->TotalStrg->toPlainText(), QString("1 + 1 = 2\n"));
    }

    // Lines the memo does not show are told at start in the message line, counted.
    void theStartSaysWhatItLeavesOut_data()
    {
        QTest::addColumn<QByteArray>("tape");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("firstShown");
        QTest::newRow("a million lines and ten")
            << tapeLines(0, 1000010) << "10 older lines stay in TotalStr.dat unshown" << "10 + 1 = 11";
        QTest::newRow("a million lines") << tapeLines(0, 1000000) << QString() << "0 + 1 = 1";
        QTest::newRow("a line too long in between")
            << "5 + 3 = 8\r\n" + QByteArray(1000001, '7') + "\r\n1 + 1 = 2\r\n"
            << "2 older lines stay in TotalStr.dat unshown" << "1 + 1 = 2";
        QTest::newRow("a long last line without its end")
            << "5 + 3 = 8\r\n" + QByteArray(1000001, '7') << "2 older lines stay in TotalStr.dat unshown" << QString();
        QTest::newRow("one line too long") << QByteArray(1000001, '7') + "\r\n"
                                           << "1 older line stays in TotalStr.dat unshown" << QString();
    }
    void theStartSaysWhatItLeavesOut()
    {
        QFETCH(QByteArray, tape);
        QFETCH(QString, told);
        QFETCH(QString, firstShown);
        Harness h(Harness::Empty);
        h.writeFile("TotalStr.dat", tape);
        TMainCalc1* m = h.start();
        QCOMPARE(m->InfoLbl->text(), told);
        QCOMPARE(m->TotalStrg->document()->firstBlock().text().section(QChar::LineSeparator, 0, 0), firstShown);
    }

    // The file changed while the program runs, by another program or by a second copy of this
    // one: the exit leaves it as it is and saves the whole tape it would have written, what
    // can still be copied of the older lines and all the memo holds, in a new file beside it,
    // and says where. The second save of the exit goes there too.
    void aTapeChangedDuringTheRunIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("emptied") << "empty";
        QTest::newRow("rewritten in place") << "rewrite";
        QTest::newRow("replaced by another file") << "replace";
    }
    void aTapeChangedDuringTheRunIsLeftAsItIs()
    {
        QFETCH(QString, change);
        const QByteArray tape = tapeLines(0, 1200000);
        const QByteArray other = "9 - 9 = 0\r\n";
        Harness h(Harness::Empty);
        const QString path = h.folder() + "TotalStr.dat";
        h.writeFile("TotalStr.dat", tape);
        TMainCalc1* m = h.start();
        typeIntoReadout(m, "1+1\r");
        if (change == "empty") QCOMPARE(::truncate(QFile::encodeName(path).constData(), 0), 0);
        if (change == "rewrite") QVERIFY(putFileBytes(path, other));  // the same file, new bytes
        if (change == "replace") {
            QVERIFY(putFileBytes(path + ".new", other));
            QCOMPARE(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()), 0);
        }
        const QByteArray left = h.readFile("TotalStr.dat");
        exitThroughMenu(h.platform, m);
        QVERIFY(h.readFile("TotalStr.dat") == left);
        QCOMPARE(besideFiles(h), QStringList{"TotalStr (1).dat"});
        // The older lines are copied while the file read is still whole; the shown ones always.
        const QByteArray kept = change == "replace" ? tape : tapeLines(200000, 1000000);
        QVERIFY(h.readFile("TotalStr (1).dat") == kept + "1 + 1 = 2\r\n");
        QCOMPARE(h.platform.count("message:"), 1);
        const QString told = h.platform.messages().last();
        QVERIFY2(told.contains(h.folder() + "TotalStr (1).dat") && told.contains(path), qPrintable(told));
    }

    // Two copies of the program in one folder: the one that exits last leaves the other's
    // tape as it is and saves its own beside it.
    void aSecondCopyInTheFolderKeepsItsLines()
    {
        Harness h(Harness::Empty);
        const QByteArray dir = QFile::encodeName(h.folder());
        QVERIFY(putFileBytes(h.folder() + "Quorvat", fileBytes(QCoreApplication::applicationFilePath())));
        QCOMPARE(::chmod((dir + "Quorvat").constData(), 0755), 0);
        h.writeFile("TotalStr.dat", "5 + 3 = 8\r\n");
        TMainCalc1* m = h.start();
        typeIntoReadout(m, "1+1\r");
        QVERIFY(runProgramFile(dir + "Quorvat", dir + "report.txt", "--second-copy"));
        QCOMPARE(h.readFile("TotalStr.dat"), QByteArray("5 + 3 = 8\r\n2 + 2 = 4\r\n"));
        exitThroughMenu(h.platform, m);
        QCOMPARE(h.readFile("TotalStr.dat"), QByteArray("5 + 3 = 8\r\n2 + 2 = 4\r\n"));
        QCOMPARE(besideFiles(h), QStringList{"TotalStr (1).dat"});
        QCOMPARE(h.readFile("TotalStr (1).dat"), QByteArray("5 + 3 = 8\r\n1 + 1 = 2\r\n"));
        QCOMPARE(h.platform.count("message:The tape was saved as " + h.folder() + "TotalStr (1).dat"), 1);
    }

    // Characters the user did not type stay as read, and lines the user did not change keep
    // their bytes, after an edit of the memo.
    void marksAndSeparatorsKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("tape");
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "5 + 3 = 8\r\n");
        QTest::newRow("a paragraph separator in a line") << QByteArray("7 \xE2\x80\xA9x = 7\r\n5 + 3 = 8\r\n");
    }
    void marksAndSeparatorsKeepTheirBytes()
    {
        QFETCH(QByteArray, tape);
        Harness h(Harness::Empty);
        h.writeFile("TotalStr.dat", tape);
        TMainCalc1* m = h.start();
        toEndOfTape(m);
        QTest::keyClicks(m->TotalStrg, "new");
        QTest::keyClick(m->TotalStrg, Qt::Key_Return);
        exitThroughMenu(h.platform, m);
        QCOMPARE(h.readFile("TotalStr.dat"), tape + "new\r\n");
    }

    // The tape file is held open while older lines wait in it, and only then: not when every
    // line is shown, nor once CLR has cleared the tape.
    void theFileIsHeldOnlyWhileOlderLinesWait()
    {
        {
            Harness h(Harness::Empty);
            h.writeFile("TotalStr.dat", tapeLines(0, 1000000));
            h.start();
            QCOMPARE(descriptorsOn(h.folder() + "TotalStr.dat"), 0);
        }
        Harness h(Harness::Empty);
        h.writeFile("TotalStr.dat", tapeLines(0, 1000010));
        TMainCalc1* m = h.start();
        QCOMPARE(descriptorsOn(h.folder() + "TotalStr.dat"), 1);
        QTest::mouseClick(m->KeypadKey("CLRButt"), Qt::LeftButton);
        QCOMPARE(descriptorsOn(h.folder() + "TotalStr.dat"), 0);
        typeIntoReadout(m, "1+1\r");
        exitThroughMenu(h.platform, m);
        QCOMPARE(h.readFile("TotalStr.dat"), QByteArray("1 + 1 = 2\r\n"));
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--second-copy") == 0) return runAsSecondCopy(argc, argv);
    QApplication app(argc, argv);
    TestTapeFile test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_tape_file.moc"
