#include <QKeyEvent>

#include "app/calcstate.h"
#include "platform/application.h"

namespace {
// Hands the readout's typed keys to the calculator before the edit field sees them.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(QKeyEvent*)> f) : QObject(parent), handle(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        return e->type() == QEvent::KeyPress && handle(static_cast<QKeyEvent*>(e));
    }
    std::function<bool(QKeyEvent*)> handle;
};
}  // namespace

void TMainCalc1::setupMemories()
{
    for (int i = 0; i < 4; ++i) {
        MemButt[i] = KeypadKey(QString("Mem%1Butt").arg(i + 1));
        MRButt[i] = KeypadKey(QString("MR%1Butt").arg(i + 1));
        connect(MemButt[i], &QPushButton::clicked, this, [this, i] { runHandler(platform, [&] { MemoryStore(i + 1); }); });
        connect(MRButt[i], &QPushButton::clicked, this, [this, i] { runHandler(platform, [&] { MemoryRecall(i + 1); }); });
    }
    CEButt = KeypadKey("CEButt");
    CLRButt = KeypadKey("CLRButt");
    connect(CEButt, &QPushButton::clicked, this, [this] { runHandler(platform, [&] { CEButtClick(); }); });
    connect(CLRButt, &QPushButton::clicked, this, [this] { runHandler(platform, [&] { CLRButtClick(); }); });
    connect(ReadOut, &QLineEdit::textChanged, this, [this] { ReadOutChange(); });
    ReadOut->installEventFilter(new KeyFilter(this, [this](QKeyEvent* e) {
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            // The edit field keeps its own shortcuts and the editing keys without text; any other
            // key held with Ctrl or Alt is no readout character and types nothing.
            static const QKeySequence::StandardKey editKeys[] = {QKeySequence::Copy, QKeySequence::Cut,
                QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo};
            for (const QKeySequence::StandardKey k : editKeys)
                if (e->matches(k)) return false;
            return !e->text().isEmpty() && e->text()[0].isPrint();
        }
        QChar key;
        if (e->key() == Qt::Key_Backspace) key = QChar(8);
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) key = QChar(13);
        else if (!e->text().isEmpty() && e->text()[0].isPrint()) key = e->text()[0];
        else return false;
        // A key whose handling failed is spent, as it would have been had it worked.
        bool consumed = true;
        runHandler(platform, [&] { consumed = ReadOutKeyPress(key); });
        return consumed;
    }));
}

void TMainCalc1::CEButtClick() { runCalc([&] { calc().CEButtClick(); }); }
void TMainCalc1::CLRButtClick() { runCalc([&] { calc().CLRButtClick(); }); }
void TMainCalc1::MemoryStore(int n) { runCalc([&] { calc().MemoryStore(n); }); }
void TMainCalc1::MemoryRecall(int n) { runCalc([&] { calc().MemoryRecall(n); }); }

int TMainCalc1::ValidateReadout()
{
    runCalc([&] { calc().ValidateReadout(); });
    return calc().ReadoutError;
}

void TMainCalc1::ReadOutChange()
{
    // Whoever changed the text (typing, keypad, converter, reference panels), it turns white.
    calc().ReadOutChange();
    SetReadOutColor(calccolor::Normal);
}

bool TMainCalc1::ReadOutKeyPress(QChar key)
{
    bool consumed = false;
    runCalc([&] { consumed = calc().ReadOutKeyPress(key); });
    return consumed;
}

QString TMainCalc1::MemoryText(int n) const { return MRButt[n - 1]->toolTip(); }

void TMainCalc1::SetMemoryText(int n, const QString& text)
{
    if (MRButt[n - 1]->toolTip() == text && MemButt[n - 1]->toolTip() == text) return;
    MemButt[n - 1]->setToolTip(text);
    MRButt[n - 1]->setToolTip(text);
}

void TMainCalc1::SetMemoryLit(int n, bool lit)
{
    setKeyFontColor(MemButt[n - 1], lit ? calccolor::MemoryStored : clr::Black);
    setKeyFontColor(MRButt[n - 1], lit ? calccolor::MemoryRecall : clr::Black);
}
