/*
 * Converts between a record's stored parameters and the text in an entry field. fieldText decodes
 * for display; storeFieldText parses with typedNumber, limits the number and encodes it again.
 */
#include "lister/edit_form.h"

#include <algorithm>
#include <cstdint>

#include "scene/meganum.h"

namespace lister {

namespace {
constexpr int64_t kTypedLimit = INT32_MAX;
constexpr int32_t kMega2Largest = 1295;     // "ZZ"
constexpr int32_t kMega4Largest = 1679615;  // "ZZZZ"
}  // namespace

// For example " -12a" gives -12, while "- 5" gives 0, because a blank after the sign ends the
// number.
int32_t typedNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    int64_t value = 0;
    // Limiting after every digit keeps the next step, at most ten times the limit plus 9, within
    // 64 bits however long the text is.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<int64_t>(value * 10 + (text[at] - '0'), kTypedLimit);
    return static_cast<int32_t>(negative ? -value : value);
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
            // Typing "2000" stores 1295 and "-5" stores 0. The limit also makes the narrowing to
            // 16 bits lossless.
            stored = scene::encodeMega2(static_cast<int16_t>(std::clamp(typedNumber(typed), 0, kMega2Largest)));
            return;
        case FieldForm::Mega4:
            stored = scene::encodeMega4(static_cast<uint32_t>(std::clamp(typedNumber(typed), 0, kMega4Largest)));
            return;
        case FieldForm::Raw:
            stored = std::string(typed);
            return;
    }
}

}  // namespace lister
