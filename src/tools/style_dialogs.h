// The style dialogs: drawing, fill and border colour, fill pattern, write mode,
// Bezier segment count, font setup, the End of RIP command with its notice,
// and the palette.
// Each is a command of the main loop, which hides the pointer around it.
#pragma once

namespace tools {

void drawingColourDialog();   // F8: stores c
void fillColourDialog();      // F7: stores S
void borderColourDialog();    // F6: the flood-fill border, stores nothing
void fillPatternDialog();     // F5: stores S
void writeModeDialog();       // Alt-W: stores W
void bezierSegmentsDialog();  // Alt-S: stores nothing
void fontDialog();            // Alt-F: stores Y
void endOfRip();              // Ctrl-N: stores #
void paletteDialog();         // Alt-P: stores a or Q, the palette shown live

// The segment counts Alt-S accepts: a Bezier record keeps its count in two
// MegaNum digits, and a curve of no segment draws nothing.
constexpr int kFewestSegments = 1;
constexpr int kMostSegments = 1295;

}  // namespace tools
