// The calculator through the real window: clicks on the keypad, keys typed into the readout,
// the tape memo, the memories and the number-base menu.
#include <QtTest>

#include "app/core/calc_engine.h"
#include "tests/support/harness.h"

namespace {
// Maps the tokens that press accepts to key object names, and is built once on first use. A token
// not found here is clicked character by character as digit keys.
const QHash<QString, QString>& keyNames()
{
    static const QHash<QString, QString> names = {
        {".", "Buttdot"}, {"x", "XMultButt"}, {"/", "XDivButt"}, {"+", "XPlusButt"}, {"-", "XNegButt"},
        {"Inv", "ButtInv"}, {"Sin", "ButtSin"}, {"Cos", "ButtCos"}, {"Tan", "ButtTan"}, {"Sqrt", "SqrtButt"},
        {"Root", "nSqrtButt"}, {"Sq", "BitBtn36"}, {"Pow", "BitBtn37"}, {"Log", "BitBtn38"}, {"Exp", "ExpButt"},
        {"1/x", "BitBtn39"}, {"+/-", "BitBtn40"}, {"Ln", "ButtLn"}, {"%", "ButtPercent"}, {"Pi", "ButtPi"},
        {"BS", "ButtBS"}, {"CE", "CEButt"}, {"CLR", "CLRButt"}, {"AND", "ButtAnd"}, {"OR", "ButtOr"},
        {"XOR", "ButtXor"}, {"NOR", "ButtNor"}, {"MS1", "Mem1Butt"}, {"MR1", "MR1Butt"}, {"MS2", "Mem2Butt"},
        {"MR2", "MR2Butt"}};
    return names;
}

// QVERIFY returns only from this helper, so a missing, hidden or disabled key records a failure
// while the caller carries on. A key of another base, such as ButtA in decimal, fails the
// visibility check.
void click(TMainCalc1* m, const QString& name)
{
    VclButton* b = m->KeypadKey(name);
    QVERIFY2(b, qPrintable(name));
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks a sequence of keys: numbers digit by digit ("A"-"F" in hexadecimal), names as above.
void press(TMainCalc1* m, const QString& keys)
{
    for (const QString& tok : keys.split(' ', Qt::SkipEmptyParts)) {
        // At CalcBase 0 "=" presses the decimal key; in any other base it presses ButtHEquals,
        // which keypadPerBase shows on top there. A number token such as "12.5" becomes Butt1,
        // Butt2, Buttdot and Butt5.
        if (tok == "=") click(m, m->CalcBase == 0 ? "Buttequals" : "ButtHEquals");
        else if (keyNames().contains(tok)) click(m, keyNames()[tok]);
        else
            for (QChar c : tok) click(m, c == '.' ? QString("Buttdot") : "Butt" + QString(c));
    }
}

// This is the memo as shown, with plain newlines, whereas TapeText uses \r\n line ends.
QString tapeShown(TMainCalc1* m) { return m->TotalStrg->toPlainText(); }
}  // namespace

class TestKeypad : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a fresh start, so memories, base, tape and beep counts never carry
    // over. cleanup releases it.
    void init()
    {
        h = std::make_unique<Harness>();
        m = h->start();
    }
    void cleanup() { h.reset(); }

