// The one table that turns a key press (an SDL key symbol and the modifiers held)
// into the 16-bit BIOS code a PC keyboard would have put into its buffer
// (scan code in the high byte, character in the low byte), with US-layout scan
// codes. The window backend, the replay names and `type` text all go through it.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string>

namespace keys {

// The BIOS code for `sym` with the SDL modifier bits `mods` (KMOD_*), or 0 when
// the PC keyboard reports nothing for that combination (Alt-Enter, Ctrl-1, F11...).
uint16_t biosCodeFor(SDL_Keycode sym, uint16_t mods);

// A key press spelled as in event scripts: a letter or digit ("l"; "L" is
// Shift-L), "space", "enter", "esc", "backspace", "tab", "del", "ins", "home",
// "end", "pgup", "pgdn", "up", "down", "left", "right", "f1".."f10", each with
// any of the prefixes "shift-", "ctrl-", "alt-"; or a raw code "0x2D00".
// Returns nothing for an unknown name or a combination without a code.
std::optional<uint16_t> biosCodeForName(const std::string& name);

// The BIOS code of one typed character (printable ASCII, as typed on a US
// keyboard, with Shift where the character needs it); nothing for others.
std::optional<uint16_t> biosCodeForCharacter(char c);

// A name that biosCodeForName turns back into `code`, or nothing when the code
// has no name (punctuation, keypad digits...).
std::optional<std::string> nameForBiosCode(uint16_t code);

}  // namespace keys
