#include "rip/rip_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "rip/rip_reader.h"
#include "scene/command_kinds.h"
#include "scene/scene_table.h"
#include "scene/scene_trailer.h"

namespace rip {

namespace {

using scene::CommandKind;
using scene::KindRow;

constexpr char kCtrlA = 1;

// Characters the reader would take for something else inside a parameter; a
// backslash before them makes them plain.
constexpr bool needsEscape(char c) { return c == '\\' || c == '|' || c == '!'; }

// Bytes no parameter place can carry: the reader's markers for missing places
// (254, 255) and the bytes that end lines or the script. They are written as "0".
constexpr bool unwritableInPlace(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u == 254 || u == 255 || c == '\n' || c == '\r' || c == 26;
}

// What each byte needs as a parameter place, looked up: every place of every
// command written is one of these.
enum class PlaceByte : uint8_t { Plain, Escaped, WrittenAsZero };
constexpr std::array<PlaceByte, 256> kPlaceBytes = [] {
    std::array<PlaceByte, 256> bytes{};
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        bytes[static_cast<size_t>(b)] = unwritableInPlace(c) ? PlaceByte::WrittenAsZero
                                        : needsEscape(c)     ? PlaceByte::Escaped
                                                             : PlaceByte::Plain;
    }
    return bytes;
}();

constexpr size_t kPieceBytes = 256 * 1024;

// The piece of the file being made, filled a byte at a time: a string would
// check its room and end itself with a NUL at every byte.
class PieceBuffer {
public:
    void push(char c) {
        if (used_ == capacity_) grow(used_ + 1);
        room_[used_++] = c;
    }
    void append(std::string_view bytes) {
        if (bytes.empty()) return;
        if (capacity_ - used_ < bytes.size()) grow(used_ + bytes.size());
        std::memcpy(room_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    // Room for at least n more bytes, to be written in place and then taken
    // with advance.
    char* room(size_t n) {
        if (capacity_ - used_ < n) grow(used_ + n);
        return room_.get() + used_;
    }
    void advance(size_t n) { used_ += n; }
    size_t size() const { return used_; }
    std::string_view bytes() const { return std::string_view(room_.get(), used_); }
    void clear() { used_ = 0; }

private:
    void grow(size_t needed) {
        const size_t capacity = std::max({needed, 2 * capacity_, kPieceBytes + kPieceBytes / 4});
        auto room = std::make_unique_for_overwrite<char[]>(capacity);
        if (used_ > 0) std::memcpy(room.get(), room_.get(), used_);
        room_ = std::move(room);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> room_;
    size_t used_ = 0;
    size_t capacity_ = 0;
};

class RipWriter {
public:
    explicit RipWriter(std::function<void(std::string_view)> put) : handOut_(std::move(put)) {}

    void write(const scene::RecordView& record) {
        const std::optional<CommandKind> kind = scene::kindOfFcode(record.fcode());
        if (kind) write(record, *kind);  // a record without a writer writes nothing
    }

    void write(const scene::RecordView& record, CommandKind kind) {
        writeRecord(record, kind);
        if (out_.size() >= kPieceBytes) {
            handOut_(out_.bytes());
            out_.clear();
        }
    }

    void finish(std::string_view trailer) {
        out_.append(trailer);
        handOut_(out_.bytes());
        out_.clear();
    }

private:
    void writeRecord(const scene::RecordView& record, CommandKind kind) {
        bool isText = kind == CommandKind::TextData;
        bool isUnknown = kind == CommandKind::Unknown;

        // A text of full length continues in the next record of its kind: the
        // two are written as one, and the reader cuts them at the same place.
        bool joined = (isText && fullTextBefore_) || (isUnknown && fullUnknownBefore_);
        if (textLineOpen_ && !joined) put(kCtrlA);  // ends a text line without line feed
        textLineOpen_ = fullTextBefore_ = fullUnknownBefore_ = false;

        if (isText) {
            writeTextData(record.longText, joined);
            return;
        }
        if (!joined && needBang_ && ripOn_) {
            putCounted('!');
            needBang_ = false;
        }
        if (isUnknown) {
            writeUnknown(record.longText, joined);
        } else {
            writeCommand(scene::kindRow(kind), record);
        }
    }

    void writeCommand(const KindRow& row, const scene::RecordView& record) {
        const std::string_view text = record.longText;
        fitCommand(row.fixedLength() + (row.hasText ? static_cast<int>(text.size()) : 0));
        putCounted('|');
        if (row.kind == CommandKind::EndRip) {
            for (char c : std::string_view("#|#|#")) putCounted(c);
            ripOn_ = false;
        } else {
            for (char c : row.code) putCounted(c);
        }
        bool lastPlaceOpen = false;
        for (int i = 0; i < row.paramCount(); ++i) {
            std::string_view value = i == row.fixedParam ? row.fixedText : record.parm(i + 1);
            int width = row.width(i);
            if (row.kind == CommandKind::WriteMode) width = writeModeWidth(value);
            lastPlaceOpen = width < row.width(i);
            writeParam(value, width);
        }
        // A parameter written short takes the next line feed as its missing place.
        lineEndIsTextEnd_ = lastPlaceOpen;
        readerAtLineStart_ = false;
        if (row.hasText) {
            writeField(text);
            lineEnd();
        }
    }

    // The reader keeps a write mode "0x" with x other than "0" or "1" only when
    // it sees the one digit x alone, so that is how such a value is written;
    // the next byte is then always "|", a line end or the end of the script.
    static int writeModeWidth(std::string_view& value) {
        if (value.size() >= 2 && value[0] == '0' && value[1] != '0' && value[1] != '1' &&
            !unwritableInPlace(value[1])) {
            value.remove_prefix(1);
            return 1;
        }
        return 2;
    }

    // A command kept verbatim: "|", its letters as they came, its parameters.
    void writeUnknown(std::string_view text, bool joined) {
        if (joined) {
            writeField(text);
        } else {
            fitCommand(static_cast<int>(text.size()));
            putCounted('|');
            size_t letters = (text.size() >= 2 && (text[0] == '1' || text[0] == '9')) ? 2 : 1;
            letters = std::min(letters, text.size());
            for (size_t i = 0; i < letters; ++i) putCounted(text[i]);
            writeField(text.substr(letters));
        }
        // The reader takes everything up to the end of the line as this command's
        // parameters, so the line feed that ends it never reaches its main loop.
        lineEndIsTextEnd_ = true;
        readerAtLineStart_ = false;
        fullUnknownBefore_ = text.size() == kMaxRecordText;
    }

    // A line of plain text, copied unchanged.
    void writeTextData(std::string_view text, bool joined) {
        if (!joined) {
            if (outColumn_ > 0) {  // end the open command line first
                put('\n');
                readerAtLineStart_ = !lineEndIsTextEnd_;
            }
            // An empty line is kept only where the reader is at a line start.
            if (text == "\n" && !readerAtLineStart_) put('\n');
            // A "!" or Ctrl-A at the start would be taken as a line's "!", and a
            // backslash and line feed inside a line as a continuation: a "!"
            // before them makes them the text line's first character.
            bool bangFirst = !text.empty() && (text[0] == '!' || text[0] == kCtrlA);
            if (bangFirst || (text == "\\\n" && !readerAtLineStart_)) put('!');
        }
        putAll(text);
        outColumn_ = 0;
        needBang_ = true;
        lineEndIsTextEnd_ = false;
        if (!text.empty() && text.back() == '\n') {
            readerAtLineStart_ = true;
        } else {
            readerAtLineStart_ = false;
            textLineOpen_ = true;
            fullTextBefore_ = text.size() == kMaxRecordText;
        }
    }

    // Starts a new "!" line when a command of this length would pass column 75.
    void fitCommand(int length) {
        if (outColumn_ + length + 1 > kLineColumns && outColumn_ > 1) {
            put('\n');
            put('!');
            outColumn_ = 1;
            readerAtLineStart_ = false;
            lineEndIsTextEnd_ = false;
        }
    }

    // A parameter at its full width, blank-padded, so every place keeps its place.
    void writeParam(std::string_view value, int width) {
        if (fitsBeforeContinuation(static_cast<size_t>(width))) {
            char* const start = out_.room(2 * static_cast<size_t>(width));
            char* to = start;
            const size_t given = std::min(value.size(), static_cast<size_t>(width));
            for (size_t place = 0; place < given; ++place) {
                const char c = value[place];
                switch (kPlaceBytes[static_cast<unsigned char>(c)]) {
                    case PlaceByte::Plain: *to++ = c; break;
                    case PlaceByte::Escaped: *to++ = '\\'; *to++ = c; break;
                    case PlaceByte::WrittenAsZero: *to++ = '0'; break;
                }
            }
            for (size_t place = given; place < static_cast<size_t>(width); ++place) *to++ = ' ';
            out_.advance(static_cast<size_t>(to - start));
            outColumn_ += static_cast<int>(to - start);
            return;
        }
        for (int place = 0; place < width; ++place) {
            char c = place < static_cast<int>(value.size()) ? value[place] : ' ';
            if (unwritableInPlace(c)) c = '0';
            writeChar(c, width - 1 - place);
        }
    }

    // Each character takes at most two columns: `characters` that end before
    // column 75 even so need no line continuation among them.
    bool fitsBeforeContinuation(size_t characters) const {
        return static_cast<size_t>(outColumn_) + 2 * characters < static_cast<size_t>(kLineColumns);
    }

    // Runs of characters that need no escape are copied at once as far as no
    // line continuation can fall among them; writeChar takes the rest.
    void writeField(std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            const size_t room = outColumn_ < kLineColumns - 1 ? static_cast<size_t>(kLineColumns - 1 - outColumn_) : 0;
            size_t run = 0;
            while (run < room && i + run < text.size() && kPlaceBytes[static_cast<unsigned char>(text[i + run])] ==
                                                                  PlaceByte::Plain)
                ++run;
            if (run > 0) {
                out_.append(text.substr(i, run));
                outColumn_ += static_cast<int>(run);
                i += run;
                continue;
            }
            writeChar(text[i], text.size() - 1 - i);
            ++i;
        }
    }

    // One character of a field, escaped where needed. A line continuation
    // follows it at column 75 only when at least two more characters of the
    // field follow, so none ends a field (it would read back as a stray line)
    // and none splits an escape pair.
    void writeChar(char c, size_t charactersAfter) {
        if (needsEscape(c)) putCounted('\\');
        putCounted(c);
        if (outColumn_ >= kLineColumns && charactersAfter >= 2) {
            put('\\');
            put('\n');
            outColumn_ = 0;
        }
    }

    void lineEnd() {
        put('\n');
        outColumn_ = 0;
        needBang_ = true;
        readerAtLineStart_ = false;  // the reader's text parameter took that line feed
    }

    void put(char c) {
        if (c == '\n') out_.push('\r');
        out_.push(c);
    }

    // put for each character, a run at a time.
    void putAll(std::string_view text) {
        for (size_t lineFeed; (lineFeed = text.find('\n')) != std::string_view::npos;) {
            out_.append(text.substr(0, lineFeed));
            out_.append("\r\n");
            text.remove_prefix(lineFeed + 1);
        }
        out_.append(text);
    }

    void putCounted(char c) {
        put(c);
        ++outColumn_;
    }

    const std::function<void(std::string_view)> handOut_;
    PieceBuffer out_;
    int outColumn_ = 0;
    bool needBang_ = true;
    bool ripOn_ = true;
    // What the reader will make of the next byte: whether it will be at a line
    // start, and whether the line feed ending the open line ends a text parameter.
    bool readerAtLineStart_ = true;
    bool lineEndIsTextEnd_ = false;
    bool textLineOpen_ = false;       // a text line without line feed was written last
    bool fullTextBefore_ = false;     // ...and it was of full record length
    bool fullUnknownBefore_ = false;  // the last record was a verbatim command of full length
};

}  // namespace

struct RecordWriter::Writer : RipWriter {
    using RipWriter::RipWriter;
};

RecordWriter::RecordWriter(std::function<void(std::string_view)> put)
    : writer_(std::make_unique<Writer>(std::move(put))) {}

RecordWriter::~RecordWriter() = default;

void RecordWriter::write(const scene::RecordView& record) { writer_->write(record); }

void RecordWriter::write(const scene::RecordView& record, scene::CommandKind kind) { writer_->write(record, kind); }

void RecordWriter::finish(std::string_view trailer) { writer_->finish(trailer); }

bool writeRipPieces(const std::function<void(std::string_view)>& put) {
    RecordWriter writer(put);
    if (!scene::viewRecords([&writer](const scene::RecordView& record) { writer.write(record); })) return false;
    writer.finish(scene::trailer());
    return true;
}

std::string writeRipText() {
    std::string text;
    writeRipPieces([&text](std::string_view piece) { text.append(piece); });
    return text;
}

}  // namespace rip
