#pragma once
// The main window. One class, as the program has always had it; its methods live in files
// by concern (see the section headings), and each concern adds its own members in its section.
#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QHash>
#include <QSet>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "app/core/calc_engine.h"
#include "app/core/orbit_math.h"
#include "app/core/settings_codec.h"
#include "app/core/tape_model.h"
#include "app/core/textfile.h"
#include "drawing/core/measure.h"
#include "drawing/core/render_math.h"
#include "drawing/core/quadratic.h"
#include "drawing/core/shape_records.h"
#include "platform/colors.h"
#include "platform/filestore.h"
#include "platform/imagebox.h"
#include "platform/platform.h"
#include "platform/widgets.h"
#include "printing/core/date_formats.h"

class TCalcSplash1;
class TCalcConv;
class TCalcPrint1;
namespace intersect {
struct Outcome;
}

// How a window is built: the program folder and timer speeds (tests use a folder of their
// own and fast timers; the program always uses its own folder and the designed speeds).
struct MainOptions {
    QString programFolder;     // ends in "/"
    int timer1Interval = 50;   // ms
    int timer2Interval = 1000; // ms
    std::function<QDateTime()> clock;  // what the clock figure reads; empty: the system clock
};

enum ScreenMode { StartScreen = 0, FigureScreen = 1, FormulaScreen = 2, DrawingScreen = 3, RefTextScreen = 4 };

class TMainCalc1 : public QMainWindow {
    Q_OBJECT
public:
    TMainCalc1(Platform& platform, TCalcSplash1* splash, const MainOptions& options, QWidget* parent = nullptr);
    ~TMainCalc1() override;

    Platform& platform;
    MainOptions options;
    TCalcConv* CalcConv = nullptr;     // set by the main block after the converter exists
    TCalcPrint1* CalcPrint1 = nullptr; // set by the main block after the print window exists

    // ---------------------------------------------------------------- start-up and main window (app/mainwindow.cpp)
    void FormCreate();
    void CheckFileExists(const QString& fileName);
    void ErrorBeep();
    // Finds a menu item by its name ("New1", "Printar", ...).
    QAction* menuItem(const QString& name) const;

    // The designed outer size, and the client area that holds the designed layout (the
    // outer size less the single border, the caption and the menu line of the desktop the
    // window was laid out on).
    static constexpr int DesignWidth = 638, DesignHeight = 555;
    static constexpr int ClientWidth = 632, ClientHeight = 510;
    // Where the splash starts: 160 left of and 210 above the screen centre, not clamped.
    static QPoint splashPlace(const QSize& screen);
    // Switches a timer on or off as the toolkit's Enabled does: switching on a running
    // timer does not restart its interval.
    static void setTimerEnabled(QTimer* timer, bool on);

    QString ProgramFolder;
    const QString LineBreak = QStringLiteral("\r\n");
    int FileFound = 0;
    int SplashTicks = 60;
    TCalcSplash1* CalcSplash1 = nullptr;  // owned by the main window until start-up ends

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Trigonometric1 = nullptr;
    QMenu* Science1 = nullptr;
    QAction* Conversion2 = nullptr;
    QMenu* Help1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* TextEditor1 = nullptr;
    QMenu* CalcMode1 = nullptr;

    QWidget* MainClient = nullptr;       // the client area below the menu line
    VclPanel* Panel1 = nullptr;
    VclPanel* ScreenPanel = nullptr;
    VclPanel* CalcPanel = nullptr;       // keypad
    VclPanel* CalcPanel2 = nullptr;      // drawing toolbar
    VclPanel* StatusPanel = nullptr;
    ImageBox* Image1 = nullptr;          // start picture and animation
    ImageBox* Picture11 = nullptr;       // drawing canvas
    ImageBox* Picture1 = nullptr;        // figure carousel
    ImageBox* Picture2 = nullptr;        // formula sheets
    ImageBox* Image3 = nullptr;          // orbit pictures are loaded through it; hidden
    ImageBox* ViewerImage = nullptr;
    ImageBox* Image2 = nullptr;          // thumbnail
    VclLabel* RefLabel = nullptr;
    VclLabel* Clabel = nullptr;
    VclLabel* Formula = nullptr;
    VclLabel* TextLabel = nullptr;
    VclLabel* MemLabel = nullptr;        // canvas coordinates
    VclPanel* ViewerPanel = nullptr;
    QPlainTextEdit* TotalStrg = nullptr; // calculation tape
    QPlainTextEdit* TotalStrg2 = nullptr;// drawing prompt memo
    QLineEdit* ReadOut = nullptr;
    VclLabel* InfoLbl = nullptr;
    QTabBar* TabControl1 = nullptr;
    VclPanel* SolarSysPanel = nullptr;
    VclPanel* SolarMPanel = nullptr;
    VclPanel* Atomic1Panel = nullptr;
    VclPanel* Atomic2Panel = nullptr;
    VclPanel* GeneralPanel = nullptr;
    VclPanel* GeneralPanel2 = nullptr;
    VclPanel* EditFrame = nullptr;
    VclPanel* AstronomyPanel = nullptr;
    VclPanel* PhysicsPanel = nullptr;
    VclPanel* FormulaPanel = nullptr;
    VclPanel* PersonalPanel = nullptr;
    VclLabel* Label2 = nullptr;          // "PenColor"
    VclLabel* Label3 = nullptr;          // "FillColor"
    VclPanel* PenColr = nullptr;
    VclPanel* FillColr = nullptr;

