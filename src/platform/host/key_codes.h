// The BIOS key codes the program compares against: scan code in the high byte,
// character in the low byte, as bioskey(0) returns them.
#pragma once

#include <cstdint>

namespace keys {

constexpr uint16_t kEscape = 0x011B;
constexpr uint16_t kEnter = 0x1C0D;
constexpr uint16_t kBackspace = 0x0E08;
constexpr uint16_t kSpace = 0x3920;
constexpr uint16_t kHome = 0x4700;
constexpr uint16_t kEnd = 0x4F00;
constexpr uint16_t kLeft = 0x4B00;
constexpr uint16_t kRight = 0x4D00;
constexpr uint16_t kDelete = 0x5300;
constexpr uint16_t kCtrlY = 0x1519;
constexpr uint16_t kCtrlH = 0x2308;
constexpr uint16_t kAltX = 0x2D00;
constexpr uint16_t kF1 = 0x3B00;
constexpr uint16_t kF10 = 0x4400;

}  // namespace keys
