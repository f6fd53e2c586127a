/*
 * Drives the converter window inside the whole program. A Harness starts it, the calculator's
 * Conversion2 menu item opens the converter with the readout's text, and the tests click category
 * buttons, check unit radios, type into each category's edit and read the result labels by the
 * names in conv's table. Session wraps one such run. The save question is answered from the
 * harness's onPump hook, which runs while the window waits, so an answer must be installed before
 * the click that leaves. Errors come from the platform log lines that start "error:", and
 * unitReadings must name every unit of every category.
 */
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
    // m is the calculator returned by start(); c is the converter window the harness made, still
    // hidden until open runs.
    Harness h;
    TMainCalc1* m = nullptr;
    TCalcConv* c = nullptr;
    explicit Session(const QString& readout = "0.5")
    {
        m = h.start();
        c = h.windows.conv.get();
        open(readout);
    }
    // The readout is set before the menu item fires, because opening takes its value from the
    // readout.
    void open(const QString& readout)
    {
        m->ReadOut->setText(readout);
        m->menuItem("Conversion2")->trigger();
    }
    template <class T> T* get(const QString& name) const
    {
        // qFatal stops the whole run on a missing name instead of failing one test, so a wrong
        // widget name shows up at once.
        T* w = c->findChild<T*>(name);
        if (!w) qFatal("no widget %s", qPrintable(name));
        return w;
    }
    // click and check send real mouse clicks, so the handlers tied to clicks run, not just a
    // change of checked state.
    void click(const QString& name) const { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void check(const QString& radio) const { QTest::mouseClick(get<QRadioButton>(radio), Qt::LeftButton); }
    QString box(const QString& name) const { return get<VclLabel>(name)->text(); }
    // The unit's radio as the user finds it: by its caption in the frame.
    QRadioButton* radioCaptioned(QGroupBox* frame, const QString& caption) const
    {
        // Matches the caption exactly and returns the first radio in the frame that has it.
        for (QRadioButton* r : frame->findChildren<QRadioButton*>())
            if (r->text() == caption) return r;
        qFatal("no unit %s", qPrintable(caption));
    }
    // The result box on the radio's row.
    VclLabel* boxBeside(QRadioButton* radio) const
    {
        // Pairs a radio with its box by position: the first label in the same parent at the same y
        // and to the right of the radio.
        for (VclLabel* l : radio->parentWidget()->findChildren<VclLabel*>())
            if (l->y() == radio->y() && l->x() > radio->x()) return l;
        qFatal("no box beside %s", qPrintable(radio->text()));
    }
    void pick(const QString& box) const
    {
        // Press and release are sent separately on the label; the tests show that picking puts the
        // box's number into ClipLabel and RetVal.
        QTest::mousePress(get<VclLabel>(box), Qt::LeftButton);
        QTest::mouseRelease(get<VclLabel>(box), Qt::LeftButton);
    }
    // Answers the save question with the button once it shows; counts the questions seen.
    int questions = 0;
    void answerWith(const QString& button)
    {
        // Replaces any earlier onPump. Each pump while SaveChange is visible counts one question
        // and clicks the named button, so a question shown twice counts twice.
        h.platform.onPump = [this, button] {
            if (!c->SaveChange->isVisible()) return;
            ++questions;
            QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
        };
    }
    QStringList errors() const
    {
        // Keeps the log order and strips the six-character "error:" prefix.
        QStringList e;
        for (const QString& s : h.platform.log)
            if (s.startsWith("error:")) e << s.mid(6);
        return e;
    }
};
// Each unit as the user sets it: its radio checked, a value typed, another unit's box read.
// The texts are worked out by hand from the units' definitions (a gallon is 3.785411784
// litres, a mile 1.609344 km, ...), ten significant digits where the ratio has more, except in
// Distance, whose ratios are exact. Every unit of every category takes part.
struct UnitReading {
    // Category key as in conv's table.
    const char* category;
    // Text typed into the category's edit after the from unit is checked.
    const char* typed;
    // Caption of the unit whose radio is checked.
    const char* from;
    // Caption of the unit whose box is read.
    const char* to;
    // Exact text expected in that box, unit suffix included.
    const char* shows;
};
const UnitReading unitReadings[] = {
    {"Temp", "212", "Fahrenheit", "Celcius", "100 C "},
    {"Temp", "100", "Celcius", "Kelvin", "373.15 K "},
    {"Temp", "0", "Kelvin", "Fahrenheit", "-459.67 F "},

    {"Area", "1", "Metres", "Feet", "10.76391042 ft ²"},
    {"Area", "2.5", "Metres", "Yards", "2.989975115 ya ²"},
    {"Area", "1", "Millimetres", "Metres", "1E-6 m ²"},
    {"Area", "1", "Centimetres", "Millimetres", "100 mm ²"},
    {"Area", "1", "Ares", "Metres", "100 m ²"},
    {"Area", "1", "Hectares", "Ares", "100 a "},
    {"Area", "1", "Kilometres", "Hectares", "100 ha "},
    {"Area", "1", "Inches", "Centimetres", "6.4516 cm ²"},
    {"Area", "1", "Yards", "Feet", "9 ft ²"},
    {"Area", "1", "Acres", "Yards", "4840 ya ²"},
    {"Area", "1", "Miles", "Acres", "640 acres "},

    {"Mass", "1", "Pound", "Kilogram", "0.45359237 Kg "},
    {"Mass", "1", "Milligrams", "Grams", "0.001 gr "},
    {"Mass", "1", "Milligrams", "Pound", "2.204622622E-6 lb"},
    {"Mass", "1", "Grams", "Ounces", "0.03527396195 oz "},
    {"Mass", "1", "Carat", "Milligrams", "200 mg "},
    {"Mass", "1", "Tonne", "Kilogram", "1000 Kg "},
    {"Mass", "1", "Ounces", "Drames", "16 dr "},
    {"Mass", "1", "Drames", "Grams", "1.771845195 gr "},

    {"Distance", "1", "Miles", "Kilometres", "1.609344 Km "},
    {"Distance", "1", "Millimetres", "Inches", "0.0393700787401575 in "},
    {"Distance", "1", "Centimetres", "Millimetres", "10 mm "},
    {"Distance", "1", "Decimetres", "Centimetres", "10 cm "},
    {"Distance", "1", "Metres", "Feet", "3.28083989501312 ft "},
    {"Distance", "1", "Decametres", "Metres", "10 m "},
    {"Distance", "1", "Hectometres", "Decametres", "10 decm "},
    {"Distance", "1", "Kilometres", "Hectometres", "10 hm "},
    {"Distance", "1", "Feet", "Inches", "12 in "},
    {"Distance", "1", "Yards", "Metres", "0.9144 m "},
    {"Distance", "63360", "Inches", "Miles", "1 mi "},

    {"Volume", "1", "Gallons", "Litres", "3.785411784 l "},
    {"Volume", "1", "Teaspoons", "Millilitres", "4.928921594 ml "},
    {"Volume", "1", "Litres", "Teaspoons", "202.8841362 tsp "},
    {"Volume", "1", "Litres", "ounces", "33.8140227 fl.oz"},
    {"Volume", "1", "Millilitres", "Litres", "0.001 l "},
    {"Volume", "1", "Cubic-Metres", "Litres", "1000 l "},
    {"Volume", "1", "Pints", "Litres", "0.473176473 l "},
    {"Volume", "1", "Quarts", "Pints", "2 pt "},
    {"Volume", "1", "Cubic inches", "Millilitres", "16.387064 ml "},
    {"Volume", "1", "Cubic feet", "Litres", "28.31684659 l "},
    {"Volume", "1", "ounces", "Teaspoons", "6 tsp "},
    {"Volume", "1", "Gallons petrol", "Gallons", "42 gal"},

    {"Velocity", "1", "Metres/sec", "Kilometres/hr", "3.6 Km/h "},
    {"Velocity", "36", "Kilometres/hr", "Metres/sec", "10.0000000008 m/s "},
    {"Velocity", "1", "Feet/sec", "Metres/sec", "0.3048 m/s "},
    {"Velocity", "1", "Miles/hour", "Kilometres/hr", "1.609344 Km/h "},
    {"Velocity", "1", "Metres/sec", "Miles/hour", "2.236936292 mi/hr "},

    {"Power", "1", "Watts", "Calories/hour", "859.8452279 cal/h "},
    {"Power", "1", "Calories/hour", "Watts", "0.001163 w "},
    {"Power", "1", "Kilowatts", "Watts", "1000 w "},
    {"Power", "1", "Megawatts", "Kilowatts", "1000 Kw "},
    {"Power", "1", "Horsepower", "Watts", "735.49875 w "},
    {"Power", "1", "BTU/hour", "Watts", "0.2930710702 w "},

    {"Pressure", "1", "Atmospheres", "Millim-mercury", "760 mmHg "},
    {"Pressure", "1", "Bars", "Pascal", "100000 Pa "},
    {"Pressure", "1", "Millibars", "Pascal", "100 Pa "},
    {"Pressure", "1", "Kilopascal", "Millibars", "10 mbar "},
    {"Pressure", "1", "Inch-water", "Pascal", "249.08891 Pa "},
    {"Pressure", "1", "Inch-mercury", "Millim-mercury", "25.4 mmHg "},
    {"Pressure", "1", "Inch-mercury", "Pascal", "3386.388158 Pa "},
    {"Pressure", "1", "Millim-mercury", "Pascal", "133.3223684 Pa "},
    {"Pressure", "1", "Pound/sq-inch", "Pascal", "6894.757293 Pa "},
    {"Pressure", "1", "Kilogram/sq-cm", "Pascal", "98066.5 Pa "},

    {"Energy", "1", "Kilowatt-hour", "Joules", "3600000 J "},
    {"Energy", "1", "Electron-volt", "Joules", "1.6021892E-19 J "},
    {"Energy", "1", "Calories", "Joules", "4.1868 J "},
    {"Energy", "1", "Kilocalories", "Calories", "1000 cal "},
    {"Energy", "1", "Foot Pound", "Joules", "1.355817948 J "},

    {"Density", "1", "Pound/cu-foot", "Kg/cu-metre", "16.01846337 Kg/m ³"},
    {"Density", "1", "Kg/cu-metre", "Gram/cu-metre", "1000 gr/m ³"},
    {"Density", "1", "Ounce/cu-foot", "Kg/cu-metre", "1.001153961 Kg/m ³"},
    {"Density", "1", "Pound/cu-inch", "Pound/cu-foot", "1728 lb/ft ³"},

    {"Time", "1", "Years", "Weeks", "52.17857143 wks"},
    {"Time", "1", "Years", "Months", "12 mth"},
    {"Time", "1", "Nanaseconds", "Seconds", "1E-9 sec"},
    {"Time", "1", "Milliseconds", "Seconds", "0.001 sec"},
    {"Time", "1", "Seconds", "Milliseconds", "1000 ms "},
    {"Time", "1", "Minutes", "Seconds", "60 sec"},
    {"Time", "1", "Hours", "Minutes", "60 min"},
    {"Time", "1", "Days", "Hours", "24 hrs"},
    {"Time", "1", "Weeks", "Days", "7 day"},
    {"Time", "1", "Months", "Days", "30.4375 day"},
    {"Time", "1", "Centuries", "Years", "100 yrs"},
    {"Time", "1", "Milleniums", "Centuries", "10 cen"},

    {"Angles", "1", "Degrees", "Minutes", "60 min "},
    {"Angles", "1", "Minutes", "Seconds", "60 sec "},
    {"Angles", "1", "Quadrant", "Degrees", "90 deg "},
    {"Angles", "1", "Grades", "Centigrade", "100 cgrad "},
    {"Angles", "1", "Radians", "Grades", "63.66197724 grad "},
    {"Angles", "1", "Radians", "Quadrant", "0.6366197724 quadr "},

    {"Force", "1", "Pound-force", "Newtons", "4.448221615 N "},
    {"Force", "1", "Pound-force", "Ounce-force", "16 ozf "},
    {"Force", "1", "Milli-newtons", "Newtons", "0.001 N "},
    {"Force", "1", "Dynes", "Milli-newtons", "0.01 mN "},
    {"Force", "1", "Kilo-newtons", "Newtons", "1000 N "},
    {"Force", "1", "Gram-force", "Newtons", "0.00980665 N "},
    {"Force", "1", "Poundal", "Newtons", "0.138254954 N "},
    {"Force", "1", "Ounce-force", "Newtons", "0.278013851 N "},
};
}  // namespace

