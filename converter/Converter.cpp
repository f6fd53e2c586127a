/*
 * The unit-conversion window. A blue client area holds one button per conversion category, and
 * each button widens the window and shows that category's group box: a row of radio buttons and
 * result labels filled by conv::convert from the initial-value edit. Pressing a result puts its
 * number in the selection line. On leaving, AskToSave shows a Yes/No panel and waits through the
 * platform until it is answered or the program closes, and Yes writes the selection into the main
 * calculator's ReadOut. User handlers run through guarded, and report throws a VclError for any
 * result that is not ok.
 */
#include "converter/Converter.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>

#include "app/MainCalc.h"
#include "converter/core/units.h"
#include "platform/imagebox.h"
#include "platform/widgets.h"
#include "platform/application.h"

namespace {
// NarrowWidth shows only the button columns, and WideWidth adds the frame column, which starts at
// x 280.
constexpr int NarrowWidth = 280;
constexpr int WideWidth = 600;
constexpr int FullHeight = 350;
// Pixel increment of the widening and shrinking animations in ShowCategory and ExitButtClick.
constexpr int Step = 15;
constexpr TColor WindowBlue = 16711680;
constexpr TColor InactiveBorder = 0xC8D0D4;
constexpr int ButtonRows = 7;  // category buttons per column

// The Base role is the background of a line edit, so this recolours the edit's field.
void setBase(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, toQColor(c));
    w->setPalette(p);
}

// Every caption starts from this bold font, and fitted may then shrink it.
QFont boldFont(int pixels)
{
    QFont f("MS Sans Serif");
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// The designed sizes assume the narrow bitmap font; our substitute is wider, so a caption in a
// fixed box gets the largest size up to the designed one at which every text fits.
QFont fitted(QFont f, const QStringList& texts, QSize box, bool wrap)
{
    // Counts down from the designed size and stops at the first size at which every text fits. The
    // loop's last try is 8 px, so a text that never fits is left at 8 px. A font with no pixel
    // size, or one of 7 px or less, skips the loop and comes back unchanged.
    for (int px = f.pixelSize(); px > 7; --px) {
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        bool fits = true;
        for (const QString& t : texts) {
            // Measured inside the box, wrapping when asked; both the needed width and the needed
            // height must stay within the box.
            const QRect need = fm.boundingRect(QRect(QPoint(0, 0), box), Qt::AlignLeft | (wrap ? Qt::TextWordWrap : 0), t);
            fits = fits && need.width() <= box.width() && need.height() <= box.height();
        }
        if (fits) break;
    }
    return f;
}

void fitCaption(QLabel* label, bool wrap = false)
{
    // Fits against the label's current size, so every caller sets the geometry first.
    label->setFont(fitted(label->font(), {label->text()}, label->size(), wrap));
}
}  // namespace

// Tells the save question's wait that the program is ending: the application's quit, or the
// main window closed (or gone).
class TCalcConv::CloseWatch : public QObject {
public:
    // Both flags are reset at the start of each outermost wait in AskToSave.
    bool quitSeen = false;
    bool mainCloseSeen = false;
    QObject* mainWindow = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only the application's own Quit and the main window's Close count. Returning false lets
        // every event go on unchanged.
        if (e->type() == QEvent::Quit && o == qApp) quitSeen = true;
        if (e->type() == QEvent::Close && o == mainWindow) mainCloseSeen = true;
        return false;
    }
};

// main may be null. The folder is then empty, and AskToSave never asks because there is no
// MainCalc1.
TCalcConv::TCalcConv(Platform& p, TMainCalc1* main, QWidget* parent)
    : QMainWindow(parent), platform(p), MainCalc1(main), main_(main)
{
    setObjectName("CalcConv");
    setWindowTitle("Unit Conversion (Ostrel Calculator)");
    // Its own Exit button and File > Close are the ways out; a secondary window never ends the program.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont windowFont("MS Sans Serif");
    windowFont.setPixelSize(11);
    setFont(windowFont);
    // The bitmap names are appended directly to this folder.
    folder_ = main ? (main->ProgramFolder.isEmpty() ? main->options.programFolder : main->ProgramFolder) : QString();
    watch_ = new CloseWatch;
    watch_->mainWindow = main;
    // Order matters: buildWindow creates Client, which buildPanels needs, and FormCreate places
    // the frames that buildWindow made.
    buildMenus();
    buildWindow();
    FormCreate();
}