    // ---------------------------------------------------------------- state shared across concerns
    // Declared once here because several concerns read and write it; each is owned (set up,
    // documented) by the concern named beside it.
    QByteArray DrawingList = drawinglist::emptyDrawing();  // drawing records; single-byte text (records)
    QByteArray DrawingBackup = drawinglist::emptyDrawing(); // the drawing as last saved/loaded/cleared (records)
    int ShapeCount = 0;               // records in DrawingList (records)
    int SelectedShape = 0;            // selected record number, 0 none (selection)
    int HoverLock = 0;                // 255 freezes the reference hover (reference)
    TColor SavedTextColor = 0;        // colour of the hovered reference cell (reference)
    int LastRefTag = 0;               // last reference entry hovered or clicked (reference)
    int IdleReload = 12000;           // idle countdown reload, ticks (orbit)
    int IdleCountdown = 12000;        // ticks until the orbit animation starts (orbit)
    int StartPictureWanted = 0;       // the start picture comes back at the next idle tick (orbit)
    int SoundOn = 1;                  // sound and beep switched on (exit/sound)
    int ScreenPicturesOn = 0;         // reference pictures shown (screens)
    int ExitAnswer = 0;               // 0 waiting, 128 yes, 255 no (exit)
    int CalcBase = 0;                 // 0 decimal, 1 hexadecimal, 2 binary (bases)
    int LogicOperandLength = 0;       // (bases)
    int FigureIndex = 0;              // figure of the carousel (carousel)
    int ClockShowing = 0;             // (carousel)
    int ModeBeforeRefText = 0;        // (electrical text)
    int ModeBeforeFormulas = 0;       // (science panels)
    QString LastDrawingFile;          // (files)
    TColor PenColor = NewShapeColours{}.PenColor;    // (toolbar)
    TColor FillColor = NewShapeColours{}.FillColor;  // (toolbar)
    int ClearedFlag = 1;              // the drawing was cleared since the last save (settings)

    // ---------------------------------------------------------------- calls between concerns
    // Each is defined in its owner's file.
    void ToggleSound();                       // app/exit.cpp
    void PlaySoundFile(const QString& file);  // app/exit.cpp
    void ToggleScreenPictures();              // app/screens.cpp
    double Tangent(double x);                 // app/keypad.cpp
    void RedrawAllShapes();                   // drawing/renderer.cpp
    void LoadDrawingFile(const QString& name);// drawing/files.cpp
    void ShowDrawingCanvas();                 // drawing/toolbar.cpp
    void ShowFigure();                        // drawing/carousel.cpp
    void LeftArrowClick(QObject* sender);     // drawing/carousel.cpp
    void CloseShapeEditor();                  // drawing/editor.cpp
    void CentreSolarView();                   // app/orbit.cpp
    void SoundCloseButtClick();               // app/exit.cpp: hides the sound and screen set-up panels
    void ShowElectricalUnits();               // app/electrical.cpp: fills RefLabel with the units page
    void ImageLeft_Click(QObject* sender);    // app/viewer.cpp
    void SelectShapeUnderMouse(int x, int y); // drawing/selection.cpp: a press on a handle dot

    // ---------------------------------------------------------------- set-up of each concern's widgets
    // Called once by the constructor, in this order, after the regions exist (buildWindow).
    void setupScreens();    // app/screens.cpp
    void setupKeypad();     // app/keypad.cpp
    void setupTape();       // app/tape.cpp
    void setupMemories();   // app/memories.cpp
    void setupBases();      // app/bases.cpp
    void setupReference();  // app/reference.cpp
    void setupScience();    // app/science.cpp
    void setupExit();       // app/exit.cpp
    void setupOrbit();      // app/orbit.cpp
    void setupViewer();     // app/viewer.cpp
    void setupRecords();    // drawing/records.cpp
    void setupToolbar();    // drawing/toolbar.cpp
    void setupTools();      // drawing/tools.cpp
    void setupRenderer();   // drawing/renderer.cpp
    void setupEditor();     // drawing/editor.cpp
    void setupFiles();      // drawing/files.cpp
    void setupCarousel();   // drawing/carousel.cpp

    // ---------------------------------------------------------------- screen modes and screen set-up (app/screens.cpp)
    void ApplyScreenMode();
    void ImageChangeClick();
    void New1Click();
    void SetupScreen();
    void ScrnCheckBox0();
    void SelScrnMode1();
    void SelScrnMode2();
    void SelScrnMode3();
    void SelScrnMode4();
    int ActiveScreen = StartScreen;
    VclButton* BitBtn25 = nullptr;       // "Img"
    VclPanel* ScreenPanel2 = nullptr;    // "Setup Screen options"
    QCheckBox* ScrnCheckBox1 = nullptr;
    QCheckBox* ScrnCheckBox2 = nullptr;
    QCheckBox* ScrnCheckBox3 = nullptr;
    QCheckBox* ScrnCheckBox4 = nullptr;
    QCheckBox* ScrnCheckBox5 = nullptr;
    QPushButton* Button2 = nullptr;      // "Close"

    // ---------------------------------------------------------------- settings and tape files (app/settings.cpp)
    void LoadSettings();
    void SaveSettings();
    QString ThumbnailPath;            // picture shown in the thumbnail Image2; settings line 13
    int SavedHitValue = 0;            // kept for settings line 8; the hit test sets it to 0
    bool SettingsSaveReported = false;// a failed save is told once per run
    bool TapeFileKept = false;        // the tape file was there but not read: the exit keeps it
    bool SettingsFileKept = false;    // the same for the settings file
    KeptLines SettingsAsRead;         // the settings lines as read, for the lines the exit
                                      // writes back unchanged
    bool KeptFilesTold = false;       // the files kept are told once per run
    // The readout as decimal text, whatever base is shown; the readout itself is left alone.
    QString DecimalReadoutText() const;

