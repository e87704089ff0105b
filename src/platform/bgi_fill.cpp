// Fill patterns, bars, polygon fill and flood fill.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/bgi_state.h"

namespace bgi {

namespace detail {

namespace {

// Byte k is the row where absolute y mod 8 == k; bit 7 is absolute x mod 8 == 0.
constexpr uint8_t kFillPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EMPTY_FILL
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SOLID_FILL
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LINE_FILL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // SLASH_FILL
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // BKSLASH_FILL
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // LTBKSLASH_FILL
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HATCH_FILL
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHATCH_FILL
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CLOSE_DOT_FILL
};

}  // namespace

// The table is indexed without a check: setfillstyle lets through only its indices and USER_FILL,
// which is answered from userFill instead.
const uint8_t* currentFillRows() {
    const State& s = state();
    return s.fillPattern == USER_FILL ? s.userFill : kFillPatterns[s.fillPattern];
}

// Fills are opaque: 1 bits take the fill colour, 0 bits the background (value 0).
// A whole screen row of each pattern row is kept ready, so a span is one copy.
void fillSpanAbsolute(int y, int x0, int x1) {
    // Coordinates are absolute and both ends are inclusive. Nothing is clipped here, so callers
    // clip first; a span that clipping has emptied arrives with x0 > x1 and draws nothing. Callers
    // also report the change to the page.
    if (x0 > x1) return;
    // The pattern is anchored to the screen, not to the shape, so neighbouring fills join without
    // a seam: y = 10 uses row 2 wherever the shape begins.
    const uint8_t bits = currentFillRows()[y & 7];
    uint8_t* row = ega::pagePixels(ega::activePage()) + y * ega::kWidth;
    const uint8_t colour = static_cast<uint8_t>(state().fillColour);
    if (bits == 0xFF || bits == 0x00) {
        std::memset(row + x0, bits ? colour : 0, x1 - x0 + 1);
        return;
    }
    static uint8_t readyRows[8][ega::kWidth];
    static int readyKeys[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // The colour is below 16 and fits the low four bits, so each pair of row bits and colour has
    // its own key: bits 0xCC with colour 5 give 0xCC5. The initial -1 matches no key, which forces
    // the first build.
    const int key = bits << 4 | colour;
    uint8_t* ready = readyRows[y & 7];
    if (readyKeys[y & 7] != key) {
        for (int x = 0; x < ega::kWidth; ++x) ready[x] = (bits & (0x80 >> (x & 7))) ? colour : 0;
        readyKeys[y & 7] = key;
    }
    // Source and destination use the same x0, which keeps the pattern in step with absolute x.
    std::memcpy(row + x0, ready + x0, x1 - x0 + 1);
}

// Takes viewport-relative coordinates, moves them to absolute ones and clips them. It does not
// call noteChange itself.
void fillSpan(int y, int x0, int x1) {
    const ClipBox box = clipBox();
    const int ay = y + box.originY;
    if (ay < box.top || ay > box.bottom) return;
    const int ax0 = std::max(x0 + box.originX, box.left), ax1 = std::min(x1 + box.originX, box.right);
    fillSpanAbsolute(ay, ax0, ax1);
}

// Even-odd scan conversion: for each row, collect where the segments cross it, sort the crossings
// and fill between pairs. Segments are viewport-relative and may come in any order.
void fillSegments(const std::vector<Segment>& segments) {
    if (segments.empty()) return;
    const ClipBox box = clipBox();
    int64_t yMin = INT64_MAX, yMax = INT64_MIN;
    for (const Segment& g : segments) {
        yMin = std::min<int64_t>(yMin, std::min(g.y0, g.y1));
        yMax = std::max<int64_t>(yMax, std::max(g.y0, g.y1));
    }
    // Only the rows inside the clip box matter.
    yMin = std::max<int64_t>(yMin, int64_t{box.top} - box.originY);
    yMax = std::min<int64_t>(yMax, int64_t{box.bottom} - box.originY);
    std::vector<int64_t> crossings;
    for (int64_t y = yMin; y <= yMax; ++y) {
        crossings.clear();
        for (const Segment& g : segments) {
            const int64_t top = std::min(g.y0, g.y1), bottom = std::max(g.y0, g.y1);
            // The lower end is excluded, so a vertex at y = 5 joining edges 0..5 and 5..10 counts
            // once, for the second edge. Horizontal edges never pass, which also keeps the
            // division below from dividing by zero.
            if (y < top || y >= bottom) continue;
            // Truncated towards zero, as the integer division of the period code.
            const int64_t x = g.x0 + (y - g.y0) * (int64_t{g.x1} - g.x0) / (int64_t{g.y1} - g.y0);
            // For an edge from (0, 0) to (10, 4), row 1 gives 10 / 4 = 2; its mirror image to
            // (-10, 4) gives -2.
            crossings.push_back(x);
        }
        std::sort(crossings.begin(), crossings.end());
        const int ay = static_cast<int>(y + box.originY);
        // Crossings 2, 5, 9, 12 fill 2..5 and 9..12 and leave the gap between them as a hole.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int64_t ax0 = std::max<int64_t>(crossings[k] + box.originX, box.left);
            const int64_t ax1 = std::min<int64_t>(crossings[k + 1] + box.originX, box.right);
            // Testing before the casts means only values inside the clip box are narrowed to int.
            if (ax0 <= ax1) fillSpanAbsolute(ay, static_cast<int>(ax0), static_cast<int>(ax1));
        }
    }
    ega::noteChange();
}

}  // namespace detail

using detail::setError;
using detail::state;

