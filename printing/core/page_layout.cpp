/*
 * Holds the fixed preview placements and works out the printed picture's square from the page size
 * in device pixels. It also holds small text helpers for tabs, CR LF line ends and the caption.
 * Every printed box is computed in doubles and then truncated toward zero.
 */
#include "printing/core/page_layout.h"

#include <cmath>

namespace printlayout {

namespace {
int trunc(double v) { return static_cast<int>(std::trunc(v)); }

// A square across the page between side margins of W / divisor, centred on the page's height.
Box fitSquare(int w, int h, double divisor)
{
    // For w 790, divisor 7.9 and h 1000, the margin is 100 and half the side is 295, giving {100,
    // 205, 690, 795}: a 590 square.
    const double margin = w / divisor;
    const double half = (w - 2 * margin) / 2;
    return {trunc(margin), trunc(h / 2.0 - half), trunc(w - margin), trunc(h / 2.0 + half)};
}
}  // namespace

PreviewLayout previewLayout(bool landscape)
{
    if (landscape) return {{120, 50, 400, 320}, {125, 55, 400, 320}};
    return {{130, 40, 320, 400}, {135, 45, 320, 400}};
}

Box previewRect(bool landscape, bool fitToPage)
{
    if (landscape) return fitToPage ? Box{60, 20, 340, 300} : Box{120, 80, 280, 240};
    return fitToPage ? Box{30, 75, 290, 325} : Box{80, 120, 240, 280};
}

Box portraitPrintRect(int w, int h, bool fitToPage)
{
    if (fitToPage) return fitSquare(w, h, 7.9);
    // At normal size the square is half the page width, centred: w 800 and h 1000 give {200, 300,
    // 600, 700}.
    return {trunc(w / 4.0), trunc(h / 2.0 - w / 4.0), trunc(3.0 * w / 4.0), trunc(h / 2.0 + w / 4.0)};
}

Box landscapePrintRect(int w, int h, bool fitToPage)
{
    if (fitToPage) {
        const Box b = fitSquare(w, h, 6.5);
        // For w 1300 and h 800 the fitted side is 900, taller than the page, so the fallback gives
        // {250, 0, 1050, 800}.
        if (b.height() <= h) return b;
        // On a paper much wider than high the square would leave the page: it takes the height.
        return {trunc(w / 2.0 - h / 2.0), 0, trunc(w / 2.0 + h / 2.0), h};
    }
    // At normal size the square is half the page height, centred on the page.
    return {trunc(w / 2.0 - h / 4.0), trunc(h / 2.0 - h / 4.0), trunc(w / 2.0 + h / 4.0), trunc(h / 2.0 + h / 4.0)};
}

bool pageIsLandscape(int w, int h) { return w > h; }

QString expandTabs(const QString& text)
{
    QString t = text;
    return t.replace('\t', QString(8, ' '));
}

QStringList printLines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

QString toCrLf(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Existing CR LF pairs are first turned into LF so they are not doubled. A lone CR is left as
    // it is.
    return t.replace('\n', QStringLiteral("\r\n"));
}

QString printCaption(const QString& dateText)
{
    return QStringLiteral("Ostrel Scientific Calculator - Printed ") + dateText;
}

}  // namespace printlayout
