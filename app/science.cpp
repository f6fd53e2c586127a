// Science side panels: astronomy and physics data, the formula-sheet list and the fourteen
// personal slots, rolled down over the toolbar column; and the slots' settings panel.
#include "app/MainCalc.h"
#include "app/core/sheets.h"
#include "app/core/numtext.h"
#include "app/core/reftable.h"

namespace {
// Height of a closed side panel. CloseRefPanels shrinks the astronomy, physics and personal panels
// back to it.
constexpr int kRolledUp = 12;
// Height that rollDown grows a side panel to.
constexpr int kRolledDown = 322;
constexpr TColor kMoneyGreen = 0xC0DCC0;
constexpr TColor kBtnShadow = clr::Gray;

// Leaves a running timer alone: QTimer::start on an active timer would restart its interval.
void switchOn(QTimer* t)
{
    if (!t->isActive()) t->start();
}
}  // namespace

void TMainCalc1::setupScience()
{
    // One row per side panel. The heading and close members are filled through the pointers, so
    // the loop creates the widgets straight into TMainCalc1's members.
    struct SideDef {
        VclPanel* panel;
        RefPanel kind;
        TColor colour;
        VclLabel** heading;
        const char* headingName;
        const char* headingText;
        TColor headingColour;
        VclButton** close;
        const char* closeName;
    };
    const SideDef sides[] = {
        {AstronomyPanel, RefPanel::Astronomy, kBtnShadow, &Label4, "Label4", "Astronomy Data", clr::Aqua, &AstroCloseButt, "AstroCloseButt"},
        {PhysicsPanel, RefPanel::Physics, kBtnShadow, &Label5, "Label5", " Physics Data", clr::Aqua, &PhysCloseButt, "PhysCloseButt"},
        {PersonalPanel, RefPanel::Personal, clr::Navy, &Label6, "Label6", "Personal Data", clr::Lime, &PersCloseButt, "PersCloseButt"},
        {FormulaPanel, RefPanel::Formula, kBtnShadow, &Label11, "Label11", " Formula Data", clr::Aqua, &Button1, "Button1"},
    };
    for (const SideDef& s : sides) {
        s.panel->setColor(s.colour);
        *s.heading = new VclLabel(s.panel, s.headingName, s.headingText);
        (*s.heading)->setTransparent(true);
        (*s.heading)->setFontColor(s.headingColour);
        (*s.heading)->setFont(refEntryFont(true));
        (*s.heading)->setGeometry(5, 3, 100, 17);
        *s.close = new VclButton(s.panel, s.closeName, "Close");
        (*s.close)->setFont(refEntryFont());
        (*s.close)->setGeometry(106, 2, 38, 19);
        // Every close button, Button1 of the formula panel included, runs AstroCloseButtClick,
        // which hides all four side panels at once.
        connect(*s.close, &QPushButton::clicked, this, [this] { AstroCloseButtClick(); });

        // Personal slots react to the press and its button, so a non-left press can open the
        // settings panel. The other entries insert their value on click. createRefEntry already
        // gives every entry its hover.
        for (const RefEntry* e : refEntriesOf(s.kind)) {
            VclLabel* entry = createRefEntry(s.panel, *e, clr::BtnFace);
            if (s.kind == RefPanel::Personal)
                entry->onMouseDown = [this, entry](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
                    PersonalInsertHelp(entry, b);
                };
            else
                entry->onClick = [this, entry] { InsertHelp(entry); };
        }
    }

    // Child of Panel1 and hidden until a non-left press on a personal slot shows it.
    PersonalSettingsPanel = new VclPanel(Panel1, "PersonalSettingsPanel");
    PersonalSettingsPanel->setColor(kMoneyGreen);
    PersonalSettingsPanel->setGeometry(164, 12, 309, 85);
    PersonalSettingsPanel->hide();
    Label7 = new VclLabel(PersonalSettingsPanel, "Label7", "Change personal settings");
    Label7->setTransparent(true);
    Label7->setFont(refEntryFont(true));
    Label7->setGeometry(8, 4, 200, 16);
    Label8 = new VclLabel(PersonalSettingsPanel, "Label8", "New title");
    Label8->setTransparent(true);
    Label8->setGeometry(8, 26, 60, 16);
    Label9 = new VclLabel(PersonalSettingsPanel, "Label9", "New value");
    Label9->setTransparent(true);
    Label9->setGeometry(8, 54, 60, 16);
    NewTitleEdit = new QLineEdit("Empty", PersonalSettingsPanel);
    NewTitleEdit->setObjectName("NewTitleEdit");
    NewTitleEdit->setGeometry(70, 24, 150, 21);
    NewValueEdit = new QLineEdit("0", PersonalSettingsPanel);
    NewValueEdit->setObjectName("NewValueEdit");
    NewValueEdit->setGeometry(70, 52, 150, 21);
    PersonalUpdateButt = new VclButton(PersonalSettingsPanel, "PersonalUpdateButt", "Update");
    PersonalUpdateButt->setGeometry(228, 23, 72, 23);
    PersonalCloseButt = new VclButton(PersonalSettingsPanel, "PersonalCloseButt", "Close");
    PersonalCloseButt->setGeometry(228, 51, 72, 23);
    connect(PersonalUpdateButt, &QPushButton::clicked, this, [this] { PersonalUpdateButtClick(); });
    connect(PersonalCloseButt, &QPushButton::clicked, this, [this] { PersonalCloseButtClick(); });

    connect(menuItem("Astronomy1"), &QAction::triggered, this, [this] { Astronomy1Click(); });
    connect(menuItem("Physics1"), &QAction::triggered, this, [this] { Physics1Click(); });
    connect(menuItem("Personal1"), &QAction::triggered, this, [this] { Personal1Click(); });
    connect(menuItem("Formulas1"), &QAction::triggered, this, [this] { Formulas1Click(); });
}

