#pragma once
// The settings file (44 values, one a line, CR LF) and the tape file, as plain data: what
// the window writes on exit and reads back at start, without any widget in between.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "app/core/calc_engine.h"  // MemoryCount

constexpr int SettingsLineCount = 44;
constexpr int PersonalSlotCount = 14;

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

// The lines of a file as they were read, for the lines whose bytes their text would not give
// back in UTF-8 (single-byte lines, a byte-order mark): a line written back as it was read
// gets the bytes it was read with. Empty for a file of UTF-8 alone, which costs nothing.
class KeptLines {
public:
    KeptLines() = default;
    // The lines as the settings and tape readers split and decode them; with maxLines only
    // that many from the start.
    explicit KeptLines(const QByteArray& bytes, qsizetype maxLines = -1);
    bool isEmpty() const { return atLine_.isEmpty(); }
    // Line `index` (from 0) written as `text`: the bytes it was read with when it read as
    // that text and they are no UTF-8 of it, else nothing.
    std::optional<QByteArray> readAs(qsizetype index, const QString& text) const;
    // A text of lines (the tape, whose lines may have moved): each line that reads as a line
    // of the file takes the bytes of the first such line not yet taken, in the file's order;
    // every other line and the line ends are UTF-8.
    QByteArray textBytes(const QString& text) const;

private:
    struct Line {
        QString text;
        QByteArray bytes;
    };
    QHash<qsizetype, Line> atLine_;              // the lines read from other bytes, by index
    QHash<QString, QList<QByteArray>> byText_;   // their texts: the bytes of every line so read
};

// The 44 lines, each ended by CR LF, UTF-8 (the file names of lines 12 and 13 with the bytes
// they name, held bytes as they were read). With the lines as read, each other line written as
// it was read keeps its bytes. Line breaks inside a text become spaces so that no value can
// push the later ones out of their lines.
QByteArray encodeSettings(const SettingsValues& values, const KeptLines& asRead = {});

// Reads whatever is there: missing lines read as empty, lines past 44 are ignored, and a
// number line that holds no number reads as an empty one (a memory keeps its text: it may be
// a hexadecimal or binary one); a readout the readout check refuses reads as "0"; the file
// names are those of the files whose names have the lines' bytes. Never fails.
SettingsValues decodeSettings(const QByteArray& bytes);

// The lines of a text file: ended by CR LF, LF or CR; a last line without an end counts. With
// maxLines only that many from the start. Each line is UTF-8, or single-byte text when it is
// not valid UTF-8.
QStringList splitFileLines(const QByteArray& bytes, qsizetype maxLines = -1);

// The tape text as loaded: every line followed by CR LF (an empty file gives empty text).
QString decodeTape(const QByteArray& bytes);
// The tape text written as it stands; with the lines as read, each line read from other
// bytes than UTF-8 and still on the tape keeps them.
QByteArray encodeTape(const QString& tape, const KeptLines& asRead = {});

// A strict decimal integer: optional sign and digits, blanks around allowed, within int.
std::optional<int> textToInt(const QString& text);