    // ---------------------------------------------------------------- calculator keypad and evaluator (app/keypad.cpp)
    // The calculator's registers, entry, hexadecimal and bit state and tape live in an engine
    // without widgets; each handler hands it one key with what the window shows (readout,
    // memories, number base) and shows the outcome.
    void CalcButt(QObject* sender);
    void MultButt();
    void DivButt();
    void PlusButt();
    void NegButt();
    void ProcessKey(int key);
    void ArrangeKeypad(int base);   // shows, hides and enables the keys of a number base
    VclButton* KeypadKey(const QString& name) const;
    TColor ReadOutColor() const { return readOutColor_; }
    void SetReadOutColor(TColor c);
    VclButton* CLSButt = nullptr;     // on the keypad; its click belongs to the drawing records
    VclButton* PlanetButt = nullptr;  // on the keypad; its click belongs to the orbit animation
    VclButton* ButtInv = nullptr;
    VclButton* ExpButt = nullptr;
    TColor HighlightColor = 24831;
    static void setKeyFontColor(VclButton* b, TColor c);  // a disabled key still shows greyed
    // One key through the engine; an error no handler catches goes on to the default error
    // box after what the key did is shown.
    CalcOutcome pressCalc(const CalcPress& key);
    CalcInput calcInput();
    void showCalc(const CalcOutcome& out);
    TapeModel tapeModel;              // the tape: the file's lines, those shown, this run's
    CalcEngine calcEngine{tapeModel};
    TColor readOutColor_ = 16777215;

    // ---------------------------------------------------------------- calculation tape (app/tape.cpp)
    // The memo TotalStrg shows tapeModel; the user's edits in it go to the model before
    // anything reads or changes the tape.
    void TotalStrg_Change();                // keeps the newest tape line in view
    QString TapeText();                     // the tape as CR LF text, the older lines aside
    QString TapeMemoText() const;           // the memo's text as typed, lines ended by CR LF
    static QPlainTextEdit* newTapeMemo(QWidget* parent);
    void SetTapeText(const QString& text);  // replaces the tape, as read from a file of no more
    void ClearTape();                       // "CLS": the tape and its older lines go
    void CompleteTapeMemo();                // the memo takes in every tape line still waiting
    void PushTapeEdit();                    // the tape takes the memo's text, when edited
    void ShowTapeAnew();                    // the memo shows what the tape changed
    void showTape(const TapeChange& change); // brings the memo up to the tape
    int tapeShownLength_ = 0;               // tape text length the memo shows
    bool tapeSyncing_ = false;
    bool memoEdited_ = false;               // the user changed the memo since the tape took it

    // ---------------------------------------------------------------- tape file (app/tapefile.cpp)
    void LoadTape(const QString& path, const QByteArray& tail, const FileHead& older);
    bool SaveTape(QString* error);          // false: not saved, the reason in `error`
    QString TapeStartNote() const;          // what the start tells of lines left unshown

    // ---------------------------------------------------------------- memories, readout check, keyboard (app/memories.cpp)
    void CEButtClick();
    void CLRButtClick();
    void Mem1ButtClick() { MemoryStore(1); }
    void Mem2ButtClick() { MemoryStore(2); }
    void Mem3ButtClick() { MemoryStore(3); }
    void Mem4ButtClick() { MemoryStore(4); }
    void MR1ButtClick() { MemoryRecall(1); }
    void MR2ButtClick() { MemoryRecall(2); }
    void MR3ButtClick() { MemoryRecall(3); }
    void MR4ButtClick() { MemoryRecall(4); }
    void MemoryStore(int n);
    void MemoryRecall(int n);
    int ValidateReadout();                  // ReadoutError: 0 passed, 255 refused
    void ReadOutChange();
    bool ReadOutKeyPress(QChar key);        // false leaves the key to the edit field
    // Memory n (1..4) as the settings file keeps it: the hint text of both its keys, which may
    // be a hexadecimal or binary text when it was stored in those bases.
    QString MemoryText(int n) const;
    void SetMemoryText(int n, const QString& text);
    void SetMemoryLit(int n, bool lit);     // store key orange, recall key blue; else black
    VclButton* MemButt[4] = {};             // Mem1Butt..Mem4Butt
    VclButton* MRButt[4] = {};              // MR1Butt..MR4Butt
    VclButton* CEButt = nullptr;
    VclButton* CLRButt = nullptr;

    // ---------------------------------------------------------------- number bases and bit logic (app/bases.cpp)
    void Decimal1Click();
    void Hexidecimal1Click();
    void Binary1Click();
    void EnterBaseDigit(int key);
    void CalcFunct();
    void AndButton();
    void OrButt();
    void XorButt();
    void NorButt();
    // The readout's text converted, the readout itself left alone.
    QString HexToDecimal();
    QString BinaryToDecimal();
    QString DecimalToHex();
    void switchBase(int base);

    // ---------------------------------------------------------------- reference sheets (app/reference.cpp)
    static constexpr int NoRefTag = -1;  // ShownRefTag before any entry was described
    void TabControl1Change(int index);
    void ShowHelp(VclLabel* sender);          // hover over any reference entry or personal slot
    void InsertHelp(VclLabel* sender);        // click on a reference entry
    void ErasePanelinfo();
    void SelectRefValue(int tag);
    void ShowRefInfo();
    void ShowRefPicture();
    void SetRefPicturePath(const QString& path);
    void ClearRefHighlight();
    void ReleaseHoverLock();
    void Picture2MouseMove();
    void Picture1MouseMove();
    void Image1MouseMove();
    void RefLabelMouseMove();
    VclLabel* refCell(int tag) const;         // the entry carrying this Tag, or nullptr
    // Builds the static text of one entry on its panel, hovering included; the caller binds its press.
    VclLabel* createRefEntry(QWidget* panel, const struct RefEntry& entry, TColor colour);
    // Draws formula sheet 401-414 on the formula screen; other tags draw nothing.
    void DrawFormulaSheet(int tag);           // app/formulas.cpp

