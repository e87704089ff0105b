// The four points of a Bezier curve being placed: where the control points start
// and which handle the pointer takes.
#pragma once

#include <array>

#include "tools/pointer_tracking.h"

namespace tools {

// P0, P1, P2, P3: the end points and the two control points between them.
using BezierPoints = std::array<Point, 4>;

// A handle reaches this far from its point each way: a 5 x 5 square.
constexpr int kHandleReach = 2;

// The end points with the control points on the line between them, a third of the
// way in from each end; P1 is the one next to the end with the smaller x (for
// equal x, the upper end).
BezierPoints straightCurve(Point p0, Point p3);

// The point whose 5 x 5 handle holds the pointer, the highest index winning; -1
// for none.
int handleAt(const BezierPoints& points, Point pointer);

}  // namespace tools
