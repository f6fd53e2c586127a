/*
 * Builds and runs the drawing toolbar on CalcPanel2. setupToolbar makes one VclButton per
 * kToolButtons entry and routes every button's mouse press to DrawButt. DrawButt leaves Solv mode
 * if it is on and hands the button's tag to SelectTool. SelectTool resets the glyphs, marks the
 * chosen one and switches on the tag, either setting tool state (RotateMode, MoveMode, the
 * selections, IntersectPending) or starting an action such as the fill toggle, a conic insert, an
 * erase, a colour pick, the text tool, or Solv and Data mode. Solv mode has no flag of its own:
 * SolvModeOn reads it from the font colour of the "Solv" caption.
 */
#include <QPainter>
#include <cmath>

#include "app/MainCalc.h"

namespace {
// SolvModeOn compares the Solv caption's colour with exactly this value, and the Data caption
// shows it while data mode is on.
constexpr TColor kSolvOnColour = 36864;  // 0x9000: the "Solv" and "Data" captions while on
constexpr TColor kCaptionOff = 0;

// One toolbar button. A non-empty caption marks a text button, which gets a 34 by 26 size instead
// of 33 by 25.
struct ToolButtonDef {
    // The button's Tag and the SelectTool case it selects; toolDef returns the first entry with a
    // tag, so each tag appears once.
    int tag;
    const char* name;
    const char* hint;  // empty: none
    int left, top;
    const char* glyph;    // base name of BmpFiles/<base>.bmp and <base>1.bmp; empty: none
    const char* caption;  // the two text buttons
};

// The toolbar in tag order; positions on CalcPanel2.
const ToolButtonDef kToolButtons[] = {
    {0, "BitBtn4", "Image selector", 112, 4, "Pointer", ""},
    {1, "BitBtn8", "Image Move", 112, 32, "Move", ""},
    {2, "BitBtn12", "Draw Line image", 112, 60, "Line", ""},
    {3, "BitBtn16", "Draw Square image", 112, 88, "Box", ""},
    {4, "BitBtn20", "Toggle Fill mode On/Off", 112, 116, "Box2", ""},
    {5, "BitBtn24", "Draw Circle image", 76, 116, "Circle", ""},
    {6, "BitBtn3", "Draw Hyerbola", 76, 4, "Para3", ""},
    {7, "BitBtn7", "Draw Hyperbola", 76, 32, "Para2", ""},
    {8, "BitBtn11", "Draw Parabola", 76, 60, "Para1", ""},
    {9, "BitBtn15", "Draw Triangle image", 40, 116, "Triangle", ""},
    {10, "BitBtn19", "Draw Ellipse image", 76, 88, "Elipse", ""},
    {12, "BitBtn6", "Rotate Hexagon", 40, 60, "Rotate", ""},
    {15, "BitBtn14", "Draw Hexagon image", 40, 88, "Hex", ""},
    {16, "BitBtn18", "Erase current selected image", 4, 116, "Eraser", ""},
    {18, "BitBtn1", "", 4, 32, "Colr1", ""},
    {19, "BitBtn5", "Draw Text image", 40, 32, "Text", ""},
    {20, "BitBtn9", "Sound ON/OFF", 4, 60, "", ""},
    {21, "BitBtn13", "Display Screen Pictures ON/OFF", 4, 88, "", ""},
    {22, "BitBtn17", "Show selected intersections", 4, 144, "", "Solv"},
    {23, "BitBtn21", "", 4, 172, "", "Data"},
    {32, "BitBtn23", "Forward through images", 112, 144, "", ""},
    {33, "BitBtn22", "Back through images", 40, 144, "", ""},
};

// The tools whose glyph turns back to its not-chosen picture at every tool change.
constexpr int kGlyphTags[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 15, 16, 18, 19};

// Linear search over the table; tags such as 11, 13, 14 and 17 have no entry and give nullptr.
const ToolButtonDef* toolDef(int tag)
{
    for (const ToolButtonDef& d : kToolButtons)
        if (d.tag == tag) return &d;
    return nullptr;
}

// The arrow buttons' pictures belong to the window: a filled triangle pointing left or right.
QImage arrowGlyph(bool right)
{
    // A 20 by 18 grey picture; the right arrow's tip is at (16, 9) and the left arrow's at (4, 9).
    QImage img(20, 18, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 0, 160));
    const QPolygonF tri = right ? QPolygonF({{5, 2}, {16, 9}, {5, 16}}) : QPolygonF({{15, 2}, {4, 9}, {15, 16}});
    p.drawPolygon(tri);
    return img;
}

