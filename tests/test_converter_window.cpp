#include <QtTest>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "converter/Converter.h"
#include "converter/core/units.h"
#include "platform/imagebox.h"
#include "platform/widgets.h"
#include "tests/support/harness.h"

namespace {
// The whole program with the converter opened from the calculator holding `readout`.
struct Session {
    Harness h;
    TMainCalc1* m = nullptr;
    TCalcConv* c = nullptr;
    explicit Session(const QString& readout = "0.5")
    {
        m = h.start();
        c = h.windows.conv.get();
        open(readout);
    }
    void open(const QString& readout)
    {
        m->ReadOut->setText(readout);
        m->menuItem("Conversion2")->trigger();
    }
    template <class T> T* get(const QString& name) const
    {
        T* w = c->findChild<T*>(name);
        if (!w) qFatal("no widget %s", qPrintable(name));
        return w;
    }
    void click(const QString& name) const { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void check(const QString& radio) const { QTest::mouseClick(get<QRadioButton>(radio), Qt::LeftButton); }
    QString box(const QString& name) const { return get<VclLabel>(name)->text(); }
    void pick(const QString& box) const
    {
        QTest::mousePress(get<VclLabel>(box), Qt::LeftButton);
        QTest::mouseRelease(get<VclLabel>(box), Qt::LeftButton);
    }
    // Answers the save question with the button once it shows; counts the questions seen.
    int questions = 0;
    void answerWith(const QString& button)
    {
        h.platform.onPump = [this, button] {
            if (!c->SaveChange->isVisible()) return;
            ++questions;
            QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
        };
    }
    QStringList errors() const
    {
        QStringList e;
        for (const QString& s : h.platform.log)
            if (s.startsWith("error:")) e << s.mid(6);
        return e;
    }
};
}  // namespace

class TestConverterWindow : public QObject {
    Q_OBJECT
private slots:
    void createdHiddenAndLaidOutFromTheTable()
    {
        Harness h;
        h.start();
        TCalcConv* c = h.windows.conv.get();
        QVERIFY(!c->isVisible());
        QCOMPARE(c->size(), QSize(280, 350));
        QCOMPARE(c->windowTitle(), QString("Unit Conversion (Ostrel Calculator)"));
        QCOMPARE(c->LastInitialValue, QString("1"));
        QCOMPARE(c->SaveAnswered, 0);
        for (const char* item : {"Cut1", "Copy1", "Paste1", "CopyRead", "Pasteit"})
            QVERIFY2(!c->MainMenu1->findChild<QAction*>(item)->isEnabled(), item);
        const QList<conv::Category>& cats = conv::categories();
        for (const conv::Category& cat : cats) {
            auto* frame = c->findChild<QGroupBox*>(cat.frame);
            QVERIFY(frame);
            QCOMPARE(frame->geometry(), QRect(280, cat.frameTop, 290, cat.frameHeight));
            QCOMPARE(frame->title(), cat.frameCaption);
            QVERIFY(!frame->isVisibleTo(c));
            for (int r = 0; r < cat.rows.size(); ++r) {
                auto* radio = frame->findChild<QRadioButton*>(cat.rows[r].radio);
                QVERIFY(radio);
                QCOMPARE(radio->text(), cat.rows[r].caption);
                QCOMPARE(radio->isChecked(), r == 0);
                QVERIFY(frame->findChild<VclLabel*>(cat.rows[r].box)->text().isEmpty());
            }
            // The buttons show the painted pictures.
            QVERIFY2(!c->findChild<QPushButton*>(cat.button)->icon().isNull(), qPrintable(cat.button));
        }
        QCOMPARE(c->findChild<QPushButton*>("MassButt")->geometry(), QRect(16, 112, 116, 33));
        QCOMPARE(c->findChild<QPushButton*>("ForceButt")->geometry(), QRect(136, 220, 116, 33));
        QVERIFY(!c->ExitButt->icon().isNull());
        QVERIFY(c->OstrelImage->hasPicture());
    }

