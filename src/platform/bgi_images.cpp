// Images in the 16-colour BGI layout: width - 1 and height - 1 as little-endian words,
// then per scan line four plane rows (intensity, red, green, blue; leftmost pixel in
// bit 7), then a trailing word.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/bgi_state.h"

namespace bgi {

using detail::setError;
using detail::state;

namespace {

constexpr int kHeaderBytes = 4;
constexpr int kTrailerBytes = 2;
constexpr int kPlaneBits[4] = {3, 2, 1, 0};  // intensity, red, green, blue

int64_t planeRowBytes(int64_t width) { return (width + 7) / 8; }

int64_t imageBytes(int64_t width, int64_t height) {
    return kHeaderBytes + 4 * planeRowBytes(width) * height + kTrailerBytes;
}

unsigned readWord(const uint8_t* p) { return p[0] | (p[1] << 8); }

void writeWord(uint8_t* p, unsigned value) {
    p[0] = static_cast<uint8_t>(value & 0xFF);
    p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

uint8_t combine(uint8_t destination, uint8_t source, int op) {
    switch (op) {
        case XOR_PUT: return destination ^ source;
        case OR_PUT: return destination | source;
        case AND_PUT: return destination & source;
        case NOT_PUT: return ~source & 15;
        default: return source;
    }
}

void drawImage(int left, int top, const uint8_t* bytes, int op, uint64_t bufferSize) {
    if (op < COPY_PUT || op > NOT_PUT) {
        setError(grError);
        return;
    }
    if (!bytes || bufferSize < kHeaderBytes) return;
    const int64_t width = int64_t{readWord(bytes)} + 1, height = int64_t{readWord(bytes + 2)} + 1;
    const int64_t rowBytes = planeRowBytes(width);
    const int64_t lineBytes = 4 * rowBytes;
    // Only whole scan lines that lie inside the buffer are drawn.
    const int64_t linesInBuffer = static_cast<int64_t>((bufferSize - kHeaderBytes) / lineBytes);
    const int64_t lines = std::min(height, linesInBuffer);

    // Not clipped to the viewport, only to the screen.
    const detail::ClipBox box = detail::clipBox();
    const int64_t ax0 = int64_t{left} + box.originX, ay0 = int64_t{top} + box.originY;
    const int64_t maxX = state().maxX, maxY = state().maxY;
    const int64_t firstX = std::max<int64_t>(0, -ax0), lastX = std::min(width - 1, maxX - ax0);
    uint8_t* page = ega::pagePixels(ega::activePage());
    for (int64_t row = std::max<int64_t>(0, -ay0); row < lines && ay0 + row <= maxY; ++row) {
        const uint8_t* planes = bytes + kHeaderBytes + row * lineBytes;
        const int64_t rowStart = (ay0 + row) * ega::kWidth + ax0;
        for (int64_t col = firstX; col <= lastX; ++col) {
            const uint8_t mask = static_cast<uint8_t>(0x80 >> (col & 7));
            uint8_t value = 0;
            for (int p = 0; p < 4; ++p)
                if (planes[p * rowBytes + (col >> 3)] & mask) value |= 1 << kPlaneBits[p];
            uint8_t& pixel = page[rowStart + col];
            pixel = combine(pixel, value, op);
        }
    }
    ega::noteChange();
}

}  // namespace

// Images of 64 KB or more do not exist in this format; their size reads 0xFFFF.
unsigned imagesize(int left, int top, int right, int bottom) {
    const int64_t width = std::llabs(int64_t{right} - left) + 1;
    const int64_t height = std::llabs(int64_t{bottom} - top) + 1;
    const int64_t bytes = imageBytes(width, height);
    return bytes >= 0x10000 ? 0xFFFF : static_cast<unsigned>(bytes);
}

// Viewport-relative, not clipped to the viewport; pixels off the screen read as 0.
// An image that would not fit in 64 KB is refused, since no buffer sized by
// imagesize could hold it.
void getimage(int left, int top, int right, int bottom, void* bitmap) {
    if (!bitmap) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int64_t width = int64_t{right} - left + 1, height = int64_t{bottom} - top + 1;
    if (imageBytes(width, height) >= 0x10000) {
        setError(grError);
        return;
    }
    auto* bytes = static_cast<uint8_t*>(bitmap);
    const int64_t rowBytes = planeRowBytes(width);
    writeWord(bytes, static_cast<unsigned>(width - 1));
    writeWord(bytes + 2, static_cast<unsigned>(height - 1));
    std::memset(bytes + kHeaderBytes, 0, 4 * rowBytes * height + kTrailerBytes);
    const detail::ClipBox box = detail::clipBox();
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    const int64_t maxX = state().maxX, maxY = state().maxY;
    for (int64_t row = 0; row < height; ++row) {
        const int64_t ay = int64_t{top} + box.originY + row;
        if (ay < 0 || ay > maxY) continue;
        uint8_t* planes = bytes + kHeaderBytes + row * 4 * rowBytes;
        for (int64_t col = 0; col < width; ++col) {
            const int64_t ax = int64_t{left} + box.originX + col;
            if (ax < 0 || ax > maxX) continue;
            const uint8_t value = page[ay * ega::kWidth + ax];
            const uint8_t mask = static_cast<uint8_t>(0x80 >> (col & 7));
            for (int p = 0; p < 4; ++p)
                if (value & (1 << kPlaneBits[p])) planes[p * rowBytes + (col >> 3)] |= mask;
        }
    }
}

void putimage(int left, int top, const void* bitmap, int op) {
    if (!bitmap) return;
    const auto* bytes = static_cast<const uint8_t*>(bitmap);
    const int64_t width = int64_t{readWord(bytes)} + 1, height = int64_t{readWord(bytes + 2)} + 1;
    drawImage(left, top, bytes, op, static_cast<uint64_t>(kHeaderBytes + 4 * planeRowBytes(width) * height));
}

void putimage(int left, int top, const void* bitmap, int op, unsigned long bufferSize) {
    drawImage(left, top, static_cast<const uint8_t*>(bitmap), op, bufferSize);
}

}  // namespace bgi
