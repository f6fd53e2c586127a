#include <QEvent>
#include <QScrollBar>

#include "app/MainCalc.h"
#include "app/core/textfile.h"
#include "platform/filenames.h"
#include "platform/filestore.h"
#include "platform/fonts.h"
#include "platform/pictures.h"

namespace {
// The menus each view locks while it is open, and what each way of closing gives back.
const QStringList LockedByEveryView = {"Conversion2", "Edit1",          "Help1",
                                       "Options1",    "Science1",       "Trigonometric1",
                                       "SaveGraphicsFile1", "LoadGraphicsFile1"};
const QStringList FreedByEveryClose = {"Conversion2",    "Edit1",    "File1",          "Help1",
                                       "Options1",       "TextEditor1", "Science1", "Trigonometric1",
                                       "SaveGraphicsFile1", "LoadGraphicsFile1"};

// Runs a handler on presses of the font fields and key releases in the memo; the fields keep
// whatever is typed into them, and nothing reads it.
class EditorEvents : public QObject {
public:
    EditorEvents(QObject* parent, std::function<void()> onFontField, std::function<void()> onKeyUp)
        : QObject(parent), onFontField_(std::move(onFontField)), onKeyUp_(std::move(onKeyUp))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched->objectName() != "Storetext") onFontField_();
        if (event->type() == QEvent::KeyRelease && watched->objectName() == "Storetext") onKeyUp_();
        return false;
    }

private:
    std::function<void()> onFontField_, onKeyUp_;
};

int pointsOf(const QFont& f) { return f.pointSize() > 0 ? f.pointSize() : qRound(f.pixelSize() * 72.0 / 96.0); }

VclLabel* fieldLabel(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    auto* l = new VclLabel(parent, name, caption);
    l->setTransparent(true);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLineEdit* fontField(QWidget* parent, const char* name, const QRect& r)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(r);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, toQColor(clr::BtnFace));
    e->setPalette(p);
    return e;
}
}  // namespace

void TMainCalc1::setupTextEditor()
{
    TextEditPanel = new VclPanel(MainClient, "TextEditPanel");
    TextEditPanel->setGeometry(2, 2, DesignWidth - 4, DesignHeight - 50);

    FontPanel = new VclPanel(TextEditPanel, "FontPanel");
    FontPanel->setGeometry(4, 6, 601, 40);
    TextFontButt = new QPushButton("Font", FontPanel);
    TextFontButt->setObjectName("TextFontButt");
    TextFontButt->setGeometry(6, 8, 50, 25);
    fieldLabel(FontPanel, "Font1Label", "Font1", 64, 13);
    Font1 = fontField(FontPanel, "Font1", QRect(94, 10, 120, 21));
    fieldLabel(FontPanel, "Size1Label", "Size ", 222, 13);
    Size1 = fontField(FontPanel, "Size1", QRect(248, 10, 32, 21));
    fieldLabel(FontPanel, "Color1Label", "Color ", 288, 13);
    Color1 = fontField(FontPanel, "Color1", QRect(318, 10, 44, 21));
    Color1->setText("ABC");
    {
        QPalette p = Color1->palette();
        p.setColor(QPalette::Base, toQColor(clr::White));
        Color1->setPalette(p);
    }
    FileLabel = fieldLabel(FontPanel, "FileLabel", "File =", 372, 5);
    TextFileNme = fieldLabel(FontPanel, "TextFileNme", "(No file active)", 404, 5);
    TextFileNme->setFixedWidth(190);
    Label13 = fieldLabel(FontPanel, "Label13", "Line ", 372, 22);
    Label14 = fieldLabel(FontPanel, "Label14", "0", 404, 22);

    EditorCloseButt1 = new QPushButton("X", TextEditPanel);
    EditorCloseButt1->setObjectName("EditorCloseButt1");
    EditorCloseButt1->setGeometry(TextEditPanel->width() - 30, 14, 22, 22);

    Storetext = new QPlainTextEdit(TextEditPanel);
    Storetext->setObjectName("Storetext");
    Storetext->setFont(QFont("Arial", 10));
    Storetext->setLineWrapMode(QPlainTextEdit::NoWrap);
    Storetext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Storetext->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextEditPanel->hide();

    auto* events = new EditorEvents(this, [this] { ChooseEditorFont(); }, [this] { StoretextKeyUp(); });
    for (QWidget* w : {static_cast<QWidget*>(Font1), static_cast<QWidget*>(Size1), static_cast<QWidget*>(Color1)})
        w->installEventFilter(events);
    Storetext->installEventFilter(events);
    connect(TextFontButt, &QPushButton::clicked, this, [this] { TextFontButtClick(); });
    connect(EditorCloseButt1, &QPushButton::clicked, this, [this] { EditorCloseButt1Click(); });
    const auto hook = [this](const char* name, void (TMainCalc1::*handler)()) {
        if (QAction* item = menuItem(name)) connect(item, &QAction::triggered, this, handler);
    };
    hook("TextEditor2", &TMainCalc1::TextEditor2Click);
    hook("ViewEditor1", &TMainCalc1::ViewEditor1Click);
    hook("CheckFile1", &TMainCalc1::CheckFile1Click);
    hook("LoadTextFile1", &TMainCalc1::LoadTextFile1Click);
    hook("SaveTextFile1", &TMainCalc1::SaveTextFile1Click);
}

