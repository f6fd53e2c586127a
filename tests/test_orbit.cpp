#include <QCryptographicHash>
#include <QtTest>

#include "app/core/orbit_math.h"
#include "platform/pictures.h"
#include "tests/support/harness.h"

namespace {
// The window started with Timer1 stopped, so that each test drives the ticks itself.
TMainCalc1* startIdle(Harness& h)
{
    TMainCalc1* m = h.start();
    m->Timer1->stop();
    m->SplashTicks = -3;
    m->IdleCountdown = m->IdleReload;
    return m;
}

void move(QWidget* w, QPoint at)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void clickOrbit(TMainCalc1* m) { QTest::mouseClick(m->PlanetButt, Qt::LeftButton); }

// The frames of a fixed run of the animation, hashed: the frame bitmap and the shown picture
// of each, through Jupiter near and far, Mercury round the Sun and the stars' twinkle.
QByteArray orbitFramesHash(TMainCalc1* m)
{
    m->PlanetButtClick();
    m->Timer1_Timer();  // the start: the planets placed at random
    const double angles[5] = {20, 100, 200, 300, 150};
    for (int p = 0; p < 5; ++p) m->PlanetAngles[p] = angles[p];
    m->TwinkleLevels[0] = 128;
    m->TwinkleLevels[1] = 200;
    m->JupiterFrame = 0;
    m->OrbitDrawnKnown = false;
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int i = 0; i < 240; ++i) {
        if (i == 120) m->PlanetAngles[orbit::Jupiter] = 100;  // near, drawn large
        m->Timer1_Timer();
        for (const QImage* img : std::initializer_list<const QImage*>{&m->OrbitBitmap, &m->Image1->picture()})
            for (int y = 0; y < img->height(); ++y)
                hash.addData(QByteArrayView(reinterpret_cast<const char*>(img->constScanLine(y)), img->width() * 4));
    }
    m->PlanetButtClick();
    return hash.result().toHex();
}

QImage startPicture(const Harness& h, QSize size)
{
    return loadPictureStretched(h.folder() + "Splash1.jpg", size).convertToFormat(QImage::Format_RGB32);
}

// A spot of the bare keypad panel, where the panel itself has the mouse.
QPoint bareSpot(QWidget* panel)
{
    for (int y = panel->height() - 2; y > 0; --y)
        for (int x = 1; x < panel->width() - 1; ++x)
            if (!panel->childAt(x, y)) return {x, y};
    return {};
}
}  // namespace

class TestOrbit : public QObject {
    Q_OBJECT
private slots:
    // Ticks 1 to 60 count the splash down, 61 to 63 take it on to -3, and tick 64 is the first
    // idle tick; after 11998 idle ticks the animation starts by itself.
    void tickSequenceAfterTheSplash()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->Timer1->stop();
        m->SplashTicks = 60;
        m->IdleCountdown = 12000;
        for (int i = 0; i < 60; ++i) m->Timer1_Timer();
        QCOMPARE(m->SplashTicks, 0);
        for (int i = 0; i < 3; ++i) m->Timer1_Timer();
        QCOMPARE(m->SplashTicks, -3);
        QCOMPARE(m->IdleCountdown, 12000);
        m->Timer1_Timer();
        QCOMPARE(m->IdleCountdown, 11999);
        QCOMPARE(m->OrbitRunning, 0);
        QVERIFY(m->Timer1->isActive());

