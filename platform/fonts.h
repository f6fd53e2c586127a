#pragma once
#include <QFont>
#include <QString>

// Font faces by the names the program asks for: "Arial" and "MS Sans Serif" resolve to
// metric-compatible faces on this machine, and "Symbol" shows Latin letters as Greek ones.
QString platformFamily(const QString& name);
// The program's own name for a face the font dialog returned: a stand-in face goes back to the
// name it stands for (`previous` when that is one of them), any other face keeps its name.
QString programFamily(const QString& installed, const QString& previous = {});
bool isSymbolFont(const QString& name);
// The Latin letters of a text as the classic Symbol face shows them (a α, b β, q θ, ...).
QString symbolToGreek(const QString& text);
// Points at 96 dots per inch, rounded as the desktop rounds them (8 pt = 11 px, 12 pt = 16 px).
int pointsToPixels(int pt);
// A font for canvases and widgets alike: sized in pixels, never antialiased, no kerning. It
// keeps the program's face name (family()); the stand-in is used when it is drawn.
QFont platformFont(const QString& name, int pt, bool bold = false, bool italic = false,
                   bool underline = false, bool strikeOut = false);
// Whole-pixel line metrics that hold every glyph (ascent and descent rounded up): a text's
// box is its advance wide and `height()` high, its baseline `ascent` below the top.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
LineMetrics lineMetrics(const QFont& font);
