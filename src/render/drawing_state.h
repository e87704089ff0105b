// The drawing settings that dialogs save and put back, the current button style,
// and the reset to the RIPscrip defaults that every redraw and load begins with.
#pragma once

#include <cstdint>

#include "platform/bgi/saved_settings.h"
#include "render/button_style.h"

namespace render {

// Starts with the default values above; the Button Style command and the button
// designer change it.
extern ButtonStyle currentButtonStyle;

// One saved set of drawing settings (a single slot): the BGI settings and the
// button style.
struct GraphicsState {
    bgi::SavedSettings settings;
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
