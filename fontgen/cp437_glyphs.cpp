// Code page 437 characters above the ASCII range, drawn from a face's own ASCII
// letters and simple strokes, so every character of the period fonts has a glyph.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "glyph_geometry.h"

namespace fontgen {

namespace {

// --- Building blocks -------------------------------------------------------

// A copy of `shape` scaled about its left edge on the baseline and moved by (dx, dy).
Shape placed(const Shape& shape, double scale, double dx, double dy) {
    // Points are measured from the source's left edge, so that edge lands exactly on dx whatever
    // the bearing was. A glyph from -5 to 5 placed at scale 0.6 and dx 0 gets the box 0 to 6, and
    // its point x = 0 moves to 3. Heights scale about the baseline, so a raised copy needs dy.
    Shape out;
    out.left = dx;
    out.right = dx + (shape.right - shape.left) * scale;
    for (const Polyline& s : shape.strokes) {
        Polyline moved;
        for (const Point& p : s) moved.push_back({dx + (p.x - shape.left) * scale, dy + p.y * scale});
        out.strokes.push_back(moved);
    }
    return out;
}

// Turned half a turn: the top of a capital goes to the descender line.
Shape turned(const Shape& shape, const Face& face) {
    // Both coordinates are reflected, which makes a rotation and not a mirror image. With cap 21
    // and descender -7, y = 21 goes to -7 and the baseline goes to 14. Left and right are kept, so
    // the advance box does not change.
    Shape out = shape;
    for (Polyline& s : out.strokes)
        for (Point& p : s) p = {shape.left + shape.right - p.x, face.cap + face.descender - p.y};
    return out;
}

// The part must already be in position, since strokes are appended as they are and the box grows
// to hold both. Pass a different object from the target: a vector cannot insert a range of itself.
void add(Shape& to, const Shape& part) {
    to.strokes.insert(to.strokes.end(), part.strokes.begin(), part.strokes.end());
    to.left = std::min(to.left, part.left);
    to.right = std::max(to.right, part.right);
}

// Appends one connected stroke and leaves left and right alone, so a caller that draws past the
// box has to widen it itself.
void line(Shape& to, std::initializer_list<Point> points) { to.strokes.emplace_back(points); }

// A small square dot of side `size` centred on (x, y).
void dot(Shape& to, double x, double y, double size) {
    // The first corner is repeated at the end, because a polyline does not close by itself.
    const double h = size / 2;
    line(to, {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}, {x - h, y - h}});
}

// An eight-sided ring of radius r around (x, y).
void ring(Shape& to, double x, double y, double r) {
    Polyline p;
    // k runs to 8 inclusive: the ninth point is back at angle 0 and closes the octagon.
    for (int k = 0; k <= 8; ++k) p.push_back({x + r * std::cos(k * M_PI / 4), y + r * std::sin(k * M_PI / 4)});
    to.strokes.push_back(p);
}

// --- Accented letters ------------------------------------------------------

enum class Mark { Acute, Grave, Circumflex, Diaeresis, Ring, Tilde, Cedilla };

struct Accented {
    int code;
    char base;
    Mark mark;
};

// This table also answers isAccentedLetter, so adding a row changes how copied faces size that
// code, not just how it is drawn. The ligatures 145 and 146 are left to symbol().
constexpr Accented kAccented[] = {
    {128, 'C', Mark::Cedilla},    {129, 'u', Mark::Diaeresis}, {130, 'e', Mark::Acute},
    {131, 'a', Mark::Circumflex}, {132, 'a', Mark::Diaeresis}, {133, 'a', Mark::Grave},
    {134, 'a', Mark::Ring},       {135, 'c', Mark::Cedilla},   {136, 'e', Mark::Circumflex},
    {137, 'e', Mark::Diaeresis},  {138, 'e', Mark::Grave},     {139, 'i', Mark::Diaeresis},
    {140, 'i', Mark::Circumflex}, {141, 'i', Mark::Grave},     {142, 'A', Mark::Diaeresis},
    {143, 'A', Mark::Ring},       {144, 'E', Mark::Acute},     {147, 'o', Mark::Circumflex},
    {148, 'o', Mark::Diaeresis},  {149, 'o', Mark::Grave},     {150, 'u', Mark::Circumflex},
    {151, 'u', Mark::Grave},      {152, 'y', Mark::Diaeresis}, {153, 'O', Mark::Diaeresis},
    {154, 'U', Mark::Diaeresis},  {160, 'a', Mark::Acute},     {161, 'i', Mark::Acute},
    {162, 'o', Mark::Acute},      {163, 'u', Mark::Acute},     {164, 'n', Mark::Tilde},
    {165, 'N', Mark::Tilde},
};

// The base letter; an i loses its dot (the strokes above its x-height) to carry the accent.
Shape baseLetter(char base, const Face& face) {
    Shape shape = face.glyph(base);
    if (base != 'i') return shape;
    // A stroke goes if all of its points are higher than half a unit above the x-height. With
    // x-height 14, a dot at 18 to 20 is erased while a stem from 14 down to 0 stays. The erasure
    // works on a copy, so the face keeps its dotted i.
    std::erase_if(shape.strokes, [&](const Polyline& s) {
        return std::all_of(s.begin(), s.end(), [&](const Point& p) { return p.y > face.xHeight + 0.5; });
    });
    return shape;
}

Shape accented(const Accented& a, const Face& face) {
    Shape shape = baseLetter(a.base, face);
    // The mark is centred on the ink, as the side bearings may differ; a letter without ink falls
    // back to the middle of its box. The span has to be taken before the mark is added.
    const InkSpan span = inkSpan(shape);
    const double x = span.empty() ? (shape.left + shape.right) / 2 : (span.min + span.max) / 2;
    const bool capital = a.base >= 'A' && a.base <= 'Z';
    const double u = face.cap / 21;  // accents are drawn on a 21-unit capital
    // Marks start two units above the letter. With cap 21 and x-height 14, u is 1, and y is 23 on
    // a capital and 16 on a small letter, so an acute on e runs from 16 to 20.
    const double y = (capital ? face.cap : face.xHeight) + 2 * u;
    switch (a.mark) {
        case Mark::Acute: line(shape, {{x - u, y}, {x + 2 * u, y + 4 * u}}); break;
        case Mark::Grave: line(shape, {{x + u, y}, {x - 2 * u, y + 4 * u}}); break;
        case Mark::Circumflex: line(shape, {{x - 3 * u, y}, {x, y + 3 * u}, {x + 3 * u, y}}); break;
        case Mark::Diaeresis: dot(shape, x - 3 * u, y + u, u); dot(shape, x + 3 * u, y + u, u); break;
        // The centre is one radius above y, so the bottom of the ring rests on y.
        case Mark::Ring: ring(shape, x, y + 2 * u, 2 * u); break;
        case Mark::Tilde:
            line(shape, {{x - 4 * u, y}, {x - 3 * u, y + 2 * u}, {x - u, y + 2 * u}, {x + u, y},
                         {x + 3 * u, y}, {x + 4 * u, y + 2 * u}});
            break;
        // The cedilla ignores y: it hangs from the baseline down to -5u.
        case Mark::Cedilla:
            line(shape, {{x, 0}, {x, -2 * u}, {x + 2 * u, -3 * u}, {x, -5 * u}, {x - 2 * u, -5 * u}});
            break;
    }
    // The box is still that of the base letter, so a mark does not alter the advance, even where
    // it is wider than the letter.
    return shape;
}

// --- Box drawing, shades and blocks ---------------------------------------

// Arms of a box-drawing character: 0 none, 1 single line, 2 double line.
struct BoxChar {
    // Each arm value is used as a stroke count and as the limit of an index into a two-entry array
    // in boxChar, so it must stay within 0 to 2.
    int code, left, right, up, down;
};

// Code 181, for example, is {2, 0, 1, 1}: a double arm to the left on a single vertical line.
constexpr BoxChar kBoxChars[] = {
    {179, 0, 0, 1, 1}, {180, 1, 0, 1, 1}, {181, 2, 0, 1, 1}, {182, 1, 0, 2, 2}, {183, 1, 0, 0, 2},
    {184, 2, 0, 0, 1}, {185, 2, 0, 2, 2}, {186, 0, 0, 2, 2}, {187, 2, 0, 0, 2}, {188, 2, 0, 2, 0},
    {189, 1, 0, 2, 0}, {190, 2, 0, 1, 0}, {191, 1, 0, 0, 1}, {192, 0, 1, 1, 0}, {193, 1, 1, 1, 0},
    {194, 1, 1, 0, 1}, {195, 0, 1, 1, 1}, {196, 1, 1, 0, 0}, {197, 1, 1, 1, 1}, {198, 0, 2, 1, 1},
    {199, 0, 1, 2, 2}, {200, 0, 2, 2, 0}, {201, 0, 2, 0, 2}, {202, 2, 2, 2, 0}, {203, 2, 2, 0, 2},
    {204, 0, 2, 2, 2}, {205, 2, 2, 0, 0}, {206, 2, 2, 2, 2}, {207, 2, 2, 1, 0}, {208, 1, 1, 2, 0},
    {209, 2, 2, 0, 1}, {210, 1, 1, 0, 2}, {211, 0, 1, 2, 0}, {212, 0, 2, 1, 0}, {213, 0, 2, 0, 1},
    {214, 0, 1, 0, 2}, {215, 1, 1, 2, 2}, {216, 2, 2, 1, 1}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
};

// Box cells are 16 units wide and reach from the descender to just above the capitals.
constexpr double kCellWidth = 16;

struct Cell {
    double top, bottom, middleX, middleY;
};

Cell cellOf(const Face& face) {
    // With cap 21 and descender -7 the cell runs from -7 to 24 and its middle is at 8.5. The
    // middle is that of the cell, not of the capitals, so vertical arms up and down are equally
    // long.
    const double top = face.cap * 24 / 21, bottom = face.descender;
    return {top, bottom, kCellWidth / 2, (top + bottom) / 2};
}

Shape boxChar(const BoxChar& b, const Face& face) {
    const Cell c = cellOf(face);
    const double gap = 2 * face.cap / 21;
    // The box is the full cell, and the arms end on its edges. When fitGlyph stretches the box to
    // the advance, the arms still reach both sides, so neighbouring characters join.
    Shape shape{0, kCellWidth, {}};
    auto arm = [&](int kind, Point to, bool horizontal) {
        if (kind == 0) return;
        const Point from{c.middleX, c.middleY};
        // A single line uses just the first offset, 0; a double line uses both, which puts its
        // strokes at 2 units either side of the middle when cap is 21.
        const double offsets[2] = {kind == 1 ? 0 : -gap, gap};
        for (int k = 0; k < kind; ++k) {
            const double offset = offsets[k];
            // The offset is applied across the arm: in y for a horizontal one, in x for a vertical
            // one.
            if (horizontal) line(shape, {{from.x, from.y + offset}, {to.x, to.y + offset}});
            else line(shape, {{from.x + offset, from.y}, {to.x + offset, to.y}});
        }
    };
    arm(b.left, {0, c.middleY}, true);
    arm(b.right, {kCellWidth, c.middleY}, true);
    arm(b.up, {c.middleX, c.top}, false);
    arm(b.down, {c.middleX, c.bottom}, false);
    return shape;
}

// A rectangle with horizontal hatching every `spacing` units.
void hatched(Shape& shape, double left, double bottom, double right, double top, double spacing) {
    line(shape, {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}});
    // Hatching starts one spacing above the bottom and stops short of the top, as the outline has
    // already drawn those edges. The spacing must be positive or the loop would not end.
    for (double y = bottom + spacing; y < top; y += spacing) line(shape, {{left, y}, {right, y}});
}

