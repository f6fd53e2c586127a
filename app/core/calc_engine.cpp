#include "app/core/calc_engine.h"

#include <cfenv>
#include <climits>
#include <cmath>

#include "app/core/numtext.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");
constexpr long double DegPerRad = 57.2957795130823209L;
constexpr long double RadPerDeg = 0.0174532925199432958L;
constexpr long double PiExtended = 3.14159265358979323846L;

// One computation between clearing and reading the floating-point flags. The operands pass
// through volatile stores so the compiler keeps the arithmetic between the two calls.
struct FpOutcome {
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

[[noreturn]] void raiseFp(int flags)
{
    if (flags & FE_INVALID) throw CalcFailure{"Invalid floating point operation"};
    if (flags & FE_DIVBYZERO) throw CalcFailure{"Floating point division by zero"};
    throw CalcFailure{"Floating point overflow"};
}

double checked(FpOutcome o)
{
    if (o.flags) raiseFp(o.flags);
    return o.value;
}

// Sine and cosine of an angle in degrees, reduced exactly to the nearest multiple of 90 so
// that the quarter turns give exact zeros and ones.
long double sinDeg(long double deg, bool cosine)
{
    long double r = std::fmod(deg, 360.0L);
    if (r < 0) r += 360.0L;
    const long double q = std::nearbyint(r / 90.0L);
    const long double d = (r - 90.0L * q) * RadPerDeg;
    int quadrant = (int(q) + (cosine ? 1 : 0)) % 4;
    switch (quadrant) {
    case 0: return std::sin(d);
    case 1: return std::cos(d);
    case 2: return -std::sin(d);
    default: return -std::cos(d);
    }
}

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

bool isOperator(int key) { return key >= calckey::Mult && key <= calckey::Minus; }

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

QString hexText(uint32_t v) { return QString::number(v, 16).toUpper(); }
}  // namespace

CalcEngine::CalcEngine() = default;

long double CalcEngine::Tangent(long double x) { return std::sin(x) / std::cos(x); }

// ------------------------------------------------------------------ helpers

void CalcEngine::setReadout(const QString& text)
{
    // Any change of the readout text turns it white again.
    if (text != Readout) ReadoutColor = calccolor::Normal;
    Readout = text;
}

void CalcEngine::setInfo(const QString& text)
{
    Info = text;
    InfoChanged = true;
}

double CalcEngine::readoutValue() const
{
    const auto v = textToFloat(Readout);
    if (!v) throw CalcFailure{notAFloatMessage(Readout)};
    return *v;
}

void CalcEngine::appendTape(const QString& text) { tape_ += text; }

void CalcEngine::dropUnfinishedLine()
{
    int n = tape_.size();
    while (n > 0 && tape_[n - 1] != '\n') --n;
    if (n < tapeKept_) {
        if (tape_.mid(n, tapeKept_ - n).contains('\n')) tapeRebuild_ = true;
        tapeKept_ = n;
    }
    tape_.truncate(n);
}

void CalcEngine::SetTape(const QString& text)
{
    tape_ = text;
    tapeKept_ = 0;
    tapeRebuild_ = true;
}

CalcEngine::TapeChange CalcEngine::takeTapeChange()
{
    TapeChange c{tapeKept_, tapeRebuild_};
    tapeKept_ = tape_.size();
    tapeRebuild_ = false;
    return c;
}

void CalcEngine::finishWithoutTape() { ExpMode = false; }

void CalcEngine::finish()
{
    WriteTapeLine();
    finishWithoutTape();
}

void CalcEngine::showResult() { setReadout(floatToText(RegResult)); }

// ------------------------------------------------------------------ keypad

void CalcEngine::operatorButton(const char* op, int key)
{
    BaseOperator = op;
    CalcButt(key, true);
}

void CalcEngine::CalcButt(int tag, bool viaOperator)
{
    ReadoutColor = calccolor::Normal;
    const QString op = viaOperator ? BaseOperator : QString();
    // Only the click of an operator button itself starts a hexadecimal operation.
    if (viaOperator && CalcBase != BinaryBase) BaseOperator.clear();
    if (!ValidateReadout()) return;
    RegX = 0;
    HaveX = false;
    LastKeyTag = tag;
    FocusRequest = FocusCaretEnd;
    if (CalcBase == DecimalBase) {
        ProcessKey(tag);
    } else if (CalcBase == HexBase && viaOperator) {
        startHexOperation(op);
    } else {
        EnterBaseDigit(tag);
    }
}

