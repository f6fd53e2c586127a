#pragma once
// The reference entries: every cell of the six tab pages and every entry of the side panels,
// with the caption, value, description and picture behind its Tag. The windows are built
// from this table; nothing here knows about widgets.
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

enum class RefPanel { SolarSys, SolarM, Atomic1, Atomic2, General, General2, Astronomy, Physics, Formula, Personal };

// How an entry's value is found: none (formula sheets, personal slots), a constant, or a
// figure derived from the speed of light.
enum class RefRule { None, Fixed, InverseLightSquared, LightSquared };

struct RefEntry {
    int tag;                  // the entry's Tag
    const char* cell;         // component name
    RefPanel panel;
    const char* caption;      // UTF-8
    RefRule rule;
    double value;             // for RefRule::Fixed
    const char* description;  // nullptr: none; "{value}" stands for the value as number text
    const char* picture;      // file in CalcLibrary/, nullptr: none
};

// All 164 entries, tab pages first (tags 0-107), then astronomy, physics, formula sheets and
// personal slots, each in tag order.
const QList<RefEntry>& refTable();
const RefEntry* findRef(int tag);
QList<const RefEntry*> refEntriesOf(RefPanel panel);

// The value a click puts into the readout; nothing for entries without one.
std::optional<double> refValue(int tag, double lightSpeed);
// The text for the message line; nothing for entries without one.
std::optional<QString> refDescription(int tag);
// The picture's file name in CalcLibrary/, empty when the entry has none.
QString refPicture(int tag);

// Where an entry sits inside its panel: tab cells 95 by 17 in three rows of six, side-panel
// entries 137 by 20 in one column.
QRect refCellRect(const RefEntry& entry);

// The font of the entries and panel headings: "MS Sans Serif" of 11 pixels, or the metric
// sans face where that family is not installed, so the designed captions fit their cells.
QFont refEntryFont(bool bold = false);