bool shownIn(const QWidget* w, const QWidget* window) { return w && w->isVisibleTo(window); }
}  // namespace

void TMainCalc1::setupToolbar()
{
    for (const ToolButtonDef& d : kToolButtons) {
        auto* b = new VclButton(CalcPanel2, d.name, d.caption, d.tag);
        const bool textButton = d.caption[0] != '\0';
        b->setGeometry(d.left, d.top, textButton ? 34 : 33, textButton ? 26 : 25);
        if (d.hint[0]) b->setToolTip(d.hint);
        // Example: glyph "Pointer" loads programFolder + "BmpFiles/Pointer.bmp".
        if (d.glyph[0]) b->loadGlyph(options.programFolder + "BmpFiles/" + d.glyph + ".bmp");
        // The handler captures the button itself, so DrawButt receives it as the sender and casts
        // it back.
        b->onMouseDown = [this, b](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            DrawButt(b, button, shift, x, y);
        };
    }
    // Both captions start in the off colour, so SolvModeOn is false at start-up.
    BitBtn17 = findChild<VclButton*>("BitBtn17");
    BitBtn21 = findChild<VclButton*>("BitBtn21");
    BitBtn17->setFontColor(kCaptionOff);
    BitBtn21->setFontColor(kCaptionOff);
    // The sound and screen-picture buttons start with the pictures of sound on and pictures off.
    ToolButton(20)->loadGlyph(options.programFolder + "BmpFiles/Speaker.bmp");
    ToolButton(21)->loadGlyph(options.programFolder + "BmpFiles/Screen1.bmp");
    ToolButton(32)->setGlyph(arrowGlyph(true));
    ToolButton(33)->setGlyph(arrowGlyph(false));
    // Besides its mouse-down route through DrawButt, the back arrow's click also calls
    // LeftArrowClick.
    connect(ToolButton(33), &QPushButton::clicked, this, [this] { LeftArrowClick(ToolButton(33)); });

    PenColr->setColor(PenColor);
    FillColr->setColor(FillColor);
    PenColr->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { GetPenColor(PenColr, b, s, x, y); };
    FillColr->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { GetFillColor(FillColr, b, s, x, y); };
}

// Null for a tag with no table entry or when no child of CalcPanel2 carries that name.
VclButton* TMainCalc1::ToolButton(int tag) const
{
    const ToolButtonDef* d = toolDef(tag);
    return d ? CalcPanel2->findChild<VclButton*>(d->name) : nullptr;
}

void TMainCalc1::ShowToolGlyph(int tag, const QString& fileName)
{
    // Does nothing for a tag that has no button.
    if (VclButton* b = ToolButton(tag)) b->loadGlyph(ProgramFolder + "BmpFiles/" + fileName);
}

// False until BitBtn17 has been found in setupToolbar.
bool TMainCalc1::SolvModeOn() const { return BitBtn17 && BitBtn17->fontColor() == kSolvOnColour; }

void TMainCalc1::DrawButt(QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    auto* button = qobject_cast<VclButton*>(sender);
    if (!button) return;
    Timer2->stop();
    // Leaving Solv mode restores the shape count saved by StartSolvMode and clears both selections
    // and the pending intersection.
    if (SolvModeOn()) {
        BitBtn17->setFontColor(kCaptionOff);
        BitBtn21->setFontColor(kCaptionOff);
        ShapeCount = SolvShapeCount;
        SelectedShape = 0;
        SecondSelectedShape = 0;
        IntersectPending = 0;
        RedrawAllShapes();
        TotalStrg2->hide();
    }
    PreviousTool = CurrentTool;
    Formula->setText("");
    // Tags up to 17 set CurrentTool to tag + 1, so the line tool (tag 2) gives 3; higher tags
    // leave it unchanged.
    if (button->Tag <= 17) CurrentTool = button->Tag + 1;
    SelectTool(button->Tag);
}

