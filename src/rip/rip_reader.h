// The RIP stream reader and its command parsers: a .RIP file becomes the scene,
// one record per command and one per line of plain text, in file order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace rip {

// Longest text one record holds; a longer text continues in further records of
// the same kind, so nothing is cut.
constexpr size_t kMaxRecordText = 4999;

// Told after every character the main loop reads, and once more at the end with
// the position equal to the length; `finish` follows that.
class ReadProgress {
public:
    virtual ~ReadProgress() = default;
    virtual void update(uint64_t position, uint64_t length) = 0;
    virtual void finish() {}
};

// Reads a whole file held in memory into a fresh scene table (deleted, created
// and filled; left open when every record reached it, closed otherwise). The
// bytes from a Ctrl-Z on become the scene's trailer. Returns false when the
// table could not be made or not every record reached it.
bool readRipBytes(std::string_view bytes, ReadProgress* progress = nullptr);

// readRipBytes on what is left of an open file. Returns false when the file
// could not be read or the table could not be made.
bool readRipFile(std::FILE* file, ReadProgress* progress = nullptr);

}  // namespace rip
