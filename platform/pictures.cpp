#include "platform/pictures.h"

#include "platform/filenames.h"
#include "platform/filestore.h"
#include "platform/jpegscans.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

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

bool pictureSizeAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width * height * 4 <= MaxPictureBytes;
}

namespace {

// libjpeg ends the process on an error unless told otherwise: its errors jump back here
// with the library's own message, so a damaged file is reported, never shown half grey.
struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr cinfo)
{
    JpegError* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    longjmp(err->back, 1);
}

void jpegMessage(j_common_ptr cinfo, int level)
{
    // Corrupt data is reported rather than guessed at; stray bytes between markers are harmless.
    if (level < 0 && cinfo->err->msg_code != JWRN_EXTRANEOUS_DATA) jpegErrorExit(cinfo);
}

void initError(JpegError& err)
{
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegMessage;
    err.message[0] = '\0';
}

// A picture of many scans makes the decoder pass over its blocks once a scan, whatever few
// bytes a scan holds. What the scans cost is counted as the decoder meets each scan header,
// before that scan's data is read: the blocks it covers, against a budget of a few passes
// over the picture (a plain JPEG makes one, the usual progressive scripts five or six).
struct ScanBudget {
    jpeg_progress_mgr mgr;
    int scan = 0;         // the scan counted last
    qint64 blocks = 0;    // blocks visited by the scans so far, the one just met included
    qint64 allowed = 0;
};

void refuseDecode(j_common_ptr cinfo, const char* why)
{
    JpegError* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::snprintf(err->message, JMSG_LENGTH_MAX, "%s", why);
    longjmp(err->back, 1);
}

// The decoder calls this before each slice of work; a new scan number means a scan header was
// just read and its data is next.
void jpegScanBudget(j_common_ptr cinfo)
{
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    auto* budget = reinterpret_cast<ScanBudget*>(d->progress);
    if (d->input_scan_number == budget->scan) return;
    budget->scan = d->input_scan_number;
    // One scan covers one component on its own or interleaves them, MCU by MCU.
    budget->blocks += qint64(d->MCUs_per_row) * qint64(d->MCU_rows_in_scan) * qint64(d->blocks_in_MCU);
    if (d->input_scan_number > MaxJpegScans) {
        char why[JMSG_LENGTH_MAX];
        std::snprintf(why, sizeof why, "more than %d scans", MaxJpegScans);
        refuseDecode(cinfo, why);
    }
    if (budget->blocks > budget->allowed) refuseDecode(cinfo, "too many scans for a picture of its size");
}

// The budget for a picture, from the blocks of each component as the decoder has them.
qint64 scanBudget(j_decompress_ptr d)
{
    qint64 blocks = 0;
    for (int c = 0; c < d->num_components; ++c)
        blocks += qint64(d->comp_info[c].width_in_blocks) * qint64(d->comp_info[c].height_in_blocks);
    return scanBlocksAllowed(blocks);
}

// The smallest of the decoder's scales 1/8, 1/4, 1/2 and 1 that still covers the size
// wanted; the whole picture when nothing is wanted.
int jpegScaleDenominator(JDIMENSION width, JDIMENSION height, QSize cover)
{
    if (cover.isEmpty()) return 1;
    for (int denom = 8; denom > 1; denom /= 2) {
        const qint64 w = (qint64(width) + denom - 1) / denom, h = (qint64(height) + denom - 1) / denom;
        if (w >= cover.width() && h >= cover.height()) return denom;
    }
    return 1;
}

