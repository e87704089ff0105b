// Settings of the drawing tools that no RIPscrip command carries: the style
// dialogs change them, the tools read them.
#pragma once

#include <cstdint>

namespace tools {

// The border colour the flood-fill tool fills up to (F6 changes it).
extern int16_t borderColour;
// Lines a Bezier curve is drawn with (Alt-S changes it).
extern int16_t bezierSegments;

// What icon paste offers preselected: the choices of its last use.
struct IconPasteChoices {
    bool toClipboard = false;
    int16_t mode = 0;      // the putimage operation, COPY_PUT to NOT_PUT
    bool readout = false;  // the position shown while the outline moves
};
extern IconPasteChoices iconPasteChoices;

// Back to the values at program start: border colour 1, 50 segments, icon
// paste without clipboard in copy mode and without readout.
void resetToolSettings();

}  // namespace tools
