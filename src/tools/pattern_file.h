// Pattern files (.PAT): a fill pattern as text, eight lines of eight characters,
// '#' for a pixel in the fill colour and '.' for one in the background, the top
// row first and each row's leftmost pixel first. Lines end with a line feed
// (a carriage return before it is allowed); nothing else may follow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

using PatternRows = std::array<uint8_t, 8>;  // the top row first, the leftmost pixel in the high bit

std::string patternFileText(const PatternRows& rows);
// The rows of a pattern file; nothing when the text is none, with the reason.
std::optional<PatternRows> parsePatternFile(std::string_view text, std::string* problem);

}  // namespace tools
