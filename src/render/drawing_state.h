// The drawing settings that dialogs save and put back, the current button style,
// and the reset to the RIPscrip defaults that every redraw and load begins with.
#pragma once

#include <cstdint>

#include "render/button_style.h"

namespace render {

// Starts with the default values above; the Button Style command and the button
// designer change it.
extern ButtonStyle currentButtonStyle;

// One saved set of drawing settings (a single slot).
struct GraphicsState {
    int font = 0, direction = 0, charSize = 1, horizontal = 0, vertical = 2;
    int fillPattern = 1, fillColour = 15;
    char userFillPattern[8] = {};
    int lineStyle = 0;
    unsigned linePattern = 0xFFFF;
    int lineThickness = 1;
    int colour = 15;
    ButtonStyle buttonStyle;
};

void saveGraphicsState();
void restoreGraphicsState();
// The slot as the last save left it (for tests and the designer).
const GraphicsState& savedGraphicsState();

// graphdefaults (the whole screen as the scene's viewport), the default button
// style, the text window's far corner and the default text style with left/top
// justification.
void resetRipDefaults();

}  // namespace render
