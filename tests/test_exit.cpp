/*
 * Tests how the main calculator window exits and what it saves and restores. Covered are the exit
 * and drawing-changed question panels, the settings file Ostrel.ini, the tape file TotalStr.dat,
 * sound switching, help links and the About panel. Each test builds a Harness and starts
 * TMainCalc1. Where a question panel waits in a loop, a pump hook answers it, usually through
 * Answerer, which clicks the named buttons in order. A second h.start(), after h.windows is reset,
 * reads back what the first run wrote. Beeps, sounds, shell opens and messages are checked in
 * h.platform's log and counters.
 */
#include <QtTest>
#include <QApplication>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

#include "converter/Converter.h"
#include "platform/pictures.h"
#include "tests/support/harness.h"

namespace {
// Answers the question panels as they come up: each name is a button, clicked once its panel
// shows. Records which panels were asked, and breaks a wait that nobody would answer.
struct Answerer {
    Harness& h;
    QStringList buttons;
    QStringList asked;
    // Counts pumps spent on an open question with no answer left; after 2000 the wait is broken.
    int idlePumps = 0;
    bool stuck = false;

    explicit Answerer(Harness& harness, QStringList answers) : h(harness), buttons(std::move(answers))
    {
        // The harness calls this hook while a question waits. The destructor clears it so the hook
        // never outlives this object.
        h.platform.onPump = [this] { pump(); };
    }
    ~Answerer() { h.platform.onPump = nullptr; }

    void pump()
    {
        TMainCalc1* m = h.main;
        for (VclPanel* panel : {m->ExitPanel, m->ImageChangedPanel}) {
            // A panel is answered only while it is shown and QuestionOpen is set. A panel shown
            // outside a question is passed over.
            if (!panel->isVisible() || !m->QuestionOpen) continue;
            if (buttons.isEmpty()) {
                if (++idlePumps > 2000) {  // nobody answers: leave the wait so the test can fail
                    stuck = true;
                    // Writing 255 to ExitAnswer is how this helper ends the wait, both here and
                    // for a missing button. stuck lets the test fail on it.
                    m->ExitAnswer = 255;
                }
                return;
            }
            // The panel is recorded before its click, so asked lists panels in the order they came
            // up, one entry per answer used.
            asked << panel->objectName();
            // Answers are used in order: with {"ExitCalcButt", "CloseCalcButt"}, ExitPanel gets
            // the first and ImageChangedPanel the second.
            auto* b = panel->findChild<VclButton*>(buttons.takeFirst());
            if (!b) { stuck = true; m->ExitAnswer = 255; return; }
            QTest::mouseClick(b, Qt::LeftButton);
            // Only one click per pump. A panel that follows the clicked one is answered on a later
            // pump.
            return;
        }
    }
};

QString settingsLine(const Harness& h, int n)
{
    const QList<QByteArray> lines = h.readFile("Ostrel.ini").split('\n');
    return n <= lines.size() ? QString::fromUtf8(lines[n - 1]).remove('\r') : QString();
}

// The toolbar's sound button, or a stand-in with its name where the toolbar is not built.
VclButton* soundButton(TMainCalc1* m)
{
    // A button created here is parented to CalcPanel2, so the window owns and frees it.
    if (auto* b = m->findChild<VclButton*>("BitBtn9")) return b;
    return new VclButton(m->CalcPanel2, "BitBtn9");
}

// Both helpers convert to RGB32, so an icon and a loaded picture compare pixel for pixel.
QImage glyphOf(VclButton* b) { return b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_RGB32); }
QImage pictureFile(const Harness& h, const QString& rel) { return loadPicture(h.folder() + rel).convertToFormat(QImage::Format_RGB32); }

// A drawing list that the load tests expect to count as one shape. Tests compare DrawingList and
// DrawingBackup against it byte for byte.
const QByteArray SomeDrawing = ":(1)[LINE][10][10][50][50][0][0][0][0][0][0][0][0][0][16777215][0][W]\r\n[\xff]";
}  // namespace

