#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// The largest picture read, as 32-bit pixels (Qt's own readers stop at the same size).
constexpr qint64 MaxPictureBytes = qint64(256) * 1024 * 1024;
bool pictureSizeAllowed(qint64 width, qint64 height);

// A progressive JPEG with more scans than this is refused.
constexpr int MaxJpegScans = 300;
// Nor may its scans together visit more blocks than this many passes over the picture, or
// than the floor for a small picture, whichever is more.
constexpr qint64 JpegScanPasses = 6;
constexpr qint64 JpegScanBlocksFloor = qint64(4) * 1000 * 1000;

// Picture files: JPEG through libjpeg, other formats through Qt's readers. Failures are
// reported through `error`, never by ending the process. With a size to cover, a JPEG is
// decoded at the smallest of its scales (1/8, 1/4, 1/2) that is still at least that size.
QImage loadPicture(const QString& path, QString* error = nullptr, QSize cover = QSize());
// The same from a file's bytes; the name only helps tell a JPEG and names the picture in errors.
QImage decodePicture(const QByteArray& bytes, const QString& path, QString* error = nullptr, QSize cover = QSize());
// The picture stretched (aspect ratio not kept) into a 24-bit image of the given size.
QImage loadPictureStretched(const QString& path, QSize size, QString* error = nullptr);
// The same from a picture already read; `path` names it in errors.
QImage stretchPicture(const QImage& picture, QSize size, const QString& path, QString* error = nullptr);
bool saveJpeg(const QImage& image, const QString& path, int quality = 90, QString* error = nullptr);
bool saveBmp24(const QImage& image, const QString& path, QString* error = nullptr);
// File names whose folder names differ only in case ("BmpFiles", "BMPFiles") resolve to the one on disk.
QString resolveCase(const QString& path);
