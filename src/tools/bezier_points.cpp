/*
 * Places a new curve's control points and finds the handle under the pointer.
 */
#include "tools/bezier_points.h"

#include <cstdlib>

namespace tools {

BezierPoints straightCurve(Point p0, Point p3) {
    const int dx = std::abs(p3.x - p0.x) / 3;
    const int dy = std::abs(p3.y - p0.y) / 3;
    if (p0.x <= p3.x && p0.y <= p3.y) return {p0, {p0.x + dx, p0.y + dy}, {p3.x - dx, p3.y - dy}, p3};
    // From (90, 60) to (0, 0), P1 becomes (30, 20), beside P3, and P2 (60, 40).
    if (p0.x >= p3.x && p0.y >= p3.y) return {p0, {p3.x + dx, p3.y + dy}, {p0.x - dx, p0.y - dy}, p3};
    if (p0.x < p3.x && p0.y > p3.y) return {p0, {p0.x + dx, p0.y - dy}, {p3.x - dx, p3.y + dy}, p3};
    return {p0, {p3.x + dx, p3.y - dy}, {p0.x - dx, p0.y + dy}, p3};
}

int handleAt(const BezierPoints& points, Point pointer) {
    // Counting down lets P3 win when handles overlap, as they all do for a curve of zero length.
    for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
        if (std::abs(pointer.x - points[i].x) <= kHandleReach &&
            std::abs(pointer.y - points[i].y) <= kHandleReach)
            return i;
    }
    return -1;
}

}  // namespace tools