namespace {
// Placed and sized from the window's designed size on every opening and closing.
void layoutEditor(TMainCalc1& m)
{
    m.TextEditPanel->setGeometry(2, 2, TMainCalc1::DesignWidth - 4, TMainCalc1::DesignHeight - 50);
    m.Storetext->setGeometry(1, 55, m.TextEditPanel->width() - 10, m.TextEditPanel->height() - 90);
    m.FontPanel->show();
}

// The font fields show the memo's font: its name, its size in points, "ABC" in its colour.
void showEditorFont(TMainCalc1& m)
{
    const QFont f = m.Storetext->font();
    m.Font1->setText(f.family());
    m.Size1->setText(QString::number(pointsOf(f)));
    QPalette p = m.Color1->palette();
    p.setColor(QPalette::Text, m.Storetext->palette().color(QPalette::Text));
    m.Color1->setPalette(p);
}

// The font dialog is the window's one dialog: opening the editor hands it the memo's font.
void passFontThroughDialog(TMainCalc1& m)
{
    m.FontDialogFont = m.Storetext->font();
    m.FontDialogColor = fromQColor(m.Storetext->palette().color(QPalette::Text));
    showEditorFont(m);
}

void openEditor(TMainCalc1& m, bool keepExportState)
{
    QAction* exportItem = m.menuItem("SaveImageBitmap1");
    m.EditorExportWasEnabled = exportItem->isEnabled() ? 1 : 0;
    if (!keepExportState) exportItem->setEnabled(false);
    layoutEditor(m);
    m.TextEditPanel->show();
    m.TextEditPanel->raise();
    m.menuItem("LoadTextFile1")->setEnabled(true);
    passFontThroughDialog(m);
}

// The steps every way of closing shares: the panel goes, both file items are disabled and
// the menus every view locked come back.
void closeEditor(TMainCalc1& m, bool restoreExport)
{
    if (restoreExport && m.EditorExportWasEnabled == 1) m.menuItem("SaveImageBitmap1")->setEnabled(true);
    layoutEditor(m);
    m.TextEditPanel->hide();
    m.SetMenusEnabled({"LoadTextFile1", "SaveTextFile1"}, false);
    m.SetMenusEnabled(FreedByEveryClose, true);
}

// A text the program puts in (or an emptied editor) comes from no file: no encoding is kept.
void putEditorText(TMainCalc1& m, const QString& text)
{
    m.Storetext->setPlainText(text);
    m.TextFileEncoding = textfile::Encoding::Undecided;
}
}  // namespace

void TMainCalc1::TextEditor2Click()
{
    if (TextEditPanel->isVisible()) {
        closeEditor(*this, true);
        SetMenusEnabled({"ViewEditor1", "CalcMode1"}, true);
        return;
    }
    openEditor(*this, false);
    SetMenusEnabled(LockedByEveryView + QStringList{"ViewEditor1", "CalcMode1"}, false);
    SetMenusEnabled({"File1", "TextEditor1"}, true);
    Storetext->setFocus();
}

void TMainCalc1::ViewEditor1Click()
{
    if (TextEditPanel->isVisible()) {
        closeEditor(*this, true);
        SetMenusEnabled({"TextEditor2", "CalcMode1"}, true);
        putEditorText(*this, QString());
        return;
    }
    openEditor(*this, false);
    SetMenusEnabled(LockedByEveryView + QStringList{"TextEditor2", "CalcMode1", "File1"}, false);
    SetMenusEnabled({"TextEditor1"}, true);
    // A copy: what is edited here never goes back to the tape.
    putEditorText(*this, TapeMemoText().replace(LineBreak, QLatin1String("\n")));
    Storetext->setFocus();
}

