// Button design files (.BUT): the style's fourteen fields as 16-bit
// little-endian words, 28 bytes with no header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "render/drawing_state.h"

namespace buttons {

constexpr size_t kDesignFileBytes = 28;

// The 28 bytes of the style; flags gives only its bits 0 to 15.
std::string designBytes(const render::ButtonStyle& style);

// The style a design file holds; nothing when the file is shorter than 28
// bytes or a field lies outside its range (an orientation above 4, a colour
// above 15, a bevel above 99, ...). Bytes past the 28th are not read.
std::optional<render::ButtonStyle> styleFromDesign(std::string_view bytes);

// Writes the bytes to a fresh temporary file in the target's folder and renames
// it over the target, so a failed write leaves the old file whole. False with
// the reason when it could not be written.
bool writeDesignFile(const std::string& path, const std::string& bytes, std::string* failure);

}  // namespace buttons
