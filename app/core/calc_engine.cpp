/*
 * Runs the calculator as a state machine driven one key at a time. press copies the window's
 * readout, colour, memories and base into the engine, dispatches the CalcPress to a handler, and
 * packs the readout, flags, tape change and queued effects into a CalcOutcome. Decimal keys pass
 * through ProcessKey into digit entry or operationKey. operationKey keeps operands in RegA, RegB
 * and RegX and evaluates through EvaluatePending, whose floating-point steps are flag-checked.
 * WriteTapeLine builds tape text from PendingOp, TapeNote and ResultWritten. Hexadecimal and
 * binary modes use their own 32-bit integer and bit-string operations.
 */
#include "app/core/calc_engine.h"
#include "app/core/tape_model.h"

#include <cfenv>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "app/core/numtext.h"

namespace {
// Ends each completed tape line.
const QString CRLF = QStringLiteral("\r\n");
// Degrees per radian and radians per degree: inverse trig results are multiplied by the first,
// degree inputs by the second.
constexpr long double DegPerRad = 57.2957795130823209L;
constexpr long double RadPerDeg = 0.0174532925199432958L;

// One computation between clearing and reading the floating-point flags. The operands pass
// through volatile stores so the compiler keeps the arithmetic between the two calls.
struct FpOutcome {
    // The result and whichever of the invalid, divide-by-zero and overflow flags were raised;
    // inexact and underflow are not tested, so a result that only rounds or underflows passes.
    double value;
    int flags;
};
template <class F>
FpOutcome guarded(double a, double b, F f)
{
    volatile double va = a, vb = b;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double r = f(va, vb);
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return {r, flags};
}

// When several flags are set, invalid is reported before divide-by-zero, and divide-by-zero before
// overflow.
[[noreturn]] void raiseFp(int flags)
{
    if (flags & FE_INVALID) throw CalcFailure{"Invalid floating point operation"};
    if (flags & FE_DIVBYZERO) throw CalcFailure{"Floating point division by zero"};
    throw CalcFailure{"Floating point overflow"};
}

// Callers get either the value or a CalcFailure, which press turns into an error box.
double checked(FpOutcome o)
{
    if (o.flags) raiseFp(o.flags);
    return o.value;
}

// Sine and cosine of an angle in degrees, reduced exactly to the nearest multiple of 90 so
// that the quarter turns give exact zeros and ones.
long double sinDeg(long double deg, bool cosine)
{
    // Example: deg = -30 gives r = 330, q = nearbyint(3.67) = 4 and d = -30 degrees in radians.
    // Sine takes quadrant 0 and gives sin(d) = -0.5; cosine takes quadrant 1 and gives cos(d) =
    // 0.866. d always lies within 45 degrees of zero.
    long double r = std::fmod(deg, 360.0L);
    if (r < 0) r += 360.0L;
    const long double q = std::nearbyint(r / 90.0L);
    const long double d = (r - 90.0L * q) * RadPerDeg;
    // Cosine is sine one quarter turn on, so it reuses the same four cases shifted by one.
    int quadrant = (int(q) + (cosine ? 1 : 0)) % 4;
    switch (quadrant) {
    case 0: return std::sin(d);
    case 1: return std::cos(d);
    case 2: return -std::sin(d);
    default: return -std::cos(d);
    }
}

// Empty for anything but the four operators; WriteTapeLine uses the empty sign to skip a line
// after the Inv shift.
const char* operatorSign(int op)
{
    switch (op) {
    case calckey::Mult: return "x";
    case calckey::Div: return "/";
    case calckey::Plus: return "+";
    case calckey::Minus: return "-";
    default: return "";
    }
}

// Relies on Mult to Minus being contiguous in calckey, the same order the name tables in press and
// ReplaceOperator index by key - Mult.
bool isOperator(int key) { return key >= calckey::Mult && key <= calckey::Minus; }

// Operations whose tape line is written whole, as the function with its result, rather than as an
// operand followed by an operator sign.
bool hasFunctionLine(int op)
{
    switch (op) {
    case calckey::Sin: case calckey::Cos: case calckey::Tan: case calckey::Sqrt: case calckey::NthRoot:
    case calckey::Square: case calckey::Power: case calckey::Log: case calckey::Recip: case calckey::Ln:
    case calckey::Percent:
        return true;
    default:
        return false;
    }
}

// Upper-case hex of the 32-bit pattern, so a negative value cast by the callers shows in two's
// complement, e.g. -1 as FFFFFFFF.
QString hexText(uint32_t v) { return QString::number(v, 16).toUpper(); }
}  // namespace

// No domain check; EvaluatePending refuses odd multiples of 90 degrees before calling it.
long double CalcEngine::Tangent(long double x) { return std::sin(x) / std::cos(x); }

// ------------------------------------------------------------------ one key in, one outcome out