Shape block(int code, const Face& face) {
    const Cell c = cellOf(face);
    Shape shape{0, kCellWidth, {}};
    const double spacing = face.cap / 10;
    switch (code) {
        case 219: hatched(shape, 0, c.bottom, kCellWidth, c.top, spacing); break;
        case 220: hatched(shape, 0, c.bottom, kCellWidth, c.middleY, spacing); break;
        case 221: hatched(shape, 0, c.bottom, c.middleX, c.top, spacing); break;
        case 222: hatched(shape, c.middleX, c.bottom, kCellWidth, c.top, spacing); break;
        case 223: hatched(shape, 0, c.middleY, kCellWidth, c.top, spacing); break;
        // Code 254 lies outside the range that the generator stretches to fill the cell, so this
        // square keeps its margins: x from 4 to 12 of 16, and y from 2.1 to 11.9 with x-height 14.
        case 254: hatched(shape, 4, face.xHeight * 0.15, 12, face.xHeight * 0.85, spacing); break;
        default: {  // the three shades, lighter to darker
            // With cap 21 the dots are 4, 3 or 2 units apart for codes 176, 177 and 178. Dot size
            // shrinks with the step too, so the darker shades come from more dots, not bigger
            // ones.
            const double step = (code == 176 ? 4.0 : code == 177 ? 3.0 : 2.0) * face.cap / 21;
            int row = 0;
            // Odd rows shift by half a step to stagger the dots. At step 4, even rows have dots at
            // x = 1, 5, 9, 13 and odd rows at 3, 7, 11, 15.
            for (double y = c.bottom + step / 2; y < c.top; y += step, ++row)
                for (double x = (row % 2) * step / 2 + step / 4; x < kCellWidth; x += step)
                    dot(shape, x, y, step / 3);
        }
    }
    return shape;
}

