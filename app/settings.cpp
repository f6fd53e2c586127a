#include "app/MainCalc.h"
#include "app/core/calc_engine.h"
#include "app/core/numtext.h"
#include "app/core/settings_codec.h"
#include "app/core/tape_limits.h"
#include "platform/filenames.h"
#include "platform/filestore.h"
#include "platform/pictures.h"

namespace {
QString settingsPath(const TMainCalc1& m) { return m.ProgramFolder + "Ostrel.ini"; }
QString tapePath(const TMainCalc1& m) { return m.ProgramFolder + "TotalStr.dat"; }
const QString NoProgramFolderMessage =
    QStringLiteral("*** The program's folder was not found - the settings and the tape are neither read nor saved ***");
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
    // Without its own folder the program has no files of its own: it says so and neither reads
    // nor writes them anywhere else (a name built on no folder would be the working folder's).
    if (ProgramFolder.isEmpty()) {
        InfoLbl->setText(NoProgramFolderMessage);
        ErrorBeep();
        TakeDrawingBaseline();
        Undo.take(DrawingList, ShapeCount);
        return;
    }
    // A file that cannot be read (too large, unreadable) is said once and read as empty; it and
    // one that is no regular file are kept from the exit save, which would replace them.
    const auto notRead = [this](const QString& why) { platform.showMessage("The file was not read: " + why); };
    const auto read = [&](const QString& path, bool* kept, const std::function<bool(QByteArray*, QString*)>& readIt) {
        QByteArray bytes;
        QString error;
        CheckFileExists(path);
        *kept = FileFound != 255 && nameExists(path);
        if (FileFound != 255) return bytes;
        if (!readIt(&bytes, &error)) {
            notRead(error);
            *kept = true;
        }
        return bytes;
    };
    // The tape from its end: the newest lines the memo shows; older ones stay in the file as
    // they are, and the exit writes them back ahead of the tape.
    FileHead olderLines;
    const QByteArray tape = read(tapePath(*this), &TapeFileKept, [&](QByteArray* bytes, QString* error) {
        return readTrailingLines(tapePath(*this), MaxTapeLines, MaxTapeLineBytes, bytes, &olderLines, error);
    });
    if (FileFound == 255) LoadTape(tapePath(*this), tape, olderLines);
    else tapeModel.fileIs(tapePath(*this), identityOf(tapePath(*this)));

    ThumbnailPath.clear();
    // Only the lines the settings use are read, whatever follows them.
    const QByteArray settings = read(settingsPath(*this), &SettingsFileKept, [&](QByteArray* bytes, QString* error) {
        return readLeadingLines(settingsPath(*this), SettingsLineCount, bytes, error);
    });
    if (FileFound == 255) {
        SettingsAsRead = KeptLines(settings, SettingsLineCount);
        const SettingsValues v = decodeSettings(settings);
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
    if (ProgramFolder.isEmpty()) return;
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

    QString tapeError, settingsError;
    const bool tapeSaved =
        TapeFileKept || SaveTape(&tapeError);
    const bool settingsSaved = SettingsFileKept ||
                               writeWholeFile(settingsPath(*this), encodeSettings(v, SettingsAsRead), &settingsError);
    if ((TapeFileKept || SettingsFileKept) && !KeptFilesTold) {
        KeptFilesTold = true;
        QStringList kept;
        if (TapeFileKept) kept << fileNameShown(tapePath(*this));
        if (SettingsFileKept) kept << fileNameShown(settingsPath(*this));
        platform.showMessage("Not saved: the file could not be read at start-up and was kept as it was: " +
                             kept.join(", "));
    }
    if ((tapeSaved && settingsSaved) || SettingsSaveReported) return;
    SettingsSaveReported = true;
    // Each file that failed is named for what it is: the tape alone is not the settings.
    QStringList failed;
    if (!settingsSaved) failed << "The settings could not be saved: " + settingsError;
    if (!tapeSaved) failed << "The tape could not be saved: " + tapeError;
    platform.showMessage(failed.join("\n"));
}