CalcOutcome CalcEngine::press(const CalcInput& in, const CalcPress& key)
{
    // The readout, colour, memories and base come fresh from the window on each press. Registers
    // and flags stay in the engine between presses.
    readout_ = in.readout;
    readoutColor_ = in.readoutColor;
    memories_ = in.memories;
    base_ = in.base;
    // Per-press outputs are reset so the outcome reports only what this key changed; consumed_
    // starts true and only ReadOutKeyPress clears it.
    info_.reset();
    focus_.reset();
    effects_.clear();
    memoryChange_.reset();
    logicLength_.reset();
    consumed_ = true;

    // Both tables are indexed from key.code, so a Logic code must be 0 to 3 and an Operator code
    // must lie in Mult to Minus.
    static const char* const logicNames[] = {"AND", "OR", "XOR", "NOR"};
    static const char* const operatorNames[] = {"X", "/", "+", "-"};
    try {
        switch (key.action) {
        case CalcPress::Keypad: CalcButt(key.code); break;
        case CalcPress::Operator: {
            const QString op = operatorNames[key.code - calckey::Mult];
            BaseOperator = op;
            CalcButt(key.code, op);
            break;
        }
        // Clearing RegX and HaveX stops WriteTapeLine, which returns early without HaveX, from
        // writing until operationKey takes a value.
        case CalcPress::Process:
            RegX = 0;  // a key of its own: nothing taken for the tape yet
            HaveX = false;
            ProcessKey(key.code);
            break;
        case CalcPress::Typed: ReadOutKeyPress(key.typed); break;
        case CalcPress::ClearEntry: CEButtClick(); break;
        case CalcPress::Clear: CLRButtClick(); break;
        case CalcPress::Store: MemoryStore(key.code); break;
        case CalcPress::Recall: MemoryRecall(key.code); break;
        case CalcPress::Check: ValidateReadout(); break;
        case CalcPress::SwitchBase: SwitchBase(key.code); break;
        case CalcPress::BaseDigit:
            // HaveX is cleared so the WriteTapeLine inside EnterBaseDigit writes no decimal line.
            HaveX = false;
            EnterBaseDigit(key.code);
            break;
        case CalcPress::BaseEquals: CalcFunct(); break;
        case CalcPress::Logic: LogicKey(logicNames[key.code]); break;
        }
    } catch (const CalcFailure& f) {
        // A failure leaves whatever state the handler had already changed. The message goes out as
        // an error box, and the outcome below is still built.
        effects_ << CalcEffect{CalcEffect::ErrorBox, f.message};
    }

    CalcOutcome out;
    out.readout = readout_;
    out.readoutColor = readoutColor_;
    out.info = info_;
    out.inverseLit = InverseOn;
    out.expLit = ExpMode;
    out.base = base_;
    out.readoutError = ReadoutError;
    out.consumed = consumed_;
    out.logicOperandLength = logicLength_;
    out.memory = memoryChange_;
    out.tape = tape_.takeChange();
    // The focus effect comes before the others; focus_ holds one value, so only the last setFocus
    // of a press reaches the window.
    if (focus_) out.effects << *focus_;
    out.effects << effects_;
    return out;
}

// ------------------------------------------------------------------ helpers

void CalcEngine::setReadout(const QString& text)
{
    // Any change of the readout text turns it white again.
    if (text != readout_) readoutColor_ = calccolor::Normal;
    readout_ = text;
}

void CalcEngine::setInfo(const QString& text) { info_ = text; }

void CalcEngine::setFocus(CalcFocus f, int position) { focus_ = CalcEffect{CalcEffect::Focus, {}, f, position}; }

void CalcEngine::beep() { effects_ << CalcEffect{CalcEffect::Beep, {}}; }

// Throws instead of returning a default, so operationKey stops before touching any register when
// the readout is not a number.
double CalcEngine::readoutValue() const
{
    const auto v = textToFloat(readout_);
    if (!v) throw CalcFailure{notAFloatMessage(readout_)};
    return *v;
}

void CalcEngine::appendTape(const QString& text) { tape_.addCalculation(text); }

void CalcEngine::dropUnfinishedLine() { tape_.dropUnfinishedLine(); }

// Ending any key leaves exponent mode, so Backspace removes a trailing "E-" as a pair only while
// ExpMode is still set.
void CalcEngine::finishWithoutTape() { ExpMode = false; }

void CalcEngine::finish()
{
    WriteTapeLine();
    finishWithoutTape();
}

void CalcEngine::showResult() { setReadout(floatToText(RegResult)); }

// A caught division by zero or overflow leaves no line: the unfinished one goes too.
void CalcEngine::dropFailedLine()
{
    dropUnfinishedLine();
    TapeNote = 0;
    PendingOp = 0;
}

// ------------------------------------------------------------------ keypad

void CalcEngine::CalcButt(int tag, const QString& viaOperator)
{
    readoutColor_ = calccolor::Normal;
    const bool byOperator = !viaOperator.isEmpty();
    // Only the click of an operator button itself starts a hexadecimal operation.
    if (byOperator && base_ != BinaryBase) BaseOperator.clear();
    // On an illegal character nothing else happens; ValidateReadout has already reported it and
    // coloured the readout.
    if (!ValidateReadout()) return;
    RegX = 0;
    HaveX = false;
    LastKeyTag = tag;
    setFocus(CalcFocus::CaretEnd);
    // Decimal keys go to ProcessKey. In hex only an operator button starts an operation. Every
    // other key, including an operator in binary, goes to EnterBaseDigit, which adds nothing for
    // codes outside the base's digits except Backspace.
    if (base_ == DecimalBase) {
        ProcessKey(tag);
    } else if (base_ == HexBase && byOperator) {
        startHexOperation(viaOperator);
    } else {
        EnterBaseDigit(tag);
    }
}

