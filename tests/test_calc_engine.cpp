// The calculator engine driven by key sequences, without any window.
#include <QtTest>

#include "app/core/calc_engine.h"
#include "app/core/tape_model.h"

namespace {
// The engine with what a window would show of it: each key hands in the readout, its colour,
// the memories and the base, and the outcome updates them. Info, focus and effects are those
// of the whole sequence so far; tape changes are summed up until takeTapeChange.
struct Calc {
    // Members are built in the order they are declared, so the tape exists before the engine is
    // built with it.
    TapeModel tape;
    CalcEngine engine{tape};
    QString Readout = "0";
    TColor ReadoutColor = calccolor::Normal;
    QString Info;
    QStringList Effects;  // "beep" and "message:<text>", in order
    CalcFocus FocusRequest = CalcFocus::CaretEnd;
    int FocusPos = 0;
    bool InverseOn = false;
    int ReadoutError = 0;
    int CalcBase = DecimalBase;
    int LogicOperandLength = 0;
    // Memory texts are kept as they are shown. Outcomes name their slot from 1, so slot n is index
    // n - 1.
    std::array<QString, MemoryCount> Memory = {"0", "0", "0", "0"};
    bool MemoryLit[MemoryCount] = {};
    // Empty until some press or load reports a tape change. addChange merges into it until
    // takeTapeChange empties it again.
    std::optional<TapeChange> change;
    QStringList failures;  // what reached the error box