    double RefValue = 0;                      // value of the entry last selected
    int CurrentRefTag = 0;                    // entry last selected
    int ShownRefTag = NoRefTag;               // entry whose description and picture were produced last
    VclLabel* HoverText = nullptr;            // entry highlighted last (StaticText96 at start)
    int HoverTag = 0;                         // entry or personal slot hovered or pressed last
    QString RefPicturePath;                   // "/CalcLibrary/..." while a picture is wanted
    double LightSpeed = 299792458.0;
    QHash<int, VclLabel*> RefCells;           // every entry by Tag
    QSet<QString> ReportedPictureFiles;       // pictures whose failed load was reported already

    // ---------------------------------------------------------------- science panels and personal slots (app/science.cpp)
    // PersonalSlotCount slots (app/core/settings_codec.h): tags 601-614, index = tag - 601
    void Astronomy1Click();
    void Physics1Click();
    void Personal1Click();
    void Formulas1Click();                    // opens or closes the formula panel and screen
    void CloseRefPanels();
    void AstroCloseButtClick();
    void PersonalInsertHelp(VclLabel* slot, Qt::MouseButton button);
    void PersonalUpdateButtClick();
    void PersonalCloseButtClick();
    // The slots as the settings file reads and writes them (index 0-13): caption (title),
    // hint (value text as last entered or loaded) and value.
    QString personalTitle(int index) const;
    void setPersonalTitle(int index, const QString& title);
    QString personalHint(int index) const;
    void setPersonalHint(int index, const QString& hint);
    double personalValue(int index) const;
    void setPersonalValue(int index, double value);
    VclLabel* personalSlot(int index) const;

    double PersonalValues[PersonalSlotCount] = {};
    int EditedPersonalSlot = 601;
    VclLabel* Label4 = nullptr;               // "Astronomy Data"
    VclLabel* Label5 = nullptr;               // " Physics Data"
    VclLabel* Label6 = nullptr;               // "Personal Data"
    VclLabel* Label11 = nullptr;              // " Formula Data"
    VclButton* AstroCloseButt = nullptr;
    VclButton* PhysCloseButt = nullptr;
    VclButton* PersCloseButt = nullptr;
    VclButton* Button1 = nullptr;             // the formula panel's "Close"
    VclPanel* PersonalSettingsPanel = nullptr;
    VclLabel* Label7 = nullptr;
    VclLabel* Label8 = nullptr;
    VclLabel* Label9 = nullptr;
    QLineEdit* NewTitleEdit = nullptr;
    QLineEdit* NewValueEdit = nullptr;
    VclButton* PersonalUpdateButt = nullptr;
    VclButton* PersonalCloseButt = nullptr;

    // ---------------------------------------------------------------- physics formula sheets (app/formulas.cpp)
    void DrawFormulaPrompt();
    void SymbolTextOut(int x, int y, const QString& text);  // on Picture2, in the face "Symbol"
    void DrawArrowheads(int x, int y, double angle, int count);  // on Picture2

    // ---------------------------------------------------------------- electrical reference text (app/electrical.cpp)
    void setupElectrical();
    void ElectroPower1Click();
    void ToggleRefText();
    // Leaves the units page for a screen mode: the drawing canvas in view, Timer1 running.
    void LeaveRefText(int mode);

    // ---------------------------------------------------------------- trigonometric sheets (app/trig.cpp)
    void setupTrig();
    void Angles1Click();
    void Area1Click();
    void BasicIdentities1Click();
    void DoubleAngle1Click();
    void HeronsFormula1Click();
    void LawOfCosines1Click();
    void LawOfSines1Click();
    void LawOfTan1Click();
    void MollweidesFormula1Click();
    void NewtonsFormula1Click();
    void ProductToSum1Click();
    void PythagoreanIndentities1Click();
    void RadiusOfCircumscribed1Click();
    void RadiusOfInscribed1Click();
    void RightTriangleDefinition1Click();
    void SumAndDifference1Click();
    void SumToProduct1Click();
    void SymmetryProperties1Click();
    void TriangleSides1Click();
    void ShowTrigSheet(const QString& menuItem);  // the sheet of that Trigonometric item
    void PrepareTrigSheet();
    void ShowFigureScreen();
    void DrawGeneralTriangle();
    void DrawRightTriangle();
    void DrawArcDots(int x, int y, int radius, int fromAngle, int toAngle);  // on Picture1
    void DrawCircumscribedCircle();
    void DrawInscribedCircle();
    void ShowTrigTitle(int number);

    // ---------------------------------------------------------------- exit, sound, help, About (app/exit.cpp)
    void ExitProgram1Click();
    void FormCloseQuery(QObject* sender, bool& canClose);
    void FormDestroy();
    void ExitButt();
    void CancelExit();
    void CloseCalcButtClick();
    void CancelCloseCalcButtClick();
    void SetupSound();
    void SndCheckBox0Click();
    void HelpFile1Click();
    void Onlinehelp1Click();
    void AboutUs1Click();
    void AboutPanelMouseUp();
    void WebsiteClick();
    void FingerPointer();
    void FingerPointEnter();
    void FingerPointLeave();

    VclPanel* ExitPanel = nullptr;
    VclLabel* ExitLabel = nullptr;
    VclButton* ExitCalcButt = nullptr;
    VclButton* ExitCancelButt = nullptr;
    VclPanel* ImageChangedPanel = nullptr;
    VclLabel* Label12 = nullptr;
    VclButton* CloseCalcButt = nullptr;
    VclButton* CancelCloseCalcButt = nullptr;
    // The question before a load or File > "New" would lose an unsaved drawing: true to go
    // on, false (also while another question waits) to keep drawing and board as they are.
    bool ConfirmDrawingReplace(const QString& action);
    VclPanel* ReplaceDrawingPanel = nullptr;
    VclLabel* ReplaceDrawingLabel = nullptr;
    VclButton* ReplaceDrawingButt = nullptr;
    VclButton* KeepDrawingButt = nullptr;
    VclPanel* SoundPanel = nullptr;
    QCheckBox* SndCheckBox0 = nullptr;
    QCheckBox* SndCheckBox1 = nullptr;
    VclButton* SoundCloseButt = nullptr;
    VclPanel* AboutPanel = nullptr;
    ImageBox* AboutImage = nullptr;
    VclLabel* NameLbl = nullptr;
    VclLabel* VersLbl = nullptr;
    VclLabel* CopyWrLbl = nullptr;
    VclLabel* AddrLbl = nullptr;
    VclLabel* PhoneLbl = nullptr;
    VclLabel* EmailLbl = nullptr;
    bool QuestionOpen = false;        // an exit or unsaved-drawing question is waiting for its answer

