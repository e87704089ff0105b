// The edit form every command dialog runs: a box with a title, labelled entry
// fields and the buttons Ok, Cancel, Delete, Move and (for buttons) Copy.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lister/edit_form.h"
#include "scene/command_kinds.h"

namespace lister {

// Rows and columns of the dialog box, in character cells.
struct FormBox {
    int16_t top = 7;
    int16_t left = 15;
    int16_t bottom = 14;
    int16_t right = 64;
};

struct EditForm {
    std::string_view title = {};
    FormBox box = {};
    std::span<const FieldSpec> fields = {};
    std::vector<std::string> values = {};           // one per field: what the user typed
    std::optional<scene::CommandKind> copyAs = {};  // Copy offered: the kind the copy is stored as
    std::string shownText = {};                     // shown below the title, not editable
};

enum class FormEnd {
    Ok,
    Cancel,
    Delete,      // the record is gone
    Move,        // the record stands at its new place (currentRecord)
    Copy,        // a copy was appended (currentRecord)
    RightClick,
    Failed,      // a table change failed; the table is as it was
};

struct FormResult {
    FormEnd end = FormEnd::Cancel;
    int32_t movedFrom = 0;  // Move: where the record stood

    // Whether the dialog writes the fields back and stores the record.
    bool stores() const { return end == FormEnd::Ok || end == FormEnd::Move || end == FormEnd::Copy; }
};

// The form's values as the record holds them, field by field.
std::vector<std::string> fieldTexts(const scene::CommandRecord& record, std::span<const FieldSpec> fields);

// Draws the form and runs it until a button or a right click ends it.
FormResult runEditForm(EditForm& form);

// Stores the current record into currentRecord. When that fails, a Move or
// Copy the form made is taken back, the user is told, and the lister ends.
bool storeEditedRecord(scene::CommandKind kind, const FormResult& result);

}  // namespace lister
