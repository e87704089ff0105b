#include "platform/bgi/ega_adapter.h"

#include <cstring>

namespace ega {

namespace {

constexpr std::array<uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};

struct Adapter {
    uint8_t memory[kMemoryPixels] = {};
    std::array<uint8_t, 16> palette = kDefaultPalette;
    int active = 0;
    int visual = 0;
    uint64_t changes = 0;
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

uint8_t* pagePixels(int page) { return pageStart(page); }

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
    std::memset(adapter().memory, 0, kMemoryPixels);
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
