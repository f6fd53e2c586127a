#pragma once
// The calculator without its widgets: registers, pending operation, entry state, number base,
// memories and the tape text. The window copies the readout in before a key and shows what
// the engine leaves behind (readout, colour, message line, tape, beeps and message boxes).
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/colors.h"

// An error no handler catches: the window raises it to the default error box after it has
// shown whatever the key had done up to that point.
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

class CalcEngine {
public:
    CalcEngine();

    // ---- keys
    void CalcButt(int tag, bool viaOperator = false);
    void MultButt() { operatorButton("X", calckey::Mult); }
    void DivButt() { operatorButton("/", calckey::Div); }
    void PlusButt() { operatorButton("+", calckey::Plus); }
    void NegButt() { operatorButton("-", calckey::Minus); }
    void ProcessKey(int key);
    // A typed character (Backspace 8, Enter 13); false leaves it to the edit field.
    bool ReadOutKeyPress(QChar key);
    void CEButtClick();
    void CLRButtClick();
    void MemoryStore(int n);   // n = 1..4
    void MemoryRecall(int n);
    bool ValidateReadout();    // true when the readout passed
    void ReadOutChange() { ReadoutColor = calccolor::Normal; }

    // ---- number bases
    void SwitchBase(int base);
    void EnterBaseDigit(int key);
    void CalcFunct();          // the "=" of the hexadecimal and binary keypads
    void ApplyHexOperator();
    void LogicKey(const QString& op);  // "AND", "OR", "XOR", "NOR"
    QString HexToDecimal();            // of the readout; also left in BaseResult
    QString BinaryToDecimal();
    QString DecimalToHex();

    static QString IntToBinary(uint32_t value, int bits);
    static int32_t HexToInt(const QString& text);
    static int32_t BinaryToInt(const QString& text);
    static QChar FirstChar(const QString& s) { return s.isEmpty() ? QChar() : s[0]; }
    // tan x as sin x / cos x, x in radians, unguarded (near a quarter turn it gives the
    // large value the division gives).
    static long double Tangent(long double x);

    // ---- tape
    void SetTape(const QString& text);
    const QString& Tape() const { return tape_; }
    // How much of the tape stayed as it was since the last call of takeTapeChange, and
    // whether the part cut off held a line break (then the memo must be rebuilt).
    struct TapeChange {
        int kept;
        bool rebuild;
    };
    TapeChange takeTapeChange();

    // ---- what the window shows
    QString Readout = "0";
    TColor ReadoutColor = calccolor::Normal;
    QString Info;              // the message line, valid when InfoChanged
    bool InfoChanged = false;
    QStringList Effects;       // "beep" and "message:<text>", in order; the window drains them
    enum Focus { FocusNone, FocusCaretEnd, FocusFirstChar, FocusAll, FocusChar };
    Focus FocusRequest = FocusNone;
    int FocusPos = 0;          // the character for FocusChar
    QString Memory[4] = {"0", "0", "0", "0"};
    bool MemoryLit[4] = {false, false, false, false};  // store and recall keys coloured

    // ---- registers and flags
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
    bool EntryCleared = false;    // CE or Backspace emptied the entry of a pending operation

    // ---- base state
    int CalcBase = DecimalBase;
    QString BaseResult, BaseOperator, PendingHexOp;
    int32_t HexAccumulator = 0, HexOperand = 0;
    QString LogicOperand1, LogicOperand2;
    int LogicOperandLength = 0;


private:
    enum EvalStatus { EvalDone, EvalCaught, EvalDomain };
    void operatorButton(const char* op, int key);
    EvalStatus EvaluatePending();
    void WriteTapeLine();
    void ReplaceOperator(int key, double readoutValue);
    void ShowCalcError(const QString& kind, double a, double b);
    void finish();
    void keepPendingOperand();
    void finishWithoutTape();
    void showResult();
    void calculatorError();
    void domainError();
    void startHexOperation(const QString& op);
    void setReadout(const QString& text);
    void setInfo(const QString& text);
    void beep() { Effects << "beep"; }
    double readoutValue() const;
    void appendTape(const QString& text);
    void dropUnfinishedLine();

    QString tape_;
    int tapeKept_ = 0;
    bool tapeRebuild_ = false;
};