    // ---------------------------------------------------------------- orbit animation (app/orbit.cpp)
    void Timer1_Timer();
    // What Timer1's timeout runs: one tick, or, while the window waits idle, the ticks of the
    // second it last slept (see IdleBatch).
    void Timer1Fired();
    static constexpr int IdleBatch = 200;  // ticks one idle wake-up stands for (10 s)
    bool IdleBatched = false;         // Timer1 sleeps IdleBatch ticks between wake-ups
    // Back to the designed tick, for what must happen at the next one.
    void WakeIdleTimer();
    void PlanetButtClick();
    void AnimateSolarSystem();
    void RandomizePlanets();
    void DrawOrbitFrame();
    void FreeOrbitFrames();           // the frame bitmap and the pictures read for it go
    int OrbitRunning = 0;             // 128 while the animation runs
    QImage OrbitBitmap;               // 1000 by 1000 frame; null while OrbitBitmapReady is 0
    int OrbitBitmapReady = 0;
    double PlanetAngles[5] = {};      // degrees, by orbit::Planet (Mercury, Venus, Earth, Mars, Jupiter)
    int TwinkleLevels[2] = {0, 0};    // L1, L2
    int JupiterFrame = 0;             // 1..25 once running
    QString JupiterPicturePath;
    int SolarViewWidth = 4000, SolarViewHeight = 4000;
    double SolarCentreX = 2000, SolarCentreY = 2000;
    Canvas OrbitCanvas;               // keeps pen and brush from frame to frame, as the frames rely on
    QImage OrbitBackdrop;             // background with the orbits, drawn once per run
    QImage OrbitShown;                // the frame shrunk to Image1, kept up to date part by part
    std::vector<QRect> OrbitDrawn;    // where the last frame drew over the background
    bool OrbitDrawnKnown = false;     // the last frame lay over the background with the orbits
    mutable QRect OrbitCaptionArea;   // where the captions may reach on the frame
    QRect orbitCaptionArea() const;
    QHash<QString, QImage> OrbitPictures;  // pictures read during this run; null: missing or unreadable
    QSet<QString> ReportedOrbitFiles; // a missing picture is told once per program run
    QString OrbitReport;              // what the message line shows for this run instead of the folder
    orbit::PlanetRandom OrbitRandom;  // placement generator; fixed seed, same in every run
    const QImage& orbitPicture(const QString& relPath, bool report);

