#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "app/CalcSplash.h"
#include "app/MainCalc.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/tooltips.h"
#include "platform/application.h"
#include "platform/filestore.h"

namespace {
struct MenuEntry {
    const char* name;
    const char* caption;
    bool enabled;
};
struct MenuDef {
    const char* name;
    const char* caption;
    QList<MenuEntry> items;
};

// The main menu in its order, with the item states after start-up (the File items that
// the screen mode sets start as the start screen has them).
const QList<MenuDef>& menuTable()
{
    static const QList<MenuDef> table = {
        {"File1", "File",
         {{"New1", "New", true},
          {"SaveGraphicsFile1", "Save Graphics File", false},
          {"SaveImageBitmap1", "Export Graphics Image", false},
          {"Printar", "Print", false},
          {"LoadGraphicsFile1", "Load Graphics File", true},
          {"SaveTextFile1", "Save Text File", false},
          {"LoadTextFile1", "Load Text File", false},
          {"ExitProgram1", "Exit Program", true}}},
        {"Edit1", "Edit", {{"Undo1", "Undo", true}}},
        {"Trigonometric1", "Trigonometric",
         {{"Angles1", "Angles", true},
          {"Area1", "Area", true},
          {"BasicIdentities1", "Basic Identities", true},
          {"DoubleAngle1", "Double Angle", true},
          {"HeronsFormula1", "Herons Formula", true},
          {"LawOfCosines1", "Law of Cosines", true},
          {"LawOfSines1", "Law of Sines", true},
          {"LawOfTan1", "Law of Tangent", true},
          {"MollweidesFormula1", "MollweidesFormula", true},
          {"NewtonsFormula1", "Newtons Formula", true},
          {"ProductToSum1", "Product To Sum", true},
          {"PythagoreanIndentities1", "Pythagorean Indentities", true},
          {"RadiusOfCircumscribed1", "Radius of Circumscribed", true},
          {"RadiusOfInscribed1", "Radius of Inscribed", true},
          {"RightTriangleDefinition1", "Right Triangle Definition", true},
          {"SumAndDifference1", "Sum and Difference", true},
          {"SumToProduct1", "Sum To Product", true},
          {"SymmetryProperties1", "Symmetry Properties", true},
          {"TriangleSides1", "Triangle Sides", true}}},
        {"Science1", "Science",
         {{"Magnetic1", "Magnetic", false},
          {"Formulas1", "Formula's", true},
          {"Physics1", "Physics", true},
          {"Astronomy1", "Astronomy", true},
          {"Personal1", "Personal Data", true},
          {"ElectroPower1", "Electrical ref data", true}}},
        {"Conversion2", "Conversion", {}},
        {"Help1", "Help", {{"AboutUs1", "About Us", true}, {"Onlinehelp1", "Help Online", true}, {"HelpFile1", "Help", true}}},
        {"Options1", "Options",
         {{"Soundssetup1", "Sounds setup", true},
          {"Screensetup1", "Screen setup", true},
          {"DrawMode1", "DrawMode", true},
          {"CheckFile1", "Check/Edit .kzr File", true}}},
        {"TextEditor1", "Text Editor", {{"ViewEditor1", "View calculations", true}, {"TextEditor2", "Text Editor", true}}},
        {"CalcMode1", "CalcMode", {{"Decimal1", "Decimal", true}, {"Hexidecimal1", "Hexidecimal", true}, {"Binary1", "Binary", true}}},
    };
    return table;
}
}  // namespace

