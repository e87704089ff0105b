#include "rip/rip_reader.h"

#include <array>
#include <string>

#include "platform/dos/read_once_buffer.h"
#include "platform/dos/small_bytes.h"
#include "scene/command_kinds.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "scene/scene_trailer.h"

namespace rip {

namespace {

using scene::CommandKind;
using scene::KindRow;

constexpr char kCtrlA = 1;
constexpr char kCtrlZ = 26;
constexpr char kEscape = 27;

// What nextParamChar returns besides characters. They are out of band, so
// every byte value of the file is an ordinary character; a parameter place
// that was not there stores the marker's low byte (254 or 255).
constexpr int kEndOfData = -1;
constexpr int kMarkerBar = 0x1FE;  // a "|": the command ends and the "|" stays unread
constexpr int kMarkerEnd = 0x1FF;  // the end of the line or of the file

bool isMarker(int value) { return value >= 0x100; }

// The bytes nextParamChar treats apart from the rest.
constexpr std::array<bool, 256> kTakenApart = [] {
    std::array<bool, 256> bytes{};
    for (char c : {'\\', '\n', '\r', '|'}) bytes[static_cast<unsigned char>(c)] = true;
    return bytes;
}();

// The reader looks back a few bytes at most; what lies further back than this
// is given back as it goes, a step at a time.
constexpr size_t kKeptBehind = 64 * 1024;
constexpr size_t kGiveBackStep = 1 << 20;

class RipReader {
public:
    RipReader(std::string_view bytes, RecordSink& sink, ReadProgress* progress, dos::ReadOnceBuffer* source)
        : data_(bytes), sink_(sink), progress_(progress), source_(source) {
        size_t ctrlZ = data_.find(kCtrlZ);
        end_ = ctrlZ == std::string_view::npos ? data_.size() : ctrlZ;
    }

    void run() {
        scene::currentRecord() = 0;
        for (;;) {
            int ch = readByte();
            if (ch == kEndOfData) break;
            if (progress_) progress_->update(pos_, data_.size());
            if (source_ && pos_ >= giveBackAt_) giveBack();
            cells_.clear();
            bool wasLineStart = lineStart_;
            if (ch != '\n') lineStart_ = false;
            actOn(ch, wasLineStart);
        }
        if (progress_) {
            progress_->update(data_.size(), data_.size());
            progress_->finish();
        }
    }

    std::string trailer() const { return std::string(data_.substr(end_)); }

private:
    void giveBack() {
        if (pos_ > kKeptBehind) source_->passed(pos_ - kKeptBehind);
        giveBackAt_ = pos_ + kGiveBackStep;
    }

    // One byte of the script, carriage returns dropped.
    int readByte() {
        while (pos_ < end_) {
            unsigned char c = static_cast<unsigned char>(data_[pos_++]);
            if (c != '\r') return c;
        }
        return kEndOfData;
    }

    void actOn(int ch, bool wasLineStart) {
        switch (ch) {
            case kCtrlA:
            case '!': {
                size_t mark = pos_;
                int next = readByte();
                if (next == '|') {
                    readCommand();
                } else if (next == '\n') {
                    pos_ = mark;  // the line feed is the main loop's: it ends this line
                } else if (next != kEndOfData) {
                    readTextLine(static_cast<char>(next));
                }
                break;
            }
            case '|':
                readCommand();
                break;
            case '\n':
                if (lineStart_) {
                    storeText(CommandKind::TextData, "\n");
                } else {
                    lineStart_ = true;
                }
                break;
            case '\\':
                // Between the commands of a line, a backslash and a line feed
                // continue the line, as they do inside parameters.
                if (!wasLineStart) {
                    size_t mark = pos_;
                    if (readByte() == '\n') break;
                    pos_ = mark;
                }
                readTextLine('\\');
                break;
            default:
                readTextLine(static_cast<char>(ch));
                break;
        }
    }

