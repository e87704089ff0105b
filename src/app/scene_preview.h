// The file picker's picture of a scene, drawn by this program's own --render.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The 640 x 350 colour numbers of the scene in `path`, drawn in a child process
// so a scene that fails, or takes longer than a moment, leaves the editor's
// screen, drawing state and table untouched. Nothing for a file that is too big,
// cannot be drawn or takes too long.
std::optional<std::vector<uint8_t>> renderScenePicture(const std::string& path);
// The same drawn by `program` (this program's file, when the caller is another).
std::optional<std::vector<uint8_t>> renderScenePictureWith(const std::string& program, const std::string& path);

}  // namespace app
