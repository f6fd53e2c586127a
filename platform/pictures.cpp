#include "platform/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

QString resolveCase(const QString& path)
{
    if (QFileInfo::exists(path)) return path;
    const QStringList parts = path.split('/');
    QString built = path.startsWith('/') ? QString("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty()) continue;
        const QString candidate = built.isEmpty() ? part : (built.endsWith('/') ? built + part : built + "/" + part);
        if (QFileInfo::exists(candidate)) { built = candidate; continue; }
        QDir dir(built.isEmpty() ? QString(".") : built);
        QString found;
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (entry.compare(part, Qt::CaseInsensitive) == 0) { found = entry; break; }
        if (found.isEmpty()) return path;
        built = built.isEmpty() ? found : (built.endsWith('/') ? built + found : built + "/" + found);
    }
    return built;
}

QImage loadPicture(const QString& path, QString* error)
{
    const QString real = resolveCase(path);
    QImageReader reader(real);
    QImage img = reader.read();
    if (img.isNull() && error) *error = reader.errorString();
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

QImage loadPictureStretched(const QString& path, QSize size, QString* error)
{
    QImage img = loadPicture(path, error);
    if (img.isNull()) return img;
    return img.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool saveJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    if (!image.save(path, "JPG", quality)) {
        if (error) *error = "Cannot write " + path;
        return false;
    }
    return true;
}

bool saveBmp24(const QImage& image, const QString& path, QString* error)
{
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        if (error) *error = "Cannot write " + path;
        return false;
    }
    return true;
}