namespace {
// The pen and fill labels, swatches and thumbnail lie under an open side panel.
void showSideControls(TMainCalc1* m, bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(m->Label2), static_cast<QWidget*>(m->Label3),
                       static_cast<QWidget*>(m->PenColr), static_cast<QWidget*>(m->FillColr),
                       static_cast<QWidget*>(m->Image2)})
        w->setVisible(visible);
}

// Grows in 2-pixel steps, then sets the exact height. From 12 it goes 12, 14 … 322. From an odd 13
// it would stop at 323 and be trimmed to 322. A panel already 322 or taller skips the loop and is
// set to 322.
void rollDown(VclPanel* panel)
{
    panel->show();
    panel->raise();
    while (panel->height() < kRolledDown) panel->resize(panel->width(), panel->height() + 2);
    panel->resize(panel->width(), kRolledDown);
}

void toggleSidePanel(TMainCalc1* m, VclPanel* panel)
{
    // The panel is placed again on every toggle, so it follows CalcPanel2 wherever that is.
    panel->move(m->CalcPanel2->x() + 2, m->CalcPanel2->y() + 5);
    if (!panel->isHidden()) {
        showSideControls(m, true);
        panel->hide();
        return;
    }
    // Also hides this panel and resets it to kRolledUp, so the roll starts from 12.
    m->CloseRefPanels();
    showSideControls(m, false);
    rollDown(panel);
}
}  // namespace

void TMainCalc1::Astronomy1Click() { toggleSidePanel(this, AstronomyPanel); }

void TMainCalc1::Physics1Click() { toggleSidePanel(this, PhysicsPanel); }

void TMainCalc1::Personal1Click() { toggleSidePanel(this, PersonalPanel); }

// Works like toggleSidePanel but also switches to the formula screen and back.
void TMainCalc1::Formulas1Click()
{
    FormulaPanel->move(CalcPanel2->x() + 2, CalcPanel2->y() + 5);
    if (!FormulaPanel->isHidden()) {
        // Closing through the menu leaves Timer1 as the screen returned to sets it.
        showSideControls(this, true);
        FormulaPanel->hide();
        // Returns to the mode saved when the sheets were opened.
        ActiveScreen = ModeBeforeFormulas;
        ApplyScreenMode();
        IdleCountdown = IdleReload;
        return;
    }
    CloseRefPanels();
    // Saved before switching so that closing, here or in CloseRefPanels or AstroCloseButtClick,
    // can return to it.
    ModeBeforeFormulas = ActiveScreen;
    ActiveScreen = FormulaScreen;
    // For FormulaScreen this call enables Timer1 and sets the countdown to 3. The next two steps
    // override both, so they must come after it.
    ApplyScreenMode();
    IdleCountdown = IdleReload;
    // No idle countdown and no orbit animation while the sheets are read.
    setTimerEnabled(Timer1, false);
    showSideControls(this, false);
    AstronomyPanel->hide();
    rollDown(FormulaPanel);
    // The background is filled before the prompt is drawn on it.
    FillImage(Picture2, sheets::FormulaBackground);
    DrawFormulaPrompt();
}

