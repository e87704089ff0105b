/*
 * Turns an icon file or a scene into a small picture that fits a given box. filePreview picks the
 * source by extension: iconThumbnail decodes icons itself, while scenes come from the function
 * registered with setScenePictureMaker. Both end in shrinkToFit, which reduces blocks of pixels to
 * single colours while keeping thin lines visible.
 */
#include "toolkit/file_preview.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/dos/strings.h"

namespace toolkit {

namespace {

// An icon is at most a 64 KB image; anything longer is not one.
constexpr std::streamsize kMaxIconBytes = 65536;

// Shared by the whole program and null until registered; until then .RIP files have no preview.
ScenePictureMaker scenePictureMaker = nullptr;

// The most common colour of the whole picture: what lines are drawn on.
int backgroundOf(const uint8_t* pixels, size_t count) {
    std::array<size_t, 16> seen{};
    for (size_t i = 0; i < count; ++i) ++seen[pixels[i] & 15];
    return static_cast<int>(std::max_element(seen.begin(), seen.end()) - seen.begin());
}

// x1 and y1 are exclusive. In a 4 x 4 block with 12 background pixels and 4 of another colour, the
// other colour wins because 4 reaches the block's longer side; with 3 the background stays.
uint8_t blockColour(const uint8_t* pixels, int width, int background, int x0, int y0, int x1, int y1) {
    std::array<int, 16> count{};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++count[pixels[y * width + x] & 15];
    const int mostCommon = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    count[static_cast<size_t>(background)] = 0;
    const auto line = std::max_element(count.begin(), count.end());
    // A line across the block shows, however little of the block it covers.
    return static_cast<uint8_t>(*line >= std::max(x1 - x0, y1 - y0) ? line - count.begin() : mostCommon);
}

// Extensions match without regard to case, as file names do.
bool hasExtension(const std::string& path, std::string_view extension) {
    const size_t dot = path.rfind('.');
    // extension includes its dot. Equal lengths make a match at position 0 a match of the whole
    // extension.
    return dot != std::string::npos && path.size() - dot == extension.size() &&
           dos::findTextNoCase(extension, std::string_view(path).substr(dot)) == 0;
}

}  // namespace

Thumbnail shrinkToFit(const uint8_t* pixels, int width, int height, int maxWidth, int maxHeight) {
    // Both divisions round up, and 1 is the minimum, so small pictures are not enlarged. 640 x 350
    // into 176 x 144 needs factors 4 and 3; 4 gives 160 x 88, the last row covering just two
    // source lines.
    const int factor = std::max({1, (width + maxWidth - 1) / maxWidth, (height + maxHeight - 1) / maxHeight});
    Thumbnail t;
    t.width = (width + factor - 1) / factor;
    t.height = (height + factor - 1) / factor;
    t.pixels.resize(static_cast<size_t>(t.width) * t.height);
    const int background = backgroundOf(pixels, static_cast<size_t>(width) * height);
    for (int ty = 0; ty < t.height; ++ty)
        for (int tx = 0; tx < t.width; ++tx)
            t.pixels[static_cast<size_t>(ty) * t.width + tx] =
                blockColour(pixels, width, background, tx * factor, ty * factor, std::min(width, (tx + 1) * factor),
                            std::min(height, (ty + 1) * factor));
    return t;
}

std::optional<Thumbnail> iconThumbnail(const std::string& path, int maxWidth, int maxHeight) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte more than the limit, so that a longer file shows itself by filling the buffer.
    std::vector<uint8_t> bytes(static_cast<size_t>(kMaxIconBytes) + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::streamsize size = in.gcount();
    if (size > kMaxIconBytes) return std::nullopt;
    bgi::ImageColours image;
    if (!bgi::imageColours(bytes.data(), static_cast<size_t>(size), &image)) return std::nullopt;
    return shrinkToFit(image.pixels.data(), image.width, image.height, maxWidth, maxHeight);
}

void setScenePictureMaker(ScenePictureMaker maker) { scenePictureMaker = maker; }

std::optional<Thumbnail> filePreview(const std::string& path, int maxWidth, int maxHeight) {
    if (hasExtension(path, ".ICN")) return iconThumbnail(path, maxWidth, maxHeight);
    if (hasExtension(path, ".RIP") && scenePictureMaker) {
        const std::optional<std::vector<uint8_t>> picture = scenePictureMaker(path);
        // shrinkToFit takes no buffer length, so the size has to be checked before the call.
        if (picture && picture->size() == static_cast<size_t>(ega::kPageBytes))
            return shrinkToFit(picture->data(), ega::kWidth, ega::kHeight, maxWidth, maxHeight);
    }
    return std::nullopt;
}

}  // namespace toolkit