void CalcEngine::ProcessKey(int key)
{
    using namespace calckey;
    // ResultWritten keeps "=" from writing the same result twice; any other key re-arms it.
    if (key != Equals) ResultWritten = 0;
    if (key >= 0 && key <= 9) return enterDigit(key);
    if (key == Point) return enterPoint();
    if (key == Pi) return enterPi();
    if (key == Backspace) return backspace();

    // An empty readout counts as 0 from here on, so the zero short cuts below apply to it too.
    if (readout_.isEmpty()) setReadout("0");
    // On a readout of "0" every other key only finishes.
    const bool zero = readout_ == "0";
    if (key == Exp) return zero ? finish() : exponentKey();
    if (key == Negate) return zero ? finish() : negateKey();
    if (key == Inv) return inverseKey();
    operationKey(key);
}

// The first digit after an operation or result replaces the readout; EntryActive then makes later
// digits append. Example: readout 12.5 after "=", then 3 shows 3, and 4 then shows 34.
void CalcEngine::enterDigit(int digit)
{
    if (!EntryActive) {
        setReadout("");
        EntryActive = true;
        DecimalPointSeen = false;
    } else if (readout_ == "0") {
        setReadout("");  // no leading zero before a typed digit
    }
    LastKey = 0;
    setReadout(readout_ + QChar('0' + digit));
    finish();
}

// Example: a point after "+" gives "0.", while a second point in "0.5" is ignored.
void CalcEngine::enterPoint()
{
    // One point in a number, and none in its exponent.
    if (EntryActive && (readout_.contains('.') || readout_.contains('E'))) return finish();
    DecimalPointSeen = true;
    if (!EntryActive || readout_.isEmpty()) {
        setReadout("0");
        EntryActive = true;
    }
    LastKey = 0;
    setReadout(readout_ + '.');
    finish();
}

void CalcEngine::enterPi()
{
    // Pi replaces the readout and counts as an entry in progress, so a following digit appends to
    // its text.
    setReadout(floatToText(double(std::numbers::pi_v<long double>)));
    LastKey = 0;
    EntryActive = true;
    finish();
}

void CalcEngine::backspace()
{
    QString t = readout_;
    // The "E-" just added goes as one; after a recall in between only the last character does.
    if (ExpMode && (t.endsWith("E-") || t.endsWith("E+"))) {
        // Removes the E and its sign together, e.g. "2E-" back to "2".
        if (t.size() > 1) t.chop(2);
    } else {
        if (t.endsWith('.')) DecimalPointSeen = false;
        if (!t.isEmpty()) t.chop(1);
    }
    // A lone sign is no number: it goes with its last digit.
    if (t.isEmpty() || t == "-") {
        // With the number gone the readout resets to 0; if an operator is pending,
        // keepPendingOperand makes the next operator replace it rather than take this 0.
        setReadout("0");
        DecimalPointSeen = false;
        EntryActive = false;
        keepPendingOperand();
        return;
    }
    setReadout(t);
    EntryActive = true;
    LastKey = 0;
    finish();
}

void CalcEngine::exponentKey()
{
    // A readout that has an exponent already takes no second one.
    if (readout_.contains('E')) return;
    // Reached only while exponent mode is still set but the readout has no E, e.g. after a memory
    // recall; Exp then just leaves the mode.
    if (ExpMode) {
        ExpMode = false;
        EntryActive = false;
        return;
    }
    ExpMode = true;
    EntryActive = true;
    // The exponent starts negative; Negate flips it to E+.
    setReadout(readout_ + "E-");
}

void CalcEngine::negateKey()
{
    QString t = readout_;
    const int e = t.lastIndexOf('E');
    // A sign right after E is flipped in place and the mantissa sign stays: 3E-5 becomes 3E+5,
    // while -3 becomes 3.
    if (e >= 0 && e + 1 < t.size() && (t[e + 1] == '-' || t[e + 1] == '+')) {
        t[e + 1] = t[e + 1] == '-' ? '+' : '-';
    } else if (t.startsWith('-')) {
        t.remove(0, 1);
    } else {
        t.prepend('-');
    }
    setReadout(t);
}

void CalcEngine::inverseKey()
{
    // The shift leaves the last-key state alone, so a pending operation survives it.
    InverseOn = !InverseOn;
    // With no operator or function pending, TapeNote 16 keeps WriteTapeLine from writing a line
    // for the shift itself.
    TapeNote = InverseOn ? 16 : 0;
    finish();
}

// Operators, "=" and functions: the readout must be a number before anything changes.
void CalcEngine::operationKey(int key)
{
    // LastKey above 0 means the previous key was an operator or function with no entry since.
    // ReplaceOperator then swaps a pending operator, and the LastKey of 255 it sets makes this key
    // stop below.
    const double value = readoutValue();
    if (LastKey > 0) ReplaceOperator(key, value);
    if (LastKey == 255) {
        // Whatever the readout held before, the next digit starts the second operand.
        LastKey = key;
        EntryActive = false;
        DecimalPointSeen = false;
        return;
    }
    EntryCleared = false;
    RegX = value;
    HaveX = true;
    // A pending operation is completed before a new operator or function, so 2 + 3 x first shows 5
    // and x then takes 5 as its first operand.
    if (OperandPending && key != calckey::Equals) chainPending();
    if (key == calckey::Equals) return equalsKey();
    functionKey(key);
}

// An operator or function after a pending operation completes it first; the chain goes on
// from the shown 15-digit text.
void CalcEngine::chainPending()
{
    // RegB takes the second operand, and TapeNote and LastKey 11 mark a completion, so
    // WriteTapeLine writes "x = result" and closes the line.
    RegB = RegX;
    TapeNote = 11;
    LastKey = 11;
    const EvalStatus st = EvaluatePending();
    showResult();
    if (st == EvalCaught) dropFailedLine();
    else WriteTapeLine();
    ResultWritten = 0;
    RegX = readoutValue();
}

