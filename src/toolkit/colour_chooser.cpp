/*
 * Draws a panel of sixteen swatches, then loops on clicks until one hits a swatch or the right
 * button ends it. Drawing and hit testing both take their rectangles from swatchRect, so a change
 * of layout there moves both.
 */
#include "toolkit/colour_chooser.h"

#include "platform/bgi/graphics.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace toolkit {

namespace {

constexpr int kColourCount = 16;
constexpr int kSwatchesPerRow = 4;
constexpr int kFirstSwatchX = 245;
constexpr int kFirstSwatchY = 100;
constexpr int kSwatchPitch = 38;
// 20 x 20 pixels, both corners inclusive.
constexpr int kSwatchSpan = 19;
constexpr int kTitleRow = 11;
constexpr int kTitleCentreCol = 40;

void drawSwatch(int colour, bool current) {
    const bgi::Rect r = swatchRect(colour);
    Painter& p = painter();
    p.panel(r.x0, r.y0, r.x1, r.y1, {.bevel = true, .edge = true, .frame = current, .raised = current});
    // Two pixels in on each side, so the fill does not cover the border just drawn.
    fillSolid(r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2, colour);
}

int swatchAt(int x, int y) {
    for (int colour = 0; colour < kColourCount; ++colour) {
        if (strictlyInside(swatchRect(colour), x, y)) return colour;
    }
    return -1;
}

}  // namespace

// Colours run row by row: colour 6 is column 2 of row 1, so its corners are (321, 138) and (340,
// 157).
bgi::Rect swatchRect(int colour) {
    const int x = kFirstSwatchX + (colour % kSwatchesPerRow) * kSwatchPitch;
    const int y = kFirstSwatchY + (colour / kSwatchesPerRow) * kSwatchPitch;
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + kSwatchSpan),
            static_cast<int16_t>(y + kSwatchSpan)};
}

int chooseColour(int currentColour, const std::string& title) {
    Painter& p = painter();
    Mouse& m = mouse();
    p.panel(230, 75, 394, 247, {.bevel = true, .edge = true});
    // Half the length rounds down: a title of 7 characters starts at column 37.
    p.textAt(kTitleRow, kTitleCentreCol - static_cast<int>(title.size()) / 2, bgi::BLUE, title);
    for (int colour = 0; colour < kColourCount; ++colour) {
        drawSwatch(colour, colour == currentColour);
    }
    m.show();
    int chosen = -1;
    for (;;) {
        int x = 0;
        int y = 0;
        // Leaves chosen at -1, the cancel result.
        if (waitClick(x, y, false) == kRightButton) break;
        chosen = swatchAt(x, y);
        if (chosen >= 0) break;
        // A click between swatches: wait for it to end before the next one.
        m.waitRelease();
    }
    m.hide();
    // The closing click must end here, or the caller could still see the button down.
    m.waitRelease();
    return chosen;
}

}  // namespace toolkit
