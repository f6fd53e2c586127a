/*
 * Tests for the calculator window's figure carousel. Arrow buttons step FigureIndex round a ring
 * of fifteen figures, where index 0 is the clock and 1 to 14 are plotted figures, and the tests
 * check what each figure leaves on Picture1, the solid/wire switch, and the clock that Timer2
 * drives. Each test builds a Session, which starts the program through the harness with a fixed
 * clock and stops Timer1. It then presses buttons by object name and compares single pixels or
 * regions of the picture with the colour constants. Clock tests set Session::now before showing
 * index 0, so the hand angles and the time text are fixed.
 */
#include <QtTest>
#include <cmath>
#include <numbers>

#include "app/core/settings_codec.h"
#include "printing/CalcPrinter.h"
#include "tests/support/harness.h"

namespace {
// Pixel colours as TColor integers. They are compared directly with what Session::px reads back,
// and each name says which part of a figure the colour marks.
constexpr TColor Grid = 9868950, Axis = 232, Yellow = 65535, White = 16777215, Aqua = 16776960, Green = 65280;
constexpr TColor Blue = 16711680, Guide = 4210943, ShadeFill = 9474065, ShadeTop = 15724305, BoxWire = 15724527;
// Degrees times Deg gives radians for std::sin and std::cos; for example, 90 * Deg is pi / 2.
constexpr double Deg = std::numbers::pi / 180;

// The program with its clock fixed at `now`, which a test may move on.
struct Session {
    // The Timer2 interval is passed through to the harness: ticksLeaveNoTrail uses 20 ms to get a
    // quick tick, and clockLifecycle uses 1500 ms.
    explicit Session(int timer2Interval = 1000) : h(Harness::WithData, 1, timer2Interval)
    {
        // The lambda captures this and reads now on each call, so moving s.now later changes the
        // time the program sees; a Session must therefore stay where it was built.
        h.options.clock = [this] { return now; };
        m = h.start();
        m->Timer1->stop();  // the idle countdown has nothing to do with the figures
    }
    void click(const char* name)
    {
        // A button missing under that object name fails the check, with the name as the message.
        auto* b = m->findChild<QPushButton*>(name);
        QVERIFY2(b, name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Shows a figure through the forward arrow, from the one before it.
    void showByArrow(int index)
    {
        // The forward arrow adds one and wraps 14 to 0, so setting the index just before the
        // target lands on it; for index 0 the one before is 14.
        m->FigureIndex = index == 0 ? 14 : index - 1;
        click("BitBtn23");
    }
    TColor px(int x, int y) const { return m->Picture1->canvas().pixel(x, y); }
    bool anyIn(const QRect& r, TColor colour) const
    {
        // Both edges are inclusive, because right() and bottom() are left + width - 1 and top +
        // height - 1; QRect(130, 11, 90, 20) scans x 130 to 219 and y 11 to 30.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (px(x, y) == colour) return true;
        return false;
    }
    bool allBackground() const
    {
        // The picture's own size bounds the scan, and every pixel must equal the window's
        // BackgroundColor.
        const QImage& p = m->Picture1->picture();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (px(x, y) != m->BackgroundColor) return false;
        return true;
    }
    // 15:45:07 is the same time as the "quarter to four" clock row and the first tick row.
    QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(15, 45, 7));
    Harness h;
    TMainCalc1* m = nullptr;
};

// The pixel under a point of the ideal hand line, at distance r from the centre.
QPoint alongHand(double angle, double r) { return QPoint(int(std::lround(160 + r * std::cos(angle * Deg))), int(std::lround(160 + r * std::sin(angle * Deg)))); }

// One expected pixel: its position on Picture1 and the colour it must have.
struct Probe {
    int x, y;
    TColor colour;
};

// The clock's time text as a twelve-hour "hh mm ss AM/PM".
QString twelveHour(const QTime& t)
{
    // Hours 0 and 12 both show as 12. For example, 15:45:07 gives h = 3 and the text "03 45 07
    // PM".
    const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QString::asprintf("%02d %02d %02d ", h, t.minute(), t.second()) + (t.hour() < 12 ? "AM" : "PM");
}
}  // namespace

// Registering the list type lets QList<Probe> serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(QList<Probe>)

class TestCarousel : public QObject {
    Q_OBJECT
private slots:
    void arrowsGoRoundTheRing()
    {
        Session s;
        QList<int> forward;
        // The first forward click gives 1, so start-up leaves index 0. Fifteen clicks visit 1 to
        // 14 and end back at 0, which proves the ring has fifteen places.
        for (int i = 0; i < 15; ++i) {
            s.click("BitBtn23");
            forward << s.m->FigureIndex;
        }
        QCOMPARE(forward, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0}));
        QCOMPARE(s.m->ActiveScreen, int(FigureScreen));
        QVERIFY(s.m->Picture1->isVisible());
        QVERIFY(s.m->RefLabel->isHidden());
        QVERIFY(s.m->Timer2->isActive());  // 14 to 0 starts the clock
        QCOMPARE(s.m->ClockShowing, 1);

