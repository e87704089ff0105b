// Shapes the font generator works on: strokes as polylines in font units, y upwards.
#pragma once

#include <array>
#include <map>
#include <string>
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

// How far a skeleton stroke is widened to each side: `stem` sideways where it is
// steep, `bar` up and down where it is flat.
struct BodyWidths {
    double stem, bar;
};

// A steep segment (at least as tall as wide) is widened sideways, a flat one up and down.
bool isSteep(Point a, Point b);

// The closed outlines of the skeleton `strokes` widened into a body: mitred
// corners, flat ends, cut off below `bottom` and above `top`. Holes are loops of
// their own; every point is on whole units and each loop's last point repeats its
// first.
std::vector<Polyline> strokeBody(const std::vector<Polyline>& strokes, BodyWidths widths, double bottom,
                                 double top);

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

// Whether composeCp437 makes `code` from a letter and an accent: such a glyph
// keeps its letter's place instead of being fitted to its width.
bool isAccentedLetter(int code);

// A period font's measured metrics: the advance of each code (-1 where the font
// lacks it), the capital's top and the descender (font units).
struct PeriodFont {
    int first = 0, count = 0, top = 0, descender = 0;
    std::vector<int> widths;
    int width(int code) const { return code >= first && code < first + count ? widths[size_t(code - first)] : -1; }
};

// The Hershey font files of one folder, each read once: the ASCII glyphs from the
// space to the tilde, x as in the file, y upwards from the Hershey baseline.
class HersheyLibrary {
public:
    explicit HersheyLibrary(std::string folder) : folder_(std::move(folder)) {}
    const std::vector<Shape>& face(const std::string& name);

private:
    std::string folder_;
    std::map<std::string, std::vector<Shape>> faces_;
};

// The ASCII glyphs (codes 32 to 126) of BGI font `font` when it is one of the
// seven faces copied one to one from the Hershey sets (triplex, sans serif,
// gothic, script, simplex, triplex script, complex), in font units with the ink
// flush left and each glyph's right edge at its period advance; empty for the
// other fonts.
std::vector<Shape> hersheyPeriodGlyphs(int font, const PeriodFont& metrics, HersheyLibrary& library);

// The bold face's glyph for `code`: `skeleton` (a glyph of the single-stroke sans
// in its own units, capitals 21 high) laid out on the bold grid and widened into
// closed outlines whose ink starts at x 0.
std::vector<Polyline> boldGlyph(int code, const Shape& skeleton, int width, bool fillsCell);

}  // namespace fontgen
