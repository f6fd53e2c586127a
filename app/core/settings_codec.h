#pragma once
// The settings file (44 values, one a line, CR LF) and the tape file, as plain data: what
// the window writes on exit and reads back at start, without any widget in between.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

constexpr int SettingsLineCount = 44;
constexpr int PersonalSlotCount = 14;
constexpr int MemoryCount = 4;

struct SettingsValues {
    QString readOut = "0";                                     // line 1
    std::array<QString, MemoryCount> memories{"0", "0", "0", "0"}; // lines 2-5, the memories' texts
    int activeScreen = 0;                                      // line 6, 0 to 4
    int shapeCount = 0;                                        // line 7
    int savedHitValue = 0;                                     // line 8
    int logicOperandLength = 0;                                // line 9
    int figureIndex = 0;                                       // line 10, 0 to 14
    bool cleared = false;                                      // line 11, "True" or empty
    QString lastDrawingFile;                                   // line 12
    QString thumbnailPath;                                     // line 13
    QString infoCaption;                                       // line 14
    std::array<QString, PersonalSlotCount> personalCaptions;   // lines 15-28
    std::array<QString, PersonalSlotCount> personalHints;      // lines 29-42: the value texts as read
    // Lines 29-42 read back: a value where the line held a number, nothing where it was empty
    // or not a number (the slot then keeps its value). Written from personalValues.
    std::array<std::optional<double>, PersonalSlotCount> personalValues;
    bool soundEnabled = false;                                 // line 43
    bool soundOnAllErrors = false;                             // line 44
};

constexpr int MaxScreenMode = 4;
constexpr int MaxFigureIndex = 14;

// The 44 lines, each ended by CR LF, UTF-8. Line breaks inside a text become spaces so that
// no value can push the later ones out of their lines.
QByteArray encodeSettings(const SettingsValues& values);

// Reads whatever is there: missing lines read as empty, lines past 44 are ignored, and a
// number line that holds no number reads as an empty one (a memory keeps its text: it may be
// a hexadecimal or binary one). Never fails.
SettingsValues decodeSettings(const QByteArray& bytes);

// The lines of a text file: ended by CR LF, LF or CR; a last line without an end counts. With
// maxLines only that many from the start. Each line is UTF-8, or single-byte text when it is
// not valid UTF-8.
QStringList splitFileLines(const QByteArray& bytes, qsizetype maxLines = -1);

// The tape text as loaded: every line followed by CR LF (an empty file gives empty text).
QString decodeTape(const QByteArray& bytes);
// The tape text written as it stands.
QByteArray encodeTape(const QString& tape);

// A strict decimal integer: optional sign and digits, blanks around allowed, within int.
std::optional<int> textToInt(const QString& text);
