// Settings of the drawing tools that no RIPscrip command carries: the style
// dialogs change them, the tools read them.
#pragma once

#include <cstdint>

namespace tools {

// The border colour the flood-fill tool fills up to (F6 changes it).
extern int16_t borderColor;
// Lines a Bezier curve is drawn with (Alt-S changes it).
extern int16_t bezierSegments;

// Back to the values at program start: border colour 1, 50 segments.
void resetToolSettings();

}  // namespace tools
