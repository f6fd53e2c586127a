// The solar-system animation: Timer1 after the splash wait, the idle countdown that starts it,
// "Orbit", and the frames drawn into a 1000 by 1000 bitmap shown stretched in Image1.
#include <QRegion>
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/MainCalc.h"
#include "app/core/frame_shrink.h"
#include "platform/filenames.h"
#include "platform/pictures.h"

namespace {
using namespace orbit;

constexpr TColor kOrbitGrey = 7368816;    // 0x707070
constexpr TColor kSunPen = 4255727;       // 0x40EFEF
constexpr TColor kSunFill = 10547183;     // 0xA0EFEF
constexpr TColor kMercuryShade = 6316128; // 0x606060, while it crosses the Sun
constexpr int kRunning = 128;

TColor rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

// The box from (x1, y1) to (x2, y2), right and bottom excluded, as the stretch takes it.
QRect box(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); }

const QString kOrbitCaption1 = QStringLiteral("Our Solar System showing the Sun, and planets");
const QString kOrbitCaption2 = QStringLiteral("Mercury,  Venus,  Earth,  Mars and Jupiter");

void setOrbitCaptionFont(Canvas& c)
{
    c.brush.style = BrushStyle::Clear;
    c.font.name = "Arial";
    c.font.size = 30;
    c.font.bold = true;
    c.font.color = clr::White;
}

// Puts the pixels of r back from the background.
void copyArea(const QImage& from, QImage& to, const QRect& r)
{
    const QRect a = r.intersected(to.rect()).intersected(from.rect());
    if (a.isEmpty()) return;
    for (int y = a.top(); y <= a.bottom(); ++y)
        std::memcpy(to.scanLine(y) + a.left() * 4, from.constScanLine(y) + a.left() * 4, size_t(a.width()) * 4);
}

void drawOrbits(Canvas& c, int cx, int cy)
{
    c.pen.width = 4;
    c.pen.color = kOrbitGrey;
    c.brush.style = BrushStyle::Clear;
    const int halfAxes[5][2] = {{200, 33}, {300, 66}, {400, 88}, {540, 110}, {1500, 300}};
    for (const auto& h : halfAxes) c.ellipse(cx - h[0], cy - h[1], cx + h[0], cy + h[1]);
}

// The Sun, or without `paint` only the pen and brush it leaves (its pixels are on the frame).
void drawSun(Canvas& c, int cx, int cy, bool paint)
{
    c.pen.width = 12;
    c.pen.color = kSunPen;
    c.brush.style = BrushStyle::Solid;
    c.brush.color = kSunFill;
    if (paint) c.ellipse(cx - 42, cy - 42, cx + 42, cy + 42);
}

void drawMercury(Canvas& c, QPoint at, double angle, int size)
{
    c.pen.width = 1;
    c.pen.color = clr::Black;
    c.brush.style = BrushStyle::Solid;
    c.brush.color = (angle >= 70 && angle <= 105) ? kMercuryShade : clr::White;
    c.ellipse(at.x(), at.y(), at.x() + size, at.y() + size);
}
}  // namespace

void TMainCalc1::setupOrbit()
{
    Image3->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (PlanetButt) connect(PlanetButt, &QPushButton::clicked, this, [this] { PlanetButtClick(); });
}

void TMainCalc1::Timer1_Timer()
{
    if (SplashTicks >= -2) {
        --SplashTicks;
        return;
    }
    AnimateSolarSystem();
}

void TMainCalc1::Timer1Fired()
{
    // A wake-up after an idle sleep stands for all the ticks of that sleep; what came up in
    // the meantime (a start picture wanted, a start due) takes the single tick as usual.
    if (IdleBatched && StartPictureWanted != 255 && IdleCountdown > IdleBatch + 2) IdleCountdown -= IdleBatch - 1;
    Timer1_Timer();
    // While nothing can happen for a while the program wakes every ten seconds instead of
    // twenty times a second: the idle countdown alone needs no finer step, and whatever wants
    // the next tick wakes the timer itself.
    const bool calm = SplashTicks < -2 && OrbitRunning == 0 && StartPictureWanted != 255 &&
                      IdleCountdown > IdleBatch + 2 && Timer1->isActive();
    if (calm != IdleBatched) {
        IdleBatched = calm;
        Timer1->setInterval(options.timer1Interval * (calm ? IdleBatch : 1));
    }
}

void TMainCalc1::WakeIdleTimer()
{
    if (!IdleBatched) return;
    IdleBatched = false;
    Timer1->setInterval(options.timer1Interval);
}

void TMainCalc1::CentreSolarView()
{
    SolarCentreX = SolarViewWidth / 2.0;
    SolarCentreY = SolarViewHeight / 2.0;
}

