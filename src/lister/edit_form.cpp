#include "lister/edit_form.h"

#include "scene/meganum.h"

namespace lister {

int32_t typedNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10u + static_cast<uint32_t>(text[at] - '0');
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

std::string fieldText(const scene::CommandRecord& record, const FieldSpec& field) {
    const std::string& stored = record.parm[field.parm];
    switch (field.form) {
        case FieldForm::Mega2: return std::to_string(scene::decodeMega2(stored));
        case FieldForm::Mega4: return std::to_string(scene::decodeMega4(stored));
        case FieldForm::Raw: break;
    }
    return stored;
}

void storeFieldText(scene::CommandRecord& record, const FieldSpec& field, std::string_view typed) {
    std::string& stored = record.parm[field.parm];
    switch (field.form) {
        case FieldForm::Mega2:
            stored = scene::encodeMega2(static_cast<int16_t>(typedNumber(typed)));
            return;
        case FieldForm::Mega4:
            stored = scene::encodeMega4(static_cast<uint32_t>(typedNumber(typed)));
            return;
        case FieldForm::Raw:
            stored = std::string(typed);
            return;
    }
}

}  // namespace lister