void CalcEngine::equalsKey()
{
    if (!OperandPending) {
        // Nothing to evaluate: "=" only ends the entry.
        EntryActive = false;
        HaveX = false;
        LastKey = calckey::Equals;
        finishWithoutTape();
        return;
    }
    if (ResultWritten == 11) return;  // a repeated "=" does not evaluate again
    RegB = RegX;
    TapeNote = 11;
    LastKey = 11;
    const EvalStatus st = EvaluatePending();
    showResult();
    LastKey = 11;
    // On a caught divide by zero or overflow the readout shows the first operand, since RegResult
    // was set to it, and the unfinished tape line goes.
    if (st == EvalCaught) {
        dropFailedLine();
        finishWithoutTape();
    } else {
        finish();
    }
}

void CalcEngine::evaluateFunction(int key)
{
    // One-operand functions evaluate at once. EvalDomain comes only from Log of 0 or less, Tan at
    // odd multiples of 90, and inverse Sin or Cos above 1.
    const EvalStatus st = EvaluatePending();
    LastKey = key;
    if (st == EvalDomain) {
        // The refused value stays in the readout; the tape gets no line for it.
        PendingOp = 0;
        TapeNote = 0;
        finishWithoutTape();
        return;
    }
    showResult();
    finish();
}

void CalcEngine::functionKey(int key)
{
    using namespace calckey;
    switch (key) {
    case Sin: case Cos: case Tan: case Log: case Percent:
        PendingOp = key;
        return evaluateFunction(key);
    case Sqrt: case Square:
        // Sqrt of a negative readout is refused before any state changes, with the error in the
        // info line and a beep.
        if (key == Sqrt && readout_.startsWith('-')) return calculatorError();
        PendingOp = key;
        RegA = RegX;
        return evaluateFunction(key);
    case NthRoot: case Power:
        // The readout now waits for n: "=" or the next operator evaluates.
        if (key == NthRoot && readout_.startsWith('-')) return calculatorError();
        PendingOp = key;
        EntryActive = false;
        TapeNote = key;
        RegA = RegX;
        OperandPending = true;
        // The colour marks the readout as waiting for n until the next change of its text turns it
        // white.
        readoutColor_ = calccolor::AwaitingN;
        LastKey = key;
        return finish();
    case Recip:
        PendingOp = key;
        RegB = RegX;
        return evaluateFunction(key);
    case Ln:
        // Ln of zero is ignored with no message or tape line; a negative value reaches std::log,
        // whose invalid flag then throws.
        if (RegX == 0) return;
        PendingOp = key;
        RegB = RegX;
        return evaluateFunction(key);
    default:  // the four operators
        // The operator waits for its second operand with RegA holding the first; finish writes "x
        // op " as the open tape line.
        RegA = RegX;
        OperandPending = true;
        PendingOp = key;
        EntryActive = false;
        LastKey = key;
        return finish();
    }
}

void CalcEngine::calculatorError()
{
    setInfo("**** Calculator Error ****");
    readoutColor_ = calccolor::Refused;
    setFocus(CalcFocus::FirstChar);
    beep();
}

void CalcEngine::domainError()
{
    QString msg = "Calculation function Error  Value illegal";
    // ArcSin and ArcCos get their own messages; Log and Tan keep the generic one.
    if (InverseOn && PendingOp == calckey::Sin) msg = "ArcSin function Error  Value must be 1 or less";
    if (InverseOn && PendingOp == calckey::Cos) msg = "ArcCos function Error  Value must be 1 or less ";
    setInfo(msg);
    readoutColor_ = calccolor::Refused;
    // RegResult takes the refused value, and any pending first operand is dropped.
    RegResult = RegX;
    RegA = 0;
    OperandPending = false;
    setFocus(CalcFocus::All);
    beep();
}