TMainCalc1::TMainCalc1(Platform& p, TCalcSplash1* splash, const MainOptions& opt, QWidget* parent)
    : QMainWindow(parent), platform(p), options(opt), CalcSplash1(splash)
{
    setObjectName("MainCalc1");
    setWindowTitle("Ostrel educational software - Scientific calculator");
    // Single border, system menu and minimise box only: not resizable, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platformFont("MS Sans Serif", 8));
    showMarkupAsPlainText(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(options.timer1Interval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Fired(); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(options.timer2Interval);

    buildMenus();
    buildWindow();
    setupScreens();
    setupKeypad();
    setupTape();
    setupMemories();
    setupBases();
    setupReference();
    setupScience();
    setupElectrical();
    setupTrig();
    setupExit();
    setupOrbit();
    setupViewer();
    setupRecords();
    setupToolbar();
    setupTools();
    setupRenderer();
    setupEditor();
    setupFiles();
    setupCarousel();
    setupConversion();
    setupPrinting();
    setupTextEditor();
    // Both timers are enabled as designed.
    Timer1->start();
    Timer2->start();
}

TMainCalc1::~TMainCalc1() { delete CalcSplash1; }

void TMainCalc1::buildMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    for (const MenuDef& def : menuTable()) {
        const QString n = def.name;
        if (def.items.isEmpty()) {
            // A top-level item with no entries acts on its own press.
            Conversion2 = MainMenu1->addAction(def.caption);
            Conversion2->setObjectName(def.name);
            Conversion2->setEnabled(false);
            continue;
        }
        QMenu* m = MainMenu1->addMenu(def.caption);
        m->setObjectName(def.name);
        // A menu is a window of its own, which takes the desktop's font unless told to follow
        // the bar's: this way its items are in the window's face and size, as the bar is.
        m->setAttribute(Qt::WA_WindowPropagation);
        m->menuAction()->setObjectName(n + "Action");
        // As designed only "CalcMode" is enabled; start-up enables the others at its end.
        m->menuAction()->setEnabled(n == "CalcMode1");
        for (const MenuEntry& e : def.items) {
            QAction* a = m->addAction(e.caption);
            a->setObjectName(e.name);
            a->setEnabled(e.enabled);
        }
        if (n == "File1") File1 = m;
        else if (n == "Edit1") Edit1 = m;
        else if (n == "Trigonometric1") Trigonometric1 = m;
        else if (n == "Science1") Science1 = m;
        else if (n == "Help1") Help1 = m;
        else if (n == "Options1") Options1 = m;
        else if (n == "TextEditor1") TextEditor1 = m;
        else if (n == "CalcMode1") CalcMode1 = m;
    }
}

QAction* TMainCalc1::menuItem(const QString& name) const
{
    return MainMenu1->findChild<QAction*>(name);
}

void TMainCalc1::SetMenusEnabled(const QStringList& names, bool enabled)
{
    for (const QString& name : names) {
        if (QAction* a = menuItem(name)) a->setEnabled(enabled);
        else if (auto* menu = MainMenu1->findChild<QMenu*>(name)) menu->menuAction()->setEnabled(enabled);
    }
}

void TMainCalc1::buildWindow()
{
    // The client area has the designed size; the menu line sits above it.
    MainClient = new QWidget(this);
    MainClient->setObjectName("MainClient");
    MainClient->setFixedSize(ClientWidth, ClientHeight);
    MainClient->setAutoFillBackground(true);
    QPalette pal = MainClient->palette();
    pal.setColor(QPalette::Window, toQColor(clr::Desktop));
    MainClient->setPalette(pal);
    setCentralWidget(MainClient);

    Panel1 = new VclPanel(MainClient, "Panel1");
    Panel1->setGeometry(2, 4, 628, 478);

    CalcPanel2 = new VclPanel(Panel1, "CalcPanel2");
    CalcPanel2->setGeometry(3, 4, 150, 201);
    Image2 = new ImageBox(Panel1, "Image2");
    Image2->setGeometry(5, 208, 145, 97);
    Image2->setStretch(true);
    Label2 = new VclLabel(Panel1, "Label2", "PenColor");
    Label2->setTransparent(true);
    Label2->move(6, 310);
    Label2->adjustSize();
    PenColr = new VclPanel(Panel1, "PenColr");
    PenColr->setGeometry(52, 308, 29, 17);
    PenColr->setBevel(VclPanel::Lowered);
    Label3 = new VclLabel(Panel1, "Label3", "FillColor");
    Label3->setTransparent(true);
    Label3->move(84, 310);
    Label3->adjustSize();
    FillColr = new VclPanel(Panel1, "FillColr");
    FillColr->setGeometry(122, 308, 29, 17);
    FillColr->setBevel(VclPanel::Lowered);

    // The screen panel's children from bottom to top.
    ScreenPanel = new VclPanel(Panel1, "ScreenPanel");
    ScreenPanel->setGeometry(155, 8, 320, 320);
    ScreenPanel->setBevel(VclPanel::Lowered);
    Image1 = new ImageBox(ScreenPanel, "Image1");
    Image1->setGeometry(0, 0, 249, 233);
    Image1->setStretch(true);
    Picture11 = new ImageBox(ScreenPanel, "Picture11");
    Picture11->setGeometry(0, 0, 320, 320);
    Picture1 = new ImageBox(ScreenPanel, "Picture1");
    Picture1->setGeometry(0, 0, 320, 320);
    TextLabel = new VclLabel(ScreenPanel, "TextLabel", "Text");
    TextLabel->setTransparent(true);
    TextLabel->adjustSize();
    TextLabel->hide();
    RefLabel = new VclLabel(ScreenPanel, "RefLabel");
    RefLabel->setGeometry(0, 0, 320, 320);
    RefLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RefLabel->setWordWrap(true);
    RefLabel->hide();
    Clabel = new VclLabel(ScreenPanel, "Clabel");
    Clabel->setTransparent(true);
    Clabel->hide();
    // Titles over the pictures; the pictures under it keep their mouse.
    Formula = new VclLabel(ScreenPanel, "Formula");
    Formula->setTransparent(true);
    Formula->setFontColor(clr::White);
    Formula->move(60, 208);  // over the lower part of the picture; grows to the right with its text
    Formula->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image3 = new ImageBox(ScreenPanel, "Image3");
    Image3->hide();
    Picture2 = new ImageBox(ScreenPanel, "Picture2");
    Picture2->setGeometry(0, 0, 320, 320);
    ViewerImage = new ImageBox(ScreenPanel, "ViewerImage");
    ViewerImage->setGeometry(0, 0, 320, 240);
    ViewerImage->setStretch(true);
    ViewerImage->hide();

    CalcPanel = new VclPanel(Panel1, "CalcPanel");
    CalcPanel->setGeometry(476, 4, 149, 325);

    TotalStrg = newTapeMemo(Panel1);
    TotalStrg->setObjectName("TotalStrg");
    TotalStrg->setGeometry(6, 331, 259, 55);
    TotalStrg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette tp = TotalStrg->palette();
        tp.setColor(QPalette::Base, toQColor(clr::Info));
        TotalStrg->setPalette(tp);
    }

    ReadOut = new QLineEdit(Panel1);
    ReadOut->setObjectName("ReadOut");
    ReadOut->setGeometry(272, 331, 351, 24);
    ReadOut->setFont(platformFont("Arial", 12, true));
    ReadOut->setText("0");

    InfoLbl = new VclLabel(Panel1, "InfoLbl");
    InfoLbl->setGeometry(272, 358, 349, 19);
    InfoLbl->setAlignment(Qt::AlignCenter);
    InfoLbl->setColor(clr::Info);
    InfoLbl->setFont(platformFont("Arial", 8));

    // The canvas coordinates, under the message line.
    MemLabel = new VclLabel(Panel1, "MemLabel");
    MemLabel->setTransparent(true);
    MemLabel->setGeometry(272, 378, 349, 12);
    MemLabel->setAlignment(Qt::AlignCenter);
    MemLabel->hide();

    TabControl1 = new QTabBar(Panel1);
    TabControl1->setObjectName("TabControl1");
    TabControl1->setDrawBase(false);
    TabControl1->setExpanding(false);
    for (const char* t : {"Solar System", "Solar Masses", "Atomic Values1", "Atomic Values2", "General Data", "General Data1"})
        TabControl1->addTab(t);
    // 101 pixels a tab; the chosen one stands up out of the row in the page's face colour.
    TabControl1->setStyleSheet(
        "QTabBar::tab { width: 97px; height: 17px; padding: 1px; margin-top: 3px; color: black;"
        " background: #c8c8c8; border: 1px solid #808080; border-top-left-radius: 2px; border-top-right-radius: 2px; }"
        "QTabBar::tab:selected { margin-top: 0px; height: 20px; background: #f0f0f0; }");
    TabControl1->setGeometry(8, 370, 613, 25);

    const char* tabPanels[] = {"SolarSysPanel", "SolarMPanel", "Atomic1Panel", "Atomic2Panel", "GeneralPanel", "GeneralPanel2"};
    VclPanel** tabSlots[] = {&SolarSysPanel, &SolarMPanel, &Atomic1Panel, &Atomic2Panel, &GeneralPanel, &GeneralPanel2};
    for (int i = 0; i < 6; ++i) {
        *tabSlots[i] = new VclPanel(Panel1, tabPanels[i]);
        (*tabSlots[i])->setGeometry(5, 398, 613, 65);
        (*tabSlots[i])->hide();
    }

    EditFrame = new VclPanel(Panel1, "EditFrame");
    EditFrame->setGeometry(5, 390, 616, 85);
    EditFrame->hide();
    TotalStrg2 = new QPlainTextEdit(Panel1);
    TotalStrg2->setObjectName("TotalStrg2");
    TotalStrg2->setGeometry(8, 390, 616, 86);
    TotalStrg2->hide();

    ViewerPanel = new VclPanel(Panel1, "ViewerPanel");
    ViewerPanel->setGeometry(155, 253, 312, 77);
    ViewerPanel->hide();

    StatusPanel = new VclPanel(MainClient, "StatusPanel");
    StatusPanel->setGeometry(5, 480, 633, 25);

    // The science side panels are children of the window and roll down over the toolbar.
    const char* sciNames[] = {"AstronomyPanel", "PhysicsPanel", "FormulaPanel", "PersonalPanel"};
    VclPanel** sciSlots[] = {&AstronomyPanel, &PhysicsPanel, &FormulaPanel, &PersonalPanel};
    for (int i = 0; i < 4; ++i) {
        *sciSlots[i] = new VclPanel(MainClient, sciNames[i]);
        (*sciSlots[i])->setGeometry(19, 12, 149, 12);
        (*sciSlots[i])->hide();
    }
}

