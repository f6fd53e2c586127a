// The caches behind a fast redraw: the least-recently-used store, the conic curves a redraw
// keeps, and the faces and glyphs the canvas keeps. A cache may change the speed only: every
// picture drawn through it must be the picture drawn without it.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

#include "drawing/core/hit_test.h"
#include "drawing/draglayers.h"
#include "drawing/core/render_math.h"
#include "platform/lru.h"
#include "tests/support/drawings.h"
#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {
constexpr TColor kBack = testdraw::Background, kRed = 0x0000FF;

QByteArray hyperbola(int n, int x1, int y1, int p1, int p2, int p6)
{
    ShapeSlots s;
    s.ShapeX1 = x1, s.ShapeY1 = y1, s.ShapeP1 = p1, s.ShapeP2 = p2, s.ShapeP6 = p6;
    return records::recordText(n, shapekind::Hyper, s, kRed, kBack) + "\r\n";
}
QByteArray equilateral(int n, int x1, int y1, int p1, int p6)
{
    ShapeSlots s;
    s.ShapeX1 = x1, s.ShapeY1 = y1, s.ShapeP1 = p1, s.ShapeP6 = p6;
    return records::recordText(n, shapekind::Hyper1, s, kRed, kBack) + "\r\n";
}
const QByteArray& kEnd = testdraw::End;

// Forty conics, no two alike.
QByteArray distinctConics()
{
    QByteArray list;
    for (int i = 0; i < 40; ++i)
        list += i % 2 ? equilateral(i + 1, 40 + i * 6, 60 + i * 5, 10 + i, i % 4 == 1)
                      : hyperbola(i + 1, 40 + i * 6, 60 + i * 5, 100 + i * 7, 60 + i * 3, i % 4 == 0);
    return list + kEnd;
}
}  // namespace