// Decodes into a malloc'd RGB buffer; only plain data lives across the jump. A header that
// claims more than a picture may hold is refused before anything is allocated for it.
// `dcOnly`: the file holds its DC scans alone.
bool decodeJpegScans(const unsigned char* data, unsigned long size, QSize cover, bool dcOnly, unsigned char** rgb,
                     int* width, int* height, char* message)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    initError(err);
    cinfo.err = &err.mgr;
    ScanBudget budget{};
    budget.mgr.progress_monitor = jpegScanBudget;
    unsigned char* volatile out = nullptr;
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(out);
        std::strcpy(message, err.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), size);
    jpeg_read_header(&cinfo, TRUE);
    if (!pictureSizeAllowed(qint64(cinfo.image_width), qint64(cinfo.image_height))) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "picture of %u by %u pixels is too large", cinfo.image_width,
                      cinfo.image_height);
        return false;
    }
    // The header of the first scan is read by now; the budget watches from that scan on.
    budget.allowed = scanBudget(&cinfo);
    cinfo.progress = &budget.mgr;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(jpegScaleDenominator(cinfo.image_width, cinfo.image_height, cover));
    if (dcOnly) cinfo.do_block_smoothing = FALSE;
    jpeg_start_decompress(&cinfo);
    const int w = int(cinfo.output_width), h = int(cinfo.output_height), comps = cinfo.output_components;
    out = static_cast<unsigned char*>(std::malloc(size_t(w) * size_t(h) * 3));
    if (!out) {
        jpeg_destroy_decompress(&cinfo);
        std::strcpy(message, "out of memory");
        return false;
    }
    unsigned char* row = static_cast<unsigned char*>(
        (*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, size_t(w) * size_t(comps)));
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&cinfo, rows, 1);
        unsigned char* dst = out + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x) {
            if (comps == 4) {  // Adobe files store CMYK inverted
                const int k = row[x * 4 + 3];
                for (int ch = 0; ch < 3; ++ch) dst[x * 3 + ch] = static_cast<unsigned char>(row[x * 4 + ch] * k / 255);
            } else {
                std::memcpy(dst + x * 3, row + x * 3, 3);
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    *rgb = out;
    *width = w;
    *height = h;
    return true;
}

bool decodeJpeg(const unsigned char* data, unsigned long size, QSize cover, unsigned char** rgb, int* width,
                int* height, char* message)
{
    // The scans are counted from the markers before any is decoded: a picture refused for them
    // costs a read of its bytes, not the passes the decoder would make until it met the limit.
    const JpegScans scans = walkJpegScans(data, size);
    // A picture too large is told so by the decoder's reading of its header, whatever its scans.
    if (!scans.refusal.isEmpty() && pictureSizeAllowed(scans.width, scans.height)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", scans.refusal.toLocal8Bit().constData());
        return false;
    }
    // At an eighth of its size libjpeg draws a picture's full-sized components from their DC
    // coefficients alone, so a progressive one need not have their AC scans decoded; smoothing,
    // which would guess at those, is left off (the walker holds where that is so). A file the
    // walker leaves nothing out of is decoded whole, and refused with the decoder's own words.
    const bool eighth = scans.framed && jpegScaleDenominator(scans.width, scans.height, cover) == 8;
    if (!eighth || scans.unusedAtAnEighth.isEmpty())
        return decodeJpegScans(data, size, cover, false, rgb, width, height, message);
    const QByteArray dcOnly = withoutScansUnusedAtAnEighth(data, size, scans);
    return decodeJpegScans(reinterpret_cast<const unsigned char*>(dcOnly.constData()),
                           static_cast<unsigned long>(dcOnly.size()), cover, true, rgb, width, height, message);
}

// Baseline (sequential) encoding at the given quality into a buffer libjpeg allocates.
bool encodeJpeg(const unsigned char* rgb, int width, int height, qsizetype stride, int quality, unsigned char** data,
                unsigned long* size, char* message)
{
    jpeg_compress_struct cinfo;
    JpegError err;
    initError(err);
    cinfo.err = &err.mgr;
    if (setjmp(err.back)) {
        jpeg_destroy_compress(&cinfo);
        std::free(*data);
        *data = nullptr;
        std::strcpy(message, err.message);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, data, size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {const_cast<unsigned char*>(rgb + qsizetype(cinfo.next_scanline) * stride)};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

bool isJpeg(const QString& path, const QByteArray& head)
{
    if (head.startsWith("\xFF\xD8")) return true;
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "jpg" || suffix == "jpeg" || suffix == "jpe" || suffix == "jfif";
}

void report(QString* error, const QString& text)
{
    if (error) *error = text;
}

}  // namespace

QImage loadPicture(const QString& path, QString* error, QSize cover)
{
    const QString real = resolveCase(path);
    QByteArray bytes;
    if (!readWholeFile(real, &bytes, error)) return {};
    return decodePicture(bytes, real, error, cover);
}

QImage decodePicture(const QByteArray& bytes, const QString& path, QString* error, QSize cover)
{
    if (isJpeg(path, bytes.left(2))) {
        unsigned char* rgb = nullptr;
        int w = 0, h = 0;
        char message[JMSG_LENGTH_MAX] = {};
        if (bytes.isEmpty() || !decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                           static_cast<unsigned long>(bytes.size()), cover, &rgb, &w, &h, message)) {
            report(error, "JPEG error in " + fileNameShown(path) + ": " + (bytes.isEmpty() ? QString("empty file") : QString::fromLocal8Bit(message)));
            return {};
        }
        QImage img(w, h, QImage::Format_RGB32);
        if (img.isNull()) {
            std::free(rgb);
            report(error, "JPEG error in " + fileNameShown(path) + ": out of memory");
            return {};
        }
        for (int y = 0; y < h; ++y) {
            const unsigned char* src = rgb + size_t(y) * size_t(w) * 3;
            QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) dst[x] = qRgb(src[x * 3], src[x * 3 + 1], src[x * 3 + 2]);
        }
        std::free(rgb);
        return img;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The readers' own allocation limit is the same cap, checked here first for every format.
    reader.setAllocationLimit(int(MaxPictureBytes / (1024 * 1024)));
    const QSize claimed = reader.size();
    if (claimed.isValid() && !pictureSizeAllowed(claimed.width(), claimed.height())) {
        report(error, "Cannot read " + fileNameShown(path) + ": picture of " + QString::number(claimed.width()) + " by " +
                          QString::number(claimed.height()) + " pixels is too large");
        return {};
    }
    QImage img = reader.read();
    if (img.isNull()) {
        report(error, "Cannot read " + fileNameShown(path) + ": " + reader.errorString());
        return img;
    }
    img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull()) report(error, "Cannot read " + fileNameShown(path) + ": out of memory");
    return img;
}

