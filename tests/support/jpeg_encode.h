#pragma once
// JPEG files made for tests with libjpeg's own encoder: baseline, its usual progressive script,
// or any script of scans.
#include <QByteArray>
#include <QImage>
#include <vector>

#include <cstdio>
#include <jpeglib.h>

// The picture (RGB888) at the quality given; with a script its scans as listed, else the usual
// progressive script when `usualProgression` is set, else baseline.
QByteArray encodeJpegScans(const QImage& picture, const std::vector<jpeg_scan_info>& script, bool usualProgression,
                           int quality);
