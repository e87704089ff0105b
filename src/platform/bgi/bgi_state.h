// Module state shared by the BGI drawing files (not part of the public API).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

namespace bgi::detail {

struct State {
    int maxX = ega::kWidth - 1;
    int maxY = ega::kHeight - 1;
    int driver = EGA;
    int mode = EGAHI;
    bool graphicsOn = false;
    int result = grOk;

    viewporttype viewport{0, 0, ega::kWidth - 1, ega::kHeight - 1, 1};
    int cpX = 0, cpY = 0;

    int colour = 15;
    int backgroundColour = 0;
    int writeMode = COPY_PUT;

    int lineStyle = SOLID_LINE;
    unsigned userLinePattern = 0xFFFF;
    unsigned linePattern = 0xFFFF;
    int thickness = NORM_WIDTH;

    int fillPattern = SOLID_FILL;
    int fillColour = 15;
    uint8_t userFill[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

    arccoordstype arc{0, 0, 0, 0, 0, 0};
};

State& state();
void setError(int code);

// The 8 rows of the current fill pattern (absolute y mod 8, bit 7 = absolute x mod 8 == 0).
const uint8_t* currentFillRows();

// Fills absolute row y from x0 to x1 (inclusive, already clipped) with the fill pattern.
void fillSpanAbsolute(int y, int x0, int x1);
// Fills a viewport-relative span, clipped to the clip box.
void fillSpan(int y, int x0, int x1);

// Sets one absolute pixel that is known to be on the page, in the given write mode.
inline void writeAbsolute(uint8_t* page, int x, int y, int colour, int writeMode) {
    uint8_t& p = page[y * ega::kWidth + x];
    if (writeMode == XOR_PUT)
        p = static_cast<uint8_t>((p ^ colour) & 15);
    else
        p = static_cast<uint8_t>(colour & 15);
}

inline bool inside(const ClipBox& box, int ax, int ay) {
    return ax >= box.x0 && ax <= box.x1 && ay >= box.y0 && ay <= box.y1;
}

// One-pixel line, both end points, styled by `pattern` (bit 0 = first pixel),
// viewport-relative, clipped.
void drawPatternedLine(int x0, int y0, int x1, int y1, int colour, unsigned pattern, int writeMode);
// A line of the current thickness: one line, or three one-pixel lines side by side.
void drawLineWithThickness(int x0, int y0, int x1, int y1, int colour, unsigned pattern,
                           int thickness, int writeMode);

struct Segment {
    int x0, y0, x1, y1;
};

// The segments a point list draws: consecutive points joined, except that after a
// segment that comes back to the start of the current figure the next one is skipped
// (several closed figures can share one list). `close` adds the segment that closes
// the last figure when it is open.
std::vector<Segment> polygonSegments(int numpoints, const int* polypoints, bool close);

// Fills the inside of closed viewport-relative segments (even-odd) with the fill
// pattern. A scan line y meets an edge when min(y0, y1) <= y < max(y0, y1); spans run
// between pairs of crossings, both ends included. No outline.
void fillSegments(const std::vector<Segment>& segments);

}  // namespace bgi::detail
