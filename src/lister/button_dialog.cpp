// The button's edit dialog: its corners, hot key and flags, its three texts,
// and Copy, which places a copy of the button where the user drags it.
#include <string>
#include <vector>

#include "lister/command_dialogs.h"
#include "lister/form_runner.h"
#include "lister/lister_state.h"
#include "render/button.h"
#include "scene/scene_table.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "tools/pointer_tracking.h"

namespace lister {

namespace {

constexpr std::string_view kTitle = "Button";
constexpr std::string_view kSeparator = "<>";

enum ButtonField { kX0, kY0, kX1, kY1, kHotKey, kFlags, kIcon, kLabel, kReturn, kButtonFieldCount };

// The first form, with Copy; the second, for the copy, is narrower.
constexpr FieldSpec kFirstForm[] = {
    {"Start X:", 1, {11, 25}, {11, 34}, 3},
    {"Start Y:", 2, {11, 42}, {11, 51}, 3},
    {"Stop X:", 3, {14, 26}, {14, 34}, 3},
    {"Stop Y:", 4, {14, 43}, {14, 51}, 3},
    {"Hotkey:", 5, {17, 26}, {17, 34}, 3},
    {"Flags:", 6, {17, 44}, {17, 51}, 3, FieldForm::Raw},
    {"Icon:", 0, {20, 14}, {20, 20}, 12, FieldForm::Raw},
    {"Label:", 0, {23, 13}, {23, 20}, 40, FieldForm::Raw},
    {"Return:", 0, {26, 12}, {26, 20}, 20, FieldForm::Raw},
};
constexpr FieldSpec kSecondForm[] = {
    kFirstForm[kX0], kFirstForm[kY0], kFirstForm[kX1], kFirstForm[kY1], kFirstForm[kHotKey], kFirstForm[kFlags],
    {"Icon:", 0, {20, 18}, {20, 24}, 12, FieldForm::Raw},
    {"Label:", 0, {23, 17}, {23, 24}, 40, FieldForm::Raw},
    {"Return:", 0, {26, 16}, {26, 24}, 20, FieldForm::Raw},
};
static_assert(std::size(kFirstForm) == kButtonFieldCount && std::size(kSecondForm) == kButtonFieldCount);

constexpr FormBox kFirstBox{.top = 7, .left = 9, .bottom = 32, .right = 70};
constexpr FormBox kSecondBox{.top = 7, .left = 15, .bottom = 32, .right = 64};

// The record's fields, its text split at the separators: the icon is what
// stands before the first "<", the label and the return text follow the first
// and the second "<>" (empty when a separator is missing).
std::vector<std::string> buttonValues(const scene::CommandRecord& record) {
    std::vector<std::string> values = fieldTexts(record, std::span(kFirstForm).first(kIcon));
    const std::string& text = record.longText;
    values.push_back(text.substr(0, text.find('<')));
    std::string label, returned;
    if (const size_t first = text.find(kSeparator); first != std::string::npos) {
        const std::string rest = text.substr(first + kSeparator.size());
        const size_t second = rest.find(kSeparator);
        label = rest.substr(0, second);
        if (second != std::string::npos) returned = rest.substr(second + kSeparator.size());
    }
    values.push_back(label);
    values.push_back(returned);
    return values;
}

void writeBack(scene::CommandRecord& record, const std::vector<std::string>& values) {
    for (int f = kX0; f <= kFlags; ++f) storeFieldText(record, kFirstForm[f], values[f]);
    record.longText = values[kIcon] + std::string(kSeparator) + values[kLabel] + std::string(kSeparator) + values[kReturn];
}

int number(const std::vector<std::string>& values, ButtonField field) { return typedNumber(values[field]); }

// After Copy: the copy (currentRecord) is dragged to its place and edited in
// the second form. Returns the number of the copied button afterwards, or 0
// when the drag was given up (the dialog then ends).
int32_t placeCopy(std::vector<std::string> values, const FormResult& copied, int32_t copiedButton) {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    scene::CommandRecord& record = scene::current();
    int x0 = number(values, kX0), y0 = number(values, kY0), x1 = number(values, kX1), y1 = number(values, kY1);
    screen.restoreScreen();
    const int placed = tools::dragRectangle(x0, y0, x1, y1);
    // The click that ended the drag must not reach the form or the list next.
    toolkit::mouse().waitRelease();
    if (placed != toolkit::kLeftButton) {
        // The copy keeps the old corners and takes what was typed.
        writeBack(record, values);
        storeEditedRecord(scene::CommandKind::Button, copied);
        screen.restoreScreen();
        return 0;
    }
    values[kX0] = std::to_string(x0);
    values[kY0] = std::to_string(y0);
    values[kX1] = std::to_string(x1);
    values[kY1] = std::to_string(y1);
    EditForm second{.title = kTitle, .box = kSecondBox, .fields = kSecondForm, .values = values};
    const FormResult result = runEditForm(second);
    if (result.stores()) {
        writeBack(record, second.values);
        if (storeEditedRecord(scene::CommandKind::Button, result)) {
            screen.restoreScreen();
            const std::vector<std::string>& v = second.values;
            render::drawButton(number(v, kX0), number(v, kY0), number(v, kX1), number(v, kY1),
                               static_cast<int16_t>(number(v, kHotKey)), static_cast<int16_t>(number(v, kFlags)),
                               record.longText);
            screen.saveScreen();  // the new button stays when the lister ends
        }
    }
    // The copy stood after the copied button; moved before it, it shifts it.
    if (result.end == FormEnd::Move && scene::currentRecord() <= copiedButton) ++copiedButton;
    return copiedButton;
}

}  // namespace

void buttonDialog() {
    int32_t button = scene::currentRecord();
    scene::CommandRecord& record = scene::current();
    EditForm form{.title = kTitle,
                  .box = kFirstBox,
                  .fields = kFirstForm,
                  .values = buttonValues(record),
                  .copyAs = scene::CommandKind::Button};
    const FormResult result = runEditForm(form);
    if (result.end == FormEnd::Copy) {
        button = placeCopy(form.values, result, button);
        if (button == 0 || listerState().closing) return;
        // Back to the copied button's own dialog.
        scene::currentRecord() = button;
        if (scene::loadClearedRecord(button)) buttonDialog();
        return;
    }
    if (result.stores()) {
        writeBack(record, form.values);
        storeEditedRecord(scene::CommandKind::Button, result);
    }
    toolkit::screen().restoreScreen();
}

}  // namespace lister