TCalcConv::~TCalcConv()
{
    // watch_ has no parent, so it is deleted here. Removing a filter that was never installed does
    // nothing.
    if (qApp) qApp->removeEventFilter(watch_);
    if (main_) main_->removeEventFilter(watch_);
    delete watch_;
}

void TCalcConv::guarded(const std::function<void()>& handler)
{
    // Every click that can reach report passes through here.
    runHandler(platform, handler);
}

void TCalcConv::buildMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    // Each action gets an object name, so it can be found by name.
    auto item = [](QMenu* m, const char* name, const char* caption) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    File1 = MainMenu1->addMenu("File");
    File1->setObjectName("File1");
    Close1 = item(File1, "Close1", "Close");
    About1 = item(File1, "About1", "About");
    edit1 = MainMenu1->addMenu("Edit");
    edit1->setObjectName("edit1");
    Cut1 = item(edit1, "Cut1", "Cut");
    Copy1 = item(edit1, "Copy1", "Copy");
    Paste1 = item(edit1, "Paste1", "Paste");
    CopyRead = item(edit1, "CopyRead", "Copy selected to ReadOut(X)");
    Pasteit = item(edit1, "Pasteit", "Copy selected to initial value");
    // Close goes through guarded because AskToSave runs inside it; About cannot throw and is
    // connected directly.
    connect(Close1, &QAction::triggered, this, [this] { guarded([this] { Close1Click(); }); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });
    // Copies the selection line into the edit of the category on show.
    connect(Pasteit, &QAction::triggered, this, [this] { CopyReadClick(); });
}

void TCalcConv::buildWindow()
{
    Client = new VclPanel(this, "ConvClient");
    Client->setBevel(VclPanel::None);
    Client->setColor(WindowBlue);
    // A left release on the blue background hides the About panel.
    Client->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
        if (b == Qt::LeftButton) OkAboutButtClick();
    };
    setCentralWidget(Client);

    Label1 = new VclLabel(Client, "Label1", "Select a conversion");
    Label1->setGeometry(16, 8, 233, 33);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTransparent(true);
    Label1->setFontColor(clr::Yellow);
    Label1->setFont(boldFont(24));
    fitCaption(Label1);

    // The index into this list is the category number used by Frames, by the buttons and by every
    // handler.
    const QList<conv::Category>& cats = conv::categories();
    for (int i = 0; i < cats.size(); ++i) {
        // Left column top-down, then the right one.
        const int column = i / ButtonRows, row = i % ButtonRows;
        auto* b = new VclButton(Client, cats[i].button);
        // With seven rows per column, category 9 lands in column 1, row 2, at (136, 112).
        b->setGeometry(16 + 120 * column, 40 + 36 * row, 116, 33);
        b->loadGlyph(folder_ + "BmpFiles/Conv" + cats[i].name + ".bmp");
        connect(b, &QPushButton::clicked, this, [this, i] { guarded([this, i] { CategoryButtClick(i); }); });
        CategoryButtons << b;
    }
    ExitButt = new VclButton(Client, "ExitButt");
    ExitButt->setGeometry(136, 256, 116, 33);
    ExitButt->loadGlyph(folder_ + "BmpFiles/ConvExit.bmp");
    connect(ExitButt, &QPushButton::clicked, this, [this] { guarded([this] { ExitButtClick(); }); });

    SelLabel = new VclLabel(Client, "SelLabel", "Selected item ==>");
    SelLabel->setTransparent(true);
    SelLabel->setFontColor(clr::Yellow);
    SelLabel->setFont(boldFont(11));
    SelLabel->setGeometry(280, 264, 102, 17);
    fitCaption(SelLabel);
    ClipLabel = new QLineEdit(Client);
    ClipLabel->setObjectName("ClipLabel");
    ClipLabel->setGeometry(384, 264, 177, 17);
    setBase(ClipLabel, clr::BtnFace);
    // Release on the selection line updates the Edit menu; eventFilter ignores a press on it.
    ClipLabel->installEventFilter(this);
    RetVal = new QLineEdit(Client);
    RetVal->setObjectName("RetVal");
    RetVal->setGeometry(264, 304, 289, 21);

    // Frames are built in category order, so Frames[i] always matches categories()[i]. The panels
    // come later and, as later siblings, stack above the frames.
    for (int i = 0; i < cats.size(); ++i) buildFrame(i);
    buildPanels();
}