class TestConverterWindow : public QObject {
    Q_OBJECT
private slots:
    void createdHiddenAndLaidOutFromTheTable()
    {
        // Starting the program alone creates the converter hidden at 280x350, with the edit menu
        // items disabled. Each frame is placed from the table at x 280, just past the narrow
        // width, and is not visible; only its first radio is checked and every box is empty.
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
            // Frame top and height come from the table's frameTop and frameHeight, with a fixed x
            // of 280 and width of 290.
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
        // Two button geometries are pinned as samples of the fixed layout.
        QCOMPARE(c->findChild<QPushButton*>("MassButt")->geometry(), QRect(16, 112, 116, 33));
        QCOMPARE(c->findChild<QPushButton*>("ForceButt")->geometry(), QRect(136, 220, 116, 33));
        QVERIFY(!c->ExitButt->icon().isNull());
        QVERIFY(c->OstrelImage->hasPicture());
    }

    void opensBesideTheCalculatorWithTheReadout()
    {
        // Opening places the window at the calculator's position plus (5,50) and copies the
        // readout into RetVal and LastInitialValue. A category button then puts that value into
        // its edit, widens the window to 600 and shows only that frame.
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
        // Checking another unit reconverts the same text from it: 0.5 kg is 500 g and 1.102311311
        // lb.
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
        // An empty readout opens as "0", so every Time box shows 0 with its suffix.
        Session s("");
        QCOMPARE(s.c->RetVal->text(), QString("0"));
        s.click("TimeButt");
        QCOMPARE(s.box("ALabel290"), QString("0 ns"));
        QCOMPARE(s.box("ALabel298"), QString("0 yrs"));
    }

