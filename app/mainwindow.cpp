#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>

#include "app/CalcSplash.h"
#include "app/MainCalc.h"
#include "platform/pictures.h"

namespace {
struct MenuEntry {
    const char* name;
    const char* caption;
    bool enabled;
};
struct MenuDef {
    const char* name;
    const char* caption;
    QList<MenuEntry> items;  // a name "-" is a separator
};

// The main menu in its order; start states as after start-up.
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
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont windowFont("MS Sans Serif");
    windowFont.setPointSize(8);
    setFont(windowFont);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(options.timer1Interval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(options.timer2Interval);

    buildMenus();
    buildWindow();
    setupScreens();
    setupSettings();
    setupKeypad();
    setupTape();
    setupMemories();
    setupBases();
    setupReference();
    setupScience();
    setupExit();
    setupOrbit();
    setupRecords();
    setupToolbar();
    setupTools();
    setupRenderer();
    setupSelection();
    setupEditor();
    setupFiles();
    setupAxes();
    setupCarousel();
    Timer1->start();
    Timer2->start();
}

TMainCalc1::~TMainCalc1() = default;

void TMainCalc1::buildMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    for (const MenuDef& def : menuTable()) {
        if (def.items.isEmpty()) {
            // A top-level item with no entries acts on its own press.
            QAction* a = MainMenu1->addAction(def.caption);
            a->setObjectName(def.name);
            if (QString(def.name) == "Conversion2") Conversion2 = a;
            continue;
        }
        QMenu* m = MainMenu1->addMenu(def.caption);
        m->setObjectName(def.name);
        m->menuAction()->setObjectName(QString(def.name) + "Action");
        for (const MenuEntry& e : def.items) {
            QAction* a = m->addAction(e.caption);
            a->setObjectName(e.name);
            a->setEnabled(e.enabled);
        }
        const QString n = def.name;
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

void TMainCalc1::buildWindow()
{
    auto* central = new QWidget(this);
    central->setObjectName("MainClient");
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, toQColor(clr::Desktop));
    central->setPalette(pal);
    setCentralWidget(central);

    Panel1 = new VclPanel(central, "Panel1");
    Panel1->setGeometry(2, 4, 628, 478);

    CalcPanel2 = new VclPanel(Panel1, "CalcPanel2");
    CalcPanel2->setGeometry(3, 4, 150, 201);
    Image2 = new ImageBox(Panel1, "Image2");
    Image2->setGeometry(5, 208, 145, 97);
    Image2->setStretch(true);
    PenColorLbl = new VclLabel(Panel1, "PenColorLbl", "PenColor");
    PenColorLbl->setTransparent(true);
    PenColorLbl->move(6, 310);
    PenColr = new VclPanel(Panel1, "PenColr");
    PenColr->setGeometry(52, 308, 29, 17);
    FillColorLbl = new VclLabel(Panel1, "FillColorLbl", "FillColor");
    FillColorLbl->setTransparent(true);
    FillColorLbl->move(84, 310);
    FillColr = new VclPanel(Panel1, "FillColr");
    FillColr->setGeometry(122, 308, 29, 17);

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
    Picture2 = new ImageBox(ScreenPanel, "Picture2");
    Picture2->setGeometry(0, 0, 320, 320);
    ViewerImage = new ImageBox(ScreenPanel, "ViewerImage");
    ViewerImage->setGeometry(0, 0, 320, 320);
    ViewerImage->setStretch(true);
    ViewerImage->hide();
    RefLabel = new VclLabel(ScreenPanel, "RefLabel");
    RefLabel->setGeometry(0, 0, 320, 320);
    RefLabel->hide();
    MemLabel = new VclLabel(ScreenPanel, "MemLabel");
    MemLabel->hide();
    Formula = new VclLabel(ScreenPanel, "Formula");
    Formula->setTransparent(true);
    Formula->setFontColor(clr::White);
    TextLabel = new VclLabel(ScreenPanel, "TextLabel");
    TextLabel->hide();

    CalcPanel = new VclPanel(Panel1, "CalcPanel");
    CalcPanel->setGeometry(476, 4, 149, 325);

    TotalStrg = new QPlainTextEdit(Panel1);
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
    QFont readFont("Arial");
    readFont.setPointSize(12);
    readFont.setBold(true);
    ReadOut->setFont(readFont);
    ReadOut->setText("0");

    InfoLbl = new VclLabel(Panel1, "InfoLbl");
    InfoLbl->setGeometry(272, 358, 349, 19);
    InfoLbl->setAlignment(Qt::AlignCenter);
    InfoLbl->setColor(clr::Info);
    InfoLbl->setFont(QFont("Arial"));

    TabControl1 = new QTabBar(Panel1);
    TabControl1->setObjectName("TabControl1");
    for (const char* t : {"Solar System", "Solar Masses", "Atomic Values1", "Atomic Values2", "General Data", "General Data1"})
        TabControl1->addTab(t);
    TabControl1->setStyleSheet("QTabBar::tab { width: 101px; height: 22px; }");
    TabControl1->setGeometry(8, 370, 613, 25);

    const char* tabPanels[] = {"SolarSysPanel", "SolarMPanel", "Atomic1Panel", "Atomic2Panel", "GeneralPanel", "GeneralPanel2"};
    const TColor tabColours[] = {13394016, 8440960, 13402316, 8421580, 8441036, 204};
    VclPanel** tabSlots[] = {&SolarSysPanel, &SolarMPanel, &Atomic1Panel, &Atomic2Panel, &GeneralPanel, &GeneralPanel2};
    for (int i = 0; i < 6; ++i) {
        *tabSlots[i] = new VclPanel(Panel1, tabPanels[i]);
        (*tabSlots[i])->setColor(tabColours[i]);
        (*tabSlots[i])->setGeometry(5, 408, 616, 65);
        (*tabSlots[i])->setVisible(i == 0);
    }

    EditFrame = new VclPanel(Panel1, "EditFrame");
    EditFrame->setGeometry(5, 390, 616, 85);
    EditFrame->hide();
    TotalStrg2 = new QPlainTextEdit(Panel1);
    TotalStrg2->setObjectName("TotalStrg2");
    TotalStrg2->setGeometry(8, 390, 616, 86);
    TotalStrg2->hide();

    const char* sciNames[] = {"AstronomyPanel", "PhysicsPanel", "FormulaPanel", "PersonalPanel"};
    VclPanel** sciSlots[] = {&AstronomyPanel, &PhysicsPanel, &FormulaPanel, &PersonalPanel};
    for (int i = 0; i < 4; ++i) {
        *sciSlots[i] = new VclPanel(Panel1, sciNames[i]);
        (*sciSlots[i])->setGeometry(19, 12, 149, 12);
        (*sciSlots[i])->hide();
    }

    ViewerPanel = new VclPanel(Panel1, "ViewerPanel");
    ViewerPanel->setGeometry(155 + 4, 253, 312, 77);
    ViewerPanel->hide();

    StatusPanel = new VclPanel(central, "StatusPanel");
    StatusPanel->setGeometry(3, 480, 628, 25);
}

void TMainCalc1::CheckFileExists(const QString& fileName)
{
    const QFileInfo info(resolveCase(fileName));
    FileFound = (!fileName.isEmpty() && info.exists() && !info.isDir()) ? 255 : 0;
}

void TMainCalc1::ErrorBeep()
{
    // Sound switched off silences the beep as well.
    if (SoundOn != 0) platform.beep();
}

void TMainCalc1::FormCreate()
{
    ProgramFolder = options.programFolder;
    setFixedSize(638, 555 - 20);
    LoadSettings();
    ApplyScreenMode();
    FillImage(Picture11, BackgroundColor);
    FillImage(Picture1, BackgroundColor);
    FillImage(Picture2, BackgroundColor);
    Image1->setGeometry(0, 0, 320, 320);
    Image1->loadFromFile(ProgramFolder + "Splash1.jpg");
    Picture1->hide();
    Picture2->hide();
    Picture11->hide();
    Image1->show();
    DrawAxisLabels();
    SelectTool(0);
    InfoLbl->setText("");
    SplashTicks = 60;
    while (SplashTicks > 0) platform.pumpMessages();
    show();
    ReadOut->setFocus();
    ReadOut->setCursorPosition(ReadOut->text().size());
}

void TMainCalc1::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(this, canClose);
    event->setAccepted(canClose);
}
