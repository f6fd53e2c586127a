#pragma once
// A x² + B x + C = 0 for the geometry of the drawing board.

// QuadResult: 1 two roots of opposite sign (B = 0), 2 no real root, 3 one double root, 4 two roots.
struct QuadState {
    double QuadA = 0, QuadB = 0, QuadC = 0;
    int QuadResult = 0;
    double QuadRoot1 = 0, QuadRoot2 = 0;
    double VertexX = 0, VertexY = 0;
};

namespace quadratic {
// Solves with QuadA, QuadB, QuadC. With QuadA = 0 nothing is written and it returns false, so
// a caller must not read the results then; otherwise each class writes only what it promises
// (class 2 leaves roots and vertex as they were).
bool solve(QuadState& q);
}  // namespace quadratic