// --- Everything else -------------------------------------------------------

// A letter or sign of the face shrunk and raised, for superscripts and ordinals.
Shape small(char c, const Face& face, double dx, double dy) { return placed(face.glyph(c), 0.6, dx, dy); }

// Two glyphs side by side, the second moved left by `overlap` of its width.
Shape pair(const Shape& a, const Shape& b, double overlap) {
    // The second glyph's left edge goes to a.right less the overlap. Two glyphs 20 wide with
    // overlap 0.35 put the second at 13 past the first's left edge, for a total width of 33.
    Shape out = a;
    add(out, placed(b, 1, a.right - overlap * (b.right - b.left), 0));
    return out;
}

// Greek letters of code page 437 and the key of each in the Greek faces, which
// put the Greek alphabet in its own order on A to X (Gamma on C, Sigma on R).
struct GreekLetter {
    int code;
    char key;
};
// Codes 236 and 239 are absent because symbol() draws them from strokes.
constexpr GreekLetter kGreek[] = {{224, 'a'}, {225, 'b'}, {226, 'C'}, {227, 'p'}, {228, 'R'}, {229, 'r'},
                                  {230, 'l'}, {231, 's'}, {232, 'U'}, {233, 'H'}, {234, 'X'}, {235, 'd'},
                                  {237, 'u'}, {238, 'e'}};

