#include "app/core/tape_limits.h"

#include "app/core/settings_codec.h"

namespace {
// The number of lines up to the last one longer than the memo shows, 0 when there is none.
qsizetype linesUpToLastTooLong(const QString& tape)
{
    qsizetype lines = 0, upTo = 0, start = 0;
    for (qsizetype i = tape.indexOf(u'\n'); i >= 0; i = tape.indexOf(u'\n', start)) {
        ++lines;
        if (i - 1 - start > MaxTapeLineLength) upTo = lines;  // every line ends in CR LF
        start = i + 1;
    }
    return upTo;
}

// Where the bytes after their first `lines` lines start (CR LF, LF or a lone CR ends a line).
qsizetype afterLines(const QByteArray& bytes, qsizetype lines)
{
    qsizetype at = 0;
    for (qsizetype n = 0; n < lines && at < bytes.size(); ++at) {
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        if (bytes[at] == '\r' || bytes[at] == '\n') ++n;
    }
    return at;
}
}  // namespace

qsizetype shownTapeLines(QByteArray* bytes, QString* text, qsizetype* linesCut, bool* cutEndsLine)
{
    *text = decodeTape(*bytes);
    const qsizetype tooLong = linesUpToLastTooLong(*text);
    if (linesCut) *linesCut = tooLong;
    if (cutEndsLine) *cutEndsLine = true;
    if (tooLong == 0) return 0;
    const qsizetype cut = afterLines(*bytes, tooLong);
    if (cutEndsLine) *cutEndsLine = (*bytes)[cut - 1] == '\n' || (*bytes)[cut - 1] == '\r';
    bytes->remove(0, cut);
    // Read again on its own, as the next start will read what follows the kept lines.
    *text = decodeTape(*bytes);
    return cut;
}
