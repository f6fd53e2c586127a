/*
 * Runs the text tool: a panel holding an edit box and Insert, Close and Edit Font buttons, built
 * hidden by setupTextTool and shown by StartTextTool at the text anchor. Insert cleans the typed
 * text with InsertableText and stores it in the Shape text slots, together with the edit box's
 * font family, point size and style. It then appends a record, redraws, and moves the "Text" mark
 * one label height down for the next insert. The font dialog's choice lives in FontDialogFont and
 * FontDialogColor and is applied to the mark. Close and EndTextEntry hide the panel again.
 */
#include "app/MainCalc.h"
#include "platform/fonts.h"

namespace {
// False for a null widget; otherwise true only when the widget would be visible whenever the
// window is shown.
bool shownIn(const QWidget* w, const QWidget* window) { return w && w->isVisibleTo(window); }

// Label fonts are the dialog's: name, size, style and colour.
void giveFont(VclLabel* label, const QFont& font, TColor colour)
{
    label->setFont(font);
    label->setFontColor(colour);
    label->adjustSize();
}
}  // namespace

QString TMainCalc1::InsertableText(const QString& text)
{
    // A text field lies between brackets on one line of the list, and ":(" starts a record
    // marker: neither brackets, line breaks nor ":(" may reach it. Every other character is
    // kept; the record stores what single bytes cannot hold in its wide form.
    QString t = text;
    // A Windows line break is replaced first, so it becomes one space rather than two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QString out;
    out.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u == '[') out += '(';
        else if (u == ']') out += ')';
        else if (u == '\r' || u == '\n' || u == 0x2028 || u == 0x2029) out += ' ';
        else out += c;
    }
    // Runs after brackets became parentheses, so "x:[1]" turns into "x:(1)" and then into "x:
    // (1)".
    out.replace(QStringLiteral(":("), QStringLiteral(": ("));
    return out;
}

void TMainCalc1::setupTextTool()
{
    TextFrame = new VclPanel(Panel1, "TextFrame");
    TextFrame->setGeometry(5, 396, 616, 78);
    AddText = new QPlainTextEdit(TextFrame);
    AddText->setObjectName("AddText");
    AddText->setGeometry(8, 8, 440, 62);
    AddText->setFont(font());  // the window's font
    TextOkButt = new QPushButton("Insert", TextFrame);
    TextOkButt->setObjectName("TextOkButt");
    TextOkButt->setGeometry(460, 8, 70, 25);
    TextCancelButt = new QPushButton("Close", TextFrame);
    TextCancelButt->setObjectName("TextCancelButt");
    TextCancelButt->setGeometry(536, 8, 70, 25);
    FontButt = new QPushButton("Edit Font", TextFrame);
    FontButt->setObjectName("FontButt");
    FontButt->setGeometry(460, 42, 146, 25);
    TextFrame->hide();
    // Each button's click goes to its own handler, which receives that button as the sender.
    connect(TextOkButt, &QPushButton::clicked, this, [this] { TextOkButtClick(TextOkButt); });
    connect(TextCancelButt, &QPushButton::clicked, this, [this] { TextCancelButtClick(TextCancelButt); });
    connect(FontButt, &QPushButton::clicked, this, [this] { FontButtClick(FontButt); });

    // The font dialog starts with the window's font in the window text colour.
    FontDialogFont = font();
    FontDialogColor = clr::WindowText;
    TextLabel->setText("Text");
    TextLabel->adjustSize();
}

void TMainCalc1::ShowTextMark()
{
    TextLabel->setText("Text");
    TextLabel->adjustSize();
    TextLabel->move(TextAnchorX, TextAnchorY);
    TextLabel->show();
    TextLabel->raise();
    Shape.ShapeX1 = TextAnchorX;
    Shape.ShapeY1 = TextAnchorY;
}