    // The keypad as laid out: place, size, tag and caption of every key.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << "Butt1" << QRect(4, 4, 33, 25) << 1 << "1";
        QTest::newRow("0") << "Butt0" << QRect(4, 85, 33, 25) << 0 << "0";
        QTest::newRow("9") << "Butt9" << QRect(76, 58, 33, 25) << 9 << "9";
        QTest::newRow("x") << "XMultButt" << QRect(112, 4, 33, 25) << 12 << "x";
        // Picture keys have empty captions when the data is loaded; glyphsAndHints shows they get
        // text only when the data files are absent.
        QTest::newRow("divide") << "XDivButt" << QRect(112, 31, 32, 25) << 13 << "";
        QTest::newRow("point") << "Buttdot" << QRect(40, 85, 32, 25) << 10 << "";
        QTest::newRow("equals") << "Buttequals" << QRect(76, 85, 33, 25) << 11 << "=";
        QTest::newRow("inv") << "ButtInv" << QRect(4, 112, 33, 25) << 16 << "Inv";
        QTest::newRow("power") << "BitBtn37" << QRect(112, 139, 32, 25) << 23 << "";
        QTest::newRow("log") << "BitBtn38" << QRect(4, 167, 33, 25) << 24 << "Log";
        QTest::newRow("sign") << "BitBtn40" << QRect(112, 167, 33, 25) << 27 << "+/-";
        QTest::newRow("bs") << "ButtBS" << QRect(112, 194, 33, 25) << 31 << "BS";
        QTest::newRow("mr4") << "MR4Butt" << QRect(112, 221, 33, 25) << 0 << "MR4";
        QTest::newRow("ms1") << "Mem1Butt" << QRect(4, 248, 33, 25) << 0 << "MS1";
        QTest::newRow("cls") << "CLSButt" << QRect(4, 275, 33, 25) << 0 << "CLS";
        QTest::newRow("orbit") << "PlanetButt" << QRect(40, 275, 33, 25) << 0 << "Orbit";
        QTest::newRow("clr") << "CLRButt" << QRect(112, 275, 33, 25) << 0 << "CLR";
        // Letter keys share their places with decimal keys, such as ButtA over Buttdot, and
        // keypadPerBase checks which of the two lies on top in each base.
        QTest::newRow("A") << "ButtA" << QRect(40, 85, 33, 25) << 10 << "A";
        QTest::newRow("F") << "ButtF" << QRect(112, 112, 33, 25) << 15 << "F";
        QTest::newRow("hex equals") << "ButtHEquals" << QRect(4, 139, 141, 53) << 11 << "=";
        QTest::newRow("and") << "ButtAnd" << QRect(112, 4, 33, 25) << 10 << "And";
        QTest::newRow("nor") << "ButtNor" << QRect(112, 85, 33, 25) << 10 << "Nor";
    }
    void layout()
    {
        QFETCH(QString, name);
        VclButton* b = m->KeypadKey(name);
        QVERIFY(b);
        QTEST(b->geometry(), "geometry");
        QTEST(b->Tag, "tag");
        QTEST(b->text(), "caption");
        // Every key must be a direct child of CalcPanel, because the childAt lookups in
        // keypadPerBase depend on it.
        QCOMPARE(b->parentWidget(), static_cast<QWidget*>(m->CalcPanel));
    }

    void glyphsAndHints()
    {
        for (const char* n : {"XDivButt", "Buttdot", "SqrtButt", "nSqrtButt", "BitBtn36", "BitBtn37"})
            QVERIFY2(!m->KeypadKey(n)->icon().isNull(), n);
        QCOMPARE(m->KeypadKey("SqrtButt")->toolTip(), QString("Return square root of readout"));
        QCOMPARE(m->KeypadKey("ButtLn")->toolTip(), QString("Logarithm natural base e = 2.718282"));
        // A recall key's tooltip holds the stored value, which is "0" before anything is stored.
        QCOMPARE(m->KeypadKey("MR1Butt")->toolTip(), QString("0"));

        // Without the data files the picture keys still say what they are.
        Harness bare(Harness::Empty);
        TMainCalc1* b = bare.start();
        QCOMPARE(b->KeypadKey("Buttdot")->text(), QString("."));
        QVERIFY(!b->KeypadKey("XDivButt")->text().isEmpty());
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("tape");
        QTest::newRow("add") << "5 + 3 =" << "8" << "5 + 3 = 8\r\n";
        // Operators chain left to right with no precedence: x completes 2 + 3 first, so the result
        // is 5 x 4 = 20 and the tape gets two lines.
        QTest::newRow("chain") << "2 + 3 x 4 =" << "20" << "2 + 3 = 5\r\n5 x 4 = 20\r\n";
        QTest::newRow("zero operand") << "5 + 0 =" << "5" << "5 + 0 = 5\r\n";
        QTest::newRow("function") << "0.5 Inv Sin" << "30" << "Inv-Sin(0.5) = 30\r\n";
        // Root takes the readout and then the index: the cube root of 27 is 3, written on the tape
        // as Sqrt(27)^3.
        QTest::newRow("root") << "27 Root 3 =" << "3" << "Sqrt(27)^3 = 3\r\n";
        // Log of -5 is refused, which leaves -5 in the readout as the first operand of + 3.
        QTest::newRow("operator after a refused log") << "5 +/- Log + 3 =" << "-2" << "-5 + 3 = -2\r\n";
        // After Pow 400 overflows, the readout keeps 10, which the next operation takes as its
        // first operand.
        QTest::newRow("operator after the overflow box") << "10 Pow 400 = x 2 =" << "20" << "10 * 2 = 20\r\n";
        QTest::newRow("ce keeps the first operand") << "5 + CE x 3 =" << "15" << "5 * 3 = 15\r\n";
        QTest::newRow("backspace keeps the first operand") << "5 x 2 BS - 1 =" << "4" << "5 - 1 = 4\r\n";
        // Inv between the operand and the operator leaves 5 + 3 pending, and x then completes it.
        QTest::newRow("inv keeps pending") << "5 + 3 Inv x 2 =" << "16" << "5 + 3 = 8\r\n8 x 2 = 16\r\n";
        QTest::newRow("replace operator") << "5 + x 3 =" << "15" << "5 * 3 = 15\r\n";
        QTest::newRow("exp") << "5 Exp 3 +/-" << "5E+3" << "";
        // CE clears only the second operand 3, so the pending addition runs with 4.
        QTest::newRow("ce") << "5 + 3 CE 4 =" << "9" << "5 + 4 = 9\r\n";
        QTest::newRow("clr") << "5 + 3 = CLR" << "0" << "";
    }
    void clicks()
    {
        QFETCH(QString, keys);
        press(m, keys);
        QTEST(m->ReadOut->text(), "readout");
        QTEST(m->TapeText(), "tape");
        QFETCH(QString, tape);
        // The shown memo must match TapeText once line ends are converted.
        QCOMPARE(tapeShown(m), QString(tape).replace("\r\n", "\n"));
    }

    // Typed keys give the same computations; Enter is "=", Backspace edits.
    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("tape");
        // A typed "*" is written on the tape as "x".
        QTest::newRow("multiply") << "2*3\r" << "6" << "2 x 3 = 6\r\n";
        QTest::newRow("add") << "5+3\r" << "8" << "5 + 3 = 8\r\n";
        QTest::newRow("divide point") << "7.5/2.5\r" << "3" << "7.5 / 2.5 = 3\r\n";
        QTest::newRow("subtract") << "9-4\r" << "5" << "9 - 4 = 5\r\n";
        QTest::newRow("backspace") << "123\b4" << "124" << "";
        // The decimal readout ignores letters, even e, so only the digits 1 and 2 remain.
        QTest::newRow("letters ignored") << "1e2a" << "12" << "";
    }
    void typing()
    {
        QFETCH(QString, typed);
        for (QChar c : typed) {
            // Return and Backspace go in as key events, and every other character goes in as typed
            // text.
            if (c == '\r') QTest::keyClick(m->ReadOut, Qt::Key_Return);
            else if (c == '\b') QTest::keyClick(m->ReadOut, Qt::Key_Backspace);
            else QTest::keyClicks(m->ReadOut, QString(c));
        }
        QTEST(m->ReadOut->text(), "readout");
        QTEST(m->TapeText(), "tape");
    }

    void editingKeysStillWork()
    {
        QTest::keyClicks(m->ReadOut, "123");
        QTest::keyClick(m->ReadOut, Qt::Key_Left);
        // Left then Delete removes the 3, so cursor and Delete keys pass the readout's key
        // handling.
        QTest::keyClick(m->ReadOut, Qt::Key_Delete);
        QCOMPARE(m->ReadOut->text(), QString("12"));
        QTest::keyClick(m->ReadOut, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m->ReadOut->selectedText(), QString("12"));
        QTest::keyClick(m->ReadOut, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(m->ReadOut, Qt::Key_Delete);
        QCOMPARE(m->ReadOut->text(), QString());
        // Ctrl+C and Ctrl+V round-trip through the clipboard, so this test needs a working
        // clipboard on its platform.
        QTest::keyClick(m->ReadOut, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m->ReadOut->text(), QString("12"));
    }

    // A key held with Alt or Ctrl types nothing and leaves no illegal character for the next
    // key; with Shift it is a readout character as ever.
    void modifiedKeysTypeNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("hexadecimal");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << false;
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << false;
        QTest::newRow("Alt+F in hexadecimal") << int(Qt::Key_F) << int(Qt::AltModifier) << true;
    }
    void modifiedKeysTypeNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, hexadecimal);
        // F is a legal hexadecimal digit, so this row shows that Alt+F is dropped for its
        // modifier, not for being a letter.
        if (hexadecimal) m->menuItem("Hexidecimal1")->trigger();
        QTest::keyClicks(m->ReadOut, "12");
        QTest::keyClick(m->ReadOut, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClicks(m->ReadOut, "3");
        // The modified key left nothing between 12 and 3 and raised no warning or beep.
        QCOMPARE(m->ReadOut->text(), QString("123"));
        QVERIFY(!m->InfoLbl->text().startsWith("Illegal"));
        QCOMPARE(h->platform.count("beep"), 0);
        // Shift still types: "*" is the multiplication.
        if (hexadecimal) return;
        QTest::keyClick(m->ReadOut, '*', Qt::ShiftModifier);
        QTest::keyClicks(m->ReadOut, "2");
        QTest::keyClick(m->ReadOut, Qt::Key_Return);
        // 123 x 2 = 246 confirms that the shifted "*" reached the readout as the operator.
        QCOMPARE(m->ReadOut->text(), QString("246"));
    }

    void errorsShowAndBeep()
    {
        // The square root of -4 fails: the offending "-" in the readout is selected and one beep
        // is counted.
        press(m, "4 +/- Sqrt");
        QCOMPARE(m->InfoLbl->text(), QString("**** Calculator Error ****"));
        QCOMPARE(m->ReadOutColor(), TColor(13684991));
        QCOMPARE(m->ReadOut->selectedText(), QString("-"));
        QCOMPARE(h->platform.count("beep"), 1);

        // Log of 0 is refused with a different message and writes nothing to the tape.
        press(m, "CLR 0 Log");
        QCOMPARE(m->InfoLbl->text(), QString("Calculation function Error  Value illegal"));
        QCOMPARE(m->ReadOut->selectedText(), QString("0"));
        QCOMPARE(m->TapeText(), QString());

        // Division by zero shows a message box and keeps 5 in the readout. The beep count of 3
        // accumulates over this function's three errors.
        press(m, "CLR 5 / 0 =");
        QCOMPARE(h->platform.messages(), QStringList{"An divide by zero error occurred during calculation"});
        QCOMPARE(m->ReadOut->text(), QString("5"));
        QCOMPARE(h->platform.count("beep"), 3);
    }

    // Odd multiples of 90 degrees, typed or computed, have no tangent: the function's domain
    // error, the value left in the readout, and the next keys go on from it.
    void tanWithoutATangent_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("tape");
        // Each refused value stays in the readout and becomes the first operand of the following +
        // 1.
        QTest::newRow("90") << "90 Tan" << "90" << "90 + 1 = 91\r\n";
        QTest::newRow("270") << "270 Tan" << "270" << "270 + 1 = 271\r\n";
        QTest::newRow("-90") << "90 +/- Tan" << "-90" << "-90 + 1 = -89\r\n";
        // Tan of a computed 90 is refused too, after 45 + 45 = 90 was written to the tape.
        QTest::newRow("computed") << "45 + 45 = Tan" << "90" << "45 + 45 = 90\r\n90 + 1 = 91\r\n";
    }
    void tanWithoutATangent()
    {
        QFETCH(QString, keys);
        QFETCH(QString, refused);
        press(m, keys);
        QCOMPARE(m->InfoLbl->text(), QString("Calculation function Error  Value illegal"));
        QCOMPARE(m->ReadOut->text(), refused);
        QCOMPARE(m->ReadOut->selectedText(), refused);
        QCOMPARE(m->ReadOutColor(), TColor(13684991));
        QCOMPARE(h->platform.count("beep"), 1);
        press(m, "+ 1 =");
        QTEST(m->TapeText(), "tape");
    }

    // Errors no handler catches end in the default error box at the handler; what was done is shown.
    void uncaughtErrors()
    {
        // Clearing the log makes the counts below cover this function only.
        h->platform.log.clear();
        press(m, "5 + 3 =");
        // 1/x of 0 adds one "error:" entry, and the readout stays at 0.
        press(m, "0 1/x");
        QCOMPARE(h->platform.count("error:"), 1);
        QCOMPARE(m->ReadOut->text(), QString("0"));
        m->ReadOut->setText("5E-");
        // The malformed exponent fails to convert when + is pressed, and the last log entry quotes
        // it.
        press(m, "+");
        QCOMPARE(h->platform.log.last(), QString("error:'5E-' is not a valid floating point value"));
        // Neither failed step writes to the tape, so only the first calculation remains.
        QCOMPARE(m->TapeText(), QString("5 + 3 = 8\r\n"));
    }

    void readoutCheckRecovers()
    {
        m->ReadOut->setText("1.2.3");
        // A key press first checks the readout: the second "." is selected, the 4 is not added,
        // and the readout is recoloured.
        press(m, "4");
        QCOMPARE(m->InfoLbl->text(), QString("Illegal charactor \" . \" found in Readout"));
        QCOMPARE(m->ReadOutColor(), TColor(13684991));
        QCOMPARE(m->ReadOut->selectedText(), QString("."));
        QCOMPARE(m->ReadOut->text(), QString("1.2.3"));
        // Typing replaces the selected character and the readout turns white again.
        QTest::keyClicks(m->ReadOut, "4");
        QCOMPARE(m->ReadOut->text(), QString("1.243"));
        QCOMPARE(m->ReadOutColor(), TColor(16777215));
    }

    void colours()
    {
        // Pow recolours the readout while it waits for the exponent, and the next digit restores
        // the colour.
        press(m, "2 Pow");
        QCOMPARE(m->ReadOutColor(), TColor(16776960));
        press(m, "1");
        QCOMPARE(m->ReadOutColor(), TColor(16777215));
        // Inv toggles its own font colour on each press, while Exp's colour is cleared by the next
        // digit.
        press(m, "Inv");
        QCOMPARE(m->KeypadKey("ButtInv")->fontColor(), TColor(24831));
        press(m, "Inv");
        QCOMPARE(m->KeypadKey("ButtInv")->fontColor(), TColor(0));
        press(m, "Exp");
        QCOMPARE(m->KeypadKey("ExpButt")->fontColor(), TColor(24831));
        press(m, "3");
        QCOMPARE(m->KeypadKey("ExpButt")->fontColor(), TColor(0));
    }

    void memories()
    {
        // MS1 stores 12.5 and shows it in the tooltips of both the store and recall keys; CLR
        // leaves the memory as it is.
        press(m, "12.5 MS1 CLR");
        QCOMPARE(m->KeypadKey("Mem1Butt")->toolTip(), QString("12.5"));
        QCOMPARE(m->KeypadKey("MR1Butt")->toolTip(), QString("12.5"));
        QCOMPARE(m->KeypadKey("Mem1Butt")->fontColor(), TColor(33023));
        QCOMPARE(m->KeypadKey("MR1Butt")->fontColor(), TColor(15761408));
        press(m, "MR1");
        QCOMPARE(m->ReadOut->text(), QString("12.5"));
        QCOMPARE(m->MemoryText(1), QString("12.5"));
        press(m, "CLR MS2");
        // MS2 pressed on the cleared readout leaves its key's font colour at 0, unlike MS1 above.
        QCOMPARE(m->KeypadKey("Mem2Butt")->fontColor(), TColor(0));
        // Memories set from outside (the settings file) are what the recall keys give.
        m->SetMemoryText(2, "7.25");
        press(m, "MR2");
        QCOMPARE(m->ReadOut->text(), QString("7.25"));
    }

    void tapeFollowsOutsideChanges()
    {
        m->SetTapeText("A\r\nB\r\n");
        press(m, "5 + x");
        // TapeText follows the memo: text set from outside stays, and the replaced operator in "5
        // + x" is written as "5 * ".
        QCOMPARE(m->TapeText(), QString("A\r\nB\r\n5 * "));
        m->TotalStrg->clear();  // as the drawing board's "CLS" does; the operation stays pending
        press(m, "3 =");
        // After the memo is cleared, only the finishing "3 = 15" appears, so the tape is read from
        // the memo itself.
        QCOMPARE(m->TapeText(), QString("3 = 15\r\n"));
        press(m, "CLR");
        press(m, "2 + 2 =");
        // CLR empties the memo, so only the new line is shown.
        QCOMPARE(tapeShown(m), QString("2 + 2 = 4\n"));
    }

    // Each base shows its keys; covered keys lie under the mode keys.
    void keypadPerBase()
    {
        // This returns the name of the topmost visible child of CalcPanel at the centre of a key's
        // place, which tells which of two stacked keys shows.
        auto visibleAt = [&](const QString& under) {
            VclButton* b = m->KeypadKey(under);
            return m->CalcPanel->childAt(b->geometry().center())->objectName();
        };
        QVERIFY(!m->KeypadKey("ButtA")->isVisible());
        QVERIFY(!m->KeypadKey("ButtHEquals")->isVisible());
        QCOMPARE(visibleAt("Buttdot"), QString("Buttdot"));

        m->menuItem("Hexidecimal1")->trigger();
        QCOMPARE(m->CalcBase, 1);
        // In hexadecimal the letter keys and the hex equals cover decimal keys at their places,
        // while + stays on top.
        QCOMPARE(visibleAt("Buttdot"), QString("ButtA"));
        QCOMPARE(visibleAt("ButtTan"), QString("ButtF"));
        QCOMPARE(visibleAt("BitBtn40"), QString("ButtHEquals"));
        QCOMPARE(visibleAt("XPlusButt"), QString("XPlusButt"));
        QVERIFY(!m->KeypadKey("ButtPi")->isEnabled());
        QVERIFY(m->KeypadKey("Butt9")->isEnabled());
        QVERIFY(!m->KeypadKey("ButtAnd")->isVisible());

        // Binary puts XOR over +, hides the letter keys and disables digits such as 2, while 1 and
        // BS stay enabled.
        m->menuItem("Binary1")->trigger();
        QCOMPARE(visibleAt("XPlusButt"), QString("ButtXor"));
        QVERIFY(!m->KeypadKey("ButtA")->isVisible());
        QVERIFY(!m->KeypadKey("Butt2")->isEnabled());
        QVERIFY(m->KeypadKey("Butt1")->isEnabled());
        QVERIFY(!m->KeypadKey("ButtSin")->isEnabled());
        QVERIFY(m->KeypadKey("ButtBS")->isEnabled());

        // Back in decimal the logic keys are hidden and +/- is on top again.
        m->menuItem("Decimal1")->trigger();
        QCOMPARE(m->CalcBase, 0);
        QVERIFY(!m->KeypadKey("ButtXor")->isVisible());
        QCOMPARE(visibleAt("BitBtn40"), QString("BitBtn40"));
    }

    void bases()
    {
        press(m, "255");
        m->menuItem("Hexidecimal1")->trigger();
        QCOMPARE(m->ReadOut->text(), QString("FF"));
        press(m, "+ 1 =");
        QCOMPARE(m->ReadOut->text(), QString("100"));
        // Lower-case a and b are taken as hex digits: a - b = 10 - 11 = -1, shown as the 32-bit
        // FFFFFFFF.
        QTest::keyClicks(m->ReadOut, "a-b");
        press(m, "=");
        QCOMPARE(m->ReadOut->text(), QString("FFFFFFFF"));
        m->menuItem("Decimal1")->trigger();
        // The same value reads -1 in decimal and 32 ones in binary.
        QCOMPARE(m->ReadOut->text(), QString("-1"));
        m->menuItem("Binary1")->trigger();
        QCOMPARE(m->ReadOut->text(), QString(32, '1'));
        press(m, "AND");
        QTest::keyClicks(m->ReadOut, "101");
        press(m, "=");
        // ANDing 32 ones with 101 keeps 101, padded to 32 digits. LogicOperandLength is 3, the
        // length of the typed operand.
        QCOMPARE(m->ReadOut->text(), QString(29, '0') + "101");
        QCOMPARE(m->LogicOperandLength, 3);
    }

    void failedSwitchChangesNothing()
    {
        m->ReadOut->setText("1E20");
        h->platform.log.clear();
        // Converting 1E20 for binary logs one error, and the base, readout and keypad stay as they
        // were.
        m->menuItem("Binary1")->trigger();
        QCOMPARE(h->platform.count("error:"), 1);
        QCOMPARE(m->CalcBase, 0);
        QCOMPARE(m->ReadOut->text(), QString("1E20"));
        QVERIFY(m->KeypadKey("Butt2")->isEnabled());
        QVERIFY(!m->KeypadKey("ButtAnd")->isVisible());
    }

    void conversionsForExit()
    {
        m->menuItem("Hexidecimal1")->trigger();
        press(m, "7 F");
        // 7F in hexadecimal is 7 x 16 + 15 = 127.
        QCOMPARE(m->HexToDecimal(), QString("127"));
    }

private:
    std::unique_ptr<Harness> h;
    TMainCalc1* m = nullptr;
};

// The .moc include supports the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestKeypad)
#include "test_keypad.moc"