    void opensBesideTheCalculatorWithTheReadout()
    {
        Session s("0.5");
        QVERIFY(s.c->isVisible());
        QCOMPARE(s.c->pos(), s.m->pos() + QPoint(5, 50));
        QCOMPARE(s.c->size(), QSize(280, 350));
        QCOMPARE(s.c->RetVal->text(), QString("0.5"));
        QCOMPARE(s.c->LastInitialValue, QString("0.5"));
        s.click("MassButt");
        QCOMPARE(s.get<QLineEdit>("MassText")->text(), QString("0.5"));
        QCOMPARE(s.c->width(), 600);
        QCOMPARE(s.c->CurrentCategory, QString("Mass"));
        QVERIFY(s.get<QGroupBox>("MassFrame")->isVisible());
        // Milligrams is checked at first.
        QCOMPARE(s.box("ALabel221"), QString("0.5 mg "));
        QCOMPARE(s.box("ALabel220"), QString("0.0005 gr "));
        QCOMPARE(s.box("ALabel215"), QString("1.102311311E-6 lb"));
        s.check("Option19");
        QCOMPARE(s.box("ALabel218"), QString("0.5 Kg "));
        QCOMPARE(s.box("ALabel220"), QString("500 gr "));
        QCOMPARE(s.box("ALabel215"), QString("1.102311311 lb "));
        // Another category hides the first and takes the remembered value.
        s.click("AreaButt");
        QVERIFY(!s.get<QGroupBox>("MassFrame")->isVisible());
        QVERIFY(s.get<QGroupBox>("AreaFrame")->isVisible());
        QCOMPARE(s.box("ALabel20"), QString("0.5 mm ²"));
    }

    void emptyReadoutOpensWithZero()
    {
        Session s("");
        QCOMPARE(s.c->RetVal->text(), QString("0"));
        s.click("TimeButt");
        QCOMPARE(s.box("ALabel290"), QString("0 ns"));
        QCOMPARE(s.box("ALabel298"), QString("0 yrs"));
    }

    void pickedResultGoesToTheReadoutOnYes()
    {
        Session s("0.5");
        s.click("MassButt");
        s.check("Option19");
        s.pick("ALabel220");
        QCOMPARE(s.c->ClipLabel->text(), QString("500"));
        QCOMPARE(s.c->RetVal->text(), QString("500"));
        QVERIFY(s.c->Pasteit->isEnabled());
        QVERIFY(s.c->CopyRead->isEnabled());
        s.answerWith("YesButt");
        s.click("ExitButt");
        QCOMPARE(s.questions, 1);
        QCOMPARE(s.m->ReadOut->text(), QString("500"));
        QVERIFY(!s.c->isVisible());
        QVERIFY(!s.c->SaveChange->isVisibleTo(s.c));
        QCOMPARE(s.c->ClipLabel->text(), QString());
        QCOMPARE(s.c->size(), QSize(270, 50));
        QCOMPARE(s.c->SaveAnswered, 1);
    }

    void noLeavesTheReadoutAlone()
    {
        Session s("0.5");
        s.click("MassButt");
        s.pick("ALabel218");
        QCOMPARE(s.c->ClipLabel->text(), QString("5E-7"));
        s.answerWith("NoButt");
        s.click("ExitButt");
        QCOMPARE(s.questions, 1);
        QCOMPARE(s.m->ReadOut->text(), QString("0.5"));
        QVERIFY(!s.c->isVisible());
        QCOMPARE(s.c->ClipLabel->text(), QString());
    }

    void noQuestionWithoutANewPick()
    {
        Session s("0.5");
        s.answerWith("NoButt");
        s.click("ExitButt");  // nothing picked: the narrow window only rolls up
        QCOMPARE(s.questions, 0);
        QCOMPARE(s.c->size(), QSize(280, 50));
        QVERIFY(!s.c->isVisible());
        s.open("0.5");
        s.click("MassButt");
        s.pick("ALabel221");  // the own row: the readout's own text
        QCOMPARE(s.c->ClipLabel->text(), QString("0.5"));
        s.click("ExitButt");
        QCOMPARE(s.questions, 0);
        QVERIFY(!s.c->isVisible());
    }

    void closeAsksWithoutShrinking()
    {
        Session s("0.5");
        s.click("DistButt");
        s.pick("ALabel222");
        s.answerWith("YesButt");
        s.c->Close1->trigger();
        QCOMPARE(s.questions, 1);
        QCOMPARE(s.m->ReadOut->text(), QString("0.0196850393700787"));
        QVERIFY(!s.c->isVisible());
        QCOMPARE(s.c->size(), QSize(600, 350));
        // The window manager's close asks the same.
        s.open("1");
        s.click("DistButt");
        s.pick("ALabel226");
        s.c->close();
        QCOMPARE(s.questions, 2);
        QVERIFY(!s.c->isVisible());
        QCOMPARE(s.m->ReadOut->text(), QString("0.001"));
    }

