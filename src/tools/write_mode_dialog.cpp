// The write mode dialog: Normal or XOR for everything drawn from now on.
#include <array>
#include <iterator>

#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "render/render_state.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"
#include "tools/append_command.h"
#include "tools/style_dialogs.h"
#include "tools/style_support.h"

namespace tools {

namespace {

struct WriteModeButton {
    int mode;
    int col;
    const char* label;
};

constexpr WriteModeButton kWriteModeButtons[] = {
    {bgi::COPY_PUT, 28, "Normal"},
    {bgi::XOR_PUT, 44, " XOR"},
};
constexpr int kButtonRow = 12;
constexpr int kButtonWidth = 6;

std::array<bgi::Rect, std::size(kWriteModeButtons)> drawWriteModeDialog(int mode) {
    toolkit::Painter& p = toolkit::painter();
    p.cellPanel(9, 15, 14, 65, {.bevel = true});
    p.textAt(10, 32, bgi::BLUE, "Set Write Mode");
    std::array<bgi::Rect, std::size(kWriteModeButtons)> buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const WriteModeButton& b = kWriteModeButtons[i];
        buttons[i] =
            toolkit::choiceButton(kButtonRow, b.col, bgi::BLACK, kButtonWidth, b.label, b.mode == mode);
    }
    return buttons;
}

}  // namespace

void writeModeDialog() {
    render::RenderState& state = render::renderState();
    // The choice buttons leave the pen and fill of their fields behind.
    render::saveGraphicsState();
    toolkit::screen().saveScreen();
    const int chosen = waitForChoice(drawWriteModeDialog(state.writeMode));
    render::restoreGraphicsState();
    if (chosen >= 0) {
        // Choosing the mode already in force still records it.
        state.writeMode = static_cast<int16_t>(kWriteModeButtons[chosen].mode);
        appendCommand(scene::CommandKind::WriteMode, {state.writeMode});
        bgi::setwritemode(state.writeMode);
    }
    toolkit::mouse().waitRelease();
    toolkit::screen().restoreScreen();
}

}  // namespace tools
