// What an edit dialog shows of a command record: one entry field per parameter
// it lets the user change, with the field's place on the form and the form its
// value is stored in. The per-command dialogs are tables of these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scene/command_record.h"
#include "toolkit/graphics_screen.h"

namespace lister {

// How a field's text is kept in its record field.
enum class FieldForm : uint8_t {
    Mega2,  // a 2-digit MegaNum, shown in decimal
    Mega4,  // a 4-digit MegaNum, shown in decimal
    Raw,    // characters copied as they stand (one-character flags and options)
};

using toolkit::Cell;

struct FieldSpec {
    std::string_view label;
    int16_t parm;  // the record field: parm1..parm16
    Cell labelCell;
    Cell entryCell;
    int16_t width;  // characters the entry takes
    FieldForm form = FieldForm::Mega2;
};

// Typed text as a number: leading blanks and a sign are taken, the digits up to
// the first other character count, a text without digits is 0. Numbers too
// large for 32 bits stay at the largest (or smallest) one.
int32_t typedNumber(std::string_view text);

// The text the entry field shows for the record's field.
std::string fieldText(const scene::CommandRecord& record, const FieldSpec& field);
// Stores what was typed into the record's field, in the field's form. Numbers
// are held to what the field's digits can say (0..1295, 0..1679615), so no
// dialog writes an invalid MegaNum.
void storeFieldText(scene::CommandRecord& record, const FieldSpec& field, std::string_view typed);

}  // namespace lister
