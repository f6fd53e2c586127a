#pragma once
// JPEG files made for tests with libjpeg's own encoder: baseline, its usual progressive script,
// or any script of scans; and read back by its decoder as it comes, every scan decoded.
#include <QByteArray>
#include <QImage>
#include <vector>

#include <cstdio>
#include <jpeglib.h>

// The picture (RGB888) at the quality given; with a script its scans as listed, else the usual
// progressive script when `usualProgression` is set, else baseline. With `restartRows`, a restart
// marker after every so many rows of blocks.
QByteArray encodeJpegScans(const QImage& picture, const std::vector<jpeg_scan_info>& script, bool usualProgression,
                           int quality, int restartRows = 0);

// The picture at 1/`denominator` of its size (1, 2, 4 or 8), every scan decoded, as RGB32; null
// when libjpeg refuses it.
QImage decodeJpegEveryScan(const QByteArray& bytes, int denominator);