void TCalcConv::buildFrame(int category)
{
    const conv::Category& c = conv::categories()[category];
    // The Formulas rule marks temperature, whose edit changes always go to TempTextChange.
    const bool temperature = c.rule == conv::FactorRule::Formulas;
    Frame f;
    f.box = new QGroupBox(c.frameCaption, Client);
    f.box->setObjectName(c.frame);
    f.box->setFont(boldFont(13));
    f.box->setAutoFillBackground(true);
    QPalette p = f.box->palette();
    p.setColor(QPalette::Window, toQColor(clr::BtnFace));
    f.box->setPalette(p);
    // Stays hidden until ShowCategory shows it.
    f.box->hide();

    auto* caption = new QLabel("Initial Value =>", f.box);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(boldFont(11));
    caption->setGeometry(8, 24, 86, 13);
    fitCaption(caption);
    f.edit = new QLineEdit(f.box);
    f.edit->setObjectName(c.edit);
    f.edit->setFont(font());
    f.edit->setGeometry(96, 20, 177, 21);
    // A press copies this edit's text into RetVal through eventFilter.
    f.edit->installEventFilter(this);

    // Temperature and area have the wider boxes.
    const bool wide = temperature || c.key == "Area";
    const int boxLeft = wide ? 96 : 112, boxWidth = wide ? 177 : 161;
    const int firstTop = temperature ? 64 : 48;
    // One caption size for the whole frame, beside the round indicator.
    QStringList captions;
    for (const conv::UnitRow& u : c.rows) captions << u.caption;
    // The round indicator and its spacing come from the style, so the caption font is fitted only
    // to the width left beside the circle.
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2;
    const QFont radioFont = fitted(boldFont(11), captions, QSize(boxLeft - 7 - indicator, 17), false);
    for (int row = 0; row < c.rows.size(); ++row) {
        const conv::UnitRow& u = c.rows[row];
        // Rows are 16 px apart: row 3 of a factor category sits at 48 + 48 = 96.
        const int top = firstTop + 16 * row;
        auto* radio = new QRadioButton(u.caption, f.box);
        radio->setObjectName(u.radio);
        radio->setFont(radioFont);
        radio->setGeometry(8, top, boxLeft - 7, 17);
        // The first unit starts checked. checkedRow also falls back to row 0.
        radio->setChecked(row == 0);
        // toggled fires for the button turned off as well, so only the one turned on calls
        // OptionClick.
        connect(radio, &QRadioButton::toggled, this, [this, category, row](bool on) {
            if (on) guarded([this, category, row] { OptionClick(category, row); });
        });
        auto* box = new VclLabel(f.box, u.box);
        box->setGeometry(boxLeft, top, boxWidth, 15);
        box->setColor(clr::White);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setFont(boldFont(11));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A press highlights the box and picks out its number; the release restores the colours
        // and enables the copy actions.
        box->onMouseDown = [this, box](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ResultMouseDown(box); };
        box->onMouseUp = [this, box](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ResultMouseUp(box); };
        f.radios << radio;
        f.results << box;
    }
    // Every category follows its edit, so no result ever disagrees with the value on show.
    connect(f.edit, &QLineEdit::textChanged, this, [this, category, temperature] {
        // fillingEdit_ silences only the factor categories; temperature recomputes on every
        // change, programmatic ones included.
        if (temperature) guarded([this] { TempTextChange(); });
        else if (!fillingEdit_) guarded([this, category] { InitialValueTyped(category); });
    });
    Frames << f;
}