void TMainCalc1::SelectTool(int tag)
{
    // Tags 13 and 14 are ignored entirely: no editor close, redraw or glyph change.
    if (tag == 13 || tag == 14) return;
    // Until the window is first shown, start-up keeps the screen, labels and canvas it arranged:
    // the tool choice then only sets the toolbar and the tool state.
    const bool arranging = !isVisible();
    const auto closeEditorIfOpen = [this] {
        if (shownIn(EditFrame, this)) CloseShapeEditor();
    };
    // An open editor is closed; otherwise the shapes are redrawn, except while start-up is still
    // arranging.
    if (shownIn(EditFrame, this)) CloseShapeEditor();
    else if (!arranging) RedrawAllShapes();

    // The fill toggle leaves PreviousTool and every glyph as they were, so the chosen tool keeps
    // its marked picture.
    if (tag != 4) {
        PreviousTool = CurrentTool;
        // Every glyph tool gets its base picture back, then the chosen one gets "<base>1.bmp"; tag
        // 2 shows "Line1.bmp".
        for (int t : kGlyphTags) ShowToolGlyph(t, QString(toolDef(t)->glyph) + ".bmp");
        if (tag < 20)
            if (const ToolButtonDef* d = toolDef(tag); d && d->glyph[0]) ShowToolGlyph(tag, QString(d->glyph) + "1.bmp");
    }
    // Every tag below 20 switches the window to the drawing screen.
    if (tag < 20 && !arranging) {
        ActiveScreen = DrawingScreen;
        ApplyScreenMode();
    }

    // Set by the actions that do not draw, so typing can go on in the text panel if it is open.
    bool focusTextAfter = false;
    switch (tag) {
    case 0:
        if (!arranging) {
            EndTextEntry();
            ShowDrawingCanvas();
        }
        RotateMode = 0;
        IntersectPending = 0;
        SelectedShape = 0;
        SecondSelectedShape = 0;
        BitBtn17->setFontColor(kCaptionOff);
        BitBtn21->setFontColor(kCaptionOff);
        PointerToolUsed = 1;
        if (!arranging) RedrawAllShapes();
        break;
    case 1:
        closeEditorIfOpen();
        EndTextEntry();
        MoveMode = 1;
        break;
    case 2:
    case 3:
    case 5:
    case 9:
    case 15:
        closeEditorIfOpen();
        IntersectPending = 0;
        SecondSelectedShape = 0;
        SelectedShape = 0;
        RedrawAllShapes();
        EndTextEntry();
        ShowDrawingCanvas();
        // A drawing tool draws: neither the rotate nor the move tool stays in force.
        RotateMode = 0;
        MoveMode = 0;
        break;
    case 4:
        closeEditorIfOpen();
        // DrawButt has already stored CurrentTool in PreviousTool and set CurrentTool to 5;
        // restoring it keeps the tool that was in force before the toggle.
        CurrentTool = PreviousTool;
        // "W" becomes "S" with the Box21 picture; any other value, empty included, becomes "W"
        // with the Box2 picture.
        if (Shape.FillMode == "W") {
            Shape.FillMode = "S";
            ShowToolGlyph(4, "Box21.bmp");
        } else {
            Shape.FillMode = "W";
            ShowToolGlyph(4, "Box2.bmp");
        }
        break;
    case 6:
        InsertHyperbola();
        break;
    case 7:
        InsertEquilateralHyperbola();
        break;
    case 8:
        InsertParabola();
        break;
    case 10:
        SecondSelectedShape = 0;
        SelectedShape = 0;
        RedrawAllShapes();
        RotateMode = 0;
        MoveMode = 0;
        break;
    case 12:
        EndTextEntry();
        RotateMode = 1;
        break;
    case 16:
        EraseSelectedTool();
        break;
    case 18:
        PickToolColor();
        focusTextAfter = true;
        break;
    case 19:
        RotateMode = 0;
        StartTextTool();
        break;
    case 20:
        ToggleSound();
        focusTextAfter = true;
        break;
    case 21:
        ToggleScreenPictures();
        focusTextAfter = true;
        break;
    case 22:
        StartSolvMode();
        focusTextAfter = true;
        break;
    case 23:
        ToggleDataMode();
        focusTextAfter = true;
        break;
    default:
        focusTextAfter = true;
        break;
    }
    if (focusTextAfter && shownIn(TextFrame, this)) AddText->setFocus();
}

