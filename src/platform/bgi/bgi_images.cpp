// Images in the 16-colour BGI layout: width - 1 and height - 1 as little-endian words,
// then per scan line four plane rows (intensity, red, green, blue; leftmost pixel in
// bit 7), then a trailing word.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/bgi/bgi_state.h"

namespace bgi {

using detail::setError;
using detail::state;

namespace {

constexpr int kHeaderBytes = 4;
constexpr int kTrailerBytes = 2;
constexpr int kPlaneBits[4] = {3, 2, 1, 0};  // intensity, red, green, blue

int64_t planeRowBytes(int64_t width) { return (width + 7) / 8; }

// The images reach the rows below the screen that the adapter's memory holds.
int64_t lastMemoryRow() { return ega::memoryRows(ega::activePage()) - 1; }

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

// Bit 7 - k of a plane byte moved to bit 0 of byte k: one plane of eight pixels.
constexpr std::array<uint64_t, 256> kSpreadBits = [] {
    std::array<uint64_t, 256> table{};
    for (int value = 0; value < 256; ++value)
        for (int k = 0; k < 8; ++k)
            if (value & (0x80 >> k)) table[value] |= uint64_t{1} << (8 * k);
    return table;
}();

// Eight pixels of a page row as one word, pixel k in byte k.
static_assert(std::endian::native == std::endian::little);
uint64_t loadEight(const uint8_t* pixels) {
    uint64_t colours;
    std::memcpy(&colours, pixels, sizeof colours);
    return colours;
}

// The colour numbers of the eight pixels whose plane bytes start at `planes`.
uint64_t unpackPlaneBytes(const uint8_t* planes, int64_t rowBytes) {
    uint64_t colours = 0;
    for (int p = 0; p < 4; ++p) colours |= kSpreadBits[planes[p * rowBytes]] << kPlaneBits[p];
    return colours;
}

// Bit `bit` of each of eight colour numbers (pixel k in byte k of `colours`) as
// one plane byte, leftmost pixel in bit 7. The multiply moves byte k's bit to
// bit 63 - k; no two products overlap, so nothing carries.
uint8_t packPlaneByte(uint64_t colours, int bit) {
    return static_cast<uint8_t>((((colours >> bit) & 0x0101010101010101ULL) * 0x8040201008040201ULL) >> 56);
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

    // Not clipped to the viewport, only to the screen's width and the memory's rows.
    const detail::ClipBox box = detail::clipBox();
    const int64_t ax0 = int64_t{left} + box.originX, ay0 = int64_t{top} + box.originY;
    const int64_t maxX = state().maxX, maxY = lastMemoryRow();
    const int64_t firstX = std::max<int64_t>(0, -ax0), lastX = std::min(width - 1, maxX - ax0);
    uint8_t* page = ega::pagePixels(ega::activePage());
    for (int64_t row = std::max<int64_t>(0, -ay0); row < lines && ay0 + row <= maxY; ++row) {
        const uint8_t* planes = bytes + kHeaderBytes + row * lineBytes;
        uint8_t* line = page + (ay0 + row) * ega::kWidth;
        for (int64_t col = firstX; col <= lastX;) {
            const uint64_t colours = unpackPlaneBytes(planes + (col >> 3), rowBytes);
            const int64_t end = std::min(lastX, col | 7);
            if (op == COPY_PUT && end - col == 7) {
                std::memcpy(line + (ax0 + col), &colours, sizeof colours);
                col = end + 1;
                continue;
            }
            for (; col <= end; ++col) {
                const auto colour = static_cast<uint8_t>(colours >> (8 * (col & 7)));
                line[ax0 + col] = combine(line[ax0 + col], colour, op);
            }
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

namespace {

// The pixels from first to last, counted in 64 bits: the corners may be any ints.
int64_t extent(int first, int last) { return int64_t{last} - first + 1; }

// The rectangle of an image, corners in either order; none (grError) when the
// image would not fit in 64 KB, since no buffer sized by imagesize could hold it.
std::optional<Rect> imageArea(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const Rect area{left, top, right, bottom};
    if (imageBytes(extent(left, right), extent(top, bottom)) < 0x10000) return area;
    setError(grError);
    return std::nullopt;
}

}  // namespace

// Viewport-relative, not clipped to the viewport; pixels beside the screen or
// past the memory read as 0.
void getimage(int left, int top, int right, int bottom, void* bitmap) {
    if (!bitmap) return;
    const std::optional<Rect> area = imageArea(left, top, right, bottom);
    if (!area) return;
    const int64_t width = extent(area->x0, area->x1), height = extent(area->y0, area->y1);
    left = area->x0;
    top = area->y0;
    auto* bytes = static_cast<uint8_t*>(bitmap);
    const int64_t rowBytes = planeRowBytes(width);
    writeWord(bytes, static_cast<unsigned>(width - 1));
    writeWord(bytes + 2, static_cast<unsigned>(height - 1));
    std::memset(bytes + kHeaderBytes, 0, 4 * rowBytes * height + kTrailerBytes);
    const detail::ClipBox box = detail::clipBox();
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    const int64_t maxX = state().maxX, maxY = lastMemoryRow();
    const int64_t ax0 = int64_t{left} + box.originX;
    const int64_t firstX = std::max<int64_t>(0, -ax0), lastX = std::min(width - 1, maxX - ax0);
    for (int64_t row = 0; row < height; ++row) {
        const int64_t ay = int64_t{top} + box.originY + row;
        if (ay < 0 || ay > maxY) continue;
        uint8_t* planes = bytes + kHeaderBytes + row * 4 * rowBytes;
        const uint8_t* line = page + ay * ega::kWidth;
        for (int64_t col = firstX; col <= lastX;) {
            // Eight pixels at a time; those off the screen or past the width read as 0.
            const int64_t end = std::min(lastX, col | 7);
            uint64_t colours = 0;
            if (end - col == 7) {
                colours = loadEight(line + (ax0 + col));
            } else {
                uint8_t pixels[8] = {};
                std::memcpy(pixels + (col & 7), line + (ax0 + col), static_cast<size_t>(end - col + 1));
                colours = loadEight(pixels);
            }
            for (int p = 0; p < 4; ++p)
                planes[p * rowBytes + (col >> 3)] = packPlaneByte(colours, kPlaneBits[p]);
            col = end + 1;
        }
    }
}

void moveimage(int left, int top, int right, int bottom, int toLeft, int toTop) {
    const std::optional<Rect> area = imageArea(left, top, right, bottom);
    if (!area) return;
    const int64_t width = extent(area->x0, area->x1), height = extent(area->y0, area->y1);
    left = area->x0;
    top = area->y0;
    const detail::ClipBox box = detail::clipBox();
    uint8_t* page = ega::pagePixels(ega::activePage());
    const int64_t maxX = state().maxX, maxY = lastMemoryRow();
    const int64_t fromX = int64_t{left} + box.originX, toX = int64_t{toLeft} + box.originX;
    std::vector<uint8_t> line(static_cast<size_t>(width));
    const int64_t firstRead = std::max<int64_t>(0, -fromX), lastRead = std::min(width - 1, maxX - fromX);
    const int64_t firstWrite = std::max<int64_t>(0, -toX), lastWrite = std::min(width - 1, maxX - toX);
    auto moveRow = [&](int64_t row) {
        const int64_t fromY = int64_t{top} + box.originY + row, toY = int64_t{toTop} + box.originY + row;
        if (toY < 0 || toY > maxY || firstWrite > lastWrite) return;
        uint8_t* const to = page + (toY * ega::kWidth + toX + firstWrite);
        const size_t written = static_cast<size_t>(lastWrite - firstWrite + 1);
        const bool readable = fromY >= 0 && fromY <= maxY && firstRead <= lastRead;
        if (readable && firstRead <= firstWrite && lastWrite <= lastRead) {  // every pixel written is on the screen
            std::memmove(to, page + (fromY * ega::kWidth + fromX + firstWrite), written);
            return;
        }
        // Pixels off the screen move as 0.
        std::memset(line.data(), 0, line.size());
        if (readable)
            std::memcpy(line.data() + firstRead, page + (fromY * ega::kWidth + fromX + firstRead),
                        static_cast<size_t>(lastRead - firstRead + 1));
        std::memcpy(to, line.data() + firstWrite, written);
    };
    // Rows in the order that reads each source row before it is overwritten.
    if (toTop <= top)
        for (int64_t row = 0; row < height; ++row) moveRow(row);
    else
        for (int64_t row = height - 1; row >= 0; --row) moveRow(row);
    ega::noteChange();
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

bool imageColours(const uint8_t* bytes, size_t size, ImageColours* out) {
    if (!bytes || size < kHeaderBytes) return false;
    const int64_t width = int64_t{readWord(bytes)} + 1, height = int64_t{readWord(bytes + 2)} + 1;
    const int64_t rowBytes = planeRowBytes(width);
    // The trailing word is often missing from icon files; the lines must all be there.
    if (static_cast<uint64_t>(kHeaderBytes + 4 * rowBytes * height) > size) return false;
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->pixels.assign(static_cast<size_t>(width * height), 0);
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t* planes = bytes + kHeaderBytes + row * 4 * rowBytes;
        for (int64_t col = 0; col < width; col += 8) {
            const uint64_t colours = unpackPlaneBytes(planes + (col >> 3), rowBytes);
            for (int64_t k = col; k < std::min(width, col + 8); ++k)
                out->pixels[static_cast<size_t>(row * width + k)] = static_cast<uint8_t>(colours >> (8 * (k & 7)));
        }
    }
    return true;
}

}  // namespace bgi
