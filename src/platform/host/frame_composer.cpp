/*
 * Turns a page of colour numbers into 32-bit pixels and lays the mouse arrow over them. With
 * neither zoom nor loupe on, the page is converted straight into the frame. Otherwise it is
 * converted into a buffer of its own, from which drawView makes the frame. The arrow comes last on
 * both paths, because the steps before it write the frame.
 */
#include "platform/host/frame_composer.h"

#include <algorithm>
#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/zoom_view.h"

namespace display {

namespace {

// The classic arrow: 'X' black outline, 'W' white body, '.' see-through.
constexpr const char* kArrow[kPointerHeight] = {
    "X..........", "XX.........", "XWX........", "XWWX.......", "XWWWX......",
    "XWWWWX.....", "XWWWWWX....", "XWWWWWWX...", "XWWWWWWWX..", "XWWWWWWWWX.",
    "XWWWWWWWWWX", "XWWWWWWXXXX", "XWWWXWWX...", "XWWXXWWX...", "XWX..XWWX..",
    "XX...XWWX..", "X.....XWWX.", "......XWWX.", ".......XX..",
};

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

void drawPointer(const mousedrv::PointerState& pointer, uint32_t* frame) {
    for (int row = 0; row < kPointerHeight; ++row) {
        int y = pointer.y + row;
        // Clipping is done cell by cell, so the arrow may hang over an edge: with its tip at x =
        // 635, columns 0 to 4 land in a row of 640 pixels.
        if (y < 0 || y >= ega::kHeight) continue;
        for (int col = 0; col < kPointerWidth; ++col) {
            int x = pointer.x + col;
            char cell = kArrow[row][col];
            if (x < 0 || x >= ega::kWidth || cell == '.') continue;
            frame[y * ega::kWidth + x] = cell == 'X' ? kBlack : kWhite;
        }
    }
}

}  // namespace

ColourTable currentColours() {
    ColourTable table{};
    for (int i = 0; i < 16; ++i) {
        ega::Rgb c = ega::colourRgb(i);
        // Alpha is always full. Red 0x12, green 0x34 and blue 0x56 give 0xFF123456.
        table[i] = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    }
    return table;
}

void composeFrame(const uint8_t* page, const ColourTable& colours,
                  const mousedrv::PointerState& pointer, uint32_t* frame) {
    const ZoomView& view = zoomView();
    if (!view.zoomed && !view.loupe) {
        // The mask keeps the index inside the 16-entry table whatever the upper four bits hold.
        for (int i = 0; i < ega::kPageBytes; ++i) frame[i] = colours[page[i] & 0x0F];
        if (pointer.visible) drawPointer(pointer, frame);
        return;
    }
    // Kept between calls so that a zoomed frame needs no new allocation; the loop below overwrites
    // every pixel before use.
    static std::vector<uint32_t> screen(ega::kPageBytes);
    for (int i = 0; i < ega::kPageBytes; ++i) screen[i] = colours[page[i] & 0x0F];
    // The clamped position indexes page in the next call, so a pointer outside the picture must
    // not reach it.
    const int x = std::clamp<int>(pointer.x, 0, ega::kWidth - 1), y = std::clamp<int>(pointer.y, 0, ega::kHeight - 1);
    drawView(screen.data(), x, y, page[y * ega::kWidth + x] & 0x0F, frame);
    if (!pointer.visible) return;
    // The arrow keeps its size; its tip stands on the pointer's pixel.
    mousedrv::PointerState shown = pointer;
    int px = 0, py = 0;
    screenToPicture(pointer.x, pointer.y, &px, &py);
    shown.x = px;
    shown.y = py;
    drawPointer(shown, frame);
}

}  // namespace display
