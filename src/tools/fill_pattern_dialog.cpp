// The fill pattern dialog: twelve swatches of the BGI patterns in the fill colour.
#include <array>

#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/style_dialogs.h"
#include "tools/style_support.h"

namespace tools {

namespace {

constexpr int kPatternCount = 12;  // the predefined patterns 0..11; 12 is the user's own
constexpr int kSwatchesPerRow = 4;
constexpr int kFirstSwatchX = 253;
constexpr int kFirstSwatchY = 100;
constexpr int kSwatchPitch = 38;
constexpr int kSwatchSpan = 19;  // 20 x 20 pixels, both corners inclusive

// Patterns fill the grid row by row: pattern 6 is column 2 of row 1, so its corner is x = 253 + 2
// * 38 = 329, y = 100 + 38 = 138, and its far corner 348, 157.
bgi::Rect patternSwatch(int pattern) {
    const int x = kFirstSwatchX + (pattern % kSwatchesPerRow) * kSwatchPitch;
    const int y = kFirstSwatchY + (pattern / kSwatchesPerRow) * kSwatchPitch;
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + kSwatchSpan),
            static_cast<int16_t>(y + kSwatchSpan)};
}

void drawPatternSwatch(int pattern, int colour, bool current) {
    const bgi::Rect r = patternSwatch(pattern);
    toolkit::painter().panel(r.x0, r.y0, r.x1, r.y1,
                             {.bevel = true, .edge = true, .frame = current, .raised = current});
    // Leaves the fill settings changed: the dialog puts its saved state back.
    bgi::setfillstyle(pattern, colour);
    // Two pixels in from each side, which leaves the panel's edge visible around a 16 x 16 sample.
    bgi::bar(r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2);
}

// The array index is the pattern number, so the dialog can use the click result directly. With the
// user's own pattern (12) in force no swatch is marked as current.
std::array<bgi::Rect, kPatternCount> drawPatternDialog(int pattern, int colour) {
    toolkit::Painter& p = toolkit::painter();
    p.panel(238, 75, 402, 207, {.bevel = true, .edge = true});
    p.textAt(11, 35, bgi::BLUE, "Fill Pattern");
    std::array<bgi::Rect, kPatternCount> swatches;
    for (int k = 0; k < kPatternCount; ++k) {
        drawPatternSwatch(k, colour, k == pattern);
        swatches[k] = patternSwatch(k);
    }
    return swatches;
}

}  // namespace

void fillPatternDialog() {
    render::saveGraphicsState();
    const render::GraphicsState& entry = render::savedGraphicsState();
    const int colour = entry.settings.fillColour();
    toolkit::screen().saveScreen();
    const int chosen = waitForChoice(drawPatternDialog(entry.settings.fillPattern(), colour));
    // Restored before the choice is applied; the other way round would put the old fill style back
    // over the new one. A negative choice then leaves the fill as it was, with nothing stored.
    render::restoreGraphicsState();
    if (chosen >= 0) {
        bgi::setfillstyle(chosen, colour);
        appendCommand(scene::CommandKind::FillStyle, {chosen, colour});
    }
    toolkit::screen().restoreScreen();
    toolkit::mouse().waitRelease();
}

}  // namespace tools
