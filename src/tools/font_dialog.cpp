// The font setup dialog: font, size and direction with a live sample.
#include <array>
#include <iterator>

#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "render/drawing_state.h"
#include "render/render_state.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"
#include "tools/append_command.h"
#include "tools/style_dialogs.h"
#include "tools/style_support.h"

namespace tools {

namespace {

// The position in this table is the font number passed to settextstyle and stored in the command,
// so the order must not change.
constexpr const char* kFontLabels[] = {
    "Default Font",  "Triplex Font",        "Small Font",   "San-Serif Font",
    "Gothic Font",   "Script Font",         "Simplex Font", "Triplex Script Font",
    "Complex Font",  "European Font",       "Bold Font",
};
// The size is the position plus one: the first label stands for size 1.
constexpr const char* kSizeLabels[] = {
    "1X  Font", "2X  Font", "3X  Font", "4X  Font", "5X  Font",
    "6X  Font", "7X  Font", "8X  Font", "9X  Font", "10X Font",
};
constexpr int kFontCount = static_cast<int>(std::size(kFontLabels));
constexpr int kSizeCount = static_cast<int>(std::size(kSizeLabels));

constexpr int kFirstButtonRow = 7;
constexpr int kButtonRowPitch = 3;
constexpr int kFontCol = 5;
constexpr int kFontWidth = 20;
constexpr int kSizeCol = 28;
constexpr int kSizeWidth = 8;
constexpr int kDirectionRow = 37;
constexpr int kDirectionWidth = 4;
constexpr int kLabelColour = bgi::BLACK;
constexpr int kTitleColour = bgi::WHITE;

// Pairs a BGI direction with its button, so a click is translated through the table and not by the
// button's position.
struct DirectionButton {
    int direction;
    int col;
    const char* label;
};
constexpr DirectionButton kDirectionButtons[] = {
    {bgi::HORIZ_DIR, 27, "Horz"},
    {bgi::VERT_DIR, 33, "Vert"},
};

// Where a click lands, in the order the rectangles are tested.
constexpr int kFirstFont = 0;
// Each group starts where the one before ends: fonts are 0 to 10, sizes 11 to 20, directions 21
// and 22, Ok 23 and Cancel 24. A label added to a table moves the later groups along with it.
constexpr int kFirstSize = kFirstFont + kFontCount;
constexpr int kFirstDirection = kFirstSize + kSizeCount;
constexpr int kOk = kFirstDirection + static_cast<int>(std::size(kDirectionButtons));
constexpr int kCancel = kOk + 1;
constexpr int kChoiceCount = kCancel + 1;

using Choices = std::array<bgi::Rect, kChoiceCount>;

// The last font, index 10, lands on row 37, level with the direction buttons; the sizes end at row
// 34 and leave that row free in their column.
int buttonRow(int index) { return kFirstButtonRow + kButtonRowPitch * index; }

// The candidate style in a clipped viewport: a plus at the start position and "Test".
void drawSample(const render::FontStyle& style) {
    toolkit::Painter& p = toolkit::painter();
    p.cellPanel(15, 48, 35, 78, {.bevel = true});
    p.textAt(15, 48, kTitleColour, "Sample (+ = Start x,y Position)");

    bgi::viewporttype view;
    bgi::getviewsettings(&view);
    // Covers the text settings only, which return when the function ends; the viewport is kept in
    // view and put back by hand.
    const bgi::SavedSettings saved(bgi::SavedSettings::kText);
    // Clipping is on because the larger sizes can run past the sample panel. Coordinates now count
    // from this corner, so the plus at 20, 8 is centred on screen pixel 400, 132.
    bgi::setviewport(380, 124, 624, 280, 1);
    bgi::settextstyle(style.font, style.direction, style.size);
    bgi::line(15, 8, 25, 8);
    bgi::line(20, 3, 20, 13);
    bgi::outtextxy(20, 8, "Test");
    bgi::setviewport(view.left, view.top, view.right, view.bottom, view.clip);
}

bgi::Rect commandButton(int firstCol, int lastCol, int labelCol, const char* label) {
    return toolkit::cellButton(41, firstCol, lastCol, labelCol, kLabelColour, label);
}

bgi::Rect option(int row, int col, int width, const char* label, bool selected) {
    return toolkit::choiceButton(row, col, kLabelColour, width, label, selected);
}

// Draws the sample and all the buttons for the candidate style and returns their rectangles at the
// indices pickButton expects. Each entry has to be filled, since the array starts uninitialised.
Choices drawFontDialog(const render::FontStyle& style) {
    Choices choices;
    drawSample(style);
    for (int f = 0; f < kFontCount; ++f)
        choices[kFirstFont + f] = option(buttonRow(f), kFontCol, kFontWidth, kFontLabels[f], f == style.font);
    // Sizes count from 1 and s from 0, hence the s + 1; a size outside 1 to 10 shows no button as
    // selected.
    for (int s = 0; s < kSizeCount; ++s)
        choices[kFirstSize + s] = option(buttonRow(s), kSizeCol, kSizeWidth, kSizeLabels[s], s + 1 == style.size);
    for (size_t d = 0; d < std::size(kDirectionButtons); ++d) {
        const DirectionButton& b = kDirectionButtons[d];
        choices[kFirstDirection + d] =
            option(kDirectionRow, b.col, kDirectionWidth, b.label, b.direction == style.direction);
    }
    choices[kOk] = commandButton(10, 17, 13, "Ok");
    choices[kCancel] = commandButton(24, 31, 25, "Cancel");
    return choices;
}

void drawFrame() {
    toolkit::Painter& p = toolkit::painter();
    p.cellPanel(3, 3, 43, 39, {.bevel = true});
    p.textAt(3, 18, kTitleColour, "Font Setup");
    p.textAt(5, 7, kTitleColour, "Font Selection");
    p.textAt(5, 28, kTitleColour, "Font Size");
}

// Changes the candidate for a font, size or direction button; false for Ok,
// Cancel or a right click, which end the dialog.
bool pickButton(int choice, render::FontStyle& style) {
    // The ranges are tested in ascending order. Choice 14 is past the fonts and becomes size 14 -
    // 11 + 1 = 4; a negative choice fails all three tests and ends the dialog like Ok and Cancel.
    if (choice >= kFirstFont && choice < kFirstSize) {
        style.font = static_cast<int16_t>(choice - kFirstFont);
    } else if (choice >= kFirstSize && choice < kFirstDirection) {
        style.size = static_cast<int16_t>(choice - kFirstSize + 1);
    } else if (choice >= kFirstDirection && choice < kOk) {
        style.direction = static_cast<int16_t>(kDirectionButtons[choice - kFirstDirection].direction);
    } else {
        return false;
    }
    return true;
}

// The style goes to three places that must agree: the render state, which the next fontDialog
// starts from, the BGI text settings, and the scene command.
void applyFontStyle(const render::FontStyle& style) {
    render::renderState().fontStyle = style;
    bgi::settextstyle(style.font, style.direction, style.size);
    appendCommand(scene::CommandKind::FontStyle, {style.font, style.direction, style.size, 0});
}

}  // namespace

// Works on a copy of the style in force. Each pass redraws the choices and the sample from that
// copy, and only Ok applies it, so Cancel or a right click has no style to undo.
void fontDialog() {
    render::FontStyle candidate = render::renderState().fontStyle;
    // The choice buttons leave the pen and fill of their fields behind.
    render::saveGraphicsState();
    toolkit::screen().saveScreen();
    drawFrame();
    int choice = -1;
    do {
        choice = waitForChoice(drawFontDialog(candidate));
        // Waiting here keeps one long press from counting as a choice again on the next pass.
        toolkit::mouse().waitRelease();
    } while (pickButton(choice, candidate));
    // Comes before applyFontStyle, so the restored state cannot overwrite the newly chosen style.
    render::restoreGraphicsState();
    // Ok on the style already in force still records it.
    if (choice == kOk) applyFontStyle(candidate);
    toolkit::screen().restoreScreen();
}

}  // namespace tools