void TMainCalc1::CheckFile1Click()
{
    if (TextEditPanel->isVisible()) {
        closeEditor(*this, false);
        putEditorText(*this, QString());
        return;
    }
    for (QWidget* panel : {static_cast<QWidget*>(SoundPanel), static_cast<QWidget*>(ScreenPanel2),
                           static_cast<QWidget*>(DrawModePanel)})
        if (panel) panel->hide();
    // The export item stays as it is, but its state is kept so that "X" gives back the right one.
    openEditor(*this, true);
    SetMenusEnabled(LockedByEveryView, false);
    SetMenusEnabled({"File1", "TextEditor1"}, true);
    // A copy of the list as raw text; the editor never writes it back.
    putEditorText(*this, textfile::fromRawBytes(DrawingList));
    Storetext->setFocus();
}

void TMainCalc1::EditorCloseButt1Click()
{
    closeEditor(*this, true);
    // The calculations view locked the item "Text Editor": its copy of the tape goes.
    if (!menuItem("TextEditor2")->isEnabled()) putEditorText(*this, QString());
    SetMenusEnabled({"ViewEditor1", "TextEditor2", "CalcMode1"}, true);
    ReadOut->setFocus();
}

QString TMainCalc1::EditorText() const
{
    // The raw text keeps no-break spaces and the like; only the paragraph ends become LF.
    QString text = Storetext->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TMainCalc1::LoadTextFile1Click()
{
    int filterIndex = 1;
    const QString chosen = platform.openFileName(this, "Open", textfile::Filter, LastTextFile, &filterIndex);
    if (chosen.isEmpty()) {
        TextFileNme->setText(fileNameShown(LastTextFile));
        return;
    }
    CheckFileExists(chosen);
    if (FileFound != 255) {
        InfoLbl->setText("*** Invalid file name error ***" + fileNameShown(chosen));
        ErrorBeep();
        return;
    }
    LastTextFile = chosen;
    TextFileNme->setText(fileNameShown(chosen));
    // Read whole before the memo is touched, so a file that cannot be read leaves the text as it was.
    QByteArray bytes;
    if (!readWholeFile(resolveCase(chosen), &bytes)) {
        InfoLbl->setText("*** Text file not read - " + fileNameShown(chosen) + " ***");
        ErrorBeep();
        return;
    }
    Storetext->setPlainText(textfile::decode(bytes));
    TextFileEncoding = textfile::encodingOf(bytes);
    menuItem("SaveTextFile1")->setEnabled(true);
}

void TMainCalc1::SaveTextFile1Click()
{
    ExportDialogGuard = 255;
    int filterIndex = 1;
    const QString chosen = platform.saveFileName(this, "Save As", textfile::Filter, LastTextFile, QString(), &filterIndex);
    if (chosen.isEmpty()) return;
    // The name with its ".txt" is the one asked about: it is the file that gets replaced.
    const QString name = textfile::saveName(chosen, filterIndex);
    if (!confirmReplace(platform, this, name)) return;
    LastTextFile = name;
    textfile::Encoding written = TextFileEncoding;
    QString error;
    if (!writeWholeFile(LastTextFile, textfile::encode(EditorText(), TextFileEncoding, &written), &error)) {
        // The message line lies under the editor: the box in front of it says what failed.
        InfoLbl->setText("*** Text file not saved - " + fileNameShown(LastTextFile) + " ***");
        ErrorBeep();
        platform.errorBox(error);
        return;
    }
    TextFileEncoding = written;
}

void TMainCalc1::StoretextKeyUp()
{
    if (!Storetext->document()->isEmpty()) menuItem("SaveTextFile1")->setEnabled(true);
}

void TMainCalc1::ChooseEditorFont()
{
    TColor colour = fromQColor(Storetext->palette().color(QPalette::Text));
    FontDialogFont = Storetext->font();
    FontDialogColor = colour;
    const std::optional<QFont> chosen = platform.chooseFont(this, FontDialogFont, &colour);
    if (!chosen) return;
    FontDialogFont = *chosen;
    FontDialogColor = colour;
    Storetext->setFont(*chosen);
    QPalette p = Storetext->palette();
    p.setColor(QPalette::Text, toQColor(colour));
    Storetext->setPalette(p);
    showEditorFont(*this);
}
