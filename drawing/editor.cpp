/*
 * Builds the shape editor panel on EditFrame and runs the edit of one selected drawing record.
 * OpenShapeEditor cuts the selected record, parses it into Shape, lays out the fields from
 * editor::layoutFor and keeps a copy in EditorShape. ReadShapeEditor reads the typed fields back
 * onto that copy through editor::readBack, and ApplyShapeEditor or EditOkClick then rewrite the
 * record and redraw the whole picture. The first open from a hidden panel snapshots DrawingList
 * and ShapeCount, and Cancel puts that snapshot back. Apply reopens the editor, so the fields show
 * the record as it was rewritten.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/MainCalc.h"
#include "drawing/core/editor_fields.h"
#include "platform/fonts.h"

namespace {
// Shared by makeField and by both layout passes in OpenShapeEditor, so a field that is placed
// again keeps its height.
constexpr int FieldHeight = 21;

QLineEdit* makeField(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, width, FieldHeight);
    return e;
}

VclLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int width = 32,
                    Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new VclLabel(parent, name, caption);
    l->setTransparent(true);
    l->setGeometry(x, y, width, 15);
    l->setAlignment(align | Qt::AlignVCenter);
    // designWidth and designX are the geometry that setCaption and clearFieldsOfCaptions return to
    // before they widen or shift a caption.
    l->setProperty("designWidth", width);
    l->setProperty("designX", x);
    return l;
}

// A left-aligned caption grows to the right to show itself whole, as an auto-sized label does.
void setCaption(QLabel* l, const QString& caption)
{
    l->setText(caption);
    const int designed = l->property("designWidth").toInt();
    const int needed = l->fontMetrics().horizontalAdvance(caption) + 2;
    // For example, a caption 30 pixels wide in a label designed 32 wide needs 32, so the width
    // stays 32, while a 40-pixel caption widens the label to 42. Right-aligned labels keep their
    // designed width.
    if (l->alignment() & Qt::AlignLeft) l->resize(qMax(designed, needed), l->height());
}

// A caption that would run into a field shown to its right moves left to end before it.
void clearFieldsOfCaptions(QWidget* frame)
{
    const QList<QLineEdit*> fields = frame->findChildren<QLineEdit*>();
    for (QLabel* l : frame->findChildren<QLabel*>()) {
        const QVariant designed = l->property("designX");
        // Each label goes back to its designed x first, so a shift made for an earlier layout is
        // undone before the new check.
        if (designed.isValid()) l->move(designed.toInt(), l->y());
        if (l->isHidden() || !(l->alignment() & Qt::AlignLeft)) continue;
        for (const QLineEdit* e : fields) {
            // A field counts only if it is shown, sits on the label's row, starts right of the
            // label's left edge and starts at or before its right edge, that is, if it overlaps
            // the label.
            if (e->isHidden() || e->y() != l->y() || e->x() <= l->x() || l->geometry().right() < e->x()) continue;
            // The label ends with one free pixel before the field. For example, a label at x 104
            // and 40 wide (right edge 143) against a field at 136 moves to 95. qMax stops it at x
            // 0.
            l->move(qMax(0, e->x() - 1 - l->width()), l->y());
        }
    }
}

// A value shows from its first character, however long it is.
void showValue(QLineEdit* e, const QString& text)
{
    e->setText(text);
    e->setCursorPosition(0);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, 60, 25);
    return b;
}

VclPanel* makeSwatch(QWidget* parent, const char* name, int x, int y)
{
    auto* p = new VclPanel(parent, name);
    p->setBevel(VclPanel::Lowered);
    p->setGeometry(x, y, 24, 18);
    return p;
}

}  // namespace

void TMainCalc1::setupEditor()
{
    // Every control gets a fixed design position here. OpenShapeEditor later finds controls again
    // by their object names to place, caption, fill and show them, so each name must match what
    // the editor tables use.
    QWidget* f = EditFrame;
    EditA = makeField(f, "EditA", 44, 8, 60);
    EditB = makeField(f, "EditB", 44, 34, 60);
    EditC = makeField(f, "EditC", 44, 60, 60);
    EditX1 = makeField(f, "EditX1", 136, 8, 60);
    EditY1 = makeField(f, "EditY1", 136, 34, 60);
    EditX2 = makeField(f, "EditX2", 232, 8, 60);
    EditY2 = makeField(f, "EditY2", 232, 34, 60);
    EditG = makeField(f, "EditG", 396, 8, 49);
    EditG->hide();
    PrbA = makeLabel(f, "PrbA", "", 8, 8, 34, Qt::AlignRight);
    PrbB = makeLabel(f, "PrbB", "", 8, 34, 34, Qt::AlignRight);
    PrbC = makeLabel(f, "PrbC", "", 26, 60, 18);
    EditX1Lbl = makeLabel(f, "EditX1Lbl", "", 104, 8);
    EditY1Lbl = makeLabel(f, "EditY1Lbl", "", 104, 34);
    EditX2Lbl = makeLabel(f, "EditX2Lbl", "", 200, 8);
    EditY2Lbl = makeLabel(f, "EditY2Lbl", "", 200, 34);
    AreaLabel = makeLabel(f, "AreaLabel", "Area =", 352, 8, 44);
    PrbHorizl = makeLabel(f, "PrbHorizl", "", 112, 60, 46);
    Prbh = new QCheckBox("Prbh", f);
    Prbh->setObjectName("Prbh");
    Prbh->setGeometry(160, 60, 46, 21);
    EquatLabel = makeLabel(f, "EquatLabel", "", 208, 60, 390);
    EquatLabel->setFontColor(clr::Teal);
    EditColor = makeSwatch(f, "EditColor", 364, 38);
    EditColor1 = makeLabel(f, "EditColor1", "Color", 330, 38, 32, Qt::AlignRight);
    EditFillColor = makeSwatch(f, "EditFillColor", 408, 38);
    EditFillLbl = makeLabel(f, "EditFillLbl", "Fill Color", 434, 38, 38);
    QFont small = EditFillLbl->font();
    small.setPointSize(7);
    EditFillLbl->setFont(small);
    FillCheck = new QCheckBox(f);
    FillCheck->setObjectName("FillCheck");
    FillCheck->setGeometry(592, 56, 18, 21);
    EditFillOnLbl = makeLabel(f, "EditFillOnLbl", "Fill enabled", 520, 60, 70, Qt::AlignRight);
    FontEditButt = makeButton(f, "FontEditButt", "Font", 472, 8);
    EditClose = makeButton(f, "EditClose", "Cancel", 536, 8);
    Update = makeButton(f, "Update", "Refresh", 472, 34);
    EditOk = makeButton(f, "EditOk", "OK", 536, 34);

    // Enter in any value field applies the edit, the same as Refresh.
    for (QLineEdit* e : {EditA, EditB, EditC, EditG, EditX1, EditY1, EditX2, EditY2})
        connect(e, &QLineEdit::returnPressed, this, [this] { EditBoxCR(); });
    connect(Update, &QPushButton::clicked, this, [this] { UpdateClick(); });
    connect(EditOk, &QPushButton::clicked, this, [this] { EditOkClick(); });
    connect(EditClose, &QPushButton::clicked, this, [this] { EditCloseClick(); });
    connect(FontEditButt, &QPushButton::clicked, this, [this] { FontEditButtClick(); });
    connect(Prbh, &QCheckBox::toggled, this, [this] { PrbhClick(); });
    // Only the user's click: the panel sets the box from the record without running it.
    connect(FillCheck, &QCheckBox::clicked, this, [this] { FillCheckMouseUp(); });
    // Only a left-button release opens the colour chooser. The chosen colour stays on the swatch
    // until ReadShapeEditor reads it.
    EditColor->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
        if (b == Qt::LeftButton) ChangePen();
    };
    EditFillColor->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
        if (b == Qt::LeftButton) ChangeFill();
    };
}

void TMainCalc1::ClearShapeParams()
{
    // Only p(3) to p(6) and q(1) to q(4) are zeroed; lower indices keep their values.
    for (int i = 3; i <= 6; ++i) Shape.p(i) = 0;
    for (int i = 1; i <= 4; ++i) Shape.q(i) = 0;
}

void TMainCalc1::OpenShapeEditor(const QString& kind)
{
    // Opening from closed is the state "Cancel" goes back to; a reopen after an apply is not.
    if (EditFrame->isHidden()) {
        EditorSnapshot = DrawingList;
        EditorSnapshotCount = ShapeCount;
    }
    const QMap<QString, editor::Placement> defaults = editor::defaultPlaces();
    // Every control named in the defaults goes back to its default left edge and width, and keeps
    // its current y, before the layout of this kind moves it.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        QWidget* w = EditFrame->findChild<QWidget*>(it.key());
        w->setGeometry(it->left, w->y(), it->width, FieldHeight);
    }
    setCaption(AreaLabel, "Area =");
    EditorShapeKind = kind;
    FontEditButt->hide();
    TotalStrg2->hide();
    EditFrame->show();
    EditFrame->raise();
    // ShapeCount is put back to this value on both exits after the parse, so cutting and parsing
    // the record leave the count as it was.
    const int count = ShapeCount;

    if (!CutShapeRecord(SelectedShape)) return;
    Cut.FieldPos = 0;
    // Reads the record's first field from position 0. The empty-drawing marker skips the parse and
    // layout, and only the colours below are set, from the current Shape.
    NextRecordField(Cut.RecordText);
    if (Cut.RecordField != drawinglist::emptyDrawing()) {
        Shape.SelectedShapeKind = kind;
        if (!ParseShapeRecord()) {
            // Nothing readable to edit: the message says which field.
            EditFrame->hide();
            ShapeCount = count;
            return;
        }
        MeasureShape(kind);
        Canvas& c = Picture11->canvas();
        c.font.size = 10;
        c.font.color = clr::Black;
        // The layout depends on the Measured values, so MeasureShape must run first.
        const editor::Layout layout = editor::layoutFor(kind, Shape, Measured, Origin);
        if (layout.known) {
            for (auto it = layout.places.begin(); it != layout.places.end(); ++it) {
                QWidget* w = EditFrame->findChild<QWidget*>(it.key());
                w->setGeometry(it->left, w->y(), it->width, FieldHeight);
            }
            for (auto it = layout.captions.begin(); it != layout.captions.end(); ++it)
                setCaption(EditFrame->findChild<QLabel*>(it.key()), *it);
            for (auto it = layout.values.begin(); it != layout.values.end(); ++it)
                showValue(EditFrame->findChild<QLineEdit*>(it.key()), *it);
            if (layout.title) EquatLabel->setText(*layout.title);
            for (const QString& name : editor::LaidOutControls) {
                QWidget* w = EditFrame->findChild<QWidget*>(name);
                // Each laid-out control is shown only if the layout lists it, and it is enabled
                // again. This undoes the disabling done by the CheckOnly and Disabled cases on an
                // earlier open.
                w->setVisible(layout.shown.contains(name));
                w->setEnabled(true);
            }
            // This runs after visibility is set, because hidden fields and hidden labels are
            // skipped.
            clearFieldsOfCaptions(EditFrame);
            const bool filled = Shape.FillMode == "S";
            FillCheck->setChecked(filled);
            switch (layout.fill) {
            case editor::FillControls::Hidden:
                break;
            case editor::FillControls::ByMode:
                FillCheck->show();
                EditFillOnLbl->show();
                // With ByMode the fill swatch shows only for filled mode "S". Its label also shows
                // when the layout lists it.
                EditFillColor->setVisible(filled);
                EditFillLbl->setVisible(filled || layout.shown.contains("EditFillLbl"));
                break;
            case editor::FillControls::CheckOnly:
                FillCheck->show();
                EditFillOnLbl->show();
                EditFillLbl->show();
                EditFillLbl->setEnabled(false);
                break;
            case editor::FillControls::Disabled:
                EditFillColor->setEnabled(false);
                EditFillLbl->setEnabled(false);
                break;
            }
            if (kind == shapekind::Text) {
                // qMax keeps a size field that reads as 0 or is not a number at 1 point. Only
                // "Bold" or "Italic" exactly sets the style; any other text gives a plain font.
                EditorFont = QFont(Shape.ShapeText4, qMax(1, Shape.ShapeText5.toInt()));
                EditorFont.setBold(Shape.ShapeText6 == "Bold");
                EditorFont.setItalic(Shape.ShapeText6 == "Italic");
                EditorFontColor = Shape.ShapePenColor;
            }
            DrawEditorGuides(kind);
        }
        // ReadShapeEditor starts from this copy, so the record fields that the editor does not
        // show are kept.
        EditorShape = Shape;
    }
    EditColor->setColor(Shape.ShapePenColor);
    EditFillColor->setColor(Shape.ShapeFillColor);
    // Kept for editedFillColour, which picks the fill to store from this value and the current
    // state.
    EditorOpenedFill = Shape.ShapeFillColor;
    EditFrame->show();
    Picture11->setCursor(Qt::ArrowCursor);
    ShapeCount = count;
}

void TMainCalc1::DrawEditorGuides(const QString& kind)
{
    Canvas& c = Picture11->canvas();
    // The letters set a clear brush, so the caller's brush style is saved and put back after the
    // loop.
    const BrushStyle brush = c.brush.style;
    for (const editor::GuideOp& g : editor::guidesFor(kind, Shape)) {
        if (g.kind == editor::GuideOp::Line) {
            c.pen.width = g.width;
            c.pen.color = g.colour;
            c.moveTo(g.x1, g.y1);
            c.lineTo(g.x2, g.y2);
        } else {
            c.brush.style = BrushStyle::Clear;
            c.textOut(g.x1, g.y1, g.letter);
        }
    }
    c.pen.width = 1;
    c.brush.style = brush;
}

bool TMainCalc1::ReadShapeEditor()
{
    editor::FieldTexts typed;
    for (const QString& name : editor::ValueFields) typed[name] = EditFrame->findChild<QLineEdit*>(name)->text();
    ShapeSlots s = EditorShape;
    s.SelectedShapeKind = EditorShapeKind;
    // A refused edit returns its message. The partly changed copy s is dropped, and Shape and the
    // record stay as they were.
    if (const std::optional<QString> refused =
            editor::readBack(EditorShapeKind, typed, s, Origin, &TMainCalc1::InsertableText, {&Quad})) {
        InfoLbl->setText(*refused);
        ErrorBeep();
        return false;
    }
    if (EditorShapeKind == shapekind::Parabola) {
        ParabolaPointY = -5.0;
        // Quad is passed into readBack, so this uses the coefficient just typed. For example,
        // QuadA 0.2 gives a point x of -5.
        ParabolaPointX = -25 * Quad.QuadA;
        PlotStep = 0.025;
    }
    s.ShapePenColor = EditColor->color();
    s.ShapeFillColor = editor::editedFillColour(s.FillMode, EditFillColor->color(), BackgroundColor, EditorOpenedFill);
    Shape = s;
    return true;
}

void TMainCalc1::ApplyShapeEditor()
{
    // Input that is refused leaves the record and the picture untouched.
    if (!ReadShapeEditor()) return;
    // A record that is gone leaves the list as it is.
    if (CutShapeRecord(SelectedShape)) RewriteShapeRecord(SelectedShape);
    // A full redraw: first the background, then the axis labels, then every shape.
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    RedrawAllShapes();
    // The frame is still shown, so the reopen takes no new snapshot, and Cancel still goes back to
    // the state before the first open.
    OpenShapeEditor(EditorShapeKind);
}

void TMainCalc1::UpdateClick() { ApplyShapeEditor(); }

void TMainCalc1::EditBoxCR() { ApplyShapeEditor(); }

void TMainCalc1::PrbhClick()
{
    // The flag is set on EditorShape so that the copy ReadShapeEditor reads carries it. While the
    // panel is hidden the flag is only stored.
    EditorShape.ShapeP6 = Prbh->isChecked() ? 1 : 0;
    if (!EditFrame->isHidden()) ApplyShapeEditor();
}

void TMainCalc1::EditOkClick()
{
    HoverLock = 255;
    if (!ReadShapeEditor()) return;
    if (CutShapeRecord(SelectedShape)) RewriteShapeRecord(SelectedShape);
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    SelectedShape = 0;
    RedrawAllShapes();
    EditFrame->hide();
    ReadOut->setFocus();
    // Focus returns to ReadOut with the cursor after its last character.
    ReadOut->setCursorPosition(int(ReadOut->text().size()));
}

void TMainCalc1::EditCloseClick()
{
    // The editor's own copy: the exit question's baseline stays the drawing as last saved.
    DrawingList = EditorSnapshot;
    ShapeCount = EditorSnapshotCount;
    ShowImagesTotal();
    EditFrame->hide();
    Picture11->setCursor(Qt::CrossCursor);
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    SelectedShape = 0;
    RedrawAllShapes();
    ReadOut->setFocus();
    ReadOut->setCursorPosition(int(ReadOut->text().size()));
}

void TMainCalc1::CloseShapeEditor()
{
    // No snapshot is restored, so any applied changes stay in the list.
    EditFrame->hide();
    FillImage(Picture11, BackgroundColor);
    DrawAxisLabels();
    SelectedShape = 0;
    RedrawAllShapes();
}

void TMainCalc1::ChangePen()
{
    // A cancelled chooser leaves the swatch colour unchanged.
    if (const std::optional<TColor> c = platform.chooseColor(this, EditColor->color())) EditColor->setColor(*c);
}

void TMainCalc1::ChangeFill()
{
    if (const std::optional<TColor> c = platform.chooseColor(this, EditFillColor->color())) EditFillColor->setColor(*c);
}

void TMainCalc1::FillCheckMouseUp()
{
    const bool filled = FillCheck->isChecked();
    // "S" marks filled and "W" unfilled. It is stored on EditorShape, where ReadShapeEditor reads
    // the mode.
    EditorShape.FillMode = filled ? "S" : "W";
    EditFillColor->setVisible(filled);
    EditFillLbl->setVisible(filled);
    // Checking the box resets the swatch to the fill of the copy taken at open.
    if (filled) EditFillColor->setColor(EditorShape.ShapeFillColor);
}

void TMainCalc1::FontEditButtClick()
{
    TColor colour = EditorFontColor;
    std::optional<QFont> chosen = platform.chooseFont(this, EditorFont, &colour);
    if (!chosen) return;
    // Records keep the program's face names; the installed stand-in is used only to draw.
    chosen->setFamily(programFamily(chosen->family(), EditorFont.family()));
    EditorFont = *chosen;
    EditorFontColor = colour;
    if (AddText) AddText->setFont(*chosen);
    // pointSize() is not positive for a font sized in pixels, so the size is converted at 72/96;
    // for example, 16 pixels give 12 points.
    const int size = chosen->pointSize() > 0 ? chosen->pointSize() : qRound(chosen->pixelSize() * 72.0 / 96.0);
    // The style goes to EditG and the size to EditC, the fields that readBack reads them from.
    showValue(EditG, editor::fontStyleName(*chosen));
    showValue(EditC, QString::number(size));
    // The name is read back from its field, so the chosen one goes there too.
    showValue(EditY2, chosen->family());
    EditColor->setColor(colour);
}
