#include <QtTest>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <sys/stat.h>

#include "platform/widgets.h"
#include "tests/support/harness.h"

namespace {
const QByteArray OneLine = ":(1)[LINE][10][10][50][50][0][0][0][0][0][0][0][0][0][16777215][0][W]\r\n[\xff]";

// Every menu item and menu the editor's views lock or free.
const QStringList Watched = {"Conversion2", "Edit1",       "Help1",         "Options1",         "Science1",
                             "Trigonometric1", "SaveGraphicsFile1", "LoadGraphicsFile1", "ViewEditor1", "TextEditor2",
                             "CalcMode1",   "File1",       "TextEditor1",   "SaveImageBitmap1", "LoadTextFile1",
                             "SaveTextFile1"};

struct Editor {
    Harness h;
    TMainCalc1* m = nullptr;
    explicit Editor(int screen = DrawingScreen)
    {
        m = h.start();
        m->ActiveScreen = screen;
        m->ApplyScreenMode();
    }
    bool enabled(const QString& name) const
    {
        if (QAction* a = m->menuItem(name)) return a->isEnabled();
        return m->MainMenu1->findChild<QMenu*>(name)->menuAction()->isEnabled();
    }
    QStringList disabled() const
    {
        QStringList out;
        for (const QString& n : Watched)
            if (!enabled(n)) out << n;
        return out;
    }
    // A menu item as the user reaches it: the item and its menu enabled.
    void choose(const char* item)
    {
        QAction* a = m->menuItem(item);
        auto* menu = qobject_cast<QMenu*>(a->parent());
        QVERIFY2(a->isEnabled() && (!menu || menu->menuAction()->isEnabled()), item);
        a->trigger();
    }
    void closeBox() { QTest::mouseClick(m->EditorCloseButt1, Qt::LeftButton); }
    QString text() const { return m->EditorText(); }
    void typeAtEnd(const QString& s)
    {
        m->Storetext->moveCursor(QTextCursor::End);
        QTest::keyClicks(m->Storetext, s);
    }
    QString path(const QString& rel) const { return h.folder() + rel; }
    // File > "Load Text File" or "Save Text File", the dialog answered with a file of the folder.
    void fileItem(const char* item, const QString& rel)
    {
        h.platform.fileAnswers << path(rel);
        choose(item);
    }
};

// The program on the real desktop services, its dialogs those of the toolkit.
using OnTheDesktop = ProgramOn<QtPlatform>;

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}
}  // namespace

