// The BIOS key codes the program compares against: scan code in the high byte,
// character in the low byte, as bioskey(0) returns them.
#pragma once

#include <cstdint>

namespace keys {

// Esc carries the character 0x1B in its low byte, so it arrives as one whole code and not as a
// zero character followed by a scan code.
constexpr uint16_t kEscape = 0x011B;
constexpr uint16_t kEnter = 0x1C0D;
// Backspace and kCtrlH (0x2308) share the character 0x08; only the scan codes, 0x0E and 0x23, tell
// them apart, so a test of the low byte alone would mix them up.
constexpr uint16_t kBackspace = 0x0E08;
constexpr uint16_t kSpace = 0x3920;
// The cursor keys have character 0 and are known by scan code alone. A keypad 7 typed as a digit
// is 0x4737 and so does not match kHome.
constexpr uint16_t kHome = 0x4700;
constexpr uint16_t kEnd = 0x4F00;
constexpr uint16_t kLeft = 0x4B00;
constexpr uint16_t kRight = 0x4D00;
constexpr uint16_t kDelete = 0x5300;
constexpr uint16_t kUp = 0x4800;
constexpr uint16_t kDown = 0x5000;
constexpr uint16_t kPageUp = 0x4900;
constexpr uint16_t kPageDown = 0x5100;
constexpr uint16_t kCtrlH = 0x2308;

// The keys that start commands, and the shortcuts of the menu's items. Letters
// are the lower-case codes (kLetterX): Shift or Caps Lock letters start nothing.
constexpr uint16_t kMinus = 0x0C2D;
constexpr uint16_t kPlus = 0x0D2B;
// Same character as kMinus but scan code 0x4A, not 0x0C, so code that accepts either minus must
// compare with both constants.
constexpr uint16_t kKeypadMinus = 0x4A2D;
constexpr uint16_t kKeypadPlus = 0x4E2B;
constexpr uint16_t kLetterB = 0x3062;
constexpr uint16_t kLetterC = 0x2E63;
constexpr uint16_t kLetterF = 0x2166;
constexpr uint16_t kLetterL = 0x266C;
constexpr uint16_t kLetterM = 0x326D;
constexpr uint16_t kLetterO = 0x186F;
constexpr uint16_t kLetterP = 0x1970;
constexpr uint16_t kLetterR = 0x1372;
constexpr uint16_t kLetterT = 0x1474;
constexpr uint16_t kLetterW = 0x1177;
constexpr uint16_t kLetterX = 0x2D78;
constexpr uint16_t kLetterZ = 0x2C7A;
// Ctrl with a letter keeps the scan code and puts the letter's place in the alphabet in the low
// byte: L is the 12th, giving 0x26 and 0x0C.
constexpr uint16_t kCtrlL = 0x260C;
constexpr uint16_t kCtrlN = 0x310E;
constexpr uint16_t kCtrlO = 0x180F;
constexpr uint16_t kCtrlT = 0x1414;
constexpr uint16_t kCtrlX = 0x2D18;
constexpr uint16_t kCtrlY = 0x1519;
constexpr uint16_t kCtrlZ = 0x2C1A;
// Alt with a letter keeps the scan code and clears the character: D is 0x2064 alone and 0x2000
// with Alt.
constexpr uint16_t kAltD = 0x2000;
constexpr uint16_t kAltF = 0x2100;
constexpr uint16_t kAltN = 0x3100;
constexpr uint16_t kAltO = 0x1800;
constexpr uint16_t kAltQ = 0x1000;
constexpr uint16_t kAltR = 0x1300;
constexpr uint16_t kAltS = 0x1F00;
constexpr uint16_t kAltT = 0x1400;
constexpr uint16_t kAltW = 0x1100;
constexpr uint16_t kAltX = 0x2D00;
constexpr uint16_t kF1 = 0x3B00;
constexpr uint16_t kF2 = 0x3C00;
constexpr uint16_t kF3 = 0x3D00;
constexpr uint16_t kF5 = 0x3F00;
constexpr uint16_t kF6 = 0x4000;
constexpr uint16_t kF7 = 0x4100;
constexpr uint16_t kF8 = 0x4200;
constexpr uint16_t kF9 = 0x4300;
constexpr uint16_t kF10 = 0x4400;
// Shift moves the function keys to a run starting at 0x54 for F1, so F9 is 0x54 + 8 = 0x5C.
constexpr uint16_t kShiftF9 = 0x5C00;
constexpr uint16_t kShiftF10 = 0x5D00;
constexpr uint16_t kLetterE = 0x1265;
constexpr uint16_t kAltI = 0x1700;
constexpr uint16_t kAltP = 0x1900;
// Alt with a digit does not keep the digit's scan code; the run starts at 0x78 for Alt-1, so Alt-9
// is 0x78 + 8 = 0x80.
constexpr uint16_t kAlt9 = 0x8000;
constexpr uint16_t kAlt0 = 0x8100;
constexpr uint16_t kF4 = 0x3E00;
// The Ctrl run of function keys starts at 0x5E for F1, which puts F2 at 0x5F.
constexpr uint16_t kCtrlF2 = 0x5F00;
constexpr uint16_t kCtrlF3 = 0x6000;
constexpr uint16_t kCtrlF5 = 0x6200;
constexpr uint16_t kCtrlA = 0x1E01;
constexpr uint16_t kCtrlB = 0x3002;
constexpr uint16_t kCtrlR = 0x1312;
constexpr uint16_t kCtrlU = 0x1615;
constexpr uint16_t kAltZ = 0x2C00;

constexpr uint16_t kLetterA = 0x1E61;
constexpr uint16_t kLetterG = 0x2267;
constexpr uint16_t kLetterI = 0x1769;
constexpr uint16_t kLetterU = 0x1675;
constexpr uint16_t kCtrlD = 0x2004;
constexpr uint16_t kCtrlE = 0x1205;
// Shares the character 0x0D with kEnter (0x1C0D); the scan code makes the difference.
constexpr uint16_t kCtrlM = 0x320D;
constexpr uint16_t kCtrlW = 0x1117;
constexpr uint16_t kAltE = 0x1200;
constexpr uint16_t kAltK = 0x2500;
constexpr uint16_t kAltM = 0x3200;
constexpr uint16_t kAltV = 0x2F00;
constexpr uint16_t kAltY = 0x1500;
constexpr uint16_t kShiftF3 = 0x5600;
constexpr uint16_t kShiftF1 = 0x5400;
constexpr uint16_t kQuestionMark = 0x353F;

}  // namespace keys
