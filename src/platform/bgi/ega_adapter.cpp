#include "platform/bgi/ega_adapter.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace ega {

namespace {

constexpr std::array<uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};

// The memory in pages of its own, zero at first: it is taken only where
// something is drawn, and clearing gives the pages back instead of writing
// zeros over them.
uint8_t* newAdapterMemory() {
    void* pages = ::mmap(nullptr, kMemoryPixels, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return static_cast<uint8_t*>(pages);
}

struct Adapter {
    uint8_t* memory = newAdapterMemory();
    std::array<uint8_t, 16> palette = kDefaultPalette;
    int active = 0;
    int visual = 0;
    uint64_t changes = 0;
    bool written = false;  // pixels may have been written since the memory was last given back
};

Adapter& adapter() {
    static Adapter* instance = new Adapter();  // lives for the whole program
    return *instance;
}

bool validPage(int page) { return page >= 0 && page < kPageCount; }

uint8_t* pageStart(int page) { return adapter().memory + (validPage(page) ? page : 0) * kPageOffset; }

}  // namespace

Rgb rgbOfEgaValue(int egaValue) {
    auto channel = [egaValue](int primaryBit, int secondaryBit) {
        int v = 0;
        if (egaValue & (1 << primaryBit)) v += 0xAA;
        if (egaValue & (1 << secondaryBit)) v += 0x55;
        return static_cast<uint8_t>(v);
    };
    // rgbRGB: bits 2/1/0 are the primaries, bits 5/4/3 the secondaries.
    return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

const std::array<uint8_t, 16>& defaultPalette() { return kDefaultPalette; }

uint8_t* pagePixels(int page) {
    adapter().written = true;
    return pageStart(page);
}

const uint8_t* constPagePixels(int page) { return pageStart(page); }

int memoryRows(int page) { return (kMemoryPixels - (validPage(page) ? page : 0) * kPageOffset) / kWidth; }

int activePage() { return adapter().active; }

int visualPage() { return adapter().visual; }

void setActivePage(int page) {
    if (validPage(page)) adapter().active = page;
}

void setVisualPage(int page) {
    if (!validPage(page) || adapter().visual == page) return;
    adapter().visual = page;
    noteChange();
}

uint8_t paletteRegister(int index) { return adapter().palette[index & 15]; }

void setPaletteRegister(int index, uint8_t egaValue) {
    adapter().palette[index & 15] = egaValue & 63;
    noteChange();
}

void resetPalette() {
    adapter().palette = kDefaultPalette;
    noteChange();
}

Rgb colourRgb(int colour) { return rgbOfEgaValue(paletteRegister(colour)); }

void clearMemory() {
    // Pages given back read as zeros again.
    if (::madvise(adapter().memory, kMemoryPixels, MADV_DONTNEED) != 0)
        std::memset(adapter().memory, 0, kMemoryPixels);
    adapter().written = false;
    noteChange();
}

void clearArea(int page, const bgi::Rect& area) {
    // Memory given back and not written since reads as zeros: writing them
    // would only take pages a render may never draw on.
    if (adapter().written) {
        uint8_t* const pixels = pageStart(page);
        for (int y = area.y0; y <= area.y1; ++y) std::memset(pixels + y * kWidth + area.x0, 0, area.width());
    }
    noteChange();
}

void copyPage(int from, int to) {
    if (!validPage(from) || !validPage(to) || from == to) return;
    std::memcpy(pageStart(to), pageStart(from), kPageBytes);
    noteChange();
}

uint64_t changeCount() { return adapter().changes; }

void noteChange() { ++adapter().changes; }

}  // namespace ega
