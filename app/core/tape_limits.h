#pragma once
// How much tape the memo shows at start-up without holding up the window. A tape file beyond
// it is shown from its end: its newest lines that fit, the older ones kept in the file as they are.
#include <QByteArray>
#include <QString>

constexpr qsizetype MaxTapeLines = 1000000;
constexpr qsizetype MaxTapeLineLength = 1000000;
// No line within the length has more bytes than this: three a character in UTF-8, a
// byte-order mark and its CR LF.
constexpr qint64 MaxTapeLineBytes = 3 * MaxTapeLineLength + 5;

// The lines of a tape file's end that the memo shows: those after its newest line longer than
// MaxTapeLineLength. `bytes` loses the lines before them; the count of bytes cut is returned,
// and `text` gets the rest as loaded (every line ended by CR LF). `linesCut` (when given) gets
// how many lines went, and `cutEndsLine` whether the last of them had its line end.
qsizetype shownTapeLines(QByteArray* bytes, QString* text, qsizetype* linesCut = nullptr, bool* cutEndsLine = nullptr);
