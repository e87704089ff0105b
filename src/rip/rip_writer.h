// The RIP writer: the scene table back into RIPscrip text, packed onto "!" lines
// of about 75 columns, then the scene's trailer byte for byte.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "scene/command_kinds.h"
#include "scene/command_record.h"

namespace rip {

constexpr int kLineColumns = 75;

// The writer a record at a time, for records that come from somewhere else than
// the open table (a file converted as it is read): the same bytes the table of
// those records would give, handed to `put` a piece at a time.
class RecordWriter {
public:
    explicit RecordWriter(std::function<void(std::string_view)> put);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void write(const scene::RecordView& record);
    // The same for a record whose kind is known: the kind its fcode has.
    void write(const scene::RecordView& record, scene::CommandKind kind);
    // The trailer after the last record; hands out what is left.
    void finish(std::string_view trailer);

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

// The bytes of the .RIP file for the scene in the open table: every line feed
// as carriage return and line feed, then the trailer (scene_trailer.h). Empty
// when the table cannot be read.
std::string writeRipText();
// The same bytes handed to `put` a piece at a time, so a large scene is never
// held whole in memory. False when the scene table could not be read: then
// nothing was handed out.
bool writeRipPieces(const std::function<void(std::string_view)>& put);

}  // namespace rip
