// The question the polygon tool asks before it draws: filled, outline or nothing.
#pragma once

namespace tools {

enum FillAnswer { kFillCancel = -1, kFillNo = 0, kFillYes = 1 };

// A box of screen pixels, corners included.
struct PixelBox {
    int x0, y0, x1, y1;
};

// The question's first text row and column: where it stands normally, else
// below or above the shape (the side with more room), else beside it.
struct Placement {
    int firstRow, firstCol;
};
Placement placeFillQuestion(const PixelBox& shape);

// Draws the question over the screen where it leaves `shape` uncovered (not
// saved; the caller restores it) and waits for a left click on one of its three
// buttons. The right button does not cancel.
FillAnswer askFill(const PixelBox& shape);

}  // namespace tools
