/*
 * Screen modes and their display. A table indexed by ActiveScreen decides which picture area is
 * visible and how three File menu items are left. ApplyScreenMode applies the row for the current
 * ActiveScreen, and code in other files sets ActiveScreen before calling it. The Img button steps
 * through the modes, New clears whatever the current mode shows, and a floating set-up panel turns
 * screen help on or off or jumps to a mode.
 */
#include <QLabel>

#include "app/MainCalc.h"

namespace {
// What each screen mode shows and how it leaves the File menu: 1 enabled, 0 disabled,
// -1 unchanged.
struct ModeRow {
    // Pointer to member, compared against the live widget so only the row's area stays visible.
    ImageBox* TMainCalc1::*area;  // the picture area shown; null for the reference text
    int exportImage, saveGraphics, print;
};
// Indexed by ActiveScreen, so the rows must stay in the order of the mode values, StartScreen 0 to
// RefTextScreen 4.
const ModeRow modeTable[] = {
    {&TMainCalc1::Image1, 0, 0, 0},       // StartScreen
    {&TMainCalc1::Picture1, 1, 0, 1},     // FigureScreen
    {&TMainCalc1::Picture2, 1, 0, 0},     // FormulaScreen
    {&TMainCalc1::Picture11, 1, -1, 1},   // DrawingScreen
    {nullptr, -1, -1, -1},                // RefTextScreen
};

// A missing menu item or a state of -1 leaves the item as it is.
void setItem(QAction* item, int state)
{
    if (item && state >= 0) item->setEnabled(state == 1);
}

// Both arrays are indexed by ScreenPicturesOn, 0 or 1.
const char* const screenHelpCaption[] = {"Screen help is disabled", "Screen help is enabled"};
const char* const screenHelpGlyph[] = {"BmpFiles/Screen1.bmp", "BmpFiles/Screen.bmp"};
}  // namespace