    // After a "|": the command letters, then the command's parser.
    void readCommand() {
        size_t mark = pos_;
        int letter = readByte();
        if (letter == kEndOfData) return;
        if (letter == '\n') {
            lineStart_ = true;
            return;
        }
        if (letter == '|') {  // "||": an empty command; this "|" starts the next one
            pos_ = mark;
            return;
        }
        std::string letters(1, static_cast<char>(letter));
        if (letter == '1' || letter == '9') {
            size_t secondMark = pos_;
            int second = readByte();
            if (second == kEndOfData || second == '\n' || second == '|') {
                pos_ = secondMark;
                keepUnknown(letters);
                return;
            }
            const KindRow* row = letter == '1'       ? scene::level1Command(second)
                                 : second == kEscape ? scene::blockModeCommand()
                                                     : nullptr;
            letters += static_cast<char>(second);
            row ? parse(*row) : keepUnknown(letters);
            return;
        }
        const KindRow* row = scene::level0Command(static_cast<unsigned char>(letter));
        row ? parse(*row) : keepUnknown(letters);
    }

    void parse(const KindRow& row) {
        small_bytes::copy(cells_.cell(scene::kFcode), row.code.data(), row.code.size());  // the cells are blank
        int firstTwo[2] = {0, 0};
        if (readPlainParams(row)) {
            firstTwo[0] = static_cast<unsigned char>(cells_.cell(scene::kParm1)[0]);
            if (row.width(0) > 1) firstTwo[1] = static_cast<unsigned char>(cells_.cell(scene::kParm1)[1]);
        } else {
            for (int i = 0; i < row.paramCount(); ++i) {
                char* const field = cells_.cell(scene::kParm1 + i);
                for (int place = 0; place < row.width(i); ++place) {
                    int value = nextParamChar();
                    if (i == 0 && place < 2) firstTwo[place] = value;
                    field[place] = static_cast<char>(value & 0xFF);
                }
            }
        }
        if (row.kind == CommandKind::Color) applyColourRule(cells_.cell(scene::kParm1), firstTwo[1]);
        if (row.kind == CommandKind::WriteMode) applyWriteModeRule(cells_.cell(scene::kParm1), firstTwo[1]);
        if (row.kind == CommandKind::EndRip) {
            // Only the first End Rip of a file is kept; a saved file ends "|#|#|#".
            if (!endRipAllowed_) return;
            endRipAllowed_ = false;
        }
        if (row.hasText) {
            text_.clear();
            appendTextParam();
            storeText(row.kind, text_);
        } else {
            sink_.take(row.kind, cells_, {});
        }
    }

    // The parameters of a command whose places are all plain bytes, none that
    // nextParamChar would treat apart, taken at once: what it would give place
    // by place. Most commands are such.
    bool readPlainParams(const KindRow& row) {
        const size_t length = static_cast<size_t>(row.paramLength());
        if (length == 0 || end_ - pos_ < length) return false;
        const char* const places = data_.data() + pos_;
        for (size_t i = 0; i < length; ++i)
            if (kTakenApart[static_cast<unsigned char>(places[i])]) return false;
        size_t at = 0;
        for (int i = 0; i < row.paramCount(); ++i) {
            const size_t width = static_cast<size_t>(row.width(i));
            small_bytes::copy(cells_.cell(scene::kParm1 + i), places + at, width);
            at += width;
        }
        pos_ += length;
        return true;
    }

    // |c5 at the end of a line is colour "05".
    static void applyColourRule(char* parm, int second) {
        if (second == kMarkerEnd) {
            parm[1] = parm[0];
            parm[0] = '0';
        }
    }

    // |W1 (one digit, then anything but "0" or "1") is write mode "01".
    static void applyWriteModeRule(char* parm, int second) {
        if (second != '0' && second != '1') {
            parm[1] = parm[0];
            parm[0] = '0';
        }
    }

    // A command the table does not know is kept as it stands: its letters and
    // its parameters, read as one text.
    void keepUnknown(std::string_view letters) {
        text_.assign(letters);
        appendTextParam();
        storeText(CommandKind::Unknown, text_);
    }

    int nextParamChar() {
        bool continued = false;
        for (;;) {
            size_t mark = pos_;
            int c = readByte();
            if (c == kEndOfData) return kMarkerEnd;
            if (c == '\\') {
                size_t afterBackslash = pos_;
                int next = readByte();
                if (next == '\n') {  // a line continuation
                    continued = true;
                    continue;
                }
                if (next == kEndOfData) {
                    pos_ = afterBackslash;
                    return '\\';
                }
                return next;  // "\|", "\!", "\\" and any other pair stand for their character
            }
            if (c == '\n') {
                if (continued) continue;
                return kMarkerEnd;
            }
            if (c == '|') {
                pos_ = mark;
                return kMarkerBar;
            }
            return c;
        }
    }

