// The file dialogs as the user meets them: the desktop's own dialog with its filters and the
// name it proposes, and the question before a file is replaced.
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "drawing/core/drawing_file.h"
#include "platform/filenames.h"
#include "platform/filestore.h"
#include "tests/support/harness.h"

namespace {
// The recording platform with the desktop's own file dialogs and questions.
struct DesktopDialogs : FakePlatform {
    QtPlatform desktop;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter, const QString& initial,
                         int* index) override
    {
        return desktop.openFileName(parent, title, filter, initial, index);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& initial,
                         const QString& ext, int* index, const std::function<QString(int)>& changed) override
    {
        return desktop.saveFileName(parent, title, filter, initial, ext, index, changed);
    }
    bool askYesNo(QWidget* parent, const QString& text) override { return desktop.askYesNo(parent, text); }
};

// The user at the modal windows as they come up: in the first file dialog the filters are
// read, the filter `filterRow` picked (-1 leaves it), the proposed name read, `typed` typed
// (empty leaves it) and the dialog accepted; a question is read and answered; a file dialog
// that comes back after that is cancelled.
struct User {
    int filterRow = -1;
    QString typed;
    bool answer = false;
    bool cancel = false;  // the dialog is only looked at
    bool pressEnter = false;  // the typed name is taken with the Enter key, not the dialog's accept
    QStringList filters;
    QString proposed;
    QString question;
    Qt::TextFormat questionFormat = Qt::AutoText;
    int dialogs = 0, questions = 0;
    QTimer timer;

    void start()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { step(); });
        timer.start(20);
    }
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++questions;
            question = box->text();
            questionFormat = box->textFormat();
            // A message that only tells is taken note of.
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            (ok ? ok : box->button(answer ? QMessageBox::Yes : QMessageBox::No))->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible()) return;
        if (++dialogs > 1) return dialog->reject();
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!types || !name) return dialog->reject();
        for (int i = 0; i < types->count(); ++i) filters << types->itemText(i);
        if (cancel) return dialog->reject();
        // Picked from the list as a user does, one step at a time.
        while (filterRow >= 0 && types->currentIndex() != filterRow)
            QTest::keyClick(types, types->currentIndex() < filterRow ? Qt::Key_Down : Qt::Key_Up);
        proposed = name->text();
        if (pressEnter) {
            // Into the field that has the focus, as a user types there, then Enter.
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            name->setText(typed);
            return QTest::keyClick(name, Qt::Key_Return);
        }
        if (!typed.isEmpty()) name->setText(typed);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }
};

const QByteArray End("[\xFF]", 3);
const QByteArray Square = ":(1)[SQUARE][200][200][260][240][0][0][0][0][0][0][0][0][16777215][9153434][W]\r\n";

// Starts the save or open of one kind through its menu item.
void run(TMainCalc1* m, const QString& kind)
{
    if (kind == "picture") {
        QTest::mousePress(m->Image2, Qt::RightButton, {}, QPoint(20, 20));
        return;
    }
    const char* item = kind == "text" ? "SaveTextFile1" : kind == "drawing" ? "SaveGraphicsFile1" : "SaveImageBitmap1";
    m->menuItem(item)->setEnabled(true);
    m->menuItem(item)->trigger();
}

struct Session {
    Harness folder{Harness::Empty};
    DesktopDialogs platform;
    ProgramWindows windows;
    TMainCalc1* m = nullptr;
    Session()
    {
        windows = createProgramWindows(platform, folder.options);
        m = windows.main.get();
        m->DrawingList = Square + End;
        m->ShapeCount = 1;
        m->ActiveScreen = DrawingScreen;
        m->FillImage(m->Picture11, 9153434);
        m->RedrawAllShapes();
        m->Storetext->setPlainText("new text");
    }
    QString path(const QString& name) const { return folder.folder() + name; }
};
}  // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT

private slots:
    // Each filter label shows its pattern once; picking the filter of every file keeps the
    // proposed name, and no name with "*" or "?" is written.
    void filtersAndTheirProposedNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");  // the name the dialog starts with
        QTest::addColumn<int>("filterRow");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("written");
        QTest::newRow("text, all files") << "text" << "notes.txt" << 1
                                         << QStringList{"Text Files (*.txt)", "All Files (*.*)"} << "notes.txt"
                                         << "notes.txt";
        QTest::newRow("text, text files") << "text" << "notes.txt" << 0
                                          << QStringList{"Text Files (*.txt)", "All Files (*.*)"} << "notes.txt"
                                          << "notes.txt";
        QTest::newRow("drawing") << "drawing" << "plan.kzr" << 0 << QStringList{"Kzr Files (*.kzr)"} << "plan.kzr"
                                 << "plan.kzr";
        QTest::newRow("export, bitmap") << "export" << "plan.kzr" << 1
                                        << QStringList{"jpeg files (*.jpg)", "Bbitmap files (*.bmp)"} << "plan.bmp"
                                        << "plan.bmp";
    }
    void filtersAndTheirProposedNames()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        Session s;
        s.m->LastTextFile = s.path(start);
        s.m->LastDrawingFile = s.path(start);
        User user;
        QFETCH(int, filterRow);
        user.filterRow = filterRow;
        user.start();
        run(s.m, kind);
        QCOMPARE(user.dialogs, 1);
        QTEST(user.proposed, "proposed");
        QTEST(user.filters, "filters");
        QFETCH(QString, written);
        QVERIFY(QFileInfo(s.path(written)).isFile());
        const QStringList files = QDir(s.folder.folder()).entryList(QDir::Files);
        QCOMPARE(files.filter("*") + files.filter("?"), QStringList());
    }

    // A name typed with a wildcard is a pattern, not a file: the dialog does not take it.
    void wildcardNamesAreNotTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("filterRow");
        QTest::addColumn<QString>("typed");
        QTest::newRow("text, all files") << "text" << 1 << "notes.*";
        QTest::newRow("text, question mark") << "text" << 1 << "note?.txt";
        QTest::newRow("export") << "export" << 0 << "*.jpg";
    }
    void wildcardNamesAreNotTaken()
    {
        QFETCH(QString, kind);
        QFETCH(int, filterRow);
        QFETCH(QString, typed);
        Session s;
        s.m->LastTextFile = s.path("notes.txt");
        User user;
        user.filterRow = filterRow;
        user.typed = typed;
        user.start();
        run(s.m, kind);
        // Still open after the try, and then cancelled.
        QCOMPARE(user.dialogs, 2);
        QCOMPARE(QDir(s.folder.folder()).entryList(QDir::Files), QStringList());
    }

    // A name typed with a double quote is the one name it is, not a list of quoted names.
    void aQuoteIsPartOfTheName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("filterRow");
        QTest::addColumn<QString>("written");
        QTest::newRow("drawing") << "drawing" << -1 << "x\"y.kzr";
        QTest::newRow("export, jpeg") << "export" << 0 << "x\"y.jpg";
        QTest::newRow("export, bitmap") << "export" << 1 << "x\"y.bmp";
        QTest::newRow("text") << "text" << 0 << "x\"y.txt";
    }
    void aQuoteIsPartOfTheName()
    {
        QFETCH(QString, kind);
        QFETCH(int, filterRow);
        Session s;
        s.m->LastTextFile = s.path("start.txt");
        s.m->LastDrawingFile = s.path("start.kzr");
        User user;
        user.filterRow = filterRow;
        user.typed = "x\"y";
        user.pressEnter = true;
        user.start();
        run(s.m, kind);
        QCOMPARE(user.dialogs, 1);
        QFETCH(QString, written);
        QCOMPARE(QDir(s.folder.folder()).entryList(QDir::Files), QStringList{written});
    }

    // The longest name the file system takes saves in every dialog that saves, also when its
    // 255 bytes end in a character beyond U+FFFF, and nothing is left beside it.
    void namesOfTheLongestLengthSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("filterRow");
        QTest::addColumn<QString>("name");
        const QString wide = QString::fromUcs4(U"\U0001F4BE");  // four bytes in UTF-8
        const auto longest = [](const QString& start, const QString& extension) {
            return start + QString(255 - int(start.toUtf8().size()) - 4, 'n') + extension;
        };
        QTest::newRow("text") << "text" << 0 << longest("", ".txt");
        QTest::newRow("text, beyond U+FFFF") << "text" << 0 << longest(wide, ".txt");
        QTest::newRow("drawing") << "drawing" << -1 << longest("", ".kzr");
        QTest::newRow("drawing, beyond U+FFFF") << "drawing" << -1 << longest("a" + wide, ".kzr");
        QTest::newRow("export, jpeg") << "export" << 0 << longest("", ".jpg");
        QTest::newRow("export, bitmap, beyond U+FFFF") << "export" << 1 << longest(wide + wide, ".bmp");
    }
    void namesOfTheLongestLengthSave()
    {
        QFETCH(QString, kind);
        QFETCH(int, filterRow);
        QFETCH(QString, name);
        QCOMPARE(name.toUtf8().size(), 255);
        Session s;
        s.m->LastTextFile = s.path("start.txt");
        s.m->LastDrawingFile = s.path("start.kzr");
        User user;
        user.filterRow = filterRow;
        user.typed = name;
        user.start();
        run(s.m, kind);
        QCOMPARE(user.dialogs, 1);
        QCOMPARE(s.platform.count("error:"), 0);
        QCOMPARE(QDir(s.folder.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        const QByteArray bytes = fileBytes(s.path(name));
        if (kind == "text") QCOMPARE(bytes, QByteArray("new text\r\n"));
        if (kind == "drawing") QCOMPARE(bytes, drawingfile::encode(Square + End, 1));
        if (kind == "export") QCOMPARE(QImage::fromData(bytes).size(), QSize(320, 320));
    }

    // Load Graphics File takes the typed name with its quote, beside a file of the name after
    // it, and the settings keep that name.
    void aQuotedNameOpensItsOwnFile_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("beside y.kzr") << true;
        QTest::newRow("alone") << false;
    }
    void aQuotedNameOpensItsOwnFile()
    {
        QFETCH(bool, beside);
        Session s;
        const QByteArray other = ":(1)[LINE][10][10][50][50][0][0][0][0][0][0][0][0][0][16777215][0][W]\r\n";
        QVERIFY(putFileBytes(s.path("x\"y.kzr"), drawingfile::encode(Square + End, 1)));
        if (beside) QVERIFY(putFileBytes(s.path("y.kzr"), drawingfile::encode(other + End, 1)));
        s.m->DrawingList = QByteArray(1, char(0xFF));
        s.m->TakeDrawingBaseline();
        s.m->LastDrawingFile = s.path("start.kzr");
        User user;
        user.typed = "x\"y.kzr";
        user.pressEnter = true;
        user.start();
        s.m->menuItem("LoadGraphicsFile1")->trigger();
        QCOMPARE(user.dialogs, 1);
        QCOMPARE(s.m->DrawingList, Square + End);
        QCOMPARE(s.m->CurrentFile->text(), s.path("x\"y.kzr"));
        s.m->SaveSettings();
        QCOMPARE(s.folder.readFile("Ostrel.ini").split('\n')[11], QFile::encodeName(s.path("x\"y.kzr")) + "\r");
    }

    // The open dialog finds a held name (a byte of it no UTF-8) by its own bytes, and names one
    // it cannot find as the file label shows it: that byte read as a single-byte character.
    void heldNamesInTheOpenDialog_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("shown");
        const QString cafe = QString::fromUtf8("caf\u00e9.txt");
        QTest::newRow("missing") << QByteArray("caf\xE9.txt") << false << cafe;
        QTest::newRow("missing, with a quote") << QByteArray("x\"caf\xE9.txt") << false << "x\"" + cafe;
        QTest::newRow("there") << QByteArray("caf\xE9.txt") << true << cafe;
        QTest::newRow("there, with a quote") << QByteArray("x\"caf\xE9.txt") << true << "x\"" + cafe;
    }
    void heldNamesInTheOpenDialog()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(QString, shown);
        Session s;
        const QString name = fileNameFromBytes(QFile::encodeName(s.folder.folder()) + bytes);
        if (exists) QVERIFY(writeWholeFile(name, "held text\r\n"));
        s.m->LastTextFile = name;
        User user;
        user.start();
        s.m->menuItem("LoadTextFile1")->setEnabled(true);
        s.m->menuItem("LoadTextFile1")->trigger();
        if (exists) {
            QCOMPARE(user.questions, 0);
            QCOMPARE(s.m->Storetext->toPlainText(), QString("held text"));
            QCOMPARE(s.m->TextFileNme->text(), s.folder.folder() + shown);
            return;
        }
        QCOMPARE(user.questions, 1);
        QCOMPARE(user.question, shown + "\nFile not found.\nPlease verify the correct file name was given.");
        QCOMPARE(user.questionFormat, Qt::PlainText);
        QCOMPARE(s.m->Storetext->toPlainText(), QString("new text"));
    }

    // The open-picture dialog lists every format once, each label with its pattern once.
    void pictureFiltersShowTheirPatternsOnce()
    {
        Session s;
        User user;
        user.cancel = true;
        user.start();
        run(s.m, "picture");
        QCOMPARE(user.dialogs, 1);
        QVERIFY(user.filters.size() > 3);
        QVERIFY2(user.filters[0].startsWith("All (*.jpg *.jpeg *.bmp"), qPrintable(user.filters[0]));
        QCOMPARE(user.filters[1], QString("JPEG Image File (*.jpg)"));
        for (const QString& f : user.filters) QCOMPARE(f.count('('), 1);
    }

    // Before a file is replaced the program asks, about the name it will really write, and
    // shows that name as it stands: "No" keeps the file, "Yes" replaces it.
    void replacingAFileIsAskedFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("answer");
        QTest::newRow("text typed without extension, kept") << "text" << "notes" << "notes.txt" << false;
        QTest::newRow("text typed without extension, replaced") << "text" << "notes" << "notes.txt" << true;
        QTest::newRow("drawing named in capitals, kept") << "drawing" << "plan.KZR" << "plan.KZR.kzr" << false;
        QTest::newRow("drawing named with markup, kept")
            << "drawing" << "<img src=dot.png>.kzr" << "<img src=dot.png>.kzr" << false;
        QTest::newRow("drawing named with markup, replaced")
            << "drawing" << "<img src=dot.png>.kzr" << "<img src=dot.png>.kzr" << true;
        QTest::newRow("export, kept") << "export" << "shot" << "shot.jpg" << false;
    }
    void replacingAFileIsAskedFirst()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(bool, answer);
        Session s;
        QImage dot(8, 8, QImage::Format_RGB32);
        dot.fill(Qt::green);
        QVERIFY(dot.save(s.path("dot.png")));
        QVERIFY(putFileBytes(s.path(existing), "old file"));
        s.m->LastTextFile = s.path("start.txt");
        s.m->LastDrawingFile = s.path("start.kzr");
        User user;
        user.typed = typed;
        user.answer = answer;
        user.start();
        run(s.m, kind);
        QCOMPARE(user.questions, 1);
        QCOMPARE(user.question, existing + " already exists.\nDo you want to replace it?");
        QCOMPARE(user.questionFormat, Qt::PlainText);
        const QByteArray now = fileBytes(s.path(existing));
        if (!answer) {
            QCOMPARE(now, QByteArray("old file"));
        } else if (kind == "text") {
            QCOMPARE(now, QByteArray("new text\r\n"));
        } else {
            QCOMPARE(now, drawingfile::encode(Square + End, 1));
        }
    }

    // The dialog remembers its last folder in the configuration of the home this test program
    // runs in, a temporary one of its own, not in the user's.
    void theDialogsMemoryStaysInTheTestsOwnHome()
    {
        const QString home = QDir::homePath();
        QVERIFY2(home.startsWith(QDir::tempPath() + "/ostrel-home-"), qPrintable(home));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), home + "/.config");
        Session s;
        s.m->LastTextFile = s.path("notes.txt");
        User user;
        user.cancel = true;
        user.start();
        run(s.m, "text");
        QCOMPARE(user.dialogs, 1);
        QVERIFY(QFileInfo(home + "/.config/QtProject.conf").isFile());
    }
};

QTEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