void TMainCalc1::ShowDrawingCanvas()
{
    IdleCountdown = IdleReload;
    Picture1->hide();
    Picture11->show();
    // Showing the canvas also drops any handle code left from an earlier hit.
    HandleCode = 0;
}

void TMainCalc1::EraseSelectedTool()
{
    // Erasing works only while the drawing canvas is visible.
    if (!shownIn(Picture11, this)) {
        ReadOut->setFocus();
        return;
    }
    // With nothing selected, the memo asks for a shape and the pointer tool is chosen; nothing is
    // deleted.
    if (SelectedShape == 0) {
        BitBtn17->setFontColor(kCaptionOff);
        BitBtn21->setFontColor(kCaptionOff);
        DescribeSelectedShape();
        SelectedShape = 0;
        SecondSelectedShape = 0;
        RedrawAllShapes();
        TotalStrg2->clear();
        AppendToMemo(TotalStrg2, " Please select image To be DELETED" + LineBreak);
        TotalStrg2->show();
        SelectTool(0);
        return;
    }
    MoveMode = 0;
    DeleteSelectedShape();
    if (shownIn(TextFrame, this)) AddText->setFocus();
    else ReadOut->setFocus();
    TotalStrg2->hide();
    // After a deletion the pointer tool is chosen again, which clears the selection.
    SelectTool(0);
}

// The description runs for the shape selected when the button was pressed, which choosing
// the pointer tool has just let go.
static void describeShapeSelectedBefore(TMainCalc1* m, int selected)
{
    // Puts the old selection back just for the description, then clears it again as the pointer
    // tool left it.
    m->SelectedShape = selected;
    m->DescribeSelectedShape();
    m->SelectedShape = 0;
}

void TMainCalc1::StartSolvMode()
{
    // Saved before SelectTool(0) clears the selection.
    const int selected = SelectedShape;
    SelectTool(0);
    BitBtn17->setFontColor(kSolvOnColour);
    BitBtn21->setFontColor(kSolvOnColour);
    // DrawButt puts ShapeCount back to this value when Solv mode is left.
    SolvShapeCount = ShapeCount;
    describeShapeSelectedBefore(this, selected);
    IntersectPending = 0;
    RedrawAllShapes();
    TotalStrg2->clear();
    AppendToMemo(TotalStrg2, " Please select first image for intersection i.e. Line-Circle" + LineBreak);
    TotalStrg2->show();
}

void TMainCalc1::ToggleDataMode()
{
    // Data mode cannot be toggled while Solv mode is on.
    if (SolvModeOn()) return;
    const int selected = SelectedShape;
    SelectTool(0);
    // Any DataMode other than 1 counts as off, so the toggle switches it on.
    const bool switchingOn = DataMode != 1;
    BitBtn21->setFontColor(switchingOn ? kSolvOnColour : kCaptionOff);
    DataMode = switchingOn ? 1 : 0;
    describeShapeSelectedBefore(this, selected);
    RedrawAllShapes();
    if (switchingOn) {
        TotalStrg2->clear();
        AppendToMemo(TotalStrg2, " Please select image " + LineBreak);
    }
}

void TMainCalc1::PickToolColor()
{
    const std::optional<TColor> chosen = platform.chooseColor(this, ColorDialogColor);
    if (!chosen) return;
    ColorDialogColor = *chosen;
    // The editor's colour swatch is updated only while the editor is visible.
    if (shownIn(EditFrame, this))
        if (EditColor) EditColor->setColor(*chosen);
}