Shape symbol(int code, const Face& face) {
    // Signs drawn from strokes take the advance of the face's o as their box, and those built on a
    // letter replace s and so take that letter's box.
    const double u = face.cap / 21, x = face.xHeight;
    const Shape& g = face.glyph('o');
    const double w = g.right - g.left;
    Shape s{0, w, {}};
    switch (code) {
        case 127:  // a house
            line(s, {{2 * u, 0}, {2 * u, 9 * u}, {w / 2, 15 * u}, {w - 2 * u, 9 * u}, {w - 2 * u, 0}, {2 * u, 0}});
            return s;
        case 145: return pair(face.glyph('a'), face.glyph('e'), 0.35);
        case 146: return pair(face.glyph('A'), face.glyph('E'), 0.45);
        case 155: s = face.glyph('c'); line(s, {{(s.left + s.right) / 2, -3 * u}, {(s.left + s.right) / 2, x + 3 * u}}); return s;
        case 156: s = face.glyph('L'); line(s, {{s.left + 2 * u, 10 * u}, {s.left + 10 * u, 10 * u}}); return s;
        case 157:
            s = face.glyph('Y');
            line(s, {{s.left + 4 * u, 8 * u}, {s.right - 4 * u, 8 * u}});
            line(s, {{s.left + 4 * u, 4 * u}, {s.right - 4 * u, 4 * u}});
            return s;
        case 158: return pair(face.glyph('P'), face.glyph('t'), 0.2);
        // The j starts two units left of the f, and add() moves the left edge out with it, so the
        // box covers both.
        case 159: s = face.glyph('f'); add(s, placed(face.glyph('j'), 1, s.left - 2 * u, 0)); return s;
        // At 0.6 size an a of x-height 14 is 8.4 tall, so raised by 9 it clears the underline at
        // 8.
        case 166: s = small('a', face, 0, 9 * u); line(s, {{s.left, 8 * u}, {s.right, 8 * u}}); return s;
        case 167: s = small('o', face, 0, 9 * u); line(s, {{s.left, 8 * u}, {s.right, 8 * u}}); return s;
        case 168: return turned(face.glyph('?'), face);
        case 169: line(s, {{2 * u, 4 * u}, {2 * u, 8 * u}, {w - 2 * u, 8 * u}}); return s;
        case 170: line(s, {{2 * u, 8 * u}, {w - 2 * u, 8 * u}, {w - 2 * u, 4 * u}}); return s;
        case 171: case 172: {
            // The right edge is read before add() widens it, so the denominator begins where the
            // numerator's box ends. With digits 20 wide, the boxes are 0 to 12 and 12 to 24, and
            // the slash then uses the widened edges, from 2 to 22.
            s = small('1', face, 0, 9 * u);
            add(s, small(code == 171 ? '2' : '4', face, s.right, 0));
            line(s, {{s.left + 2 * u, 0}, {s.right - 2 * u, face.cap}});
            return s;
        }
        case 173: return turned(face.glyph('!'), face);
        case 174: return pair(small('<', face, 0, 3 * u), small('<', face, 0, 3 * u), 0.5);
        case 175: return pair(small('>', face, 0, 3 * u), small('>', face, 0, 3 * u), 0.5);
        case 236:  // infinity: two rings side by side
            // The centres are two radii apart, so the rings touch at w / 2. The box is widened
            // afterwards and to the right, leaving the rings where they are.
            ring(s, w / 2 - 3 * u, x / 2, 3 * u);
            ring(s, w / 2 + 3 * u, x / 2, 3 * u);
            s.right = std::max(w, 14 * u);
            return s;
        case 239: line(s, {{2 * u, 0}, {2 * u, x - 3 * u}, {w / 2, x}, {w - 2 * u, x - 3 * u}, {w - 2 * u, 0}}); return s;
        case 240: s = face.glyph('='); line(s, {{s.left + 4 * u, 13 * u}, {s.right - 4 * u, 13 * u}}); return s;
        // The plus is raised three units to leave room for the bar on the baseline.
        case 241: s = placed(face.glyph('+'), 1, 0, 3 * u); line(s, {{s.left + 4 * u, 0}, {s.right - 4 * u, 0}}); return s;
        case 242: case 243:
            s = placed(face.glyph(code == 242 ? '>' : '<'), 1, 0, 3 * u);
            line(s, {{s.left + 4 * u, 0}, {s.right - 4 * u, 0}});
            return s;
        // The two integral halves share the stem position w / 2, and each runs straight to the end
        // away from its hook, so that 244 above 245 reads as one sign.
        case 244: line(s, {{w / 2, face.descender}, {w / 2, face.cap - 2 * u}, {w / 2 + 2 * u, face.cap}, {w / 2 + 4 * u, face.cap - u}}); return s;
        case 245: line(s, {{w / 2, face.cap}, {w / 2, face.descender + 2 * u}, {w / 2 - 2 * u, face.descender}, {w / 2 - 4 * u, face.descender + u}}); return s;
        case 246: s = face.glyph('-'); dot(s, (s.left + s.right) / 2, 13 * u, u); dot(s, (s.left + s.right) / 2, 5 * u, u); return s;
        case 247: s = placed(face.glyph('~'), 1, 0, 3 * u); add(s, placed(face.glyph('~'), 1, 0, -3 * u)); return s;
        case 248: ring(s, w / 2, face.cap - 3 * u, 3 * u); return s;
        case 249: dot(s, w / 2, x / 2, 2 * u); return s;
        case 250: dot(s, w / 2, x / 2, u); return s;
        case 251: line(s, {{u, 8 * u}, {4 * u, 0}, {w - u, face.cap}}); return s;
        case 252: return small('n', face, 0, 9 * u);
        case 253: return small('2', face, 0, 9 * u);
        case 255: return Shape{0, w, {}};  // no-break space
        // An empty shape makes the generator store a blank glyph that keeps its advance from the
        // metrics.
        default: return Shape{};
    }
}

}  // namespace

// The generator uses this for copied faces: letters found here keep their strokes unscaled, like
// the ASCII letters they come from, while other composed characters are fitted to the period
// width.
bool isAccentedLetter(int code) {
    return std::any_of(std::begin(kAccented), std::end(kAccented), [&](const Accented& a) { return a.code == code; });
}

Shape composeCp437(int code, const Face& face) {
    for (const Accented& a : kAccented)
        if (a.code == code) return accented(a, face);
    for (const BoxChar& b : kBoxChars)
        if (b.code == code) return boxChar(b, face);
    // The condition must stay this narrow, since block() draws a shade for any code it does not
    // name.
    if ((code >= 176 && code <= 178) || (code >= 219 && code <= 223) || code == 254) return block(code, face);
    // Greek glyphs are indexed from the space, so key 'C' (67) picks entry 35. Without a Greek
    // face these codes fall through to symbol(), which has no case for them and returns an empty
    // shape.
    for (const GreekLetter& g : kGreek)
        if (g.code == code && !face.greek.empty()) return face.greek[size_t(g.key - 32)];
    return symbol(code, face);
}

}  // namespace fontgen