CalcEngine::EvalStatus CalcEngine::EvaluatePending()
{
    using namespace calckey;
    DecimalPointSeen = false;
    EvalStatus status = EvalDone;
    // Two-operand keys read a and b. Sqrt and Square read RegA, and Recip reads RegB, which
    // functionKey set from RegX. Log, Ln, Percent and the trig keys read x.
    const double a = RegA, b = RegB, x = RegX;
    auto degrees = [](long double rad) { return double(rad * DegPerRad); };

    switch (PendingOp) {
    case Mult: RegResult = checked(guarded(a, b, [](double p, double q) { return p * q; })); break;
    case Div:
        // A zero divisor is caught here before any arithmetic, so it gets a message box and
        // EvalCaught instead of a CalcFailure.
        if (b == 0) {
            RegResult = a;
            ShowCalcError("Divide0", a, b);
            status = EvalCaught;
        } else {
            RegResult = checked(guarded(a, b, [](double p, double q) { return p / q; }));
        }
        break;
    case Plus: RegResult = checked(guarded(a, b, [](double p, double q) { return p + q; })); break;
    case Minus: RegResult = checked(guarded(a, b, [](double p, double q) { return p - q; })); break;
    case Sqrt: RegResult = checked(guarded(a, 0, [](double p, double) { return std::sqrt(p); })); break;
    case Square: RegResult = checked(guarded(a, 2, [](double p, double q) { return std::pow(p, q); })); break;
    case Recip: RegResult = checked(guarded(1, b, [](double p, double q) { return p / q; })); break;
    case NthRoot:
        // The nth root is a to the power 1/n: a = 27, n = 3 gives RegB = 0.333... and a result of
        // about 3. RegB keeps 1/n afterwards.
        RegB = checked(guarded(1, b, [](double p, double q) { return p / q; }));
        RegResult = checked(guarded(a, RegB, [](double p, double q) { return std::pow(p, q); }));
        break;
    case Power: {
        const FpOutcome o = guarded(a, b, [](double p, double q) { return std::pow(p, q); });
        // Only an overflow on its own gets the message box. An invalid flag, e.g. a negative base
        // with a fractional exponent, or overflow together with another flag throws through
        // checked.
        if (o.flags == FE_OVERFLOW) {
            RegResult = a;
            ShowCalcError("Overflow", a, b);
            status = EvalCaught;
        } else {
            RegResult = checked(o);
        }
        break;
    }
    case Log:
        if (x <= 0) {
            domainError();
            return EvalDomain;
        }
        RegResult = checked(guarded(x, 0, [](double p, double) { return std::log10(p); }));
        break;
    case Ln: RegResult = checked(guarded(x, 0, [](double p, double) { return std::log(p); })); break;
    // Divides the readout by 100 with no flag check; no other operand takes part.
    case Percent: RegResult = x / 100; break;
    case Sin: case Cos: case Tan:
        if (!InverseOn) {
            if (PendingOp == Tan) {
                // Reduced to a half turn first, so that Tan 180 is 0 and Tan 45 is 1.
                long double r = std::fmod((long double)x, 180.0L);
                // Example: x = 270 gives r = 90 and is refused; x = 135 gives r = -45 and a result
                // of -1.
                if (r > 90) r -= 180;
                if (r <= -90) r += 180;
                // Odd multiples of 90 degrees have no tangent: refused like the other domains.
                if (r == 90) {
                    domainError();
                    return EvalDomain;
                }
                RegResult = checked(guarded(double(r), 0, [](double p, double) { return double(Tangent(p * RadPerDeg)); }));
            } else {
                const bool cosine = PendingOp == Cos;
                RegResult = checked(guarded(x, 0, [cosine](double p, double) { return double(sinDeg(p, cosine)); }));
            }
        } else {
            // Inverse Sin and Cos refuse only x above 1; below -1 asin and acos raise the invalid
            // flag, and checked throws instead.
            if (PendingOp != Tan && x > 1) {
                domainError();
                return EvalDomain;
            }
            if (PendingOp == Sin)
                RegResult = degrees(checked(guarded(x, 0, [](double p, double) { return double(std::asin((long double)p)); })));
            else if (PendingOp == Cos)
                RegResult = degrees(checked(guarded(x, 0, [](double p, double) { return double(std::acos((long double)p)); })));
            else
                RegResult = degrees(checked(guarded(x, 0, [](double p, double) { return double(std::atan((long double)p)); })));
        }
        break;
    default:
        break;
    }

    // The tape writes "Inv-" from what this evaluation used, not from the shift after it.
    EvaluatedInverse = InverseOn;
    InverseOn = false;
    EntryActive = false;
    // RegPrev keeps the first operand for the NthRoot and Power tape lines after RegA is cleared.
    RegPrev = RegA;
    RegA = 0;
    OperandPending = false;
    return status;
}

// Any kind other than the two named only beeps.
void CalcEngine::ShowCalcError(const QString& kind, double a, double b)
{
    beep();
    if (kind == "Overflow")
        effects_ << CalcEffect{CalcEffect::MessageBox, "An Overflow error occurred during calculation. Number " + floatToText(a) + "^" +
                       floatToText(b) + " is too large"};
    else if (kind == "Divide0")
        effects_ << CalcEffect{CalcEffect::MessageBox, "An divide by zero error occurred during calculation"};
}

// ------------------------------------------------------------------ tape

void CalcEngine::WriteTapeLine()
{
    using namespace calckey;
    // Nothing to write until an operation key has taken a value into RegX.
    if (!HaveX) return;
    const QString x = floatToText(RegX);
    // Operator lines: a completion marked by TapeNote 11 writes "x = result" and sets
    // ResultWritten to 11. Otherwise the operand and sign are appended and the line stays open.
    // For example, 2 + 3 = writes "2 + " and then "3 = 5".
    if (!hasFunctionLine(PendingOp)) {
        const QString sign = operatorSign(PendingOp);
        if (sign.isEmpty() && TapeNote == 16) return;
        if (ResultWritten == 11) return;
        if (TapeNote == 11) {
            appendTape(x + " = " + floatToText(RegResult) + CRLF);
            TapeNote = 0;
            ResultWritten = 11;
            PendingOp = 0;
        } else {
            appendTape(x + " " + sign + " ");
        }
        return;
    }
    // NthRoot and Power write nothing when pressed. Clearing TapeNote lets the whole line be
    // written once "=" or the next operator evaluates them.
    if (TapeNote == NthRoot || TapeNote == Power) {
        TapeNote = 0;
        return;
    }
    QString f;
    switch (PendingOp) {
    case Sin: f = "Sin(" + x + ")"; break;
    case Cos: f = "Cos(" + x + ")"; break;
    case Tan: f = "Tan(" + x + ")"; break;
    case Sqrt: f = "Sqrt(" + x + ")"; break;
    // Example: 27 NthRoot 3 = writes "Sqrt(27)^3 = " followed by the result.
    case NthRoot: f = "Sqrt(" + floatToText(RegPrev) + ")^" + x; break;
    case Square: f = "( " + x + "^2 )"; break;
    case Power: f = "( " + floatToText(RegPrev) + "^" + floatToText(RegB) + " )"; break;
    case Log: f = "Log(" + x + ")"; break;
    case Recip: f = "1/" + x; break;
    case Ln: f = "Ln(" + x + ")"; break;
    case Percent: f = "%( " + x + " )"; break;
    }
    const bool trig = PendingOp == Sin || PendingOp == Cos || PendingOp == Tan;
    appendTape((trig && EvaluatedInverse ? "Inv-" : "") + f + " = " + floatToText(RegResult) + CRLF);
    PendingOp = 0;
    TapeNote = 0;
}

