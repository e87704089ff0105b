#include "app/scene_preview.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "platform/bgi/ega_adapter.h"
#include "platform/dos/dos_files.h"

namespace app {

namespace {

// Far beyond the largest scene a caller would wait for; bigger files are not drawn.
constexpr int64_t kMaxSceneBytes = 1024 * 1024;
// A preview that takes longer leaves the list waiting; it is given up.
constexpr unsigned kRenderLimitMs = 2000;

std::string ownProgram() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

// A fresh private folder for the picture, removed with what is in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ignored;
        std::string pattern = (std::filesystem::temp_directory_path(ignored) / "quorva-preview-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

std::optional<std::vector<uint8_t>> renderScenePicture(const std::string& path) {
    return renderScenePictureWith(ownProgram(), path);
}

std::optional<std::vector<uint8_t>> renderScenePictureWith(const std::string& program, const std::string& path) {
    const int64_t size = dos::fileLength(path);
    if (size < 0 || size > kMaxSceneBytes) return std::nullopt;
    const ScratchFolder scratch;
    if (program.empty() || scratch.path().empty()) return std::nullopt;
    const std::string picture = scratch.path() + "/scene.png";
    if (dos::runWithTimeLimit({program, "--render", path, picture}, kRenderLimitMs) != 0) return std::nullopt;
    std::vector<uint8_t> pixels;
    if (!ega::readPagePng(picture, &pixels, nullptr)) return std::nullopt;
    return pixels;
}

}  // namespace app
