// Shapes the font generator works on: strokes as polylines in font units, y upwards.
#pragma once

#include <vector>

namespace fontgen {

struct Point {
    double x, y;
};

// One pen-down run of lines.
using Polyline = std::vector<Point>;

// A glyph in its face's own units: the advance box from `left` to `right` and the
// strokes, the baseline at y = 0.
struct Shape {
    double left = 0, right = 0;
    std::vector<Polyline> strokes;
};

// Horizontal extent of the ink; min > max when the shape has none.
struct InkSpan {
    double min, max;
    bool empty() const { return min > max; }
};
InkSpan inkSpan(const Shape& shape);
InkSpan inkSpanY(const Shape& shape);

// The closed outlines of the body a round pen of `radius` sweeps along the strokes,
// traced on a grid of `cellsPerUnit` cells per unit and simplified to within
// `tolerance` units. Each outline is closed: its last point repeats its first.
std::vector<Polyline> penOutline(const std::vector<Polyline>& strokes, double radius, int cellsPerUnit,
                                 double tolerance);

}  // namespace fontgen

namespace fontgen {

// The ASCII glyphs of one face (codes 32 to 126, y upwards from the baseline) and where
// its capitals, small letters and descenders reach.
struct Face {
    std::vector<Shape> ascii;       // index = code - 32
    std::vector<Shape> greek;       // the matching Greek face in the same order, when there is one
    double cap, xHeight, descender;  // descender below zero
    const Shape& glyph(char c) const { return ascii[size_t(c - 32)]; }
};

// A drawing of code page 437 character `code` (127 to 255) made from the face's own
// letters and simple strokes: accented letters from their base letter and accent,
// box drawing and block characters as lines, Greek from the Greek face. Empty
// strokes and zero width when there is no recipe.
Shape composeCp437(int code, const Face& face);

}  // namespace fontgen