void TMainCalc1::RandomizePlanets()
{
    for (Planet p : RandomOrder) PlanetAngles[p] = OrbitRandom.next() * 360;
}

void TMainCalc1::PlanetButtClick()
{
    if (!EditFrame->isHidden()) CloseShapeEditor();
    WakeIdleTimer();  // a start is due at the next tick
    if (OrbitRunning == kRunning) {
        OrbitRunning = 0;
        IdleCountdown = IdleReload;
        FreeOrbitFrames();
        ApplyScreenMode();
        setTimerEnabled(Timer1, true);
    } else {
        Image3->resize(FrameSize, FrameSize);
        setTimerEnabled(Timer1, true);
        OrbitRunning = kRunning;
        Picture1->hide();
        RandomizePlanets();
        IdleCountdown = 3;
    }
    if (TextFrame && !TextFrame->isHidden() && AddText) AddText->setFocus();
    else ReadOut->setFocus();
}

void TMainCalc1::AnimateSolarSystem()
{
    --IdleCountdown;
    if (IdleCountdown == 2) {
        OrbitRunning = kRunning;
        Image1->show();
        Picture1->hide();
        Picture11->hide();
        if (ActiveScreen == RefTextScreen) RefLabel->hide();
        RandomizePlanets();
    }
    if (IdleCountdown > 2) {
        // An idle tick does nothing but count, unless a stop or the start picture is waiting:
        // the timer is not even switched off and on, which would change nothing here.
        if (StartPictureWanted == 255) {
            if (!showStartPicture(Image1->size())) {
                const QString name = ProgramFolder + "Splash1.jpg";
                if (!ReportedOrbitFiles.contains(name)) {
                    ReportedOrbitFiles.insert(name);
                    InfoLbl->setText("Start picture missing: " + name);
                }
            }
            ApplyScreenMode();
            StartPictureWanted = 0;
        }
        if (OrbitRunning != 0 || OrbitBitmapReady != 0) FreeOrbitFrames();
        OrbitRunning = 0;
        setTimerEnabled(Timer1, true);
        return;
    }
    Timer1->stop();
    IdleCountdown = 1;
    Formula->hide();
    DrawOrbitFrame();
    setTimerEnabled(Timer1, true);
}

void TMainCalc1::FreeOrbitFrames()
{
    OrbitCanvas.setImage(nullptr);
    OrbitBitmap = QImage();
    OrbitBitmapReady = 0;
    OrbitBackdrop = QImage();
    OrbitShown = QImage();
    OrbitDrawn.clear();
    OrbitDrawnKnown = false;
    OrbitPictures.clear();
    OrbitReport.clear();
    Image3->clearPicture();
    Formula->show();
}

const QImage& TMainCalc1::orbitPicture(const QString& relPath, bool report)
{
    auto it = OrbitPictures.find(relPath);
    if (it != OrbitPictures.end()) return *it;
    const QString file = ProgramFolder + relPath;
    CheckFileExists(file);
    QImage picture;
    if (FileFound == 255) picture = loadPicture(file).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() && report && !ReportedOrbitFiles.contains(file)) {
        // Skipped, and told once: the animation and the idle countdown go on.
        ReportedOrbitFiles.insert(file);
        OrbitReport = "Orbit picture missing: " + file;
    }
    return *OrbitPictures.insert(relPath, picture);
}

