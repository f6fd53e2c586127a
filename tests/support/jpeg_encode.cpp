/*
 * Wraps libjpeg's compressor and decompressor for tests. The encoder compresses into a buffer that
 * libjpeg allocates, then copies it into a QByteArray and frees it. The decoder replaces libjpeg's
 * error exit with a longjmp back into the caller, so a broken file gives a null image and cleans
 * up the decompressor and the partly filled picture.
 */
#include "tests/support/jpeg_encode.h"

#include <csetjmp>
#include <cstdlib>

QByteArray encodeJpegScans(const QImage& picture, const std::vector<jpeg_scan_info>& script, bool usualProgression,
                           int quality, int restartRows)
{
    // RGB888 gives three bytes per pixel in R, G, B order, matching 3 components and JCS_RGB, so
    // scan lines are passed in directly.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &data, &size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Defaults come first because they reset quality and scan settings; quality, restart rows and
    // the script must be set after them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.restart_in_rows = restartRows;
    if (!script.empty()) {
        // libjpeg reads the script from the vector's storage while compressing, which stays valid
        // because the vector outlives the call.
        cinfo.scan_info = script.data();
        cinfo.num_scans = int(script.size());
    } else if (usualProgression) {
        jpeg_simple_progression(&cinfo);
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row[1] = {const_cast<uchar*>(rgb.constScanLine(int(cinfo.next_scanline)))};
        jpeg_write_scanlines(&cinfo, row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray out(reinterpret_cast<const char*>(data), qsizetype(size));
    // jpeg_mem_dest allocated the buffer with malloc, so it is released with free after the copy.
    std::free(data);
    return out;
}

namespace {
struct ErrorJump {
    jpeg_error_mgr mgr;
    jmp_buf back;
};
// Returns to the setjmp in decodeJpegEveryScan; the cast works because the error manager is the
// struct's first member.
void jumpBack(j_common_ptr cinfo) { longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->back, 1); }
}  // namespace

QImage decodeJpegEveryScan(const QByteArray& bytes, int denominator)
{
    jpeg_decompress_struct cinfo;
    ErrorJump err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jumpBack;
    // volatile keeps the pointer's current value readable after the longjmp, so the error path
    // deletes the image if it was allocated.
    QImage* volatile out = nullptr;
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&cinfo);
        delete out;
        return {};
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    cinfo.scale_num = 1;
    // The output is 1/denominator of the size: denominator 8 on a 640×480 picture gives 80×60.
    cinfo.scale_denom = unsigned(denominator);
    jpeg_start_decompress(&cinfo);
    out = new QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row[1] = {out->scanLine(int(cinfo.output_scanline))};
        jpeg_read_scanlines(&cinfo, row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    const QImage picture = out->convertToFormat(QImage::Format_RGB32);
    delete out;
    return picture;
}