        s.click("BitBtn22");  // 0 to 14 stops it
        QCOMPARE(s.m->FigureIndex, 14);
        QVERIFY(!s.m->Timer2->isActive());
        QCOMPARE(s.m->ClockShowing, 0);
        s.click("BitBtn22");
        QCOMPARE(s.m->FigureIndex, 13);

        // The screen set-up asks for the current figure again, without a step.
        s.m->IdleCountdown = 5;
        // With ScreenPanel as the sender, the left-arrow handler redraws the current figure
        // without stepping, and it reloads IdleCountdown from IdleReload.
        s.m->LeftArrowClick(s.m->ScreenPanel);
        QCOMPARE(s.m->FigureIndex, 13);
        QCOMPARE(s.m->IdleCountdown, s.m->IdleReload);
    }

    void screenSetupShowsTheCurrentFigure()
    {
        Session s;
        s.m->FigureIndex = 7;
        // SetupScreen and then check box 3 switch to the figure screen. Index 7 is the sine
        // figure, so an Aqua pixel on its curve shows the figure was drawn.
        s.m->SetupScreen();
        s.m->ScrnCheckBox3->setChecked(true);
        QCOMPARE(s.m->FigureIndex, 7);
        QCOMPARE(s.m->ActiveScreen, int(FigureScreen));
        QCOMPARE(s.px(175, 116), Aqua);  // the sine curve
    }

    void anIndexWithoutAFigureLeavesThePictureEmpty_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("after");
        // Out-of-range indexes. Forward from 99 and back from 15 or -3 land on a real figure (0 or
        // 14). Forward from -3 only reaches -2, which is still outside the ring.
        QTest::newRow("99, forward") << 99 << "BitBtn23" << 0;
        QTest::newRow("15, back") << 15 << "BitBtn22" << 14;
        QTest::newRow("-3, back") << -3 << "BitBtn22" << 14;
        QTest::newRow("-3, forward") << -3 << "BitBtn23" << -2;
    }
    void anIndexWithoutAFigureLeavesThePictureEmpty()
    {
        QFETCH(int, index);
        QFETCH(QString, arrow);
        QFETCH(int, after);
        Session s;
        // The stray red pixel proves that ShowFigure clears the picture, not just that it draws
        // nothing on an already empty one.
        s.m->Picture1->canvas().setPixel(3, 3, clr::Red);
        s.m->FigureIndex = index;
        s.m->ShowFigure();
        QVERIFY(s.allBackground());
        QVERIFY(!s.m->Timer2->isActive());
        s.click(arrow.toLatin1().constData());
        QCOMPARE(s.m->FigureIndex, after);
        // After the step the picture stays empty only while the index is still outside 0 to 14, as
        // with -2.
        QCOMPARE(s.allBackground(), after < 0 || after > 14);
    }

    void theSettingsFileNamesTheFigure_data()
    {
        QTest::addColumn<QByteArray>("line10");
        QTest::addColumn<int>("restored");
        QTest::newRow("12") << QByteArray("12") << 12;
        // The tenth settings line holds the figure index. An edited 99 is restored as 14 and -4 as
        // 0, so the value is held within the ring.
        QTest::newRow("99, edited") << QByteArray("99") << 14;
        QTest::newRow("-4, edited") << QByteArray("-4") << 0;
    }
    void theSettingsFileNamesTheFigure()
    {
        QFETCH(QByteArray, line10);
        QFETCH(int, restored);
        SettingsValues v;
        v.activeScreen = FigureScreen;
        QList<QByteArray> lines = encodeSettings(v).split('\n');
        // The replacement ends in \r, as a line cut from CRLF text by splitting on \n would.
        lines[9] = line10 + "\r";
        Harness h;
        h.writeFile("Ostrel.ini", lines.join('\n'));
        TMainCalc1* m = h.start();
        QCOMPARE(m->FigureIndex, restored);
        // Restoring the figure screen from settings does not start the clock, even for a figure
        // index.
        QCOMPARE(m->ClockShowing, 0);
        m->Timer1->stop();
        QTest::mouseClick(m->findChild<QPushButton*>("BitBtn23"), Qt::LeftButton);
        // One forward step from the restored figure, wrapping 14 to 0.
        QCOMPARE(m->FigureIndex, restored == 14 ? 0 : restored + 1);
        QVERIFY(m->Picture1->isVisible());
    }

    // Each figure as drawn: a grid or axis pixel, a pixel of the figure where its formula puts
    // it, and its title.
    void eachFigureAsDrawn_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<Probe>>("probes");
        QTest::addColumn<QRect>("title");
        // 46.5 degrees lies between pixel borders, so truncating the expected y cannot fall on the
        // other side of a boundary.
        const double t46 = 46.5;  // a step of the trig plots, between pixel borders
        // The canvas y grows downward, hence the minus: the curve rises 60 px per unit from the
        // centre row 160.
        const int sinY = int(std::trunc(-60 * std::sin(t46 * Deg) + 160)), cosY = int(std::trunc(-60 * std::cos(t46 * Deg) + 160));
        // 6 px per unit of y = 0.7x² - 5x + 2. At x = 1.1, x gives trunc(166.6) = 166, and y =
        // -2.653 gives trunc(160 + 15.918) = 175, so the probe is (166, 175).
        auto parabola = [](double x) { return QPoint(int(std::trunc(160 + 6 * x)), int(std::trunc(160 - 6 * (0.7 * x * x - 5 * x + 2)))); };
        const QPoint p = parabola(1.1);
        // Helix point at t = 101: trunc((736.2 + 1601) / 16) = 146 and trunc((-47.7 + 901) / 16) =
        // 53.
        auto helix = [](double t) { return QPoint(int(std::trunc((750 * std::sin(t * Deg) + 1500 + t) / 16)), int(std::trunc((250 * std::cos(t * Deg) + 800 + t) / 16))); };
        const QPoint hx = helix(101);
        // 2^1.53 is about 2.888, at 12 px per unit: ex = trunc(178.36) = 178 and ey =
        // trunc(125.34) = 125. The Aqua probe uses the same row at the mirrored x, 141.
        const int ex = int(std::trunc(160 + 12 * 1.53)), ey = int(std::trunc(160 - 12 * std::pow(2, 1.53)));
        // At 30.5 degrees, tx = trunc(18.3) = 18 and ty = trunc(60 × 0.589) = 35. The Aqua probe
        // is the same point shifted 48 px right.
        const int tx = int(std::trunc(0.6 * 30.5)), ty = int(std::trunc(60 * std::tan(30.5 * Deg)));
        // The spiral radius is 3.5 times 101 degrees in radians, about 6.17. At -79 degrees this
        // gives the point (158, 166) after truncation.
        const double r = 3.5 * 101 * std::numbers::pi / 180;
        const QPoint sp(int(std::trunc(160 - r * std::cos(-79 * Deg))), int(std::trunc(160 - r * std::sin(-79 * Deg))));
        // cos 90° is a tiny positive number, so the x stays 133, and the rim point is (133, 156).
        const QPoint cylinderRim(int(std::trunc(std::cos(90 * Deg) * 35 + 133)), int(std::trunc(std::sin(90 * Deg) * 35 + 121)));
        // At 180 degrees the cone rim point is (90, 80).
        const QPoint coneRim(int(std::trunc(std::cos(180 * Deg) * 40 + 130)), int(std::trunc(std::sin(180 * Deg) * 10 + 80)));
        // Packs 17, 239 and 239 into the low, middle and high bytes of a TColor.
        const TColor lastRing = 17 | 239 << 8 | 239 << 16;
        auto row = [](const char* name, int i, const char* mode, QList<Probe> probes, QRect title) {
            QTest::newRow(name) << i << QString(mode) << probes << title;
        };
        // Axis pixels shared by the five solids and the helix.
        const QList<Probe> solidGrid = {{64, 256, Axis}, {300, 192, Axis}};
        row("box", 1, "solid", solidGrid + QList<Probe>{{150, 150, ShadeFill}, {140, 135, ShadeTop}}, QRect(130, 11, 90, 20));
        // In wire mode the pixel at 150,150 holds a colour other than ShadeFill.
        row("box wire", 1, "wire", solidGrid + QList<Probe>{{150, 140, BoxWire}, {150, 150, 9153434}, {142, 122, BoxWire}}, QRect(130, 11, 90, 20));
        row("cylinder", 2, "solid", solidGrid + QList<Probe>{{116, 137, ShadeFill}}, QRect(110, 11, 120, 20));
        row("cylinder wire", 2, "wire", solidGrid + QList<Probe>{{cylinderRim.x(), cylinderRim.y(), White}}, QRect(110, 11, 120, 20));
        row("truncated cone", 3, "solid", solidGrid + QList<Probe>{{130, 81, ShadeFill}, {130, 71, lastRing}}, QRect(105, 11, 130, 20));
        row("truncated cone wire", 3, "wire", solidGrid + QList<Probe>{{169, 80, White}}, QRect(105, 11, 130, 20));
        row("cone", 4, "solid", solidGrid + QList<Probe>{{130, 80, ShadeFill}}, QRect(110, 11, 110, 20));
        row("cone wire", 4, "wire", solidGrid + QList<Probe>{{coneRim.x(), coneRim.y(), White}, {131, 190, White}}, QRect(110, 11, 110, 20));
        row("ellipsoid", 5, "solid", solidGrid + QList<Probe>{{97, 122, ShadeFill}}, QRect(110, 11, 120, 20));
        row("ellipsoid wire", 5, "wire", solidGrid + QList<Probe>{{130, 115, White}}, QRect(110, 11, 120, 20));
        row("parabola", 6, "solid", {{232, 300, Grid}, {5, 160, Axis}, {p.x(), p.y(), Aqua}}, QRect(130, 11, 120, 20));
        row("sine", 7, "solid", {{232, 300, Grid}, {5, 160, Axis}, {175, sinY, Aqua}, {190, 130, Guide}, {5, 100, Guide}}, QRect(90, 11, 160, 20));
        row("cosine", 8, "solid", {{232, 300, Grid}, {175, cosY, Aqua}, {220, 190, Guide}, {280, 130, Guide}}, QRect(85, 11, 160, 20));
        row("helix", 9, "solid", solidGrid + QList<Probe>{{hx.x(), hx.y(), Aqua}}, QRect(120, 11, 80, 20));
        row("exponential", 10, "solid", {{232, 300, Grid}, {5, 160, Axis}, {ex, ey, Green}, {int(std::trunc(160 - 12 * 1.53)), ey, Aqua}}, QRect(102, 230, 150, 18));
        const int lx = int(std::trunc(160 + 12 * std::pow(2, 1.53)));
        row("logarithm", 11, "solid", {{232, 300, Grid}, {lx, int(std::trunc(160 - 12 * 1.53)), Green}, {lx, int(std::trunc(160 + 12 * 1.53)), Aqua}},
            QRect(130, 11, 110, 18));
        row("tangent", 12, "solid", {{232, 300, Grid}, {112, 250, Guide}, {160 + tx, 160 - ty, Blue}, {160 + int(std::trunc(0.6 * 30.5 + 48)), 160 - ty, Aqua}},
            QRect(89, 26, 150, 18));
        row("line", 13, "solid", {{232, 300, Grid}, {40, 164, Aqua}, {200, 88, Aqua}}, QRect(80, 11, 180, 20));
        row("spiral", 14, "solid", {{232, 300, Grid}, {sp.x(), sp.y(), Aqua}}, QRect(50, 11, 220, 20));
    }
    // The draw mode is set before the figure is shown. Only the clock runs Timer2, so every row
    // expects it stopped.
    void eachFigureAsDrawn()
    {
        QFETCH(int, index);
        QFETCH(QString, mode);
        QFETCH(QList<Probe>, probes);
        QFETCH(QRect, title);
        Session s;
        s.m->SolidDrawMode = mode;
        s.showByArrow(index);
        QCOMPARE(s.m->FigureIndex, index);
        for (const Probe& p : probes) {
            const QByteArray where = QByteArray::number(p.x) + "," + QByteArray::number(p.y);
            // On failure the message gives the coordinates and the colour actually found.
            QVERIFY2(s.px(p.x, p.y) == p.colour, where + " is " + QByteArray::number(s.px(p.x, p.y)));
        }
        QVERIFY(s.anyIn(title, Yellow));
        QVERIFY(!s.m->Timer2->isActive());
    }

    void figureTextsReadAsTheirConstantsSay()
    {
        Session s;
        s.showByArrow(6);
        // The labels sit where their roots put them: x1 = 6.7 right of the centre, x2 = 0.4.
        QVERIFY(s.anyIn(QRect(215, 161, 30, 12), White));
        QVERIFY(s.anyIn(QRect(117, 161, 30, 12), White));
        QVERIFY(s.anyIn(QRect(163, 206, 40, 12), White));
        QVERIFY(s.anyIn(QRect(90, 250, 150, 18), White));  // the caption
        // The caption index follows figures 6 and 9, but is 0 for figure 13.
        QCOMPARE(s.m->FigureCaptionIndex, 6);
        s.showByArrow(9);
        QCOMPARE(s.m->FigureCaptionIndex, 9);
        QVERIFY(s.anyIn(QRect(90, 250, 200, 18), White));
        s.showByArrow(13);
        QCOMPARE(s.m->FigureCaptionIndex, 0);
        QVERIFY(s.anyIn(QRect(50, 163, 60, 12), White));  // (-600.0, 0.0)
        QVERIFY(s.anyIn(QRect(165, 105, 60, 12), White)); // (0.0, 300.0)
        QVERIFY(s.anyIn(QRect(81, 145, 5, 16), Yellow));  // the angle mark
    }

    // The tangent's labels stand where their values are: its branch through the centre rises
    // to the right, so "+ 00" tops the right guide, "- 00" is at the foot of the left one, and
    // Pi / 2 is on the right, - Pi / 2 on the left. Each label's white pixels are those of its
    // text alone, drawn where it stands.
    void tangentLabelsStandAtTheirValues_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("label");
        QTest::newRow("top of the right guide") << QPoint(212, 0) << "+ 00 ";
        QTest::newRow("foot of the left guide") << QPoint(90, 304) << "- 00 ";
        QTest::newRow("right guide") << QPoint(207, 160) << "  Pi / 2";
        QTest::newRow("left guide") << QPoint(72, 160) << " - Pi / 2";
    }
    void tangentLabelsStandAtTheirValues()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, label);
        Session s;
        s.showByArrow(12);
        // The label is drawn alone on black with the same font and clear brush, and the bounding
        // box of its white pixels is collected.
        QImage alone(320, 320, QImage::Format_RGB32);
        alone.fill(Qt::black);
        Canvas c(&alone);
        c.font.name = "Arial";
        c.font.bold = true;
        c.font.size = 8;
        c.font.color = White;
        c.brush.style = BrushStyle::Clear;
        c.textOut(at.x(), at.y(), label);
        QRect box;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x)
                if (c.pixel(x, y) == White) box |= QRect(x, y, 1, 1);
        QVERIFY(!box.isEmpty());
        // Two extra pixels each way require the ground around the text to match as well, so the
        // figure has no other white there.
        box.adjust(-2, -2, 2, 2);
        for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), 319); ++y)
            for (int x = std::max(box.left(), 0); x <= std::min(box.right(), 319); ++x)
                QVERIFY2((s.px(x, y) == White) == (c.pixel(x, y) == White), qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    void hashSwitchesEverySolid_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 1; i <= 5; ++i) QTest::addRow("solid %d", i) << i;
    }
    void hashSwitchesEverySolid()
    {
        QFETCH(int, index);
        Session s;
        s.showByArrow(index);
        // The shaded image is kept so the second press can be checked against it exactly.
        const QImage shaded = s.m->Picture1->picture();
        s.click("BitBtn26");
        QCOMPARE(s.m->SolidDrawMode, QString("wire"));
        const QImage wire = s.m->Picture1->picture();
        QVERIFY(wire != shaded);
        // The region x 60 to 259, y 60 to 209 must hold no shading in wire mode.
        QVERIFY(!s.anyIn(QRect(60, 60, 200, 150), ShadeFill));
        s.click("BitBtn26");
        QCOMPARE(s.m->SolidDrawMode, QString("solid"));
        QCOMPARE(s.m->Picture1->picture(), shaded);
    }

    void hashRedrawsTheOtherFigures()
    {
        Session s;
        // The clock and the plotted figures are unaffected by the hash button; their picture must
        // stay identical.
        for (int i : {0, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
            s.showByArrow(i);
            const QImage before = s.m->Picture1->picture();
            s.click("BitBtn26");
            QVERIFY2(s.m->Picture1->picture() == before, QByteArray::number(i));
        }
        // It draws on the figure picture whatever is shown.
        s.m->ActiveScreen = DrawingScreen;
        // On the drawing screen the hash button still switches the mode and draws the box on the
        // figure picture, and the screen stays put.
        s.m->ApplyScreenMode();
        s.m->FigureIndex = 1;
        s.click("BitBtn26");
        QCOMPARE(s.m->SolidDrawMode, QString("wire"));
        QCOMPARE(s.m->ActiveScreen, int(DrawingScreen));
        QCOMPARE(s.px(150, 140), BoxWire);
    }

    void clockHandsAtAFixedTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("hour");
        // The second hand turns 6 degrees per second from -90, so 7 s gives -48 and 30 s gives 90.
        QTest::newRow("noon") << QTime(12, 0, 0) << "12 00 00 PM" << -90.0 << -89.93 << 268.79;
        QTest::newRow("quarter to four") << QTime(15, 45, 7) << "03 45 07 PM" << -48.0 << 180.77 << 21.35;
        QTest::newRow("midnight") << QTime(0, 0, 30) << "12 00 30 AM" << 90.0 << -86.93 << 269.04;
    }
    void clockHandsAtAFixedTime()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QFETCH(double, second);
        QFETCH(double, minute);
        QFETCH(double, hour);
        Session s;
        s.now = QDateTime(QDate(2026, 3, 5), time);
        s.showByArrow(0);
        QCOMPARE(s.m->ClockTimeText, text);
        const double expected[3] = {second, minute, hour};
        // Lengths of the second, minute and hour hands. Their ends are compared unrounded within
        // 1e-9, so ClockHandEnds holds x,y pairs as exact as cos and sin give them.
        const int lengths[3] = {80, 70, 60};
        const TColor colours[3] = {Aqua, Yellow, 255};
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(std::abs(s.m->ClockHandAngles[k] - expected[k]) < 0.01, QByteArray::number(s.m->ClockHandAngles[k]));
            const double a = s.m->ClockHandAngles[k] * Deg;
            QVERIFY(std::abs(s.m->ClockHandEnds[2 * k] - (160 + lengths[k] * std::cos(a))) < 1e-9);
            QVERIFY(std::abs(s.m->ClockHandEnds[2 * k + 1] - (160 + lengths[k] * std::sin(a))) < 1e-9);
        }
        // Hands that do not cross each other show their own colour along their length (a hand is
        // two pixels wide, so the pixel under the line or one beside it).
        for (int k = 0; k < 3; ++k) {
            bool crossed = false;
            for (int j = 0; j < 3; ++j)
                crossed |= j != k && std::abs(std::remainder(expected[j] - expected[k], 360.0)) < 10;
            if (crossed) continue;
            for (double r : {20.0, 40.0, 55.0}) {
                const QPoint p = alongHand(expected[k], r);
                // The 3 by 3 box around the ideal point covers both pixels of the two-pixel-wide
                // hand.
                QVERIFY2(s.anyIn(QRect(p.x() - 1, p.y() - 1, 3, 3), colours[k]), QByteArray::number(k) + " at " + QByteArray::number(r));
            }
        }
        QCOMPARE(s.px(160, 160), TColor(16771200));        // the hub
        QVERIFY(s.anyIn(QRect(18, 300, 250, 16), White));  // the date and time line
        // Dates read day-month-year with dashes.
        QCOMPARE(s.m->ShortDateText(QDate(2026, 3, 5)), QString("05-03-2026"));
        QVERIFY(s.m->Timer2->isActive());
    }

    void ticksLeaveNoTrail_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::newRow("within a minute") << QDateTime(QDate(2026, 12, 15), QTime(15, 45, 7));
        QTest::newRow("over the hour") << QDateTime(QDate(2026, 12, 15), QTime(9, 59, 59));
        QTest::newRow("over midnight") << QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59));
    }
    void ticksLeaveNoTrail()
    {
        QFETCH(QDateTime, from);
        // A 20 ms Timer2 brings a tick soon. Now moves on one second before the wait, so the tick
        // draws the next second, including over the hour and midnight.
        Session s(20);
        s.now = from;
        s.showByArrow(0);
        QSignalSpy ticks(s.m->Timer2, &QTimer::timeout);
        s.now = from.addSecs(1);
        QVERIFY(ticks.wait(2000));
        const QImage ticked = s.m->Picture1->picture();
        const QString second = s.m->ClockTimeText;
        QCOMPARE(second, twelveHour(s.now.time()));

        s.m->Timer2->stop();
        // The same second is drawn from scratch. Equality proves the tick erased the previous
        // hands and text.
        s.m->ShowFigure();  // the same second drawn on a cleared picture
        QCOMPARE(s.m->ClockTimeText, second);
        QCOMPARE(ticked, s.m->Picture1->picture());
    }

    void clockLifecycle()
    {
        Session s(1500);  // longer than the splash wait, so the first tick comes after start-up
        // Start-up leaves the clock off: the first tick only switches the timer off.
        const QImage before = s.m->Picture1->picture();
        QVERIFY(s.m->Timer2->isActive());
        QSignalSpy ticks(s.m->Timer2, &QTimer::timeout);
        QVERIFY(ticks.wait(4000));
        QVERIFY(!s.m->Timer2->isActive());
        QCOMPARE(s.m->Picture1->picture(), before);

        // File > New on the figure screen starts again at the clock.
        s.showByArrow(4);
        // File > New resets the figure to 0 and starts Timer2.
        s.m->menuItem("New1")->trigger();
        QCOMPARE(s.m->FigureIndex, 0);
        QVERIFY(s.m->Timer2->isActive());

        // "CLS" clears the figure and leaves a running clock running.
        s.click("CLSButt");
        QCOMPARE(s.m->FigureIndex, 0);
        QVERIFY(s.m->Timer2->isActive());

        // A toolbar press stops it; the clock stands still.
        QTest::mousePress(s.m->findChild<QPushButton*>("BitBtn4"), Qt::LeftButton);
        QTest::mouseRelease(s.m->findChild<QPushButton*>("BitBtn4"), Qt::LeftButton);
        QVERIFY(!s.m->Timer2->isActive());
    }

    void printCaptionFollowsTheClockFormats()
    {
        Session s;
        s.showByArrow(0);
        s.m->PrintarClick();
        // The expected date comes from QDate::currentDate, not from the session's fixed clock, in
        // dd-MM-yyyy form.
        const QString today = QDate::currentDate().toString("dd-MM-yyyy");
        QCOMPARE(s.m->CalcPrint1->PrintCaption(), "Ostrel Scientific Calculator - Printed " + today);
        QVERIFY(s.m->CalcPrint1->isVisible());
    }
};

QTEST_MAIN(TestCarousel)
#include "test_carousel.moc"