    void closingProgramEndsTheQuestionAsNo()
    {
        Session s("0.5");
        s.click("MassButt");
        s.pick("ALabel218");
        s.h.platform.onPump = [&s] {
            if (s.m->ExitPanel->isVisible()) QTest::mouseClick(s.m->ExitCalcButt, Qt::LeftButton);
            else if (s.c->SaveChange->isVisible()) s.m->close();
        };
        s.click("ExitButt");
        QVERIFY(!s.m->isVisible());
        QVERIFY(!s.c->isVisible());
        QCOMPARE(s.m->ReadOut->text(), QString("0.5"));
        QCOMPARE(s.c->SaveAnswered, 1);
    }

    void secondLeavingAsksAgainAndOneAnswerEndsBoth()
    {
        Session s("0.5");
        s.click("MassButt");
        s.pick("ALabel220");
        int asked = 0;
        s.h.platform.onPump = [&] {
            if (!s.c->SaveChange->isVisible()) return;
            if (++asked == 1) s.click("ExitButt");  // asks again inside the wait
            else s.click("YesButt");
        };
        s.click("ExitButt");
        QCOMPARE(asked, 2);
        QCOMPARE(s.m->ReadOut->text(), QString("0.0005"));
        QVERIFY(!s.c->isVisible());
        QVERIFY(!s.c->SaveChange->isVisibleTo(s.c));
    }

    void temperatureFollowsTyping()
    {
        Session s("100");
        s.click("TemperButt");
        QVERIFY(s.get<QGroupBox>("TempFrame")->isVisible());
        QCOMPARE(s.box("Celcius"), QString("37.7777777777778 C "));
        QCOMPARE(s.box("Fahrenheit"), QString("100 F "));
        QCOMPARE(s.box("Kelvin"), QString("310.927777777778 K "));
        auto* edit = s.get<QLineEdit>("TempText");
        edit->clear();
        QTest::keyClicks(edit, "-");
        QCOMPARE(s.box("Celcius"), QString("37.7777777777778 C "));
        QTest::keyClicks(edit, "40");
        QCOMPARE(s.box("Celcius"), QString("-40 C "));
        s.check("COption");
        QCOMPARE(s.box("Fahrenheit"), QString("-40 F "));
        QCOMPARE(s.box("Kelvin"), QString("233.15 K "));
        QVERIFY(s.errors().isEmpty());
        QTest::keyClicks(edit, "-");
        QCOMPARE(s.errors(), QStringList{"'-40-' is not a valid floating point value"});
        QCOMPARE(s.box("Kelvin"), QString("233.15 K "));
        QCOMPARE(s.c->LastInitialValue, QString("-40-"));
        // Picking a temperature and Yes hands it over.
        QTest::keyClick(edit, Qt::Key_Backspace);
        s.check("FOption");
        s.pick("Kelvin");
        QCOMPARE(s.c->ClipLabel->text(), QString("233.15"));
        s.answerWith("YesButt");
        s.click("ExitButt");
        QCOMPARE(s.m->ReadOut->text(), QString("233.15"));
    }