class TestRenderCache : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    TMainCalc1* m = nullptr;

    QImage redraw(const QByteArray& list, int count)
    {
        m->DrawingList = list;
        m->ShapeCount = count;
        m->SelectedShape = 0;
        m->FillImage(m->Picture11, kBack);
        m->RedrawAllShapes();
        return m->Picture11->picture().copy();
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<Harness>(Harness::Empty);
        m = h->start();
    }

    // A test that stops early leaves no small budget behind.
    void cleanup() { m->Curves = rendermath::CurveCache(); }

    void lruEvictsTheLeastRecentlyUsed()
    {
        LruCache<int, int> cache(30);
        cache.insert(1, 10, 10);
        cache.insert(2, 20, 10);
        cache.insert(3, 30, 10);
        QVERIFY(cache.find(1));  // 1 is now the most recent, 2 the least
        QVERIFY(cache.insert(4, 40, 10));
        QVERIFY(!cache.find(2));
        QCOMPARE(*cache.find(1), 10);
        QVERIFY(cache.find(3) && cache.find(4));
        QCOMPARE(cache.bytes(), size_t(30));
        // A new value for a key replaces the old one and its cost.
        cache.insert(3, 33, 5);
        QCOMPARE(*cache.find(3), 33);
        QCOMPARE(cache.bytes(), size_t(25));
    }

    void lruKeepsWhatTheRunningPassUses()
    {
        // A pass that asks for more than the budget keeps its first entries instead of
        // evicting each one just before it is asked for again.
        LruCache<int, int> cache(30);
        for (int pass = 0; pass < 3; ++pass) {
            cache.beginPass();
            int hits = 0;
            for (int k = 1; k <= 5; ++k) {
                if (cache.find(k)) ++hits;
                else if (cache.admits()) cache.insert(k, k, 10);
            }
            QCOMPARE(hits, pass == 0 ? 0 : 3);
            QCOMPARE(cache.size(), size_t(3));
            QVERIFY(!cache.admits());
        }
        // A later pass that wants other entries makes room by evicting the old ones.
        cache.beginPass();
        QVERIFY(cache.admits());
        QVERIFY(cache.insert(9, 9, 10));
        QVERIFY(!cache.find(1));
        QVERIFY(cache.find(2) && cache.find(3));
    }

    void conicsBeyondTheCacheDrawTheSamePixels()
    {
        const QByteArray list = distinctConics();
        m->Curves = rendermath::CurveCache();
        const QImage ample = redraw(list, 40);
        int red = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x) red += fromRgb(ample.pixel(x, y)) == kRed;
        QVERIFY(red > 1000);
        // A budget of a few curves: most are plotted from their samples, in every redraw.
        m->Curves = rendermath::CurveCache(16 * 1024);
        const QImage first = redraw(list, 40);
        const size_t kept = m->Curves.curves();
        QVERIFY(kept > 0);
        QVERIFY(kept < 40);
        QVERIFY(m->Curves.bytes() <= 16 * 1024);
        QCOMPARE(first, ample);
        const QImage again = redraw(list, 40);
        QCOMPARE(again, ample);
        QCOMPARE(m->Curves.curves(), kept);  // the same curves stay, none thrown out
        m->Curves = rendermath::CurveCache();
    }

    void keptCurvesPlotTheirSamples_data()
    {
        QTest::addColumn<bool>("equi");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("p2");
        QTest::addColumn<int>("p6");
        QTest::newRow("small") << false << 160 << 160 << 1 << 1 << 1;
        QTest::newRow("small along y") << false << 160 << 160 << 10 << 1 << 0;
        QTest::newRow("large") << false << 160 << 160 << 1000 << 1000 << 1;
        QTest::newRow("off-centre") << false << 25 << 290 << 150 << 300 << 0;
        QTest::newRow("negative fields") << false << 200 << 100 << -150 << 75 << 1;
        QTest::newRow("edge of reach, top right") << false << 320 << 0 << 10 << 500 << 1;
        QTest::newRow("edge of reach, bottom left") << false << 0 << 320 << 20 << 300 << 0;
        QTest::newRow("equilateral") << true << 160 << 160 << 50 << 0 << 0;
        QTest::newRow("equilateral small") << true << 160 << 160 << 1 << 0 << 1;
        QTest::newRow("equilateral large") << true << 160 << 200 << 3000 << 0 << 0;
        QTest::newRow("equilateral negative") << true << 100 << 250 << -30 << 0 << 0;
        QTest::newRow("equilateral high centre") << true << 200 << 40 << 50 << 0 << 1;
        QTest::newRow("equilateral edge of reach") << true << 320 << 320 << 200 << 0 << 1;
        QTest::newRow("equilateral corner") << true << 0 << 0 << 100 << 0 << 1;
    }
    void keptCurvesPlotTheirSamples()
    {
        QFETCH(bool, equi);
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, p1);
        QFETCH(int, p2);
        QFETCH(int, p6);
        constexpr TColor kBlue = 0xFF0000;
        // A first curve with no pixel within reach takes the whole of a tiny budget, so the
        // second one is plotted from its samples; with the usual budget both are kept.
        ShapeSlots first;
        first.ShapeX1 = 300, first.ShapeY1 = 300, first.ShapeP1 = 100000, first.ShapeP2 = 0, first.ShapeP6 = 1;
        ShapeSlots s;
        s.ShapeX1 = x1, s.ShapeY1 = y1, s.ShapeP1 = p1, s.ShapeP2 = p2, s.ShapeP6 = p6;
        const QByteArray list = records::recordText(1, shapekind::Hyper, first, kBlue, kBack) + "\r\n" +
                                records::recordText(2, equi ? shapekind::Hyper1 : shapekind::Hyper, s, kRed, kBack) +
                                "\r\n" + kEnd;
        m->Curves = rendermath::CurveCache(1);
        const QImage sampled = redraw(list, 2);
        QCOMPARE(m->Curves.curves(), size_t(1));
        m->Curves = rendermath::CurveCache();
        const QImage kept = redraw(list, 2);
        QCOMPARE(m->Curves.curves(), size_t(2));
        QCOMPARE(kept, sampled);
        // Every sample on the canvas is there, but where the centre's dot covers it.
        int on = 0, missing = 0;
        const auto check = [&](double dx, double dy) {
            const auto ox = rendermath::pixelOf(dx), oy = rendermath::pixelOf(dy);
            if (!ox || !oy) return;
            const int x = x1 + *ox, y = y1 + *oy;
            if (x < 0 || y < 0 || x >= 320 || y >= 320 || (std::abs(*ox) <= 2 && std::abs(*oy) <= 2)) return;
            ++on;
            missing += fromRgb(kept.pixel(x, y)) != kRed;
        };
        if (equi) {
            for (double d = 0.25; d < 160; d += rendermath::equilateralStep(y1, d)) {
                const double g = 10.0 * p1 / d;
                check(p6 ? -d : d, -g);
                check(p6 ? d : -d, g);
            }
        } else {
            for (double t = 0; t < 360; t += 0.025) {
                const double X = 10 * (p1 / 100.0) / std::cos(t), Y = 10 * (p2 / 100.0) * (std::sin(t) / std::cos(t));
                if (p6 == 1) check(X, -Y);
                else check(Y, -X);
            }
        }
        QVERIFY(on > 20);
        QCOMPARE(missing, 0);
        m->Curves = rendermath::CurveCache();
    }

    void curveCodeKeepsAnyWalk_data()
    {
        QTest::addColumn<QList<QPoint>>("walk");
        QTest::newRow("unit steps") << QList<QPoint>{{5, 0}, {5, 1}, {6, 2}, {7, 2}, {8, 3}};
        QTest::newRow("longest nibbles and beyond") << QList<QPoint>{{0, 0}, {15, 15}, {31, 30}, {31, 46}, {48, 46}};
        QTest::newRow("steps back") << QList<QPoint>{{10, 10}, {9, 10}, {9, 9}, {12, 4}, {12, 4}};
        QTest::newRow("far apart") << QList<QPoint>{{-32768, 32767}, {32767, -32768}, {0, 0}, {-320, 320}};
        QTest::newRow("one pixel") << QList<QPoint>{{-3, 7}};
    }
    void curveCodeKeepsAnyWalk()
    {
        // Written in the runs of every sign, each walk reads back pixel for pixel, in order.
        QFETCH(QList<QPoint>, walk);
        rendermath::CurveCode::Writer writer;
        QList<QPoint> expected;
        for (const int sa : {1, -1})
            for (const int sb : {1, -1})
                for (const QPoint& p : walk) {
                    writer.add(p.x(), p.y(), sa, sb);
                    expected.append(p);
                }
        const rendermath::CurveCode code = writer.finish();
        QList<QPoint> read;
        code.forEach([&](int a, int b) { read.append(QPoint(a, b)); });
        QCOMPARE(read, expected);
        QCOMPARE(code.pixels(), size_t(expected.size()));
        // Placed and swapped, the same walk lands where the offsets say.
        QList<QPoint> placed;
        code.place<true>(100, 50, -1, 1, [&](int x, int y) { placed.append(QPoint(x, y)); });
        QCOMPARE(placed.size(), expected.size());
        for (int i = 0; i < placed.size(); ++i)
            QCOMPARE(placed[i], QPoint(100 - expected[i].y(), 50 + expected[i].x()));
        // The writer starts afresh.
        writer.add(1, 2, 1, 1);
        QCOMPARE(writer.finish().pixels(), size_t(1));
    }

    void farCentreDrawsEverySample()
    {
        // A centre far to the right: the left branch still reaches into the canvas, through
        // offsets too far out for the cache to keep.
        const int x1 = 1500, y1 = 160, p1 = 3000, p2 = 200;
        const QImage img = redraw(hyperbola(1, x1, y1, p1, p2, 1) + kEnd, 1);
        QSet<QPair<int, int>> expected;
        for (double t = 0; t < 360; t += 0.025) {
            const auto dx = rendermath::pixelOf(10 * (p1 / 100.0) / std::cos(t));
            const auto dy = rendermath::pixelOf(10 * (p2 / 100.0) * (std::sin(t) / std::cos(t)));
            if (!dx || !dy) continue;
            const int x = x1 + *dx, y = y1 - *dy;
            if (x >= 0 && x < 320 && y >= 0 && y < 320) expected.insert({x, y});
        }
        QVERIFY(expected.size() > 20);
        QSet<QPair<int, int>> drawn;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x)
                if (fromRgb(img.pixel(x, y)) == kRed) drawn.insert({x, y});
        QCOMPARE(drawn, expected);
    }

    void textFollowsEveryFontChange_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("name");
        QTest::newRow("larger") << 20 << false << false << "Arial";
        QTest::newRow("bold") << 10 << true << false << "Arial";
        QTest::newRow("italic") << 10 << false << true << "Arial";
        QTest::newRow("other face") << 10 << false << false << "Symbol";
    }
    void textFollowsEveryFontChange()
    {
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, name);
        const auto fresh = [] {
            QImage img(160, 60, QImage::Format_RGB32);
            img.fill(Qt::white);
            return img;
        };
        const auto write = [](Canvas& c, int pt, bool b, bool i, const QString& face, TColor colour) {
            c.font.name = face;
            c.font.size = pt;
            c.font.bold = b;
            c.font.italic = i;
            c.font.color = colour;
            c.brush.style = BrushStyle::Clear;
            c.textOut(5, 5, "Label 12");
        };
        // One canvas writes the plain text first, then the changed one over a cleared picture.
        QImage used = fresh();
        Canvas c(&used);
        write(c, 10, false, false, "Arial", kRed);
        const QImage plain = used.copy();
        used.fill(Qt::white);
        write(c, size, bold, italic, name, 0xFF0000);
        // A canvas that never drew before writes the changed text.
        QImage first = fresh();
        Canvas d(&first);
        write(d, size, bold, italic, name, 0xFF0000);
        QCOMPARE(used, first);
        QVERIFY(used != plain);
        QCOMPARE(c.textExtent("Label 12"), d.textExtent("Label 12"));
        // Back to the first font: the same pixels as the first time.
        used.fill(Qt::white);
        write(c, 10, false, false, "Arial", kRed);
        QCOMPARE(used, plain);
    }

    // A whole redraw of twice as many distinct labels costs about twice as much: the glyphs a
    // redraw uses stay kept while it runs, and a drawing of thousands of labels fits. (Swept
    // at every redraw, 6,000 labels cost some 36 times 3,000.)
    void twiceTheLabelsCostAboutTwiceAsMuch()
    {
        const auto cpuMs = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
        };
        // The fastest of a few whole redraws, once the first has laid the glyphs out.
        const auto redrawMs = [&](int n) {
            const QByteArray list = distinctLabels(n);
            redraw(list, n);
            double best = 1e300;
            for (int i = 0; i < 5; ++i) {
                const double from = cpuMs();
                redraw(list, n);
                best = std::min(best, cpuMs() - from);
            }
            return best;
        };
        const double small = redrawMs(3000), large = redrawMs(6000);
        QVERIFY2(large <= 6 * small, qPrintable(QString("3,000 labels %1 ms, 6,000 labels %2 ms").arg(small).arg(large)));
    }

    // A redraw asks for one repaint of the canvas, and every redraw gets its repaint: also
    // the first after the canvas was hidden and shown again.
    void everyRedrawIsRepainted()
    {
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                count += e->type() == QEvent::Paint;
                return false;
            }
        } paints;
        m->show();
        m->SelectTool(0);
        m->DrawingList = distinctConics();
        m->ShapeCount = 40;
        QApplication::processEvents();
        m->Picture11->installEventFilter(&paints);
        const auto repainted = [&](auto&& redrawn) {
            const int before = paints.count;
            redrawn();
            QApplication::processEvents();
            return paints.count > before;
        };
        for (int i = 0; i < 3; ++i) QVERIFY(repainted([&] { redraw(m->DrawingList, 40); }));
        QVERIFY(repainted([&] {
            m->Picture11->hide();
            redraw(m->DrawingList, 40);
            m->Picture11->show();
        }));
        QVERIFY(repainted([&] { redraw(m->DrawingList, 40); }));
        m->Picture11->removeEventFilter(&paints);
    }

    // A drag step draws the whole list again: the picture and what the redraw leaves in the
    // slots are those of a window that draws the list whole, whichever record moves, in
    // every draw mode, with a second record drawn selected.
    void dragStepsDrawAsAWholeRedraw_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<bool>("wireFrame");
        QTest::addColumn<bool>("blackWhite");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("cutLast");
        QTest::newRow("first, a line") << 1 << false << false << false << 0 << false;
        QTest::newRow("a hexagon turned") << 56 << true << false << false << 0 << false;
        QTest::newRow("a circle in wire frame") << 64 << false << true << false << 0 << false;
        QTest::newRow("a parabola in black and white") << 77 << false << false << true << 90 << false;
        QTest::newRow("the last, a text") << 120 << false << false << false << 3 << false;
        QTest::newRow("a triangle, wire frame and black and white") << 45 << false << true << true << 0 << false;
        // The last record runs out of fields and reads on from the first: it moves with it.
        QTest::newRow("first, the last record cut short") << 1 << false << false << false << 0 << true;
    }
    void dragStepsDrawAsAWholeRedraw()
    {
        QFETCH(int, record);
        QFETCH(bool, rotate);
        QFETCH(bool, wireFrame);
        QFETCH(bool, blackWhite);
        QFETCH(int, second);
        QFETCH(bool, cutLast);
        QByteArray list = mixedDrawing(120, true);
        if (cutLast) {
            // ":(120)" and its first three fields, then the line break and the end marker.
            const qsizetype last = list.lastIndexOf(":(120)");
            qsizetype cut = last;
            for (int i = 0; i < 4; ++i) cut = list.indexOf('[', cut + 1);
            list = list.left(cut) + "\r\n" + testdraw::End;
        }
        Harness other(Harness::Empty);
        TMainCalc1* fresh = other.start();
        for (TMainCalc1* w : {m, fresh}) {
            w->show();
            w->SelectTool(0);
            w->WireFrame1->setChecked(wireFrame);
            w->BlackWhite1->setChecked(blackWhite);
            w->DrawingList = list;
            w->ShapeCount = 120;
        }
        m->FillImage(m->Picture11, m->BackgroundColor);
        m->DrawAxisLabels();
        m->RedrawAllShapes();
        m->SelectedShape = record;
        m->SecondSelectedShape = second;
        m->HandleCode = 1;
        m->DragBoxWidth = 40;
        m->DragBoxHeight = 30;
        m->RotateMode = rotate ? 1 : 0;
        m->LastMouseX = 100;
        m->MoveMode = 1;
        int x = 100, y = 100;
        for (int step = 0; step < 6; ++step) {
            x += 7 - 3 * step, y += 5;
            // Both start from the same tools: the axis labels keep some of what the last text left.
            const Canvas& tools = m->Picture11->canvas();
            fresh->Picture11->canvas().pen = tools.pen;
            fresh->Picture11->canvas().brush = tools.brush;
            fresh->Picture11->canvas().font = tools.font;
            m->DragSelectedShape(x, y);
            m->LastMouseX = x;
            fresh->DrawingList = QByteArray(m->DrawingList.constData(), m->DrawingList.size());
            fresh->SelectedShape = record;
            fresh->SecondSelectedShape = second;
            fresh->Shape.SelectedShapeKind = m->Shape.SelectedShapeKind;
            fresh->RecordIndexList.clear();
            fresh->FillImage(fresh->Picture11, fresh->BackgroundColor);
            fresh->DrawAxisLabels();
            fresh->RedrawAllShapes();
            QCOMPARE(m->Picture11->picture(), fresh->Picture11->picture());
            const ShapeSlots &a = m->Shape, &b = fresh->Shape;
            QCOMPARE(a.ShapeX1, b.ShapeX1);
            QCOMPARE(a.ShapeY1, b.ShapeY1);
            for (int i = 1; i <= 6; ++i) QCOMPARE(a.p(i), b.p(i));
            for (int i = 1; i <= 4; ++i) QCOMPARE(a.q(i), b.q(i));
            for (int i = 5; i <= 8; ++i) QCOMPARE(a.text(i), b.text(i));  // 3 and 4 are kept by every redraw
            QCOMPARE(a.ShapePenColor, b.ShapePenColor);
            QCOMPARE(a.ShapeFillColor, b.ShapeFillColor);
            QCOMPARE(a.DrawnSelectionKind, b.DrawnSelectionKind);
            QCOMPARE(m->PlotStep, fresh->PlotStep);
            QCOMPARE(m->DrawRadius, fresh->DrawRadius);
            QCOMPARE(m->Picture11->canvas().brush.color, fresh->Picture11->canvas().brush.color);
            QCOMPARE(m->Picture11->canvas().font.size, fresh->Picture11->canvas().font.size);
            // The steps after the first draw from the layers, but for a list read on past a line.
            QCOMPARE(m->Layers.valid, !cutLast);
        }
        m->MoveMode = 0;
        m->RotateMode = 0;
        m->SelectedShape = m->SecondSelectedShape = 0;
        m->WireFrame1->setChecked(false);
        m->BlackWhite1->setChecked(false);
    }

    // Records are read once per change of the list, and the list stays what is drawn: a list
    // changed in place, replaced by one of the same length, or changed by drag steps draws
    // as a window that never drew before draws it. Record 1 lacks its fields and reads on into
    // record 2, so a drag of record 2 changes both.
    void recordsReadOnceDrawAsTheListSays()
    {
        Harness other(Harness::Empty);
        TMainCalc1* fresh = other.start();
        const auto drawnBy = [](TMainCalc1* w) {
            // From the same tools: the axis labels keep some of what the last text left.
            w->Picture11->canvas() = Canvas(w->Picture11->canvas().image());
            w->FillImage(w->Picture11, w->BackgroundColor);
            w->DrawAxisLabels();
            w->RedrawAllShapes();
            return w->Picture11->picture().copy();
        };
        const auto asFresh = [&] {
            fresh->DrawingList = QByteArray(m->DrawingList.constData(), m->DrawingList.size());  // bytes of its own
            fresh->ShapeCount = m->ShapeCount;
            fresh->SelectedShape = m->SelectedShape;
            fresh->RecordIndexList.clear();
            return drawnBy(fresh);
        };
        ShapeSlots line;
        line.ShapeX1 = 100, line.ShapeY1 = 100, line.ShapeP1 = 140, line.ShapeP2 = 130;
        QByteArray list = ":(1)[TEXT][30][30]\r\n" + records::recordText(2, shapekind::Line, line, kRed, kBack) + "\r\n" +
                          records::recordText(3, shapekind::Line, line, kRed, kBack) + "\r\n" + kEnd;
        m->DrawingList = list;
        m->ShapeCount = 3;
        m->SelectedShape = 0;
        const QImage first = drawnBy(m);
        QCOMPARE(first, asFresh());

        // Changed in place: record 3 moved down by 50 pixels, the list as long as before.
        const int at = int(m->DrawingList.lastIndexOf("[100][100]"));
        m->DrawingList[at + 6] = '5';
        QCOMPARE(drawnBy(m), asFresh());
        QVERIFY(drawnBy(m) != first);
        // Replaced by a list of the same length.
        m->DrawingList = list;
        QCOMPARE(drawnBy(m), first);

        // Dragged: record 2 by its midpoint, step by step.
        m->SelectTool(0);
        m->SelectShapeUnderMouse(120, 115);
        QCOMPARE(m->SelectedShape, 2);
        m->MoveMode = 1;
        for (const QPoint p : {QPoint(125, 118), QPoint(180, 90), QPoint(60, 200), QPoint(61, 200)}) {
            m->Picture11->canvas() = Canvas(m->Picture11->canvas().image());
            m->DragSelectedShape(p.x(), p.y());
            m->LastMouseX = p.x();
            QCOMPARE(m->Picture11->picture(), asFresh());
        }
        m->MoveMode = 0;
        QVERIFY(m->DrawingList.contains("[LINE][41][185][81][215]"));
    }

    // Redraws of a list unchanged since the last one draw from the layers a press made: the
    // drag steps, the release, the pointer dragged over empty canvas, the band of a tool. A
    // second window takes the same mouse events on a picture whose rows are padded, which no
    // layer is made for: it draws every redraw shape by shape. Pictures and what the redraws
    // leave are the same after every event.
    void redrawsFromLayersDrawAsShapeByShape_data()
    {
        QTest::addColumn<int>("tool");  // 0 the pointer, 3 the line
        QTest::addColumn<TColor>("dot");  // the press on a dot of this colour; 0 on empty canvas
        QTest::addColumn<bool>("wireFrame");
        QTest::addColumn<bool>("blackWhite");
        QTest::addColumn<int>("moves");
        QTest::newRow("a shape dragged by its centre") << 0 << selection::CentreDot << false << false << 4;
        QTest::newRow("a shape's end in wire frame") << 0 << selection::EndDot << true << false << 3;
        QTest::newRow("a shape dragged in black and white") << 0 << selection::CentreDot << false << true << 3;
        QTest::newRow("a click on a shape") << 0 << selection::CentreDot << false << false << 0;
        QTest::newRow("the pointer over empty canvas") << 0 << TColor(0) << false << false << 4;
        QTest::newRow("the band of a line") << 3 << TColor(0) << false << false << 3;
    }
    void redrawsFromLayersDrawAsShapeByShape()
    {
        QFETCH(int, tool);
        QFETCH(TColor, dot);
        QFETCH(bool, wireFrame);
        QFETCH(bool, blackWhite);
        QFETCH(int, moves);
        Harness ha(Harness::Empty), hb(Harness::Empty);
        TMainCalc1* a = ha.start();
        TMainCalc1* b = hb.start();
        showBoard({a, b}, mixedDrawing(200, true), 200, wireFrame, blackWhite);
        const QPoint press = dot ? dotOf(a->Picture11->picture(), dot) : QPoint(160, 316);
        QVERIFY(!press.isNull());
        const auto same = [&](const char* after) {
            QVERIFY2(b->Picture11->picture().bytesPerLine() != 320 * 4, "the second window lost its padded picture");
            QVERIFY2(a->Picture11->picture() == b->Picture11->picture(), after);
            QVERIFY2(sameLeft(a, b), after);
        };
        for (TMainCalc1* w : {a, b}) {
            if (tool == 3) clickTool(w, "BitBtn12");
            mouseOver(w->Picture11, press);
            QTest::mousePress(w->Picture11, Qt::LeftButton, {}, press);
        }
        same("the press");
        QCOMPARE(a->SelectedShape > 0, dot != 0);
        QPoint at = press;
        for (int i = 0; i < moves; ++i) {
            at += QPoint(7 - 4 * i, 5);
            for (TMainCalc1* w : {a, b}) mouseOver(w->Picture11, at, Qt::LeftButton);
            same("a move");
        }
        // The layers were drawn from: the redraw found them fitting, or no move needed them.
        QVERIFY(a->Layers.valid);
        for (TMainCalc1* w : {a, b}) QTest::mouseRelease(w->Picture11, Qt::LeftButton, {}, at);
        same("the release");
        QCOMPARE(a->DrawingList, b->DrawingList);
    }

    // A redraw after any change of what it draws from draws the change: the list changed in
    // place or replaced, the selection, the draw modes, the canvas's tools and colours, the
    // picture under it. Each change is made to both windows after the press that made the
    // layers, then the pointer moves.
    void everyChangeIsRedrawn_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("a record moved in place") << 0;
        QTest::newRow("a record's colour changed in place") << 1;
        QTest::newRow("the list replaced") << 2;
        QTest::newRow("a shape selected") << 3;
        QTest::newRow("a second shape selected") << 4;
        QTest::newRow("wire frame") << 5;
        QTest::newRow("black and white") << 6;
        QTest::newRow("a wider pen") << 7;
        QTest::newRow("a dotted pen") << 8;
        QTest::newRow("another font") << 9;
        QTest::newRow("the polygons' guide lines off") << 10;
        QTest::newRow("the canvas cleared to another colour") << 11;
        QTest::newRow("the pen drawing with xor") << 12;
    }
    void everyChangeIsRedrawn()
    {
        QFETCH(int, change);
        Harness ha(Harness::Empty), hb(Harness::Empty);
        TMainCalc1* a = ha.start();
        TMainCalc1* b = hb.start();
        const QByteArray list = mixedDrawing(120, true);
        showBoard({a, b}, list, 120, false, false);
        const QPoint empty(160, 316);
        for (TMainCalc1* w : {a, b}) {
            mouseOver(w->Picture11, empty);
            QTest::mousePress(w->Picture11, Qt::LeftButton, {}, empty);
            mouseOver(w->Picture11, empty - QPoint(3, 3), Qt::LeftButton);
        }
        QVERIFY(a->Layers.valid);
        QCOMPARE(a->Picture11->picture(), b->Picture11->picture());
        for (TMainCalc1* w : {a, b}) {
            Canvas& c = w->Picture11->canvas();
            switch (change) {
            case 0: w->DrawingList.replace("[LINE][20][20][60][50]", "[LINE][90][20][60][50]"); break;
            case 1: w->DrawingList.replace("[16777215][16711680][S]", "[65280][16711680][S]"); break;
            case 2: w->DrawingList = mixedDrawing(119, true) + QByteArray(); break;
            case 3: w->SelectedShape = 5; break;
            case 4: w->SecondSelectedShape = 6; break;
            case 5: w->WireFrame1->setChecked(true); break;
            case 6: w->BlackWhite1->setChecked(true); break;
            case 7: c.pen.width = 3; break;
            case 8: c.pen.style = PenStyle::Dot; break;
            case 9: c.font.name = "Courier"; break;
            case 10: w->Shape.HelperLinesOff = 255; break;
            case 11: w->FillImage(w->Picture11, 0x00FFFF); break;
            case 12: c.pen.mode = PenMode::Xor; break;
            }
            if (change == 2) w->ShapeCount = 119;
            mouseOver(w->Picture11, empty - QPoint(6, 6), Qt::LeftButton);
        }
        QVERIFY(a->DrawingList != list || change > 1);
        QVERIFY(a->Picture11->picture() == b->Picture11->picture());
        QVERIFY(sameLeft(a, b));
        for (TMainCalc1* w : {a, b}) QTest::mouseRelease(w->Picture11, Qt::LeftButton, {}, empty);
        QVERIFY(a->Picture11->picture() == b->Picture11->picture());
    }

    // The layers put back what each record wrote besides the picture, by its kind: every kind
    // a record can name has its own entry.
    void everyKindSaysWhatItWrites()
    {
        for (const QString* kind : shapekind::all) QVERIFY2(layersKnowWritesOf(*kind), qPrintable(*kind));
        QVERIFY(!layersKnowWritesOf("CIRCLES"));
    }

