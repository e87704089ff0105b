// Settings of the drawing tools that no RIPscrip command carries: the style
// dialogs change them, the tools read them.
#pragma once

#include <cstdint>
#include <optional>

namespace tools {

// The border colour the flood-fill tool fills up to (F6 changes it).
extern int16_t borderColour;
// Lines a Bezier curve is drawn with (Alt-S changes it).
extern int16_t bezierSegments;
// Filled drawing (e switches it): the rectangle tool stores bars, the circle and
// ellipse tools filled ovals, the polygon tool filled polygons without asking.
extern bool filledDrawing;

// What icon paste offers preselected: the choices of its last use.
struct IconPasteChoices {
    bool toClipboard = false;
    int16_t mode = 0;      // the putimage operation, COPY_PUT to NOT_PUT
    bool readout = false;  // the position shown while the outline moves
};
extern IconPasteChoices iconPasteChoices;

// Where the last icon or icon button was placed since the editor started
// (Zoom Last Icon looks there): its corners on the screen.
struct PlacedIcon {
    int x0, y0, x1, y1;
};
extern std::optional<PlacedIcon> lastPlacedIcon;

// Back to the values at program start: border colour 1, 50 segments, filled
// drawing off, no icon placed, icon paste without clipboard in copy mode and without readout.
void resetToolSettings();

}  // namespace tools
