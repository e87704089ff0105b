// Fill patterns, bars, polygon fill and flood fill.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/bgi/bgi_state.h"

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

const uint8_t* currentFillRows() {
    const State& s = state();
    return s.fillPattern == USER_FILL ? s.userFill : kFillPatterns[s.fillPattern];
}

// Fills are opaque: 1 bits take the fill colour, 0 bits the background (value 0).
// A whole screen row of each pattern row is kept ready, so a span is one copy.
void fillSpanAbsolute(int y, int x0, int x1) {
    if (x0 > x1) return;
    const uint8_t bits = currentFillRows()[y & 7];
    uint8_t* row = ega::pagePixels(ega::activePage()) + y * ega::kWidth;
    const uint8_t colour = static_cast<uint8_t>(state().fillColour);
    if (bits == 0xFF || bits == 0x00) {
        std::memset(row + x0, bits ? colour : 0, x1 - x0 + 1);
        return;
    }
    static uint8_t readyRows[8][ega::kWidth];
    static int readyKeys[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    const int key = bits << 4 | colour;
    uint8_t* ready = readyRows[y & 7];
    if (readyKeys[y & 7] != key) {
        uint8_t unit[8];
        for (int k = 0; k < 8; ++k) unit[k] = (bits & (0x80 >> k)) ? colour : 0;
        static_assert(ega::kWidth % 8 == 0);
        for (int x = 0; x < ega::kWidth; x += 8) std::memcpy(ready + x, unit, 8);
        readyKeys[y & 7] = key;
    }
    std::memcpy(row + x0, ready + x0, x1 - x0 + 1);
}

void fillSpan(int y, int x0, int x1) {
    const ClipBox box = clipBox();
    const int ay = y + box.originY;
    if (ay < box.y0 || ay > box.y1) return;
    const int ax0 = std::max(x0 + box.originX, box.x0), ax1 = std::min(x1 + box.originX, box.x1);
    fillSpanAbsolute(ay, ax0, ax1);
}

void fillSegments(const std::vector<Segment>& segments) {
    if (segments.empty()) return;
    const ClipBox box = clipBox();
    int64_t yMin = INT64_MAX, yMax = INT64_MIN;
    for (const Segment& g : segments) {
        yMin = std::min<int64_t>(yMin, std::min(g.y0, g.y1));
        yMax = std::max<int64_t>(yMax, std::max(g.y0, g.y1));
    }
    // Only the rows inside the clip box matter.
    yMin = std::max<int64_t>(yMin, int64_t{box.y0} - box.originY);
    yMax = std::min<int64_t>(yMax, int64_t{box.y1} - box.originY);
    // A row meets the edges with top <= y < bottom: they are taken in order
    // of their tops and let go below their bottoms.
    struct Edge {
        int64_t top, bottom;
        const Segment* segment;
    };
    std::vector<Edge> edges;
    for (const Segment& g : segments) {
        const int64_t top = std::min(g.y0, g.y1), bottom = std::max(g.y0, g.y1);
        if (top < bottom) edges.push_back(Edge{top, bottom, &g});
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    std::vector<const Edge*> active;
    size_t nextEdge = 0;
    std::vector<int64_t> crossings;
    for (int64_t y = yMin; y <= yMax; ++y) {
        while (nextEdge < edges.size() && edges[nextEdge].top <= y) active.push_back(&edges[nextEdge++]);
        std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
        crossings.clear();
        for (const Edge* e : active) {
            const Segment& g = *e->segment;
            // Truncated towards zero, as the integer division of the period code.
            const int64_t x = g.x0 + (y - g.y0) * (int64_t{g.x1} - g.x0) / (int64_t{g.y1} - g.y0);
            crossings.push_back(x);
        }
        std::sort(crossings.begin(), crossings.end());
        const int ay = static_cast<int>(y + box.originY);
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int64_t ax0 = std::max<int64_t>(crossings[k] + box.originX, box.x0);
            const int64_t ax1 = std::min<int64_t>(crossings[k + 1] + box.originX, box.x1);
            if (ax0 <= ax1) fillSpanAbsolute(ay, static_cast<int>(ax0), static_cast<int>(ax1));
        }
    }
    ega::noteChange();
}

}  // namespace detail

using detail::setError;
using detail::state;

void setfillstyle(int pattern, int color) {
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
    if (pattern) std::memcpy(pattern, state().userFill, 8);
}

void getfillrows(unsigned char* rows) {
    if (rows) std::memcpy(rows, detail::currentFillRows(), 8);
}

void bar(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const detail::ClipBox box = detail::clipBox();
    const int64_t ax0 = std::max<int64_t>(int64_t{left} + box.originX, box.x0);
    const int64_t ax1 = std::min<int64_t>(int64_t{right} + box.originX, box.x1);
    const int64_t ay0 = std::max<int64_t>(int64_t{top} + box.originY, box.y0);
    const int64_t ay1 = std::min<int64_t>(int64_t{bottom} + box.originY, box.y1);
    if (ax0 > ax1 || ay0 > ay1) return;
    for (int64_t y = ay0; y <= ay1; ++y)
        detail::fillSpanAbsolute(static_cast<int>(y), static_cast<int>(ax0), static_cast<int>(ax1));
    ega::noteChange();
}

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

void fillpoly(int numpoints, const int* polypoints) {
    const std::vector<detail::Segment> segments = detail::polygonSegments(numpoints, polypoints, true);
    detail::fillSegments(segments);
    const detail::State& s = state();
    for (const detail::Segment& g : segments)
        detail::drawLineWithThickness(g.x0, g.y0, g.x1, g.y1, s.colour, s.linePattern, s.thickness,
                                      s.writeMode);
}

