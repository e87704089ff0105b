/*
 * Builds option buttons, filled boxes and command buttons from the shared painter's panels, and
 * tests clicks against their rectangles. Faces and labels are painted after the panel beneath
 * them, since a later drawing covers an earlier one.
 */
#include "toolkit/small_panels.h"

#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "toolkit/screen_objects.h"

namespace toolkit {

namespace {

constexpr int kSelectedFace = bgi::YELLOW;

// The face inside a grooved box.
void fillFace(int x1, int y1, int x2, int y2, int colour) {
    // A box from (10, 20) to (50, 40) gets its face from (15, 24) to (45, 36).
    fillSolid(x1 + 5, y1 + 4, x2 - 5, y2 - 4, colour);
}

}  // namespace

void fillSolid(int x0, int y0, int x1, int y1, int colour) {
    // Lives until the function returns, so the fill settings go back only after the bar is drawn.
    const bgi::SavedSettings saved(bgi::SavedSettings::kFill);
    bgi::setfillstyle(bgi::SOLID_FILL, colour);
    bgi::bar(x0, y0, x1, y1);
}

bgi::Rect choiceButton(int row, int col, int labelColour, int width, const std::string& label,
                       bool selected) {
    Painter& p = painter();
    int x1, y1, x2, y2;
    // Called with empty text for the rectangle it works out; the label waits until the panel and
    // the yellow face are down.
    p.drawFieldBox(row, col, labelColour, width, "", x1, y1, x2, y2);
    p.panel(x1, y1, x2, y2, {.groove = true, .edge = selected});
    if (selected) fillFace(x1, y1, x2, y2, kSelectedFace);
    p.textAt(row, col, labelColour, label);
    return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
            static_cast<int16_t>(y2)};
}

void selectionBox(int x1, int y1, int x2, int y2, int fill) {
    painter().panel(x1, y1, x2, y2, {.groove = true, .edge = fill != 0});
    // Zero means no fill here, so a black face needs colourBox.
    if (fill) fillFace(x1, y1, x2, y2, fill);
}

void colourBox(int x1, int y1, int x2, int y2, int colour) {
    painter().panel(x1, y1, x2, y2, {.groove = true});
    fillFace(x1, y1, x2, y2, colour);
}

bool anyFlagShared(uint16_t word1, uint16_t word2, uint16_t mask1, uint16_t mask2) {
    // Each word is tested against its own mask only, and a zero mask never matches.
    return (word1 & mask1) != 0 || (word2 & mask2) != 0;
}

bgi::Rect cellButton(int row, int firstCol, int lastCol, int labelCol, int labelColour,
                     const std::string& label, const PanelStyle& style) {
    Painter& p = painter();
    int x0, y0, x1, y1;
    p.cellPanelBox(row, firstCol, row, lastCol, style, x0, y0, x1, y1);
    p.textAt(row, labelCol, labelColour, label);
    return pixelRect(x0, y0, x1, y1);
}

bgi::Rect pixelRect(int x0, int y0, int x1, int y1) {
    // Coordinates must fit in 16 bits, as the casts do not check them.
    return {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1), static_cast<int16_t>(y1)};
}

bool strictlyInside(const bgi::Rect& rect, int x, int y) {
    // For x0 = 10 and x1 = 20, x must be 11 to 19.
    return x > rect.x0 && x < rect.x1 && y > rect.y0 && y < rect.y1;
}

}  // namespace toolkit
