/*
 * Draws an edit form, runs it until something ends it, and stores the edited record. drawForm
 * returns the clickable areas, runEditForm matches clicks against them, and press carries out a
 * button, where an empty result means that the form goes on. Delete, Move and Copy change the
 * table while the form is still running; field contents are written later by the caller, which
 * then calls storeEditedRecord. If that store fails, the earlier Move or Copy is undone.
 */
#include "lister/form_runner.h"

#include "lister/lister_state.h"
#include "lister/record_list.h"
#include "lister/table_changes.h"
#include "platform/bgi/graphics.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace lister {

namespace {

using bgi::Rect;

// These values index the areas returned by drawForm, and the first five also index kFormButtons,
// so both orders must agree. Fields follow from kFirstField: target 7 is form.fields[2].
enum Target { kOk, kCancel, kDelete, kMove, kCopy, kFirstField };

// Columns from the box's left edge.
struct FormButton {
    int firstCol;
    int lastCol;
    int labelCol;
    const char* label;
};

// Copy needs a wide box: with the left edge at 9 it ends at column 68, inside a right edge of 70,
// but with the default left edge of 15 it would end at 74, past 64.
constexpr FormButton kFormButtons[] = {
    {2, 7, 4, "Ok"},
    {12, 21, 14, "Cancel"},
    {26, 35, 28, "Delete"},
    {40, 47, 42, "Move"},
    {52, 59, 54, "Copy"},
};

// Where a form shows its read-only text.
constexpr int kShownRow = 11;
constexpr int kShownLabelCol = 17;
constexpr int kShownCol = 26;
constexpr int kShownWidth = 36;

// Draws from form.values, so drawing again in the middle of editing shows what was typed so far.
// form.values must hold a text for each field.
std::vector<bgi::Rect> drawForm(const EditForm& form) {
    toolkit::Painter& p = toolkit::painter();
    const FormBox& box = form.box;
    p.cellPanel(box.top, box.left, box.bottom, box.right, {.bevel = true, .edge = true});
    // Centers the title on column 39: "Line", with four letters, starts at column 37.
    p.textAt(box.top + 1, 39 - static_cast<int>(form.title.size()) / 2, bgi::WHITE, std::string(form.title));
    if (!form.shownText.empty()) {
        p.textAt(kShownRow, kShownLabelCol, bgi::BLACK, "Command:");
        p.drawField(kShownRow, kShownCol, bgi::RED, kShownWidth, form.shownText.substr(0, kShownWidth));
    }

    std::vector<bgi::Rect> targets(kFirstField + form.fields.size());
    for (size_t i = 0; i < form.fields.size(); ++i) {
        const FieldSpec& field = form.fields[i];
        p.textAt(field.labelCell.row, field.labelCell.col, bgi::BLACK, std::string(field.label));
        int x0, y0, x1, y1;
        p.drawFieldBox(field.entryCell.row, field.entryCell.col, bgi::RED, field.width, form.values[i], x0, y0, x1, y1);
        targets[kFirstField + i] = toolkit::pixelRect(x0, y0, x1, y1);
    }
    const int buttonRow = box.bottom - 2;
    for (int b = kOk; b <= kCopy; ++b) {
        if (b == kCopy && !form.copyAs) continue;  // stays 0, 0, 0, 0: never hit
        const FormButton& button = kFormButtons[b];
        targets[b] = toolkit::cellButton(buttonRow, box.left + button.firstCol, box.left + button.lastCol,
                                         box.left + button.labelCol, bgi::BLACK, button.label);
    }
    return targets;
}

int firstHit(const std::vector<bgi::Rect>& targets, int x, int y) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (toolkit::strictlyInside(targets[i], x, y)) return static_cast<int>(i);
    return -1;
}

// The part of the screen the Move list covers, bevel included.
constexpr bgi::Rect kUnderMoveList{62, 17, 558, 253};