void TCalcConv::buildPanels()
{
    AboutPanel = new VclPanel(Client, "AboutPanel");
    AboutPanel->setLineWidth(3);
    AboutPanel->hide();
    // The same handler as the client area, so a click on the panel closes it.
    AboutPanel->onMouseUp = Client->onMouseUp;
    OstrelImage = new ImageBox(AboutPanel, "OstrelImage");
    OstrelImage->setStretch(true);
    OstrelImage->loadFromFile(folder_ + "BmpFiles/ConvLogo.jpg");
    OstrelImage->onClick = [this] { OkAboutButtClick(); };
    const auto aboutText = [this](const char* name, const QString& text, QRect at) {
        auto* l = new VclLabel(AboutPanel, name, text);
        l->setGeometry(at);
        l->setTransparent(true);
        l->setFontColor(clr::White);
        l->setFont(boldFont(11));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->onClick = [this] { OkAboutButtClick(); };
        return l;
    };
    Label16 = aboutText("Label16", "Ostrel Unit Converter Version 1.2 2026", QRect(144, 8, 105, 49));
    Label15 = aboutText("Label15", "Made by Ostrel educational software", QRect(20, 194, 225, 28));
    fitCaption(Label16, true);
    fitCaption(Label15, true);

    SaveChange = new VclPanel(Client, "SaveChange");
    SaveChange->setGeometry(381, 160, 185, 97);
    SaveChange->setColor(InactiveBorder);
    SaveChange->hide();
    SaveLbl = new VclLabel(SaveChange, "SaveLbl",
                           "Do you wish to save the below selected Item to the calculator READOUT(X) ?");
    SaveLbl->setGeometry(8, 16, 161, 41);
    SaveLbl->setTransparent(true);
    SaveLbl->setFontColor(clr::Black);
    SaveLbl->setFont(boldFont(11));
    SaveLbl->setAlignment(Qt::AlignCenter);
    SaveLbl->setWordWrap(true);
    fitCaption(SaveLbl, true);
    YesButt = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton), "&Yes", SaveChange);
    YesButt->setObjectName("YesButt");
    YesButt->setGeometry(24, 64, 57, 25);
    NoButt = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), "&No", SaveChange);
    NoButt->setObjectName("NoButt");
    NoButt->setGeometry(104, 64, 57, 25);
    connect(YesButt, &QPushButton::clicked, this, [this] { YesButtClick(); });
    connect(NoButt, &QPushButton::clicked, this, [this] { NoButtClick(); });
}

void TCalcConv::FormCreate()
{
    // Small enough for the unrolling and shrinking steps.
    setMinimumSize(1, 1);
    // setMinimumSize above lets the animations pass through sizes smaller than the layout would
    // allow.
    resize(NarrowWidth, FullHeight);
    move(100, y());
    for (int i = 0; i < Frames.size(); ++i) {
        const conv::Category& c = conv::categories()[i];
        // Every frame sits at x 280, off screen until the window widens, each with its own top and
        // height.
        Frames[i].box->setGeometry(280, c.frameTop, 290, c.frameHeight);
    }
    // Nothing is selected yet, so the copy and edit actions start disabled.
    for (QAction* a : {Cut1, Paste1, Pasteit, Copy1, CopyRead}) a->setEnabled(false);
    SaveAnswered = 0;
    // The value the first category opens with.
    LastInitialValue = "1";
}

