// Icon files (.ICN): one BGI image each. Finding them, reading them, and the
// box drawn in place of an icon that cannot be found.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace render {

// Blanks at the end of a name are ignored, as DOS ignored them.
// A name taken from a scene names a file in the current or the icon folder only:
// a folder part or ".." makes it unusable.
bool isPlainIconName(const std::string& name);

// The path of the icon for the Load Icon command: the name as given in the current
// folder, else in the icon folder as given and then with ".ICN" appended.
std::optional<std::string> findLoadIconFile(const std::string& name);
// The path of an icon button's face: ".ICN" appended first when the name has no
// dot, then the current folder and the icon folder.
std::optional<std::string> findButtonIconFile(const std::string& name);

// True when the bytes are one whole BGI image of under 64 KB: the extent words
// and the length agree (the trailing word of getimage may be missing).
bool isIconImage(const std::vector<uint8_t>& bytes);

// The whole file; empty when it cannot be read or is no whole image (a truncated
// icon is drawn as not found rather than as part of a picture).
std::vector<uint8_t> readIconFile(const std::string& path);

// "Icon: %s not found" in a box at (x, y), in the current colour and text style.
void drawIconNotFound(int x, int y, const std::string& text);

}  // namespace render