    void pickedResultGoesToTheReadoutOnYes()
    {
        // Picking the grams box puts "500" without its suffix into ClipLabel and RetVal and
        // enables Pasteit and CopyRead. Exit then asks once, and Yes writes 500 to the readout.
        // The window hides, clears ClipLabel, shrinks to 270x50 and counts the answer in
        // SaveAnswered.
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
        // Picking the Kg box gives 0.5 mg = 5E-7 kg. No leaves the readout at 0.5 but still clears
        // the pick.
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
        // Exit asks nothing when nothing was picked. It also asks nothing when the pick is the
        // checked row, whose text equals the readout; both cases close at once.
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
        // The Close menu item asks the same question but keeps the wide 600x350 size. Picking
        // inches from 0.5 mm gives 0.5/25.4 = 0.0196850393700787.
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
        // onPump still answers Yes from above, so 1 mm read in metres, 0.001, reaches the readout.
        s.c->close();
        QCOMPARE(s.questions, 2);
        QVERIFY(!s.c->isVisible());
        QCOMPARE(s.m->ReadOut->text(), QString("0.001"));
    }

    void closingProgramEndsTheQuestionAsNo()
    {
        // While the question waits, closing the calculator and confirming on its ExitPanel ends
        // the wait as a No. The readout stays 0.5 and SaveAnswered still becomes 1.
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
        // A second Exit clicked during the first question shows the question again, so asked
        // reaches 2. The single Yes then ends both and writes 0.5 mg in grams, 0.0005, to the
        // readout.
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
        // Temperature recomputes at each keystroke. A lone "-" is incomplete, so the boxes keep
        // their last results and no error is logged.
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
        // COption is the Celcius radio, so the same -40 is now read as Celcius.
        s.check("COption");
        QCOMPARE(s.box("Fahrenheit"), QString("-40 F "));
        QCOMPARE(s.box("Kelvin"), QString("233.15 K "));
        QVERIFY(s.errors().isEmpty());
        // "-40-" logs one error and leaves the boxes as they were, yet it still becomes
        // LastInitialValue.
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
        // Milliliters is checked first, so 1 reads as 1 ml and 0.001 l.
        Session s("1");
        s.click("VolumeButt");
        QCOMPARE(s.box("ALabel240"), QString("1 ml "));
        QCOMPARE(s.box("ALabel239"), QString("0.001 l "));
        auto* edit = s.get<QLineEdit>("VolumeText");
        // Select all, then typing replaces the text, and each keystroke recomputes every box.
        edit->selectAll();
        QTest::keyClicks(edit, "2");
        QCOMPARE(s.box("ALabel240"), QString("2 ml "));
        QCOMPARE(s.box("ALabel239"), QString("0.002 l "));
        QCOMPARE(s.c->LastInitialValue, QString("2"));
        // Option40 is the Litres radio: 2 l is 2000 ml and 2 times 33.8140227 = 67.6280454 fl.oz.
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
        // Each of the two unit clicks reports the overflow again, and the remembered value stays
        // "2".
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

    // Every unit's value, one category at a time, as the user reads it (unitReadings).
    void eachUnitShowsItsDefinedValue_data()
    {
        // One data row per category, named by its key.
        QTest::addColumn<QString>("category");
        for (const conv::Category& cat : conv::categories()) QTest::newRow(qPrintable(cat.key)) << cat.key;
    }
    void eachUnitShowsItsDefinedValue()
    {
        QFETCH(QString, category);
        const conv::Category& cat = conv::categories()[conv::categoryIndex(category)];
        // The readout only seeds the edit; each reading selects all and types its own value.
        Session s("65");
        s.click(cat.button);
        auto* frame = s.get<QGroupBox>(cat.frame);
        auto* edit = s.get<QLineEdit>(cat.edit);
        QSet<QString> read;
        for (const UnitReading& r : unitReadings) {
            if (category != r.category) continue;
            read << r.from << r.to;
            QRadioButton* unit = s.radioCaptioned(frame, r.from);
            // Clicks at x 8, on the radio's round mark, as a user would, rather than at the middle
            // of its caption.
            QTest::mouseClick(unit, Qt::LeftButton, {}, QPoint(8, unit->height() / 2));  // on its round mark
            QVERIFY(unit->isChecked());
            edit->selectAll();
            QTest::keyClicks(edit, r.typed);
            const QString seen = s.boxBeside(s.radioCaptioned(frame, r.to))->text();
            QVERIFY2(seen == r.shows, qPrintable(QString("%1 %2 in %3: \"%4\", not \"%5\"")
                                                      .arg(r.typed, r.from, r.to, seen, r.shows)));
            // The checked unit's own box must start with the typed text followed by a blank.
            QVERIFY(s.boxBeside(unit)->text().startsWith(r.typed + QString(" ")));
        }
        QVERIFY(s.errors().isEmpty());
        // Every caption of the category must appear as the from or the to of some reading.
        for (const conv::UnitRow& u : cat.rows) QVERIFY2(read.contains(u.caption), qPrintable(u.caption + " is read nowhere"));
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
        QTest::addColumn<QStringList>("results");  // every box top-down, the first unit checked
        // "1e" and "1e-" never read, yet no error shows while typing; the last prefix that reads
        // is "1".
        QTest::newRow("exponent letter")
            << "Volume" << "1e" << "5" << "1e5" << "1"
            << QStringList{"1e5 ml ", "100 l ", "0.1 cu.m ", "20288.41362 tsp ", "211.3376419 pt ", "105.6688209 qt ",
                           "26.41720524 gal", "6102.374409 cu.in ", "3.531466672 cu.ft ", "3381.40227 fl.oz",
                           "0.628981077 bp "};
        QTest::newRow("exponent sign")
            << "Mass" << "1e-" << "3" << "1e-3" << "1"
            << QStringList{"1e-3 mg ", "1E-6 gr ", "5E-6 Kt ", "1E-9 Kg ", "1E-12 t ", "3.527396195E-8 oz ",
                           "2.204622622E-9 lb", "5.643833912E-7 dr "};
        // No prefix of "-." reads, so the remembered value stays the readout's 8. Finishing gives
        // -0.5 mm.
        QTest::newRow("sign and point")
            << "Distance" << "-." << "5" << "-.5" << "8"
            << QStringList{"-.5 mm ", "-0.05 cm ", "-0.005 dcm ", "-0.0005 m ", "-5E-5 decm ", "-5E-6 hm ",
                           "-5E-7 Km ", "-0.0196850393700787 in ", "-0.00164041994750656 ft ",
                           "-0.000546806649168854 ya ", "-3.10685596118667E-7 mi "};
        // "5-" is neither readable nor incomplete, but it still shows no error; a backspace leaves
        // 5.
        QTest::newRow("minus after digit")
            << "Time" << "5-" << "<" << "5" << "5"
            << QStringList{"5 ns", "5E-6 ms", "5E-9 sec", "8.333333335E-11 min", "1.388888889E-12 hrs",
                           "5.787037035E-14 day", "8.267195765E-15 wks", "1.901285269E-15 mth",
                           "1.5844043905E-16 yrs", "1.5844043905E-18 cent", "1.5844043905E-19 mil"};
        QTest::newRow("comma") << "Force" << "1," << "<" << "1" << "1"
                               << QStringList{"1 N ", "1000 mN ", "100000 dyn ", "0.001 KN ", "101.9716213 gf ",
                                              "7.233013871 pdf ", "3.596943089 ozf ", "0.2248089431 lbf "};
        // "1e400" overflows, so the last good prefix is "1e40"; two backspaces leave 1e4 mm²,
        // which is 0.01 m².
        QTest::newRow("overflow")
            << "Area" << "1e400" << "<<" << "1e4" << "1e40"
            << QStringList{"1e4 mm ²", "100 cm ²", "0.01 m ²", "0.0001 a ", "1E-6 ha ", "1E-8 Km ²", "15.500031 in ²",
                           "0.1076391042 ft ²", "0.01195990046 ya ²", "2.471053815E-6 acres ", "3.861021585E-9 mi ²"};
    }
    void halfTypedNumberShowsNoResult()
    {
        QFETCH(QString, category);
        QFETCH(QString, typed);
        QFETCH(QString, finish);
        QFETCH(QString, complete);
        QFETCH(QString, lastGood);
        const conv::Category& cat = conv::categories()[conv::categoryIndex(category)];
        // The edit is emptied with select all and backspace before typing, so only the typed keys
        // make up its text.
        Session s("8");
        s.click(cat.button);
        auto* edit = s.get<QLineEdit>(cat.edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Each key is typed alone, and the log is checked after every one.
        for (const QChar key : typed) {
            QTest::keyClick(edit, key.toLatin1());
            QVERIFY2(s.errors().isEmpty(), qPrintable(s.errors().join("; ")));
        }
        QCOMPARE(edit->text(), typed);
        // While the text is half typed, every result box must be empty.
        for (const conv::UnitRow& row : cat.rows) QCOMPARE(s.box(row.box), QString());
        QCOMPARE(s.c->LastInitialValue, lastGood);
        for (const QChar key : finish) {
            if (key == '<') QTest::keyClick(edit, Qt::Key_Backspace);
            else QTest::keyClick(edit, key.toLatin1());
        }
        QCOMPARE(edit->text(), complete);
        QFETCH(QStringList, results);
        for (int r = 0; r < cat.rows.size(); ++r) QCOMPARE(s.box(cat.rows[r].box), results[r]);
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
        // 1e300 t is 1e309 mg, beyond the double range, so that box is empty.
        QTest::newRow("tonnes") << "Mass" << "Option18" << "1e300"
                                << QStringList{"", "1E306 gr ", "5E306 Kt ", "1E303 Kg ", "1e300 t ",
                                               "3.527396195E304 oz ", "2.204622622E303 lb ", "5.643833912E305 dr "};
        // From 1e305 km, the mm, cm, dm, in and ft results exceed the double range; m at 1e308 and
        // yd at 1.09e308 still fit.
        QTest::newRow("kilometres") << "Distance" << "Option24" << "1e305"
                                    << QStringList{"", "", "", "1E308 m ", "1E307 decm ", "1E306 hm ", "1e305 Km ", "",
                                                   "", "1.09361329833771E308 ya ", "6.21371192237334E304 mi "};
        // 1e308 K times 1.8 passes the double limit in Fahrenheit, so only that box is empty.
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
        // Compares every box top-down with the expected list.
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
        // The value goes in through the clipboard and the Paste key, the route a user would take.
        // The clipboard is cleared at the end so clipboardEnablesPaste does not see it.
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
        // An unreadable readout logs an error when the category is shown. The window still widens
        // to 600, but no frame becomes visible.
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
        // An incomplete readout "-" shows the frame without an error and is remembered, but the
        // boxes keep the previous 3 N results.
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
        // The checked row keeps the typed "1e3", but picking its box yields the number with a
        // capital exponent, "1E3".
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
        // Pasteit with no category shown does nothing and logs nothing.
        Session s("1");
        s.c->Pasteit->trigger();  // no category yet: nothing
        QVERIFY(s.errors().isEmpty());
        s.click("TemperButt");
        // With Fahrenheit checked at 1, the Celcius box reads -17.2222222222222. Pasting it into
        // the edit recomputes: (-17.2222222222222 - 32) times 5/9 = -27.3456790123457 C.
        s.pick("Celcius");
        QCOMPARE(s.c->ClipLabel->text(), QString("-17.2222222222222"));
        s.c->Pasteit->trigger();
        QCOMPARE(s.get<QLineEdit>("TempText")->text(), QString("-17.2222222222222"));
        QCOMPARE(s.box("Fahrenheit"), QString("-17.2222222222222 F "));
        QCOMPARE(s.box("Celcius"), QString("-27.3456790123457 C "));
    }

    void initialValueEditsAndEditMenu()
    {
        // Pressing in the angles edit copies its text to RetVal and clears ClipLabel. Releasing
        // with a selection enables Cut and Copy.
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
        // About toggles the panel. The panel sits at x 12 in the narrow window and at x 172 once a
        // category widens it to 600, and clicking its picture hides it.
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
        // A Quit event sent while the question waits ends it as a No: the readout stays 0.5 and
        // SaveAnswered becomes 1. The filter is removed after the click so later tests get their
        // Quit events.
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
        // Opening the window enables Paste1 only when the clipboard holds text; after the
        // clipboard is cleared, reopening leaves it disabled.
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

// The window tests need a full GUI application for the widgets and the clipboard.
QTEST_MAIN(TestConverterWindow)
#include "test_converter_window.moc"
