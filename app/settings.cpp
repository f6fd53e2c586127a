#include "app/MainCalc.h"
#include "app/core/calc_engine.h"
#include "app/core/numtext.h"
#include "app/core/settings_codec.h"
#include "platform/filestore.h"
#include "platform/pictures.h"

namespace {
QString settingsPath(const TMainCalc1& m) { return m.ProgramFolder + "Ostrel.ini"; }
QString tapePath(const TMainCalc1& m) { return m.ProgramFolder + "TotalStr.dat"; }
}  // namespace

QString TMainCalc1::DecimalReadoutText() const
{
    const QString text = ReadOut->text();
    if (CalcBase == HexBase) return QString::number(CalcEngine::HexToInt(text));
    if (CalcBase == BinaryBase) return QString::number(CalcEngine::BinaryToInt(text));
    return text;
}

void TMainCalc1::LoadSettings()
{
    // A file that cannot be read whole (too large, say) is said once and read as empty.
    const auto readWhole = [this](const QString& path) {
        QByteArray bytes;
        QString error;
        if (!readWholeFile(path, &bytes, &error)) platform.showMessage("The file was not read: " + error);
        return bytes;
    };
    CheckFileExists(tapePath(*this));
    if (FileFound == 255) {
        SetTapeText(decodeTape(readWhole(tapePath(*this))));
    }

    ThumbnailPath.clear();
    CheckFileExists(settingsPath(*this));
    if (FileFound == 255) {
        const SettingsValues v = decodeSettings(readWhole(settingsPath(*this)));
        ReadOut->setText(v.readOut);
        for (int i = 0; i < MemoryCount; ++i) SetMemoryText(i + 1, v.memories[i]);
        ActiveScreen = v.activeScreen;
        // Line 7 is not taken: the count belongs to the drawing that loads below, or is 0.
        ShapeCount = 0;
        SavedHitValue = v.savedHitValue;
        LogicOperandLength = v.logicOperandLength;
        FigureIndex = v.figureIndex;
        ClearedFlag = v.cleared ? 1 : 0;
        LastDrawingFile = v.lastDrawingFile;
        ThumbnailPath = v.thumbnailPath;
        InfoLbl->setText(v.infoCaption);
        for (int i = 0; i < PersonalSlotCount; ++i) setPersonalTitle(i, v.personalCaptions[i]);
        for (int i = 0; i < PersonalSlotCount; ++i) {
            if (v.personalValues[i]) setPersonalValue(i, *v.personalValues[i]);
            setPersonalHint(i, v.personalHints[i]);
        }
        SndCheckBox0->setChecked(v.soundEnabled);
        SndCheckBox1->setChecked(v.soundOnAllErrors);

        for (int i = 0; i < MemoryCount; ++i) {
            // Coloured on a value above 0; a memory that is no number keeps its plain keys.
            const std::optional<double> value = textToFloat(MemoryText(i + 1));
            if (value && *value > 0) SetMemoryLit(i + 1, true);
        }
        if (!LastDrawingFile.isEmpty()) LoadDrawingFile(LastDrawingFile);
        if (ActiveScreen > 0) {
            ShowFigure();
            ApplyScreenMode();
        }
    }

    if (ThumbnailPath.isEmpty()) ThumbnailPath = ProgramFolder + "Ostrel.jpg";
    CheckFileExists(ThumbnailPath);
    if (FileFound == 255) {
        const QImage thumbnail = loadPictureStretched(resolveCase(ThumbnailPath), Image2->size());
        if (!thumbnail.isNull()) Image2->setPicture(thumbnail);
    }

    // Taken whether or not the thumbnail loaded: the exit compares the drawing against it.
    TakeDrawingBaseline();
    Undo.take(DrawingList, ShapeCount);
}

void TMainCalc1::SaveSettings()
{
    if (ThumbnailPath.isEmpty()) ThumbnailPath = ProgramFolder + "Ostrel.jpg";
    SettingsValues v;
    v.readOut = DecimalReadoutText();
    for (int i = 0; i < MemoryCount; ++i) v.memories[i] = MemoryText(i + 1);
    v.activeScreen = ActiveScreen;
    v.shapeCount = ShapeCount;
    v.savedHitValue = SavedHitValue;
    v.logicOperandLength = LogicOperandLength;
    v.figureIndex = FigureIndex;
    v.cleared = ClearedFlag == 1;
    v.lastDrawingFile = LastDrawingFile;
    v.thumbnailPath = ThumbnailPath;
    v.infoCaption = InfoLbl->text();
    for (int i = 0; i < PersonalSlotCount; ++i) {
        v.personalCaptions[i] = personalTitle(i);
        v.personalValues[i] = personalValue(i);
    }
    v.soundEnabled = SndCheckBox0->isChecked();
    v.soundOnAllErrors = SndCheckBox1->isChecked();

    QString error;
    bool ok = writeWholeFile(tapePath(*this), encodeTape(TapeText()), &error);
    if (!writeWholeFile(settingsPath(*this), encodeSettings(v), ok ? &error : nullptr)) ok = false;
    if (ok || SettingsSaveReported) return;
    SettingsSaveReported = true;
    platform.showMessage("The settings could not be saved: " + error);
}
