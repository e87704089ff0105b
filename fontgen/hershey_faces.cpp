// The seven period faces that are Hershey glyphs copied one to one in font units:
// each glyph moves left until its ink starts at x 0, the Hershey baseline is y 0,
// and nothing is scaled. The few glyphs the period faces draw otherwise are listed
// here.
#include <algorithm>
#include <cstring>

#include "glyph_geometry.h"

namespace fontgen {

namespace {

struct HersheyFace {
    int font;            // BGI font number
    const char* file;    // the Hershey face of its glyphs
    const char* digits;  // the Hershey face of its digits
    int oneInkStart;     // the digit 1 stands this far right
};

constexpr HersheyFace kHersheyFaces[] = {
    {1, "rowmant", "rowmant", 2}, {3, "rowmand", "rowmand", 4}, {4, "gothgbt", "gothgbt", 3},
    {5, "scripts", "rowmans", 4}, {6, "rowmans", "rowmans", 4}, {7, "timesib", "timesib", 4},
    {8, "timesr", "timesr", 4},
};

// Glyphs taken from another Hershey face (or moved within their own, when `file`
// is null), then shifted by (dx, dy) from flush left.
struct Exception {
    int font;
    const char* chars;
    const char* file;
    double dx, dy;
};

constexpr Exception kExceptions[] = {
    // The double-line signs of the duplex set.
    {6, "\"#$&()", "rowmand", 0, 0},
    {5, "#", "rowmand", 0, 0},
    {7, "#", "rowmand", 0, 0},
    {8, "#", "rowmand", 0, 0},
    // Gothic's asterisk is the triplex one, lower.
    {4, "*", "rowmant", 0, -9},
    {6, "i", nullptr, 2, 0},
    {5, "p", nullptr, -4, 0},
};

// The caret and the tilde stand this much higher than in the Hershey files.
constexpr double kAccentRise = 8;

// Characters no Hershey glyph matches, drawn plainly: they reach from the
// descender line to above the capitals, as the Hershey brackets do.
constexpr const char* kPlainChars = "[]|\\/";
constexpr double kPlainBottom = -7, kPlainTop = 25;

Shape moved(const Shape& shape, double dx, double dy) {
    Shape out{shape.left + dx, shape.right + dx, shape.strokes};
    for (Polyline& stroke : out.strokes)
        for (Point& p : stroke) p = {p.x + dx, p.y + dy};
    return out;
}

// The glyph with its ink flush left at x 0 (a glyph without ink starts at its left edge).
Shape flushLeft(const Shape& shape) {
    const InkSpan ink = inkSpan(shape);
    return moved(shape, -(ink.empty() ? shape.left : ink.min), 0);
}

Shape plainGlyph(char c, int width) {
    const double reach = std::max(2, width - 4), arm = std::max(2, (width - 3) / 2);
    const double b = kPlainBottom, t = kPlainTop;
    switch (c) {
        case '[': return Shape{0, 0, {{{arm, t}, {0, t}, {0, b}, {arm, b}}}};
        case ']': return Shape{0, 0, {{{0, t}, {arm, t}, {arm, b}, {0, b}}}};
        case '|': return Shape{0, 0, {{{0, t}, {0, b}}}};
        case '/': return Shape{0, 0, {{{0, b}, {reach, t}}}};
        default: return Shape{0, 0, {{{0, t}, {reach, b}}}};  // the backslash
    }
}

const HersheyFace* hersheyFace(int font) {
    for (const HersheyFace& face : kHersheyFaces)
        if (face.font == font) return &face;
    return nullptr;
}

}  // namespace

std::vector<Shape> hersheyPeriodGlyphs(int font, const PeriodFont& metrics, HersheyLibrary& library) {
    const HersheyFace* spec = hersheyFace(font);
    if (!spec) return {};
    const std::vector<Shape>& own = library.face(spec->file);
    const std::vector<Shape>& digits = library.face(spec->digits);
    std::vector<Shape> glyphs;
    for (int code = 32; code <= 126; ++code) {
        const char c = char(code);
        Shape glyph = flushLeft((c >= '0' && c <= '9' ? digits : own)[size_t(code - 32)]);
        for (const Exception& e : kExceptions)
            if (e.font == font && std::strchr(e.chars, c))
                glyph = moved(flushLeft(e.file ? library.face(e.file)[size_t(code - 32)] : glyph), e.dx, e.dy);
        if (c == '1') glyph = moved(glyph, spec->oneInkStart, 0);
        if (c == '^' || c == '~') glyph = moved(glyph, 0, kAccentRise);
        if (c == '_') {
            // The underline sits on the descender line; sans serif and gothic draw it as a lowered dash.
            if (font == 3 || font == 4) glyph = flushLeft(own[size_t('-' - 32)]);
            glyph = moved(glyph, 0, metrics.descender - inkSpanY(glyph).min);
        }
        if (std::strchr(kPlainChars, c)) glyph = plainGlyph(c, metrics.width(code));
        glyph.left = 0;
        glyph.right = std::max(0, metrics.width(code));
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

}  // namespace fontgen
