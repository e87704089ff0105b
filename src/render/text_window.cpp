/*
 * Turns the corners and size code in the shared TextWindow into pixel edges, and frames, erases or
 * resets the window on screen. executeTextWindow stores a record's fields there and lets
 * applyTextWindow derive the edges. Erasing goes through applyTextWindow as well, so it works from
 * the corners stored at that moment.
 */
#include "render/text_window.h"

#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "render/record_fields.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"

namespace render {

namespace {

constexpr CellSize kCellSizes[5] = {{8, 8}, {7, 8}, {8, 14}, {7, 14}, {16, 14}};

bool anyCornerSet(const TextWindow& window) {
    return window.firstColumn > 0 || window.firstRow > 0 || window.lastColumn > 0 ||
           window.lastRow > 0;
}

}  // namespace

std::optional<CellSize> textCellSize(int sizeCode) {
    // Keeps the index inside the five entries, as the code comes from a record.
    if (sizeCode < 0 || sizeCode > 4) return std::nullopt;
    return kCellSizes[sizeCode];
}

// The first corner counts from 1 and the last is inclusive: columns 10 to 39 and rows 5 to 20 in
// size code 2 (8 by 14) give x 74 to 320 and y 56 to 294.
bgi::Rect textWindowBox(const TextWindow& window) {
    int c0 = window.firstColumn, r0 = window.firstRow;
    int c1 = window.lastColumn + 1, r1 = window.lastRow + 1;
    if (c0 > 0) --c0;
    if (r0 > 0) --r0;
    if (const std::optional<CellSize> cell = textCellSize(window.sizeCode)) {
        c0 *= cell->width;
        c1 *= cell->width;
        r0 *= cell->height;
        r1 *= cell->height;
    }
    return {c0 + 2, r0, c1, r1};
}

void applyTextWindow(int16_t frameColour) {
    TextWindow& window = textWindow();
    const bgi::Rect box = textWindowBox(window);
    window.left = static_cast<int16_t>(box.x0);
    window.top = static_cast<int16_t>(box.y0);
    window.right = static_cast<int16_t>(box.x1);
    window.bottom = static_cast<int16_t>(box.y1);

    // The frame is an authoring aid: a caller's view neither draws nor erases it.
    if (frameColour >= 0 && renderState().authoringMarks) {
        const OnWholeScreen screen;
        const bgi::SavedSettings saved(bgi::SavedSettings::kLine);
        bgi::setcolor(frameColour);
        bgi::setlinestyle(bgi::CENTER_LINE, 0, 1);
        bgi::rectangle(window.left, window.top, window.right, window.bottom);
    }
    // Runs with or without a frame, so the frame colour does not stay behind as the drawing
    // colour.
    bgi::setcolor(renderState().drawColour);
}

void executeTextWindow(const scene::CommandRecord& record) {
    TextWindow& window = textWindow();
    window.firstColumn = mega2(record, 1);
    window.firstRow = mega2(record, 2);
    window.lastColumn = mega2(record, 3);
    window.lastRow = mega2(record, 4);
    window.wrap = decimalDigit(record, 5);
    window.sizeCode = decimalDigit(record, 6);
    if (anyCornerSet(window)) {
        applyTextWindow(-1);
        window.active = true;
    } else {
        window.active = false;
    }
}

void eraseWindow() {
    const TextWindow& window = textWindow();
    if (!anyCornerSet(window)) return;
    // Comes first because it refreshes the edges from which the viewport below is inset by one
    // pixel.
    applyTextWindow(0);
    const OnWholeScreen screen;
    bgi::setviewport(window.left + 1, window.top + 1, window.right - 1, window.bottom - 1, 1);
    bgi::clearviewport();
}

// Both windows back to the whole screen, and the screen cleared to colour 0.
void resetWindows() {
    RenderState& state = renderState();
    TextWindow& window = state.textWindow;
    // Has to precede the new corners below, since the old frame's box is worked out from the
    // stored ones.
    if (window.active) applyTextWindow(0);
    setSceneViewport(wholeScreen());
    bgi::clearviewport();
    window.firstColumn = 0;
    window.lastColumn = 80;
    window.firstRow = 0;
    window.lastRow = 25;
    window.cursorX = 0;
    window.cursorY = 0;
    window.right = static_cast<int16_t>(bgi::getmaxx() + 1);
    window.bottom = 350;
}

}  // namespace render
