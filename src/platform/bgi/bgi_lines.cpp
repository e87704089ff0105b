// Line styles, thickness, write modes and the straight-line primitives.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/bgi/bgi_state.h"

namespace bgi {

namespace detail {

namespace {

void rasterLine(int64_t ax0, int64_t ay0, int64_t ax1, int64_t ay1, int colour, unsigned pattern,
                int writeMode, const ClipBox& box);

// A viewport-relative line moved by (ox, oy), in 64 bits so no argument overflows.
void drawLineOffset(int x0, int y0, int x1, int y1, int ox, int oy, int colour, unsigned pattern,
                    int writeMode) {
    const ClipBox box = clipBox();
    const int64_t dx = int64_t{box.originX} + ox, dy = int64_t{box.originY} + oy;
    rasterLine(x0 + dx, y0 + dy, x1 + dx, y1 + dy, colour, pattern, writeMode, box);
}

constexpr unsigned kStylePatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

// How far step i of a line has gone along the minor axis,
// floor((2 i dMinor + dMajor) / (2 dMajor)), and the remainder; 0 for a line
// of one point. In 128 bits when a line between far-away end points starts
// deep into its steps; the division of those is a call of its own, so lines
// of the screen's size stay in 64.
int64_t minorOffsetAt(int64_t i, int64_t dMinor, int64_t dMajor, int64_t* remainder) {
    const int64_t denominator = 2 * dMajor;
    if (denominator == 0) {
        *remainder = 0;
        return 0;
    }
    // The end points of a line drawn whole need no division.
    if (i == 0 || i == dMajor) {
        *remainder = dMajor;
        return i == 0 ? 0 : dMinor;
    }
    constexpr int64_t kSmall = int64_t{1} << 30;
    if (i < kSmall && dMinor < kSmall && dMajor < kSmall) {
        const int64_t numerator = 2 * i * dMinor + dMajor;
        *remainder = numerator % denominator;
        return numerator / denominator;
    }
    const __int128 numerator = __int128{2} * i * dMinor + dMajor;
    *remainder = static_cast<int64_t>(numerator % denominator);
    return static_cast<int64_t>(numerator / denominator);
}

// A solid line wholly inside the clip box, a pointer step at a time: what the
// general loop below draws for it, without its checks at every pixel.
void solidRun(uint8_t* pixel, int64_t pixels, int64_t majorStep, int64_t minorStep, int64_t remainder,
              int64_t increment, int64_t denominator, uint8_t colour) {
    for (;;) {
        *pixel = colour;
        if (--pixels == 0) return;  // no step past the last pixel
        pixel += majorStep;
        remainder += increment;
        if (remainder >= denominator) {
            remainder -= denominator;
            pixel += minorStep;
        }
    }
}

// Bresenham along the major axis. Pixel i of the line sits at
// minor = floor((2 i dMinor + dMajor) / (2 dMajor)), so a clipped line can start at
// any i and still land on exactly the pixels of the unclipped one.
void rasterLine(int64_t ax0, int64_t ay0, int64_t ax1, int64_t ay1, int colour, unsigned pattern,
                int writeMode, const ClipBox& box) {
    uint8_t* page = ega::pagePixels(ega::activePage());
    // Every line is drawn from its upper end point down, as the terminals draw it:
    // a step that falls half-way between two pixels goes the same way whichever
    // end the caller names first.
    if (ay1 < ay0) {
        std::swap(ax0, ax1);
        std::swap(ay0, ay1);
    }
    const int64_t dx = std::llabs(ax1 - ax0), dy = std::llabs(ay1 - ay0);
    const int sx = ax1 >= ax0 ? 1 : -1, sy = ay1 >= ay0 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t dMajor = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
    const int64_t major0 = xMajor ? ax0 : ay0, minor0 = xMajor ? ay0 : ax0;
    const int sMajor = xMajor ? sx : sy, sMinor = xMajor ? sy : sx;
    const int64_t lo = xMajor ? box.x0 : box.y0, hi = xMajor ? box.x1 : box.y1;

    // Steps whose major coordinate falls inside the box.
    int64_t iFirst, iLast;
    if (sMajor > 0) {
        iFirst = lo - major0;
        iLast = hi - major0;
    } else {
        iFirst = major0 - hi;
        iLast = major0 - lo;
    }
    if (iFirst < 0) iFirst = 0;
    if (iLast > dMajor) iLast = dMajor;
    if (iFirst > iLast) return;

    const int64_t denominator = 2 * dMajor;
    int64_t remainder = 0;
    int64_t minorOffset = minorOffsetAt(iFirst, dMinor, dMajor, &remainder);
    // The steps keep the major coordinate inside the box: only the minor one is
    // checked at each pixel.
    const int64_t minorLo = xMajor ? box.y0 : box.x0, minorHi = xMajor ? box.y1 : box.x1;
    if (pattern == 0xFFFF && writeMode != XOR_PUT && dMajor > 0) {
        // The minor coordinate only grows away from minor0: when the last step
        // stays inside the box as the first does, so do all between.
        int64_t unused = 0;
        const int64_t first = minor0 + sMinor * minorOffset;
        const int64_t last = minor0 + sMinor * minorOffsetAt(iLast, dMinor, dMajor, &unused);
        if (std::min(first, last) >= minorLo && std::max(first, last) <= minorHi) {
            const int64_t major = major0 + sMajor * iFirst;
            uint8_t* pixel = page + (xMajor ? first * ega::kWidth + major : major * ega::kWidth + first);
            solidRun(pixel, iLast - iFirst + 1, xMajor ? sMajor : sMajor * ega::kWidth,
                     xMajor ? sMinor * ega::kWidth : sMinor, remainder, 2 * dMinor, denominator,
                     static_cast<uint8_t>(colour & 15));
            ega::noteChange();
            return;
        }
    }
    bool drew = false;
    for (int64_t i = iFirst; i <= iLast; ++i) {
        if (pattern & (1u << (i & 15))) {
            const int64_t minor = minor0 + sMinor * minorOffset;
            if (minor >= minorLo && minor <= minorHi) {
                const int64_t major = major0 + sMajor * i;
                const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
                writeAbsolute(page, static_cast<int>(x), static_cast<int>(y), colour, writeMode);
                drew = true;
            }
        }
        // dMinor <= dMajor: the remainder passes the denominator at most once a step.
        remainder += 2 * dMinor;
        if (denominator && remainder >= denominator) {
            remainder -= denominator;
            ++minorOffset;
        }
    }
    if (drew) ega::noteChange();
}

}  // namespace

void drawPatternedLine(int x0, int y0, int x1, int y1, int colour, unsigned pattern, int writeMode) {
    drawLineOffset(x0, y0, x1, y1, 0, 0, colour, pattern, writeMode);
}

void drawSolidLine(int x0, int y0, int x1, int y1, int colour) {
    drawPatternedLine(x0, y0, x1, y1, colour, 0xFFFF, COPY_PUT);
}

// A thick line is three separate one-pixel lines: the centre line and one on each
// side across the major axis, each clipped (and, under XOR, toggling) on its own.
void drawLineWithThickness(int x0, int y0, int x1, int y1, int colour, unsigned pattern,
                           int thickness, int writeMode) {
    drawPatternedLine(x0, y0, x1, y1, colour, pattern, writeMode);
    if (thickness != THICK_WIDTH) return;
    const bool xMajor = std::llabs(int64_t{x1} - x0) >= std::llabs(int64_t{y1} - y0);
    const int ox = xMajor ? 0 : 1, oy = xMajor ? 1 : 0;
    drawLineOffset(x0, y0, x1, y1, -ox, -oy, colour, pattern, writeMode);
    drawLineOffset(x0, y0, x1, y1, ox, oy, colour, pattern, writeMode);
}

std::vector<Segment> polygonSegments(int numpoints, const int* polypoints, bool close) {
    std::vector<Segment> segments;
    if (numpoints < 2 || !polypoints) return segments;
    auto px = [polypoints](int i) { return polypoints[2 * i]; };
    auto py = [polypoints](int i) { return polypoints[2 * i + 1]; };
    int startIndex = 0;
    for (int i = 1; i < numpoints; ++i) {
        segments.push_back(Segment{px(i - 1), py(i - 1), px(i), py(i)});
        // A zero-length first segment does not close anything.
        const bool backAtStart = px(i) == px(startIndex) && py(i) == py(startIndex);
        if (backAtStart && i - startIndex >= 2 && i + 1 < numpoints) startIndex = ++i;
    }
    const int last = numpoints - 1;
    if (close && last > startIndex && (px(last) != px(startIndex) || py(last) != py(startIndex)))
        segments.push_back(Segment{px(last), py(last), px(startIndex), py(startIndex)});
    return segments;
}

}  // namespace detail

using detail::setError;
using detail::state;

namespace {

// A line in the current colour, style, thickness and write mode.
void styledLine(int x0, int y0, int x1, int y1) {
    const detail::State& s = state();
    detail::drawLineWithThickness(x0, y0, x1, y1, s.colour, s.linePattern, s.thickness, s.writeMode);
}

}  // namespace

// Only COPY and XOR exist for lines; other values fall to their low bit
// (AND -> XOR, OR and NOT -> COPY), as the period driver did.
void setwritemode(int mode) { state().writeMode = (mode & 1) ? XOR_PUT : COPY_PUT; }

int getwritemode() { return state().writeMode; }

void setlinestyle(int linestyle, unsigned upattern, int thickness) {
    if (linestyle < SOLID_LINE || linestyle > USERBIT_LINE ||
        (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
        setError(grError);
        return;
    }
    detail::State& s = state();
    s.lineStyle = linestyle;
    s.thickness = thickness;
    if (linestyle == USERBIT_LINE) {
        s.userLinePattern = upattern & 0xFFFF;
        s.linePattern = s.userLinePattern;
    } else {
        s.linePattern = detail::kStylePatterns[linestyle];
    }
}

void getlinesettings(linesettingstype* lineinfo) {
    if (!lineinfo) return;
    const detail::State& s = state();
    lineinfo->linestyle = s.lineStyle;
    lineinfo->upattern = s.linePattern;
    lineinfo->thickness = s.thickness;
}

void line(int x1, int y1, int x2, int y2) { styledLine(x1, y1, x2, y2); }

void lineto(int x, int y) {
    detail::State& s = state();
    styledLine(s.cpX, s.cpY, x, y);
    s.cpX = x;
    s.cpY = y;
}

void linerel(int dx, int dy) { lineto(state().cpX + dx, state().cpY + dy); }

void rectangle(int left, int top, int right, int bottom) {
    styledLine(left, top, right, top);
    styledLine(right, top, right, bottom);
    styledLine(right, bottom, left, bottom);
    styledLine(left, bottom, left, top);
}

void drawpoly(int numpoints, const int* polypoints) {
    for (const detail::Segment& g : detail::polygonSegments(numpoints, polypoints, false))
        styledLine(g.x0, g.y0, g.x1, g.y1);
}

}  // namespace bgi