// The Move list; nothing when it was closed without a choice and the form goes on.
std::optional<FormResult> pressMove(EditForm& form, std::vector<bgi::Rect>& targets) {
    // Remembered before the move, because the result must tell undoMove where the record stood.
    const int32_t from = scene::currentRecord();
    toolkit::mouse().waitRelease();  // the click on Move must not choose a line
    toolkit::Painter& p = toolkit::painter();
    const bgi::Rect& under = kUnderMoveList;
    toolkit::ImageBuffer formImage = p.newImage(under.x0, under.y0, under.x1, under.y1);
    p.getImage(under.x0, under.y0, under.x1, under.y1, formImage);
    const int32_t chosen = chooseRecord(from - 1, EmptyLine::MeansEnd);
    if (chosen < 0) {
        // A negative choice can mean a closed list or a failed read; the closing flag tells them
        // apart.
        if (listerState().closing) return FormResult{FormEnd::Failed};
        // The list was drawn over the form: it comes back as it was.
        if (formImage) p.putImageCopy(under.x0, under.y0, formImage);
        else targets = drawForm(form);
        return std::nullopt;
    }
    // Turns the line back into a record number. With 10 records, the extra line is 10 and asks for
    // place 11.
    if (!moveRecord(from, chosen + 1)) {
        reportTableError();
        return FormResult{FormEnd::Failed};
    }
    listerState().sceneChanged = true;
    return FormResult{FormEnd::Move, from};
}

// What a pressed button does; nullopt when the form goes on.
std::optional<FormResult> press(int target, EditForm& form, std::vector<bgi::Rect>& targets) {
    ListerState& state = listerState();
    switch (target) {
        case kOk:
            // Nothing is stored yet: Ok only ends the form, and the caller writes the fields back.
            state.sceneChanged = true;
            return FormResult{FormEnd::Ok};
        case kCancel:
            return FormResult{FormEnd::Cancel};
        case kDelete:
            if (!deleteCurrentRecord()) {
                reportTableError();
                return FormResult{FormEnd::Failed};
            }
            state.sceneChanged = true;
            return FormResult{FormEnd::Delete};
        case kMove:
            return pressMove(form, targets);
        case kCopy:
            // The copy is the record as it was loaded, before the fields are written back.
            if (!appendCopy(*form.copyAs)) {
                reportTableError();
                return FormResult{FormEnd::Failed};
            }
            state.sceneChanged = true;
            return FormResult{FormEnd::Copy};
        default:
            return std::nullopt;
    }
}

}  // namespace

// Keeps the order of the fields, so values[i] belongs to fields[i] in the form.
std::vector<std::string> fieldTexts(const scene::CommandRecord& record, std::span<const FieldSpec> fields) {
    std::vector<std::string> values;
    values.reserve(fields.size());
    for (const FieldSpec& field : fields) values.push_back(fieldText(record, field));
    return values;
}

FormResult runEditForm(EditForm& form) {
    toolkit::Mouse& mouse = toolkit::mouse();
    toolkit::Painter& p = toolkit::painter();
    std::vector<bgi::Rect> targets = drawForm(form);
    std::optional<FormResult> result;
    while (!result) {
        int x = 0;
        int y = 0;
        // The pointer is visible only while waiting for a click, so it is hidden whenever the form
        // or a field is drawn.
        mouse.show();
        const int button = toolkit::waitClick(x, y, false);
        mouse.hide();
        if (button == toolkit::kRightButton) {
            result = FormResult{FormEnd::RightClick};
            break;
        }
        const int target = firstHit(targets, x, y);
        if (target >= kFirstField) {
            mouse.waitRelease();  // the click counts once, however long it is held
            const FieldSpec& field = form.fields[target - kFirstField];
            p.editLine(field.entryCell.row, field.entryCell.col, bgi::RED, field.width, true,
                       form.values[target - kFirstField]);
            continue;
        }
        if (target >= 0) result = press(target, form, targets);
    }
    // The click that ended the form must not act on whatever is shown next.
    mouse.waitRelease();
    return *result;
}

bool storeEditedRecord(scene::CommandKind kind, const FormResult& result) {
    if (scene::storeCommand(kind, scene::kReplace) > 0) return true;
    // Copied before the undo calls, so the message gives the reason the store failed even if they
    // change the last error.
    const std::string reason = scene::lastTableError();
    if (result.end == FormEnd::Move) undoMove(result.movedFrom);
    // After a Copy the current record is the appended copy, so this removes the copy and not the
    // original.
    if (result.end == FormEnd::Copy) deleteCurrentRecord();
    reportTableError(reason);
    return false;
}

}  // namespace lister