void TMainCalc1::layoutPanels()
{
    TabControl1->move(6, 390);
    // The reference tab panels sit just under the tabs, in their colours.
    const TColor tabColours[] = {13394016, 8440960, 13402316, 8421580, 8441036, 204};
    VclPanel* tabs[] = {SolarSysPanel, SolarMPanel, Atomic1Panel, Atomic2Panel, GeneralPanel, GeneralPanel2};
    for (int i = 0; i < 6; ++i) {
        tabs[i]->setGeometry(5, TabControl1->y() + TabControl1->height() - 7, DesignWidth - 22, tabs[i]->height());
        tabs[i]->setColor(tabColours[i]);
    }
    EditFrame->setGeometry(5, 390, 616, SolarSysPanel->height() + 20);
    TotalStrg2->setGeometry(8, TabControl1->y(), SolarSysPanel->width(),
                            SolarSysPanel->height() + TabControl1->height() - 4);
    StatusPanel->setGeometry(3, StatusPanel->y(), Panel1->width(), StatusPanel->height());
    for (VclPanel* side : {AstronomyPanel, PhysicsPanel, FormulaPanel, PersonalPanel}) side->setGeometry(19, 12, 149, 12);
    SolarSysPanel->show();
}

QPoint TMainCalc1::splashPlace(const QSize& screen)
{
    return QPoint(screen.width() / 2 - 160, screen.height() / 2 - 210);
}

