#pragma once
#include <QColor>

// Colours as the toolkit stores them: 0x00BBGGRR, red in the low byte.
using TColor = int;

inline QColor toQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline TColor fromQColor(const QColor& q) { return q.red() | (q.green() << 8) | (q.blue() << 16); }
inline QRgb toRgb(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline TColor fromRgb(QRgb p) { return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16); }

namespace clr {
constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0x0000FF;
constexpr TColor Lime = 0x00FF00;
constexpr TColor Blue = 0xFF0000;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Aqua = 0xFFFF00;
constexpr TColor Fuchsia = 0xFF00FF;
constexpr TColor Maroon = 0x000080;
constexpr TColor Green = 0x008000;
constexpr TColor Navy = 0x800000;
constexpr TColor Olive = 0x008080;
constexpr TColor Purple = 0x800080;
constexpr TColor Teal = 0x808000;
constexpr TColor Gray = 0x808080;
constexpr TColor Silver = 0xC0C0C0;
// The system colours the designed windows use, resolved to their usual values.
constexpr TColor BtnFace = 0xF0F0F0;
constexpr TColor Info = 0xE1FFFF;        // tooltip yellow
constexpr TColor Desktop = 0x6B5A3A;     // a dark desktop blue-grey
constexpr TColor Window = 0xFFFFFF;
constexpr TColor WindowText = 0x000000;
}  // namespace clr
