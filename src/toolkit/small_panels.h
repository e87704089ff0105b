// Small building blocks shared by the dialogs: the option button, filled boxes
// and the flag test of the button designer.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/graphics_screen.h"
#include "toolkit/painter.h"

namespace toolkit {

// Draws one option of a group (yellow face when selected) and returns the
// rectangle a click must hit.
bgi::Rect choiceButton(int row, int col, int labelColour, int width, const std::string& label,
                       bool selected);
// A small 3-D box; with a non-zero fill its face is filled in that colour.
void selectionBox(int x1, int y1, int x2, int y2, int fill);
// The same box, its face always filled with the colour.
void colourBox(int x1, int y1, int x2, int y2, int colour);
// True when word1 shares a set bit with mask1 or word2 with mask2.
bool anyFlagShared(uint16_t word1, uint16_t word2, uint16_t mask1, uint16_t mask2);

// Fills the box solid in the colour; the caller's fill settings are put back.
void fillSolid(int x0, int y0, int x1, int y1, int colour);

// A command button over cells of one row, its label in the colour at labelCol;
// returns the rectangle a click must hit.
bgi::Rect cellButton(int row, int firstCol, int lastCol, int labelCol, int labelColour,
                     const std::string& label, const PanelStyle& style = {.bevel = true, .frame = true});

bgi::Rect pixelRect(int x0, int y0, int x1, int y1);

// True when (x, y) lies strictly inside the rectangle (its border excluded).
bool strictlyInside(const bgi::Rect& rect, int x, int y);

}  // namespace toolkit