    // The engine gets only the readout, its colour, the memories and the base. Everything else it
    // must know it keeps itself between presses.
    CalcOutcome press(const CalcPress& key)
    {
        CalcInput in;
        in.readout = Readout;
        in.readoutColor = ReadoutColor;
        in.memories = Memory;
        in.base = CalcBase;
        const CalcOutcome out = engine.press(in, key);
        Readout = out.readout;
        ReadoutColor = out.readoutColor;
        // Info and the operand length change only when the outcome carries them, so an earlier
        // message stays until a later one replaces it.
        if (out.info) Info = *out.info;
        InverseOn = out.inverseLit;
        ReadoutError = out.readoutError;
        CalcBase = out.base;
        if (out.logicOperandLength) LogicOperandLength = *out.logicOperandLength;
        // An outcome changes at most one memory, setting both its text and whether it is lit.
        if (out.memory) {
            Memory[out.memory->slot - 1] = out.memory->text;
            MemoryLit[out.memory->slot - 1] = out.memory->lit;
        }
        addChange(out.tape);
        // A focus effect overwrites the last request. Beeps and message boxes are appended in
        // order, and error-box texts go to failures instead of Effects.
        for (const CalcEffect& e : out.effects) {
            switch (e.kind) {
            case CalcEffect::Focus:
                FocusRequest = e.focus;
                FocusPos = e.position;
                break;
            case CalcEffect::Beep: Effects << "beep"; break;
            case CalcEffect::MessageBox: Effects << "message:" + e.text; break;
            case CalcEffect::ErrorBox: failures << e.text; break;
            }
        }
        return out;
    }
    void addChange(const TapeChange& c)
    {
        if (!change) change = c;
        else change = TapeChange{std::min(change->kept, c.kept), change->rebuild || c.rebuild};
    }
    // What the memo must change since the last call: the part kept, and a rebuild.
    TapeChange takeTapeChange()
    {
        // With no change recorded, the whole tape counts as kept and nothing is rebuilt.
        const TapeChange c = change.value_or(TapeChange{int(Tape().size()), false});
        change.reset();
        return c;
    }
    void SetTape(const QString& text)
    {
        // The reset keeps changes from earlier presses out of the report for the loaded text.
        change.reset();
        tape.load(text.toUtf8());
        addChange(tape.takeChange());
    }
    const QString& Tape() const { return tape.text(); }
    QString PendingHexOp() const { return engine.PendingHexOp(); }
    // The readout as an edit puts it there: its text changed, it turns white.
    void setReadout(const QString& text)
    {
        Readout = text;
        ReadoutColor = calccolor::Normal;
    }
    // The check passes only when the engine reports readout error 0. Info, focus and beeps are
    // updated as for any press.
    bool ValidateReadout() { return press({CalcPress::Check}).readoutError == 0; }
};

// Runs a key sequence: tokens separated by blanks. Numbers (and hex or bit strings in those
// bases) are typed digit by digit on the keypad; "k:..." types characters into the readout
// ('#' Enter, '<' Backspace); "R:text" puts a text into the readout as an edit would.
// Returns the errors that would reach the default error box, joined by " | ".
QString drive(Calc& e, const QString& keys)
{
    using namespace calckey;
    // Word tokens for the decimal keypad keys. They are looked up before the digit fallback below,
    // so a key name is never typed as hex digits.
    static const QHash<QString, int> named = {
        {".", Point}, {"Inv", Inv}, {"Sin", Sin}, {"Cos", Cos}, {"Tan", Tan}, {"Sqrt", Sqrt}, {"Root", NthRoot},
        {"Sq", Square}, {"Pow", Power}, {"Log", Log}, {"Exp", Exp}, {"1/x", Recip}, {"+/-", Negate}, {"Ln", Ln},
        {"%", Percent}, {"Pi", Pi}, {"BS", Backspace}};
    static const QHash<QString, int> logic = {
        {"AND", CalcPress::And}, {"OR", CalcPress::Or}, {"XOR", CalcPress::Xor}, {"NOR", CalcPress::Nor}};
    // Failures are cleared first, so the result covers only this sequence.
    e.failures.clear();
    for (const QString& tok : keys.split(' ', Qt::SkipEmptyParts)) {
        if (tok.startsWith("R:")) {
            e.setReadout(tok.mid(2));
        } else if (tok.startsWith("k:")) {
            // Each character is one typed press. '#' becomes character 13 and '<' becomes
            // character 8, as the drive comment above describes.
            for (QChar c : tok.mid(2)) e.press({CalcPress::Typed, 0, c == '#' ? QChar(13) : c == '<' ? QChar(8) : c});
        } else if (tok == "+") e.press({CalcPress::Operator, Plus});
        else if (tok == "-") e.press({CalcPress::Operator, Minus});
        else if (tok == "x") e.press({CalcPress::Operator, Mult});
        else if (tok == "/") e.press({CalcPress::Operator, Div});
        else if (tok == "=") e.press(e.CalcBase == DecimalBase ? CalcPress{CalcPress::Keypad, Equals} : CalcPress{CalcPress::BaseEquals});
        else if (tok == "CE") e.press({CalcPress::ClearEntry});
        else if (tok == "CLR") e.press({CalcPress::Clear});
        else if (tok.startsWith("MS")) e.press({CalcPress::Store, tok.mid(2).toInt()});
        else if (tok.startsWith("MR")) e.press({CalcPress::Recall, tok.mid(2).toInt()});
        else if (tok == "DEC") e.press({CalcPress::SwitchBase, DecimalBase});
        else if (tok == "HEX") e.press({CalcPress::SwitchBase, HexBase});
        else if (tok == "BIN") e.press({CalcPress::SwitchBase, BinaryBase});
        else if (logic.contains(tok)) e.press({CalcPress::Logic, logic[tok]});
        else if (named.contains(tok)) e.press({CalcPress::Keypad, named[tok]});
        else
            for (QChar c : tok) e.press({CalcPress::Keypad, c == '.' ? Point : QString(c).toInt(nullptr, 16)});
    }
    return e.failures.join(" | ");
}

// Every finished tape line ends with this pair.
const QString CR = "\r\n";
}  // namespace

