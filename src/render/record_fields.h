// Reading the parameters of a command record as the executors need them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/command_record.h"

namespace render {

using scene::CommandRecord;

// parm<n> as a 2-digit / 4-digit MegaNum.
int16_t mega2(const CommandRecord& record, int n);
uint32_t mega4(const CommandRecord& record, int n);
// parm<n>'s first character as a decimal digit; a character that is no digit
// (a blank or a missing-parameter marker) counts as 0, as a non-digit MegaNum does.
int16_t decimalDigit(const CommandRecord& record, int n);
// Up to `count` points from the text parameter, 4 characters (x and y as 2-digit
// MegaNums) each, as x, y pairs. A text too short for `count` points gives only the
// points it holds: nothing past the text is read.
std::vector<int> pointList(const CommandRecord& record, int count);

}  // namespace render