void TMainCalc1::setTimerEnabled(QTimer* timer, bool on)
{
    if (!on) timer->stop();
    else if (!timer->isActive()) timer->start();
}

void TMainCalc1::CheckFileExists(const QString& fileName)
{
    // Only a regular file is found: a device or a FIFO named in the settings would hang or
    // flood the reader that trusts this.
    FileFound = (!fileName.isEmpty() && isRegularFile(resolveCase(fileName))) ? 255 : 0;
}

void TMainCalc1::ErrorBeep()
{
    if (SoundOn != 0) platform.beep();
    // Every load error writes its message line and then beeps: the one the settings load
    // raised is what start-up keeps in the message line.
    if (loadingSettings_) settingsReport_ = InfoLbl->text();
}

void TMainCalc1::loadGlyphOf(const char* button, const QString& file)
{
    if (auto* b = findChild<VclButton*>(button)) b->loadGlyph(file);
}

bool TMainCalc1::showStartPicture(QSize bitmapSize, const QImage& alreadyRead)
{
    // Drawn stretched into a bitmap of the size given, or as it is without one; a missing or
    // unreadable picture leaves the start area in the background colour.
    const QString file = ProgramFolder + "Splash1.jpg";
    QImage bitmap = !bitmapSize.isValid()  ? loadPicture(file)
                    : alreadyRead.isNull() ? loadPictureStretched(file, bitmapSize)
                                           : stretchPicture(alreadyRead, bitmapSize, file);
    const bool read = !bitmap.isNull();
    if (!read) {
        bitmap = QImage(bitmapSize.isValid() ? bitmapSize : Image1->size(), QImage::Format_RGB32);
        bitmap.fill(toQColor(BackgroundColor));
    }
    Image1->setPicture(bitmap);
    return read;
}

void TMainCalc1::startupStep(const std::function<void()>& step)
{
    // Start-up runs before the message loop, outside the application's error catcher: an
    // error in a step goes to the error box here, and start-up goes on with the next step.
    runHandler(platform, step);
}