void TMainCalc1::DrawOrbitFrame()
{
    // The frame bitmap, made once.
    bool whole = false;  // every pixel of the frame and of the shown picture is worked out
    if (OrbitBitmapReady == 0) {
        OrbitBitmap = QImage(FrameSize, FrameSize, QImage::Format_RGB32);
        OrbitBitmap.fill(Qt::black);
        OrbitCanvas = Canvas(&OrbitBitmap);
        OrbitBackdrop = QImage();
        Image3->resize(FrameSize, FrameSize);
        OrbitBitmapReady = 255;
        whole = true;
    }
    Canvas& c = OrbitCanvas;
    CentreSolarView();
    const int cx = int(SolarCentreX / 4), cy = int(SolarCentreY / 4);

    // The star levels and the planets' places first: they decide which parts of the frame change.
    int& l1 = TwinkleLevels[0];
    int& l2 = TwinkleLevels[1];
    twinkle(l1, l2);
    QPoint at[PlanetCount];
    for (int p = Mercury; p < PlanetCount; ++p) {
        PlanetAngles[p] = stepAngle(p, PlanetAngles[p]);
        at[p] = planetCorner(p, PlanetAngles[p], cx, cy);
    }
    JupiterFrame = nextJupiterFrame(JupiterFrame);
    const QString turned = jupiterPictureFor(JupiterFrame);
    if (!turned.isEmpty()) JupiterPicturePath = turned;
    const QPoint v = at[Venus], e = at[Earth], m = at[Mars], j = at[Jupiter];
    const QRect venusBox = PlanetAngles[Venus] < 180 ? box(v.x() - 5, v.y() - 5, v.x() + 25, v.y() + 25)
                                                     : box(v.x(), v.y(), v.x() + 20, v.y() + 20);
    const double ea = PlanetAngles[Earth];
    QRect earthBox = box(e.x() - 12, e.y() - 12, e.x() + 22, e.y() + 22);
    if (ea > 40 && ea < 150) earthBox = box(e.x() - 18, e.y() - 18, e.x() + 28, e.y() + 28);
    else if (ea > 230 && ea < 330) earthBox = box(e.x() - 10, e.y() - 10, e.x() + 18, e.y() + 18);
    const QRect marsBox = PlanetAngles[Mars] < 180 ? box(m.x() - 12, m.y() - 12, m.x() + 32, m.y() + 32)
                                                   : box(m.x(), m.y(), m.x() + 20, m.y() + 20);
    const QRect jupiterBox = PlanetAngles[Jupiter] < 180 ? box(j.x() - 40, j.y() - 40, j.x() + 140, j.y() + 140)
                                                         : box(j.x() - 10, j.y() - 10, j.x() + 30, j.y() + 30);
    const int mercurySize = PlanetAngles[Mercury] < 180 ? 25 : 20;
    const struct { int x, y; TColor colour; } stars[8] = {
        {100, 290, rgb(l1, l1, l1)}, {400, 870, rgb(l1, l1, l1)}, {700, 300, rgb(l1, l1, l2)}, {600, 750, rgb(l1, l1, l2)},
        {300, 280, rgb(l2, l2, l2)}, {700, 830, rgb(l2, l2, l2)}, {800, 330, rgb(l1, l2, l1)}, {300, 780, rgb(l1, l2, l1)},
    };
    const CanvasPen starPen = c.pen;
    const CanvasBrush starBrush = c.brush;

    // Everything this frame draws after the background lies within these boxes, each grown by
    // its pen's reach.
    const auto reach = [](const QRect& r, int pen) {
        const int d = std::max(1, pen) + 1;
        return r.adjusted(-d, -d, d, d).intersected(QRect(0, 0, FrameSize, FrameSize));
    };
    // What moves or changes, and the Sun, which does neither.
    std::vector<QRect> drawn;
    for (const auto& s : stars) drawn.push_back(reach(box(s.x, s.y, s.x + 3, s.y + 3), starPen.width));
    const QRect sunArea = reach(box(cx - 42, cy - 42, cx + 42, cy + 42), 12);
    drawn.push_back(reach(box(at[Mercury].x(), at[Mercury].y(), at[Mercury].x() + mercurySize, at[Mercury].y() + mercurySize), 1));
    for (const QRect& r : {venusBox, earthBox, marsBox, jupiterBox}) drawn.push_back(reach(r, 0));

    // The background with its orbits is the same in every frame while the space
    // picture is there: it is drawn once per run. The stars never touch the orbits, so drawing
    // them after the background gives the frame the same pixels.
    const QImage& space = orbitPicture("CalcLibrary/Space.jpg", false);
    if (!space.isNull()) Image3->setPicture(space);
    const bool cached = !space.isNull();
    if (cached && OrbitBackdrop.isNull()) {
        OrbitBackdrop = QImage(FrameSize, FrameSize, QImage::Format_RGB32);
        Canvas backdrop(&OrbitBackdrop);
        backdrop.stretchDraw(QRect(0, 0, FrameSize, FrameSize), space);
        drawOrbits(backdrop, cx, cy);
        whole = true;
    }
    // The captions stay on the frame from one frame to the next as long as nothing that moves
    // comes near them: then only the parts drawn last frame and this one are put back and
    // shrunk again. Otherwise the whole frame is drawn as the first one was.
    const QRect captionArea = orbitCaptionArea();
    const auto nearCaptions = [&captionArea](const std::vector<QRect>& rects) {
        return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.intersects(captionArea); });
    };
    // Image1 still shows the picture the last frame left there.
    const bool shownKept = !OrbitShown.isNull() && Image1->picture().constBits() == OrbitShown.constBits() &&
                           OrbitShown.size() == Image1->size();
    if (!cached || !OrbitDrawnKnown || !shownKept || nearCaptions(OrbitDrawn) || nearCaptions(drawn) ||
        sunArea.intersects(captionArea))
        whole = true;
    // The Sun stays on the frame as the captions do, while nothing drawn this frame or the last
    // comes near it.
    const auto nearSun = [&sunArea](const std::vector<QRect>& rects) {
        return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.intersects(sunArea); });
    };
    const bool sunAgain = whole || nearSun(OrbitDrawn) || nearSun(drawn);
    if (cached && whole) {
        std::memcpy(OrbitBitmap.bits(), OrbitBackdrop.constBits(), size_t(OrbitBitmap.sizeInBytes()));
    } else if (cached) {
        QRegion last;
        for (const QRect& r : OrbitDrawn) last += r;
        for (const QRect& r : last) copyArea(OrbitBackdrop, OrbitBitmap, r);
    } else if (Image3->hasPicture()) {
        c.stretchDraw(QRect(0, 0, FrameSize, FrameSize), Image3->picture());
    }

    // The twinkling stars, then the orbits where there is no backdrop to copy them from.
    c.pen = starPen;
    c.brush = starBrush;
    for (const auto& s : stars) {
        c.pen.color = s.colour;
        c.ellipse(s.x, s.y, s.x + 3, s.y + 3);
    }
    if (cached) {
        // The pen and brush as the orbits leave them.
        c.pen.width = 4;
        c.pen.color = kOrbitGrey;
        c.brush.style = BrushStyle::Clear;
    } else {
        drawOrbits(c, cx, cy);
    }

    // The nearer of the Sun and Mercury is drawn last.
    if (PlanetAngles[Mercury] < 180) {
        drawSun(c, cx, cy, sunAgain);
        drawMercury(c, at[Mercury], PlanetAngles[Mercury], mercurySize);
    } else {
        drawMercury(c, at[Mercury], PlanetAngles[Mercury], mercurySize);
        drawSun(c, cx, cy, sunAgain);
    }
    c.pen.width = 1;

    // The message line shows the program folder on every frame.
    InfoLbl->setText(fileNameShown(ProgramFolder));

    // Each picture as Image3 loads it; a missing one is left out.
    auto drawPlanet = [&](const QString& relPath, const QRect& r) {
        const QImage& picture = orbitPicture(relPath, true);
        if (picture.isNull()) return;
        Image3->setPicture(picture);
        c.stretchDraw(r, picture);
    };
    drawPlanet(planetOrbit(Venus).picture, venusBox);
    drawPlanet(planetOrbit(Earth).picture, earthBox);
    drawPlanet(planetOrbit(Mars).picture, marsBox);
    if (!JupiterPicturePath.isEmpty()) drawPlanet(JupiterPicturePath, jupiterBox);
    if (!OrbitReport.isEmpty()) InfoLbl->setText(OrbitReport);

    // The captions go onto the frame with a canvas of their own (the frame's pen and brush
    // carry over to the next frame, the captions' must not).
    if (whole) {
        Canvas captions(&OrbitBitmap);
        setOrbitCaptionFont(captions);
        captions.textOut(35, 25, kOrbitCaption1);
        captions.textOut(55, 75, kOrbitCaption2);
        OrbitShown = shrinkFrame(OrbitBitmap, Image1->size());
        Image1->setPicture(OrbitShown);
    } else {
        // The shown pixels of what the last frame and this one drew, each worked out once, in
        // the picture Image1 holds (which this frame lets go of, so that it is not copied).
        const FrameShrink shrink(OrbitBitmap.size(), OrbitShown.size());
        QRegion pixels;
        for (const std::vector<QRect>* rects : {&OrbitDrawn, &drawn})
            for (const QRect& r : *rects) pixels += shrink.shownPixelsOf(r);
        if (sunAgain) pixels += shrink.shownPixelsOf(sunArea);
        OrbitShown = QImage();
        QImage& shown = *Image1->canvas().image();
        for (const QRect& r : pixels) shrink.shrink(OrbitBitmap, shown, r);
        OrbitShown = shown;
    }
    OrbitDrawn = std::move(drawn);
    OrbitDrawnKnown = cached;
    Image1->show();
}

QRect TMainCalc1::orbitCaptionArea() const
{
    if (OrbitCaptionArea.isNull()) {
        Canvas captions;
        setOrbitCaptionFont(captions);
        const QSize a = captions.textExtent(kOrbitCaption1), b = captions.textExtent(kOrbitCaption2);
        // Grown by a good part of a letter: glyphs may reach a little beyond their advance.
        const int d = std::max(a.height(), b.height()) / 2 + 4;
        OrbitCaptionArea = QRect(QPoint(35, 25), a).united(QRect(QPoint(55, 75), b)).adjusted(-d, -d, d, d);
    }
    return OrbitCaptionArea;
}
