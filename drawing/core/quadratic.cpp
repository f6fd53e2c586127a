/*
 * Solves A x² + B x + C = 0 with the coefficients held in a shared QuadState, writes the roots,
 * vertex and result class back into it, and returns false for A = 0.
 */
#include "drawing/core/quadratic.h"

#include <cmath>

namespace quadratic {
bool solve(QuadState& q)
{
    const double a = q.QuadA, b = q.QuadB, c = q.QuadC;
    if (a == 0) return false;
    // With B = 0 the equation is A x² = -C. Example: A = 1 and C = -4 give class 1 with roots 2
    // and -2. Equal signs of A and C give no real root.
    if (b == 0) {
        if (c == 0) {
            q.QuadResult = 3;
            q.QuadRoot1 = q.QuadRoot2 = 0;
            q.VertexX = q.VertexY = 0;
        } else if ((c < 0) == (a < 0)) {
            q.QuadResult = 2;
        } else {
            q.QuadResult = 1;
            q.QuadRoot1 = std::sqrt(std::abs(c) / std::abs(a));
            q.QuadRoot2 = -q.QuadRoot1;
            q.VertexX = 0;
            q.VertexY = c;
        }
        return true;
    }
    const double d = b * b - 4 * a * c;
    if (d < 0) {
        q.QuadResult = 2;
    } else if (d == 0) {
        q.QuadResult = 3;
        q.QuadRoot1 = q.QuadRoot2 = -b / (2 * a);
        q.VertexX = q.QuadRoot1;
        q.VertexY = 0;
    } else {
        q.QuadResult = 4;
        // With A > 0, QuadRoot1 is the larger root.
        q.QuadRoot1 = (-b + std::sqrt(d)) / (2 * a);
        q.QuadRoot2 = (-b - std::sqrt(d)) / (2 * a);
        q.VertexX = -b / (2 * a);
        q.VertexY = a * q.VertexX * q.VertexX + b * q.VertexX + c;
    }
    return true;
}
}  // namespace quadratic