void TMainCalc1::GetPenColor(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    const std::optional<TColor> chosen = platform.chooseColor(this, ColorDialogColor);
    if (!chosen) return;
    ColorDialogColor = *chosen;
    PenColor = *chosen;
    // The chosen colour goes to the canvas pen and to the swatch; a cancelled dialog changes
    // neither.
    Picture11->canvas().pen.color = PenColor;
    PenColr->setColor(PenColor);
}

void TMainCalc1::GetFillColor(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    const std::optional<TColor> chosen = platform.chooseColor(this, ColorDialogColor);
    if (!chosen) return;
    ColorDialogColor = *chosen;
    FillColor = *chosen;
    Picture11->canvas().brush.color = FillColor;
    FillColr->setColor(FillColor);
}

namespace {
// The steps the three inserts share around their own slots and renderer routine.
// `again` puts back what the renderer's routine may have changed in the slots.
template <class SetSlots, class Draw, class Again>
void insertConic(TMainCalc1& m, const QString& kind, SetSlots setSlots, Draw draw, Again again)
{
    // Order: editor closed, kind set, text entry ended, selection cleared, canvas shown, slots
    // filled and drawn. The record is appended only after `again`, so it stores the reset slot
    // values.
    if (shownIn(m.EditFrame, &m)) m.CloseShapeEditor();
    m.Shape.CurrentShapeKind = kind;
    m.EndTextEntry();
    m.SelectedShape = 0;
    m.ShowDrawingCanvas();
    setSlots();
    m.Shape.ShapePenColor = m.PenColor;
    m.Picture11->canvas().pen.color = m.PenColor;
    draw();
    again();
    m.AppendShapeRecord();
    m.SelectTool(0);
}
}  // namespace

void TMainCalc1::InsertHyperbola()
{
    insertConic(
        *this, shapekind::Hyper,
        [this] {
            Shape.ShapeX1 = Shape.ShapeY1 = 160;
            Shape.ShapeP1 = 300;  // a = 3 units
            Shape.ShapeP2 = 200;  // b = 2 units
            Shape.ShapeP6 = 0;
            Shape.ShapeQ3 = 0;
        },
        [this] { DrawHyperbolaShape(); },
        [this] {
            Shape.ShapeP1 = 300;
            Shape.ShapeP2 = 200;
        });
}

void TMainCalc1::InsertEquilateralHyperbola()
{
    insertConic(
        *this, shapekind::Hyper1,
        [this] {
            Shape.ShapeX1 = Shape.ShapeY1 = 160;
            Shape.ShapeP1 = 50;  // x y = 5 units
            Shape.ShapeP2 = 0;
            Shape.ShapeP6 = 0;
            Shape.ShapeQ3 = 0;
        },
        [this] { DrawEquilateralHyperbolaShape(); },
        [this] {
            Shape.ShapeP1 = 50;
            Shape.ShapeP2 = 0;
        });
}

void TMainCalc1::InsertParabola()
{
    insertConic(
        *this, shapekind::Parabola,
        [this] {
            Shape.ShapeX1 = Shape.ShapeY1 = 160;
            Quad.QuadA = 0.5;
            Quad.QuadB = 0;
            Quad.QuadC = 0;
            // Example: QuadA 0.5 gives ShapeP3 = 5; ParabolaPointX = -12.5 gives ShapeQ2 = -125;
            // ShapeQ1 = -50.
            Shape.ShapeP3 = int(std::trunc(10 * Quad.QuadA));
            Shape.ShapeP4 = int(std::trunc(10 * Quad.QuadB));
            Shape.ShapeP5 = int(std::trunc(10 * Quad.QuadC));
            Shape.ShapeP1 = Shape.ShapeP2 = Shape.ShapeP6 = 0;
            ParabolaPointY = -5.0;
            ParabolaPointX = -25 * Quad.QuadA;
            PlotStep = 0.025;
            Shape.ShapeQ1 = int(std::trunc(10 * ParabolaPointY));
            Shape.ShapeQ2 = int(std::trunc(10 * ParabolaPointX));
        },
        [this] { DrawParabolaShape(); }, [] {});
}
