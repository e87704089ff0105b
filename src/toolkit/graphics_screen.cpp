#include "toolkit/graphics_screen.h"

#include <algorithm>
#include <new>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

namespace toolkit {

namespace {

constexpr int kShownPage = 0;
constexpr int kSavePage = 1;
constexpr int kBytesPerRow = ega::kWidth / 8;

struct Layout {
    uint16_t planeSize;
    int16_t cellWidth;
    int16_t cellHeight;
};

// Indexed by kind 1..6.
constexpr Layout kLayouts[] = {
    {38400, 8, 8}, {28000, 8, 8}, {16000, 8, 8}, {38400, 8, 8}, {16384, 8, 8}, {32406, 9, 14},
};

bool knownKind(int kind) { return kind >= kVga640x480 && kind <= kHerculesPage; }

}  // namespace

GraphicsScreen::GraphicsScreen() { solidPattern_.fill(0xFF); }

GraphicsScreen::~GraphicsScreen() {
    releaseBuffers();
    live_ = 0;
}

void GraphicsScreen::setMode(int kind, int x0, int y0, int x1, int y1) {
    window_ = {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1),
               static_cast<int16_t>(y1)};
    if (!knownKind(kind)) return;
    const Layout& layout = kLayouts[kind - 1];
    kind_ = static_cast<int16_t>(kind);
    planeSize_ = layout.planeSize;
    cellWidth_ = layout.cellWidth;
    cellHeight_ = layout.cellHeight;
}

bool GraphicsScreen::savesToVideoPage() const {
    return kind_ == kEga640x350 || kind_ == kEga640x200 || kind_ == kHerculesPage;
}

bool GraphicsScreen::savesToHeap() const { return heapPlaneCount() > 0; }

int GraphicsScreen::heapPlaneCount() const {
    if (kind_ == kVga640x480) return kPlaneCount;
    if (kind_ == kMono640x480 || kind_ == kCgaPage) return 1;
    return 0;
}

int16_t GraphicsScreen::allocateSaveArea() {
    const int wanted = heapPlaneCount();
    if (wanted == 0) return 1;
    releaseBuffers();
    for (int p = 0; p < wanted; ++p) {
        planes_[p].reset(new (std::nothrow) uint8_t[planeSize_]());
        if (!planes_[p]) {
            releaseBuffers();
            return 0;
        }
    }
    buffersHeld_ = 1;
    return 1;
}

void GraphicsScreen::releaseBuffers() {
    for (auto& plane : planes_) plane.reset();
    buffersHeld_ = 0;
}

// The simulated adapter keeps both video pages, so the page layouts save by
// copying the shown page onto the hidden one. The heap layouts keep the picture
// as bit planes of 80 bytes per row, as many rows as a plane buffer holds.
void GraphicsScreen::saveScreen() {
    if (savesToVideoPage()) {
        ega::copyPage(kShownPage, kSavePage);
    } else if (savesToHeap() && buffersHeld_) {
        copyVisiblePlanesToBuffers();
    }
}

void GraphicsScreen::restoreScreen() {
    if (savesToVideoPage()) {
        ega::copyPage(kSavePage, kShownPage);
    } else if (savesToHeap() && buffersHeld_) {
        copyBuffersToVisiblePlanes();
    }
}

void GraphicsScreen::copyVisiblePlanesToBuffers() {
    const uint8_t* pixels = ega::constPagePixels(kShownPage);
    const int rows = std::min<int>(ega::kHeight, planeSize_ / kBytesPerRow);
    for (int p = 0; p < heapPlaneCount(); ++p) {
        uint8_t* plane = planes_[p].get();
        for (int y = 0; y < rows; ++y) {
            for (int byte = 0; byte < kBytesPerRow; ++byte) {
                uint8_t bits = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const uint8_t pixel = pixels[y * ega::kWidth + byte * 8 + bit];
                    if (pixel & (1 << p)) bits |= static_cast<uint8_t>(0x80 >> bit);
                }
                plane[y * kBytesPerRow + byte] = bits;
            }
        }
    }
}

void GraphicsScreen::copyBuffersToVisiblePlanes() {
    uint8_t* pixels = ega::pagePixels(kShownPage);
    const int rows = std::min<int>(ega::kHeight, planeSize_ / kBytesPerRow);
    const int planeCount = heapPlaneCount();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < ega::kWidth; ++x) {
            const int offset = y * kBytesPerRow + x / 8;
            const uint8_t mask = static_cast<uint8_t>(0x80 >> (x % 8));
            uint8_t pixel = 0;
            for (int p = 0; p < planeCount; ++p) {
                if (planes_[p][offset] & mask) pixel |= static_cast<uint8_t>(1 << p);
            }
            pixels[y * ega::kWidth + x] = pixel;
        }
    }
    ega::noteChange();
}

void GraphicsScreen::setColour(int colour) { bgi::setcolor(colour); }

// Two-colour layouts know only colour 1. A pattern that sets every pixel is
// selected as the solid style, so fills read back as SOLID_FILL. The whole
// pattern is compared: a striped pattern whose second row happens to be full
// must stay striped.
void GraphicsScreen::setFillPattern(const Pattern& pattern, int colour) {
    if (kind_ > kEga640x200 && colour != 0) colour = 1;
    bgi::setfillpattern(reinterpret_cast<const char*>(pattern.data()), colour);
    if (pattern == solidPattern_) bgi::setfillstyle(bgi::SOLID_FILL, colour);
}

void GraphicsScreen::clearScreen() { bgi::cleardevice(); }

}  // namespace toolkit
