// The caches behind a fast redraw: the least-recently-used store, the conic curves a redraw
// keeps, and the faces and glyphs the canvas keeps. A cache may change the speed only: every
// picture drawn through it must be the picture drawn without it.
#include <QtTest>
#include <cmath>
#include <memory>

#include "drawing/core/render_math.h"
#include "platform/lru.h"
#include "tests/support/harness.h"

namespace {
constexpr TColor kBack = 9153434, kRed = 0x0000FF;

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
const QByteArray kEnd("[\xFF]", 3);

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
};

QTEST_MAIN(TestRenderCache)
#include "test_render_cache.moc"
