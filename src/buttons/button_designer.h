// The button designer: the full-screen dialog that edits the current button
// style, in design mode (Alt-T) or record mode (a Button Style record opened
// from the script lister).
#pragma once

#include "render/drawing_state.h"
#include "scene/command_record.h"

namespace buttons {

enum class DesignerMode {
    Design,  // Ok appends a Button Style command
    Record,  // the record's style; Move and Copy work on the record
};

// How the designer closed (the numbers its callers have always compared).
enum class DesignerResult {
    Ok = 37,      // the current button style holds the new style
    Cancel = 38,  // also a right click, a Move whose list was closed, a failed table change
    Move = 42,    // the record was moved and stored at its new place
    Copy = 43,    // a copy of the record as loaded was appended
};

DesignerResult runButtonDesigner(DesignerMode mode);

// Alt-T: the designer in design mode; Ok appends the style as a Button Style record.
void designButtonStyle();

// The Button Style record's dialog of the lister: the record's style in the
// designer; Ok stores it in place. The style used for new buttons is put back.
void buttonStyleDialog();

}  // namespace buttons
