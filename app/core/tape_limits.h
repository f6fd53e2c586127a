#pragma once
// How much tape the memo shows at start-up without holding up the window; a tape beyond it
// is refused as a file too large is.
#include <QString>

constexpr qsizetype MaxTapeLines = 1000000;
constexpr qsizetype MaxTapeLineLength = 1000000;

// Why the tape text (lines ended by CR LF, as loaded) is more than the memo shows, or empty
// when it is not.
QString tapeBeyondLimits(const QString& tape);
