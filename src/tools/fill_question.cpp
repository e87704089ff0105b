/*
 * Asks whether a shape should be filled, moving the question box so that it covers the shape as
 * little as the screen allows. The usual place is tried first, then below or above, then beside.
 * The box keeps its size, so a placement is just a new first row and column, and askFill shifts
 * the panel, text and buttons by the same difference.
 */
#include "tools/fill_question.h"

#include <algorithm>
#include <array>

#include "toolkit/question_box.h"

namespace tools {

namespace {

constexpr std::array<toolkit::AnswerButton, 3> kButtons{{
    {24, 30, 25, "Yes", kFillYes},
    {35, 40, 36, "No", kFillNo},
    {45, 54, 46, "Cancel", kFillCancel},
}};

constexpr toolkit::Question kFillQuestion{18, 19, 24, 59, 19, 24, "Do you want to fill this item?", 22, kButtons};

constexpr int kCell = 8;
constexpr int kLastRow = 42;   // 350 / 8 - 1
constexpr int kLastCol = 78;
// The panel's bevel and frame reach this far beyond its cells.
constexpr int kOutside = 17;

// The pixels the panel covers when its first cell is at the given row and column, with the frame's
// margin on all four sides.
PixelBox panelBox(int firstRow, int firstCol) {
    const int rows = kFillQuestion.lastRow - kFillQuestion.firstRow;
    const int cols = kFillQuestion.lastCol - kFillQuestion.firstCol;
    return {firstCol * kCell - kOutside, firstRow * kCell - kOutside, (firstCol + cols) * kCell + kOutside,
            (firstRow + rows) * kCell + kOutside};
}

// Corners are inclusive, so boxes sharing a single pixel line already overlap.
bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

Placement placeFillQuestion(const PixelBox& shape) {
    const int rows = kFillQuestion.lastRow - kFillQuestion.firstRow;
    const int cols = kFillQuestion.lastCol - kFillQuestion.firstCol;
    Placement at{kFillQuestion.firstRow, kFillQuestion.firstCol};
    if (!overlaps(panelBox(at.firstRow, at.firstCol), shape)) return at;
    // Below or above, on the side with more room.
    const int below = (shape.y1 + kOutside) / kCell + 1;
    // The margin and one spare row are taken off before the panel's height. With a height of 6
    // rows, a shape starting at y = 120 gives 103 / 8 - 1 - 6 = 5, and the panel then ends at 11 *
    // 8 + 17 = 105.
    const int above = (shape.y0 - kOutside) / kCell - 1 - rows;
    const bool belowFits = below + rows <= kLastRow;
    const bool aboveFits = above >= 1;
    // When both sides fit, the pixels left below are compared with those above: a shape from y =
    // 150 to 200 leaves 336 - 200 = 136 below, so the question goes above.
    if (belowFits && (!aboveFits || kLastRow * kCell - shape.y1 >= shape.y0)) return {below, at.firstCol};
    if (aboveFits) return {above, at.firstCol};
    // Beside it, as far into the wider side as the screen allows.
    const bool right = kLastCol * kCell - shape.x1 >= shape.x0;
    // The clamps keep the panel within the usable columns, at the price of covering part of a
    // shape that is too wide to leave room.
    const int col = right ? std::min(kLastCol - cols, (shape.x1 + kOutside) / kCell + 1)
                          : std::max(1, (shape.x0 - kOutside) / kCell - 1 - cols);
    return {at.firstRow, col};
}

FillAnswer askFill(const PixelBox& shape) {
    const Placement at = placeFillQuestion(shape);
    const int dRow = at.firstRow - kFillQuestion.firstRow;
    const int dCol = at.firstCol - kFillQuestion.firstCol;
    // The shift is made on copies, so the constants keep the usual position for the next question.
    std::array<toolkit::AnswerButton, 3> buttons = kButtons;
    for (toolkit::AnswerButton& b : buttons) {
        b.firstCol += dCol;
        b.lastCol += dCol;
        b.labelCol += dCol;
    }
    toolkit::Question q = kFillQuestion;
    q.firstRow += dRow;
    q.lastRow += dRow;
    q.textRow += dRow;
    q.buttonRow += dRow;
    q.firstCol += dCol;
    q.lastCol += dCol;
    q.textCol += dCol;
    q.buttons = buttons;
    // Each button carries its FillAnswer value, which makes the cast enough.
    return static_cast<FillAnswer>(toolkit::askQuestion(q));
}

}  // namespace tools