    // Appends the bytes up to the next one that `stops`, which stays unread:
    // what reading them one by one would give, at once.
    template <class Stop>
    void appendRun(std::string& text, Stop stops) {
        const size_t start = pos_;
        while (pos_ < end_ && !stops(data_[pos_])) ++pos_;
        text.append(data_.substr(start, pos_ - start));
    }

    // A text parameter ends only at the end of its line or at a "|".
    void appendTextParam() {
        for (;;) {
            appendRun(text_, [](char c) { return kTakenApart[static_cast<unsigned char>(c)]; });
            const int value = nextParamChar();
            if (isMarker(value)) break;
            text_ += static_cast<char>(value);
        }
    }

    // The rest of a plain text line after its first character: up to and with
    // its line feed, or up to a Ctrl-A (dropped) or the end of the script.
    void readTextLine(char first) {
        std::string& text = text_;
        text.assign(1, first);
        for (;;) {
            appendRun(text, [](char c) { return c == '\r' || c == '\n' || c == kCtrlA; });
            int c = readByte();
            if (c == kEndOfData || c == kCtrlA) break;
            text += static_cast<char>(c);
            if (c == '\n') {
                lineStart_ = true;
                break;
            }
        }
        storeText(CommandKind::TextData, text);
    }

    // Stores the command read with its text, in pieces of at most
    // kMaxRecordText characters, each piece a record of the same kind.
    void storeText(CommandKind kind, std::string_view text) {
        cells_.set(scene::kFcode, scene::kindRow(kind).code);
        const std::string_view whole = text;
        size_t offset = 0;
        do {
            sink_.take(kind, cells_, whole.substr(offset, kMaxRecordText));
            offset += kMaxRecordText;
        } while (offset < text.size());
    }

    std::string_view data_;
    RecordSink& sink_;
    ReadProgress* progress_;
    dos::ReadOnceBuffer* source_;
    size_t giveBackAt_ = kGiveBackStep;
    size_t pos_ = 0;
    size_t end_ = 0;
    bool lineStart_ = true;
    bool endRipAllowed_ = true;
    scene::CommandCells cells_;  // the command being read
    std::string text_;           // its text, its room kept from one to the next
};

}  // namespace

namespace {

// Records into the scene table; one it cannot take is logged there and the
// reading goes on.
class TableSink : public RecordSink {
public:
    void take(CommandKind kind, scene::CommandCells& cells, std::string_view text) override {
        scene::appendCommandCells(kind, cells, text);
    }
};

bool readScene(std::string_view bytes, ReadProgress* progress, dos::ReadOnceBuffer* source) {
    scene::deleteTable();
    scene::clearRecord();  // the scene read goes to the table, not through the current record
    bool made = scene::createTable() && scene::openTable();
    TableSink table;
    RipReader reader(bytes, table, progress, source);
    // Records reach the table in large pieces; the table stays valid on disk throughout.
    if (made) scene::beginBulkStore();
    reader.run();
    bool stored = made && scene::endBulkStore();
    // A table that took every record stays open: reading it back from the
    // file would give what is in memory already.
    if (!stored) scene::closeTable();
    scene::setTrailer(reader.trailer());
    return made && stored;
}

}  // namespace

bool readRipBytes(std::string_view bytes, ReadProgress* progress) { return readScene(bytes, progress, nullptr); }

bool readRipFile(std::FILE* file, ReadProgress* progress) {
    dos::ReadOnceBuffer bytes;
    return bytes.read(file) && readRipBuffer(bytes, progress);
}

bool readRipBuffer(dos::ReadOnceBuffer& bytes, ReadProgress* progress) {
    return readScene(bytes.bytes(), progress, &bytes);
}

void readRipInto(dos::ReadOnceBuffer& bytes, RecordSink& sink, std::string* trailer) {
    RipReader reader(bytes.bytes(), sink, nullptr, &bytes);
    *trailer = reader.trailer();
    reader.run();
}

}  // namespace rip
