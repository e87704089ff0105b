// The RIP writer: the scene table back into RIPscrip text, packed onto "!" lines
// of about 75 columns, then the scene's trailer byte for byte.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rip {

constexpr int kLineColumns = 75;

// The bytes of the .RIP file for the scene in the open table: every line feed
// as carriage return and line feed, then the trailer (scene_trailer.h). Empty
// when the table cannot be read.
std::string writeRipText();
// The same bytes handed to `put` a piece at a time, so a large scene is never
// held whole in memory. False when the scene table could not be read: then
// nothing was handed out.
bool writeRipPieces(const std::function<void(std::string_view)>& put);

}  // namespace rip
