/*
 * Builds the calculator keypad from keyTable and routes key presses through calcEngine.
 * setupKeypad makes one button per entry on CalcPanel, with a picture or a text fallback, and
 * connects it by role. ArrangeKeypad then shows, hides, enables or disables each key from its mode
 * string for the current base. pressCalc sends the engine a snapshot of readout, colour, memories
 * and base, and showCalc applies the outcome: readout, colours, memory slots, tape, a base change
 * that re-arranges the keypad, and then the engine's effects in order. Every lookup by name
 * depends on setupKeypad having created the keys first.
 */
#include <QApplication>
#include <QImage>

#include "app/MainCalc.h"
#include "platform/pictures.h"
#include "platform/application.h"

namespace {
// What a key does when clicked; keys of other concerns are connected in their own set-up.
enum class Role { Calc, Mult, Div, Plus, Neg, HexEquals, And, Or, Xor, Nor, Other };

struct KeyDef {
    const char* name;
    const char* caption;
    // Passed to CalcButt as the key code. Tags repeat across the table: 10 belongs to the point, A
    // and all four logic keys, but the logic keys' handlers are never given it.
    int tag;
    int x, y, w, h;
    const char* glyph;  // picture under BmpFiles/, or none
    const char* hint;
    Role role;
    // For example, "eed" is enabled in decimal and hexadecimal but disabled in binary, while "heh"
    // shows the key only in hexadecimal.
    const char* modes;  // decimal, hexadecimal, binary: 'e' enabled, 'd' disabled, 'h' hidden
};

// Columns are 36 pixels apart, a 33-wide key plus a 3-pixel gap, and rows are 27 apart. The tall
// ButtHEquals therefore spans 112 + 33 - 4 = 141 pixels across all four columns, and 167 + 25 -
// 139 = 53 pixels over two rows.
constexpr int C0 = 4, C1 = 40, C2 = 76, C3 = 112;
constexpr int W = 33, H = 25, GW = 32;  // picture keys are a pixel narrower

// The keypad as laid out; the mode keys come last so they lie over the keys they cover.
const KeyDef keyTable[] = {
    {"Butt1", "1", 1, C0, 4, W, H, nullptr, nullptr, Role::Calc, "eee"},
    {"Butt2", "2", 2, C1, 4, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"Butt3", "3", 3, C2, 4, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"XMultButt", "x", 12, C3, 4, W, H, nullptr, nullptr, Role::Mult, "eee"},
    {"Butt4", "4", 4, C0, 31, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"Butt5", "5", 5, C1, 31, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"Butt6", "6", 6, C2, 31, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"XDivButt", nullptr, 13, C3, 31, GW, H, "KeyDivide.bmp", nullptr, Role::Div, "eee"},
    {"Butt7", "7", 7, C0, 58, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"Butt8", "8", 8, C1, 58, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"Butt9", "9", 9, C2, 58, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"XPlusButt", "+", 14, C3, 58, W, H, nullptr, nullptr, Role::Plus, "eee"},
    {"Butt0", "0", 0, C0, 85, W, H, nullptr, nullptr, Role::Calc, "eee"},
    {"Buttdot", nullptr, 10, C1, 85, GW, H, "KeyPoint.bmp", nullptr, Role::Calc, "eed"},
    {"Buttequals", "=", 11, C2, 85, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"XNegButt", "-", 15, C3, 85, W, H, nullptr, nullptr, Role::Neg, "eee"},
    {"ButtInv", "Inv", 16, C0, 112, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"ButtSin", "Sin", 17, C1, 112, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"ButtCos", "Cos", 18, C2, 112, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"ButtTan", "Tan", 19, C3, 112, W, H, nullptr, nullptr, Role::Calc, "eed"},
    {"SqrtButt", nullptr, 20, C0, 139, GW, H, "KeySqrt.bmp", "Return square root of readout", Role::Calc, "eee"},
    {"nSqrtButt", nullptr, 21, C1, 139, GW, H, "KeyRoot.bmp", "Square root readout to the power n", Role::Calc, "eee"},
    {"BitBtn36", nullptr, 22, C2, 139, GW, H, "KeySquare.bmp", "Readout squared", Role::Calc, "eee"},
    {"BitBtn37", nullptr, 23, C3, 139, GW, H, "KeyPower.bmp", "Readout squared to the power of n", Role::Calc, "eee"},
    {"BitBtn38", "Log", 24, C0, 167, W, H, nullptr, "Returns log of readout(X)", Role::Calc, "eee"},
    {"ExpButt", "Exp", 25, C1, 167, W, H, nullptr, "Adds 'E-' to the readout", Role::Calc, "eee"},
    {"BitBtn39", "1/x", 26, C2, 167, W, H, nullptr, "1 / readout", Role::Calc, "eee"},
    {"BitBtn40", "+/-", 27, C3, 167, W, H, nullptr, "Negates number or toggle E- to E+", Role::Calc, "eee"},
    {"ButtLn", "Ln", 28, C0, 194, W, H, nullptr, "Logarithm natural base e = 2.718282", Role::Calc, "edd"},
    {"ButtPercent", "%", 29, C1, 194, W, H, nullptr, "Readout in percentage", Role::Calc, "edd"},
    {"ButtPi", "Pi", 30, C2, 194, W, H, nullptr, "Returns Pi (3.14159)", Role::Calc, "edd"},
    {"ButtBS", "BS", 31, C3, 194, W, H, nullptr, "Backspace readout", Role::Calc, "eee"},
    {"MR1Butt", "MR1", 0, C0, 221, W, H, nullptr, "0", Role::Other, "eee"},
    {"MR2Butt", "MR2", 0, C1, 221, W, H, nullptr, "0", Role::Other, "eee"},
    {"MR3Butt", "MR3", 0, C2, 221, W, H, nullptr, "0", Role::Other, "eee"},
    {"MR4Butt", "MR4", 0, C3, 221, W, H, nullptr, "0", Role::Other, "eee"},
    {"Mem1Butt", "MS1", 0, C0, 248, W, H, nullptr, "0", Role::Other, "eee"},
    {"Mem2Butt", "MS2", 0, C1, 248, W, H, nullptr, "0", Role::Other, "eee"},
    {"Mem3Butt", "MS3", 0, C2, 248, W, H, nullptr, "0", Role::Other, "eee"},
    {"Mem4Butt", "MS4", 0, C3, 248, W, H, nullptr, "0", Role::Other, "eee"},
    {"CLSButt", "CLS", 0, C0, 275, W, H, nullptr, nullptr, Role::Other, "eee"},
    {"PlanetButt", "Orbit", 0, C1, 275, W, H, nullptr, nullptr, Role::Other, "eee"},
    {"CEButt", "CE", 0, C2, 275, W, H, nullptr, nullptr, Role::Other, "eee"},
    {"CLRButt", "CLR", 0, C3, 275, W, H, nullptr, nullptr, Role::Other, "eee"},
    // Hexadecimal digits over the point, "=", Inv and the trigonometric keys.
    {"ButtA", "A", 10, C1, 85, W, H, nullptr, nullptr, Role::Calc, "heh"},
    {"ButtB", "B", 11, C2, 85, W, H, nullptr, nullptr, Role::Calc, "heh"},
    {"ButtC", "C", 12, C0, 112, W, H, nullptr, nullptr, Role::Calc, "heh"},
    {"ButtD", "D", 13, C1, 112, W, H, nullptr, nullptr, Role::Calc, "heh"},
    {"ButtE", "E", 14, C2, 112, W, H, nullptr, nullptr, Role::Calc, "heh"},
    {"ButtF", "F", 15, C3, 112, W, H, nullptr, nullptr, Role::Calc, "heh"},
    // One tall "=" over both function rows, and the logic keys over the operators.
    {"ButtHEquals", "=", 11, C0, 139, 141, 53, nullptr, nullptr, Role::HexEquals, "hee"},
    {"ButtAnd", "And", 10, C3, 4, W, H, nullptr, nullptr, Role::And, "hhe"},
    {"ButtOr", "OR", 10, C3, 31, W, H, nullptr, nullptr, Role::Or, "hhe"},
    {"ButtXor", "Xor", 10, C3, 58, W, H, nullptr, nullptr, Role::Xor, "hhe"},
    {"ButtNor", "Nor", 10, C3, 85, W, H, nullptr, nullptr, Role::Nor, "hhe"},
};

// What a picture key shows when its picture is missing.
QString glyphFallback(const QString& glyph)
{
    if (glyph == "KeyDivide.bmp") return QString(QChar(0x00F7));
    if (glyph == "KeyPoint.bmp") return ".";
    if (glyph == "KeySqrt.bmp") return QString(QChar(0x221A)) + "x";
    if (glyph == "KeyRoot.bmp") return QString("n") + QChar(0x221A) + "x";
    if (glyph == "KeySquare.bmp") return QString("x") + QChar(0x00B2);
    // The only picture in the table not named above is KeyPower.bmp, which gets x with a
    // superscript n.
    return QString("x") + QChar(0x207F);
}

}  // namespace

