// Reference sheets: the six tab pages of constants, the hover that highlights an entry and
// describes it, the click that puts its value into the readout, and the reference pictures.
#include <QDir>

#include "app/MainCalc.h"
#include "app/core/numtext.h"
#include "app/core/reftable.h"
#include "platform/filenames.h"
#include "platform/pictures.h"

void TMainCalc1::setupReference()
{
    VclPanel* tabPanels[6] = {SolarSysPanel, SolarMPanel, Atomic1Panel, Atomic2Panel, GeneralPanel, GeneralPanel2};
    const RefPanel tabKinds[6] = {RefPanel::SolarSys, RefPanel::SolarM, RefPanel::Atomic1,
                                  RefPanel::Atomic2, RefPanel::General, RefPanel::General2};
    for (int i = 0; i < 6; ++i) {
        for (const RefEntry* e : refEntriesOf(tabKinds[i])) {
            VclLabel* cell = createRefEntry(tabPanels[i], *e, clr::Yellow);
            cell->setAlignment(Qt::AlignCenter);
            cell->onClick = [this, cell] { InsertHelp(cell); };
        }
    }
    HoverText = RefCells.value(95);  // StaticText96

    connect(TabControl1, &QTabBar::currentChanged, this, [this](int index) { TabControl1Change(index); });

    // Leaving the entries for their panel or the message line clears the description.
    for (VclPanel* p : {SolarSysPanel, SolarMPanel, Atomic1Panel, Atomic2Panel, GeneralPanel, GeneralPanel2,
                        AstronomyPanel, PhysicsPanel, PersonalPanel, FormulaPanel}) {
        p->setMouseTracking(true);
        p->onMouseMove = [this](Qt::KeyboardModifiers, int, int) { ErasePanelinfo(); };
    }
    InfoLbl->onMouseMove = [this](Qt::KeyboardModifiers, int, int) { ErasePanelinfo(); };

    // The screen areas release a hover frozen by the shape editor.
    Picture2->onMouseMove = [this](Qt::KeyboardModifiers, int, int) { Picture2MouseMove(); };
    Picture1->onMouseMove = [this](Qt::KeyboardModifiers, int, int) { Picture1MouseMove(); };
    Image1->onMouseMove = [this](Qt::KeyboardModifiers, int, int) { Image1MouseMove(); };
    RefLabel->onMouseMove = [this](Qt::KeyboardModifiers, int, int) { RefLabelMouseMove(); };
}

VclLabel* TMainCalc1::refCell(int tag) const { return RefCells.value(tag, nullptr); }

VclLabel* TMainCalc1::createRefEntry(QWidget* panel, const RefEntry& e, TColor colour)
{
    auto* entry = new VclLabel(panel, e.cell, QString::fromUtf8(e.caption));
    entry->Tag = e.tag;
    entry->setGeometry(refCellRect(e));
    entry->setColor(colour);
    entry->setFontColor(clr::Black);
    entry->setFont(refEntryFont());
    entry->setFrameStyle(QFrame::Box | QFrame::Plain);
    entry->setLineWidth(1);
    entry->onMouseMove = [this, entry](Qt::KeyboardModifiers, int, int) { ShowHelp(entry); };
    RefCells.insert(e.tag, entry);
    return entry;
}

void TMainCalc1::TabControl1Change(int index)
{
    VclPanel* pages[6] = {SolarSysPanel, SolarMPanel, Atomic1Panel, Atomic2Panel, GeneralPanel, GeneralPanel2};
    for (VclPanel* p : pages) p->hide();
    if (index >= 0 && index < 6) pages[index]->show();
}

void TMainCalc1::ShowHelp(VclLabel* sender)
{
    if (HoverLock > 0) return;
    // Moves inside the highlighted entry change nothing: it keeps its white and its saved colour.
    if (!(sender == HoverText && sender->color() == clr::White)) {
        if (HoverText && HoverText->color() == clr::White) HoverText->setColor(SavedTextColor);
        HoverText = sender;
        SavedTextColor = sender->color();
        sender->setColor(clr::White);
    }
    HoverTag = sender->Tag;
    SelectRefValue(HoverTag);
}

void TMainCalc1::SelectRefValue(int tag)
{
    LastRefTag = tag;
    CurrentRefTag = tag;
    if (const auto v = refValue(tag, LightSpeed)) RefValue = *v;
    ShowRefInfo();
}

void TMainCalc1::ShowRefInfo()
{
    // The hover runs on every mouse move: describe an entry once, when it becomes the selected one.
    if (CurrentRefTag == ShownRefTag) return;
    if (const auto text = refDescription(CurrentRefTag)) InfoLbl->setText(*text);
    ShowRefPicture();
    ShownRefTag = CurrentRefTag;
}

void TMainCalc1::SetRefPicturePath(const QString& path)
{
    if (ScreenPicturesOn) RefPicturePath = path;
}

void TMainCalc1::ShowRefPicture()
{
    // The electrical text and the formula sheets keep the screen area.
    if (ActiveScreen == RefTextScreen || !FormulaPanel->isHidden()) return;
    RefPicturePath.clear();
    Image1->resize(Image1->width(), Picture11->height());
    const QString file = refPicture(CurrentRefTag);
    if (!file.isEmpty()) SetRefPicturePath("/CalcLibrary/" + file);

    // A picture that cannot be read is reported once; the screen then stays as it was.
    auto load = [this](const QString& path) {
        QString error;
        if (Image1->loadFromFile(path, &error)) return true;
        if (!ReportedPictureFiles.contains(path)) {
            ReportedPictureFiles.insert(path);
            platform.errorBox("Cannot open file \"" + QDir::toNativeSeparators(fileNameShown(path)) + "\". " +
                              (error.isEmpty() ? QString("The file cannot be read.") : error));
        }
        return false;
    };
    if (!RefPicturePath.isEmpty()) {
        if (!load(QDir::cleanPath(ProgramFolder + RefPicturePath))) return;
    } else {
        if (!Picture11->isHidden()) return;  // the drawing canvas stays
        if (!load(ProgramFolder + "Splash1.jpg")) return;
        Image1->hide();
        ApplyScreenMode();
    }
    Timer1->stop();
    Timer2->stop();
    Picture2->hide();
    Picture1->hide();
    Picture11->hide();
    Formula->setText("");
    Image1->show();
}

void TMainCalc1::InsertHelp(VclLabel* sender)
{
    SelectRefValue(sender->Tag);
    // Entries without a value (the formula sheets) leave the readout as it is.
    const bool hasValue = refValue(sender->Tag, LightSpeed).has_value();
    if (hasValue) ReadOut->setText(floatToText(RefValue));
    DrawFormulaSheet(sender->Tag);
    if (hasValue) {
        ReadOut->setFocus();
        ReadOut->setCursorPosition(int(ReadOut->text().size()));
    }
}

void TMainCalc1::ErasePanelinfo() { ClearRefHighlight(); }

void TMainCalc1::ClearRefHighlight()
{
    if (HoverLock > 0) return;
    InfoLbl->setText("");
    if (HoverText && HoverText->color() == clr::White) HoverText->setColor(SavedTextColor);
}

void TMainCalc1::ReleaseHoverLock() { HoverLock = 0; }

void TMainCalc1::Picture2MouseMove() { ReleaseHoverLock(); }

void TMainCalc1::Picture1MouseMove() { ReleaseHoverLock(); }

void TMainCalc1::Image1MouseMove()
{
    ReleaseHoverLock();
    StartPictureWanted = 255;
    WakeIdleTimer();
}

void TMainCalc1::RefLabelMouseMove() { ReleaseHoverLock(); }