void TMainCalc1::CloseRefPanels()
{
    // A visible Picture2 means the formula screen is up.
    if (!Picture2->isHidden()) {  // leave the formula screen first
        ActiveScreen = ModeBeforeFormulas;
        ApplyScreenMode();
        IdleCountdown = IdleReload;
        Picture2->hide();
        // Opening the sheets turned Timer1 off, so it is switched back on here.
        switchOn(Timer1);
    }
    for (VclPanel* p : {PersonalSettingsPanel, PersonalPanel, AstronomyPanel, PhysicsPanel, FormulaPanel}) p->hide();
    // The formula panel keeps its height: it opens at full height from then on.
    for (VclPanel* p : {PersonalPanel, AstronomyPanel, PhysicsPanel}) p->resize(p->width(), kRolledUp);
}

// Restores ModeBeforeFormulas whichever panel was closed. That is the mode saved at the last
// opening of the formula sheets.
void TMainCalc1::AstroCloseButtClick()
{
    ActiveScreen = ModeBeforeFormulas;
    ApplyScreenMode();
    IdleCountdown = IdleReload;
    switchOn(Timer1);
    showSideControls(this, true);
    for (VclPanel* p : {AstronomyPanel, PhysicsPanel, PersonalPanel, FormulaPanel}) p->hide();
    RedrawAllShapes();
}

// Slot tags start at 601: tag 605 is index 4. HoverTag is set even when the tag is out of range.
void TMainCalc1::PersonalInsertHelp(VclLabel* slot, Qt::MouseButton button)
{
    HoverTag = slot->Tag;
    const int index = slot->Tag - 601;
    if (index < 0 || index >= PersonalSlotCount) return;
    if (button == Qt::LeftButton) {
        ReadOut->setText(floatToText(PersonalValues[index]));
        return;
    }
    // A blank slot offers the readout for storing.
    NewTitleEdit->setText(slot->text());
    // A stored value of exactly zero counts as blank.
    NewValueEdit->setText(PersonalValues[index] != 0 ? floatToText(PersonalValues[index]) : ReadOut->text());
    // Remembered for PersonalUpdateButtClick, which may run after other slots have been hovered.
    EditedPersonalSlot = slot->Tag;
    PersonalSettingsPanel->show();
    PersonalSettingsPanel->raise();
}

void TMainCalc1::PersonalUpdateButtClick()
{
    // An emptied value field stores zero.
    if (NewValueEdit->text().isEmpty()) NewValueEdit->setText("0");
    const QString valueText = NewValueEdit->text();
    // Read the value first: a text that is not a finite number changes nothing.
    const std::optional<double> value = textToFloat(valueText);
    if (!value) {
        platform.errorBox(notAFloatMessage(valueText));
        return;
    }
    // Only the exact text "0" clears the title. "0.0" stores zero but keeps the title.
    if (valueText == "0") NewTitleEdit->setText("");  // a zero value clears the title
    const int index = EditedPersonalSlot - 601;
    if (index < 0 || index >= PersonalSlotCount) return;
    setPersonalTitle(index, NewTitleEdit->text());
    // The tooltip keeps the text as typed, while the slot holds the parsed number.
    setPersonalHint(index, valueText);
    PersonalValues[index] = *value;
    PersonalSettingsPanel->hide();
}

void TMainCalc1::PersonalCloseButtClick() { PersonalSettingsPanel->hide(); }

VclLabel* TMainCalc1::personalSlot(int index) const
{
    // Returns null for an index out of range, or when refCell has no label under that tag. The
    // accessors below then read empty or do nothing.
    return (index >= 0 && index < PersonalSlotCount) ? refCell(601 + index) : nullptr;
}

QString TMainCalc1::personalTitle(int index) const
{
    const VclLabel* slot = personalSlot(index);
    return slot ? slot->text() : QString();
}

void TMainCalc1::setPersonalTitle(int index, const QString& title)
{
    if (VclLabel* slot = personalSlot(index)) slot->setText(title);
}

QString TMainCalc1::personalHint(int index) const
{
    const VclLabel* slot = personalSlot(index);
    return slot ? slot->toolTip() : QString();
}

void TMainCalc1::setPersonalHint(int index, const QString& hint)
{
    if (VclLabel* slot = personalSlot(index)) slot->setToolTip(hint);
}

double TMainCalc1::personalValue(int index) const
{
    return (index >= 0 && index < PersonalSlotCount) ? PersonalValues[index] : 0.0;
}

void TMainCalc1::setPersonalValue(int index, double value)
{
    if (index >= 0 && index < PersonalSlotCount) PersonalValues[index] = value;
}