    void factorCategoriesFollowTheirEdit()
    {
        Session s("1");
        s.click("VolumeButt");
        QCOMPARE(s.box("ALabel240"), QString("1 ml "));
        QCOMPARE(s.box("ALabel239"), QString("0.001 l "));
        auto* edit = s.get<QLineEdit>("VolumeText");
        edit->selectAll();
        QTest::keyClicks(edit, "2");
        QCOMPARE(s.box("ALabel240"), QString("2 ml "));
        QCOMPARE(s.box("ALabel239"), QString("0.002 l "));
        QCOMPARE(s.c->LastInitialValue, QString("2"));
        s.check("Option40");
        QCOMPARE(s.box("ALabel239"), QString("2 l "));
        QCOMPARE(s.box("ALabel240"), QString("2000 ml "));
        QCOMPARE(s.box("ALabel231"), QString("67.6280454 fl.oz"));
        // An emptied edit empties the results without a word; the next unit reports the empty
        // text, and a unit handler alone leaves the remembered value.
        edit->clear();
        QVERIFY(s.errors().isEmpty());
        QCOMPARE(s.box("ALabel239"), QString());
        s.check("Option39");
        QCOMPARE(s.errors(), QStringList{"'' is not a valid floating point value"});
        QCOMPARE(s.c->LastInitialValue, QString("2"));
        QCOMPARE(s.box("ALabel239"), QString());
        // Bad text: no error while it stands in the edit, the error at the next unit, the
        // boxes empty, the radio still checked.
        edit->setText("abc");
        QCOMPARE(s.errors().size(), 1);
        s.check("Option40");
        QCOMPARE(s.errors().mid(1), QStringList{"'abc' is not a valid floating point value"});
        QVERIFY(s.get<QRadioButton>("Option40")->isChecked());
        QCOMPARE(s.box("ALabel239"), QString());
        edit->setText("1e400");
        QCOMPARE(s.errors().size(), 2);
        s.check("Option39");
        s.check("Option40");
        QCOMPARE(s.errors().mid(2), QStringList(2, "Floating point overflow"));
        QCOMPARE(s.box("ALabel239"), QString());
        QCOMPARE(s.c->LastInitialValue, QString("2"));
        // Enter after a value is no key of its own: the results already show it.
        edit->selectAll();
        QTest::keyClicks(edit, "3");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(s.box("ALabel239"), QString("3 l "));
    }

    // Typing into any category's edit shows that value's conversions at once.
    void everyCategoryFollowsTyping_data()
    {
        QTest::addColumn<int>("category");
        const QList<conv::Category>& cats = conv::categories();
        for (int i = 0; i < cats.size(); ++i) QTest::newRow(qPrintable(cats[i].key)) << i;
    }
    void everyCategoryFollowsTyping()
    {
        QFETCH(int, category);
        const conv::Category& cat = conv::categories()[category];
        Session s("65");
        s.click(cat.button);
        auto* edit = s.get<QLineEdit>(cat.edit);
        edit->selectAll();
        QTest::keyClicks(edit, "7");
        const conv::Results expected = conv::convert(cat, 0, "7");
        for (int r = 0; r < cat.rows.size(); ++r) QCOMPARE(s.box(cat.rows[r].box), expected.texts[r]);
        QCOMPARE(s.box(cat.rows[0].box), "7" + conv::suffixFor(cat, 0, 0));
        QVERIFY(s.errors().isEmpty());
    }

    // A number on its way in a factor category opens no error box at any keystroke: every
    // result box stays empty until the text reads, and the remembered value is the last that
    // did; the finished text computes at once.
    void halfTypedNumberShowsNoResult_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("finish");  // keys that complete it; "<" is a backspace
        QTest::addColumn<QString>("complete");
        QTest::addColumn<QString>("lastGood");  // the longest beginning typed that reads
        QTest::newRow("exponent letter") << "Volume" << "1e" << "5" << "1e5" << "1";
        QTest::newRow("exponent sign") << "Mass" << "1e-" << "3" << "1e-3" << "1";
        QTest::newRow("sign and point") << "Distance" << "-." << "5" << "-.5" << "8";
        QTest::newRow("minus after digit") << "Time" << "5-" << "<" << "5" << "5";
        QTest::newRow("comma") << "Force" << "1," << "<" << "1" << "1";
        QTest::newRow("overflow") << "Area" << "1e400" << "<<" << "1e4" << "1e40";
    }
    void halfTypedNumberShowsNoResult()
    {
        QFETCH(QString, category);
        QFETCH(QString, typed);
        QFETCH(QString, finish);
        QFETCH(QString, complete);
        QFETCH(QString, lastGood);
        const conv::Category& cat = conv::categories()[conv::categoryIndex(category)];
        Session s("8");
        s.click(cat.button);
        auto* edit = s.get<QLineEdit>(cat.edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar key : typed) {
            QTest::keyClick(edit, key.toLatin1());
            QVERIFY2(s.errors().isEmpty(), qPrintable(s.errors().join("; ")));
        }
        QCOMPARE(edit->text(), typed);
        for (const conv::UnitRow& row : cat.rows) QCOMPARE(s.box(row.box), QString());
        QCOMPARE(s.c->LastInitialValue, lastGood);
        for (const QChar key : finish) {
            if (key == '<') QTest::keyClick(edit, Qt::Key_Backspace);
            else QTest::keyClick(edit, key.toLatin1());
        }
        QCOMPARE(edit->text(), complete);
        const conv::Results expected = conv::convert(cat, 0, complete);
        QVERIFY(expected.ok());
        for (int r = 0; r < cat.rows.size(); ++r) QCOMPARE(s.box(cat.rows[r].box), expected.texts[r]);
        QCOMPARE(s.c->LastInitialValue, complete);
        QVERIFY(s.errors().isEmpty());
        // The unit click still reports a text that does not read.
        QTest::keyClicks(edit, "x");
        s.check(cat.rows[1].radio);
        QCOMPARE(s.errors(), QStringList{"'" + complete + "x' is not a valid floating point value"});
    }

