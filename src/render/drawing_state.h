// The drawing settings that dialogs save and put back, the current button style,
// and the reset to the RIPscrip defaults that every redraw and load begins with.
#pragma once

#include <cstdint>

namespace render {

// The one current RIPscrip button style, in the order of the Button Style
// command's parameters.
struct ButtonStyle {
    int16_t width = 0;
    int16_t height = 0;
    int16_t orientation = 2;
    int32_t flags = 0x308;
    int16_t bevelSize = 5;
    int16_t foreground = 15;
    int16_t background = 0;
    int16_t bright = 15;
    int16_t dark = 8;
    int16_t surface = 7;
    int16_t group = 0;
    int16_t flags2 = 0;
    int16_t keyColor = 15;
    int16_t cornerColor = 7;

    bool operator==(const ButtonStyle&) const = default;
};

// Starts with the default values above; the Button Style command and the button
// designer change it.
extern ButtonStyle currentButtonStyle;

// One saved set of drawing settings (a single slot).
struct GraphicsState {
    int font = 0, direction = 0, charSize = 1, horizontal = 0, vertical = 2;
    int fillPattern = 1, fillColor = 15;
    char userFillPattern[8] = {};
    int lineStyle = 0;
    unsigned linePattern = 0xFFFF;
    int lineThickness = 1;
    int color = 15;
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