// A key's font colour, while a disabled key keeps the greyed text of disabled keys.
void TMainCalc1::setKeyFontColor(VclButton* b, TColor c)
{
    // Skips only when the colour already matches and a palette has been set on the key, so the
    // first call always applies.
    if (b->fontColor() == c && b->testAttribute(Qt::WA_SetPalette)) return;
    b->setFontColor(c);
    QPalette p = b->palette();
    // The disabled text colour is put back from the application palette after the change, so a
    // disabled key keeps the grey text.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QApplication::palette(b).color(QPalette::Disabled, QPalette::ButtonText));
    b->setPalette(p);
}

void TMainCalc1::setupKeypad()
{
    for (const KeyDef& k : keyTable) {
        // Keys are created in table order as siblings, so the later mode keys stack above the keys
        // they share a place with.
        auto* b = new VclButton(CalcPanel, k.name, k.caption ? QString(k.caption) : QString(), k.tag);
        b->setGeometry(k.x, k.y, k.w, k.h);
        if (k.hint) b->setToolTip(k.hint);
        if (k.glyph) {
            // A picture that fails to load is replaced by a text caption.
            if (!b->loadGlyph(options.programFolder + "BmpFiles/" + k.glyph)) b->setText(glyphFallback(k.glyph));
        }
        switch (k.role) {
        // Only Calc keys pass the button itself, whose Tag becomes the key code; Other keys are
        // left unconnected here.
        case Role::Calc: connectHandler(b, &QPushButton::clicked, this, platform, [this, b] { CalcButt(b); }); break;
        case Role::Mult: connectHandler(b, &QPushButton::clicked, this, platform, [this] { MultButt(); }); break;
        case Role::Div: connectHandler(b, &QPushButton::clicked, this, platform, [this] { DivButt(); }); break;
        case Role::Plus: connectHandler(b, &QPushButton::clicked, this, platform, [this] { PlusButt(); }); break;
        case Role::Neg: connectHandler(b, &QPushButton::clicked, this, platform, [this] { NegButt(); }); break;
        case Role::HexEquals: connectHandler(b, &QPushButton::clicked, this, platform, [this] { CalcFunct(); }); break;
        case Role::And: connectHandler(b, &QPushButton::clicked, this, platform, [this] { AndButton(); }); break;
        case Role::Or: connectHandler(b, &QPushButton::clicked, this, platform, [this] { OrButt(); }); break;
        case Role::Xor: connectHandler(b, &QPushButton::clicked, this, platform, [this] { XorButt(); }); break;
        case Role::Nor: connectHandler(b, &QPushButton::clicked, this, platform, [this] { NorButt(); }); break;
        case Role::Other: break;
        }
    }
    // Looked up by name because the loop keeps no pointers, so these names must match the table.
    CLSButt = KeypadKey("CLSButt");
    PlanetButt = KeypadKey("PlanetButt");
    ButtInv = KeypadKey("ButtInv");
    ExpButt = KeypadKey("ExpButt");
    // ArrangeKeypad looks up every table key by name, so it must run after the loop has created
    // all of them.
    SetReadOutColor(calccolor::Normal);
    ArrangeKeypad(DecimalBase);
}