QImage loadPictureStretched(const QString& path, QSize size, QString* error)
{
    return stretchPicture(loadPicture(path, error, size), size, path, error);
}

QImage stretchPicture(const QImage& picture, QSize size, const QString& path, QString* error)
{
    if (picture.isNull() || size.isEmpty()) return {};
    const QImage out = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    if (out.isNull()) report(error, "Cannot read " + fileNameShown(path) + ": out of memory");
    return out;
}

bool saveJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    if (image.isNull()) {
        report(error, "Cannot write " + fileNameShown(path) + ": no picture");
        return false;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!encodeJpeg(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), std::clamp(quality, 1, 100), &data,
                    &size, message)) {
        report(error, "JPEG error writing " + fileNameShown(path) + ": " + QString::fromLocal8Bit(message));
        return false;
    }
    const bool ok = writeWholeFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), error);
    std::free(data);
    return ok;
}

bool saveBmp24(const QImage& image, const QString& path, QString* error)
{
    if (image.isNull()) {
        report(error, "Cannot write " + fileNameShown(path) + ": no picture");
        return false;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    const qint64 rowBytes = (qint64(w) * 3 + 3) & ~qint64(3);
    const qint64 pixelBytes = rowBytes * h, fileSize = 14 + 40 + pixelBytes;
    QByteArray out(fileSize, '\0');
    uchar* p = reinterpret_cast<uchar*>(out.data());
    auto u16 = [&](int at, quint16 v) { qToLittleEndian(v, p + at); };
    auto u32 = [&](int at, quint32 v) { qToLittleEndian(v, p + at); };
    p[0] = 'B';
    p[1] = 'M';
    u32(2, quint32(fileSize));
    u32(10, 14 + 40);  // pixels follow the two headers
    u32(14, 40);
    u32(18, quint32(w));
    u32(22, quint32(h));  // positive height: rows stored bottom-up
    u16(26, 1);
    u16(28, 24);
    u32(30, 0);  // no compression
    u32(34, quint32(pixelBytes));
    u32(38, 3780);  // 96 dots per inch
    u32(42, 3780);
    for (int y = 0; y < h; ++y) {
        const uchar* src = rgb.constScanLine(y);
        uchar* dst = p + 54 + rowBytes * (h - 1 - y);
        for (int x = 0; x < w; ++x) {  // stored blue, green, red
            dst[x * 3] = src[x * 3 + 2];
            dst[x * 3 + 1] = src[x * 3 + 1];
            dst[x * 3 + 2] = src[x * 3];
        }
    }
    return writeWholeFile(path, out, error);
}
