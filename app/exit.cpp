/*
 * Builds the exit, sound, help and About panels as hidden children of MainClient in setupExit, and
 * connects them to menu items looked up by name. Each question follows one protocol: the caller
 * clears ExitAnswer, waitForAnswer shows a panel and pumps events until a button stores AnswerYes
 * or AnswerNo there, and QuestionOpen refuses a second question while one waits. SoundOn, the
 * speaker glyph and the first sound checkbox are kept in step by ToggleSound, SetupSound and the
 * checkbox handler. The About panel unrolls over the picture area and locks most menus while
 * shown; a mouse release anywhere on it rolls it back up.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>

#include "app/MainCalc.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/application.h"

namespace {
// The maker's web site: "Help Online" and the About panel's link lead below it.
const QString MakerWebSite = QStringLiteral("https://www.ostrel-calculator.example");
// Appended to MakerWebSite for online help; the local page below is the same path without the
// leading slash, read from ProgramFolder instead.
const QString OnlineHelpPath = QStringLiteral("/calculator_help/help_menu.htm");
const QString HomePagePath = QStringLiteral("/index.html");
const QString LocalHelpPage = QStringLiteral("calculator_help/help_menu.htm");

// Stored in ExitAnswer by the question buttons. A value of 0 there means no answer yet, which is
// what waitForAnswer waits on, so neither answer may be 0.
constexpr int AnswerYes = 128;
constexpr int AnswerNo = 255;
constexpr TColor AboutColor = 12628795;

// What the local help reports for each way opening can fail.
enum HelpResult { HelpFileNotFound = 2, HelpNoApplication = 31 };
// Messages keyed by the code HelpFile1Click computes, which is only ever 0, 2 or 31; a code with
// no entry, including 0 for success, leaves the label's text as it was.
const QList<QPair<int, QString>>& helpResultTexts()
{
    static const QList<QPair<int, QString>> texts = {
        {2, "invalid path or filename"},
        {8, "insufficient memory"},
        {11, "invalid EXE file"},
        {31, "invalid action, or no application associated with the specified file"},
    };
    return texts;
}

// Shows a question panel and pumps events (timers keep running) until a button answers.
void waitForAnswer(TMainCalc1& m, VclPanel* panel)
{
    // The question is the main window's own: it comes in front of the converter or any other
    // window first, or its buttons would lie hidden under them.
    if (m.isMinimized()) m.showNormal();
    m.raise();
    m.activateWindow();
    panel->show();
    panel->raise();
    panel->repaint();
    // Blocks inside the calling handler while events keep flowing, so the buttons' clicks can set
    // ExitAnswer. A nonzero answer left from earlier would end the wait at once, which is why
    // every caller clears it first.
    m.platform.waitUntil([&m] { return m.ExitAnswer != 0; });
    // Hidden whatever the answer was; the caller reads ExitAnswer afterwards.
    panel->hide();
}

// Enter and leave of the web-site label.
class HoverWatch : public QObject {
public:
    // Giving the label as parent puts this watcher under Qt's object ownership, so it is deleted
    // with the label.
    HoverWatch(QObject* parent, std::function<void()> enter, std::function<void()> leave)
        : QObject(parent), enter_(std::move(enter)), leave_(std::move(leave)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter) enter_();
        if (event->type() == QEvent::Leave) leave_();
        // The base filter returns false, so the label still receives its own enter and leave
        // events after the callbacks run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> enter_, leave_;
};

// The logo on the About panel: a ring of orbits round the program's name letter.
QImage aboutLogo()
{
    // The 96 by 96 size matches the AboutImage box; both the radius-40 circle and the flattened 40
    // by 16 ellipse are centred at 48,48, leaving an 8-pixel margin.
    QImage img(96, 96, QImage::Format_RGB32);
    img.fill(toQColor(AboutColor));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(QPointF(48, 48), 40, 40);
    p.setPen(QPen(QColor(255, 220, 90), 2));
    p.drawEllipse(QPointF(48, 48), 40, 16);
    p.setPen(Qt::white);
    p.setFont(platformFont("Arial", 30, true));
    p.drawText(img.rect(), Qt::AlignCenter, "O");
    return img;
}

VclLabel* aboutLabel(QWidget* parent, const char* name, const QString& text, int top)
{
    auto* l = new VclLabel(parent, name, text);
    l->setTransparent(true);
    l->setFontColor(clr::White);
    l->setFont(platformFont("Arial", 9, true));
    // At x 8 and 304 wide, the text is centred on the 320-wide panel that setupExit creates, with
    // 8 pixels to each side.
    l->setGeometry(8, top, 304, 18);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

VclButton* panelButton(QWidget* parent, const char* name, const char* caption, QRect place)
{
    auto* b = new VclButton(parent, name, caption);
    b->setGeometry(place);
    return b;
}

VclLabel* questionLabel(QWidget* parent, const char* name, const char* text, QRect place)
{
    auto* l = new VclLabel(parent, name, text);
    l->setTransparent(true);
    // Wrapping lets the longer question texts fit the 40 to 42 pixel high label.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(place);
    return l;
}

void connectItem(TMainCalc1* m, const char* name, void (TMainCalc1::*handler)())
{
    // A name that menuItem cannot find yields null and is skipped rather than connected.
    if (QAction* a = m->menuItem(name)) connectHandler(a, &QAction::triggered, m, m->platform, [m, handler] { (m->*handler)(); });
}
}  // namespace

void TMainCalc1::setupExit()
{
    ExitPanel = new VclPanel(MainClient, "ExitPanel");
    ExitPanel->setGeometry(208, 136, 193, 89);
    ExitLabel = questionLabel(ExitPanel, "ExitLabel", "Do you wish to exit the Ostrel calculator?", {8, 8, 177, 40});
    ExitCalcButt = panelButton(ExitPanel, "ExitCalcButt", "Yes", {16, 54, 75, 25});
    ExitCancelButt = panelButton(ExitPanel, "ExitCancelButt", "No", {102, 54, 75, 25});
    ExitPanel->hide();

    // The unsaved-drawing question of the exit, and the same question before a load or a
    // clearing, whose texts name what would replace the drawing.
    const auto drawingQuestion = [this](const char* name, VclLabel*& label, const char* labelName, const char* text,
                                        VclButton*& go, const char* goName, const char* goCaption, VclButton*& keep,
                                        const char* keepName, const char* keepCaption) {
        // Each call makes a hidden panel with a label and two buttons. It hands the widgets back
        // through the reference parameters, so the caller's member pointers are filled in.
        auto* panel = new VclPanel(MainClient, name);
        panel->setGeometry(176, 136, 273, 85);
        label = questionLabel(panel, labelName, text, {8, 6, 257, 42});
        go = panelButton(panel, goName, goCaption, {40, 52, 85, 25});
        keep = panelButton(panel, keepName, keepCaption, {148, 52, 85, 25});
        panel->hide();
        return panel;
    };
    // This is the exit's second question; its buttons lead to CloseCalcButtClick and
    // CancelCloseCalcButtClick below.
    ImageChangedPanel = drawingQuestion(
        "ImageChangedPanel", Label12, "Label12",
        "The current image data is not yet saved - do you wish to Abort Exit and save the image.", CloseCalcButt,
        "CloseCalcButt", "Exit", CancelCloseCalcButt, "CancelCloseCalcButt", "Abort Exit");
    // The texts are empty here because ConfirmDrawingReplace writes them for each action before
    // showing the panel.
    ReplaceDrawingPanel = drawingQuestion("ReplaceDrawingPanel", ReplaceDrawingLabel, "ReplaceDrawingLabel", "",
                                          ReplaceDrawingButt, "ReplaceDrawingButt", "", KeepDrawingButt,
                                          "KeepDrawingButt", "");
    // These two buttons store the answer directly, since only ConfirmDrawingReplace waits on them.
    connectHandler(ReplaceDrawingButt, &QPushButton::clicked, this, platform, [this] { ExitAnswer = AnswerYes; });
    connectHandler(KeepDrawingButt, &QPushButton::clicked, this, platform, [this] { ExitAnswer = AnswerNo; });

    connectHandler(ExitCalcButt, &QPushButton::clicked, this, platform, [this] { ExitButt(); });
    connectHandler(ExitCancelButt, &QPushButton::clicked, this, platform, [this] { CancelExit(); });
    connectHandler(CloseCalcButt, &QPushButton::clicked, this, platform, [this] { CloseCalcButtClick(); });
    connectHandler(CancelCloseCalcButt, &QPushButton::clicked, this, platform, [this] { CancelCloseCalcButtClick(); });

    SoundPanel = new VclPanel(MainClient, "SoundPanel");
    SoundPanel->setGeometry(200, 50, 240, 160);
    auto* title = new VclLabel(SoundPanel, "SoundTitle", "Setup sound options");
    title->setTransparent(true);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(8, 8, 224, 18);
    // Both boxes start checked; SetupSound brings the first box back in line with SoundOn each
    // time the panel opens.
    SndCheckBox0 = new QCheckBox("Sound is enabled", SoundPanel);
    SndCheckBox0->setObjectName("SndCheckBox0");
    SndCheckBox0->setGeometry(24, 40, 200, 20);
    SndCheckBox0->setChecked(true);
    SndCheckBox1 = new QCheckBox("Sound active on all errors", SoundPanel);
    SndCheckBox1->setObjectName("SndCheckBox1");
    SndCheckBox1->setGeometry(24, 68, 200, 20);
    SndCheckBox1->setChecked(true);
    SoundCloseButt = panelButton(SoundPanel, "SoundCloseButt", "Close", {82, 118, 75, 25});
    SoundPanel->hide();
    // A box's handler runs on every change of its state, also when the program sets it.
    connect(SndCheckBox0, &QCheckBox::toggled, this, [this] { SndCheckBox0Click(); });
    connect(SndCheckBox1, &QCheckBox::toggled, this, [this] { SndCheckBox0Click(); });
    connectHandler(SoundCloseButt, &QPushButton::clicked, this, platform, [this] { SoundCloseButtClick(); });

    AboutPanel = new VclPanel(MainClient, "AboutPanel");
    AboutPanel->setColor(AboutColor);
    // The panel starts 10 pixels high; AboutUs1Click resets its width and unrolls its height on
    // every opening.
    AboutPanel->setGeometry(155, 8, 320, 10);
    AboutImage = new ImageBox(AboutPanel, "AboutImage");
    AboutImage->setGeometry(112, 16, 96, 96);
    AboutImage->setPicture(aboutLogo());
    NameLbl = aboutLabel(AboutPanel, "NameLbl", "Ostrel educational software", 130);
    VersLbl = aboutLabel(AboutPanel, "VersLbl", "Ostrel Calculator version 1.2.1.1", 154);
    CopyWrLbl = aboutLabel(AboutPanel, "CopyWrLbl", "Copyright (c) Ostrel educational software", 178);
    AddrLbl = aboutLabel(AboutPanel, "AddrLbl", "Scientific calculator, drawing board and reference", 202);
    PhoneLbl = aboutLabel(AboutPanel, "PhoneLbl", "Questions and updates: see our web site", 226);
    // The label shows the site address with the scheme removed. The removal works on the explicit
    // copy, so MakerWebSite keeps its full form for shellOpen.
    EmailLbl = aboutLabel(AboutPanel, "EmailLbl", QString(MakerWebSite).remove("https://"), 262);
    AboutPanel->hide();

    // One shared handler, so that a mouse release on the panel, its logo or any of its labels
    // rolls the panel up.
    const MouseHandler closeOnRelease = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { AboutPanelMouseUp(); };
    AboutPanel->onMouseUp = closeOnRelease;
    AboutImage->onMouseUp = closeOnRelease;
    for (VclLabel* l : {NameLbl, VersLbl, CopyWrLbl, AddrLbl, PhoneLbl, EmailLbl}) l->onMouseUp = closeOnRelease;
    // The site label also has onClick, so a release on it both rolls the panel up and opens the
    // home page.
    EmailLbl->onClick = [this] { WebsiteClick(); };
    EmailLbl->onMouseMove = [this](Qt::KeyboardModifiers, int, int) { FingerPointer(); };
    EmailLbl->installEventFilter(new HoverWatch(EmailLbl, [this] { FingerPointEnter(); }, [this] { FingerPointLeave(); }));

    connectItem(this, "ExitProgram1", &TMainCalc1::ExitProgram1Click);
    connectItem(this, "Soundssetup1", &TMainCalc1::SetupSound);
    connectItem(this, "HelpFile1", &TMainCalc1::HelpFile1Click);
    connectItem(this, "Onlinehelp1", &TMainCalc1::Onlinehelp1Click);
    connectItem(this, "AboutUs1", &TMainCalc1::AboutUs1Click);

    // The program's end: the settings are written once more while every window still exists.
    connectHandler(qApp, &QCoreApplication::aboutToQuit, this, platform, [this] { FormDestroy(); });
}

// ---------------------------------------------------------------- exit

void TMainCalc1::ExitProgram1Click()
{
    // Ignored while a question waits, so a second exit panel is never shown over it.
    if (QuestionOpen) return;
    ExitPanel->show();
    ExitPanel->raise();
    ReadOut->repaint();
    // The settings are saved before close(), so they are written whatever the close query then
    // decides.
    SaveSettings();
    close();
}

void TMainCalc1::FormCloseQuery(QObject*, bool& canClose)
{
    // A second request while a question waits would nest a new wait and lose the answer.
    if (QuestionOpen) {
        canClose = false;
        return;
    }
    // Set before the first wait and cleared only after the last one. A close request that arrives
    // while either panel waits is therefore refused by the guard above.
    QuestionOpen = true;
    canClose = true;
    // Cleared because waitForAnswer returns as soon as ExitAnswer is nonzero; a value left over
    // from an earlier question would skip the wait.
    ExitAnswer = 0;
    waitForAnswer(*this, ExitPanel);
    // Only No, which stores 255, refuses the close. Yes stores 128, and any other nonzero value
    // also goes on to the drawing check.
    if (ExitAnswer == AnswerNo) {
        canClose = false;
    } else {
        ExitAnswer = 0;
        // The second question is asked only for a drawing changed since its baseline. Exit (128)
        // lets the close go on, while Abort Exit (255) cancels it.
        if (DrawingChangedSinceBaseline()) {
            waitForAnswer(*this, ImageChangedPanel);
            if (ExitAnswer == AnswerNo) canClose = false;
        }
    }
    QuestionOpen = false;
    // The program ends with its main window, even while another of its windows is open.
    if (canClose) QCoreApplication::quit();
}

// Returns true only when the replace button answered; Abort, or a question already open, gives
// false. With action "Load", the buttons read "Load" and "Abort Load", and the label asks whether
// to Abort Load and save the image.
bool TMainCalc1::ConfirmDrawingReplace(const QString& action)
{
    if (QuestionOpen) return false;
    QuestionOpen = true;
    ReplaceDrawingLabel->setText("The current image data is not yet saved - do you wish to Abort " + action +
                                 " and save the image.");
    ReplaceDrawingButt->setText(action);
    KeepDrawingButt->setText("Abort " + action);
    ExitAnswer = 0;
    waitForAnswer(*this, ReplaceDrawingPanel);
    QuestionOpen = false;
    return ExitAnswer == AnswerYes;
}

void TMainCalc1::FormDestroy() { SaveSettings(); }

// Both exit panels' buttons store into the shared ExitAnswer, which the wait in FormCloseQuery
// then picks up.
void TMainCalc1::ExitButt() { ExitAnswer = AnswerYes; }
void TMainCalc1::CancelExit() { ExitAnswer = AnswerNo; }
void TMainCalc1::CloseCalcButtClick() { ExitAnswer = AnswerYes; }
void TMainCalc1::CancelCloseCalcButtClick() { ExitAnswer = AnswerNo; }

// ---------------------------------------------------------------- sound

namespace {
// A missing glyph file leaves the button's glyph as it was.
void showSpeaker(TMainCalc1& m, bool on)
{
    // findChild searches all descendants by object name; if no button of that name exists, the
    // glyph stays unchanged.
    if (auto* button = m.findChild<VclButton*>("BitBtn9"))
        button->loadGlyph(m.ProgramFolder + (on ? "BmpFiles/Speaker.bmp" : "BmpFiles/Speaker1.bmp"));
}

void focusAfterSound(TMainCalc1& m)
{
    // The text editor keeps focus while its frame is showing; otherwise focus goes back to the
    // readout.
    if (m.TextFrame && m.AddText && m.TextFrame->isVisible()) m.AddText->setFocus();
    else m.ReadOut->setFocus();
}

}  // namespace

void TMainCalc1::ToggleSound()
{
    // SoundOn is set before the checkbox changes. setChecked fires SndCheckBox0Click, which then
    // finds the same state and writes it again.
    if (SoundOn == 1) {
        SoundOn = 0;
        showSpeaker(*this, false);
        SndCheckBox0->setChecked(false);
        SndCheckBox0->setText("Sound is disabled");
    } else {
        SoundOn = 1;
        // Played only after SoundOn becomes 1, since PlaySoundFile does nothing while sound is
        // off; turning sound off plays nothing.
        PlaySoundFile(ProgramFolder + "SndFiles/Soundon.wav");
        showSpeaker(*this, true);
        SndCheckBox0->setChecked(true);
        SndCheckBox0->setText("Sound is enabled");
    }
    SoundPanel->hide();
    focusAfterSound(*this);
}

void TMainCalc1::PlaySoundFile(const QString& file)
{
    // CheckFileExists sets FileFound, and 255 there means the file was found; any other value
    // skips the sound.
    if (SoundOn != 1) return;
    CheckFileExists(file);
    if (FileFound == 255) platform.playSound(resolveCase(file));
}

void TMainCalc1::SndCheckBox0Click()
{
    // Only the first box's checked state is read; SoundOn, the speaker glyph and the caption all
    // follow from it.
    if (SndCheckBox0->isChecked()) {
        SoundOn = 1;
        showSpeaker(*this, true);
        SndCheckBox0->setText("Sound is enabled");
    } else {
        showSpeaker(*this, false);
        SoundOn = 0;
        SndCheckBox0->setText("Sound is disabled");
    }
}

void TMainCalc1::SetupSound()
{
    // Other panels that share this area are hidden first; any that has not been created yet is
    // skipped.
    for (QWidget* panel : {static_cast<QWidget*>(DrawModePanel), static_cast<QWidget*>(ScreenPanel2), static_cast<QWidget*>(TextEditPanel)})
        if (panel) panel->hide();
    SoundPanel->setGeometry(200, 50, 240, 160);
    SoundPanel->show();
    SoundPanel->raise();
    // Syncing the box may fire SndCheckBox0Click, which writes SoundOn's own value back.
    SndCheckBox0->setChecked(SoundOn == 1);
    SndCheckBox0->setText(SoundOn == 1 ? "Sound is enabled" : "Sound is disabled");
}

void TMainCalc1::SoundCloseButtClick()
{
    SoundPanel->hide();
    ScreenPanel2->hide();
}

// ---------------------------------------------------------------- help

void TMainCalc1::HelpFile1Click()
{
    // A result of 0 means the page opened and leaves "Show help files" on the label. A missing
    // page gives 2 and a failed open gives 31, and each is replaced by its text from
    // helpResultTexts.
    const QString page = ProgramFolder + LocalHelpPage;
    InfoLbl->setText("Show help files");
    int result = 0;
    CheckFileExists(page);
    if (FileFound != 255) result = HelpFileNotFound;
    else if (!platform.shellOpen(resolveCase(page))) result = HelpNoApplication;
    for (const auto& [code, text] : helpResultTexts())
        if (code == result) InfoLbl->setText(text);
}

// The web pages report nothing when no browser takes them.
void TMainCalc1::Onlinehelp1Click() { platform.shellOpen(MakerWebSite + OnlineHelpPath, false); }

void TMainCalc1::WebsiteClick() { platform.shellOpen(MakerWebSite + HomePagePath, false); }

// ---------------------------------------------------------------- About

namespace {
// These menus are disabled while the About panel shows and re-enabled when it rolls up. File1,
// Help1 and AboutUs1 are switched on in both cases, so the panel can always be closed or the
// program left.
const QStringList AboutLockedMenus = {"Conversion2", "Edit1",       "Options1",          "TextEditor1", "Science1",
                                      "Trigonometric1", "SaveGraphicsFile1", "LoadGraphicsFile1", "HelpFile1"};
}  // namespace

void TMainCalc1::AboutUs1Click()
{
    // Choosing the menu item again closes the panel instead of reopening it.
    if (AboutPanel->isVisible()) {
        AboutPanelMouseUp();
        return;
    }
    SetMenusEnabled(AboutLockedMenus, false);
    SetMenusEnabled({"File1", "Help1", "AboutUs1"}, true);
    AboutPanel->setColor(AboutColor);
    // Each opening takes the picture's current width and starts again at 10 pixels high.
    AboutPanel->setGeometry(155, 8, Picture11->width(), 10);
    AboutPanel->show();
    AboutPanel->raise();
    AboutPanel->repaint();
    // Unrolls downwards, one repaint a step.
    for (int h = 10; h < Picture11->height(); h += 2) {
        // With a picture 400 high, this step runs for heights 10 through 398, which is 195 resizes
        // and repaints.
        AboutPanel->resize(AboutPanel->width(), h);
        AboutPanel->repaint();
    }
}

void TMainCalc1::AboutPanelMouseUp()
{
    if (!AboutPanel->isVisible()) return;
    // Rolls back up in the same 2-pixel steps, from the picture's height down to 12, and only then
    // hides.
    for (int h = Picture11->height(); h > 10; h -= 2) {
        AboutPanel->resize(AboutPanel->width(), h);
        AboutPanel->repaint();
    }
    AboutPanel->hide();
    // Every locked menu is re-enabled here, whatever its state was before the panel opened.
    SetMenusEnabled(AboutLockedMenus, true);
    SetMenusEnabled({"File1", "Help1", "AboutUs1"}, true);
}

void TMainCalc1::FingerPointer() { EmailLbl->setCursor(Qt::PointingHandCursor); }
void TMainCalc1::FingerPointEnter() { EmailLbl->setFontColor(clr::Black); }
void TMainCalc1::FingerPointLeave() { EmailLbl->setFontColor(clr::White); }
