#pragma once
// Drawing lists as the tests write them by hand: the records' numbering, the end marker and
// the canvas colour, spelled here once and independently of the program's own.
#include <QByteArray>
#include <QList>

#include "platform/colors.h"

namespace testdraw {
constexpr TColor Background = 9153434;         // the canvas colour at start
inline const QByteArray End("[\xFF]", 3);      // closes a drawing list
inline const QByteArray Empty(1, char(0xFF));  // the empty drawing

// ":(n)" followed by the record's bracketed fields, without its line break.
inline QByteArray record(int n, const QByteArray& fields) { return ":(" + QByteArray::number(n) + ")" + fields; }

// The records, each on a line of its own, closed by the end marker.
inline QByteArray drawingOf(const QList<QByteArray>& records)
{
    QByteArray list;
    for (const QByteArray& r : records) list += r + "\r\n";
    return list + End;
}
}  // namespace testdraw
