#pragma once
// The calculator without its widgets: registers, pending operation, entry state, the
// hexadecimal and bit-string state and the tape text. The window hands it one key at a time
// together with what it shows (readout, memories, number base) and shows the outcome.
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/colors.h"

// An error no handler catches; press() turns it into an error-box effect.
struct CalcFailure {
    QString message;
};

namespace calckey {
enum : int {
    Point = 10, Equals = 11, Mult = 12, Div = 13, Plus = 14, Minus = 15, Inv = 16, Sin = 17, Cos = 18, Tan = 19,
    Sqrt = 20, NthRoot = 21, Square = 22, Power = 23, Log = 24, Exp = 25, Recip = 26, Negate = 27, Ln = 28,
    Percent = 29, Pi = 30, Backspace = 31, NoKey = 255
};
}

namespace calccolor {
constexpr TColor Normal = 16777215;    // white
constexpr TColor Refused = 13684991;   // light pink
constexpr TColor AwaitingN = 16776960; // aqua, while a root or power waits for n
constexpr TColor Highlight = 24831;    // orange font of Inv and Exp while active
constexpr TColor MemoryStored = 33023; // store key font while its memory holds a value
constexpr TColor MemoryRecall = 15761408;
}  // namespace calccolor

enum NumberBase { DecimalBase = 0, HexBase = 1, BinaryBase = 2 };

constexpr int MemoryCount = 4;

// One key for the engine: a keypad click, a typed character or one of the plain keys.
struct CalcPress {
    enum Action {
        Keypad,        // code: the button's Tag
        Operator,      // code: Mult, Div, Plus or Minus, through its own button handler
        Process,       // code: a key code straight to the decimal interpreter
        Typed,         // typed: a character typed into the readout (Backspace 8, Enter 13)
        ClearEntry,    // CE
        Clear,         // CLR
        Store,         // code: memory 1..4
        Recall,        // code: memory 1..4
        Check,         // the readout check alone
        SwitchBase,    // code: the NumberBase to switch to
        BaseDigit,     // code: a key code straight to the hexadecimal or binary entry
        BaseEquals,    // the "=" of the hexadecimal and binary keypads
        Logic,         // code: a LogicOp
    };
    enum LogicOp { And, Or, Xor, Nor };
    Action action;
    int code = 0;
    QChar typed = {};
};

// What the window shows, handed in with every key.
struct CalcInput {
    QString readout;
    TColor readoutColor = calccolor::Normal;
    std::array<QString, MemoryCount> memories = {"0", "0", "0", "0"};  // the memory keys' hints
    int base = DecimalBase;
};

enum class CalcFocus { CaretEnd, FirstChar, All, Char };

// Something the window does for a key besides showing the outcome's texts.
struct CalcEffect {
    enum Kind { Beep, MessageBox, ErrorBox, Focus };
    Kind kind;
    QString text;                         // MessageBox and ErrorBox
    CalcFocus focus = CalcFocus::CaretEnd;  // Focus
    int position = 0;                     // the character selected for CalcFocus::Char
    bool operator==(const CalcEffect&) const = default;
};

class TapeModel;

// How much of the tape's text stayed as it was since the view last took the change, and
// whether the part cut off held a line break (then the view shows the text anew).
struct TapeChange {
    int kept;
    bool rebuild;
};

struct MemoryChange {
    int slot;      // 1..4
    QString text;  // the hints of both keys
    bool lit;      // store and recall keys coloured
};

// Everything one key changed. Effects come in the order the window does them: the focus
// first, then beeps and message boxes as they arose, an error box last.
struct CalcOutcome {
    QString readout;
    TColor readoutColor = calccolor::Normal;
    std::optional<QString> info;  // the message line, when the key wrote it
    bool inverseLit = false;      // Inv key highlighted
    bool expLit = false;          // Exp key highlighted
    int base = DecimalBase;
    int readoutError = 0;         // 255 when the readout check refused the readout
    bool consumed = true;         // a typed character: false leaves it to the edit field
    std::optional<int> logicOperandLength;
    std::optional<MemoryChange> memory;
    TapeChange tape{0, false};     // what the tape changed: the window shows it
    QList<CalcEffect> effects;
};