void TMainCalc1::FormCreate()
{
    // First values (the toolbar's and the export's own start values are their initialisers).
    if (BitBtn17) BitBtn17->setFontColor(0);
    HoverLock = 0;
    ExitAnswer = 0;

    // The program folder every default file name is relative to.
    ProgramFolder = options.programFolder;

    // The splash: placed, given its picture, grown in one go.
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(800, 600);
    if (CalcSplash1) {
        CalcSplash1->move(splashPlace(screen));
        CalcSplash1->ShowPicture(ProgramFolder + "Splash1.jpg");
        CalcSplash1->Grow();
    }

    // The designed size: the client area holds the layout, the menu line sits above it.
    setFixedSize(ClientWidth, ClientHeight + MainMenu1->sizeHint().height());

    // Start values of the shared state (each concern's own start values are its initialisers).
    SoundOn = 1;
    ScreenPicturesOn = 0;
    ModeBeforeRefText = 0;
    DrawingList = drawinglist::emptyDrawing();
    ShapeCount = 0;
    GridCountX = 32;
    GridCountY = 32;
    Origin.OriginX = GridCountX / 2.0;
    Origin.OriginY = GridCountY / 2.0;
    IdleReload = 12000;
    IdleCountdown = 12000;
    for (int n = 1; n <= MemoryCount; ++n) SetMemoryText(n, "0");
    Formula->setText("");

    // The start picture's bitmap takes the size Image1 has now.
    const QSize startBitmapSize = Image1->size();

    // Background, pen and fill colours, shown in the two swatches.
    const NewShapeColours start;
    BackgroundColor = start.BackgroundColor;
    FillColor = start.FillColor;
    PenColor = start.PenColor;
    PenColr->setCaption("");
    PenColr->setColor(PenColor);
    FillColr->setCaption("");
    FillColr->setColor(FillColor);

    // The four picture areas are 320 by 320.
    Picture11->setGeometry(0, 0, 320, 320);
    Canvas& canvas = Picture11->canvas();
    canvas.brush.color = FillColor;
    canvas.pen.color = PenColor;
    for (ImageBox* area : {Picture1, Picture2, Image1}) area->resize(Picture11->size());

    // The tape and the settings; an error is reported once the message line is set.
    loadingSettings_ = true;
    settingsReport_.clear();
    startupStep([this] { LoadSettings(); });
    loadingSettings_ = false;

    // Without a drawing file the start screen and the pointer tool.
    if (LastDrawingFile.isEmpty()) {
        ActiveScreen = StartScreen;
        ModeBeforeRefText = 0;
        ApplyScreenMode();
        loadGlyphOf("BitBtn4", ProgramFolder + "BMPFiles/Pointer.bmp");
    }

    // The picture areas lie over the drawing canvas; the viewer panel below them.
    for (ImageBox* area : {Picture1, Picture2, Image1, ViewerImage}) area->move(Picture11->pos());
    ViewerPanel->setGeometry(ScreenPanel->x() + 4, 253, ViewerPanel->width(), 77);

    // Whatever the settings drew is cleared; the drawing list keeps the loaded drawing.
    FillImage(Picture11, BackgroundColor);
    FillImage(Picture1, BackgroundColor);
    FillImage(Picture2, BackgroundColor);

    // The splash read the same file, for a larger size: a large picture is not decoded twice.
    showStartPicture(startBitmapSize, CalcSplash1 ? CalcSplash1->Image1->picture() : QImage());

    ClockShowing = 0;

    layoutPanels();

    // The start picture shows whatever mode the settings restored.
    Picture1->hide();
    Picture2->hide();
    Picture11->hide();
    Image1->show();

    // The orbit view, the axis labels and the pointer tool.
    startupStep([this] {
        CentreSolarView();
        DrawAxisLabels();
        SelectTool(0);
    });

    // Start values the settings may not change, and the idle countdown.
    ClearedFlag = 1;
    CalcBase = 0;
    IdleReload = 12000;
    IdleCountdown = 12000;
    setTimerEnabled(Timer1, true);

    // The message line is emptied, except for an error the settings load reported and what
    // the tape leaves unshown, in one line.
    Panel1->move(2, 4);
    QStringList told{settingsReport_, TapeStartNote()};
    told.removeAll(QString());
    InfoLbl->setText(told.join(" - "));

    // The splash wait: Timer1 counts SplashTicks down while the pump sleeps between ticks.
    SplashTicks = 60;
    platform.waitUntil([this] { return SplashTicks <= 0; });

    // The splash goes.
    delete CalcSplash1;
    CalcSplash1 = nullptr;

    // Shown centred at the designed outer size, with every line of the tape in its memo.
    CompleteTapeMemo();
    move((screen.width() - DesignWidth) / 2, (screen.height() - DesignHeight) / 2);
    show();
    update();
    for (QMenu* m : {Edit1, File1, Help1, Options1, TextEditor1, Science1, Trigonometric1}) m->menuAction()->setEnabled(true);
    Conversion2->setEnabled(true);

    // The readout takes the focus, the caret after its text.
    activateWindow();
    ReadOut->setFocus();
    ReadOut->setCursorPosition(int(ReadOut->text().size()));
}

void TMainCalc1::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(this, canClose);
    event->setAccepted(canClose);
}
