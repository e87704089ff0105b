/*
 * Lets the user set up the text window by clicks and typed fields, and stores a command only on
 * Ok. The current window is copied into a Choices; each round draws the whole dialog from that
 * copy, waits for a click, matches it against the rectangles the drawing returned, and changes the
 * copy. An edited field is checked and corrected straight away. Ok fills the shared
 * scene::current() record and stores it, puts the saved screen back and then runs the record, in
 * that order. Cancel and a right click put the screen back and store nothing.
 */
#include "tools/text_window_setup.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "render/render_state.h"
#include "render/text_window.h"
#include "scene/store_command.h"
#include "scene/meganum.h"
#include "toolkit/graphics_screen.h"
#include "tools/append_command.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace tools {

namespace {

using bgi::Rect;

// The largest stops are the last whole cell, counted from 0, on a 640 by 350 screen: for 8x8, 640
// / 8 - 1 is column 79 and 350 / 8 - 1, rounded down, is row 42.
struct CellSizeRow {
    const char* label;
    int buttonRow;
    int largestStopRow;
    int largestStopCol;
};

// The place of a row is its size code, which drawDialog compares and storeTextWindow stores, so
// reordering the rows would change what stored codes mean.
constexpr CellSizeRow kCellSizes[] = {
    {"8x8", 11, 42, 79}, {"7x8", 14, 42, 90}, {"8x14", 17, 24, 79}, {"7x14", 20, 24, 90}, {"16x14", 23, 24, 39},
};
constexpr int kSizeCount = static_cast<int>(std::size(kCellSizes));
// A size code from a loaded scene that names no size keeps these limits (those
// of 8x8) until a size is chosen.
constexpr int kUnknownSize = 0;

// These index kFieldCells and Choices::fields and are added to kFirstField for the click targets,
// so kFieldCells must keep this order.
enum FieldId { kStartRow, kStopRow, kStartCol, kStopCol, kFieldCount };

constexpr toolkit::Cell kFieldCells[kFieldCount] = {{12, 41}, {12, 50}, {14, 41}, {14, 50}};
constexpr int kFieldWidth = 2;
constexpr int kFieldColour = bgi::RED;

struct Label {
    int row, col;
    const char* text;
};
constexpr Label kLabels[] = {
    {7, 31, "Text Window Setup"}, {9, 25, "Text Size"}, {10, 40, "Start"}, {10, 49, "Stop"}, {12, 36, "Row"},
    {14, 36, "Col"},              {18, 38, "Wrap"},     {12, 44, "0min"},  {14, 44, "0min"},
};

constexpr int kMessageRow = 25;
constexpr int kPanelFirstCol = 19;
constexpr int kPanelLastCol = 59;

// Alert: the speaker at 260 Hz for a second, then four quiet seconds so the
// message can be read before the dialog is drawn again.
constexpr unsigned kAlertHz = 260;
constexpr unsigned kAlertToneMs = 1000;
constexpr unsigned kAlertPauseMs = 4000;

// What a click can hit, in the order the dialog tests them.
enum Target {
    kFirstSizeButton = 0,
    // With five sizes, the size buttons are 0 to 4, Yes is 5, No 6, the fields 7 to 10, Ok 11 and
    // Cancel 12. textWindowSetup sorts clicks by comparing with these bounds, so the groups must
    // stay in this order.
    kYes = kFirstSizeButton + kSizeCount,
    kNo,
    kFirstField,
    kOk = kFirstField + kFieldCount,
    kCancel,
    kTargetCount,
    kNoTarget = -1,
};
using Targets = std::array<bgi::Rect, kTargetCount>;

// The dialog works on copies; the text window changes only on Ok.
struct Choices {
    // May lie outside 0 to 4 when the window came with such a code; it is then stored back
    // unchanged unless a size is chosen.
    int sizeCode;
    // 1 marks Yes and 0 marks No; another value marks neither button.
    int wrap;
    std::string fields[kFieldCount];

