/*
 * Builds the open-picture filter once and reuses it: an "All" entry joining every pattern with
 * ';', then one "label (pattern)|pattern" entry for each pattern.
 */
#include "platform/picturedialog.h"

#include <QImageReader>
#include <QStringList>

QString pictureDialogFilter()
{
    static const QString filter = [] {
        QStringList patterns;
        QStringList single;
        auto add = [&](const QString& label, const QString& pattern) {
            // A pattern reported again keeps its first label and is listed once.
            if (patterns.contains(pattern)) return;
            patterns << pattern;
            single << label + " (" + pattern + ")|" + pattern;
        };
        // JPEG and bitmap files come first: they are read whatever plug-ins are present.
        add("JPEG Image File", "*.jpg");
        add("JPEG Image File", "*.jpeg");
        add("Bitmaps", "*.bmp");
        for (const QByteArray& format : QImageReader::supportedImageFormats()) {
            // Lower case makes a format the reader reports in capitals match a pattern already
            // added.
            const QString ext = QString::fromLatin1(format).toLower();
            add(ext.toUpper() + " Image File", "*." + ext);
        }
        const QString all = patterns.join(';');
        return "All (" + all + ")|" + all + "|" + single.join('|');
    }();
    return filter;
}
