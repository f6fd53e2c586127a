#pragma once
// The drawing file (".kzr"): the drawing list exactly as held, CR LF, "IMAGES{" count "}",
// CR LF. Single-byte text throughout, so every byte (0xFF included) comes back as written.
#include <QByteArray>
#include <QString>

namespace drawingfile {

// The whole file for a list and its shape count.
QByteArray encode(const QByteArray& list, int shapeCount);

struct Decoded {
    bool ok = false;
    QByteArray list;     // up to and including the end marker, or the single byte 0xFF
    int shapeCount = 0;  // records actually present (the count line may disagree)
    int statedCount = 0; // what the count line says
    QString problem;     // why the bytes were refused (for the log of a test, never shown)
};

// Reads a file's bytes. Refuses (ok false) a file without a well-formed count line after
// its list, a list without its end marker, records not numbered 1, 2, 3 ... line by line,
// and line ends other than CR LF.
Decoded decode(const QByteArray& bytes);

}  // namespace drawingfile
