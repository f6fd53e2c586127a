#pragma once
// Page geometry of the one-page print: where the preview and the printed page put the picture,
// and how a text is laid out in lines. No widgets here.
#include <QString>
#include <QStringList>

namespace printlayout {

// A rectangle as the toolkit's canvas takes it: right and bottom are the far edges.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Box&) const = default;
};

// A widget's place in the window: left, top, width, height.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Place&) const = default;
};

// The paper panel and its shadow for an orientation of the preview.
struct PreviewLayout {
    Place paper;
    Place shadow;
};

PreviewLayout previewLayout(bool landscape);
// Where the picture goes in the 400 by 400 preview image.
Box previewRect(bool landscape, bool fitToPage);
// Where the picture goes on a page of W by H device pixels; every edge truncated, always a square.
Box portraitPrintRect(int pageWidth, int pageHeight, bool fitToPage);
// A fitted landscape square is never taller than the page.
Box landscapePrintRect(int pageWidth, int pageHeight, bool fitToPage);
// The page decides the orientation it prints in: wider than high is landscape, square is portrait.
bool pageIsLandscape(int pageWidth, int pageHeight);

// Every tab becomes eight spaces, as the preview and the page show it.
QString expandTabs(const QString& text);
// The lines of a text split at CR LF: a text without one is one line, a trailing one leaves an
// empty last line.
QStringList printLines(const QString& text);
// Brings any mix of LF and CR LF line ends to CR LF.
QString toCrLf(const QString& text);
// The top of line k (1-based) on the page, for line height h.
inline int lineTop(int k, int lineHeight) { return 20 + (k - 1) * lineHeight; }
constexpr int TextLeft = 20;

QString printCaption(const QString& dateText);

}  // namespace printlayout
