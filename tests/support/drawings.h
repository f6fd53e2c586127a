#pragma once
// Drawings for tests and benchmarks: n shapes of every kind and form over the whole canvas.
#include <QByteArray>

#include "drawing/core/shape_records.h"

// Every conic of its own size (no two curves alike), labels of their own, every shape with its
// handle dots. `varied` also varies the polygons' side counts, the text styles and gives every
// seventh shape a white pen (which the wire frame turns grey).
inline QByteArray mixedDrawing(int n, bool varied = false)
{
    static const QString kinds[] = {shapekind::Line,    shapekind::Square,   shapekind::Ellipse, shapekind::Circle,
                                    shapekind::Triangle, shapekind::Hexagon, shapekind::Parabola, shapekind::Hyper,
                                    shapekind::Hyper1,  shapekind::Text};
    QByteArray list;
    for (int i = 0; i < n; ++i) {
        ShapeSlots s;
        const QString& kind = kinds[i % 10];
        const int x = 20 + (i * 37) % 260, y = 20 + (i * 53) % 260, k = i / 10;
        s.ShapeX1 = x, s.ShapeY1 = y, s.ShapeP1 = x + 40, s.ShapeP2 = y + 30;
        s.FillMode = i % 3 == 0 ? "S" : "W";
        if (kind == shapekind::Triangle) {
            s.ShapeP3 = x, s.ShapeP4 = y - 20, s.ShapeP5 = x + 17, s.ShapeP6 = y + 10, s.ShapeQ1 = x - 17, s.ShapeQ2 = y + 10;
        } else if (kind == shapekind::Hexagon) {
            s.ShapeP1 = 30, s.ShapeP2 = 6, s.ShapeQ1 = 15, s.ShapeQ2 = k % 4, s.ShapeQ3 = 30, s.ShapeQ4 = varied ? 5 + k % 4 : 6;
        } else if (kind == shapekind::Circle) {
            s.ShapeQ1 = 30, s.ShapeQ2 = k % 5;
        } else if (kind == shapekind::Parabola) {
            s.ShapeP1 = s.ShapeP2 = 0, s.ShapeP3 = 1 + k % 50, s.ShapeP6 = k % 2;
        } else if (kind == shapekind::Hyper) {
            s.ShapeP1 = 100 + k, s.ShapeP2 = 100 + (k * 7) % 300, s.ShapeP6 = k % 2;
        } else if (kind == shapekind::Hyper1) {
            s.ShapeP1 = 10 + k, s.ShapeP2 = 0, s.ShapeP6 = k % 2;
        } else if (kind == shapekind::Text) {
            s.ShapeText3 = "Label " + QString::number(k), s.ShapeText4 = "Arial", s.ShapeText5 = QString::number(8 + k % 5),
            s.ShapeText6 = k % 2 ? "Bold" : (varied ? "Italic" : "Normal"), s.ShapeText7 = "0", s.ShapeText8 = "0";
        }
        const TColor pen = varied && i % 7 == 0 ? 16777215 : 0x0000FF + i;
        list += records::recordText(i + 1, kind, s, pen, varied ? 0xFF0000 + i : 0xFF0000) + "\r\n";
    }
    return list + QByteArray("[\xFF]", 3);
}

// n labels, no two of the same text, in the sizes and styles a drawing uses.
inline QByteArray distinctLabels(int n)
{
    QByteArray list;
    for (int i = 0; i < n; ++i) {
        ShapeSlots s;
        s.ShapeX1 = 10 + (i * 37) % 280, s.ShapeY1 = 10 + (i * 53) % 290;
        s.ShapeText3 = "Label " + QString::number(i), s.ShapeText4 = "Arial", s.ShapeText5 = QString::number(8 + i % 5),
        s.ShapeText6 = i % 2 ? "Bold" : "Normal", s.ShapeText7 = "0", s.ShapeText8 = "0";
        list += records::recordText(i + 1, shapekind::Text, s, 0x0000FF, 0xFF0000) + "\r\n";
    }
    return list + QByteArray("[\xFF]", 3);
}