void TMainCalc1::setupScreens()
{
    BitBtn25 = new VclButton(CalcPanel2, "BitBtn25", "Img");
    BitBtn25->setGeometry(76, 144, 33, 25);
    BitBtn25->setToolTip("Toggle through screens");
    connect(BitBtn25, &QPushButton::clicked, this, [this] { ImageChangeClick(); });

    connect(menuItem("New1"), &QAction::triggered, this, [this] { New1Click(); });
    connect(menuItem("Screensetup1"), &QAction::triggered, this, [this] { SetupScreen(); });

    // The screen set-up panel floats over the window while in use.
    ScreenPanel2 = new VclPanel(MainClient, "ScreenPanel2");
    ScreenPanel2->setGeometry(200, 50, 240, 230);
    auto* title = new QLabel("Setup Screen options", ScreenPanel2);
    title->setTextFormat(Qt::PlainText);
    title->setObjectName("ScreenPanel2Title");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(8, 8, 224, 18);
    title->setAlignment(Qt::AlignCenter);

    ScrnCheckBox1 = new QCheckBox(screenHelpCaption[1], ScreenPanel2);
    ScrnCheckBox1->setObjectName("ScrnCheckBox1");
    ScrnCheckBox1->setGeometry(16, 36, 210, 20);
    ScrnCheckBox1->setChecked(true);
    // toggled also fires when SetupScreen changes the check by code. ScrnCheckBox0 then writes
    // back the same value.
    connect(ScrnCheckBox1, &QCheckBox::toggled, this, [this] { ScrnCheckBox0(); });

    struct ModeBox {
        QCheckBox* TMainCalc1::*box;
        const char* name;
        void (TMainCalc1::*handler)();
    };
    const ModeBox modeBoxes[] = {
        {&TMainCalc1::ScrnCheckBox2, "ScrnCheckBox2", &TMainCalc1::SelScrnMode1},
        {&TMainCalc1::ScrnCheckBox3, "ScrnCheckBox3", &TMainCalc1::SelScrnMode2},
        {&TMainCalc1::ScrnCheckBox4, "ScrnCheckBox4", &TMainCalc1::SelScrnMode3},
        {&TMainCalc1::ScrnCheckBox5, "ScrnCheckBox5", &TMainCalc1::SelScrnMode4},
    };
    for (int i = 0; i < 4; ++i) {
        QCheckBox* box = new QCheckBox(QString("Select screen Mode %1").arg(i), ScreenPanel2);
        box->setObjectName(modeBoxes[i].name);
        box->setGeometry(16, 70 + 28 * i, 210, 20);
        this->*modeBoxes[i].box = box;
        // The handler is copied into the lambda because modeBoxes is a local array gone after
        // setup.
        const auto handler = modeBoxes[i].handler;
        connect(box, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
    }

    Button2 = new QPushButton("Close", ScreenPanel2);
    Button2->setObjectName("Button2");
    Button2->setGeometry(80, 190, 80, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { SoundCloseButtClick(); });
    ScreenPanel2->hide();
}

void TMainCalc1::ApplyScreenMode()
{
    // Runs before the range check, so it happens even for an unknown mode.
    if (PlanetButt) PlanetButt->setFontColor(0);
    // An unknown mode changes nothing else.
    if (ActiveScreen < StartScreen || ActiveScreen > RefTextScreen) return;
    const ModeRow& row = modeTable[ActiveScreen];
    // At most one area is visible. RefTextScreen has no area, so all four are hidden.
    for (ImageBox* area : {Image1, Picture1, Picture2, Picture11}) area->setVisible(row.area && this->*row.area == area);
    RefLabel->setVisible(ActiveScreen == RefTextScreen);
    // MemLabel is only shown here, never hidden.
    if (ActiveScreen == DrawingScreen) MemLabel->show();
    setItem(menuItem("SaveImageBitmap1"), row.exportImage);
    setItem(menuItem("SaveGraphicsFile1"), row.saveGraphics);
    setItem(menuItem("Printar"), row.print);
    if (ActiveScreen == FormulaScreen) {
        // The orbit animation starts at the next tick on Image1, under the formula sheet.
        setTimerEnabled(Timer1, true);
        IdleCountdown = 3;
    }
}

// Timer1 is off during the change and comes back on with a full countdown.
void TMainCalc1::ImageChangeClick()
{
    setTimerEnabled(Timer1, false);
    // Steps 0, 1, 3, 4 and round again: the formula screen is left out.
    ActiveScreen = ActiveScreen + 1;
    // Figure 1 + 1 gives 2, the formula screen, which jumps to 3, the drawing. Reference text 4 +
    // 1 gives 5, which wraps to 0.
    if (ActiveScreen == FormulaScreen) ActiveScreen = DrawingScreen;
    if (ActiveScreen > RefTextScreen) ActiveScreen = StartScreen;
    if (ActiveScreen == RefTextScreen) {
        Formula->setText("");
        ShowElectricalUnits();
    }
    ApplyScreenMode();
    IdleCountdown = IdleReload;
    setTimerEnabled(Timer1, true);
}

void TMainCalc1::New1Click()
{
    // The clearing keeps the drawing as the undo copy, in place of the one held: only when the
    // drawing is cleared already and unsaved work lives in that copy alone is anything lost.
    if (ActiveScreen == DrawingScreen && drawinglist::isEmptyDrawing(DrawingList) && menuItem("Undo1")->isEnabled() &&
        !drawinglist::isEmptyDrawing(Undo.UndoDrawing) &&
        !drawinglist::sameDrawing(Undo.UndoDrawing, DrawingBackup) && !ConfirmDrawingReplace("New"))
        return;
    InfoLbl->setText(QString::number(ActiveScreen));
    switch (ActiveScreen) {
    case StartScreen:
        ModeBeforeRefText = 0;
        ApplyScreenMode();
        // The pointer glyph: the one in the program folder wins over the toolbar folder's.
        for (const QString& glyph : {ProgramFolder + "BmpFiles/Pointer.bmp", ProgramFolder + "Pointer.bmp"}) {
            CheckFileExists(glyph);
            if (FileFound == 255) loadGlyphOf("BitBtn4", glyph);
        }
        break;
    case FigureScreen:
        FigureIndex = 0;
        ClockShowing = 0;
        ShowFigure();
        break;
    case FormulaScreen:
        break;
    case DrawingScreen:
        // The drawing is taken as the undo copy before DrawingList is emptied. Swapping these
        // would lose it.
        Undo.take(DrawingList, ShapeCount);
        FillImage(Picture11, BackgroundColor);
        ShapeCount = 0;
        ShowImagesTotal();
        DrawingList = drawinglist::emptyDrawing();
        menuItem("SaveGraphicsFile1")->setEnabled(false);
        // The undo copy just taken must be reachable, even after an earlier undo.
        menuItem("Undo1")->setEnabled(true);
        DrawAxisLabels();
        break;
    case RefTextScreen:
        LeaveRefText(StartScreen);
        break;
    default:
        break;
    }
}

void TMainCalc1::ToggleScreenPictures()
{
    // The shape editor is closed before the pictures are switched.
    if (!EditFrame->isHidden()) CloseShapeEditor();
    if (ScreenPicturesOn == 1) {
        PlaySoundFile(ProgramFolder + "SndFiles/Screenoff.wav");
        ScreenPicturesOn = 0;
        loadGlyphOf("BitBtn13", ProgramFolder + screenHelpGlyph[0]);
        // The timers come back on whatever the files.
        showStartPicture(QSize());
        Image1->hide();
        Image1->setEnabled(false);
        setTimerEnabled(Timer1, true);
        setTimerEnabled(Timer2, true);
        ApplyScreenMode();
    } else {
        PlaySoundFile(ProgramFolder + "SndFiles/Screenon.wav");
        ScreenPicturesOn = 1;
        loadGlyphOf("BitBtn13", ProgramFolder + screenHelpGlyph[1]);
    }
    // Focus returns to the text being typed when the text frame is open, otherwise to the readout.
    if (TextFrame && !TextFrame->isHidden() && AddText)
        AddText->setFocus();
    else
        ReadOut->setFocus();
}

void TMainCalc1::SetupScreen()
{
    // Only one floating panel is shown at a time.
    for (QWidget* other : {static_cast<QWidget*>(SoundPanel), static_cast<QWidget*>(DrawModePanel), static_cast<QWidget*>(TextEditPanel)})
        if (other) other->hide();
    ScreenPanel2->setGeometry(200, 50, 240, 230);
    ScreenPanel2->show();
    ScreenPanel2->raise();
    const bool on = ScreenPicturesOn == 1;
    ScrnCheckBox1->setChecked(on);
    ScrnCheckBox1->setText(screenHelpCaption[on ? 1 : 0]);
    // Unchecking by code runs the mode handlers, but takeCheck makes them return at once.
    for (QCheckBox* box : {ScrnCheckBox2, ScrnCheckBox3, ScrnCheckBox4, ScrnCheckBox5}) box->setChecked(false);
}

void TMainCalc1::ScrnCheckBox0()
{
    const int on = ScrnCheckBox1->isChecked() ? 1 : 0;
    ScreenPicturesOn = on;
    loadGlyphOf("BitBtn13", ProgramFolder + screenHelpGlyph[on]);
    ScrnCheckBox1->setText(screenHelpCaption[on]);
}

namespace {
// A mode box acts only on becoming checked; it is unchecked again at once.
bool takeCheck(QCheckBox* box, QWidget* panel)
{
    // setChecked(false) below emits toggled again and re-enters the handler. This test makes that
    // second call return false and do nothing.
    if (!box->isChecked()) return false;
    box->setChecked(false);
    panel->hide();
    return true;
}
}  // namespace

void TMainCalc1::SelScrnMode1()
{
    if (!takeCheck(ScrnCheckBox2, ScreenPanel2)) return;
    ActiveScreen = StartScreen;
    ApplyScreenMode();
}

void TMainCalc1::SelScrnMode2()
{
    if (takeCheck(ScrnCheckBox3, ScreenPanel2)) LeftArrowClick(ScreenPanel);
}

void TMainCalc1::SelScrnMode3()
{
    if (takeCheck(ScrnCheckBox4, ScreenPanel2)) ImageLeft_Click(ScreenPanel);
}

void TMainCalc1::SelScrnMode4()
{
    if (!takeCheck(ScrnCheckBox5, ScreenPanel2)) return;
    ActiveScreen = DrawingScreen;
    ApplyScreenMode();
}