void setfillstyle(int pattern, int color) {
    // Everything is checked before anything is stored, so a refused call leaves the previous fill
    // style in force.
    if (pattern < EMPTY_FILL || pattern > USER_FILL || color < 0 || color > 15) {
        setError(grError);
        return;
    }
    // USER_FILL here brings back the pattern last given to setfillpattern, so a
    // program can change the colour of its own pattern.
    state().fillPattern = pattern;
    state().fillColour = color;
}

void setfillpattern(const char* upattern, int color) {
    if (!upattern || color < 0 || color > 15) {
        setError(grError);
        return;
    }
    // Exactly eight bytes are copied, zeros included, since this is a bitmap and not a string. The
    // caller's buffer is not needed afterwards.
    std::memcpy(state().userFill, upattern, 8);
    state().fillPattern = USER_FILL;
    state().fillColour = color;
}

void getfillsettings(fillsettingstype* fillinfo) {
    if (!fillinfo) return;
    fillinfo->pattern = state().fillPattern;
    fillinfo->color = state().fillColour;
}

void getfillpattern(char* pattern) {
    // Gives the stored user pattern even while a predefined one is active; the buffer needs room
    // for eight bytes.
    if (pattern) std::memcpy(pattern, state().userFill, 8);
}

void bar(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const detail::ClipBox box = detail::clipBox();
    // The sums are made in 64 bits so that extreme coordinates cannot overflow before they are
    // clipped.
    const int64_t ax0 = std::max<int64_t>(int64_t{left} + box.originX, box.left);
    const int64_t ax1 = std::min<int64_t>(int64_t{right} + box.originX, box.right);
    const int64_t ay0 = std::max<int64_t>(int64_t{top} + box.originY, box.top);
    const int64_t ay1 = std::min<int64_t>(int64_t{bottom} + box.originY, box.bottom);
    if (ax0 > ax1 || ay0 > ay1) return;
    for (int64_t y = ay0; y <= ay1; ++y)
        detail::fillSpanAbsolute(static_cast<int>(y), static_cast<int>(ax0), static_cast<int>(ax1));
    ega::noteChange();
}

// The front face is filled first so that its outline lands on top. Without topflag the side keeps
// only its vertical and lower slanted edges: right = 50, top = 20, depth = 10 puts the vertical at
// x = 60, starting at y = 10.
void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
    bar(left, top, right, bottom);
    rectangle(left, top, right, bottom);
    if (topflag) {
        line(left, top, left + depth, top - depth);
        line(left + depth, top - depth, right + depth, top - depth);
        line(right + depth, top - depth, right, top);
    }
    if (depth != 0) {
        line(right + depth, top - depth, right + depth, bottom - depth);
        line(right + depth, bottom - depth, right, bottom);
    }
}

}  // namespace bgi

namespace bgi {

// The outline is drawn after the fill, from the same segments, and so covers the lowest row, which
// fillSegments leaves out.
void fillpoly(int numpoints, const int* polypoints) {
    const std::vector<detail::Segment> segments = detail::polygonSegments(numpoints, polypoints, true);
    detail::fillSegments(segments);
    const detail::State& s = state();
    for (const detail::Segment& g : segments)
        detail::drawLineWithThickness(g.x0, g.y0, g.x1, g.y1, s.colour, s.linePattern, s.thickness,
                                      s.writeMode);
}

namespace {

// Pixels already reached by the current flood fill (one byte per page pixel).
std::vector<uint8_t>& floodMarks() {
    static std::vector<uint8_t> marks(ega::kPageBytes);
    return marks;
}

}  // namespace

// Scan-line flood fill over the 4-connected region of pixels that are not `border`.
// Seeds wait on an explicit stack that grows as needed, so any region completes.
void floodfill(int x, int y, int border) {
    const detail::ClipBox box = detail::clipBox();
    const int64_t seedX = int64_t{x} + box.originX, seedY = int64_t{y} + box.originY;
    if (seedX < box.left || seedX > box.right || seedY < box.top || seedY > box.bottom) return;
    // Only the low four bits count, so 17 means colour 1.
    border &= 15;
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    if (page[seedY * ega::kWidth + seedX] == border) return;

    std::vector<uint8_t>& marks = floodMarks();
    // The buffer is kept between calls, so marks from an earlier fill must be cleared or they
    // would block this one.
    std::fill(marks.begin(), marks.end(), 0);
    // Marks are needed besides the colour: a pattern paints pixels in the fill colour or 0, and
    // neither need be the border, so a painted pixel could look unfilled and be visited forever.
    // There is no bounds check; callers test the clip box first.
    auto open = [&](int ax, int ay) {
        const int i = ay * ega::kWidth + ax;
        return !marks[i] && page[i] != border;
    };
    struct Seed {
        int x, y;
    };
    std::vector<Seed> stack;
    stack.push_back(Seed{static_cast<int>(seedX), static_cast<int>(seedY)});
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        // Another run may have covered this seed while it waited on the stack.
        if (!open(seed.x, seed.y)) continue;
        int left = seed.x, right = seed.x;
        while (left > box.left && open(left - 1, seed.y)) --left;
        while (right < box.right && open(right + 1, seed.y)) ++right;
        std::memset(&marks[seed.y * ega::kWidth + left], 1, right - left + 1);
        detail::fillSpanAbsolute(seed.y, left, right);
        // Each open stretch above or below the run gets one seed, at its left end: with a run of
        // 10..14 and 12 closed in the next row, seeds go to 10 and 13. Popping a seed widens it
        // both ways, so the stretch may reach past this run.
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < box.top || ny > box.bottom) continue;
            bool inRun = false;
            for (int ax = left; ax <= right; ++ax) {
                const bool o = open(ax, ny);
                if (o && !inRun) stack.push_back(Seed{ax, ny});
                inRun = o;
            }
        }
    }
    ega::noteChange();
}

}  // namespace bgi