VclButton* TMainCalc1::KeypadKey(const QString& name) const
{
    // Searches direct children only, so a widget of the same name nested deeper in CalcPanel is
    // not found.
    return CalcPanel->findChild<VclButton*>(name, Qt::FindDirectChildrenOnly);
}

void TMainCalc1::ArrangeKeypad(int base)
{
    for (const KeyDef& k : keyTable) {
        VclButton* b = KeypadKey(k.name);
        // base picks the character: 0 for decimal, 1 for hexadecimal and 2 for binary, as the mode
        // strings are written. A hidden key is also disabled.
        const char state = k.modes[base];
        b->setVisible(state != 'h');
        b->setEnabled(state == 'e');
    }
}

void TMainCalc1::SetReadOutColor(TColor c)
{
    // The cache alone is not enough: until a palette has been set on the readout, the first call
    // applies even when the colour equals the cached one.
    if (c == readOutColor_ && ReadOut->testAttribute(Qt::WA_SetPalette)) return;
    readOutColor_ = c;
    QPalette p = ReadOut->palette();
    p.setColor(QPalette::Base, toQColor(c));
    ReadOut->setPalette(p);
}

void TMainCalc1::CalcButt(QObject* sender)
{
    // A sender that is not a VclButton is ignored.
    auto* key = qobject_cast<VclButton*>(sender);
    if (!key) return;
    // The key's Tag goes to the engine as the keypad code; for example, the point sends 10 and "="
    // sends 11.
    pressCalc({CalcPress::Keypad, key->Tag});
}