    bool sizeKnown() const { return sizeCode >= 0 && sizeCode < kSizeCount; }
    const CellSizeRow& limits() const { return kCellSizes[sizeKnown() ? sizeCode : kUnknownSize]; }
    // An empty field or one without a leading number counts as 0, and what follows the digits is
    // ignored, so kZero with its trailing space is 0 too.
    long value(FieldId id) const { return std::atol(fields[id].c_str()); }
};

Choices currentChoices() {
    const render::TextWindow& window = render::textWindow();
    Choices choices{window.sizeCode, window.wrap, {}};
    choices.fields[kStartRow] = std::to_string(window.firstRow);
    choices.fields[kStopRow] = std::to_string(window.lastRow);
    choices.fields[kStartCol] = std::to_string(window.firstColumn);
    choices.fields[kStopCol] = std::to_string(window.lastColumn);
    return choices;
}

bgi::Rect okCancelButton(int firstCol, int lastCol, int labelCol, const char* label) {
    return toolkit::cellButton(30, firstCol, lastCol, labelCol, bgi::BLACK, label);
}

// Each rectangle is put at the index of its Target, which lets targetAt return the index it hits
// as the answer.
Targets drawDialog(const Choices& choices) {
    toolkit::Painter& painter = toolkit::painter();
    Targets targets{};
    painter.cellPanel(7, kPanelFirstCol, 32, kPanelLastCol, {.bevel = true});
    for (const Label& label : kLabels) painter.textAt(label.row, label.col, bgi::WHITE, label.text);

    for (int code = 0; code < kSizeCount; ++code) {
        const CellSizeRow& size = kCellSizes[code];
        targets[kFirstSizeButton + code] =
            toolkit::choiceButton(size.buttonRow, 27, bgi::BLACK, 6, size.label, code == choices.sizeCode);
    }
    // For an unknown code limits() falls back to the 8x8 row, whose maxima would otherwise be
    // shown as if they belonged to the window's size.
    if (choices.sizeKnown()) {
        painter.textAt(12, 53, bgi::WHITE, std::to_string(choices.limits().largestStopRow) + "max");
        painter.textAt(14, 53, bgi::WHITE, std::to_string(choices.limits().largestStopCol) + "max");
    }
    targets[kYes] = toolkit::choiceButton(18, 44, bgi::BLACK, 3, "Yes", choices.wrap == 1);
    targets[kNo] = toolkit::choiceButton(18, 50, bgi::BLACK, 3, "No", choices.wrap == 0);

    for (int id = 0; id < kFieldCount; ++id) {
        int x0, y0, x1, y1;
        painter.drawFieldBox(kFieldCells[id].row, kFieldCells[id].col, kFieldColour, kFieldWidth, choices.fields[id],
                             x0, y0, x1, y1);
        targets[kFirstField + id] = {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1),
                                     static_cast<int16_t>(y1)};
    }
    targets[kOk] = okCancelButton(28, 35, 31, "Ok");
    targets[kCancel] = okCancelButton(42, 49, 43, "Cancel");
    return targets;
}

int targetAt(const Targets& targets, int x, int y) {
    for (int k = 0; k < kTargetCount; ++k)
        if (toolkit::strictlyInside(targets[k], x, y)) return k;
    return kNoTarget;
}

void alertSound() {
    host::sound(kAlertHz);
    host::delay(kAlertToneMs);
    host::nosound();
    host::delay(kAlertPauseMs);
}

// One message on the dialog's message line; a message before it in the same
// round is wiped first so the two do not overlap.
void showMessage(int col, const std::string& text) {
    toolkit::Painter& painter = toolkit::painter();
    toolkit::fillSolid(painter.cellX(kPanelFirstCol), painter.cellY(kMessageRow), painter.cellX(kPanelLastCol + 1) - 1,
                       painter.cellY(kMessageRow + 1) - 1, bgi::LIGHTGRAY);
    painter.textAt(kMessageRow, col, bgi::BLACK, text);
    alertSound();
}

constexpr char kZero[] = "0 ";

