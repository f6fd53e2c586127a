#include <cmath>

#include "app/MainCalc.h"

void TMainCalc1::setupKeypad() {}

// Tangent as sine over cosine, unguarded: the hyperbola plotter relies on the same.
double TMainCalc1::Tangent(double x) { return std::sin(x) / std::cos(x); }
