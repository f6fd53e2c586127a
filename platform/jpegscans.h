#pragma once
// What a JPEG's markers say of its scans, read the way the decoder reads them: stray bytes
// between markers are stepped over, restart markers belong to the scan they stand in.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>

struct JpegScans {
    bool framed = false;        // a frame header was read: the fields below are known
    bool progressive = false;
    quint32 width = 0, height = 0;
    qint64 pictureBlocks = 0;   // the blocks of all its components
    int scans = 0;              // the scans met, up to where the walk stopped
    qint64 blocks = 0;          // the blocks those scans visit
    QString refusal;            // why the decoder would be stopped, when it would (a frame it reads)
    // The byte ranges [first, second), header and data, of the scans of AC coefficients that a
    // picture decoded at an eighth of its size does not use: those of each component it draws
    // one pixel a block (the others it scales up with some of their AC coefficients). Empty
    // unless the walk followed the whole file, a progression the decoder takes as it comes, in
    // which every coefficient the decoder would smooth over is sent in full, and whose scans
    // left out pass the checks the decoder makes of their headers and tables.
    QList<std::pair<qsizetype, qsizetype>> unusedAtAnEighth;
};

// How many blocks the scans of a picture may visit in all: a few passes over the picture, and
// never less than a small picture of many scans costs in a blink.
qint64 scanBlocksAllowed(qint64 pictureBlocks);

// Walks the markers up to the end of the picture or the first scan over the allowance. A file
// the walk cannot follow is left to the decoder, which reports what is wrong with it.
JpegScans walkJpegScans(const unsigned char* data, size_t size);

// The file without the scans an eighth of it does not use, which decodes to the same pixels there.
QByteArray withoutScansUnusedAtAnEighth(const unsigned char* data, size_t size, const JpegScans& scans);
