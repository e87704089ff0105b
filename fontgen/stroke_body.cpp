// The outline of a skeleton widened into a body: each stroke segment becomes a
// band (widened sideways when steep, up and down when flat) with mitred corners
// and flat ends. The bands are united on a fine grid of signed distances, the
// edge of the union is traced (marching squares), and each traced loop is thinned
// to the few points that keep its shape and put on whole units.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "glyph_geometry.h"

namespace fontgen {

namespace {

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

using Polygon = std::vector<Point>;

// Samples of the signed distance to the body's edge: positive inside.
struct Field {
    double x0, y0, step;
    int columns, rows;
    std::vector<double> values;
    double at(int i, int j) const { return values[size_t(j) * size_t(columns) + size_t(i)]; }
    double& at(int i, int j) { return values[size_t(j) * size_t(columns) + size_t(i)]; }
    Point point(int i, int j) const { return {x0 + i * step, y0 + j * step}; }
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Distance from p to the polygon's edge, positive inside (even-odd rule).
double signedDistance(Point p, const Polygon& polygon) {
    double nearest = 1e9;
    bool inside = false;
    for (size_t k = 0, last = polygon.size() - 1; k < polygon.size(); last = k++) {
        const Point a = polygon[last], b = polygon[k];
        nearest = std::min(nearest, distanceToSegment(p, a, b));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside ? nearest : -nearest;
}

// How far a segment's band reaches on one side: sideways for a steep segment,
// up for a flat one (the other side is the negation).
Point sideOffset(Point a, Point b, BodyWidths widths) {
    return isSteep(a, b) ? Point{widths.stem, 0} : Point{0, widths.bar};
}

// The offset that lies on the given side of the segment a-b (left: +1, right: -1).
Point offsetOnSide(Point a, Point b, BodyWidths widths, int side) {
    const Point o = sideOffset(a, b, widths);
    return cross(b - a, o) * side > 0 ? o : -1.0 * o;
}

// The mitre that fills the outer corner at b between segments a-b and b-c: a
// four-sided wedge up to where the two bands' outer edges meet, or a triangle
// when they meet far away (a very sharp turn).
std::optional<Polygon> mitre(Point a, Point b, Point c, BodyWidths widths) {
    const double turn = cross(b - a, c - b);
    if (std::abs(turn) < 1e-9) return std::nullopt;
    const int outer = turn > 0 ? -1 : 1;
    const Point pi = b + offsetOnSide(a, b, widths, outer), pj = b + offsetOnSide(b, c, widths, outer);
    const Point di = b - a, dj = c - b;
    const double t = cross(pj - pi, dj) / cross(di, dj);
    const Point m = pi + t * di;
    const double limit = 4 * std::max(widths.stem, widths.bar);
    if (std::hypot(m.x - b.x, m.y - b.y) > limit) return Polygon{b, pi, pj};
    return Polygon{b, pi, m, pj};
}

bool samePoint(Point a, Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

// The pieces whose union is the body of one stroke.
void addStrokePieces(Polyline stroke, BodyWidths widths, std::vector<Polygon>& pieces) {
    stroke.erase(std::unique(stroke.begin(), stroke.end(), samePoint), stroke.end());
    if (stroke.size() == 1) {
        const Point p = stroke[0];
        pieces.push_back({{p.x - widths.stem, p.y - widths.bar}, {p.x + widths.stem, p.y - widths.bar},
                          {p.x + widths.stem, p.y + widths.bar}, {p.x - widths.stem, p.y + widths.bar}});
        return;
    }
    for (size_t k = 1; k < stroke.size(); ++k) {
        const Point a = stroke[k - 1], b = stroke[k], o = sideOffset(a, b, widths);
        pieces.push_back({a + o, b + o, b - o, a - o});
    }
    for (size_t k = 1; k + 1 < stroke.size(); ++k)
        if (auto wedge = mitre(stroke[k - 1], stroke[k], stroke[k + 1], widths)) pieces.push_back(*wedge);
    const bool closed = stroke.size() > 3 && samePoint(stroke.front(), stroke.back());
    if (closed)
        if (auto wedge = mitre(stroke[stroke.size() - 2], stroke[0], stroke[1], widths)) pieces.push_back(*wedge);
}

Field bodyField(const std::vector<Polygon>& pieces, double bottom, double top, int cellsPerUnit) {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const Polygon& piece : pieces)
        for (const Point& p : piece) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x),
                                     minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    Field f;
    f.step = 1.0 / cellsPerUnit;
    // Whole units fall on samples, and two spare samples all round keep every traced loop closed.
    f.x0 = std::floor(minX) - 2 * f.step;
    f.y0 = std::floor(minY) - 2 * f.step;
    f.columns = int(std::ceil((maxX - f.x0) / f.step)) + 3;
    f.rows = int(std::ceil((maxY - f.y0) / f.step)) + 3;
    // Samples farther than this from every piece only need to be outside.
    const double reach = 1;
    f.values.assign(size_t(f.columns) * size_t(f.rows), -reach);
    for (const Polygon& piece : pieces) {
        double left = 1e9, low = 1e9, right = -1e9, high = -1e9;
        for (const Point& p : piece) left = std::min(left, p.x), right = std::max(right, p.x),
                                     low = std::min(low, p.y), high = std::max(high, p.y);
        const int i0 = std::max(0, int((left - reach - f.x0) / f.step));
        const int i1 = std::min(f.columns - 1, int((right + reach - f.x0) / f.step) + 1);
        const int j0 = std::max(0, int((low - reach - f.y0) / f.step));
        const int j1 = std::min(f.rows - 1, int((high + reach - f.y0) / f.step) + 1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) f.at(i, j) = std::max(f.at(i, j), signedDistance(f.point(i, j), piece));
    }
    for (int j = 0; j < f.rows; ++j)
        for (int i = 0; i < f.columns; ++i) {
            const double y = f.point(i, j).y;
            f.at(i, j) = std::min({f.at(i, j), y - bottom, top - y});
        }
    return f;
}

// Edges of the sample grid are named by doubled coordinates of their middles.
using EdgeKey = std::pair<int, int>;

// The corners of cell (i, j) counter-clockwise, and the edge from each corner to the next.
constexpr int kCornerDi[4] = {0, 1, 1, 0};
constexpr int kCornerDj[4] = {0, 0, 1, 1};

EdgeKey edgeKey(int i, int j, int edge) {
    const int ai = i + kCornerDi[edge], aj = j + kCornerDj[edge];
    const int bi = i + kCornerDi[(edge + 1) % 4], bj = j + kCornerDj[(edge + 1) % 4];
    return {ai + bi, aj + bj};
}

// Where the body's edge crosses a grid edge, from the two sample values.
Point crossing(const Field& f, int ai, int aj, int bi, int bj) {
    const double va = f.at(ai, aj), vb = f.at(bi, bj), t = va / (va - vb);
    const Point a = f.point(ai, aj), b = f.point(bi, bj);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// Each cell adds lines from an edge where the body ends (going counter-clockwise) to
// an edge where it begins, so every loop runs with the body on its left.
std::vector<Polyline> trace(const Field& f) {
    std::map<EdgeKey, EdgeKey> next;
    std::map<EdgeKey, Point> where;
    for (int j = 0; j + 1 < f.rows; ++j)
        for (int i = 0; i + 1 < f.columns; ++i) {
            bool inside[4];
            for (int c = 0; c < 4; ++c) inside[c] = f.at(i + kCornerDi[c], j + kCornerDj[c]) > 0;
            int starts[2], ends[2], startCount = 0, endCount = 0;
            for (int e = 0; e < 4; ++e) {
                const int n = (e + 1) % 4;
                if (inside[e] == inside[n]) continue;
                const EdgeKey key = edgeKey(i, j, e);
                where[key] = crossing(f, i + kCornerDi[e], j + kCornerDj[e], i + kCornerDi[n], j + kCornerDj[n]);
                if (inside[e]) starts[startCount++] = e; else ends[endCount++] = e;
            }
            if (startCount == 1) {
                next[edgeKey(i, j, starts[0])] = edgeKey(i, j, ends[0]);
            } else if (startCount == 2) {
                // A saddle: the middle of the cell decides whether the two inside corners join.
                double middle = 0;
                for (int c = 0; c < 4; ++c) middle += f.at(i + kCornerDi[c], j + kCornerDj[c]) / 4;
                for (int s : starts) next[edgeKey(i, j, s)] = edgeKey(i, j, middle > 0 ? (s + 1) % 4 : (s + 3) % 4);
            }
        }
    std::vector<Polyline> loops;
    while (!next.empty()) {
        Polyline loop;
        const EdgeKey first = next.begin()->first;
        EdgeKey key = first;
        while (true) {
            loop.push_back(where[key]);
            const auto it = next.find(key);
            if (it == next.end()) break;
            key = it->second;
            next.erase(it);
            if (key == first) break;
        }
        loop.push_back(loop.front());
        if (loop.size() > 3) loops.push_back(std::move(loop));
    }
    return loops;
}

double distanceToLine(Point p, Point a, Point b) { return distanceToSegment(p, a, b); }

// Douglas-Peucker on the points from `from` to `to` (both kept).
void keepShape(const Polyline& line, size_t from, size_t to, double tolerance, std::vector<bool>& keep) {
    double farthest = 0;
    size_t at = from;
    for (size_t k = from + 1; k < to; ++k) {
        const double d = distanceToLine(line[k], line[from], line[to]);
        if (d > farthest) farthest = d, at = k;
    }
    if (farthest <= tolerance) return;
    keep[at] = true;
    keepShape(line, from, at, tolerance, keep);
    keepShape(line, at, to, tolerance, keep);
}

Polyline simplifyLoop(const Polyline& loop, double tolerance) {
    // Split the loop at its first point and the point farthest from it.
    size_t far = 0;
    double farthest = -1;
    for (size_t k = 0; k < loop.size(); ++k) {
        const double d = std::hypot(loop[k].x - loop[0].x, loop[k].y - loop[0].y);
        if (d > farthest) farthest = d, far = k;
    }
    std::vector<bool> keep(loop.size(), false);
    keep[0] = keep[far] = keep[loop.size() - 1] = true;
    keepShape(loop, 0, far, tolerance, keep);
    keepShape(loop, far, loop.size() - 1, tolerance, keep);
    Polyline out;
    for (size_t k = 0; k < loop.size(); ++k)
        if (keep[k]) out.push_back(loop[k]);
    return out;
}

// Puts a loop's points on whole units, dropping the points that fall together or
// on a straight line between their neighbours; the loop stays closed.
Polyline onWholeUnits(const Polyline& loop) {
    Polyline points;
    for (size_t k = 0; k + 1 < loop.size(); ++k) {
        const Point p{std::round(loop[k].x), std::round(loop[k].y)};
        if (points.empty() || !samePoint(points.back(), p)) points.push_back(p);
    }
    while (points.size() > 1 && samePoint(points.front(), points.back())) points.pop_back();
    for (bool changed = true; changed && points.size() >= 3;) {
        changed = false;
        for (size_t k = 0; k < points.size() && points.size() >= 3; ++k) {
            const Point a = points[(k + points.size() - 1) % points.size()], b = points[k],
                        c = points[(k + 1) % points.size()];
            if (std::abs(cross(b - a, c - b)) < 1e-9) {
                points.erase(points.begin() + long(k));
                changed = true;
            }
        }
    }
    if (points.size() < 3) return {};
    points.push_back(points.front());
    return points;
}

// The grid the union is traced on, and how far a thinned loop may stray from it.
constexpr int kCellsPerUnit = 4;
constexpr double kTolerance = 0.2;

}  // namespace

bool isSteep(Point a, Point b) { return std::abs(b.y - a.y) >= std::abs(b.x - a.x); }

std::vector<Polyline> strokeBody(const std::vector<Polyline>& strokes, BodyWidths widths, double bottom,
                                 double top) {
    std::vector<Polygon> pieces;
    for (const Polyline& stroke : strokes)
        if (!stroke.empty()) addStrokePieces(stroke, widths, pieces);
    if (pieces.empty()) return {};
    std::vector<Polyline> outlines;
    for (const Polyline& loop : trace(bodyField(pieces, bottom, top, kCellsPerUnit)))
        if (Polyline snapped = onWholeUnits(simplifyLoop(loop, kTolerance)); snapped.size() >= 4)
            outlines.push_back(std::move(snapped));
    return outlines;
}

}  // namespace fontgen