class TestExit : public QObject {
    Q_OBJECT
private slots:
    // Cancel on the exit question leaves the window shown and the readout text untouched.
    void noKeepsTheProgramRunning()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->ReadOut->setText("12.5");
        Answerer a(h, {"ExitCancelButt"});
        m->menuItem("ExitProgram1")->trigger();
        QVERIFY(!a.stuck);
        QCOMPARE(a.asked, QStringList{"ExitPanel"});
        QVERIFY(m->isVisible());
        QVERIFY(!m->ExitPanel->isVisible());
        QCOMPARE(m->ReadOut->text(), QString("12.5"));
        // The menu's exit has written the settings before it asked.
        QCOMPARE(settingsLine(h, 1), QString("12.5"));
    }

    // With nothing drawn, only ExitPanel is asked, and close() returns true once the exit is
    // confirmed.
    void unchangedDrawingGivesOneQuestion()
    {
        Harness h;
        TMainCalc1* m = h.start();
        Answerer a(h, {"ExitCalcButt"});
        QVERIFY(m->close());
        QVERIFY(!a.stuck);
        QCOMPARE(a.asked, QStringList{"ExitPanel"});
        QVERIFY(!m->isVisible());
    }

    void changedDrawingAsksAgain_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("closed");
        // Cancel on the second question aborts the exit and keeps the window; CloseCalcButt goes
        // on and closes it.
        QTest::newRow("abort exit") << "CancelCloseCalcButt" << false;
        QTest::newRow("exit anyway") << "CloseCalcButt" << true;
    }
    void changedDrawingAsksAgain()
    {
        QFETCH(QString, second);
        QFETCH(bool, closed);
        Harness h;
        TMainCalc1* m = h.start();
        // Changing DrawingList while DrawingBackup keeps its start value marks the drawing as
        // changed, which brings the second question.
        m->DrawingList = SomeDrawing;
        Answerer a(h, {"ExitCalcButt", second});
        m->close();
        QVERIFY(!a.stuck);
        QCOMPARE(a.asked, (QStringList{"ExitPanel", "ImageChangedPanel"}));
        QCOMPARE(!m->isVisible(), closed);
        QVERIFY(!m->ImageChangedPanel->isVisible());
        QCOMPARE(m->DrawingList, SomeDrawing);
        // DrawingBackup stays the one-byte list that an empty start gives, the same value
        // aMissingDrawingLeavesNoShapes checks.
        QCOMPARE(m->DrawingBackup, QByteArray(1, char(0xFF)));
    }

    // With the converter in front, each question of the main window brings the main window
    // to the front first, so that its buttons can be seen and clicked.
    void questionsComeInFrontOfTheConverter()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->DrawingList = SomeDrawing;
        TCalcConv* conv = h.windows.conv.get();
        // Opening the converter puts a second window in front, so each question must bring the
        // main window forward itself.
        m->menuItem("Conversion2")->trigger();
        QVERIFY(conv->isVisible());
        const auto toTheConverter = [&] {
            conv->raise();
            conv->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(conv));
        };
        toTheConverter();
        QStringList inFront;
        h.platform.onPump = [&] {
            for (VclPanel* panel : {m->ExitPanel, m->ImageChangedPanel}) {
                if (!panel->isVisible()) continue;
                // The window manager's answer may come a few rounds later.
                if (QApplication::activeWindow() != m && h.platform.pumps < 500) return;
                inFront << panel->objectName() + (QApplication::activeWindow() == m ? ":main" : ":other");
                // Resetting pumps gives each question its own 500-pump allowance.
                h.platform.pumps = 0;
                if (panel == m->ExitPanel) {
                    toTheConverter();  // the user went to the converter meanwhile
                    QTest::mouseClick(m->ExitCalcButt, Qt::LeftButton);
                } else {
                    // Cancel on the drawing-changed question aborts the exit, so the main window
                    // stays visible.
                    QTest::mouseClick(m->CancelCloseCalcButt, Qt::LeftButton);
                }
                return;
            }
        };
        h.platform.pumps = 0;
        m->menuItem("ExitProgram1")->trigger();
        // The hook captures locals by reference, so it is cleared before they go out of scope.
        h.platform.onPump = nullptr;
        QCOMPARE(inFront, (QStringList{"ExitPanel:main", "ImageChangedPanel:main"}));
        QVERIFY(m->isVisible());
    }

    // While ExitPanel waits, the hook sends a second close event and a nested ExitProgram1Click.
    // The close must be refused. The click must return at once without a wait of its own, so
    // rounds is still 1 when it returns. The next pump then answers Cancel.
    void aSecondCloseWhileAskingIsIgnored()
    {
        Harness h;
        TMainCalc1* m = h.start();
        bool secondClosed = true;
        int rounds = 0;
        int nestedRounds = -1;
        h.platform.onPump = [&] {
            if (!m->ExitPanel->isVisible()) return;
            if (++rounds == 1) {
                QCloseEvent again;  // as the window manager sends it for the close box
                QCoreApplication::sendEvent(m, &again);
                secondClosed = again.isAccepted();
                m->ExitProgram1Click();
                nestedRounds = rounds - 1;  // a nested wait would have pumped in between
                return;
            }
            QTest::mouseClick(m->ExitCancelButt, Qt::LeftButton);
        };
        m->close();
        h.platform.onPump = nullptr;
        QVERIFY(!secondClosed);
        QCOMPARE(nestedRounds, 0);
        // Exactly two pumps: the one that sent the extra requests and the one that clicked Cancel.
        QCOMPARE(rounds, 2);
        QVERIFY(m->isVisible());
        // QuestionOpen is cleared once the answer ends the wait.
        QVERIFY(!m->QuestionOpen);
    }

    void hexReadoutIsSavedAsDecimalAndLeftAlone_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        // Base 1 shows FF and saves 255, base 2 shows 101 and saves 5, and base 0 saves -2.5
        // unchanged.
        QTest::newRow("hex") << 1 << "FF" << "255";
        QTest::newRow("binary") << 2 << "101" << "5";
        QTest::newRow("decimal") << 0 << "-2.5" << "-2.5";
    }
    void hexReadoutIsSavedAsDecimalAndLeftAlone()
    {
        QFETCH(int, base);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        Harness h;
        TMainCalc1* m = h.start();
        m->CalcBase = base;
        m->ReadOut->setText(shown);
        {
            // The Answerer is scoped so its hook is gone before FormDestroy runs.
            Answerer a(h, {"ExitCancelButt"});
            m->ExitProgram1Click();
        }
        QCOMPARE(m->ReadOut->text(), shown);
        QCOMPARE(m->CalcBase, base);
        QCOMPARE(settingsLine(h, 1), saved);
        m->FormDestroy();
        QCOMPARE(settingsLine(h, 1), saved);
    }

    void confirmedExitIsRestoredAtTheNextStart()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->ReadOut->setText("42");
        m->TotalStrg->setPlainText("5 + 3 = 8\r\n2 x 4 = 8\r\n");
        m->SetupSound();
        QTest::mouseClick(m->SndCheckBox1, Qt::LeftButton);  // "on all errors" off, sound stays on
        m->FigureIndex = 6;
        m->LogicOperandLength = 8;
        m->ThumbnailPath.clear();
        m->setPersonalTitle(0, "Mass");
        m->setPersonalValue(0, -3.25);
        m->setPersonalTitle(13, "Tiny");
        m->setPersonalValue(13, 1.5E-7);
        {
            Answerer a(h, {"ExitCalcButt"});
            m->menuItem("ExitProgram1")->trigger();
            QVERIFY(!a.stuck);
        }
        QVERIFY(!m->isVisible());
        m->FormDestroy();
        QCOMPARE(h.readFile("TotalStr.dat"), QByteArray("5 + 3 = 8\r\n2 x 4 = 8\r\n"));
        const QByteArray ini = h.readFile("Ostrel.ini");
        QCOMPARE(ini.count("\r\n"), 44);
        QCOMPARE(settingsLine(h, 13), h.folder() + "Ostrel.jpg");
        QCOMPARE(settingsLine(h, 43), QString("1"));
        QCOMPARE(settingsLine(h, 44), QString("0"));

        // Replacing h.windows drops the first run's windows, so h.start() builds new ones that
        // read the saved files.
        h.windows = ProgramWindows();
        m = h.start();
        QCOMPARE(m->ReadOut->text(), QString("42"));
        // The widget holds plain newlines, while the file keeps CRLF.
        QCOMPARE(m->TotalStrg->toPlainText(), QString("5 + 3 = 8\n2 x 4 = 8\n"));
        QCOMPARE(m->FigureIndex, 6);
        QCOMPARE(m->LogicOperandLength, 8);
        QVERIFY(m->SndCheckBox0->isChecked());
        QVERIFY(!m->SndCheckBox1->isChecked());
        QCOMPARE(m->SoundOn, 1);
        QCOMPARE(m->personalTitle(0), QString("Mass"));
        QCOMPARE(m->personalValue(0), -3.25);
        // The hint is the value as text: -3.25, 1.5E-7 in exponent form, and "0" for a slot never
        // set.
        QCOMPARE(m->personalHint(0), QString("-3.25"));
        QCOMPARE(m->personalTitle(13), QString("Tiny"));
        QCOMPARE(m->personalValue(13), 1.5E-7);
        QCOMPARE(m->personalHint(13), QString("1.5E-7"));
        QCOMPARE(m->personalHint(5), QString("0"));
        // Saved again unchanged: the tape and the settings come back byte for byte.
        m->SaveSettings();
        QCOMPARE(h.readFile("TotalStr.dat"), QByteArray("5 + 3 = 8\r\n2 x 4 = 8\r\n"));
        QCOMPARE(h.readFile("Ostrel.ini"), ini);
    }

    // A file of another user that carries set-user, set-group and sticky bits is replaced by
    // one of ours with its permission bits alone: its bytes never become a program that runs
    // as the user who saved.
    void replacedFilesKeepOnlyTheirPermissionBits_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("old");
        QTest::newRow("tape at exit") << "TotalStr.dat" << QByteArray("#!/bin/sh\r\n1 + 1 = 2\r\n");
        QTest::newRow("settings at exit") << "Ostrel.ini" << QByteArray("12.5\r\n");
        QTest::newRow("Save Text File") << "notes.txt" << QByteArray("#!/bin/sh\r\n");
    }
    void replacedFilesKeepOnlyTheirPermissionBits()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, old);
        Harness h;
        h.writeFile(file, old);
        const QByteArray name = QFile::encodeName(h.folder() + file);
        // Giving a file to another user needs privileges. Without them the row is skipped, not
        // failed.
        if (::chown(name.constData(), 12345, 12345) != 0) QSKIP("no rights to give a file to another user here");
        // 07755 adds set-user, set-group and sticky bits to 0755 on the foreign file.
        QCOMPARE(::chmod(name.constData(), 07755), 0);
        TMainCalc1* m = h.start();
        if (file == "notes.txt") {
            m->Storetext->setPlainText("5 + 3 = 8");
            // fileAnswers supplies the path the file question returns, so Save Text File writes
            // over the prepared file.
            h.platform.fileAnswers << h.folder() + file;
            m->menuItem("SaveTextFile1")->setEnabled(true);
            m->menuItem("SaveTextFile1")->trigger();
            QCOMPARE(h.readFile(file), QByteArray("5 + 3 = 8\r\n"));
        } else {
            // A new tape line gives the exit something to write over the old file.
            m->TotalStrg->setPlainText(m->TotalStrg->toPlainText() + "2 x 4 = 8\r\n");
            Answerer a(h, {"ExitCalcButt"});
            m->menuItem("ExitProgram1")->trigger();
            QVERIFY(!a.stuck);
            QVERIFY(!m->isVisible());
            QVERIFY(h.readFile(file) != old);
        }
        struct stat st {};
        QCOMPARE(::stat(name.constData(), &st), 0);
        // Masking with 07777 keeps the permission and special bits. In octal they must read
        // exactly 755.
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QString("755"));
    }

    void aNewcomersRoundTrip()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // Keys 5, plus, 3 and equals give 8 in the readout, then Mem2Butt stores it in memory 2.
        for (const char* key : {"Butt5", "XPlusButt", "Butt3", "Buttequals", "Mem2Butt"}) {
            auto* b = m->findChild<VclButton*>(key);
            QVERIFY2(b, key);
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QCOMPARE(m->ReadOut->text(), QString("8"));
        m->ToggleSound();  // off
        const QString tape = m->TapeText();
        QVERIFY(tape.contains("5 + 3 = 8"));
        {
            Answerer a(h, {"ExitCalcButt"});
            m->menuItem("ExitProgram1")->trigger();
        }
        m->FormDestroy();
        QCOMPARE(h.readFile("TotalStr.dat"), tape.toUtf8());

        h.windows = ProgramWindows();
        m = h.start();
        QCOMPARE(m->ReadOut->text(), QString("8"));
        // The restored tape ends in CRLF even if the saved text did not.
        QCOMPARE(m->TapeText(), tape.endsWith("\r\n") ? tape : tape + "\r\n");
        QCOMPARE(m->MemoryText(2), QString("8"));
        // Memory 2 holding 8 lights its buttons at index 1 with the colours
        // memoriesAreColouredOnAValueAboveZero compares.
        QCOMPARE(m->MemButt[1]->fontColor(), TColor(33023));
        QCOMPARE(m->MRButt[1]->fontColor(), TColor(15761408));
        QCOMPARE(m->SoundOn, 0);
        QVERIFY(!m->SndCheckBox0->isChecked());
        h.platform.log.clear();
        QTest::keyClick(m->ReadOut, Qt::Key_Period);
        QTest::keyClick(m->ReadOut, Qt::Key_Period);  // a second point is refused, silently now
        // Sound off was saved, so the restarted window beeps for nothing.
        QCOMPARE(h.platform.count("beep"), 0);
    }

    void memoriesAreColouredOnAValueAboveZero_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("lit");
        // Memory 1 is lit only for a decimal value above zero. Negative, zero and hex text leave
        // colour 0 on both buttons.
        QTest::newRow("positive") << "2.5" << true;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("hexadecimal text") << "FF" << false;
        QTest::newRow("zero") << "0" << false;
    }
    void memoriesAreColouredOnAValueAboveZero()
    {
        QFETCH(QString, stored);
        QFETCH(bool, lit);
        Harness h;
        // 44 empty lines with only index 1 set, which memory 1 is read from.
        QStringList lines(44, QString());
        lines[1] = stored;
        h.writeFile("Ostrel.ini", lines.join("\r\n").toUtf8());
        TMainCalc1* m = h.start();
        QCOMPARE(m->MemoryText(1), stored);
        QCOMPARE(m->MemButt[0]->toolTip(), stored);
        QCOMPARE(m->MemButt[0]->fontColor(), TColor(lit ? 33023 : 0));
        QCOMPARE(m->MRButt[0]->fontColor(), TColor(lit ? 15761408 : 0));
    }

    void closeBoxSavesAtTheEnd()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->ReadOut->setText("7");
        Answerer a(h, {"ExitCalcButt"});
        m->close();
        QVERIFY(h.readFile("Ostrel.ini").isEmpty());  // the close box asks first, saves at the end
        // FormDestroy does the save that the close box put off.
        m->FormDestroy();
        QCOMPARE(settingsLine(h, 1), QString("7"));
    }

    // A file that cannot be written is told once, named for what it is, and the exit goes on;
    // the other file is written.
    void aFailedSaveIsToldOnceAndTheExitGoesOn_data()
    {
        QTest::addColumn<QStringList>("blocked");  // files with a folder where they should go
        QTest::newRow("settings") << QStringList{"Ostrel.ini"};
        QTest::newRow("tape") << QStringList{"TotalStr.dat"};
        QTest::newRow("both") << QStringList{"Ostrel.ini", "TotalStr.dat"};
    }
    void aFailedSaveIsToldOnceAndTheExitGoesOn()
    {
        QFETCH(QStringList, blocked);
        Harness h;
        // The tape there before the start: one put there later is another's, which the exit keeps.
        if (!blocked.contains("TotalStr.dat")) h.writeFile("TotalStr.dat", "old tape\r\n");
        TMainCalc1* m = h.start();
        // A folder made after the start takes the file's place, so writing to that path fails.
        for (const QString& name : blocked) QDir(h.folder()).mkdir(name);
        m->TotalStrg->setPlainText("new tape\r\n");
        m->ReadOut->setText("42");
        {
            Answerer a(h, {"ExitCalcButt"});
            m->ExitProgram1Click();
        }
        m->FormDestroy();
        QVERIFY(!m->isVisible());
        QStringList told;
        const auto refused = [&](const QString& name) {
            return "Cannot create file \"" + h.folder() + name + "\". It is not a regular file.";
        };
        if (blocked.contains("Ostrel.ini")) told << "The settings could not be saved: " + refused("Ostrel.ini");
        if (blocked.contains("TotalStr.dat")) told << "The tape could not be saved: " + refused("TotalStr.dat");
        // All failures come in one message joined by newlines, settings before tape.
        QCOMPARE(h.platform.messages(), QStringList(told.join("\n")));
        if (!blocked.contains("TotalStr.dat")) QCOMPARE(h.readFile("TotalStr.dat"), QByteArray("new tape\r\n"));
        if (!blocked.contains("Ostrel.ini")) QCOMPARE(settingsLine(h, 1), QString("42"));
        // The failure shows only in that message; no error entry is logged.
        QCOMPARE(h.platform.count("error:"), 0);
    }

    void settingsFilesThatAreNotWholeStartCleanly_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<int>("soundOn");
        QTest::newRow("empty") << QByteArray() << "0" << 0;
        QTest::newRow("empty lines") << QByteArray("\r\n").repeated(44) << "0" << 0;
        QTest::newRow("short") << QByteArray("3.5\r\n2\r\n") << "3.5" << 0;
        QTest::newRow("garbage") << QByteArray("\xff\xfe junk\r\nabc\r\nx\r\ny\r\nz\r\nmode\r\nmany\r\n") << "0" << 0;
        QTest::newRow("lf only, sound on")
            << (QByteArray("9\n") + QByteArray("\n").repeated(41) + "1\n1\n") << "9" << 1;
    }
    void settingsFilesThatAreNotWholeStartCleanly()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, readout);
        QFETCH(int, soundOn);
        Harness h;
        h.writeFile("Ostrel.ini", file);
        TMainCalc1* m = h.start();
        QCOMPARE(m->ReadOut->text(), readout);
        QCOMPARE(m->SoundOn, soundOn);
        QCOMPARE(m->SndCheckBox0->isChecked(), soundOn == 1);
        QCOMPARE(m->SndCheckBox0->text(), QString(soundOn ? "Sound is enabled" : "Sound is disabled"));
        QCOMPARE(m->ActiveScreen, 0);
        // No drawing is loaded, so the screen and shape count keep their start values of 0.
        QCOMPARE(m->ShapeCount, 0);
        QCOMPARE(h.platform.count("error:"), 0);
        QCOMPARE(h.platform.messages(), QStringList());
    }

    void personalLinesThatHoldNoNumberKeepTheValue()
    {
        Harness h;
        QStringList lines(44, QString());
        // Indexes count from 0: index 14 holds the first personal title, 28 and 29 the first two
        // values.
        lines[14] = "Speed";
        lines[28] = "12.5";
        lines[29] = "fast";
        h.writeFile("Ostrel.ini", lines.join("\r\n").toUtf8());
        TMainCalc1* m = h.start();
        QCOMPARE(m->personalTitle(0), QString("Speed"));
        QCOMPARE(m->personalValue(0), 12.5);
        QCOMPARE(m->personalHint(0), QString("12.5"));
        // A value line that is not a number leaves the value 0.0 and an empty hint.
        QCOMPARE(m->personalValue(1), 0.0);
        QCOMPARE(m->personalHint(1), QString());
        QCOMPARE(h.platform.count("error:"), 0);
    }

    void theDrawingNamedInTheSettingsLoads_data()
    {
        QTest::addColumn<bool>("thumbnailThere");
        QTest::newRow("thumbnail there") << true;
        QTest::newRow("thumbnail missing") << false;
    }
    void theDrawingNamedInTheSettingsLoads()
    {
        QFETCH(bool, thumbnailThere);
        Harness h;
        h.writeFile("house.kzr", SomeDrawing + "\r\nIMAGES{1}\r\n");
        QStringList lines(44, QString());
        // Index 5 gives the drawing screen and index 9 the figure. Index 11 names the drawing, and
        // index 12 a thumbnail that may be missing.
        lines[5] = "3";
        lines[6] = "9";
        lines[9] = "2";
        lines[11] = h.folder() + "house.kzr";
        lines[12] = thumbnailThere ? h.folder() + "Ostrel.jpg" : h.folder() + "gone.jpg";
        h.writeFile("Ostrel.ini", lines.join("\r\n").toUtf8());
        TMainCalc1* m = h.start();
        // Only the part before the IMAGES section becomes DrawingList.
        QCOMPARE(m->DrawingList, SomeDrawing);
        // Index 6 says 9, yet ShapeCount is 1: the count comes from the loaded drawing.
        QCOMPARE(m->ShapeCount, 1);
        QCOMPARE(m->ActiveScreen, int(DrawingScreen));
        QCOMPARE(m->FigureIndex, 2);
        QVERIFY(m->menuItem("Printar")->isEnabled());
        QVERIFY(!m->Image1->isHidden());
        // Backup and undo start equal to the loaded drawing, so it counts as unchanged.
        QCOMPARE(m->DrawingBackup, SomeDrawing);
        QCOMPARE(m->Undo.UndoDrawing, SomeDrawing);
        QCOMPARE(m->Undo.UndoShapeCount, 1);
        QCOMPARE(h.platform.count("error:"), 0);
        // Unchanged since it was loaded: only the first question.
        Answerer a(h, {"ExitCalcButt"});
        m->close();
        QCOMPARE(a.asked, QStringList{"ExitPanel"});
    }

    void aMissingDrawingLeavesNoShapes()
    {
        Harness h;
        QStringList lines(44, QString());
        lines[6] = "4";
        lines[11] = h.folder() + "gone.kzr";
        h.writeFile("Ostrel.ini", lines.join("\r\n").toUtf8());
        TMainCalc1* m = h.start();
        // A drawing named but missing leaves no shapes, even though index 6 gives a count.
        QCOMPARE(m->ShapeCount, 0);
        // The list is the one-byte empty drawing, and the backup matches it.
        QCOMPARE(m->DrawingList, QByteArray(1, char(0xFF)));
        QCOMPARE(m->DrawingBackup, m->DrawingList);
        QCOMPARE(h.platform.count("error:"), 0);
    }

    void theShapeCountComesWithTheDrawingOnly()
    {
        Harness h;
        QStringList lines(44, QString());
        lines[6] = "5";
        h.writeFile("Ostrel.ini", lines.join("\r\n").toUtf8());
        TMainCalc1* m = h.start();
        // A shape count with no drawing named is ignored.
        QCOMPARE(m->ShapeCount, 0);
        QCOMPARE(m->DrawingBackup, m->DrawingList);
    }

    void soundOffSilencesEverything()
    {
        Harness h;
        TMainCalc1* m = h.start();
        VclButton* speaker = soundButton(m);
        m->ToggleSound();
        QCOMPARE(m->SoundOn, 0);
        QVERIFY(!m->SndCheckBox0->isChecked());
        QCOMPARE(m->SndCheckBox0->text(), QString("Sound is disabled"));
        QVERIFY(glyphShows(speaker, pictureFile(h, "BmpFiles/Speaker1.bmp")));
        // With sound off, ErrorBeep, PlaySoundFile and two picture toggles must log neither beep
        // nor sound.
        h.platform.log.clear();
        m->ErrorBeep();
        m->PlaySoundFile(h.folder() + "SndFiles/Soundon.wav");
        m->ToggleScreenPictures();
        m->ToggleScreenPictures();
        QCOMPARE(h.platform.count("beep"), 0);
        QCOMPARE(h.platform.count("sound:"), 0);
        h.platform.log.clear();

        m->ToggleSound();
        QCOMPARE(m->SoundOn, 1);
        // Switching on logs exactly one entry, the Soundon.wav chime.
        QCOMPARE(h.platform.log, QStringList{"sound:" + h.folder() + "SndFiles/Soundon.wav"});
        QVERIFY(glyphShows(speaker, pictureFile(h, "BmpFiles/Speaker.bmp")));
        QVERIFY(m->SndCheckBox0->isChecked());
        m->ErrorBeep();
        QCOMPARE(h.platform.count("beep"), 1);
    }

    void theSoundPanelSwitchesSound()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->menuItem("Soundssetup1")->trigger();
        QVERIFY(m->SoundPanel->isVisible());
        QCOMPARE(m->SoundPanel->geometry(), QRect(200, 50, 240, 160));
        // SndCheckBox0 switches sound itself, while SndCheckBox1 changes only what is saved.
        QTest::mouseClick(m->SndCheckBox0, Qt::LeftButton);
        QCOMPARE(m->SoundOn, 0);
        QCOMPARE(m->SndCheckBox0->text(), QString("Sound is disabled"));
        QTest::mouseClick(m->SndCheckBox1, Qt::LeftButton);  // saved only; sound stays off
        QCOMPARE(m->SoundOn, 0);
        QTest::mouseClick(m->SndCheckBox0, Qt::LeftButton);
        QCOMPARE(m->SoundOn, 1);
        QCOMPARE(h.platform.count("sound:"), 0);  // the box switches without the chime
        QTest::mouseClick(m->SoundCloseButt, Qt::LeftButton);
        QVERIFY(!m->SoundPanel->isVisible());
        // After SetupSound, a ToggleSound leaves SoundPanel hidden.
        m->SetupSound();
        m->ToggleSound();
        QVERIFY(!m->SoundPanel->isVisible());
    }

    void aMissingSpeakerGlyphKeepsTheOldOne()
    {
        Harness h;
        // Speaker1.bmp is removed before the start, so the sound-off glyph cannot load.
        QFile::remove(h.folder() + "BmpFiles/Speaker1.bmp");
        TMainCalc1* m = h.start();
        VclButton* speaker = soundButton(m);
        // Two toggles return to sound on, so the captured glyph is the one ToggleSound set.
        m->ToggleSound();
        m->ToggleSound();
        const QImage on = glyphOf(speaker);
        m->ToggleSound();
        QCOMPARE(m->SoundOn, 0);
        // Turning sound off keeps that glyph, and no error is logged.
        QCOMPARE(glyphOf(speaker), on);
        QCOMPARE(h.platform.count("error:"), 0);
    }

    void helpOpensTheLocalPage_data()
    {
        QTest::addColumn<bool>("withData");
        QTest::addColumn<bool>("shellOpens");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("opened");
        // With the help folder, the local page is opened and InfoLbl reports the shell's success
        // or failure. Without the folder nothing is opened and a path error is shown. No row
        // beeps.
        QTest::newRow("opened") << true << true << "Show help files" << 1;
        QTest::newRow("no application") << true << false
                                        << "invalid action, or no application associated with the specified file" << 1;
        QTest::newRow("no help folder") << false << true << "invalid path or filename" << 0;
    }
    void helpOpensTheLocalPage()
    {
        QFETCH(bool, withData);
        QFETCH(bool, shellOpens);
        QFETCH(QString, info);
        QFETCH(int, opened);
        Harness h(withData ? Harness::WithData : Harness::Empty);
        TMainCalc1* m = h.start();
        h.platform.shellResult = shellOpens;
        m->menuItem("HelpFile1")->trigger();
        QCOMPARE(m->InfoLbl->text(), info);
        QCOMPARE(h.platform.count("open:" + h.folder() + "calculator_help/help_menu.htm"), opened);
        QCOMPARE(h.platform.count("beep"), 0);
    }

    void onlineHelpAndTheWebSiteLink()
    {
        Harness h;
        TMainCalc1* m = h.start();
        h.platform.shellResult = false;
        // Online help uses the quiet opener, so the failing shell leaves InfoLbl empty.
        m->menuItem("Onlinehelp1")->trigger();
        QCOMPARE(h.platform.log.size(), 1);
        QVERIFY(h.platform.log[0].startsWith("openquiet:https://"));
        QVERIFY(h.platform.log[0].endsWith("/calculator_help/help_menu.htm"));
        QCOMPARE(m->InfoLbl->text(), QString());

        m->menuItem("AboutUs1")->trigger();
        QTest::mouseClick(m->EmailLbl, Qt::LeftButton);
        QCOMPARE(h.platform.log.size(), 2);
        QVERIFY(h.platform.log[1].endsWith("/index.html"));
        QCOMPARE(h.platform.log[1].section('/', 0, 2), h.platform.log[0].section('/', 0, 2));
        QVERIFY(!m->AboutPanel->isVisible());  // the click's release closes the panel too
    }

    // The desktop's opener: a quiet open that fails shows no box; the reporting one does.
    void quietOpenFailsWithoutABox()
    {
        // Uses the desktop QtPlatform, not the harness's. A 10 ms timer closes and counts any
        // modal box, so a reporting open cannot block the test.
        QtPlatform desktop;
        QTemporaryDir dir;
        int boxes = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++boxes;
                w->close();
            }
        });
        closer.start(10);
        QVERIFY(!desktop.shellOpen(dir.path() + "/missing.htm", false));
        QCOMPARE(boxes, 0);
        // The default second argument reports, so exactly one box is counted.
        QVERIFY(!desktop.shellOpen(dir.path() + "/missing.htm"));
        QCOMPARE(boxes, 1);
    }

    void aboutGrowsShrinksAndLocksTheMenus()
    {
        Harness h;
        TMainCalc1* m = h.start();
        // While About is open, these four items and five menus are locked; File and AboutUs1 stay
        // enabled.
        const QStringList locked = {"Conversion2", "SaveGraphicsFile1", "LoadGraphicsFile1", "HelpFile1"};
        const QList<QMenu*> lockedMenus = {m->Edit1, m->Options1, m->TextEditor1, m->Science1, m->Trigonometric1};
        m->menuItem("AboutUs1")->trigger();
        QVERIFY(m->AboutPanel->isVisible());
        QCOMPARE(m->AboutPanel->geometry(), QRect(155, 8, 320, 318));
        QCOMPARE(m->AboutPanel->color(), TColor(12628795));
        for (const QString& name : locked) QVERIFY2(!m->menuItem(name)->isEnabled(), qPrintable(name));
        for (QMenu* menu : lockedMenus) QVERIFY(!menu->menuAction()->isEnabled());
        QVERIFY(m->File1->menuAction()->isEnabled());
        QVERIFY(m->menuItem("AboutUs1")->isEnabled());

        // A click near the bottom of the 318-pixel-high panel closes it, shrinks it to height 12
        // and unlocks the menus.
        QTest::mouseClick(m->AboutPanel, Qt::LeftButton, {}, QPoint(20, 300));
        QVERIFY(!m->AboutPanel->isVisible());
        QCOMPARE(m->AboutPanel->height(), 12);
        for (const QString& name : locked) QVERIFY2(m->menuItem(name)->isEnabled(), qPrintable(name));
        for (QMenu* menu : lockedMenus) QVERIFY(menu->menuAction()->isEnabled());

        m->menuItem("AboutUs1")->trigger();
        // A second trigger while open closes the panel the same way.
        m->menuItem("AboutUs1")->trigger();
        QVERIFY(!m->AboutPanel->isVisible());
        QVERIFY(m->menuItem("SaveGraphicsFile1")->isEnabled());
    }

    void theWebSiteLinkLightsUp()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->AboutUs1Click();
        QEvent enter(QEvent::Enter);
        // Enter and Leave swap the link's font colour between the two values compared, and
        // hovering shows a pointing hand.
        QCoreApplication::sendEvent(m->EmailLbl, &enter);
        QCOMPARE(m->EmailLbl->fontColor(), TColor(0));
        QTest::mouseMove(m->EmailLbl, QPoint(5, 5));
        QCOMPARE(m->EmailLbl->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m->EmailLbl, &leave);
        QCOMPARE(m->EmailLbl->fontColor(), TColor(16777215));
    }
};

QTEST_MAIN(TestExit)
#include "test_exit.moc"