private:
    // The centre of a handle dot of that colour on the picture, (0, 0) when there is none.
    static QPoint dotOf(const QImage& picture, TColor colour)
    {
        const auto is = [&](int x, int y) { return fromRgb(picture.pixel(x, y)) == colour; };
        for (int y = 40; y < picture.height() - 40; ++y)
            for (int x = 40; x < picture.width() - 40; ++x)
                if (is(x, y) && is(x - 1, y) && is(x + 1, y) && is(x, y - 1) && is(x, y + 1)) return {x, y};
        return {};
    }
    // Both windows show the drawing board with the list drawn and the pointer tool on; the
    // second draws on a picture whose rows are padded.
    static void showBoard(std::initializer_list<TMainCalc1*> windows, const QByteArray& list, int count, bool wireFrame,
                          bool blackWhite)
    {
        int i = 0;
        for (TMainCalc1* w : windows) {
            w->show();
            w->Timer1->stop();
            w->Timer2->stop();
            w->SelectTool(0);
            w->WireFrame1->setChecked(wireFrame);
            w->BlackWhite1->setChecked(blackWhite);
            if (i++ > 0) {
                // The clean-up is handed the last argument, not the pixels: the buffer goes there.
                QRgb* const bytes = new QRgb[321 * 320];
                QImage rows(reinterpret_cast<uchar*>(bytes), 320, 320, 321 * 4, QImage::Format_RGB32,
                            [](void* p) { delete[] static_cast<QRgb*>(p); }, bytes);
                rows.fill(Qt::white);
                w->Picture11->setPicture(rows);
            }
            w->Picture11->canvas() = Canvas(w->Picture11->canvas().image());
            w->DrawingList = list;
            w->ShapeCount = count;
            w->FillImage(w->Picture11, w->BackgroundColor);
            w->DrawAxisLabels();
            w->RedrawAllShapes();
        }
        QApplication::processEvents();
    }
    // What the redraws leave besides the picture is the same in both windows.
    static bool sameLeft(TMainCalc1* a, TMainCalc1* b)
    {
        const ShapeSlots &s = a->Shape, &t = b->Shape;
        bool same = s.ShapeX1 == t.ShapeX1 && s.ShapeY1 == t.ShapeY1 && s.ShapePenColor == t.ShapePenColor &&
                    s.ShapeFillColor == t.ShapeFillColor && s.FillMode == t.FillMode &&
                    s.DrawnSelectionKind == t.DrawnSelectionKind && s.CurrentShapeKind == t.CurrentShapeKind &&
                    s.SelectedShapeKind == t.SelectedShapeKind;
        for (int i = 1; i <= 6; ++i) same = same && s.p(i) == t.p(i);
        for (int i = 1; i <= 4; ++i) same = same && s.q(i) == t.q(i);
        for (int i = 3; i <= 8; ++i) same = same && s.text(i) == t.text(i);
        const Canvas &c = a->Picture11->canvas(), &d = b->Picture11->canvas();
        return same && c.pen == d.pen && c.brush == d.brush && c.font == d.font && a->Cut.RecordField == b->Cut.RecordField &&
               a->PlotStep == b->PlotStep && a->DrawRadius == b->DrawRadius && a->InfoLbl->text() == b->InfoLbl->text() &&
               a->SelectedShape == b->SelectedShape && a->ShapeCount == b->ShapeCount;
    }
};

QTEST_MAIN(TestRenderCache)
#include "test_render_cache.moc"