    // ---------------------------------------------------------------- picture viewer, thumbnail, data pictures (app/viewer.cpp)
    void Image2LoadPicture(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void LoadImageButtClick();
    void ViewDefaultButtClick();
    void CloseViewerButtClick();
    void ImageRight_Click(QObject* sender);
    void ShowDataPicture(int index);
    // A picture file drawn stretched into a bitmap of the given size for the box; a file that
    // cannot be read goes to the error box and leaves the box as it was (false).
    bool ShowPictureIn(ImageBox* box, const QString& file, QSize size);
    QString OpenPictureDialog1();     // the open-picture dialog; empty when cancelled
    int DataPictureIndex = 0;
    VclLabel* ViewerLabel = nullptr;
    VclButton* LoadImageButt = nullptr;
    VclButton* ViewDefaultButt = nullptr;
    VclButton* CloseViewerButt = nullptr;
    VclButton* BitBtn27 = nullptr;    // back through the data pictures
    VclButton* BitBtn28 = nullptr;    // forward through the data pictures

    // ---------------------------------------------------------------- drawing list and records (drawing/records.cpp)
    // Every drawing concern works through these: the current-shape slots, the record cut with
    // its field reader, the undo copy, and the values of the shape measured last.
    ShapeSlots Shape;
    RecordCut Cut;
    UndoCopy Undo;          // UndoDrawing, UndoShapeCount
    Measurements Measured;  // filled by MeasureShape
    void AppendShapeRecord();
    bool CutShapeRecord(int n);         // record cut of record n into Cut; false when not found
    void RewriteShapeRecord(int n);     // after CutShapeRecord(n) on the current list
    void NextRecordField(const QByteArray& text);
    bool ParseShapeRecord();            // false: a field was not a number (shown in InfoLbl)
    bool ParseShapeFields(const QByteArray& text);  // the same, reading `text` after Cut.FieldPos
    void DeleteSelectedShape();
    void Undo1Click(QObject* sender);
    void CLSButtClick(QObject* sender);
    void ShowImagesTotal();             // ShapeCount into the status memo ImagesTotal
    // The exit baseline: taken only when the drawing is saved, loaded or cleared.
    void TakeDrawingBaseline();         // DrawingBackup := DrawingList
    bool DrawingChangedSinceBaseline() const;  // the three empty forms count as one

    // ---------------------------------------------------------------- geometry texts (drawing/geometry.cpp)
    CanvasOrigin Origin;    // OriginX, OriginY: (16, 16) units, the pixel (160, 160)
    CanvasOrigin canvasOrigin() const { return Origin; }  // what every geometry text measures from
    QuadState Quad;         // QuadA, QuadB, QuadC in; QuadResult, QuadRoot1/2, VertexX/Y out
    QString FormatWithMask(const QString& mask, double x) const;
    void MeasureShape(const QString& kind);
    void ComputeLineFormula();
    void DescribeLine();
    void DescribeSelectedShape();
    bool SolveQuadratic();              // false when QuadA is 0: nothing was written
    // Appends text with CR LF line breaks to a memo (the prompt memo's texts are built so).
    void AppendToMemo(QPlainTextEdit* memo, const QString& text);

    // ---------------------------------------------------------------- drawing toolbar (drawing/toolbar.cpp)
    void SelectTool(int tag);
    void DrawButt(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PickToolColor();
    void GetPenColor(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void GetFillColor(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void InsertHyperbola();
    void InsertEquilateralHyperbola();
    void InsertParabola();
    void EraseSelectedTool();           // tag 16
    void StartSolvMode();               // tag 22
    void ToggleDataMode();              // tag 23
    bool SolvModeOn() const;            // the "Solv" caption is drawn in 36864 while it is on
    VclButton* ToolButton(int tag) const;  // the toolbar button of a tag, nullptr when none
    // Shows a glyph file on the button of a tag; a missing file leaves the glyph it has.
    void ShowToolGlyph(int tag, const QString& fileName);
    int CurrentTool = 1;                // tag + 1 of the active canvas tool
    int PreviousTool = 1;
    int RotateMode = 0;
    int PointerToolUsed = 0;
    int SolvShapeCount = 0;
    int DataMode = 0;
    int IntersectPending = 0;           // 1 while the intersection solver waits (intersections)
    int HandleCode = 0;                 // handle hit by the last selection, until the release (selection)
    TColor ColorDialogColor = 0;        // what the colour dialog shows first: the last colour chosen
    VclButton* BitBtn17 = nullptr;      // "Solv"
    VclButton* BitBtn21 = nullptr;      // "Data"

    // ---------------------------------------------------------------- canvas tools (drawing/tools.cpp)
    void Picture11MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Picture11MouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void Picture11MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ToggleCrossHair();
    void EraseTrianglePreview();
    void EraseHexagonPreview();
    void StartTextTool();               // tag 19
    void TextOkButtClick(QObject* sender);
    void TextCancelButtClick(QObject* sender);
    void FontButtClick(QObject* sender);
    void EndTextEntry();
    void DrawRubberBand(int x, int y);  // the band of CurrentTool from the press point to (x, y)
    void setupTextTool();               // drawing/textool.cpp
    void ShowTextMark();                // TextLabel "Text" at the text anchor, which x1, y1 take
    // Typed text as a record field takes it: brackets as parentheses, line breaks as spaces,
    // ":(" as ": ("; every other character as typed.
    static QString InsertableText(const QString& text);
    int MouseButtonState = 0;           // 0 released, 1 left or middle, 2 right
    int PressX = 0, PressY = 0;
    bool CrossHairOn = false;
    int CrossHairX = 0, CrossHairY = 0;
    int BandStartX = 0, BandStartY = 0, BandEndX = 0, BandEndY = 0;
    double PreviewRadius = 0;
    int LastMouseX = 0;
    int TextAnchorX = 40, TextAnchorY = 60;
    int GlyphRestorePending = 0;
    Qt::CursorShape CanvasCursor = Qt::CrossCursor;
    QFont FontDialogFont;               // the font dialog's font, kept between runs
    TColor FontDialogColor = 0;
    VclPanel* TextFrame = nullptr;
    QPlainTextEdit* AddText = nullptr;
    QPushButton* TextOkButt = nullptr;
    QPushButton* TextCancelButt = nullptr;
    QPushButton* FontButt = nullptr;

    // ---------------------------------------------------------------- renderer (drawing/renderer.cpp)
    void DrawShapeList();
    void DrawNextShape();
    bool ParseRecordForDrawing();  // false: a field was not a number (said in InfoLbl); the redraw ends there
    void DrawCurrentShape();
    void DrawRegularPolygon(int cx, int cy);
    void DrawCircleShape(int x1, int y1);
    void DrawParabolaShape();
    void DrawHyperbolaShape();
    void DrawEquilateralHyperbolaShape();
    void DrawTriangleShape();
    void DrawTextShape();
    void DrawHandleDots();
    void DrawMode1Click();
    void DrawModeOKButtClick();
    TColor DrawModePen(TColor recordPen) const;  // a record's pen as the draw modes show it
    VclPanel* DrawModePanel = nullptr;   // "Setup drawing options"
    QCheckBox* WireFrame1 = nullptr;     // "Wire Frame ON"
    QCheckBox* BlackWhite1 = nullptr;    // "Black white"
    QPushButton* DrawModeOKButt = nullptr;
    int MoveMode = 0;                    // 1 while a move is active: a redraw draws record 1 only
    int SecondSelectedShape = 0;         // second record drawn selected (intersections), 0 none
    double DrawRadius = 0, DrawRadius2 = 0;  // polygon radius and edges to draw
    double PlotStep = 0.025;             // parameter step of the conic plotters
    double ParabolaPointX = 0, ParabolaPointY = 0;
    void IndexRecords();                 // record starts of DrawingList, once per change of it
    int RecordStart(int n);              // 0-based start of record n, -1 when absent
    void RecordRewritten(int n);         // record n alone changed its line since the list was indexed
    void ApplyRecordPens();              // the canvas pen and brush of the record in the slots
    QByteArray RecordIndexList;          // the list the index and the parsed records belong to
    std::vector<int> RecordIndex;
    // A record as the redraw parsed it: the list's text stays the one source, read once per change.
    struct ParsedRecord {
        bool valid = false;
        QString kind, fillMode;
        int x1 = 0, y1 = 0, p[6] = {}, q[4] = {};
        TColor pen = 0, fill = 0;
        std::array<QString, 6> texts;  // a TEXT record's six strings
        QByteArray lastField;          // the fill mode field as read
    };
    std::vector<ParsedRecord> ParsedRecords;  // by record number, for RecordIndexList
    int SpilledRecords = 0;              // records read on past their own line (a damaged list), this redraw
    // What a redraw leaves behind besides the picture: the slots, the canvas tools, the plotters.
    struct RenderSnapshot {
        ShapeSlots shape;
        CanvasPen pen;
        CanvasBrush brush;
        CanvasFont font;
        QPoint penPos;
        double plotStep = 0, parabolaX = 0, parabolaY = 0, drawRadius = 0, drawRadius2 = 0;
        QuadState quad;
        QByteArray recordField;
        int fieldPos = 0, shapeCount = 0;
    };
    RenderSnapshot TakeRenderSnapshot();
    void PutRenderSnapshot(const RenderSnapshot& s, unsigned writes);  // what records that wrote `writes` left
    // A drag step changes one record: the picture up to it and what the records after it
    // paint stay as they were, so a step redraws that record alone between the two.
    struct DragLayers {
        bool valid = false;
        int n = 0, second = 0, helperLines = 0;
        bool wireFrame = false, blackWhite = false;
        QImage startPicture, prefix;    // the canvas before the redraw and before record n
        QImage suffix;                  // what the records after n paint, where written
        std::vector<uint8_t> written;   // by pixel: the records after n paint it
        unsigned prefixWrites = 0, suffixWrites = 0;  // what the records before and after n write
        RenderSnapshot start, afterPrefix, afterRecord, afterAll;
        QString info;                   // the message line before the redraw
    } Layers;
    bool DragRedrawing = false;          // the redraw of a drag step, which may use the layers
    bool DrawShapeListLayered();         // false: drawn the usual way instead (drawing/draglayers.cpp)
    rendermath::CurveCache Curves;       // conic pixels by their record fields

    // ---------------------------------------------------------------- selection and dragging (drawing/selection.cpp)
    void HitTestShapes();                 // the search at (PressX, PressY); also for the intersections
    void DragSelectedShape(int x, int y); // one drag step while the left button is down
    std::optional<double> FieldToFloat() const;  // Cut.RecordField as a real; nothing when it is no number
    int EndPointFlag = 0;                 // with HandleCode 0: 0 the (x1, y1) end, 1 the (p1, p2) end
    long long DragBoxWidth = 0, DragBoxHeight = 0;  // box extents a midpoint drag keeps (wider than a field)
    double SolveX1 = 0, SolveY1 = 0, SolveX2 = 0, SolveY2 = 0, SolveP3 = 0;  // the hit record, pixels
    double SolveRadius = 0;               // half its box width, units

    // ---------------------------------------------------------------- shape editor (drawing/editor.cpp)
    void OpenShapeEditor(const QString& kind);
    bool ReadShapeEditor();         // false: a value was refused (said in InfoLbl); nothing changed
    void ApplyShapeEditor();        // "Refresh", Enter in a field, "Prbh"
    void UpdateClick();
    void EditBoxCR();
    void PrbhClick();
    void EditOkClick();
    void EditCloseClick();
    void ChangePen();
    void ChangeFill();
    void FillCheckMouseUp();
    void FontEditButtClick();
    void ClearShapeParams();        // p3..p6 and q1..q4 of the slots to 0
    void DrawEditorGuides(const QString& kind);
    QString EditorShapeKind;        // the kind the panel shows
    ShapeSlots EditorShape;         // the record as the panel holds it, whatever redraws do to Shape
    TColor EditorOpenedFill = 0;    // the shape's fill when the panel opened (the reference hover has its own)
    QByteArray EditorSnapshot;      // the drawing when the panel opened: "Cancel" restores it
    int EditorSnapshotCount = 0;
    QFont EditorFont;               // what the font dialog starts from for a TEXT shape
    TColor EditorFontColor = 0;
    QLineEdit *EditA = nullptr, *EditB = nullptr, *EditC = nullptr, *EditG = nullptr;
    QLineEdit *EditX1 = nullptr, *EditY1 = nullptr, *EditX2 = nullptr, *EditY2 = nullptr;
    VclLabel *PrbA = nullptr, *PrbB = nullptr, *PrbC = nullptr, *PrbHorizl = nullptr, *AreaLabel = nullptr;
    VclLabel *EditX1Lbl = nullptr, *EditY1Lbl = nullptr, *EditX2Lbl = nullptr, *EditY2Lbl = nullptr;
    VclLabel *EquatLabel = nullptr, *EditColor1 = nullptr, *EditFillLbl = nullptr, *EditFillOnLbl = nullptr;
    VclPanel *EditColor = nullptr, *EditFillColor = nullptr;
    QCheckBox *FillCheck = nullptr, *Prbh = nullptr;
    QPushButton *FontEditButt = nullptr, *EditClose = nullptr, *Update = nullptr, *EditOk = nullptr;

    // ---------------------------------------------------------------- drawing files and export (drawing/files.cpp)
    bool SaveDrawingFile(const QString& name);  // false: nothing written, nothing changed, and said so
    void SaveGraphicsFile1Click();
    void LoadGraphicsFile1Click();
    void Export_Image();
    void SaveDialog1Change(int filterIndex);  // the export dialog's filter changed to filterIndex
    QImage ShownPicture() const;              // the picture of the shown area; null when none is shown
    QString ExportFileName;
    int ExportFilterIndex = 1;                // 1 JPEG, 2 bitmap
    int ExportDialogGuard = 255;              // 0 while the save dialog serves an export
    QString SaveDialog1FileName;              // the save dialog's file name
    QLineEdit* CurrentFile = nullptr;         // status memo: the drawing file saved or loaded last
    QLineEdit* ImagesTotal = nullptr;         // status memo: ShapeCount
    QLineEdit* ImagesEdit = nullptr;          // status memo: "Not Editing" or the selected kind

    // ---------------------------------------------------------------- canvas fill and axes (drawing/axes.cpp)
    void FillImage(ImageBox* image, TColor colour);
    int UnitToPixelX(double x);
    int UnitToPixelY(double y);
    void DrawAxes();
    void DrawAxisLabels();
    int GridCountX = 32;
    int GridCountY = 32;
    // The origin of the axes (OriginX, OriginY) is Origin, shared with the geometry texts.
    TColor BackgroundColor = NewShapeColours{}.BackgroundColor;

    // ---------------------------------------------------------------- intersection solver (drawing/intersect.cpp)
    void IntersectSelectedShapes();       // one press on a shape handle, before the selection
    void IntersectCircleCircle();
    void IntersectCircleLine();
    void IntersectLineCircle();
    void IntersectLineLine();
    void IntersectLineEllipse();
    void IntersectEllipseLine();
    void IntersectLineParabola();
    void IntersectParabolaLine();
    void MarkOneIntersection(double x, double y);  // canvas units
    void MarkTwoIntersections(double x1, double y1, double x2, double y2);
    // The selected shape from the hit test's hand-over values; false for a kind no pair takes.
    bool ReduceSelectedShape(int& shapeClass, std::array<double, 4>& params);
    void ShowIntersection(const intersect::Outcome& result);  // memo text and markers
    int FirstShapeClass = 0, SecondShapeClass = 0;  // EquationClass of the pair
    std::array<double, 4> FirstShapeParams{}, SecondShapeParams{};
    int FirstIntersectShape = 0;          // record of the first shape while the second is picked

    // ---------------------------------------------------------------- figure carousel (drawing/carousel.cpp, drawing/figures.cpp)
    void RightArrowClick(QObject* sender);
    void SolidClick(QObject* sender);
    void Timer2_Timer();
    void PrepareFigureText();
    void DrawFigureGrid(ImageBox* image);
    void DrawFigureGrid3D(ImageBox* image);
    void DrawFigureBox(const QString& mode);
    void DrawFigureCylinder(const QString& mode);
    void DrawFigureTruncatedCone(const QString& mode);
    void DrawFigureCone(const QString& mode);
    void DrawFigureEllipsoid(const QString& mode);
    void PlotFigureParabola();
    void PlotFigureSine();
    void PlotFigureCosine();
    void PlotFigureHelix();
    void PlotFigureExponential();
    void PlotFigureLogarithm();
    void PlotFigureTangent();
    void PlotFigureLine();
    void PlotFigureSpiral();
    void DrawFigureClock();
    void DrawTrigPlot(int which);        // the sine (0) and cosine (1) figures share one routine
    void DrawRimWire(int which);         // the wire frames of the solids with elliptic rims
    void DrawFigureTitle(int index);     // the title of a figure in the font the canvas has
    QDateTime ClockNow() const;          // the injected clock, or the system's
    VclButton* BitBtn26 = nullptr;       // "#"
    QString SolidDrawMode = QStringLiteral("solid");
    int FigureCaptionIndex = 0;
    double PlotBase = 2;
    double FigureParabolaA = 0.7, FigureParabolaB = -5, FigureParabolaC = 2;
    int SecondHandLength = 80, MinuteHandLength = 70, HourHandLength = 60;
    double ClockHandAngles[3] = {0, 0, 0};           // second, minute, hour, degrees
    double ClockHandEnds[6] = {0, 0, 0, 0, 0, 0};    // (x, y) of the second, minute, hour ends
    QString ClockTimeText;
    QString ClockDateText;               // the date of the last clock draw: what the next erases

    // ---------------------------------------------------------------- text editor (app/texteditor.cpp)
    void setupTextEditor();
    void TextEditor2Click();
    void ViewEditor1Click();
    void CheckFile1Click();
    void EditorCloseButt1Click();
    void LoadTextFile1Click();
    void SaveTextFile1Click();
    void StoretextKeyUp();
    void TextFontButtClick() { ChooseEditorFont(); }
    void ChangeTextFontName() { ChooseEditorFont(); }
    void ChangeTextFontSize() { ChooseEditorFont(); }
    void ChangeTextFontColor() { ChooseEditorFont(); }
    void ChooseEditorFont();
    QString EditorText() const;         // what Storetext holds, lines joined by LF, every character kept
    // Enables or disables menu items and top-level menus by their names.
    void SetMenusEnabled(const QStringList& names, bool enabled);
    QString LastTextFile;
    int EditorExportWasEnabled = 0;
    textfile::Encoding TextFileEncoding = textfile::Encoding::Undecided;  // of the text Storetext holds
    VclPanel* TextEditPanel = nullptr;
    QPlainTextEdit* Storetext = nullptr;
    VclPanel* FontPanel = nullptr;
    QPushButton* TextFontButt = nullptr;
    QLineEdit *Font1 = nullptr, *Size1 = nullptr, *Color1 = nullptr;
    VclLabel *FileLabel = nullptr, *TextFileNme = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    QPushButton* EditorCloseButt1 = nullptr;

    // ---- converter hand-over (converter/handover.cpp)
    void setupConversion();
    void Conversion2Click();

    // ---- print hand-over (printing/handover.cpp)
    void setupPrinting();
    void PrintarClick();
    // The process's date formats; the clock figure sets them, every later date text follows.
    void SetDateFormats(const QString& longTime, const QString& shortDate, QChar separator);
    QString ShortDateText(const QDate& date) const;
    DateFormats Formats;              // the desktop's forms until the clock sets its own

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();   // app/mainwindow.cpp: panels and regions
    void buildMenus();    // app/mainwindow.cpp: the main menu
    void layoutPanels();  // app/mainwindow.cpp: the places start-up gives the panels
    void startupStep(const std::function<void()>& step);  // app/mainwindow.cpp
    bool showStartPicture(QSize bitmapSize, const QImage& alreadyRead = QImage());  // app/mainwindow.cpp; invalid size: as the file is; false: unreadable
    // Loads a toolbar glyph into the named button; a missing file leaves the button as it is.
    void loadGlyphOf(const char* button, const QString& file);
    bool loadingSettings_ = false;  // an error reported while the settings load is kept
    QString settingsReport_;
};
