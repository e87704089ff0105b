#include "buttons/design_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace buttons {

namespace {

using render::ButtonStyle;

// The words of a design in file order; flags (the fourth) has a table row of
// its own since it is the one 32-bit field.
struct DesignWord {
    int16_t ButtonStyle::*field;  // null for flags
    int32_t highest;              // values 0..highest are accepted on loading
};

constexpr int32_t kTwoDigitMegaNum = 1295;  // what a Button Style record can hold
constexpr int32_t kHighestColour = 15;

constexpr DesignWord kDesignWords[] = {
    {&ButtonStyle::width, kTwoDigitMegaNum},
    {&ButtonStyle::height, kTwoDigitMegaNum},
    {&ButtonStyle::orientation, 4},
    {nullptr, 0xFFFF},
    {&ButtonStyle::bevelSize, 99},
    {&ButtonStyle::foreground, kHighestColour},
    {&ButtonStyle::background, kHighestColour},
    {&ButtonStyle::bright, kHighestColour},
    {&ButtonStyle::dark, kHighestColour},
    {&ButtonStyle::surface, kHighestColour},
    {&ButtonStyle::group, kTwoDigitMegaNum},
    {&ButtonStyle::flags2, kTwoDigitMegaNum},
    {&ButtonStyle::keyColor, kHighestColour},
    {&ButtonStyle::cornerColor, kHighestColour},
};
static_assert(std::size(kDesignWords) * 2 == kDesignFileBytes);

uint16_t wordOf(const ButtonStyle& style, const DesignWord& w) {
    return static_cast<uint16_t>(w.field ? style.*(w.field) : style.flags & 0xFFFF);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string designBytes(const ButtonStyle& style) {
    std::string bytes;
    for (const DesignWord& w : kDesignWords) {
        const uint16_t word = wordOf(style, w);
        bytes.push_back(static_cast<char>(word & 0xFF));
        bytes.push_back(static_cast<char>(word >> 8));
    }
    return bytes;
}

std::optional<ButtonStyle> styleFromDesign(std::string_view bytes) {
    if (bytes.size() < kDesignFileBytes) return std::nullopt;
    ButtonStyle style;
    for (size_t i = 0; i < std::size(kDesignWords); ++i) {
        const DesignWord& w = kDesignWords[i];
        const int32_t word = static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8;
        if (word > w.highest) return std::nullopt;
        if (w.field) style.*(w.field) = static_cast<int16_t>(word);
        else style.flags = word;  // bits 16 to 31 are never kept in a design
    }
    return style;
}

bool writeDesignFile(const std::string& path, const std::string& bytes, std::string* failure) {
    std::string temp = folderOf(path) + ".quorva-design-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        *failure = std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0644);
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) *failure = std::strerror(errno);
    if (::close(fd) != 0 && written) {
        *failure = std::strerror(errno);
        written = false;
    }
    if (written && std::rename(temp.c_str(), path.c_str()) != 0) {
        *failure = std::strerror(errno);
        written = false;
    }
    if (!written) ::unlink(temp.c_str());
    return written;
}

}  // namespace buttons