        for (int i = 0; i < 11996; ++i) m->Timer1_Timer();
        QCOMPARE(m->IdleCountdown, 3);
        QCOMPARE(m->OrbitBitmapReady, 0);  // idle ticks make nothing
        m->Timer1_Timer();
        QCOMPARE(m->OrbitRunning, 128);
        QCOMPARE(m->IdleCountdown, 1);
        QCOMPARE(m->OrbitBitmap.size(), QSize(1000, 1000));
        QCOMPARE(m->Image1->picture().size(), m->Image1->size());
        QVERIFY(!m->Image1->isHidden());
        QVERIFY(m->Timer1->isActive());
        m->Timer1_Timer();
        QCOMPARE(m->IdleCountdown, 1);  // held while running
    }

    // "Orbit" starts the animation at the next tick and stops it again; the stop frees the
    // frame bitmap, applies the screen again and counts the idle wait from 12000.
    void orbitStartsAndStops()
    {
        Harness h;
        TMainCalc1* m = startIdle(h);
        const QImage before = m->Image1->picture();
        clickOrbit(m);
        QCOMPARE(m->IdleCountdown, 3);
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(m->OrbitBitmapReady, 0);
        m->Timer1_Timer();
        QCOMPARE(m->OrbitRunning, 128);
        QCOMPARE(m->OrbitBitmapReady, 255);
        QCOMPARE(m->InfoLbl->text(), h.folder());
        QVERIFY(m->Formula->isHidden());
        QVERIFY(m->Image1->picture() != before);
        m->Timer1_Timer();
        const QImage lastFrame = m->Image1->picture();

        clickOrbit(m);
        QCOMPARE(m->OrbitRunning, 0);
        QCOMPARE(m->OrbitBitmapReady, 0);
        QVERIFY(m->OrbitBitmap.isNull());
        QCOMPARE(m->IdleCountdown, 12000);
        QVERIFY(m->Timer1->isActive());
        QVERIFY(!m->Image1->isHidden());           // the start screen keeps the last frame
        QCOMPARE(m->Image1->picture(), lastFrame);
        QVERIFY(!m->Formula->isHidden());
        m->Timer1_Timer();
        QCOMPARE(m->IdleCountdown, 11999);
        QCOMPARE(m->Image1->picture(), lastFrame);

        // The next start makes one new bitmap.
        clickOrbit(m);
        m->Timer1_Timer();
        QCOMPARE(m->OrbitBitmapReady, 255);
        QCOMPARE(m->OrbitBitmap.size(), QSize(1000, 1000));
    }

    // A move over the keypad panel, the toolbar or the window ends the run at the next tick:
    // the start picture and the current screen area come back, and no frame bitmap stays.
    void mouseMoveEndsTheRun_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<int>("screen");
        QTest::newRow("keypad, start screen") << "CalcPanel" << int(StartScreen);
        QTest::newRow("toolbar, drawing screen") << "CalcPanel2" << int(DrawingScreen);
        QTest::newRow("keypad, figure screen") << "CalcPanel" << int(FigureScreen);
    }
    void mouseMoveEndsTheRun()
    {
        QFETCH(QString, over);
        QFETCH(int, screen);
        Harness h;
        TMainCalc1* m = startIdle(h);
        m->ActiveScreen = screen;
        m->ApplyScreenMode();
        clickOrbit(m);
        for (int i = 0; i < 3; ++i) m->Timer1_Timer();
        QVERIFY(m->Picture11->isHidden() && m->Picture1->isHidden());

        QWidget* panel = m->findChild<QWidget*>(over);
        move(panel, bareSpot(panel));
        QCOMPARE(m->IdleCountdown, 12000);
        m->Timer1_Timer();
        QCOMPARE(m->OrbitRunning, 0);
        QCOMPARE(m->OrbitBitmapReady, 0);
        QVERIFY(m->OrbitBitmap.isNull());
        QCOMPARE(m->StartPictureWanted, 0);
        QCOMPARE(m->Image1->picture(), startPicture(h, m->Image1->size()));
        QCOMPARE(m->Picture11->isHidden(), screen != DrawingScreen);
        QCOMPARE(m->Picture1->isHidden(), screen != FigureScreen);
        QCOMPARE(m->Image1->isHidden(), screen != StartScreen);
        QVERIFY(m->Timer1->isActive());
    }

    // Mercury crossing in front of the Sun is dark grey over it; behind, the Sun covers it.
    void mercuryInFrontOrBehind_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPoint>("spot");
        QTest::addColumn<TColor>("colour");
        QTest::newRow("in front at 90") << 90.0 << QPoint(502, 532) << TColor(6316128);
        QTest::newRow("behind at 270") << 270.0 << QPoint(500, 470) << TColor(10547183);
        QTest::newRow("beside at 0, white") << 0.0 << QPoint(710, 500) << TColor(16777215);
    }
    void mercuryInFrontOrBehind()
    {
        QFETCH(double, angle);
        QFETCH(QPoint, spot);
        QFETCH(TColor, colour);
        Harness h;
        TMainCalc1* m = startIdle(h);
        clickOrbit(m);
        m->Timer1_Timer();
        m->PlanetAngles[orbit::Mercury] = angle + orbit::planetOrbit(orbit::Mercury).step;
        // The other planets far from the Sun, so that only Mercury and the Sun meet there.
        m->PlanetAngles[orbit::Venus] = 0 + orbit::planetOrbit(orbit::Venus).step;
        m->PlanetAngles[orbit::Earth] = 180 + orbit::planetOrbit(orbit::Earth).step;
        m->PlanetAngles[orbit::Mars] = 0 + orbit::planetOrbit(orbit::Mars).step;
        m->PlanetAngles[orbit::Jupiter] = 300 + orbit::planetOrbit(orbit::Jupiter).step;
        m->Timer1_Timer();
        QCOMPARE(fromRgb(m->OrbitBitmap.pixel(spot)), colour);
    }

    // A frame puts back and shrinks again only what moved; frame and shown picture are the
    // same as when every frame is drawn and shrunk whole, through a whole turn of Mercury,
    // Jupiter near and far and the Sun covered and uncovered.
    void framesDrawnInPartsEqualWholeFrames()
    {
        Harness ha, hb;
        TMainCalc1* a = startIdle(ha);
        TMainCalc1* b = startIdle(hb);
        clickOrbit(a);
        clickOrbit(b);
        for (int i = 0; i < 120; ++i) {
            if (i == 60)
                for (TMainCalc1* m : {a, b}) {
                    m->PlanetAngles[orbit::Jupiter] = 100;  // near, drawn large
                    m->PlanetAngles[orbit::Mars] = 90;
                }
            b->OrbitDrawnKnown = false;  // b draws every frame whole
            a->Timer1_Timer();
            b->Timer1_Timer();
            QCOMPARE(a->OrbitBitmap, b->OrbitBitmap);
            QCOMPARE(a->Image1->picture(), b->Image1->picture());
        }
        // a did draw in parts: a corner far from everything that moves is not drawn again.
        a->OrbitBitmap.setPixel(2, 997, qRgb(1, 2, 3));
        a->Timer1_Timer();
        QCOMPARE(a->OrbitBitmap.pixel(2, 997), qRgb(1, 2, 3));
    }

    // The frames are the ones this program has always drawn, pixel for pixel: what a change of
    // how a frame is worked out must leave as it was.
    void framesAreTheOnesDrawnBefore()
    {
        Harness h;
        TMainCalc1* m = startIdle(h);
        m->show();
        QApplication::processEvents();
        QCOMPARE(orbitFramesHash(m), QByteArray("e6271703fa7ff5321de1cf534b01cf3b"));
    }

    // Jupiter's picture changes every third frame through JP1 to JP7 and stays on JP8 for the
    // frames 22 to 25; then the count starts again at 1.
    void jupiterFrames()
    {
        QStringList shown;
        int frame = 0;
        QString path;
        for (int i = 0; i < 26; ++i) {
            frame = orbit::nextJupiterFrame(frame);
            const QString turned = orbit::jupiterPictureFor(frame);
            if (!turned.isEmpty()) path = turned;
            shown << path.mid(path.lastIndexOf('/') + 1);
        }
        QStringList expected;
        for (int k = 1; k <= 7; ++k) expected << QString("JP%1.jpg").arg(k) << QString("JP%1.jpg").arg(k) << QString("JP%1.jpg").arg(k);
        expected << "JP8.jpg" << "JP8.jpg" << "JP8.jpg" << "JP8.jpg" << "JP1.jpg";
        QCOMPARE(shown, expected);

        // The window follows the same count.
        Harness h;
        TMainCalc1* m = startIdle(h);
        clickOrbit(m);
        for (int i = 0; i < 22; ++i) m->Timer1_Timer();
        QCOMPARE(m->JupiterFrame, 22);
        QCOMPARE(m->JupiterPicturePath, QString("CalcLibrary/JP8.jpg"));
    }

    // The rotation frames are eight different pictures.
    void jupiterPicturesDiffer()
    {
        QSet<QByteArray> seen;
        for (int k = 1; k <= 8; ++k) {
            const QImage img = loadPicture(QString(OSTREL_BIN_DIR) + QString("/CalcLibrary/JP%1.jpg").arg(k));
            QVERIFY(!img.isNull());
            seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
        }
        QCOMPARE(seen.size(), 8);
    }

    // Every run places the planets the same way: the generator starts from a fixed seed.
    void placementIsTheSameInEveryRun()
    {
        double first[5], second[5];
        for (double* angles : {first, second}) {
            Harness h;
            TMainCalc1* m = startIdle(h);
            clickOrbit(m);
            for (int p = 0; p < 5; ++p) angles[p] = m->PlanetAngles[p];
        }
        for (int p = 0; p < 5; ++p) {
            QCOMPARE(first[p], second[p]);
            QVERIFY(first[p] >= 0 && first[p] < 360);
        }
    }

    // A missing planet or start picture is left out and told once; the timer goes on, and so
    // do the frames and the idle countdown.
    void missingPicturesAreSkipped()
    {
        Harness h;
        QFile::remove(h.folder() + "CalcLibrary/E1.jpg");
        TMainCalc1* m = startIdle(h);
        clickOrbit(m);
        m->Timer1_Timer();
        QVERIFY(m->Timer1->isActive());
        QVERIFY(m->InfoLbl->text().contains("E1.jpg"));
        m->Timer1_Timer();
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(m->OrbitRunning, 128);
        QCOMPARE(h.platform.count("error"), 0);
        clickOrbit(m);
        clickOrbit(m);
        m->Timer1_Timer();
        QCOMPARE(m->InfoLbl->text(), h.folder());  // told once a program run

        QFile::remove(h.folder() + "Splash1.jpg");
        move(m->CalcPanel, bareSpot(m->CalcPanel));
        m->Timer1_Timer();
        QCOMPARE(m->OrbitRunning, 0);
        QVERIFY(m->Timer1->isActive());
        QVERIFY(m->InfoLbl->text().contains("Splash1.jpg"));
        m->Timer1_Timer();
        QCOMPARE(m->IdleCountdown, 11998);
    }

    // Without the star field the frame is laid over the picture read last.
    void missingSpacePictureIsSilent()
    {
        Harness h;
        QFile::remove(h.folder() + "CalcLibrary/Space.jpg");
        TMainCalc1* m = startIdle(h);
        clickOrbit(m);
        for (int i = 0; i < 3; ++i) m->Timer1_Timer();
        QCOMPARE(m->InfoLbl->text(), h.folder());
        QCOMPARE(m->OrbitRunning, 128);
    }

    // On the reference text screen the animation hides the text while it runs.
    void referenceTextHiddenWhileRunning()
    {
        Harness h;
        TMainCalc1* m = startIdle(h);
        m->ActiveScreen = RefTextScreen;
        m->ApplyScreenMode();
        QVERIFY(!m->RefLabel->isHidden());
        m->IdleCountdown = 3;
        m->Timer1_Timer();
        QVERIFY(m->RefLabel->isHidden());
        QCOMPARE(m->ActiveScreen, int(RefTextScreen));
        QVERIFY(!m->Image1->isHidden());
    }

    // The formula screen starts the animation under its sheet at the next tick.
    void formulaScreenStartsItUnderTheSheet()
    {
        Harness h;
        TMainCalc1* m = startIdle(h);
        m->ActiveScreen = FormulaScreen;
        m->ApplyScreenMode();
        m->Timer1_Timer();
        QCOMPARE(m->OrbitRunning, 128);
        QVERIFY(!m->Picture2->isHidden());
    }

    // While nothing waits the timer wakes once for a batch of ticks and counts them all; a
    // wanted start picture takes its single tick, and "Orbit" brings the designed tick back.
    void idleWakesOncePerBatch()
    {
        Harness h;
        TMainCalc1* m = h.start();
        QTRY_VERIFY(m->IdleBatched);
        QCOMPARE(m->Timer1->interval(), TMainCalc1::IdleBatch * h.options.timer1Interval);
        m->Timer1->stop();
        m->IdleCountdown = 1000;
        m->Timer1Fired();
        QCOMPARE(m->IdleCountdown, 1000 - TMainCalc1::IdleBatch);
        m->StartPictureWanted = 255;
        m->Image1->clearPicture();
        m->Timer1Fired();
        QCOMPARE(m->IdleCountdown, 999 - TMainCalc1::IdleBatch);
        QCOMPARE(m->StartPictureWanted, 0);
        QCOMPARE(m->Image1->picture(), startPicture(h, m->Image1->size()));

        // A mouse over the start picture does not wait for the end of a sleep.
        m->Timer1->start();
        QTRY_VERIFY(m->IdleBatched);
        m->Image1->clearPicture();
        m->Image1MouseMove();
        QVERIFY(!m->IdleBatched);
        QCOMPARE(m->Timer1->interval(), h.options.timer1Interval);
        QTRY_COMPARE(m->StartPictureWanted, 0);
        QCOMPARE(m->Image1->picture(), startPicture(h, m->Image1->size()));

        clickOrbit(m);
        QVERIFY(!m->IdleBatched);
        QCOMPARE(m->Timer1->interval(), h.options.timer1Interval);
        QTRY_COMPARE(m->OrbitRunning, 128);
        // Frames on, however slowly they come: a frame that put the timer to sleep shows now.
        QSignalSpy ticks(m->Timer1, &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 5, 30000);
        QCOMPARE(m->Timer1->interval(), h.options.timer1Interval);  // every frame on the tick
        clickOrbit(m);
        QTRY_VERIFY(m->IdleBatched);
    }

    // The core numbers: a planet's corner on the frame and the twinkle levels.
    void planetCorners_data()
    {
        QTest::addColumn<int>("planet");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("Mercury 0") << int(orbit::Mercury) << 0.0 << QPoint(700, 490);
        QTest::newRow("Earth 90") << int(orbit::Earth) << 90.0 << QPoint(488, 580);
        QTest::newRow("Jupiter 180") << int(orbit::Jupiter) << 180.0 << QPoint(-855, 470);
        QTest::newRow("Mars 270") << int(orbit::Mars) << 270.0 << QPoint(490, 375);
    }
    void planetCorners()
    {
        QFETCH(int, planet);
        QFETCH(double, angle);
        QFETCH(QPoint, corner);
        QCOMPARE(orbit::planetCorner(planet, angle, 500, 500), corner);
    }
    void stepsAndTwinkle()
    {
        QCOMPARE(orbit::stepAngle(orbit::Jupiter, 10.0), 9.5);
        QCOMPARE(orbit::stepAngle(orbit::Mercury, 5.0), 360.0);
        int l1 = 250, l2 = 0;
        orbit::twinkle(l1, l2);
        QCOMPARE(l1, 128);
        QCOMPARE(l2, 7);
    }
};

QTEST_MAIN(TestOrbit)
#include "test_orbit.moc"
