/*
 * Converts between a button style and the parameters of its record; both directions walk one table
 * of member pointers, so a field's place there fixes its parameter number.
 */
#include "render/button_style.h"

#include "render/record_fields.h"
#include "scene/meganum.h"

namespace render {

namespace {
// The two-digit fields in parameter order; flags (parm4) has four digits.
constexpr int16_t ButtonStyle::*kTwoDigitFields[] = {
    &ButtonStyle::width,  &ButtonStyle::height,     &ButtonStyle::orientation, nullptr,
    &ButtonStyle::bevelSize, &ButtonStyle::foreground, &ButtonStyle::background,  &ButtonStyle::bright,
    &ButtonStyle::dark,   &ButtonStyle::surface,    &ButtonStyle::group,       &ButtonStyle::flags2,
    &ButtonStyle::keyColour, &ButtonStyle::cornerColour};
// The table holds a null pointer at this place, so both loops must pass over it.
constexpr int kFlagsParm = 4;
}  // namespace

ButtonStyle buttonStyleOf(const scene::CommandRecord& record) {
    ButtonStyle style;
    for (int n = 1; n <= 14; ++n)
        if (n != kFlagsParm) style.*kTwoDigitFields[n - 1] = mega2(record, n);
    style.flags = static_cast<int32_t>(mega4(record, kFlagsParm));
    return style;
}

void styleToRecord(const ButtonStyle& style, scene::CommandRecord& record) {
    record.fcode = "1B";
    // Two base-36 digits end at 1295, too few for a flag such as 32768. The default flags 0x308
    // (776) become "00LK".
    for (int n = 1; n <= 14; ++n)
        record.parm[n] = n == kFlagsParm ? scene::encodeMega4(static_cast<uint32_t>(style.flags))
                                         : scene::encodeMega2(style.*kTwoDigitFields[n - 1]);
    record.parm[15] = "000000";
}

}  // namespace render