void TMainCalc1::StartTextTool()
{
    if (shownIn(EditFrame, this)) CloseShapeEditor();
    EndTextEntry();
    ShowDrawingCanvas();
    Shape.CurrentShapeKind = shapekind::Text;
    // An anchor at (0, 0) counts as unset and is moved to (20, 20).
    if (TextAnchorX == 0 && TextAnchorY == 0) TextAnchorX = TextAnchorY = 20;
    Picture11->canvas().brush.style = BrushStyle::Clear;
    ShowToolGlyph(19, "Text1.bmp");
    ShowTextMark();
    TextFrame->show();
    TextFrame->raise();
    // The mark has already been placed, so only the stored anchor moves up by one label height.
    TextAnchorY -= TextLabel->height();
    AddText->setFocus();
}

void TMainCalc1::TextOkButtClick(QObject*)
{
    const QString text = InsertableText(AddText->toPlainText());
    // Only an empty result is refused; text made of spaces is still inserted.
    if (text.isEmpty()) return;
    Picture11->canvas().brush.style = BrushStyle::Clear;
    DrawAxisLabels();
    Shape.CurrentShapeKind = shapekind::Text;

    const QFont f = AddText->font();
    Shape.ShapeText3 = text;
    Shape.ShapeText4 = InsertableText(f.family());
    // A font sized in pixels reports pointSize -1 and is converted at 96 dpi: 16 px gives
    // qRound(12.0) = 12.
    const int size = f.pointSize() > 0 ? f.pointSize() : qRound(f.pixelSize() * 72.0 / 96.0);
    Shape.ShapeText5 = QString::number(size);
    // "Bold" or "Italic" only for exactly one of the two with no underline or strike-out; bold
    // with italic is stored as "Normal".
    const bool plain = !f.underline() && !f.strikeOut();
    if (plain && f.bold() && !f.italic()) Shape.ShapeText6 = "Bold";
    else if (plain && f.italic() && !f.bold()) Shape.ShapeText6 = "Italic";
    else Shape.ShapeText6 = "Normal";
    Shape.ShapeText7 = "0";
    Shape.ShapeText8 = "0";

    AppendShapeRecord();
    RedrawAllShapes();

    // The mark steps down one label height, and the anchor and Shape position follow it for the
    // next line of text.
    TextLabel->move(TextLabel->x(), TextLabel->y() + TextLabel->height());
    Shape.ShapeX1 = TextLabel->x();
    Shape.ShapeY1 = TextLabel->y();
    TextAnchorX = Shape.ShapeX1;
    TextAnchorY = Shape.ShapeY1;
    AddText->setFocus();
    TextLabel->setText("Text");
}

void TMainCalc1::TextCancelButtClick(QObject*)
{
    TextFrame->hide();
    SelectedShape = 0;
    // The mark is given the dialog's font before it is hidden; SelectTool(0) then switches to the
    // pointer tool.
    giveFont(TextLabel, FontDialogFont, FontDialogColor);
    TextLabel->hide();
    SelectTool(0);
    ReadOut->setFocus();
}

void TMainCalc1::FontButtClick(QObject*)
{
    TColor colour = FontDialogColor;
    // A cancelled dialog gives no font, and then neither the stored font nor the colour changes.
    if (std::optional<QFont> chosen = platform.chooseFont(this, FontDialogFont, &colour)) {
        chosen->setFamily(programFamily(chosen->family(), FontDialogFont.family()));
        FontDialogFont = *chosen;
        FontDialogColor = colour;
    }
    // Confirmed or not, the mark shows the dialog's font.
    giveFont(TextLabel, FontDialogFont, FontDialogColor);
    AddText->setFocus();
}

void TMainCalc1::EndTextEntry()
{
    if (shownIn(TextFrame, this)) {
        giveFont(TextLabel, FontDialogFont, FontDialogColor);
        TextFrame->hide();
    }
    // Restarts Timer1 only if it is stopped and resets the idle countdown.
    if (!Timer1->isActive()) Timer1->start();
    IdleCountdown = IdleReload;
    MoveMode = 0;
    RefLabel->hide();
}
