// The controls of the button designer: where each one stands, what it shows
// and which part of the style a click on it changes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "render/drawing_state.h"
#include "toolkit/graphics_screen.h"

namespace buttons {

enum class ControlKind : uint8_t {
    TypeBox,      // one of the three button types: exactly one is on
    BitBox,       // a flag bit, inverted by a click
    MouseArea,    // switched off, it takes the mouse options with it
    MouseOption,  // switched on, it switches Mouse Area on too
    Orientation,  // the label's place
    Swatch,       // a colour, chosen with the colour chooser
    Number,       // a number typed into a field
    Command,      // a button: Ok, Cancel, Load, Save, Default, Move, Copy
};

// Which word of the style a flag bit lives in.
enum class FlagWord : uint8_t { Flags, Flags2 };

struct FlagBit {
    FlagWord word = FlagWord::Flags;
    uint16_t mask = 0;
};

// The colour a control's label is written in.
enum class LabelColour : uint8_t {
    Black,            // always colour 0
    FollowsBit,       // blue while the control's bit is on
    FollowsDropshadow,
};

enum class Command : uint8_t { None, Ok, Cancel, Load, Save, Default, Move, Copy };

using toolkit::Cell;

struct DesignerControl {
    ControlKind kind;
    std::string_view label;
    Cell labelCell;
    bgi::Rect hit;
    LabelColour labelColour = LabelColour::Black;
    FlagBit bit = {};                              // the box kinds
    int16_t render::ButtonStyle::*field = nullptr;  // swatches and numbers
    int16_t value = 0;                             // orientation: the box's value
    Cell fieldCell = {};                           // numbers: where the field stands
    int16_t width = 0;                             // numbers: characters; commands: last column
    Command command = Command::None;
    std::string_view title = {};                   // swatches: the chooser's title
};

// All controls in the order they are drawn and hit-tested.
std::span<const DesignerControl> designerControls();

bool bitOn(const render::ButtonStyle& style, FlagBit bit);
void setBit(render::ButtonStyle& style, FlagBit bit, bool on);

// Draws the section titles and every control for the style; Move and Copy only
// in record mode.
void drawControls(const render::ButtonStyle& style, bool recordMode);

// The control whose hit rectangle holds (x, y) strictly inside, or null. Move
// and Copy are not there in design mode.
const DesignerControl* controlAt(int x, int y, bool recordMode);

// What a click on a box does to the style (the type, bit, mouse and
// orientation boxes; other kinds change nothing here).
void toggleBox(render::ButtonStyle& style, const DesignerControl& control);

// The designer's Default: a plain bevelled button with the usual colours;
// Radio Grp and Check Box keep their state.
void applyDefaultStyle(render::ButtonStyle& style);

}  // namespace buttons