class CalcEngine {
public:
    // The keys write their lines to the tape, which the window owns and shows.
    explicit CalcEngine(TapeModel& tape) : tape_(tape) {}
    CalcOutcome press(const CalcInput& in, const CalcPress& key);

    const QString& PendingHexOp() const { return pendingHexOp_; }

    // Base conversions of a readout text; the keys keep their result as BaseResult.
    static QString HexToDecimal(const QString& readout);
    static QString BinaryToDecimal(const QString& readout);
    static QString DecimalToHex(const QString& readout);  // throws CalcFailure
    static QString IntToBinary(uint32_t value, int bits);
    static int32_t HexToInt(const QString& text);
    static int32_t BinaryToInt(const QString& text);
    static QChar FirstChar(const QString& s) { return s.isEmpty() ? QChar() : s[0]; }
    // Where the readout check finds the first character it does not allow in the base, or
    // -1 when the text passes (an empty one does).
    static int FirstIllegalReadoutChar(const QString& text, int base);
    // tan x as sin x / cos x, x in radians, unguarded (near a quarter turn it gives the
    // large value the division gives).
    static long double Tangent(long double x);

private:
    enum EvalStatus { EvalDone, EvalCaught, EvalDomain };

    // keypad and keyboard
    void CalcButt(int tag, const QString& viaOperator = {});  // the operator of an operator button
    void ProcessKey(int key);
    void ReadOutKeyPress(QChar typed);
    void CEButtClick();
    void CLRButtClick();
    void MemoryStore(int n);
    void MemoryRecall(int n);
    bool ValidateReadout();  // true when the readout passed

    // the cases of ProcessKey
    void enterDigit(int digit);
    void enterPoint();
    void enterPi();
    void backspace();
    void exponentKey();
    void negateKey();
    void inverseKey();
    void operationKey(int key);
    void chainPending();
    void equalsKey();
    void functionKey(int key);
    void evaluateFunction(int key);

    // evaluation and tape
    EvalStatus EvaluatePending();
    void WriteTapeLine();
    void ReplaceOperator(int key, double readoutValue);
    void ShowCalcError(const QString& kind, double a, double b);
    void finish();
    void finishWithoutTape();
    void keepPendingOperand();
    void showResult();
    void dropFailedLine();
    void calculatorError();
    void domainError();

    // number bases
    void SwitchBase(int base);
    void EnterBaseDigit(int key);
    void CalcFunct();
    void ApplyHexOperator();
    void LogicKey(const QString& op);
    void startHexOperation(const QString& op);

    void setReadout(const QString& text);
    void setInfo(const QString& text);
    void setFocus(CalcFocus f, int position = 0);
    void beep();
    double readoutValue() const;
    void appendTape(const QString& text);
    void dropUnfinishedLine();

    // what the window handed in, and what this key changes of it
    QString readout_ = "0";
    TColor readoutColor_ = calccolor::Normal;
    std::array<QString, MemoryCount> memories_;
    int base_ = DecimalBase;
    std::optional<QString> info_;
    std::optional<CalcEffect> focus_;
    QList<CalcEffect> effects_;
    std::optional<MemoryChange> memoryChange_;
    std::optional<int> logicLength_;
    bool consumed_ = true;

    // registers and flags
    double RegA = 0, RegB = 0, RegX = 0, RegResult = 0, RegPrev = 0;
    bool OperandPending = false;  // RegA waits for a second operand (a zero operand is an operand)
    bool HaveX = false;           // RegX was taken for the tape by this key
    int PendingOp = 0;
    int LastKey = 0;
    bool EntryActive = false;
    bool DecimalPointSeen = false;
    bool ExpMode = false;
    int ResultWritten = 0;
    bool InverseOn = false;
    bool EvaluatedInverse = false;  // the Inv shift as the last evaluation used it
    int TapeNote = 0;
    int LastKeyTag = 0;
    int ReadoutError = 0;
    bool EntryCleared = false;  // CE or Backspace emptied the entry of a pending operation

    // base state
    QString BaseResult, BaseOperator, pendingHexOp_;
    int32_t HexAccumulator = 0, HexOperand = 0;
    QString LogicOperand1, LogicOperand2;

    TapeModel& tape_;
};
