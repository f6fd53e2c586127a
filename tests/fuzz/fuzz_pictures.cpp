// The picture loaders (libjpeg and the toolkit's readers) on arbitrary bytes, under both a
// JPEG and a bitmap name; the JPEG also read to a size of one pixel, so that whatever its size
// it takes the path of a picture shown at an eighth, its unused scans left out.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "platform/pictures.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    decodePicture(bytes, QStringLiteral("fuzz.jpg"), &error);
    decodePicture(bytes, QStringLiteral("fuzz.jpg"), &error, QSize(1, 1));
    decodePicture(bytes, QStringLiteral("fuzz.bmp"), &error);
    return 0;
}
