// The screen layout in use and the whole-screen save that makes every dialog,
// menu and message box disappear without redrawing the scene.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/bgi/rect.h"

namespace toolkit {

// A character cell of the dialog grid: rows and columns from 1.
struct Cell {
    int16_t row = 0;
    int16_t col = 0;
};

// Display layouts. The editor always runs in kEga640x350.
enum ScreenKind : int16_t {
    kVga640x480 = 1,
    kEga640x350 = 2,
    kEga640x200 = 3,
    kMono640x480 = 4,
    kCgaPage = 5,
    kHerculesPage = 6,
};

class GraphicsScreen {
public:
    static constexpr int kPlaneCount = 4;
    using Pattern = std::array<uint8_t, 8>;

    GraphicsScreen();
    ~GraphicsScreen();
    GraphicsScreen(const GraphicsScreen&) = delete;
    GraphicsScreen& operator=(const GraphicsScreen&) = delete;

    // Stores the window; a known kind also selects its plane size and cell size.
    void setMode(int kind, int x0, int y0, int x1, int y1);
    // 1 when the save area is ready, 0 when memory ran out.
    int16_t allocateSaveArea();

    // One save area: a second save replaces the first.
    void saveScreen();
    void restoreScreen();

    void setColour(int colour);
    void setFillPattern(const Pattern& pattern, int colour);
    void clearScreen();

    bool live() const { return live_ != 0; }
    bool buffersHeld() const { return buffersHeld_ != 0; }
    int16_t kind() const { return kind_; }
    int16_t cellWidth() const { return cellWidth_; }
    int16_t cellHeight() const { return cellHeight_; }
    bgi::Rect window() const { return window_; }
    uint16_t planeSize() const { return planeSize_; }
    const Pattern& solidPattern() const { return solidPattern_; }

private:
    bool savesToVideoPage() const;
    bool savesToHeap() const;
    int heapPlaneCount() const;
    void releaseBuffers();
    void copyVisiblePlanesToBuffers();
    void copyBuffersToVisiblePlanes();

    int16_t live_ = 1;
    int16_t buffersHeld_ = 0;
    int16_t kind_ = 0;
    int16_t cellWidth_ = 0;
    int16_t cellHeight_ = 0;
    bgi::Rect window_{0, 0, 0, 0};
    uint16_t planeSize_ = 28000;
    std::array<std::unique_ptr<uint8_t[]>, kPlaneCount> planes_;
    Pattern solidPattern_;
};

}  // namespace toolkit