void CalcEngine::ReplaceOperator(int key, double readoutValue)
{
    // A function key after an operator just becomes the last key and the caller goes on to
    // evaluate it; only an operator after an operator replaces one.
    if (!isOperator(key)) {
        LastKey = key;
        return;
    }
    // A readout cleared by CE or Backspace is no operand: the pending one stays first.
    const bool keepFirst = EntryCleared && readout_ == "0" && OperandPending && isOperator(PendingOp);
    EntryCleared = false;
    PendingOp = key;
    LastKey = 255;
    // The open "a op " line is dropped and written again with the new sign, e.g. "5 + " followed
    // by x becomes "5 * ".
    dropUnfinishedLine();
    static const char* const signs[] = {" * ", " / ", " + ", " - "};
    appendTape((keepFirst ? floatToText(RegA) : readout_) + signs[key - calckey::Mult]);
    if (!keepFirst) RegA = readoutValue;
    OperandPending = true;
}

void CalcEngine::keepPendingOperand()
{
    // The next operator then replaces the pending one instead of taking the cleared entry.
    if (!OperandPending || !isOperator(PendingOp)) return;
    EntryCleared = true;
    LastKey = PendingOp;
}

// ------------------------------------------------------------------ CE, CLR, memories, readout check

void CalcEngine::CEButtClick()
{
    DecimalPointSeen = false;
    setReadout("0");
    EntryActive = false;
    readoutColor_ = calccolor::Normal;
    InverseOn = false;
    keepPendingOperand();
    setFocus(CalcFocus::CaretEnd);
}

void CalcEngine::CLRButtClick()
{
    setReadout("0");
    EntryActive = false;
    RegA = RegB = 0;
    OperandPending = false;
    EntryCleared = false;
    TapeNote = 0;
    PendingOp = 0;
    readoutColor_ = calccolor::Normal;
    tape_.clear();
    LastKey = 0;
    DecimalPointSeen = false;
    InverseOn = false;
    setFocus(CalcFocus::CaretEnd);
}

void CalcEngine::MemoryStore(int n)
{
    // n counts from 1. The change flag is false when the readout was 0 or empty.
    const QString stored = readout_;  // an empty readout stores the empty text
    if (readout_.isEmpty()) setReadout("0");
    memories_[n - 1] = stored;
    memoryChange_ = MemoryChange{n, stored, readout_ != "0"};
    setFocus(CalcFocus::CaretEnd);
}

void CalcEngine::MemoryRecall(int n)
{
    // A stored "0" leaves the readout as it is.
    if (memories_[n - 1] != "0") setReadout(memories_[n - 1]);
    setFocus(CalcFocus::CaretEnd);
}

// Returns the index of the first rejected character, or -1, also for empty text. Hex accepts only
// upper-case digits. Decimal allows one point, one E not in front, one + right after E, and at
// most two minuses, each at the start or after E. So -1.5E-3 passes, while 1-2 fails at index 1.
int CalcEngine::FirstIllegalReadoutChar(const QString& t, int base)
{
    int bad = -1;
    if (base == BinaryBase) {
        for (int i = 0; i < t.size() && bad < 0; ++i)
            if (t[i] != '0' && t[i] != '1') bad = i;
    } else if (base == HexBase) {
        for (int i = 0; i < t.size() && bad < 0; ++i)
            if (!(t[i] >= '0' && t[i] <= '9') && !(t[i] >= 'A' && t[i] <= 'F')) bad = i;
    } else {
        int points = 0, es = 0, pluses = 0, minuses = 0;
        QChar prev;
        for (int i = 0; i < t.size() && bad < 0; ++i) {
            const QChar c = t[i];
            bool ok;
            if (c >= '0' && c <= '9') ok = true;
            else if (c == '.') ok = ++points == 1;
            else if (c == 'E') ok = i > 0 && ++es == 1;
            else if (c == '+') ok = i > 0 && ++pluses == 1 && prev == 'E';
            else if (c == '-') ok = ++minuses <= 2 && (i == 0 || prev == 'E');
            else ok = false;
            if (!ok) bad = i;
            prev = c;
        }
    }
    return bad;
}

bool CalcEngine::ValidateReadout()
{
    const QString& t = readout_;
    const int bad = FirstIllegalReadoutChar(t, base_);
    if (bad < 0) {
        ReadoutError = 0;
        readoutColor_ = calccolor::Normal;
        return true;
    }
    // The bad character gets the focus, so the next typed character replaces it, and ReadoutError
    // 255 goes out in the outcome.
    setInfo(QString("Illegal charactor \" ") + t[bad] + " \" found in Readout");
    beep();
    ReadoutError = 255;
    readoutColor_ = calccolor::Refused;
    setFocus(CalcFocus::Char, bad);
    return false;
}