void TMainCalc1::MultButt() { pressCalc({CalcPress::Operator, calckey::Mult}); }
void TMainCalc1::DivButt() { pressCalc({CalcPress::Operator, calckey::Div}); }
void TMainCalc1::PlusButt() { pressCalc({CalcPress::Operator, calckey::Plus}); }
void TMainCalc1::NegButt() { pressCalc({CalcPress::Operator, calckey::Minus}); }
void TMainCalc1::ProcessKey(int key) { pressCalc({CalcPress::Process, key}); }

CalcOutcome TMainCalc1::pressCalc(const CalcPress& key)
{
    // The outcome is applied to the widgets before it is returned, so callers see the screen
    // already updated.
    CalcOutcome out = calcEngine.press(calcInput(), key);
    showCalc(out);
    return out;
}

CalcInput TMainCalc1::calcInput()
{
    CalcInput in;
    in.readout = ReadOut->text();
    in.readoutColor = readOutColor_;
    // Memory slots run from 1 to MemoryCount; a slot without its MR button keeps the snapshot's
    // default.
    for (int n = 1; n <= MemoryCount; ++n)
        if (MRButt[n - 1]) in.memories[n - 1] = MemoryText(n);
    in.base = CalcBase;
    // The key works on the tape as the memo shows it, edits and all.
    PushTapeEdit();
    return in;
}

void TMainCalc1::showCalc(const CalcOutcome& out)
{
    if (ReadOut->text() != out.readout) ReadOut->setText(out.readout);  // the change turns it white ...
    SetReadOutColor(out.readoutColor);                                  // ... before the key's own colour
    if (out.info) InfoLbl->setText(*out.info);
    // Inv and Exp are drawn in HighlightColor while their state is on, and in black otherwise.
    setKeyFontColor(ButtInv, out.inverseLit ? HighlightColor : clr::Black);
    setKeyFontColor(ExpButt, out.expLit ? HighlightColor : clr::Black);
    if (out.memory) {
        SetMemoryText(out.memory->slot, out.memory->text);
        SetMemoryLit(out.memory->slot, out.memory->lit);
    }
    showTape(out.tape);
    if (out.logicOperandLength) LogicOperandLength = *out.logicOperandLength;
    // A base change re-applies the mode strings, so the keypad follows a base switched by the
    // engine.
    if (CalcBase != out.base) {
        CalcBase = out.base;
        ArrangeKeypad(CalcBase);
    }
    // Effects run in the engine's order. An ErrorBox throws VclError, so any effects after it are
    // not run.
    for (const CalcEffect& e : out.effects) {
        switch (e.kind) {
        case CalcEffect::Focus:
            ReadOut->setFocus();
            switch (e.focus) {
            // CaretEnd puts the cursor after the last character, while Char selects the single
            // character at e.position.
            case CalcFocus::CaretEnd: ReadOut->setCursorPosition(ReadOut->text().size()); break;
            case CalcFocus::FirstChar: ReadOut->setSelection(0, 1); break;
            case CalcFocus::All: ReadOut->selectAll(); break;
            case CalcFocus::Char: ReadOut->setSelection(e.position, 1); break;
            }
            break;
        case CalcEffect::Beep: ErrorBeep(); break;
        case CalcEffect::MessageBox: platform.showMessage(e.text); break;
        case CalcEffect::ErrorBox: throw VclError{e.text};
        }
    }
}

// Tangent as sine over cosine, unguarded: the hyperbola plotter relies on the same.
double TMainCalc1::Tangent(double x) { return double(CalcEngine::Tangent(x)); }
