// The RIP stream reader and its command parsers: a .RIP file becomes the scene,
// one record per command and one per line of plain text, in file order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/dos/read_once_buffer.h"
#include "scene/command_kinds.h"
#include "scene/command_record.h"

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

// Where the commands read go, one record at a time and in file order: the
// scene table, or a writer or the screen that need no table.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    // A command's cells (fcode and parameters; the description blank) and its
    // text of at most kMaxRecordText characters.
    virtual void take(scene::CommandKind kind, scene::CommandCells& cells, std::string_view text) = 0;
};

// Reads a file's bytes into `sink`, giving the bytes back as it passes them;
// `trailer` gets the bytes from a Ctrl-Z on.
void readRipInto(dos::ReadOnceBuffer& bytes, RecordSink& sink, std::string* trailer);

// Reads a whole file held in memory into a fresh scene table (deleted, created
// and filled; left open when every record reached it, closed otherwise). The
// bytes from a Ctrl-Z on become the scene's trailer. Returns false when the
// table could not be made or not every record reached it.
bool readRipBytes(std::string_view bytes, ReadProgress* progress = nullptr);

// readRipBytes on what is left of an open file. Returns false when the file
// could not be read or the table could not be made.
bool readRipFile(std::FILE* file, ReadProgress* progress = nullptr);
// readRipBytes on a file read whole, giving its bytes back as it passes them.
bool readRipBuffer(dos::ReadOnceBuffer& bytes, ReadProgress* progress = nullptr);

}  // namespace rip
