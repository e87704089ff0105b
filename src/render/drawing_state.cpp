#include "render/drawing_state.h"

#include "platform/bgi/graphics.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"

namespace render {

ButtonStyle currentButtonStyle;

namespace {
// Made on first use from the settings in force, and never destroyed: its
// settings are put back only when asked, not when the program ends.
GraphicsState& slot() {
    static GraphicsState& state = *new GraphicsState{};
    return state;
}
}  // namespace

void saveGraphicsState() {
    slot().settings.retake();
    slot().buttonStyle = currentButtonStyle;
}

void restoreGraphicsState() {
    slot().settings.putBack();
    currentButtonStyle = slot().buttonStyle;
}

const GraphicsState& savedGraphicsState() { return slot(); }

void resetRipDefaults() {
    bgi::graphdefaults();
    recordSceneViewport(wholeScreen());
    currentButtonStyle = ButtonStyle{};
    TextWindow& window = textWindow();
    window.lastColumn = 79;
    window.lastRow = 42;
    window.right = static_cast<int16_t>(bgi::getmaxx() + 1);
    window.bottom = 350;
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

}  // namespace render