void CalcEngine::ReadOutKeyPress(QChar typed)
{
    readoutColor_ = calccolor::Normal;
    if (!ValidateReadout()) {
        consumed_ = false;  // the typed character replaces the selected illegal one
        return;
    }
    RegX = 0;
    HaveX = false;
    const QChar key = typed.toUpper();
    int code = calckey::NoKey;
    // Digits map to their own codes and character 8 to Backspace. In decimal, the characters of
    // the string below map to consecutive codes from Point, in the string's order. Codes below 16
    // and Backspace are processed, and the rest are dropped.
    if (key >= '0' && key <= '9') code = key.unicode() - '0';
    else if (key == QChar(8)) code = calckey::Backspace;

    if (base_ == DecimalBase) {
        static const QString keys = QStringLiteral(".\r*/+-");
        const int k = keys.indexOf(key);
        if (code == calckey::NoKey && k >= 0) code = calckey::Point + k;
        if (code < 16 || code == calckey::Backspace) {
            setFocus(CalcFocus::CaretEnd);
            ProcessKey(code);
        }
        return;
    }
    if (base_ == BinaryBase) {
        // Only 0, 1 and Backspace reach the readout; any other code becomes NoKey, for which
        // EnterBaseDigit adds no digit.
        if (code != calckey::Backspace && code > 1) code = calckey::NoKey;
        setFocus(CalcFocus::CaretEnd);
        EnterBaseDigit(code);
        return;
    }
    static const QString ops = QStringLiteral("+*/-");
    static const char* const opNames[] = {"+", "X", "/", "-"};
    const int o = ops.indexOf(key);
    // In hex a typed operator starts the operation at once from the readout. Letters a to f count
    // as digits 10 to 15 after upper-casing.
    if (o >= 0) {
        BaseOperator = opNames[o];
        const QString op = BaseOperator;
        BaseOperator.clear();
        LastKeyTag = 0;
        startHexOperation(op);
        return;
    }
    if (key >= 'A' && key <= 'F') code = 10 + (key.unicode() - 'A');
    setFocus(CalcFocus::CaretEnd);
    EnterBaseDigit(code);
}

// ------------------------------------------------------------------ number bases

QString CalcEngine::IntToBinary(uint32_t value, int bits)
{
    // Keeps only the low bits of value: 5 in 8 bits is 00000101, while 300 in 8 bits would lose
    // its ninth bit, so SwitchBase picks a wider width.
    bits = std::min(bits, 32);
    QString s(bits, '0');
    for (int i = 0; i < bits; ++i)
        if (value & (1u << i)) s[bits - 1 - i] = '1';
    return s;
}

int32_t CalcEngine::BinaryToInt(const QString& text)
{
    // Any character but '1' counts as 0; thirty-two ones read as -1.
    uint32_t sum = 0, weight = 1;
    for (int i = text.size() - 1; i >= 0; --i) {
        if (text[i] == '1') sum += weight;
        weight <<= 1;  // weights past 2^31 wrap out of the 32 bits
    }
    return int32_t(sum);
}

int32_t CalcEngine::HexToInt(const QString& text)
{
    // A trailing H is ignored, and any other character that is not a hex digit makes the result 0.
    // Beyond eight digits only the low 32 bits remain.
    QString t = text.toUpper();
    if (t.endsWith('H')) t.chop(1);
    uint32_t v = 0;
    for (const QChar c : t) {
        int d;
        if (c >= '0' && c <= '9') d = c.unicode() - '0';
        else if (c >= 'A' && c <= 'F') d = 10 + c.unicode() - 'A';
        else return 0;
        v = v * 16u + uint32_t(d);
    }
    return int32_t(v);
}

QString CalcEngine::HexToDecimal(const QString& readout) { return QString::number(HexToInt(readout)); }

QString CalcEngine::BinaryToDecimal(const QString& readout) { return QString::number(BinaryToInt(readout)); }

QString CalcEngine::DecimalToHex(const QString& readout)
{
    const QString text = readout.isEmpty() ? QString("0") : readout;
    const auto v = textToFloat(text);
    if (!v) throw CalcFailure{notAFloatMessage(text)};
    // Truncates toward zero, so 255.9 gives FF and -1 gives FFFFFFFF. Larger values keep only
    // their low 32 bits; only values outside the 64-bit range throw.
    const double t = std::trunc(*v);
    if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0))
        throw CalcFailure{"Invalid floating point operation"};
    return hexText(uint32_t(uint64_t(int64_t(t))));
}

// A switch converts the readout first; when that fails nothing changes.
void CalcEngine::SwitchBase(int base)
{
    setFocus(CalcFocus::CaretEnd);
    if (base == base_) return;
    // An empty readout converts as 0.
    const QString text = readout_.isEmpty() ? QString("0") : readout_;
    QString converted;
    if (base == DecimalBase) {
        converted = BaseResult = base_ == HexBase ? HexToDecimal(text) : BinaryToDecimal(text);
    } else if (base == HexBase) {
        // Binary to hex goes through the signed decimal text, e.g. 11111111 gives 255 and then FF.
        converted = BaseResult = DecimalToHex(base_ == BinaryBase ? BinaryToDecimal(text) : text);
    } else if (text == "0") {
        converted = "0";
    } else {
        int64_t value;
        if (base_ == HexBase) {
            value = HexToInt(text);
        } else {
            const auto v = textToFloat(text);
            if (!v) throw CalcFailure{notAFloatMessage(text)};
            const double r = std::nearbyint(*v);  // halves to even in the default rounding
            // Rounding gives 2 for 2.5 and 4 for 3.5; values outside the signed 32-bit range are
            // refused.
            if (!(r >= double(INT32_MIN) && r <= double(INT32_MAX))) throw CalcFailure{"Integer overflow"};
            value = int64_t(r);
        }
        // A hex readout that HexToInt reads as 0, including one with illegal characters, becomes a
        // plain 0.
        if (value == 0 && base_ == HexBase) {
            converted = "0";
        } else {
            // A negative value keeps all 32 bits so that it reads back as itself.
            const int width = value < 0 ? 32 : value < 256 ? 8 : value < 65536 ? 16 : 32;
            // Example: 5 gives 00000101, 300 gives 16 digits and -1 gives thirty-two ones.
            converted = IntToBinary(uint32_t(value), width);
        }
    }
    setReadout(converted);
    // The base changes only after the conversion succeeded, since a throw above skips both lines.
    base_ = base;
}

