#include "app/core/tape_limits.h"

QString tapeBeyondLimits(const QString& tape)
{
    const auto tooLong = [](qsizetype length) {
        return "has a line of " + QString::number(length) + " characters (at most " +
               QString::number(MaxTapeLineLength) + ")";
    };
    qsizetype lines = 0, start = 0;
    for (qsizetype i = tape.indexOf(u'\n'); i >= 0; i = tape.indexOf(u'\n', start)) {
        const qsizetype length = i - start - (i > start && tape[i - 1] == u'\r' ? 1 : 0);
        if (length > MaxTapeLineLength) return tooLong(length);
        if (++lines > MaxTapeLines) return "has more than " + QString::number(MaxTapeLines) + " lines";
        start = i + 1;
    }
    if (tape.size() - start > MaxTapeLineLength) return tooLong(tape.size() - start);
    return {};
}
