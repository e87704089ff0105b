// The outline of a thick pen's body: the strokes are swept with a round pen on a
// fine grid, the edge of the swept area is traced (marching squares) and each
// traced loop is thinned to the few points that keep its shape.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "glyph_geometry.h"

namespace fontgen {

InkSpan inkSpan(const Shape& shape) {
    InkSpan span{1e9, -1e9};
    for (const Polyline& stroke : shape.strokes)
        for (const Point& p : stroke) span = {std::min(span.min, p.x), std::max(span.max, p.x)};
    return span;
}

InkSpan inkSpanY(const Shape& shape) {
    InkSpan span{1e9, -1e9};
    for (const Polyline& stroke : shape.strokes)
        for (const Point& p : stroke) span = {std::min(span.min, p.y), std::max(span.max, p.y)};
    return span;
}

namespace {

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Samples of "radius minus distance to the strokes": positive inside the body.
struct Field {
    double x0, y0, step;
    int columns, rows;
    std::vector<double> values;
    double at(int i, int j) const { return values[size_t(j) * size_t(columns) + size_t(i)]; }
    Point point(int i, int j) const { return {x0 + i * step, y0 + j * step}; }
};

Field sweep(const std::vector<Polyline>& strokes, double radius, int cellsPerUnit) {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const Polyline& s : strokes)
        for (const Point& p : s) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x),
                                 minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    Field f;
    f.step = 1.0 / cellsPerUnit;
    // Two spare samples all round keep every traced loop closed.
    f.x0 = minX - radius - 2 * f.step;
    f.y0 = minY - radius - 2 * f.step;
    f.columns = int(std::ceil((maxX - minX + 2 * radius) / f.step)) + 5;
    f.rows = int(std::ceil((maxY - minY + 2 * radius) / f.step)) + 5;
    f.values.assign(size_t(f.columns) * size_t(f.rows), -radius);
    for (int j = 0; j < f.rows; ++j)
        for (int i = 0; i < f.columns; ++i) {
            const Point p = f.point(i, j);
            double nearest = 1e9;
            for (const Polyline& s : strokes) {
                if (s.size() == 1) nearest = std::min(nearest, distanceToSegment(p, s[0], s[0]));
                for (size_t k = 1; k < s.size(); ++k) nearest = std::min(nearest, distanceToSegment(p, s[k - 1], s[k]));
            }
            f.values[size_t(j) * size_t(f.columns) + size_t(i)] = radius - nearest;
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

}  // namespace

std::vector<Polyline> penOutline(const std::vector<Polyline>& strokes, double radius, int cellsPerUnit,
                                 double tolerance) {
    if (strokes.empty()) return {};
    std::vector<Polyline> outlines;
    for (const Polyline& loop : trace(sweep(strokes, radius, cellsPerUnit)))
        outlines.push_back(simplifyLoop(loop, tolerance));
    return outlines;
}

}  // namespace fontgen
