#include "platform/dos/settings.h"

#include <map>
#include <string_view>
#include <utility>

#include "platform/dos/dos_files.h"

namespace settings {

namespace {

// The file is read in pieces of at most 79 characters (a line feed ends a piece
// and stays in it); a longer line gives several pieces, each taken as a line.
constexpr size_t kPieceLength = 79;

enum class Pick { First, Last };

// The settings file as read, and the answers found in it. Outside a Hold every
// use reads the file again; inside one it is read once.
struct Snapshot {
    bool read = false;
    std::string bytes;
    std::map<std::pair<std::string, Pick>, std::optional<std::string>> values;
    std::optional<bool> backup;
};

Snapshot& snapshot() {
    static Snapshot s;
    return s;
}

int& holdDepth() {
    static int depth = 0;
    return depth;
}

// Only a regular file is read: a FIFO or a device under the name would make
// every reader of a setting wait for ever.
std::string settingsBytes() {
    std::string bytes;
    if (!dos::readFileBytes(kSettingsFileName, &bytes)) bytes.clear();
    return bytes;
}

Snapshot& currentSettings() {
    Snapshot& s = snapshot();
    if (!s.read || holdDepth() == 0) {
        s = Snapshot{};
        s.bytes = settingsBytes();
        s.read = true;
    }
    return s;
}

// Calls `visit` with every piece of the settings file until it returns false.
template <typename Visit>
void forEachPiece(const std::string& bytes, Visit visit) {
    std::string piece;
    for (size_t at = 0; at <= bytes.size(); ++at) {
        bool end = at == bytes.size() || bytes[at] == 0x1A;
        if (!end) {
            char c = bytes[at];
            if (c == '\r') continue;  // text mode drops carriage returns
            piece += c;
            if (c != '\n' && piece.size() < kPieceLength) continue;
        }
        if (!piece.empty() && !visit(std::string_view(piece))) return;
        piece.clear();
        if (end) return;
    }
}

bool isComment(std::string_view piece) { return !piece.empty() && piece[0] == '\''; }

// The value of a key: from its fixed position (the key's length plus one
// separator character) to the end of the piece. Pieces that hold the key
// anywhere match, as the original reader did; the value is still counted from
// the start of the piece. A piece too short to reach the value gives "".
std::optional<std::string> keyValue(const char* key, Pick pick) {
    Snapshot& settings = currentSettings();
    auto known = settings.values.find({key, pick});
    if (known != settings.values.end()) return known->second;
    std::string_view keyText(key);
    std::optional<std::string> value;
    forEachPiece(settings.bytes, [&](std::string_view piece) {
        if (isComment(piece) || piece.find(keyText) == std::string_view::npos) return true;
        size_t start = keyText.size() + 1;
        value = std::string(start < piece.size() ? piece.substr(start) : std::string_view());
        return pick == Pick::Last;
    });
    settings.values[{key, pick}] = value;
    return value;
}

// A folder value's final line feed becomes a backslash, so a file name can be
// appended. A value holding nothing but the line feed is no folder at all: on
// DOS it meant the root of the drive, which here would be the root of the whole
// file system, so it is taken as the current folder instead.
std::string folderValue(const char* key, Pick pick) {
    std::optional<std::string> value = keyValue(key, pick);
    if (!value || *value == "\n") return {};
    if (!value->empty() && value->back() == '\n') value->back() = '\\';
    return *value;
}

}  // namespace

Hold::Hold() {
    // What was read before the hold may be stale already.
    if (holdDepth()++ == 0) snapshot() = Snapshot{};
}

Hold::~Hold() {
    if (--holdDepth() == 0) snapshot() = Snapshot{};
}

std::string ripFolder() { return folderValue("RIPPATH", Pick::Last); }
std::string iconFolderFirst() { return folderValue("ICONPATH", Pick::First); }
std::string iconFolderLast() { return folderValue("ICONPATH", Pick::Last); }
std::string buttonFolder() { return folderValue("BUTTONPATH", Pick::Last); }
std::string fontFolder() { return folderValue("FONTPATH", Pick::Last); }

bool backupOn() {
    Snapshot& settings = currentSettings();
    if (settings.backup) return *settings.backup;
    bool on = false;
    forEachPiece(settings.bytes, [&](std::string_view piece) {
        // Comment lines count here too, as they always did for this key.
        if (piece.find("BACKUP") != std::string_view::npos && piece.size() > 7 && piece[7] == 'Y')
            on = true;
        return !on;
    });
    settings.backup = on;
    return on;
}

std::optional<std::string> bbsName() { return keyValue("@BBS@", Pick::First); }

std::string printerSetting() {
    std::string value = keyValue("PRINTER", Pick::Last).value_or("");
    if (!value.empty() && value.back() == '\n') value.pop_back();
    // A command is handed to the shell as written; only a path is a DOS name.
    if (!value.empty() && value.front() == '|') return value;
    return dos::hostPathOf(value);
}

}  // namespace settings
