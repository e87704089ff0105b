// Circles, arcs, ellipses, pie slices and sectors.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/bgi/bgi_state.h"

namespace bgi {

using detail::state;

namespace {

// sin(d) for d = 0..90 degrees in Q1.15 (32768 = 1.0). Arc end points come from this
// table times the radius, truncated, as the period library computed them.
constexpr int32_t kSineQ15[91] = {
    0,     572,   1144,  1715,  2286,  2856,  3425,  3993,  4560,  5126,  5690,  6252,  6813,
    7371,  7927,  8481,  9032,  9580,  10126, 10668, 11207, 11743, 12275, 12803, 13328, 13848,
    14365, 14876, 15384, 15886, 16384, 16877, 17364, 17847, 18324, 18795, 19261, 19720, 20174,
    20622, 21063, 21498, 21926, 22348, 22763, 23170, 23571, 23965, 24351, 24730, 25102, 25466,
    25822, 26170, 26510, 26842, 27166, 27482, 27789, 28088, 28378, 28660, 28932, 29197, 29452,
    29698, 29935, 30163, 30382, 30592, 30792, 30983, 31164, 31336, 31499, 31651, 31795, 31928,
    32052, 32166, 32270, 32365, 32449, 32524, 32588, 32643, 32688, 32723, 32748, 32763, 32768};

int normalisedDegrees(int64_t degrees) { return static_cast<int>(((degrees % 360) + 360) % 360); }

int32_t sineQ15(int64_t degrees) {
    const int d = normalisedDegrees(degrees);
    if (d <= 90) return kSineQ15[d];
    if (d <= 180) return kSineQ15[180 - d];
    if (d <= 270) return -kSineQ15[d - 180];
    return -kSineQ15[360 - d];
}

int32_t cosineQ15(int64_t degrees) { return sineQ15(degrees + 90); }

// radius x sin/cos, truncated towards zero.
int scaleByQ15(int radius, int32_t q15) {
    const int64_t product = int64_t{radius} * std::abs(q15);
    const int64_t magnitude = product >> 15;
    return static_cast<int>(q15 < 0 ? -magnitude : magnitude);
}

struct Point {
    int x, y;
};

// The point of the ellipse at `degrees` (0 = 3 o'clock, counter-clockwise; y grows down).
Point pointAt(int cx, int cy, int xr, int yr, int64_t degrees) {
    return Point{cx + scaleByQ15(xr, cosineQ15(degrees)), cy - scaleByQ15(yr, sineQ15(degrees))};
}

// Circles, arcs and pie slices use the aspect ratio: y radius = r x 7750 / 10000, truncated.
int aspectYRadius(int radius) { return static_cast<int>(int64_t{radius} * 7750 / 10000); }

// The angular range of an arc: start in 0..359 and a span of 0..360 degrees. A span
// that is a whole non-zero number of turns is a full curve; equal angles give one point.
struct Sweep {
    int start;
    int span;
};

Sweep sweepOf(int stangle, int endangle) {
    const int64_t difference = int64_t{endangle} - stangle;
    int span = normalisedDegrees(difference);
    if (span == 0 && difference != 0) span = 360;
    return Sweep{normalisedDegrees(stangle), span};
}

// One quadrant (x >= 0, y >= 0 offsets) of the midpoint ellipse with integer radii.
// `flat` marks the points where the curve runs more across than down (the top part).
struct CurvePoint {
    int x, y;
    bool flat;
};

std::vector<CurvePoint> quadrantPoints(int xr, int yr) {
    std::vector<CurvePoint> points;
    const int64_t a2 = int64_t{xr} * xr, b2 = int64_t{yr} * yr;
    int64_t x = 0, y = yr;
    // Decision values are kept times 4 to stay in integers.
    int64_t d = 4 * b2 - 4 * a2 * yr + a2;
    while (b2 * x < a2 * y) {
        points.push_back(CurvePoint{static_cast<int>(x), static_cast<int>(y), true});
        if (d < 0) {
            d += 4 * b2 * (2 * x + 3);
        } else {
            d += 4 * b2 * (2 * x + 3) - 8 * a2 * (y - 1);
            --y;
        }
        ++x;
    }
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        points.push_back(CurvePoint{static_cast<int>(x), static_cast<int>(y), false});
        if (d > 0) {
            d += 4 * a2 * (3 - 2 * y);
        } else {
            d += 8 * b2 * (x + 1) + 4 * a2 * (3 - 2 * y);
            ++x;
        }
        --y;
    }
    return points;
}

// Angle of an offset from the centre in the ellipse's own parameter, 0..360.
double parameterDegrees(int dx, int dy, int xr, int yr) {
    double a = std::atan2(-double(dy) * xr, double(dx) * yr) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

bool withinSweep(double degrees, const Sweep& sweep) {
    if (sweep.span >= 360) return true;
    double offset = degrees - sweep.start;
    if (offset < 0) offset += 360.0;
    return offset <= sweep.span + 1e-9 || offset >= 360.0 - 1e-9;
}

// One curve pixel; a thick curve is the sweep of short thick segments from pixel to
// pixel, which adds a pixel on each side across the direction the curve runs.
void plotCurvePixel(int x, int y, bool flat, bool thick, int colour) {
    detail::plotPixel(x, y, colour);
    if (!thick) return;
    const int ox = flat ? 0 : 1, oy = flat ? 1 : 0;
    detail::plotPixel(x - ox, y - oy, colour);
    detail::plotPixel(x + ox, y + oy, colour);
}

// The clip box in viewport coordinates, grown by what a thick pixel adds: the
// curve points that can reach the screen.
struct Reach {
    int64_t left, top, right, bottom;
    bool holds(int64_t x, int64_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Reach reachOf(bool thick) {
    const detail::ClipBox box = detail::clipBox();
    const int64_t grow = thick ? 1 : 0;
    return Reach{int64_t{box.x0} - box.originX - grow, int64_t{box.y0} - box.originY - grow,
                 int64_t{box.x1} - box.originX + grow, int64_t{box.y1} - box.originY + grow};
}

// Whether no outline point of the ellipse can be in reach: its bounding box
// misses it, or all of it lies well inside the ellipse (the traced points stay
// within a pixel of the true curve).
bool outlineMisses(int cx, int cy, int xr, int yr, const Reach& reach) {
    if (int64_t{cx} + xr < reach.left || int64_t{cx} - xr > reach.right || int64_t{cy} + yr < reach.top ||
        int64_t{cy} - yr > reach.bottom)
        return true;
    constexpr int kMargin = 2;
    if (xr <= kMargin || yr <= kMargin) return false;
    const double a = xr - kMargin, b = yr - kMargin;
    for (int64_t x : {reach.left, reach.right})
        for (int64_t y : {reach.top, reach.bottom}) {
            const double dx = double(x - cx) / a, dy = double(y - cy) / b;
            if (dx * dx + dy * dy >= 1.0) return false;
        }
    return true;  // the ellipse is convex: inside at the corners, inside throughout
}

// The outline of the part of the ellipse inside the sweep; a partial curve ends
// exactly on its table end points. Curves use the current colour and thickness, never
// the line style or the write mode. Only the points that can reach the clip box
// are looked at further.
void outlineCurve(int cx, int cy, int xr, int yr, const Sweep& sweep) {
    const detail::State& s = state();
    const bool thick = s.thickness == THICK_WIDTH;
    const Reach reach = reachOf(thick);
    if (xr <= 0 || yr <= 0) {
        // A flat ellipse is a line: walk it through the table points.
        Point previous = pointAt(cx, cy, xr, yr, sweep.start);
        detail::drawLineWithThickness(previous.x, previous.y, previous.x, previous.y, s.colour, 0xFFFF,
                                      s.thickness, COPY_PUT);
        for (int k = 1; k <= sweep.span; ++k) {
            Point next = pointAt(cx, cy, xr, yr, int64_t{sweep.start} + k);
            detail::drawLineWithThickness(previous.x, previous.y, next.x, next.y, s.colour, 0xFFFF,
                                          s.thickness, COPY_PUT);
            previous = next;
        }
        return;
    }
    const int mirrors[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const std::vector<CurvePoint> traced = outlineMisses(cx, cy, xr, yr, reach) ? std::vector<CurvePoint>{} : quadrantPoints(xr, yr);
    for (const CurvePoint& q : traced) {
        for (const auto& m : mirrors) {
            const int dx = q.x * m[0], dy = q.y * m[1];
            if (!reach.holds(int64_t{cx} + dx, int64_t{cy} + dy)) continue;
            if (withinSweep(parameterDegrees(dx, dy, xr, yr), sweep))
                plotCurvePixel(cx + dx, cy + dy, q.flat, thick, s.colour);
        }
    }
    if (sweep.span < 360) {
        for (int64_t degrees : {int64_t{sweep.start}, int64_t{sweep.start} + sweep.span}) {
            const Point p = pointAt(cx, cy, xr, yr, degrees);
            const int64_t dx = std::abs(p.x - cx), dy = std::abs(p.y - cy);
            const bool flat = int64_t{yr} * yr * dx < int64_t{xr} * xr * dy;
            plotCurvePixel(p.x, p.y, flat, thick, s.colour);
        }
    }
}

void recordArc(int cx, int cy, int xr, int yr, const Sweep& sweep) {
    const Point a = pointAt(cx, cy, xr, yr, sweep.start);
    const Point b = pointAt(cx, cy, xr, yr, int64_t{sweep.start} + sweep.span);
    state().arc = arccoordstype{cx, cy, a.x, a.y, b.x, b.y};
}

void filledWedge(int cx, int cy, int xr, int yr, int stangle, int endangle) {
    const Sweep sweep = sweepOf(stangle, endangle);
    std::vector<detail::Segment> edges;
    Point previous{cx, cy};
    for (int k = 0; k <= sweep.span; ++k) {
        const Point next = pointAt(cx, cy, xr, yr, int64_t{sweep.start} + k);
        edges.push_back(detail::Segment{previous.x, previous.y, next.x, next.y});
        previous = next;
    }
    edges.push_back(detail::Segment{previous.x, previous.y, cx, cy});
    detail::fillSegments(edges);
    outlineCurve(cx, cy, xr, yr, sweep);
    const detail::State& s = state();
    const Point a = pointAt(cx, cy, xr, yr, sweep.start);
    const Point b = pointAt(cx, cy, xr, yr, int64_t{sweep.start} + sweep.span);
    detail::drawLineWithThickness(cx, cy, a.x, a.y, s.colour, 0xFFFF, s.thickness, COPY_PUT);
    detail::drawLineWithThickness(cx, cy, b.x, b.y, s.colour, 0xFFFF, s.thickness, COPY_PUT);
    recordArc(cx, cy, xr, yr, sweep);
}

// The BGI took 16-bit arguments: larger radii, or centres so far away that no radius
// reaches the screen, draw nothing (and keep the arithmetic in range).
bool drawable(int cx, int cy, int xr, int yr) {
    constexpr int kLimit = 1 << 24;
    return xr >= 0 && yr >= 0 && xr <= 32767 && yr <= 32767 && cx > -kLimit && cx < kLimit &&
           cy > -kLimit && cy < kLimit;
}

}  // namespace

void circle(int x, int y, int radius) {
    if (!drawable(x, y, radius, radius)) return;
    outlineCurve(x, y, radius, aspectYRadius(radius), Sweep{0, 360});
}

void arc(int x, int y, int stangle, int endangle, int radius) {
    ellipse(x, y, stangle, endangle, radius, aspectYRadius(radius));
}

void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    if (!drawable(x, y, xradius, yradius)) return;
    const Sweep sweep = sweepOf(stangle, endangle);
    outlineCurve(x, y, xradius, yradius, sweep);
    recordArc(x, y, xradius, yradius, sweep);
}

void fillellipse(int x, int y, int xradius, int yradius) {
    if (!drawable(x, y, xradius, yradius)) return;
    // Each row is filled out to the outline's widest pixel on that row.
    std::vector<int> halfWidth(static_cast<size_t>(yradius) + 1, -1);
    if (xradius == 0 || yradius == 0) {
        for (int& w : halfWidth) w = xradius;
    } else {
        for (const CurvePoint& q : quadrantPoints(xradius, yradius))
            if (q.x > halfWidth[q.y]) halfWidth[q.y] = q.x;
    }
    for (int dy = 0; dy <= yradius; ++dy) {
        if (halfWidth[dy] < 0) continue;
        detail::fillSpan(y - dy, x - halfWidth[dy], x + halfWidth[dy]);
        if (dy) detail::fillSpan(y + dy, x - halfWidth[dy], x + halfWidth[dy]);
    }
    ega::noteChange();
    outlineCurve(x, y, xradius, yradius, Sweep{0, 360});
}

void pieslice(int x, int y, int stangle, int endangle, int radius) {
    if (!drawable(x, y, radius, radius)) return;
    filledWedge(x, y, radius, aspectYRadius(radius), stangle, endangle);
}

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    if (!drawable(x, y, xradius, yradius)) return;
    filledWedge(x, y, xradius, yradius, stangle, endangle);
}

void getarccoords(arccoordstype* arccoords) {
    if (arccoords) *arccoords = state().arc;
}

}  // namespace bgi
