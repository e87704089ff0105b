/*
 * Turns an icon name into a picture on the screen. executeLoadIcon decodes the record's fields,
 * has findLoadIconFile look for a file and readIconFile load it, then draws the image, or the
 * not-found box when either step gives nothing. Failure travels as an empty optional or an empty
 * vector, so nothing is thrown or reported here. The clipboard in the render state is touched only
 * once an image has been accepted.
 */
#include "render/icons.h"

#include <cstdio>

#include "platform/dos/dos_files.h"
#include "platform/bgi/graphics.h"
#include "platform/dos/settings.h"
#include "render/executors.h"
#include "render/record_fields.h"
#include "render/render_state.h"

namespace render {

namespace {

// An existing file under `path`, its name matched without regard to case.
std::optional<std::string> existingFile(const std::string& path) {
    const std::string found = dos::resolvePath(path);
    // A length of 0 still counts as found; readIconFile turns such a file down later.
    if (dos::fileLength(found) < 0) return std::nullopt;
    return found;
}

// The folder of the first ICONPATH line, ready to have a name appended; nothing
// when QUORVA.DAT or the line is missing (or names no folder).
std::optional<std::string> iconFolder() {
    const std::string folder = settings::iconFolderFirst();
    if (folder.empty()) return std::nullopt;
    return dos::folderPrefix(folder);
}

bool hasDot(const std::string& name) { return name.find('.') != std::string::npos; }

// With no NUL, find gives npos and substr keeps the whole text.
std::string upToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// DOS ignored blanks at the end of a file name; menus pad icon names with them.
std::string withoutTrailingBlanks(const std::string& name) { return name.substr(0, name.find_last_not_of(' ') + 1); }

}  // namespace

bool isPlainIconName(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    return name.find("..") == std::string::npos;
}

std::optional<std::string> findLoadIconFile(const std::string& given) {
    // Trimmed before the check, so a name of blanks alone becomes empty and is refused.
    const std::string name = withoutTrailingBlanks(given);
    if (!isPlainIconName(name)) return std::nullopt;
    if (auto found = existingFile(name)) return found;
    const auto folder = iconFolder();
    if (!folder) return std::nullopt;
    if (auto found = existingFile(*folder + name)) return found;
    // "TREE" is tried as TREE in both folders, then as TREE.ICN in the icon folder only.
    return existingFile(*folder + name + ".ICN");
}

std::optional<std::string> findButtonIconFile(const std::string& given) {
    const std::string name = withoutTrailingBlanks(given);
    if (!isPlainIconName(name)) return std::nullopt;
    // Settled before both lookups: "TREE" is only ever sought as TREE.ICN.
    const std::string fileName = hasDot(name) ? name : name + ".ICN";
    if (auto found = existingFile(fileName)) return found;
    const auto folder = iconFolder();
    if (!folder) return std::nullopt;
    return existingFile(*folder + fileName);
}

bool isIconImage(const std::vector<uint8_t>& bytes) {
    constexpr std::size_t kHeaderBytes = 4, kTrailerBytes = 2, kLargestBlock = 0xFFFF;
    // Must come before the header bytes are indexed below.
    if (bytes.size() < kHeaderBytes || bytes.size() > kLargestBlock) return false;
    // Each word is stored low byte first and holds the extent less one, so neither side can be 0.
    const std::size_t width = (bytes[0] | bytes[1] << 8) + 1u, height = (bytes[2] | bytes[3] << 8) + 1u;
    // Four planes a row, each rounded up to whole bytes: 9 x 2 pixels take 4 + 4 * 2 * 2 = 20
    // bytes, or 22 with the trailer.
    const std::size_t pictureBytes = kHeaderBytes + 4 * ((width + 7) / 8) * height;
    return bytes.size() == pictureBytes || bytes.size() == pictureBytes + kTrailerBytes;
}

std::vector<uint8_t> readIconFile(const std::string& path) {
    std::string read;
    if (!dos::readFileBytes(path, &read)) return {};
    std::vector<uint8_t> bytes(read.begin(), read.end());
    if (!isIconImage(bytes)) return {};
    return bytes;
}

void drawIconNotFound(int x, int y, const std::string& text) {
    const std::string message = "Icon: " + upToNul(text) + " not found";
    // Allows 8 pixels a character and a margin of 2 on both sides: 21 characters make a box 172
    // wide.
    bgi::rectangle(x, y, x + 8 * static_cast<int>(message.size()) + 4, y + 11);
    bgi::outtextxy(x + 2, y + 2, message.c_str());
}

void executeLoadIcon(const scene::CommandRecord& record) {
    const int16_t x = mega2(record, 1), y = mega2(record, 2), mode = mega2(record, 3);
    const bool toClipboard = decimalDigit(record, 4) == 1;
    const std::string name = upToNul(record.longText);
    const auto path = findLoadIconFile(name);
    const std::vector<uint8_t> image = path ? readIconFile(*path) : std::vector<uint8_t>();
    // An accepted image has at least its 4 header bytes, so empty can only mean failure.
    if (image.empty()) {
        drawIconNotFound(x, y, record.longText);
        return;
    }
    if (toClipboard) putOnClipboard(image);
    bgi::putimage(x, y, image.data(), mode, image.size());
}

}  // namespace render