void CalcEngine::EnterBaseDigit(int key)
{
    if (key != calckey::Equals) ResultWritten = 0;
    if (key == calckey::Backspace) {
        QString t = readout_;
        if (!t.isEmpty()) t.chop(1);
        if (t.isEmpty()) {
            setReadout("0");
            DecimalPointSeen = false;
            EntryActive = false;
        } else {
            setReadout(t);
            EntryActive = true;
        }
        return;
    }
    // Limits digits to 0 to 15 in hex and 0 to 1 otherwise; the digit is appended in upper-case
    // hex, e.g. 11 as "B".
    const int top = base_ == HexBase ? 15 : 1;
    if (key >= 0 && key <= top) {
        if (!EntryActive) {
            setReadout("");
            EntryActive = true;
        }
        LastKey = 0;
        setReadout(readout_ + QString::number(key, 16).toUpper());
    }
    // Each caller in this file clears HaveX first, so this WriteTapeLine returns without writing.
    WriteTapeLine();
    ExpMode = false;
}

void CalcEngine::startHexOperation(const QString& op)
{
    pendingHexOp_ = op;
    // The first operand is kept as a signed 32-bit value and shown in decimal in the info line.
    // The readout keeps its text until the next digit replaces it.
    HexAccumulator = HexToInt(readout_);
    BaseResult = QString::number(HexAccumulator);
    setInfo(BaseResult);
    EntryActive = false;
}

void CalcEngine::CalcFunct()
{
    setFocus(CalcFocus::CaretEnd);
    ValidateReadout();  // reports, but the key goes on
    if (base_ == HexBase) {
        ApplyHexOperator();
        return;
    }
    // In decimal, "=" through this path does nothing more.
    if (base_ != BinaryBase) return;
    LogicOperand2 = readout_;
    BaseResult.clear();
    const QString op = BaseOperator;
    // Without a logic operator from LogicKey nothing is computed, though LogicOperand2 and the
    // cleared BaseResult stay.
    if (op != "AND" && op != "OR" && op != "XOR" && op != "NOR") return;
    logicLength_ = LogicOperand2.size();
    // Bit strings are aligned at their last digit; the shorter one is padded with zeros.
    const QString& p = LogicOperand1;
    const QString& q = LogicOperand2;
    // Example: 1100 AND 10 pads the second operand to 0010 and gives 0000, while 1100 NOR 10 gives
    // 0001; the result is as long as the longer operand.
    const int n = std::max(p.size(), q.size());
    QString r(n, '0');
    for (int i = 0; i < n; ++i) {
        const bool a = i < p.size() && p[p.size() - 1 - i] == '1';
        const bool b = i < q.size() && q[q.size() - 1 - i] == '1';
        bool bit;
        if (op == "AND") bit = a && b;
        else if (op == "OR") bit = a || b;
        else if (op == "XOR") bit = a != b;
        else bit = !(a || b);
        r[n - 1 - i] = bit ? '1' : '0';
    }
    BaseResult = r;
    setReadout(r);
    EntryActive = false;
}

void CalcEngine::ApplyHexOperator()
{
    const QString& op = pendingHexOp_;
    // +, - and X wrap modulo 2^32 through unsigned arithmetic, e.g. 7FFFFFFF + 1 gives 80000000.
    // Division is signed and truncates toward zero.
    if (op == "+" || op == "-" || op == "X" || op == "/") {
        const int32_t b = HexToInt(readout_);
        const uint32_t ua = uint32_t(HexAccumulator), ub = uint32_t(b);
        int32_t result;
        if (op == "+") result = int32_t(ua + ub);
        else if (op == "-") result = int32_t(ua - ub);
        else if (op == "X") result = int32_t(ua * ub);
        else {
            if (b == 0) throw CalcFailure{"Division by zero"};
            if (HexAccumulator == INT32_MIN && b == -1) throw CalcFailure{"Integer overflow"};
            result = HexAccumulator / b;
        }
        HexOperand = b;
        setReadout(hexText(uint32_t(result)));
        HexAccumulator = result;
    }
    // Any other pending text, or none, only ends the entry; the result text is the readout either
    // way.
    pendingHexOp_.clear();
    EntryActive = false;
    BaseResult = readout_;
}

void CalcEngine::LogicKey(const QString& op)
{
    setFocus(CalcFocus::CaretEnd);
    ValidateReadout();  // reports, but the key goes on
    BaseOperator = op;
    EntryActive = false;
    // The readout becomes the first bit-string operand, and the next "=" combines it with the
    // readout at that time.
    LogicOperand1 = readout_;
}