class TestCalcEngine : public QObject {
    Q_OBJECT
private slots:
    // Readout and tape after a sequence in decimal mode.
    void decimal_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("tape");
        QTest::newRow("add") << "5 + 3 =" << "8" << "5 + 3 = 8" + CR;
        // Operations are done left to right, not by precedence: 2 + 3 gives 5 when x is pressed,
        // then 5 x 4 gives 20, not 14.
        QTest::newRow("left to right") << "2 + 3 x 4 =" << "20" << "2 + 3 = 5" + CR + "5 x 4 = 20" + CR;
        // A function key first completes the pending 5 + 9 = 14, then applies the square root to
        // 14, giving two tape lines.
        QTest::newRow("function completes pending") << "5 + 9 Sqrt" << "3.74165738677394"
                                                   << "5 + 9 = 14" + CR + "Sqrt(14) = 3.74165738677394" + CR;
        QTest::newRow("divide") << "12 / 4 =" << "3" << "12 / 4 = 3" + CR;
        QTest::newRow("zero operand adds") << "5 + 0 =" << "5" << "5 + 0 = 5" + CR;
        QTest::newRow("zero operand multiplies") << "5 x 0 =" << "0" << "5 x 0 = 0" + CR;
        QTest::newRow("result zero chains") << "3 - 3 + 4 =" << "4" << "3 - 3 = 0" + CR + "0 + 4 = 4" + CR;
        QTest::newRow("cos of zero") << "0 Cos" << "1" << "Cos(0) = 1" + CR;
        // Power and root wait for a second operand until '='. The tape writes the root of 8 with
        // operand 3 as "Sqrt(8)^3", and the result is 2.
        QTest::newRow("power") << "2 Pow 10 =" << "1024" << "( 2^10 ) = 1024" + CR;
        QTest::newRow("nth root") << "8 Root 3 =" << "2" << "Sqrt(8)^3 = 2" + CR;
        QTest::newRow("nth root line") << "27 Root 3 =" << "3" << "Sqrt(27)^3 = 3" + CR;
        QTest::newRow("power chains") << "2 Pow 3 + 1 =" << "9" << "( 2^3 ) = 8" + CR + "8 + 1 = 9" + CR;
        QTest::newRow("square") << "3 Sq" << "9" << "( 3^2 ) = 9" + CR;
        QTest::newRow("log") << "100 Log" << "2" << "Log(100) = 2" + CR;
        QTest::newRow("log of one") << "1 Log" << "0" << "Log(1) = 0" + CR;
        QTest::newRow("exact ln") << "10 Ln" << "2.30258509299405" << "Ln(10) = 2.30258509299405" + CR;
        // Ln of 0 leaves the readout at 0 and writes no tape line.
        QTest::newRow("ln of zero ignored") << "0 Ln" << "0" << "";
        QTest::newRow("percent") << "50 %" << "0.5" << "%( 50 ) = 0.5" + CR;
        QTest::newRow("reciprocal") << "4 1/x" << "0.25" << "1/4 = 0.25" + CR;
        QTest::newRow("sin") << "30 Sin" << "0.5" << "Sin(30) = 0.5" + CR;
        QTest::newRow("cos quarter turn") << "90 Cos" << "0" << "Cos(90) = 0" + CR;
        QTest::newRow("sin half turn") << "180 Sin" << "0" << "Sin(180) = 0" + CR;
        QTest::newRow("tan") << "45 Tan" << "1" << "Tan(45) = 1" + CR;
        QTest::newRow("tan half turn") << "180 Tan" << "0" << "Tan(180) = 0" + CR;
        QTest::newRow("arcsin") << "0.5 Inv Sin" << "30" << "Inv-Sin(0.5) = 30" + CR;
        QTest::newRow("arccos of zero") << "0 Inv Cos" << "90" << "Inv-Cos(0) = 90" + CR;
        QTest::newRow("arctan") << "1 Inv Tan" << "45" << "Inv-Tan(1) = 45" + CR;
        QTest::newRow("inv not on root, not kept")
            << "Inv 9 Sqrt 30 Sin" << "0.5" << "Sqrt(9) = 3" + CR + "Sin(30) = 0.5" + CR;
        QTest::newRow("inv before operator keeps pending") << "5 + 3 Inv x 2 =" << "16"
                                                          << "5 + 3 = 8" + CR + "8 x 2 = 16" + CR;
        // A second operator replaces the first, and the tape then shows the replaced operation as
        // '*' instead of 'x'.
        QTest::newRow("operator replaced") << "5 + x 3 =" << "15" << "5 * 3 = 15" + CR;
        QTest::newRow("operator replaced unfinished") << "5 + x" << "5" << "5 * ";
        QTest::newRow("continue from result") << "5 + 3 = + 2 =" << "10" << "5 + 3 = 8" + CR + "8 + 2 = 10" + CR;
        // The second '=' adds no tape line and keeps the result.
        QTest::newRow("repeated equals") << "5 + 3 = =" << "8" << "5 + 3 = 8" + CR;
        // '=' with nothing pending writes nothing, and the next digit starts a new number instead
        // of adding to 7.
        QTest::newRow("equals alone ends entry") << "7 = 1" << "1" << "";
        QTest::newRow("equals alone then operator") << "5 + 3 = 7 = + 1 =" << "8" << "5 + 3 = 8" + CR + "7 + 1 = 8" + CR;
        QTest::newRow("backspace then operator") << "5 + 3 4 BS x" << "8" << "5 + 3 = 8" + CR + "8 x ";
        QTest::newRow("second calculation") << "2 Pow 3 = 5 + 1 =" << "6" << "( 2^3 ) = 8" + CR + "5 + 1 = 6" + CR;
        QTest::newRow("pi") << "Pi" << "3.14159265358979" << "";
        QTest::newRow("backspace") << "1 2 3 BS" << "12" << "";
        QTest::newRow("backspace to zero") << "1 2 3 BS BS BS BS" << "0" << "";
        QTest::newRow("backspace keeps no lone sign") << "5 +/- BS 3" << "3" << "";
        QTest::newRow("no leading zero") << "0 5" << "5" << "";
        QTest::newRow("second point refused") << "1 . 2 . 3" << "1.23" << "";
        // The point is refused because the readout already has one, so the 1 is appended to the pi
        // digits.
        QTest::newRow("point after pi refused") << "Pi . 1" << "3.141592653589791" << "";
        QTest::newRow("point after backspaced result") << "1.5 + 2 = BS . 5" << "3.5" << "1.5 + 2 = 3.5" + CR;
        QTest::newRow("point starts 0.") << ". 5 + 1 =" << "1.5" << "0.5 + 1 = 1.5" + CR;
        // Exp appends "E-", so the exponent is negative until +/- flips its sign.
        QTest::newRow("exp") << "5 Exp 3" << "5E-3" << "";
        QTest::newRow("exp sign") << "5 Exp 3 +/-" << "5E+3" << "";
        QTest::newRow("exp sign back") << "5 Exp 3 +/- +/-" << "5E-3" << "";
        QTest::newRow("exp once") << "5 Exp 3 Exp" << "5E-3" << "";
        QTest::newRow("exp backspace") << "5 Exp BS" << "5" << "";
        QTest::newRow("exp recalled over") << "2 5 MS1 CLR 5 Exp MR1 BS" << "2" << "";
        // 5E-3 is worked with as 0.005, which is how it appears on the tape.
        QTest::newRow("exp evaluates") << "5 Exp 3 x 2 =" << "0.01" << "0.005 x 2 = 0.01" + CR;
        QTest::newRow("no exp on exponent result") << "R:1E15 Exp" << "1E15" << "";
        QTest::newRow("negate") << "4 +/- + 1 =" << "-3" << "-4 + 1 = -3" + CR;
        QTest::newRow("ce keeps pending") << "5 + 3 CE 4 =" << "9" << "5 + 4 = 9" + CR;
        QTest::newRow("clr") << "5 + 3 = CLR" << "0" << "";
        QTest::newRow("clr drops pending") << "5 + CLR 3 =" << "3" << "";
        // Each result goes on as the text shown: 1 / 3 shows 0.333333333333333, and that text
        // times 3 gives 0.999999999999999, not 1.
        QTest::newRow("chained result rounded to its text") << "1 / 3 x 3 =" << "0.999999999999999"
                                                            << "1 / 3 = 0.333333333333333" + CR +
                                                                   "0.333333333333333 x 3 = 0.999999999999999" + CR;
        QTest::newRow("keyboard") << "k:2*3#" << "6" << "2 x 3 = 6" + CR;
        QTest::newRow("keyboard subtract") << "k:9-4#" << "5" << "9 - 4 = 5" + CR;
        QTest::newRow("keyboard backspace") << "k:123<" << "12" << "";
        QTest::newRow("keyboard letters ignored") << "k:7eE" << "7" << "";
        QTest::newRow("keyboard point") << "k:1.5/.5#" << "3" << "1.5 / 0.5 = 3" + CR;
        // CE and Backspace clear the entry only: the pending operand and operation stay, and an
        // operator right after them replaces the operation.
        QTest::newRow("ce then other operator") << "5 + CE x 3 =" << "15" << "5 * 3 = 15" + CR;
        QTest::newRow("ce of second operand then operator") << "5 x 3 CE + 4 =" << "9" << "5 + 4 = 9" + CR;
        QTest::newRow("ce then digits") << "5 + CE 4 =" << "9" << "5 + 4 = 9" + CR;
        QTest::newRow("backspace to zero then operator") << "5 + BS x 3 =" << "15" << "5 * 3 = 15" + CR;
        QTest::newRow("second operand erased then operator") << "5 x 3 BS - 1 =" << "4" << "5 - 1 = 4" + CR;
        // Backspacing 12 away leaves 0 as the first operand, so the result is 0 x 3 = 0.
        QTest::newRow("backspace without pending") << "1 2 BS BS x 3 =" << "0" << "0 x 3 = 0" + CR;
        // After every kind of error the next operator closes the entry.
        QTest::newRow("after log domain error") << "5 +/- Log + 3 =" << "-2" << "-5 + 3 = -2" + CR;
        QTest::newRow("after log of zero") << "0 Log - 1 =" << "-1" << "0 - 1 = -1" + CR;
        QTest::newRow("after arcsin error") << "2 Inv Sin x 3 =" << "6" << "2 * 3 = 6" + CR;
        QTest::newRow("after calculator error") << "4 +/- Sqrt + 1 =" << "-3" << "-4 + 1 = -3" + CR;
        // The failed 10^400 writes no line, and the following + starts from the 10 still shown.
        QTest::newRow("after overflow box") << "10 Pow 400 = + 5 =" << "15" << "10 + 5 = 15" + CR;
        QTest::newRow("after divide box") << "5 / 0.0 = x 2 =" << "10" << "5 * 2 = 10" + CR;
        QTest::newRow("point after error") << "5 +/- Log + . 5 =" << "-4.5" << "-5 + 0.5 = -4.5" + CR;
        QTest::newRow("recall continues entry") << "1 2 MS1 CLR 3 + MR1 =" << "15" << "3 + 12 = 15" + CR;
    }
    void decimal()
    {
        QFETCH(QString, keys);
        Calc e;
        QCOMPARE(drive(e, keys), QString());
        QTEST(e.Readout, "readout");
        QTEST(e.Tape(), "tape");
    }

    // Errors: message line, colour, beeps and message boxes, and what reaches the error box.
    void errors_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("effects");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("failure");
        // Pink marks a refused readout. White is the normal colour, and messages and failures can
        // come with it.
        const int pink = calccolor::Refused, white = calccolor::Normal;
        const QString beep = "beep";
        QTest::newRow("root of negative") << "4 +/- Sqrt" << "-4" << "" << "**** Calculator Error ****" << beep << pink << "";
        QTest::newRow("nth root of negative") << "8 +/- Root" << "-8" << "" << "**** Calculator Error ****" << beep << pink << "";
        QTest::newRow("log of zero") << "0 Log" << "0" << "" << "Calculation function Error  Value illegal" << beep << pink << "";
        QTest::newRow("log of negative, no line") << "5 +/- Log" << "-5" << ""
                                                 << "Calculation function Error  Value illegal" << beep << pink << "";
        QTest::newRow("arcsin above one") << "2 Inv Sin" << "2" << "" << "ArcSin function Error  Value must be 1 or less"
                                          << beep << pink << "";
        QTest::newRow("arccos above one") << "2 Inv Cos" << "2" << "" << "ArcCos function Error  Value must be 1 or less "
                                          << beep << pink << "";
        // Division by zero beeps, then shows a message box. The readout keeps the dividend 5, and
        // no tape line is written.
        QTest::newRow("divide by zero") << "5 / 0.0 =" << "5" << "" << ""
                                        << "beep|message:An divide by zero error occurred during calculation" << white << "";
        QTest::newRow("divide by zero chained") << "5 / 0 + 2 =" << "7" << "5 + 2 = 7" + CR << ""
                                                << "beep|message:An divide by zero error occurred during calculation" << white << "";
        QTest::newRow("power overflow") << "10 Pow 400 =" << "10" << "" << ""
                                        << "beep|message:An Overflow error occurred during calculation. Number 10^400 is too large"
                                        << white << "";
        // These three rows send their errors to the error box only, with no beep, info or colour
        // change.
        QTest::newRow("reciprocal of zero") << "0 1/x" << "0" << "" << "" << "" << white << "Floating point division by zero";
        QTest::newRow("square overflow") << "R:1E200 Sq" << "1E200" << "" << "" << "" << white << "Floating point overflow";
        // The failed 1E200 x 1E200 leaves the multiplication pending with its first operand, so 2
        // = completes 1E200 x 2.
        QTest::newRow("product overflow stays pending") << "R:1E200 x R:1E200 = R:2 =" << "2E200" << "1E200 x 2 = 2E200" + CR
                                                        << "" << "" << white << "Floating point overflow";
        QTest::newRow("ln of negative") << "9 +/- Ln" << "-9" << "" << "" << "" << white << "Invalid floating point operation";
        QTest::newRow("arcsin below minus one") << "2 +/- Inv Sin" << "-2" << "" << "" << "" << white
                                                << "Invalid floating point operation";
        QTest::newRow("readout not a number") << "5 Exp +" << "5E-" << "" << "" << "" << white
                                              << "'5E-' is not a valid floating point value";
        QTest::newRow("operator after error box starts a new number")
            << "R:1E308 x 10 = + 2 =" << "12" << "10 + 2 = 12" + CR << "" << "" << white << "Floating point overflow";
        // The unreadable second operand is refused, and 5 + stays pending until 3 = completes it.
        QTest::newRow("bad operand changes nothing") << "5 + R:5E- x R:3 =" << "8" << "5 + 3 = 8" + CR << "" << "" << white
                                                     << "'5E-' is not a valid floating point value";
        QTest::newRow("illegal character") << "R:1.2.3 4" << "1.2.3" << "" << "Illegal charactor \" . \" found in Readout"
                                           << beep << pink << "";
        // After Pow the readout takes the waiting colour. The next row shows it going back to
        // white once a digit changes the text.
        QTest::newRow("awaiting exponent") << "2 Pow" << "2" << "" << "" << "" << int(calccolor::AwaitingN) << "";
        QTest::newRow("aqua until the text changes") << "2 Pow 1" << "1" << "" << "" << "" << white << "";
    }
    void errors()
    {
        QFETCH(QString, keys);
        Calc e;
        QTEST(drive(e, keys), "failure");
        QTEST(e.Readout, "readout");
        QTEST(e.Tape(), "tape");
        QTEST(e.Info, "info");
        QTEST(e.Effects.join('|'), "effects");
        QTEST(int(e.ReadoutColor), "colour");
    }

    // What stays of the state after an error.
    void errorStates()
    {
        Calc e;
        // After a domain error the Inv shift stays lit and focus selects the whole readout. The
        // next function uses the shift once and clears it.
        drive(e, "2 Inv Sin");
        QVERIFY(e.InverseOn);  // the shift stays on after a domain error
        QCOMPARE(e.FocusRequest, CalcFocus::All);
        drive(e, "R:0.5 Sin");
        QCOMPARE(e.Readout, QString("30"));
        QVERIFY(!e.InverseOn);

        Calc f;
        drive(f, "4 +/- Sqrt");
        QCOMPARE(f.FocusRequest, CalcFocus::FirstChar);

        Calc g;
        drive(g, "R:1.2.3 4");
        QCOMPARE(g.FocusRequest, CalcFocus::Char);
        QCOMPARE(g.FocusPos, 3);
        // The second point in "1.2.3" is at index 3, where the caret is put. The test expects
        // error code 255.
        QCOMPARE(g.ReadoutError, 255);
    }

    void readoutCheck_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bad");  // -1 passes
        // bad is the index of the first refused character. The rows pick the base by number: 1 for
        // hex and 2 for binary, as the row names show.
        QTest::newRow("two points") << 0 << "1.2.3" << 3;
        QTest::newRow("exponent") << 0 << "-5E-3" << -1;
        QTest::newRow("plus exponent") << 0 << "5E+3" << -1;
        // The check lets the unfinished exponent through. Turning "5E-" into a number fails later,
        // as the errors rows show.
        QTest::newRow("unfinished exponent passes") << 0 << "5E-" << -1;
        QTest::newRow("minus inside") << 0 << "5-3" << 1;
        QTest::newRow("plus not after E") << 0 << "5+3" << 1;
        QTest::newRow("leading E") << 0 << "E5" << 0;
        QTest::newRow("double minus") << 0 << "--5" << 1;
        QTest::newRow("second E") << 0 << "1E5E" << 3;
        QTest::newRow("lower e") << 0 << "5e3" << 1;
        QTest::newRow("blank") << 0 << "1 2" << 1;
        QTest::newRow("empty") << 0 << "" << -1;
        QTest::newRow("binary") << 2 << "1021" << 2;
        QTest::newRow("hex lower case") << 1 << "1f" << 1;
        QTest::newRow("hex") << 1 << "09AF" << -1;
    }
    void readoutCheck()
    {
        QFETCH(int, base);
        QFETCH(QString, text);
        QFETCH(int, bad);
        Calc e;
        e.CalcBase = base;
        e.setReadout(text);
        // For a refused text the message quotes the refused character, the caret goes to it, and
        // exactly one beep follows.
        QCOMPARE(e.ValidateReadout(), bad < 0);
        if (bad >= 0) {
            QCOMPARE(e.FocusPos, bad);
            QCOMPARE(e.Info, QString("Illegal charactor \" %1 \" found in Readout").arg(text[bad]));
            QCOMPARE(e.Effects, QStringList{"beep"});
        }
    }

    void memories()
    {
        Calc e;
        // Storing a nonzero text lights the slot. Recalling it after CLR puts the stored text back
        // in the readout.
        drive(e, "12.5 MS1 CLR MR1");
        QCOMPARE(e.Readout, QString("12.5"));
        QCOMPARE(e.Memory[0], QString("12.5"));
        QVERIFY(e.MemoryLit[0]);

        drive(e, "CLR MS2 7 MR2");
        // Storing "0" keeps the slot unlit. The later recall of that slot gives "0", which the
        // typed 7 then replaces.
        QCOMPARE(e.Memory[1], QString("0"));
        QVERIFY(!e.MemoryLit[1]);
        QCOMPARE(e.Readout, QString("7"));

        // An empty readout stores an empty text and leaves the slot unlit, while the readout shows
        // "0". Recalling that slot gives an empty readout.
        drive(e, "R: MS3");
        QCOMPARE(e.Readout, QString("0"));
        QCOMPARE(e.Memory[2], QString());
        QVERIFY(!e.MemoryLit[2]);
        drive(e, "MR3");
        QCOMPARE(e.Readout, QString());

        // In another base the memory keeps the text shown.
        drive(e, "CLR 255 HEX MS4 DEC");
        QCOMPARE(e.Memory[3], QString("FF"));
        QVERIFY(e.MemoryLit[3]);
    }

    void bases_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("failure");
        QTest::newRow("to hex") << "255 HEX" << "FF" << "";
        QTest::newRow("to binary 8") << "255 HEX BIN" << "11111111" << "";
        QTest::newRow("back to decimal") << "255 HEX BIN DEC" << "255" << "";
        // Binary readouts are padded to 8, 16 or 32 digits. 255 fits in 8, 256 needs 16, and 65536
        // needs 32.
        QTest::newRow("binary 16") << "256 BIN" << "0000000100000000" << "";
        QTest::newRow("binary 32") << "65536 BIN" << "00000000000000010000000000000000" << "";
        // Binary rounds halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Hex cuts
        // 2.5 to 2 instead.
        QTest::newRow("rounded half to even") << "2.5 BIN" << "00000010" << "";
        QTest::newRow("rounded half up to even") << "3.5 BIN" << "00000100" << "";
        QTest::newRow("hex truncates") << "2.5 HEX" << "2" << "";
        // Negative numbers are shown in 32 bits: -1 becomes FFFFFFFF, and switching back to
        // decimal gives -1 again.
        QTest::newRow("negative hex") << "1 +/- HEX" << "FFFFFFFF" << "";
        QTest::newRow("negative hex back") << "1 +/- HEX DEC" << "-1" << "";
        QTest::newRow("negative binary all bits") << "1 +/- BIN" << QString(32, '1') << "";
        QTest::newRow("negative binary back") << "1 +/- BIN DEC" << "-1" << "";
        QTest::newRow("negative binary to hex") << "2 +/- BIN HEX" << "FFFFFFFE" << "";
        QTest::newRow("hex to binary negative") << "HEX FFFFFFFF BIN" << QString(32, '1') << "";
        QTest::newRow("zero stays") << "BIN" << "0" << "";
        QTest::newRow("empty counts as zero") << "R: BIN" << "0" << "";
        QTest::newRow("same mode converts nothing") << "HEX 1F HEX" << "1F" << "";
        QTest::newRow("binary too large") << "R:1E20 BIN" << "1E20" << "Integer overflow";
        QTest::newRow("hex of non-number") << "5 Exp HEX" << "5E-" << "'5E-' is not a valid floating point value";
        QTest::newRow("hex beyond 64 bits") << "R:1E20 HEX" << "1E20" << "Invalid floating point operation";
        QTest::newRow("hex add") << "HEX FF + 1 =" << "100" << "";
        QTest::newRow("hex divide") << "HEX 7 / 2 =" << "3" << "";
        // Hex arithmetic wraps at 32 bits: 0 - 1 gives FFFFFFFF, and 80000000 x 2 gives 0.
        QTest::newRow("hex wraps below") << "HEX 0 - 1 =" << "FFFFFFFF" << "";
        QTest::newRow("hex wraps above") << "HEX 7FFFFFFF + 1 =" << "80000000" << "";
        QTest::newRow("hex multiply wraps") << "HEX 80000000 x 2 =" << "0" << "";
        QTest::newRow("hex equals alone") << "HEX 5 =" << "5" << "";
        QTest::newRow("hex second equals") << "HEX 5 + 1 = =" << "6" << "";
        // A refused hex division leaves 0 in the readout and sends the failure text to the error
        // box.
        QTest::newRow("hex divide by zero") << "HEX 5 / 0 =" << "0" << "Division by zero";
        QTest::newRow("hex overflow divide") << "HEX 80000000 / FFFFFFFF =" << "FFFFFFFF" << "Integer overflow";
        QTest::newRow("hex keyboard") << "HEX k:ff+1 =" << "100" << "";
        QTest::newRow("hex keyboard ignores enter") << "HEX k:a#" << "A" << "";
        // In binary, typed characters other than 0 and 1 are dropped, so "1021" leaves "101".
        QTest::newRow("binary keyboard") << "BIN k:1021" << "101" << "";
        // The logic keys work bit by bit on binary text, and '=' applies them.
        QTest::newRow("and") << "BIN 1100 AND 1010 =" << "1000" << "";
        QTest::newRow("or") << "BIN 1100 OR 1010 =" << "1110" << "";
        QTest::newRow("xor") << "BIN 1100 XOR 1010 =" << "0110" << "";
        QTest::newRow("nor") << "BIN 1100 NOR 1010 =" << "0001" << "";
        // Operands are aligned on the right and the result takes the longer width. 11 counts as
        // 0011, so 1100 AND 11 gives 0000.
        QTest::newRow("and aligned right") << "BIN 1100 AND 11 =" << "0000" << "";
        QTest::newRow("or widens") << "BIN 1 OR 1000 =" << "1001" << "";
        QTest::newRow("xor short") << "BIN 101 XOR 11 =" << "110" << "";
        QTest::newRow("second operand zero") << "BIN 1100 OR 0 =" << "1100" << "";
        QTest::newRow("nor with zero") << "BIN 10 NOR 0 =" << "01" << "";
        QTest::newRow("equals again") << "BIN 1100 AND 1010 = =" << "1000" << "";
        QTest::newRow("binary backspace") << "BIN 101 BS BS BS" << "0" << "";
    }
    void bases()
    {
        QFETCH(QString, keys);
        Calc e;
        QTEST(drive(e, keys), "failure");
        QTEST(e.Readout, "readout");
    }

    void baseState()
    {
        Calc e;
        drive(e, "R:1E20 BIN");
        // The switch fails on 1E20, and the base stays decimal.
        QCOMPARE(e.CalcBase, int(DecimalBase));  // a failed switch keeps the base

        Calc h;
        drive(h, "HEX FF +");
        // Info shows the pending hex operand in decimal, here 255 for FF.
        QCOMPARE(h.Info, QString("255"));
        QCOMPARE(h.PendingHexOp(), QString("+"));
        drive(h, "1");
        QCOMPARE(h.Readout, QString("1"));
        drive(h, "/ 0 =");
        QCOMPARE(h.PendingHexOp(), QString("/"));  // a refused division stays pending
        QCOMPARE(h.Readout, QString("0"));

        Calc b;
        drive(b, "BIN 1100 AND 1010 =");
        QCOMPARE(b.LogicOperandLength, 4);
        // A decimal operation in between leaves the hexadecimal one alone.
        Calc m;
        drive(m, "HEX 2 + DEC 5 + HEX 3 =");
        // The pending hex 2 + survives the decimal 5 + in between, so HEX 3 = completes 2 + 3 = 5.
        QCOMPARE(m.Readout, QString("5"));
    }

    // The tape reports what the memo must change: only the end, never the whole text.
    void tapeChanges()
    {
        Calc e;
        // Loading a tape asks the memo for a full rebuild.
        e.SetTape("old" + CR);
        QCOMPARE(e.takeTapeChange().rebuild, true);
        drive(e, "5 +");
        auto c = e.takeTapeChange();
        // "old" plus the line break is 5 characters, all kept. Only the new line after them
        // changes.
        QCOMPARE(c.kept, 5);
        QVERIFY(!c.rebuild);
        // The operator swap rewrites only the unfinished last line, so the same 5 characters stay
        // kept.
        drive(e, "x");  // replaces the unfinished line
        c = e.takeTapeChange();
        QCOMPARE(c.kept, 5);
        QVERIFY(!c.rebuild);
        QCOMPARE(e.Tape(), "old" + CR + "5 * ");
        drive(e, "CLR");
        QVERIFY(e.takeTapeChange().rebuild);
        QCOMPARE(e.Tape(), QString());
    }
};

// Only the engine runs, with no window, so the test needs no application object.
QTEST_APPLESS_MAIN(TestCalcEngine)
#include "test_calc_engine.moc"