    // A value whose result is too large for some units, pasted, clicked and shown: the units
    // it fits show their results, the others stay empty, and each time the user is told.
    void resultTooLargeForSomeUnits_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("boxes");  // every row top-down
        QTest::newRow("tonnes") << "Mass" << "Option18" << "1e300"
                                << QStringList{"", "1E306 gr ", "5E306 Kt ", "1E303 Kg ", "1e300 t ",
                                               "3.527396195E304 oz ", "2.204622622E303 lb ", "5.643833912E305 dr "};
        QTest::newRow("kilometres") << "Distance" << "Option24" << "1e305"
                                    << QStringList{"", "", "", "1E308 m ", "1E307 decm ", "1E306 hm ", "1e305 Km ", "",
                                                   "", "1.09361329833771E308 ya ", "6.21371192237334E304 mi "};
        QTest::newRow("kelvin") << "Temp" << "KOption" << "1e308"
                                << QStringList{"", "1E308 C ", "1e308 K "};
    }
    void resultTooLargeForSomeUnits()
    {
        QFETCH(QString, category);
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QFETCH(QStringList, boxes);
        const conv::Category& cat = conv::categories()[conv::categoryIndex(category)];
        const auto shows = [&](const Session& s) {
            for (int r = 0; r < cat.rows.size(); ++r) QCOMPARE(s.box(cat.rows[r].box), boxes[r]);
        };
        const QStringList told{"Floating point overflow"};
        Session s("1");
        s.click(cat.button);
        s.check(unit);
        QVERIFY(s.errors().isEmpty());
        // Pasted over the old value.
        auto* edit = s.get<QLineEdit>(cat.edit);
        QGuiApplication::clipboard()->setText(value);
        edit->selectAll();
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), value);
        shows(s);
        QCOMPARE(s.errors(), told);
        QCOMPARE(s.c->LastInitialValue, value);
        // The first unit takes it whole; the unit click back tells it again.
        s.check(cat.rows[0].radio);
        QCOMPARE(s.errors(), told);
        s.check(unit);
        shows(s);
        QCOMPARE(s.errors(), told + told);
        // The category shown again: its frame, the results, the message.
        s.click(cat.button);
        QVERIFY(s.get<QGroupBox>(cat.frame)->isVisible());
        shows(s);
        QCOMPARE(s.errors(), told + told + told);
        QGuiApplication::clipboard()->clear();
    }

    void unreadableReadoutShowsNoFrame()
    {
        Session s("1F");
        s.click("AreaButt");
        QCOMPARE(s.errors(), QStringList{"'1F' is not a valid floating point value"});
        QCOMPARE(s.c->width(), 600);
        for (const conv::Category& cat : conv::categories())
            QVERIFY(!s.get<QGroupBox>(cat.frame)->isVisible());
        // Temperature reports it for the change of its text and again for the showing.
        s.click("TemperButt");
        QCOMPARE(s.errors().size(), 3);
        QVERIFY(!s.get<QGroupBox>("TempFrame")->isVisible());
        // A new opening brings a good value back.
        s.open("2");
        QCOMPARE(s.c->width(), 280);
        s.click("AreaButt");
        QVERIFY(s.get<QGroupBox>("AreaFrame")->isVisible());
        QCOMPARE(s.box("ALabel21"), QString("0.02 cm ²"));
    }

    void incompleteValueComputesNothing()
    {
        Session s("3");
        s.click("ForceButt");
        QCOMPARE(s.box("ALabel2102"), QString("3000 mN "));
        s.open("-");
        s.click("ForceButt");
        QVERIFY(s.get<QGroupBox>("ForceFrame")->isVisible());
        QCOMPARE(s.box("ALabel2102"), QString("3000 mN "));
        QCOMPARE(s.c->LastInitialValue, QString("-"));
        QVERIFY(s.errors().isEmpty());
    }

    void lowerCaseExponentPicksAsCapital()
    {
        Session s("1");
        s.click("AreaButt");
        s.check("Option3");
        auto* edit = s.get<QLineEdit>("AreaText");
        edit->setText("1e3");
        s.check("Option2");
        s.check("Option3");
        QCOMPARE(s.box("ALabel22"), QString("1e3 m ²"));
        QCOMPARE(s.box("ALabel20"), QString("1000000000 mm ²"));
        s.pick("ALabel22");
        QCOMPARE(s.c->ClipLabel->text(), QString("1E3"));
    }

    void copySelectedToInitialValue()
    {
        Session s("1");
        s.c->Pasteit->trigger();  // no category yet: nothing
        QVERIFY(s.errors().isEmpty());
        s.click("TemperButt");
        s.pick("Celcius");
        QCOMPARE(s.c->ClipLabel->text(), QString("-17.2222222222222"));
        s.c->Pasteit->trigger();
        QCOMPARE(s.get<QLineEdit>("TempText")->text(), QString("-17.2222222222222"));
        QCOMPARE(s.box("Fahrenheit"), QString("-17.2222222222222 F "));
        QCOMPARE(s.box("Celcius"), QString("-27.3456790123457 C "));
    }

    void initialValueEditsAndEditMenu()
    {
        Session s("1");
        s.click("AngleButt");
        QCOMPARE(s.box("ALabel2113"), QString("57.29577951 deg "));
        auto* edit = s.get<QLineEdit>("AnglesText");
        edit->setText("42");
        QTest::mousePress(edit, Qt::LeftButton);
        QCOMPARE(s.c->RetVal->text(), QString("42"));
        QCOMPARE(s.c->ClipLabel->text(), QString());
        edit->selectAll();
        QTest::mouseRelease(edit, Qt::LeftButton);
        QVERIFY(s.c->Cut1->isEnabled() && s.c->Copy1->isEnabled());
        // The distance edit leaves the two items as they are.
        s.click("DistButt");
        auto* dist = s.get<QLineEdit>("DistanceText");
        dist->deselect();
        QTest::mouseRelease(dist, Qt::LeftButton);
        QVERIFY(s.c->Cut1->isEnabled());
        QTest::mouseRelease(s.c->ClipLabel, Qt::LeftButton);
        QVERIFY(!s.c->Cut1->isEnabled() && !s.c->Copy1->isEnabled());
    }

    void aboutPanel()
    {
        Session s("1");
        s.c->About1->trigger();
        QVERIFY(s.c->AboutPanel->isVisible());
        QCOMPARE(s.c->AboutPanel->geometry(), QRect(12, 41, 256, 226));
        QCOMPARE(s.c->OstrelImage->geometry(), QRect(3, 3, 250, 220));
        s.c->About1->trigger();
        QVERIFY(!s.c->AboutPanel->isVisible());
        s.click("MassButt");
        s.c->About1->trigger();
        QCOMPARE(s.c->AboutPanel->geometry(), QRect(172, 41, 256, 226));
        QTest::mouseClick(s.c->OstrelImage, Qt::LeftButton);
        QVERIFY(!s.c->AboutPanel->isVisible());
    }

    void quittingEndsTheQuestionAsNo()
    {
        Session s("0.5");
        s.click("MassButt");
        s.pick("ALabel218");
        // Stands in for the application's own handling, which only ends a running loop.
        struct SwallowQuit : QObject {
            bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Quit; }
        } swallow;
        qApp->installEventFilter(&swallow);
        s.h.platform.onPump = [] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        };
        s.click("ExitButt");
        qApp->removeEventFilter(&swallow);
        QVERIFY(!s.c->isVisible());
        QCOMPARE(s.m->ReadOut->text(), QString("0.5"));
        QCOMPARE(s.c->SaveAnswered, 1);
    }

    void clipboardEnablesPaste()
    {
        Harness h;
        TMainCalc1* m = h.start();
        TCalcConv* c = h.windows.conv.get();
        QGuiApplication::clipboard()->setText("12");
        m->menuItem("Conversion2")->trigger();
        QVERIFY(c->Paste1->isEnabled());
        c->ExitButt->click();
        QGuiApplication::clipboard()->clear();
        m->menuItem("Conversion2")->trigger();
        QVERIFY(!c->Paste1->isEnabled());
    }
};

QTEST_MAIN(TestConverterWindow)
#include "test_converter_window.moc"