void TCalcConv::OpenWithValue(const QString& value)
{
    // An empty value becomes "0". Clearing SaveAnswered makes the next AskToSave wait again.
    RetVal->setText(value.isEmpty() ? QStringLiteral("0") : value);
    SaveAnswered = 0;
    LastInitialValue = RetVal->text();
    resize(NarrowWidth, height());
    // Paste is enabled only when the clipboard holds text.
    Paste1->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

void TCalcConv::CategoryButtClick(int category)
{
    {
        // The showing recomputes a factor category at once; its edit's change need not first.
        const QScopedValueRollback<bool> filling(fillingEdit_, true);
        // setText emits textChanged. The rollback keeps fillingEdit_ true only for this call, even
        // if a handler throws, so ShowCategory does the single recompute.
        Frames[category].edit->setText(LastInitialValue);
    }
    CurrentCategory = conv::categories()[category].key;
    ShowCategory();
}

void TCalcConv::ShowCategory()
{
    // Nothing has been chosen yet.
    if (CurrentCategory.isEmpty()) return;
    HideAllFrames();
    // Widens in Step increments. From 280 the last step reaches 610, and the exact resize below
    // brings it back to 600. An already wide window skips the loop.
    for (int w = width(); w < WideWidth;) {
        w += Step;
        resize(w, height());
    }
    resize(WideWidth, height());
    // The frame whose edit the category button just filled.
    const int i = conv::categoryIndex(CurrentCategory);
    // A value that does not read stops here, before the frame shows; a unit whose result is
    // too large is reported with the frame and the results that fit on show.
    const conv::Results r = RecomputeCategory(i);
    if (!r.read()) report(r);
    Frames[i].box->show();
    report(r);
}

void TCalcConv::HideAllFrames()
{
    for (const Frame& f : Frames) f.box->hide();
}

int TCalcConv::checkedRow(int category) const
{
    const QList<QRadioButton*>& radios = Frames[category].radios;
    for (int row = 0; row < radios.size(); ++row)
        if (radios[row]->isChecked()) return row;
    // No checked radio counts as the first row.
    return 0;
}

void TCalcConv::OptionClick(int category, int row) { report(writeResults(category, row)); }

conv::Results TCalcConv::writeResults(int category, int row)
{
    const Frame& f = Frames[category];
    // The checked row is the unit the value is read in. Boxes change only when the value reads, so
    // a failed click leaves the earlier results.
    const conv::Results r = conv::convert(conv::categories()[category], row, f.edit->text());
    if (r.read()) showResults(f, r.texts);
    return r;
}

void TCalcConv::report(const conv::Results& r)
{
    // Callers sit inside guarded, so the message reaches runHandler instead of escaping the Qt
    // event loop.
    if (!r.ok()) throw VclError{r.error};
}

void TCalcConv::showResults(const Frame& f, const QStringList& texts)
{
    for (int b = 0; b < f.results.size(); ++b) {
        VclLabel* box = f.results[b];
        // Boxes past the end of texts are cleared, so an empty list blanks the whole frame.
        const QString text = b < texts.size() ? texts[b] : QString();
        box->setText(text);
        // A long result gets a smaller font rather than losing its leading digits.
        box->setFont(fitted(boldFont(11), {text}, box->contentsRect().size() - QSize(2, 0), false));
    }
}

void TCalcConv::InitialValueTyped(int category)
{
    const Frame& f = Frames[category];
    const QString t = f.edit->text();
    const conv::Results r = conv::convert(conv::categories()[category], checkedRow(category), t);
    // A number half typed ("1e" on the way to "1e5") is no error yet: no box takes the keys
    // typed next, and no result stands beside a value it was not computed from.
    if (conv::isIncompleteEntry(t) || !r.read()) {
        showResults(f, {});
        return;
    }
    // Only a complete, readable value becomes the one the next category opens with.
    LastInitialValue = t;
    showResults(f, r.texts);
    // A value that reads is typed in full; a unit it does not fit is told as a unit click tells it.
    report(r);
}

conv::Results TCalcConv::RecomputeCategory(int category)
{
    const QString t = Frames[category].edit->text();
    // An incomplete entry yields empty results and leaves LastInitialValue as it was.
    if (conv::isIncompleteEntry(t)) return {};
    LastInitialValue = t;
    return writeResults(category, checkedRow(category));
}

void TCalcConv::TempTextChange() { report(RecomputeCategory(conv::categoryIndex("Temp"))); }

void TCalcConv::ResultMouseDown(VclLabel* box)
{
    // The order matters: the box's text goes to RetVal, is cut down to its number, and only then
    // is copied into the selection line.
    RetVal->setText(box->text());
    box->setColor(clr::Aqua);
    setBase(ClipLabel, clr::Aqua);
    ExtractNumber();
    CopyRetValToSelection();
}

void TCalcConv::ResultMouseUp(VclLabel* box)
{
    box->setColor(clr::White);
    setBase(ClipLabel, clr::BtnFace);
    // The copy actions follow whether the selection line now holds anything.
    const bool selected = !ClipLabel->text().isEmpty();
    Pasteit->setEnabled(selected);
    CopyRead->setEnabled(selected);
}

void TCalcConv::ExtractNumber() { RetVal->setText(conv::extractNumber(RetVal->text())); }

void TCalcConv::CopyRetValToSelection() { ClipLabel->setText(RetVal->text()); }

void TCalcConv::InitialValueMouseDown(QLineEdit* edit) { RetVal->setText(edit->text()); }

void TCalcConv::UpdateEditMenu(QLineEdit* edit)
{
    const bool selection = edit->hasSelectedText();
    Cut1->setEnabled(selection);
    Copy1->setEnabled(selection);
}

void TCalcConv::CopyReadClick()
{
    const int i = conv::categoryIndex(CurrentCategory);
    // No category has been shown yet.
    if (i < 0) return;
    Frames[i].edit->setText(ClipLabel->text());
}

bool TCalcConv::programClosing() const
{
    // The program is ending if a Quit was seen, if the application is closing down, or if there is
    // no main window.
    if (watch_->quitSeen || QCoreApplication::closingDown() || !main_) return true;
    // A main Close counts only when it actually hid the window. A refused close leaves it visible,
    // and the check below clears the flag.
    return watch_->mainCloseSeen && !main_->isVisible();
}

void TCalcConv::AskToSave()
{
    // Nothing to ask when nothing is selected, when there is no calculator, or when ReadOut
    // already shows the selection.
    if (ClipLabel->text().isEmpty() || !MainCalc1 || ClipLabel->text() == MainCalc1->ReadOut->text()) return;
    SaveChange->show();
    SaveChange->raise();
    YesButt->setFocus();
    // A second leaving during the wait asks again inside it; the outermost wait owns the watch.
    if (waitDepth_++ == 0) {
        watch_->quitSeen = watch_->mainCloseSeen = false;
        qApp->installEventFilter(watch_);
        if (main_) main_->installEventFilter(watch_);
    }
    platform.waitUntil([this] { return SaveAnswered != 0; },
                       [this] {
                           // A program on its way out answers No for the user.
                           if (programClosing()) {
                               // NoButtClick sets SaveAnswered, so the waiting condition holds as
                               // well.
                               NoButtClick();
                               return true;
                           }
                           watch_->mainCloseSeen = false;
                           return false;
                       });
    if (--waitDepth_ == 0) {
        qApp->removeEventFilter(watch_);
        if (main_) main_->removeEventFilter(watch_);
    }
    // Cleared whatever the answer, so a second leaving asks no more.
    ClipLabel->clear();
    SaveChange->hide();
}

void TCalcConv::closeWindow()
{
    // closeEvent skips its own AskToSave while this is set, since the caller has already asked.
    leaving_ = true;
    close();
    hide();
    leaving_ = false;
}

void TCalcConv::ExitButtClick()
{
    AskToSave();
    // Shrinks the width while it is above NarrowWidth + 1, then the height while it is above 51.
    // From 600 by 350 this ends at 270 by 50.
    int w = width(), h = height();
    while (w > NarrowWidth + 1) {
        w -= Step;
        resize(w, h);
    }
    while (h > 51) {
        h -= Step;
        resize(w, h);
    }
    closeWindow();
}

void TCalcConv::Close1Click()
{
    AskToSave();
    closeWindow();
}

void TCalcConv::YesButtClick()
{
    // Without a calculator, Yes only ends the wait.
    if (MainCalc1) MainCalc1->ReadOut->setText(ClipLabel->text());
    SaveAnswered = 1;
}

// Only ends the wait; the selection is cleared by AskToSave.
void TCalcConv::NoButtClick() { SaveAnswered = 1; }

void TCalcConv::About1Click()
{
    if (AboutPanel->isVisible()) {
        AboutPanel->hide();
        return;
    }
    const int pw = 256, ph = 226;
    // Centred across the window and set a third of the way down: at 600 by 350 the panel lands at
    // (172, 41).
    AboutPanel->setGeometry(width() / 2 - pw / 2, height() / 3 - ph / 3, pw, ph);
    OstrelImage->setGeometry(3, 3, pw - 6, ph - 6);
    OstrelImage->lower();
    AboutPanel->show();
    AboutPanel->raise();
    // The save question stays above the About panel.
    SaveChange->raise();
}

void TCalcConv::OkAboutButtClick() { AboutPanel->hide(); }

void TCalcConv::closeEvent(QCloseEvent* event)
{
    // The window manager's close is File > Close.
    if (!leaving_) guarded([this] { AskToSave(); });
    // Always accepted: the question is the only thing the close waits for.
    event->accept();
}

bool TCalcConv::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    // A press in any watched edit except the selection line copies its text into RetVal.
    if (event->type() == QEvent::MouseButtonPress && edit != ClipLabel) InitialValueMouseDown(edit);
    // The distance edit has never had the Edit-menu update.
    if (event->type() == QEvent::MouseButtonRelease && edit->objectName() != "DistanceText") UpdateEditMenu(edit);
    return false;
}
