// Small pictures of files for the file picker: an icon's image, a scene drawn
// by whoever the program registers for scenes, both shrunk to fit a box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

// Colour numbers, row by row.
struct Thumbnail {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// The picture shrunk by the smallest whole factor that fits it in maxWidth x
// maxHeight. Each block of pixels becomes its most common colour, except that
// a colour other than black covering a line's worth of the block wins over the
// block's background, so thin lines stay visible.
Thumbnail shrinkToFit(const uint8_t* pixels, int width, int height, int maxWidth, int maxHeight);

// An icon file's image shrunk to fit; nothing for a file that is no whole image.
std::optional<Thumbnail> iconThumbnail(const std::string& path, int maxWidth, int maxHeight);

// Makes a scene's picture (640 x 350 colour numbers); nothing when it fails.
using ScenePictureMaker = std::optional<std::vector<uint8_t>> (*)(const std::string& path);
void setScenePictureMaker(ScenePictureMaker maker);

// The preview of a file by its extension (.ICN, .RIP); nothing for other
// files and for any that cannot be shown.
std::optional<Thumbnail> filePreview(const std::string& path, int maxWidth, int maxHeight);

}  // namespace toolkit
