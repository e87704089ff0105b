// The RIP writer: the scene table back into RIPscrip text, packed onto "!" lines
// of about 75 columns, then the scene's trailer byte for byte.
#pragma once

#include <string>

namespace rip {

constexpr int kLineColumns = 75;

// The bytes of the .RIP file for the scene in the open table: every line feed
// as carriage return and line feed, then the trailer (scene_trailer.h).
std::string writeRipText();

}  // namespace rip