void CalcEngine::ProcessKey(int key)
{
    using namespace calckey;
    if (key != Equals) ResultWritten = 0;

    if (key >= 0 && key <= 9) {
        if (!EntryActive) {
            setReadout("");
            EntryActive = true;
            DecimalPointSeen = false;
        } else if (Readout == "0") {
            setReadout("");  // no leading zero before a typed digit
        }
        LastKey = 0;
        setReadout(Readout + QChar('0' + key));
        finish();
        return;
    }
    if (key == Point) {
        // One point in a number, and none in its exponent.
        if (EntryActive && (Readout.contains('.') || Readout.contains('E'))) {
            finish();
            return;
        }
        DecimalPointSeen = true;
        if (!EntryActive || Readout.isEmpty()) {
            setReadout("0");
            EntryActive = true;
        }
        LastKey = 0;
        setReadout(Readout + '.');
        finish();
        return;
    }
    if (key == Pi) {
        setReadout(floatToText(double(PiExtended)));
        LastKey = 0;
        EntryActive = true;
        finish();
        return;
    }
    if (key == Backspace) {
        QString t = Readout;
        // The "E-" just added goes as one; after a recall in between only the last character does.
        if (ExpMode && (t.endsWith("E-") || t.endsWith("E+"))) {
            if (t.size() > 1) t.chop(2);
        } else {
            if (t.endsWith('.')) DecimalPointSeen = false;
            if (!t.isEmpty()) t.chop(1);
        }
        // A lone sign is no number: it goes with its last digit.
        if (t.isEmpty() || t == "-") {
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
        return;
    }

    if (Readout.isEmpty()) setReadout("0");
    const bool zero = Readout == "0";

    if (key == Exp) {
        if (zero) return finish();
        // A readout that has an exponent already takes no second one.
        if (Readout.contains('E')) return;
        if (ExpMode) {
            ExpMode = false;
            EntryActive = false;
            return;
        }
        ExpMode = true;
        EntryActive = true;
        setReadout(Readout + "E-");
        return;
    }
    if (key == Negate) {
        if (zero) return finish();
        QString t = Readout;
        const int e = t.lastIndexOf('E');
        if (e >= 0 && e + 1 < t.size() && (t[e + 1] == '-' || t[e + 1] == '+')) {
            t[e + 1] = t[e + 1] == '-' ? '+' : '-';
        } else if (t.startsWith('-')) {
            t.remove(0, 1);
        } else {
            t.prepend('-');
        }
        setReadout(t);
        return;
    }
    if (key == Inv) {
        // The shift leaves the last-key state alone, so a pending operation survives it.
        InverseOn = !InverseOn;
        TapeNote = InverseOn ? 16 : 0;
        finish();
        return;
    }

    // Operators, "=" and functions: the readout must be a number before anything changes.
    double value = readoutValue();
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

    if (OperandPending && key != Equals) {
        RegB = RegX;
        TapeNote = 11;
        LastKey = 11;
        const EvalStatus st = EvaluatePending();
        showResult();
        if (st == EvalCaught) {
            dropUnfinishedLine();
            TapeNote = 0;
            PendingOp = 0;
        } else {
            WriteTapeLine();
        }
        ResultWritten = 0;
        value = readoutValue();  // the chain goes on from the shown 15-digit text
        RegX = value;
    }

    if (key == Equals) {
        if (!OperandPending) {
            // Nothing to evaluate: "=" only ends the entry.
            EntryActive = false;
            HaveX = false;
            LastKey = Equals;
            finishWithoutTape();
            return;
        }
        if (ResultWritten == 11) return;
        RegB = RegX;
        TapeNote = 11;
        LastKey = 11;
        const EvalStatus st = EvaluatePending();
        showResult();
        LastKey = 11;
        if (st == EvalCaught) {
            dropUnfinishedLine();
            TapeNote = 0;
            PendingOp = 0;
            finishWithoutTape();
        } else {
            finish();
        }
        return;
    }

    auto evaluateFunction = [&] {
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
    };

    switch (key) {
    case Sin: case Cos: case Tan:
        PendingOp = key;
        evaluateFunction();
        return;
    case Sqrt: case Square:
        if (key == Sqrt && Readout.startsWith('-')) return calculatorError();
        PendingOp = key;
        RegA = RegX;
        evaluateFunction();
        return;
    case NthRoot: case Power:
        if (key == NthRoot && Readout.startsWith('-')) return calculatorError();
        PendingOp = key;
        EntryActive = false;
        TapeNote = key;
        RegA = RegX;
        OperandPending = true;
        ReadoutColor = calccolor::AwaitingN;
        LastKey = key;
        finish();
        return;
    case Log: case Percent:
        PendingOp = key;
        evaluateFunction();
        return;
    case Recip:
        PendingOp = key;
        RegB = RegX;
        evaluateFunction();
        return;
    case Ln:
        if (RegX == 0) return;
        PendingOp = key;
        RegB = RegX;
        evaluateFunction();
        return;
    default:
        RegA = RegX;
        OperandPending = true;
        PendingOp = key;
        EntryActive = false;
        LastKey = key;
        finish();
        return;
    }
}

void CalcEngine::calculatorError()
{
    setInfo("**** Calculator Error ****");
    ReadoutColor = calccolor::Refused;
    FocusRequest = FocusFirstChar;
    beep();
}

void CalcEngine::domainError()
{
    QString msg = "Calculation function Error  Value illegal";
    if (InverseOn && PendingOp == calckey::Sin) msg = "ArcSin function Error  Value must be 1 or less";
    if (InverseOn && PendingOp == calckey::Cos) msg = "ArcCos function Error  Value must be 1 or less ";
    setInfo(msg);
    ReadoutColor = calccolor::Refused;
    RegResult = RegX;
    RegA = 0;
    OperandPending = false;
    FocusRequest = FocusAll;
    beep();
}

CalcEngine::EvalStatus CalcEngine::EvaluatePending()
{
    using namespace calckey;
    DecimalPointSeen = false;
    EvalStatus status = EvalDone;
    const double a = RegA, b = RegB, x = RegX;
    auto degrees = [](long double rad) { return double(rad * DegPerRad); };

    switch (PendingOp) {
    case Mult: RegResult = checked(guarded(a, b, [](double p, double q) { return p * q; })); break;
    case Div:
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
        RegB = checked(guarded(1, b, [](double p, double q) { return p / q; }));
        RegResult = checked(guarded(a, RegB, [](double p, double q) { return std::pow(p, q); }));
        break;
    case Power: {
        const FpOutcome o = guarded(a, b, [](double p, double q) { return std::pow(p, q); });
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
    case Percent: RegResult = x / 100; break;
    case Sin: case Cos: case Tan:
        if (!InverseOn) {
            if (PendingOp == Tan) {
                // Reduced to a half turn first, so that Tan 180 is 0 and Tan 45 is 1.
                long double r = std::fmod((long double)x, 180.0L);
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
    RegPrev = RegA;
    RegA = 0;
    OperandPending = false;
    return status;
}

void CalcEngine::ShowCalcError(const QString& kind, double a, double b)
{
    beep();
    if (kind == "Overflow")
        Effects << "message:An Overflow error occurred during calculation. Number " + floatToText(a) + "^" +
                       floatToText(b) + " is too large";
    else if (kind == "Divide0")
        Effects << "message:An divide by zero error occurred during calculation";
}

// ------------------------------------------------------------------ tape

void CalcEngine::WriteTapeLine()
{
    using namespace calckey;
    if (!HaveX) return;
    const QString x = floatToText(RegX);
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
    if (!isOperator(key)) {
        LastKey = key;
        return;
    }
    // A readout cleared by CE or Backspace is no operand: the pending one stays first.
    const bool keepFirst = EntryCleared && Readout == "0" && OperandPending && isOperator(PendingOp);
    EntryCleared = false;
    PendingOp = key;
    LastKey = 255;
    dropUnfinishedLine();
    static const char* const signs[] = {" * ", " / ", " + ", " - "};
    appendTape((keepFirst ? floatToText(RegA) : Readout) + signs[key - calckey::Mult]);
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
    ReadoutColor = calccolor::Normal;
    InverseOn = false;
    keepPendingOperand();
    FocusRequest = FocusCaretEnd;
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
    ReadoutColor = calccolor::Normal;
    if (!tape_.isEmpty()) {
        tape_.clear();
        tapeKept_ = 0;
        tapeRebuild_ = true;
    }
    LastKey = 0;
    DecimalPointSeen = false;
    InverseOn = false;
    FocusRequest = FocusCaretEnd;
}

void CalcEngine::MemoryStore(int n)
{
    Memory[n - 1] = Readout;
    if (Readout.isEmpty()) setReadout("0");
    MemoryLit[n - 1] = Readout != "0";
    FocusRequest = FocusCaretEnd;
}

void CalcEngine::MemoryRecall(int n)
{
    if (Memory[n - 1] != "0") setReadout(Memory[n - 1]);
    FocusRequest = FocusCaretEnd;
}

bool CalcEngine::ValidateReadout()
{
    const QString& t = Readout;
    int bad = -1;
    if (CalcBase == BinaryBase) {
        for (int i = 0; i < t.size() && bad < 0; ++i)
            if (t[i] != '0' && t[i] != '1') bad = i;
    } else if (CalcBase == HexBase) {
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
    if (bad < 0) {
        ReadoutError = 0;
        ReadoutColor = calccolor::Normal;
        return true;
    }
    setInfo(QString("Illegal charactor \" ") + t[bad] + " \" found in Readout");
    beep();
    ReadoutError = 255;
    ReadoutColor = calccolor::Refused;
    FocusRequest = FocusChar;
    FocusPos = bad;
    return false;
}

bool CalcEngine::ReadOutKeyPress(QChar typed)
{
    ReadoutColor = calccolor::Normal;
    if (!ValidateReadout()) return false;
    RegX = 0;
    HaveX = false;
    const QChar key = typed.toUpper();
    int code = calckey::NoKey;
    if (key >= '0' && key <= '9') code = key.unicode() - '0';
    else if (key == QChar(8)) code = calckey::Backspace;

    if (CalcBase == DecimalBase) {
        static const QString keys = QStringLiteral(".\r*/+-");
        const int k = keys.indexOf(key);
        if (code == calckey::NoKey && k >= 0) code = calckey::Point + k;
        if (code < 16 || code == calckey::Backspace) {
            FocusRequest = FocusCaretEnd;
            ProcessKey(code);
        }
        return true;
    }
    if (CalcBase == BinaryBase) {
        if (code != calckey::Backspace && code > 1) code = calckey::NoKey;
        FocusRequest = FocusCaretEnd;
        EnterBaseDigit(code);
        return true;
    }
    static const QString ops = QStringLiteral("+*/-");
    static const char* const opNames[] = {"+", "X", "/", "-"};
    const int o = ops.indexOf(key);
    if (o >= 0) {
        BaseOperator = opNames[o];
        const QString op = BaseOperator;
        BaseOperator.clear();
        LastKeyTag = 0;
        startHexOperation(op);
        return true;
    }
    if (key >= 'A' && key <= 'F') code = 10 + (key.unicode() - 'A');
    FocusRequest = FocusCaretEnd;
    EnterBaseDigit(code);
    return true;
}

// ------------------------------------------------------------------ number bases

QString CalcEngine::IntToBinary(uint32_t value, int bits)
{
    bits = std::min(bits, 32);
    QString s(bits, '0');
    for (int i = 0; i < bits; ++i)
        if (value & (1u << i)) s[bits - 1 - i] = '1';
    return s;
}

int32_t CalcEngine::BinaryToInt(const QString& text)
{
    uint32_t sum = 0, weight = 1;
    for (int i = text.size() - 1; i >= 0; --i) {
        if (text[i] == '1') sum += weight;
        weight <<= 1;  // weights past 2^31 wrap out of the 32 bits
    }
    return int32_t(sum);
}

int32_t CalcEngine::HexToInt(const QString& text)
{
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

QString CalcEngine::HexToDecimal()
{
    BaseResult = QString::number(HexToInt(Readout));
    return BaseResult;
}

QString CalcEngine::BinaryToDecimal()
{
    BaseResult = QString::number(BinaryToInt(Readout));
    return BaseResult;
}

QString CalcEngine::DecimalToHex()
{
    const QString text = Readout.isEmpty() ? QString("0") : Readout;
    const auto v = textToFloat(text);
    if (!v) throw CalcFailure{notAFloatMessage(text)};
    const double t = std::trunc(*v);
    if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0))
        throw CalcFailure{"Invalid floating point operation"};
    BaseResult = hexText(uint32_t(uint64_t(int64_t(t))));
    return BaseResult;
}

void CalcEngine::SwitchBase(int base)
{
    FocusRequest = FocusCaretEnd;
    if (base == CalcBase) return;
    const QString text = Readout.isEmpty() ? QString("0") : Readout;
    const QString saved = Readout;
    Readout = text;
    QString converted;
    try {
        if (base == DecimalBase) {
            converted = CalcBase == HexBase ? HexToDecimal() : BinaryToDecimal();
        } else if (base == HexBase) {
            if (CalcBase == BinaryBase) Readout = BinaryToDecimal();
            converted = DecimalToHex();
        } else if (text == "0") {
            converted = "0";
        } else {
            int64_t value;
            if (CalcBase == HexBase) {
                value = HexToInt(text);
            } else {
                const auto v = textToFloat(text);
                if (!v) throw CalcFailure{notAFloatMessage(text)};
                const double r = std::nearbyint(*v);  // halves to even in the default rounding
                if (!(r >= double(INT32_MIN) && r <= double(INT32_MAX))) throw CalcFailure{"Integer overflow"};
                value = int64_t(r);
            }
            if (value == 0 && CalcBase == HexBase) {
                converted = "0";
            } else {
                // A negative value keeps all 32 bits so that it reads back as itself.
                const int width = value < 0 ? 32 : value < 256 ? 8 : value < 65536 ? 16 : 32;
                converted = IntToBinary(uint32_t(value), width);
            }
        }
    } catch (const CalcFailure&) {
        Readout = saved;
        throw;
    }
    Readout = saved;
    setReadout(converted);
    CalcBase = base;
}

void CalcEngine::EnterBaseDigit(int key)
{
    if (key != calckey::Equals) ResultWritten = 0;
    if (key == calckey::Backspace) {
        QString t = Readout;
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
    const int top = CalcBase == HexBase ? 15 : 1;
    if (key >= 0 && key <= top) {
        if (!EntryActive) {
            setReadout("");
            EntryActive = true;
        }
        LastKey = 0;
        setReadout(Readout + QString::number(key, 16).toUpper());
    }
    WriteTapeLine();
    ExpMode = false;
}

void CalcEngine::startHexOperation(const QString& op)
{
    PendingHexOp = op;
    HexAccumulator = HexToInt(Readout);
    BaseResult = QString::number(HexAccumulator);
    setInfo(BaseResult);
    EntryActive = false;
}

void CalcEngine::CalcFunct()
{
    FocusRequest = FocusCaretEnd;
    ValidateReadout();  // reports, but the key goes on
    if (CalcBase == HexBase) {
        ApplyHexOperator();
        return;
    }
    if (CalcBase != BinaryBase) return;
    LogicOperand2 = Readout;
    BaseResult.clear();
    const QString op = BaseOperator;
    if (op != "AND" && op != "OR" && op != "XOR" && op != "NOR") return;
    LogicOperandLength = LogicOperand2.size();
    // Bit strings are aligned at their last digit; the shorter one is padded with zeros.
    const QString& p = LogicOperand1;
    const QString& q = LogicOperand2;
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
    const QString& op = PendingHexOp;
    if (op == "+" || op == "-" || op == "X" || op == "/") {
        const int32_t b = HexToInt(Readout);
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
    PendingHexOp.clear();
    EntryActive = false;
    BaseResult = Readout;
}

void CalcEngine::LogicKey(const QString& op)
{
    FocusRequest = FocusCaretEnd;
    ValidateReadout();  // reports, but the key goes on
    BaseOperator = op;
    EntryActive = false;
    LogicOperand1 = Readout;
}