namespace {

// Pixels already reached by a flood fill (one byte per page pixel): a pixel
// holds the number of the fill that reached it, so a new fill need not clear
// them all, only every 255th.
struct FloodMarks {
    std::vector<uint8_t> marks = std::vector<uint8_t>(ega::kPageBytes);
    uint8_t fill = 0;

    // The number of a new fill, no pixel marked with it.
    uint8_t nextFill() {
        if (++fill == 0) {
            std::fill(marks.begin(), marks.end(), 0);
            fill = 1;
        }
        return fill;
    }
};

FloodMarks& floodMarks() {
    static FloodMarks marks;
    return marks;
}

// Eight pixels at a time, as fills cross large even areas: a byte of a word
// is 0x80 where its pixel is open, 0 elsewhere.
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// 0x80 in each byte of `word` that is zero, exactly (no borrow between bytes).
uint64_t zeroBytes(uint64_t word) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    return ~(((word & low7) + low7) | word | low7);
}

class FloodArea {
public:
    FloodArea(const uint8_t* page, const uint8_t* marks, uint8_t fill, int border)
        : page_(page),
          marks_(marks),
          fill_(fill),
          fills_(kOnes * fill),
          border_(static_cast<uint8_t>(border)),
          borders_(kOnes * border_) {}

    // The fill may enter pixel i: not reached yet and not the border colour.
    bool open(int i) const { return marks_[i] != fill_ && page_[i] != border_; }
    // Pixels i .. i + 7.
    uint64_t openWord(int i) const {
        uint64_t marks, pixels;
        std::memcpy(&marks, marks_ + i, 8);
        std::memcpy(&pixels, page_ + i, 8);
        return ~zeroBytes(marks ^ fills_) & ~zeroBytes(pixels ^ borders_) & kHighBits;
    }

private:
    static constexpr uint64_t kOnes = 0x0101010101010101ull;
    const uint8_t* page_;
    const uint8_t* marks_;
    uint8_t fill_;
    uint64_t fills_;
    uint8_t border_;
    uint64_t borders_;
};

}  // namespace

// Scan-line flood fill over the 4-connected region of pixels that are not `border`.
// Seeds wait on an explicit stack that grows as needed, so any region completes.
void floodfill(int x, int y, int border) {
    const detail::ClipBox box = detail::clipBox();
    const int64_t seedX = int64_t{x} + box.originX, seedY = int64_t{y} + box.originY;
    if (seedX < box.x0 || seedX > box.x1 || seedY < box.y0 || seedY > box.y1) return;
    border &= 15;
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    if (page[seedY * ega::kWidth + seedX] == border) return;

    FloodMarks& flood = floodMarks();
    const uint8_t fill = flood.nextFill();
    std::vector<uint8_t>& marks = flood.marks;
    const FloodArea area(page, marks.data(), fill, border);
    // A seed knows the span it was found from (the row `dir` away): that span
    // is filled already, so the scan back towards it skips it.
    struct Seed {
        int x, y, dir, parentLeft, parentRight;
    };
    std::vector<Seed> stack;
    // A one-pixel opening in the clip area's first or last column is not passed:
    // the library's scan for the next row's runs does not look there.
    auto edgeOpening = [&](int row, int ax) {
        return ax == box.x1 || (ax == box.x0 && !(ax < box.x1 && area.open(row + ax + 1)));
    };
    // Pushes a seed where each run of open pixels of row y, from x0 to x1, starts.
    auto seedRuns = [&](int y, int x0, int x1, Seed found) {
        const int row = y * ega::kWidth;
        bool inRun = false;
        auto next = [&](int ax, bool open) {
            if (open && !inRun && !edgeOpening(row, ax)) {
                found.x = ax;
                stack.push_back(found);
            }
            inRun = open;
        };
        for (int ax = x0; ax <= x1;) {
            if (ax + 7 <= x1) {
                const uint64_t word = area.openWord(row + ax);
                if (word == kHighBits || word == 0) {
                    next(ax, word != 0);
                    ax += 8;
                    continue;
                }
            }
            next(ax, area.open(row + ax));
            ++ax;
        }
    };
    stack.push_back(Seed{static_cast<int>(seedX), static_cast<int>(seedY), 0, 0, -1});
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        const int row = seed.y * ega::kWidth;
        if (!area.open(row + seed.x)) continue;
        int left = seed.x, right = seed.x;
        while (left - 8 >= box.x0 && area.openWord(row + left - 8) == kHighBits) left -= 8;
        while (left > box.x0 && area.open(row + left - 1)) --left;
        while (right + 8 <= box.x1 && area.openWord(row + right + 1) == kHighBits) right += 8;
        while (right < box.x1 && area.open(row + right + 1)) ++right;
        std::memset(&marks[row + left], fill, right - left + 1);
        detail::fillSpanAbsolute(seed.y, left, right);
        for (int dir : {-1, 1}) {
            const int ny = seed.y + dir;
            if (ny < box.y0 || ny > box.y1) continue;
            const Seed found{0, ny, dir, left, right};
            if (dir == -seed.dir) {
                seedRuns(ny, left, std::min(right, seed.parentLeft - 1), found);
                seedRuns(ny, std::max(left, seed.parentRight + 1), right, found);
            } else {
                seedRuns(ny, left, right, found);
            }
        }
    }
    ega::noteChange();
}

}  // namespace bgi