class TestTextEditor : public QObject {
    Q_OBJECT
private slots:
    // Each view opens with its own menu states and text; every way of closing gives back the
    // same fixed list, and only some of them empty the editor.
    void viewsOpenAndClose_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<QStringList>("lockedWhileOpen");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("keepsText");
        const QStringList every = {"Conversion2", "Edit1", "Help1", "Options1", "Science1", "Trigonometric1",
                                   "SaveGraphicsFile1", "LoadGraphicsFile1", "SaveTextFile1"};
        const QStringList editor = every + QStringList{"ViewEditor1", "CalcMode1", "SaveImageBitmap1"};
        const QStringList tape = every + QStringList{"TextEditor2", "CalcMode1", "File1", "SaveImageBitmap1"};
        const QString list = QString(":(1)[LINE][10][10][50][50][0][0][0][0][0][0][0][0][0][16777215][0][W]\n[") +
                             QChar(0xFF) + "]";
        QTest::newRow("editor, its item") << "TextEditor2" << "TextEditor2" << editor << "kept" << true;
        QTest::newRow("editor, X") << "TextEditor2" << "X" << editor << "kept" << true;
        QTest::newRow("tape, its item") << "ViewEditor1" << "ViewEditor1" << tape << "5 + 3 = 8" << false;
        QTest::newRow("tape, X") << "ViewEditor1" << "X" << tape << "5 + 3 = 8" << false;
        QTest::newRow("drawing, X") << "CheckFile1" << "X" << every << list << true;
        QTest::newRow("drawing, Text Editor item") << "CheckFile1" << "TextEditor2" << every << list << true;
        QTest::newRow("drawing, View calculations item") << "CheckFile1" << "ViewEditor1" << every << list << false;
    }
    void viewsOpenAndClose()
    {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        QFETCH(QStringList, lockedWhileOpen);
        QFETCH(QString, shown);
        QFETCH(bool, keepsText);
        Editor e;
        e.m->TotalStrg->setPlainText("5 + 3 = 8");
        e.m->DrawingList = OneLine;
        e.m->Storetext->setPlainText("kept");
        QVERIFY(e.enabled("SaveImageBitmap1"));
        QCOMPARE(e.disabled(), QStringList({"SaveGraphicsFile1", "LoadTextFile1", "SaveTextFile1"}));

        e.choose(opener.toLatin1().constData());
        QVERIFY(e.m->TextEditPanel->isVisible());
        QCOMPARE(sorted(e.disabled()), sorted(lockedWhileOpen));
        QCOMPARE(e.text(), shown);

        e.typeAtEnd("!");
        if (closer == "X") e.closeBox();
        else e.choose(closer.toLatin1().constData());
        QVERIFY(!e.m->TextEditPanel->isVisible());
        QCOMPARE(e.disabled(), QStringList({"LoadTextFile1", "SaveTextFile1"}));
        QCOMPARE(e.text(), keepsText ? shown + "!" : QString());
        // Nothing the editor held goes back to the tape or the drawing.
        QCOMPARE(e.m->TotalStrg->toPlainText(), QString("5 + 3 = 8"));
        QCOMPARE(e.m->DrawingList, OneLine);
    }

    void layoutOnEveryOpening()
    {
        Editor e;
        e.m->TextEditPanel->setGeometry(40, 40, 100, 100);
        e.choose("TextEditor2");
        QCOMPARE(e.m->TextEditPanel->geometry(), QRect(2, 2, TMainCalc1::DesignWidth - 4, TMainCalc1::DesignHeight - 50));
        QCOMPARE(e.m->Storetext->geometry(), QRect(1, 55, TMainCalc1::DesignWidth - 14, TMainCalc1::DesignHeight - 140));
        QVERIFY(e.m->FontPanel->isVisible());
        QCOMPARE(e.m->FontPanel->size(), QSize(601, 40));
        QCOMPARE(e.m->Font1->text(), QString("Arial"));
        QCOMPARE(e.m->Size1->text(), QString("10"));
        QCOMPARE(e.m->Color1->text(), QString("ABC"));
        QCOMPARE(e.m->TextFileNme->text(), QString("(No file active)"));
        QCOMPARE(e.m->Storetext->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(e.m->Storetext->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The editor covers the screen area and the keypad.
        QVERIFY(e.m->TextEditPanel->geometry().contains(e.m->MainClient->mapFromGlobal(
            e.m->ReadOut->mapToGlobal(QPoint(1, 1)))));
    }

    void emptyTapeAndEmptyDrawing()
    {
        Editor e;
        e.m->TotalStrg->clear();
        e.choose("ViewEditor1");
        QCOMPARE(e.text(), QString());
        e.closeBox();
        e.m->DrawingList = QByteArray(1, char(0xFF));
        e.m->CheckFile1Click();
        QCOMPARE(e.text(), QString(QChar(0xFF)));
    }

    // The drawing view keeps the export item as it is, and "X" gives back the state it found.
    void theDrawingViewRecordsTheExportState()
    {
        Editor e;
        e.choose("TextEditor2");
        e.closeBox();
        QVERIFY(e.enabled("SaveImageBitmap1"));
        e.m->ActiveScreen = StartScreen;
        e.m->ApplyScreenMode();
        QVERIFY(!e.enabled("SaveImageBitmap1"));
        e.choose("CheckFile1");
        QVERIFY(!e.enabled("SaveImageBitmap1"));
        e.closeBox();
        QVERIFY(!e.enabled("SaveImageBitmap1"));
    }

    // A file with accented letters, 0xFF and CR LF ends loads, is edited and goes back as it was.
    void loadEditSave()
    {
        Editor e;
        const QByteArray file = "Caf\xe9 cr\xe8me\r\n\xff\xa0 end\r\n";
        e.h.writeFile("notes.txt", file);
        e.choose("TextEditor2");
        e.h.platform.fileAnswers << e.path("notes.txt");
        e.choose("LoadTextFile1");
        QCOMPARE(e.h.platform.log.last(), QString("opendialog:Open|Text Files (*.txt)|*.txt|All Files (*.*)|*.*"));
        QCOMPARE(e.text(), QString::fromUtf8("Café crème\nÿ\u00a0 end"));
        QCOMPARE(e.m->TextFileNme->text(), e.path("notes.txt"));
        QCOMPARE(e.m->LastTextFile, e.path("notes.txt"));

        e.h.platform.fileAnswers << e.path("notes.txt");
        e.choose("SaveTextFile1");
        QCOMPARE(e.h.readFile("notes.txt"), file);

        e.typeAtEnd("!");
        e.h.platform.fileAnswers << e.path("notes.txt");
        e.choose("SaveTextFile1");
        QCOMPARE(e.h.readFile("notes.txt"), QByteArray("Caf\xe9 cr\xe8me\r\n\xff\xa0 end!\r\n"));
        QCOMPARE(e.h.platform.count("beep"), 0);
    }

    // Nothing typed or read is lost, and a file keeps its encoding: a UTF-8 file reads and is
    // saved as UTF-8, a single-byte one single-byte while every character fits one byte, any
    // other text as UTF-8; a text of ASCII alone goes single-byte while it fits. Each comes back
    // through a load.
    void textBeyondOneByteRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("UTF-8 file") << QByteArray("\xc3\x9c" "bung: \xcf\x80 \xe2\x89\x88 3.14\r\n") << QString()
                                    << QString::fromUtf8("Übung: π ≈ 3.14")
                                    << QByteArray("\xc3\x9c" "bung: \xcf\x80 \xe2\x89\x88 3.14\r\n");
        QTest::newRow("single-byte text") << QByteArray("Caf\xe9\r\n") << QString::fromUtf8(" ÿ")
                                          << QString::fromUtf8("Café ÿ") << QByteArray("Caf\xe9 \xff\r\n");
        QTest::newRow("typed beyond one byte") << QByteArray("Caf\xe9\r\n") << QString::fromUtf8(" π≈Ж")
                                               << QString::fromUtf8("Café π≈Ж")
                                               << QByteArray("Caf\xc3\xa9 \xcf\x80\xe2\x89\x88\xd0\x96\r\n");
        QTest::newRow("UTF-8 file of single-byte letters")
            << QByteArray("Caf\xc3\xa9 cr\xc3\xa8me\r\n") << QString() << QString::fromUtf8("Café crème")
            << QByteArray("Caf\xc3\xa9 cr\xc3\xa8me\r\n");
        QTest::newRow("UTF-8 file, single-byte letters typed")
            << QByteArray("\xc3\x9c" "bung\r\n") << QString::fromUtf8(" ÿ") << QString::fromUtf8("Übung ÿ")
            << QByteArray("\xc3\x9c" "bung \xc3\xbf\r\n");
        QTest::newRow("ASCII file, a single-byte letter typed")
            << QByteArray("Cafe\r\n") << QString::fromUtf8("é") << QString::fromUtf8("Cafeé") << QByteArray("Cafe\xe9\r\n");
    }
    void textBeyondOneByteRoundTrips()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(QString, editor);
        QFETCH(QByteArray, saved);
        Editor e;
        e.h.writeFile("notes.txt", file);
        e.choose("TextEditor2");
        e.h.platform.fileAnswers << e.path("notes.txt");
        e.choose("LoadTextFile1");
        e.m->Storetext->moveCursor(QTextCursor::End);
        for (const QChar c : typed) QTest::sendKeyEvent(QTest::Click, e.m->Storetext, Qt::Key_unknown, QString(c), {});
        QCOMPARE(e.text(), editor);
        e.h.platform.fileAnswers << e.path("saved.txt");
        e.choose("SaveTextFile1");
        QCOMPARE(e.h.readFile("saved.txt"), saved);
        e.m->Storetext->clear();
        e.h.platform.fileAnswers << e.path("saved.txt");
        e.choose("LoadTextFile1");
        QCOMPARE(e.text(), editor);
        QCOMPARE(e.h.platform.count("beep"), 0);
    }

    // A text the program puts in keeps nothing of a file read before: the drawing data saved
    // from its view is the list's own single bytes, whatever the file last loaded was in.
    void aViewsTextIsSavedAsANewText()
    {
        Editor e;
        e.h.writeFile("utf8.txt", "Caf\xc3\xa9\r\n");
        e.choose("TextEditor2");
        e.fileItem("LoadTextFile1", "utf8.txt");
        e.closeBox();
        e.m->DrawingList = OneLine;
        e.choose("CheckFile1");
        e.m->menuItem("SaveTextFile1")->setEnabled(true);  // as a key release there leaves it
        e.fileItem("SaveTextFile1", "list.txt");
        QCOMPARE(e.h.readFile("list.txt"), OneLine + "\r\n");
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("text filter adds .txt") << "plain" << 1 << "plain.txt";
        QTest::newRow("ends in .TXT already") << "upper.TXT" << 1 << "upper.TXT";
        QTest::newRow("all files as typed") << "plain" << 2 << "plain";
    }
    void saveNames()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, written);
        Editor e;
        e.choose("TextEditor2");
        e.typeAtEnd("abc");
        QVERIFY(e.enabled("SaveTextFile1"));
        e.h.platform.fileAnswers << e.path(typed);
        e.h.platform.filterIndexAnswers << filter;
        e.choose("SaveTextFile1");
        QCOMPARE(e.h.readFile(written), QByteArray("abc\r\n"));
        QCOMPARE(e.m->LastTextFile, e.path(written));
        if (written != typed) QVERIFY(!QFile::exists(e.path(typed)));
    }

    void cancelledDialogs()
    {
        Editor e;
        e.h.writeFile("old.txt", "old\r\n");
        e.choose("TextEditor2");
        e.h.platform.fileAnswers << e.path("old.txt");
        e.choose("LoadTextFile1");
        e.typeAtEnd(" and new");
        e.choose("SaveTextFile1");  // cancelled
        QCOMPARE(e.h.readFile("old.txt"), QByteArray("old\r\n"));
        e.m->TextFileNme->setText("something else");
        e.choose("LoadTextFile1");  // cancelled: the name it started with
        QCOMPARE(e.m->TextFileNme->text(), e.path("old.txt"));
        QCOMPARE(e.text(), QString("old and new"));
    }

    // Every failure says so with the error beep and leaves the editor's text and the files alone.
    // A failed save is also told in a box in front of the editor, which covers the message line.
    void failuresAreToldAndLoseNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");
        const QString notRegular = "Cannot create file \"%1\". It is not a regular file.";
        QTest::newRow("load, no such file") << "LoadTextFile1" << "missing.txt" << "*** Invalid file name error ***%1"
                                            << QString();
        QTest::newRow("load, a folder") << "LoadTextFile1" << "folder" << "*** Invalid file name error ***%1"
                                        << QString();
        QTest::newRow("save over a folder") << "SaveTextFile1" << "folder.txt" << "*** Text file not saved - %1 ***"
                                            << notRegular;
        QTest::newRow("save to a FIFO") << "SaveTextFile1" << "fifo.txt" << "*** Text file not saved - %1 ***"
                                        << notRegular;
        QTest::newRow("save into no folder") << "SaveTextFile1" << "nowhere/a.txt" << "*** Text file not saved - %1 ***"
                                             << "Cannot create file \"%1\".";
    }
    void failuresAreToldAndLoseNothing()
    {
        QFETCH(QString, item);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QString, box);
        Editor e;
        QDir(e.h.folder()).mkdir("folder");
        QDir(e.h.folder()).mkdir("folder.txt");
        QCOMPARE(::mkfifo(QFile::encodeName(e.path("fifo.txt")).constData(), 0600), 0);
        e.choose("TextEditor2");
        e.typeAtEnd("keep me");
        e.h.platform.fileAnswers << e.path(answer);
        e.m->menuItem(item.toLatin1().constData())->trigger();
        QCOMPARE(e.m->InfoLbl->text(), message.arg(e.path(answer)));
        QCOMPARE(e.h.platform.count("beep"), 1);
        const QStringList boxes = e.h.platform.log.filter(QRegularExpression("^error:"));
        QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) QVERIFY2(boxes.first().startsWith("error:" + box.arg(e.path(answer))), qPrintable(boxes.first()));
        QVERIFY(!QFileInfo(e.path("fifo.txt")).isFile());
        QCOMPARE(e.text(), QString("keep me"));
        QVERIFY(QFileInfo(e.path("folder.txt")).isDir());
        QCOMPARE(QDir(e.h.folder()).entryList({"folder.txt*"}, QDir::AllEntries | QDir::Hidden), QStringList({"folder.txt"}));
        // The editor goes on: the next save works.
        e.h.platform.fileAnswers << e.path("fine.txt");
        e.choose("SaveTextFile1");
        QCOMPARE(e.h.readFile("fine.txt"), QByteArray("keep me\r\n"));
    }

    void aKeyReleaseEnablesSaveOnlyWithText()
    {
        Editor e;
        e.choose("TextEditor2");
        QTest::keyClick(e.m->Storetext, Qt::Key_Shift);
        QVERIFY(!e.enabled("SaveTextFile1"));
        QTest::keyClick(e.m->Storetext, Qt::Key_A);
        QVERIFY(e.enabled("SaveTextFile1"));
        QTest::keyClick(e.m->Storetext, Qt::Key_Backspace);
        QVERIFY(e.enabled("SaveTextFile1"));  // never disabled there
    }

    // "Font" and clicks on the three fields open the dialog; a confirmed font goes to the text.
    void theFontDialog_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Font") << "TextFontButt";
        QTest::newRow("Font1") << "Font1";
        QTest::newRow("Size1") << "Size1";
        QTest::newRow("Color1") << "Color1";
    }
    void theFontDialog()
    {
        QFETCH(QString, control);
        Editor e;
        e.choose("TextEditor2");
        QFont chosen("Liberation Serif");
        chosen.setPointSize(14);
        e.h.platform.fontAnswers << chosen;
        QWidget* w = e.m->TextEditPanel->findChild<QWidget*>(control);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(e.h.platform.count("fontdialog"), 1);
        QCOMPARE(e.m->Storetext->font().family(), QString("Liberation Serif"));
        QCOMPARE(e.m->Font1->text(), QString("Liberation Serif"));
        QCOMPARE(e.m->Size1->text(), QString("14"));
        QCOMPARE(e.m->Color1->palette().color(QPalette::Text), e.m->Storetext->palette().color(QPalette::Text));
        // Cancelled: nothing changes.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(e.h.platform.count("fontdialog"), 2);
        QCOMPARE(e.m->Size1->text(), QString("14"));
        // The font stays with the editor between openings.
        e.closeBox();
        e.choose("TextEditor2");
        QCOMPARE(e.m->Font1->text(), QString("Liberation Serif"));
    }

    // Through the desktop's own dialogs: the colour dialog follows the font dialog, starting
    // at the current colour; a cancel in either keeps what it would have changed.
    void fontAndColourThroughTheRealDialogs_data()
    {
        QTest::addColumn<bool>("fontTaken");
        QTest::addColumn<bool>("colourTaken");
        QTest::newRow("both taken") << true << true;
        QTest::newRow("colour cancelled") << true << false;
        QTest::newRow("font cancelled") << false << false;
    }
    void fontAndColourThroughTheRealDialogs()
    {
        QFETCH(bool, fontTaken);
        QFETCH(bool, colourTaken);
        OnTheDesktop desk;
        TMainCalc1* m = desk.m;
        m->menuItem("TextEditor2")->trigger();
        const QFont oldFont = m->Storetext->font();
        const QColor oldColour = m->Storetext->palette().color(QPalette::Text);
        QFont mono("Liberation Mono");
        mono.setPointSize(15);
        const QColor red(200, 0, 0);

        QStringList shown;
        QColor colourAtStart;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d || !d->isVisible() || shown.size() > 4) return;
            if (auto* f = qobject_cast<QFontDialog*>(d)) {
                shown << "font";
                f->setCurrentFont(mono);
                fontTaken ? f->accept() : f->reject();
            } else if (auto* c = qobject_cast<QColorDialog*>(d)) {
                shown << "colour";
                colourAtStart = c->currentColor();
                c->setCurrentColor(red);
                colourTaken ? c->accept() : c->reject();
            }
        });
        answer.start();
        QTest::mouseClick(m->TextFontButt, Qt::LeftButton);
        answer.stop();

        QCOMPARE(shown, fontTaken ? QStringList({"font", "colour"}) : QStringList{"font"});
        if (fontTaken) QCOMPARE(colourAtStart, oldColour);
        const QFont font = m->Storetext->font();
        QCOMPARE(font.family(), fontTaken ? mono.family() : oldFont.family());
        QCOMPARE(font.pointSize(), fontTaken ? 15 : oldFont.pointSize());
        const QColor colour = m->Storetext->palette().color(QPalette::Text);
        QCOMPARE(colour, colourTaken ? red : oldColour);
        QCOMPARE(m->Color1->palette().color(QPalette::Text), colour);
        QCOMPARE(m->Font1->text(), font.family());
        QCOMPARE(m->Size1->text(), QString::number(font.pointSize()));
    }

    // The save through the desktop's own dialog: a name typed without extension gets ".txt".
    void saveThroughTheRealDialog()
    {
        OnTheDesktop desk;
        TMainCalc1* m = desk.m;
        m->ActiveScreen = DrawingScreen;
        m->ApplyScreenMode();
        m->menuItem("TextEditor2")->trigger();
        m->Storetext->setPlainText("line one\nline two");
        m->LastTextFile = desk.dir.path() + "/";  // the dialog opens in the folder it saves to
        // Answers the dialog until it has gone: its folder view loads in the background and may
        // clear the typed name before the first answer counts.
        int answers = 0;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (++answers > 200) return d->reject();  // never answered: fail, do not hang
            // Typed into the name field of the folder the dialog shows, as a user types it.
            if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText("typed");
            else d->selectFile(desk.dir.path() + "/typed");
            static_cast<QDialog*>(d)->accept();
        });
        answer.start();
        m->SaveTextFile1Click();
        answer.stop();
        const bool answered = answers > 0 && answers <= 200;
        QVERIFY(answered);
        QFile f(desk.dir.path() + "/typed.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("line one\r\nline two\r\n"));
        QVERIFY(!QFile::exists(desk.dir.path() + "/typed"));
    }
};

QTEST_MAIN(TestTextEditor)
#include "test_text_editor.moc"