// The checks after a field was edited, each correcting what it complains about.
void validate(Choices& c, FieldId edited) {
    char text[64];
    const CellSizeRow& limits = c.limits();
    // The stop limits come first so that the start is compared with the corrected stop: in 8x8,
    // rows 10 to 60 become 10 to 42. They are checked only for the field just edited; a stop left
    // too large by choosing another size is held at Ok.
    if (edited == kStopRow && c.value(kStopRow) > limits.largestStopRow) {
        std::snprintf(text, sizeof text, "Max Row must be less than or equal to %d!", limits.largestStopRow);
        showMessage(19, text);
        c.fields[kStopRow] = std::to_string(limits.largestStopRow);
    }
    if (edited == kStopCol && c.value(kStopCol) > limits.largestStopCol) {
        std::snprintf(text, sizeof text, "Max Col must be less than or equal to %d!", limits.largestStopCol);
        showMessage(19, text);
        c.fields[kStopCol] = std::to_string(limits.largestStopCol);
    }
    if (c.value(kStartRow) < 0 || c.value(kStartCol) < 0) {
        showMessage(23, "Start Row/Col must be at least 0!");
        for (FieldId id : {kStartRow, kStartCol})
            if (c.value(id) < 0) c.fields[id] = kZero;
    }
    // The last two comparisons run whichever field was edited, and the start is what gives way:
    // columns 20 to 5 become 0 to 5.
    if (c.value(kStopCol) < c.value(kStartCol)) {
        showMessage(20, "Start Col can not be greater that Stop");
        c.fields[kStartCol] = kZero;
    }
    if (c.value(kStopRow) < c.value(kStartRow)) {
        showMessage(20, "Start Row can not be greater that Stop");
        c.fields[kStartRow] = kZero;
    }
}

std::string mega2(long value) { return scene::encodeMega2(static_cast<int16_t>(value)); }

// Ok: the stop corner is held to the size's limits, and no corner is stored
// below 0 (a MegaNum has no sign).
void storeTextWindow(const Choices& c) {
    const CellSizeRow& limits = c.limits();
    const auto atLeastZero = [&c](FieldId id) { return std::max(c.value(id), 0L); };
    const auto held = [&c](FieldId id, long largest) { return std::clamp(c.value(id), 0L, largest); };
    scene::CommandRecord& record = scene::current();
    record.fcode = std::string(scene::kindRow(scene::CommandKind::TextWindow).code);
    // Columns go before rows here, while FieldId has rows first. A corner is stored as two base 36
    // digits: stop column 79 is 2 * 36 + 7, so 27.
    record.parm[1] = mega2(atLeastZero(kStartCol));
    record.parm[2] = mega2(atLeastZero(kStartRow));
    record.parm[3] = mega2(held(kStopCol, limits.largestStopCol));
    // Catches a size chosen after the stop was set: row 42 from 8x8 is stored as 24 under 8x14.
    record.parm[4] = mega2(held(kStopRow, limits.largestStopRow));
    record.parm[5] = std::to_string(c.wrap);
    record.parm[6] = std::to_string(c.sizeCode);
    storeNewCommand(scene::CommandKind::TextWindow);
}

}  // namespace

void textWindowSetup() {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    toolkit::Painter& painter = toolkit::painter();
    toolkit::Mouse& mouse = toolkit::mouse();
    Choices choices = currentChoices();
    screen.saveScreen();
    for (;;) {
        // Each round starts with the button up, so the press that made the last choice is not
        // taken as a click on the new drawing.
        mouse.waitRelease();
        const Targets targets = drawDialog(choices);
        int target = kNoTarget;
        while (target == kNoTarget) {
            int x = 0, y = 0;
            mouse.show();
            const int button = toolkit::waitClick(x, y, false);
            mouse.hide();
            if (button == toolkit::kRightButton) {
                screen.restoreScreen();
                mouse.waitRelease();
                return;
            }
            target = targetAt(targets, x, y);
            if (target == kNoTarget) mouse.waitRelease();
        }
        if (target < kYes) {
            // The typed corners stay as they are; the next round shows the new size's limits.
            choices.sizeCode = target - kFirstSizeButton;
        } else if (target == kYes || target == kNo) {
            choices.wrap = target == kYes ? 1 : 0;
        } else if (target < kOk) {
            const FieldId id = static_cast<FieldId>(target - kFirstField);
            painter.editLine(kFieldCells[id].row, kFieldCells[id].col, kFieldColour, kFieldWidth, true,
                             choices.fields[id]);
            validate(choices, id);
        } else {
            if (target == kOk) storeTextWindow(choices);
            screen.restoreScreen();
            // The window is run only once the screen is back, since a later restore would wipe the
            // frame drawn here.
            if (target == kOk) {
                // Taken from the stored command exactly as a redraw takes it.
                render::executeTextWindow(scene::current());
                if (render::textWindow().active) render::applyTextWindow(bgi::BLUE);
            }
            mouse.waitRelease();
            return;
        }
    }
}

}  // namespace tools
