#pragma once
// The solar-system animation's numbers without widgets: the planets' orbits, the corner of a
// planet on the 1000 by 1000 frame, the stars' twinkle, Jupiter's rotation frames and the
// fixed-seed generator that places the planets.
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>

namespace orbit {

constexpr int FrameSize = 1000;  // the frame bitmap is FrameSize by FrameSize pixels

enum Planet { Mercury = 0, Venus, Earth, Mars, Jupiter, PlanetCount };

struct PlanetOrbit {
    const char* name;
    double step;  // degrees subtracted per frame
    int R, b, o;  // half-axes R + b and R - b; o moves the corner up and left
    const char* picture;  // under the program folder; empty: drawn as a circle
};

// In motion order: Mercury, Venus, Earth, Mars, Jupiter.
const PlanetOrbit& planetOrbit(int planet);

// The order in which the placement draws the five angles.
constexpr Planet RandomOrder[PlanetCount] = {Venus, Mercury, Earth, Mars, Jupiter};

// One step along the orbit: the angle less the step; an angle below 0 becomes 360.
double stepAngle(int planet, double angle);
// The planet's corner on a frame centred at (cx, cy), for the angle in degrees.
QPoint planetCorner(int planet, double angle, int cx, int cy);

// The twinkle levels L1 (+15) and L2 (+7); a level above 255 becomes 128.
void twinkle(int& l1, int& l2);

// Jupiter's frame counter runs 1..25; the rotation picture for a count, or empty when the
// count keeps the picture chosen before.
int nextJupiterFrame(int frame);
QString jupiterPictureFor(int frame);

// The frame shrunk to the size of the area that shows it, each pixel the average of the frame
// pixels it covers (no threads, no allocation beyond the result).
QImage shrinkFrame(const QImage& frame, QSize to);
// Works out again only the pixels of `out` (the frame shrunk as above) that average frame
// pixels within `area`: the same pixels a whole shrink gives them.
void shrinkFrameArea(const QImage& frame, QImage& out, const QRect& area);

// The placement generator: the same sequence in every run.
class PlanetRandom {
public:
    static constexpr uint32_t Seed = 20061212u;
    double next();  // in [0, 1)
    void reset() { state_ = Seed; }

private:
    uint32_t state_ = Seed;
};

}  // namespace orbit

// The data pictures in index order (0..7), under the program folder.
constexpr int DataPictureCount = 8;
QString dataPictureFile(int index);
