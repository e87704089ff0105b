// The period bold face: a heavy sans serif whose letters are closed outlines. Its
// skeleton is the single-stroke sans laid out larger (capitals and ascenders 40,
// x-height 30), and each skeleton stroke is widened into a band whose outline is
// drawn: scenes colour bold letters by flood filling inside those bands.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "glyph_geometry.h"

namespace fontgen {

namespace {

// Heights of the single-stroke sans (descender, baseline, x-height, capital) and
// where the bold body reaches for each.
constexpr double kSkeletonMarks[4] = {-7, 0, 14, 21};
constexpr double kBodyMarks[4] = {-7, 0, 30, 40};
constexpr double kDescenderOfG = -11;
// Space left after a letter's body, before the next letter (the R's square bowl
// comes closer).
constexpr double kLetterGap = 7;
double letterGap(int code) { return code == 'R' ? 5 : kLetterGap; }
// A skeleton is never widened more than this to fill its advance.
constexpr double kMostStretch = 2.5;
// A stroke this small (a dot, the point of an i) is one square of the body.
constexpr double kDotSize = 2;

// Half the width of a steep stroke and half the height of a flat one.
BodyWidths widthsOf(int code) {
    const char c = code < 128 ? char(code) : 0;
    BodyWidths w{3, 3};
    if (c && std::strchr("KMNUklvwy", c)) w.stem = 3.5;
    if (c && (std::strchr("HI", c) || (c >= '0' && c <= '9'))) w.stem = 4;
    if (c == 'm') w.stem = 2.5;
    if (c == '/' || c == '\\') w = {1, 1};
    if (c && (std::strchr("JU", c) || (c >= '0' && c <= '9'))) w.bar = 4;
    if (c == '-') w.bar = 5;
    return w;
}

struct Layout {
    double bodyMarks[4];
    BodyWidths widths;
    double scaleX, fromX;
};

bool atMark(double y, int mark) { return std::abs(y - kSkeletonMarks[mark]) < 0.01; }

// A skeleton height on the bold grid: the marks move in by a bar's half height so
// that curves and bars end flush with the body's lines; heights between marks are
// placed in proportion, and beyond the outer marks straight on.
double insetHeight(double y, const Layout& l) {
    double to[4];
    for (int m = 0; m < 4; ++m) to[m] = l.bodyMarks[m] + (m == 0 || m == 1 ? l.widths.bar : -l.widths.bar);
    const int k = y < kSkeletonMarks[1] ? 0 : y < kSkeletonMarks[2] ? 1 : 2;
    return to[k] + (y - kSkeletonMarks[k]) * (to[k + 1] - to[k]) / (kSkeletonMarks[k + 1] - kSkeletonMarks[k]);
}

// A point on a mark where only steep strokes meet or end is cut flush along that
// line (a stem's end, the apex of an A); anything else there is a curve or a bar,
// whose body's edge lies on the line.
double skeletonHeight(const Polyline& stroke, size_t k, const Layout& l) {
    const double y = stroke[k].y;
    for (int m = 0; m < 4; ++m) {
        if (!atMark(y, m)) continue;
        const bool steepBefore = k == 0 || isSteep(stroke[k - 1], stroke[k]);
        const bool steepAfter = k + 1 == stroke.size() || isSteep(stroke[k], stroke[k + 1]);
        if (stroke.size() > 1 && steepBefore && steepAfter) return l.bodyMarks[m];
    }
    return insetHeight(y, l);
}

bool isDot(const Polyline& stroke) {
    InkSpan x{1e9, -1e9}, y{1e9, -1e9};
    for (const Point& p : stroke) x = {std::min(x.min, p.x), std::max(x.max, p.x)}, y = {std::min(y.min, p.y), std::max(y.max, p.y)};
    return x.max - x.min <= kDotSize && y.max - y.min <= kDotSize;
}

std::vector<Polyline> layOut(const Shape& shape, const Layout& l) {
    std::vector<Polyline> skeleton;
    for (const Polyline& stroke : shape.strokes) {
        Polyline placed;
        if (isDot(stroke)) {
            double cx = 0, cy = 0;
            for (const Point& p : stroke) cx += p.x / double(stroke.size()), cy += p.y / double(stroke.size());
            // A dot near the baseline sits on it.
            const double y = cy < kSkeletonMarks[2] / 2 ? l.bodyMarks[1] + l.widths.bar : insetHeight(cy, l);
            placed.push_back({(cx - l.fromX) * l.scaleX, y});
        } else {
            for (size_t k = 0; k < stroke.size(); ++k)
                placed.push_back({(stroke[k].x - l.fromX) * l.scaleX, skeletonHeight(stroke, k, l)});
        }
        skeleton.push_back(std::move(placed));
    }
    return skeleton;
}

// How wide the body of a laid-out skeleton is: steep strokes and dots widen it
// sideways, flat strokes end flush with their skeleton.
double bodyWidth(const std::vector<Polyline>& skeleton, BodyWidths widths) {
    double left = 1e9, right = -1e9;
    auto reach = [&](Point p, double by) { left = std::min(left, p.x - by), right = std::max(right, p.x + by); };
    for (const Polyline& stroke : skeleton) {
        if (stroke.size() == 1) reach(stroke[0], widths.stem);
        for (size_t k = 1; k < stroke.size(); ++k) {
            const double by = isSteep(stroke[k - 1], stroke[k]) ? widths.stem : 0;
            reach(stroke[k - 1], by);
            reach(stroke[k], by);
        }
    }
    return right - left;
}

// The widest skeleton whose body leaves the letter gap in the advance (found by
// halving: the body grows with the skeleton).
double fittingScale(const Shape& shape, Layout l, double room) {
    double low = 0.2, high = kMostStretch;
    for (int step = 0; step < 30; ++step) {
        l.scaleX = (low + high) / 2;
        (bodyWidth(layOut(shape, l), l.widths) <= room ? low : high) = l.scaleX;
    }
    return low;
}

// Where the bold design leaves the single-stroke sans: its R has a squarer bowl
// and stands on a straight leg under the bowl's right, not a slanted one (scenes
// fill inside that leg and the bowl's corners).
Shape boldSkeleton(int code, Shape shape) {
    if (code == 'R' && shape.strokes.size() == 3) {
        const double left = inkSpan(shape).min, right = inkSpan(shape).max;
        shape.strokes[1] = {{left, 21}, {right - 2, 21}, {right, 19}, {right, 13}, {right - 2, 11}, {left, 11}};
        shape.strokes[2] = {{right, 11}, {right, 0}};
    }
    return shape;
}

}  // namespace

std::vector<Polyline> boldGlyph(int code, const Shape& hersheyShape, int width, bool fillsCell) {
    if (hersheyShape.strokes.empty() || width <= 0) return {};
    const Shape shape = boldSkeleton(code, hersheyShape);
    Layout l{{kBodyMarks[0], kBodyMarks[1], kBodyMarks[2], kBodyMarks[3]}, widthsOf(code), 1, 0};
    if (code == 'g') l.bodyMarks[0] = kDescenderOfG;
    const InkSpan ink = inkSpan(shape);
    const double from = fillsCell ? shape.left : ink.min, span = fillsCell ? shape.right - shape.left : ink.max - ink.min;
    l.fromX = from;
    if (fillsCell) l.scaleX = span > 0 ? (width - 2 * l.widths.stem) / span : 1;
    else if (span > 0) l.scaleX = fittingScale(shape, l, width - letterGap(code));
    const std::vector<Polyline> skeleton = layOut(shape, l);

    // The body is cut along the lines its strokes end on, so the points of an A or
    // a V end flat; below the baseline only where the skeleton goes there.
    InkSpan heights{1e9, -1e9};
    for (const Polyline& s : skeleton)
        for (const Point& p : s) heights = {std::min(heights.min, p.y), std::max(heights.max, p.y)};
    const double top = heights.max <= l.bodyMarks[2] + 0.01   ? l.bodyMarks[2]
                       : heights.max <= l.bodyMarks[3] + 0.01 ? l.bodyMarks[3]
                                                               : 1e9;
    const double bottom = heights.min >= l.bodyMarks[1] - 0.01   ? l.bodyMarks[1]
                          : heights.min >= l.bodyMarks[0] - 0.01 ? l.bodyMarks[0]
                                                                  : -1e9;
    std::vector<Polyline> body = strokeBody(skeleton, l.widths, bottom, top);
    // The ink starts at x 0 (box characters keep their cell).
    double left = 1e9;
    for (const Polyline& loop : body)
        for (const Point& p : loop) left = std::min(left, p.x);
    const double shift = fillsCell ? 0 : -left;
    for (Polyline& loop : body)
        for (Point& p : loop) p.x += shift;
    return body;
}

}  // namespace fontgen
