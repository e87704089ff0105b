#include "platform/settings.h"

#include <cstdio>
#include <string_view>

#include "platform/dos_files.h"

namespace settings {

namespace {

// The file is read in pieces of at most 79 characters (a line feed ends a piece
// and stays in it); a longer line gives several pieces, each taken as a line.
constexpr size_t kPieceLength = 79;

enum class Pick { First, Last };

// Calls `visit` with every piece of the settings file until it returns false.
template <typename Visit>
void forEachPiece(Visit visit) {
    std::FILE* file = std::fopen(dos::resolvePath(kSettingsFileName).c_str(), "rb");
    if (!file) return;
    std::string piece;
    bool more = true;
    while (more) {
        int c = std::fgetc(file);
        if (c == '\r') continue;  // text mode drops carriage returns
        if (c == EOF || c == 0x1A) {
            more = false;
        } else {
            piece += static_cast<char>(c);
            if (c != '\n' && piece.size() < kPieceLength) continue;
        }
        if (!piece.empty() && !visit(std::string_view(piece))) break;
        piece.clear();
    }
    std::fclose(file);
}

bool isComment(std::string_view piece) { return !piece.empty() && piece[0] == '\''; }

// The value of a key: from its fixed position (the key's length plus one
// separator character) to the end of the piece. Pieces that hold the key
// anywhere match, as the original reader did; the value is still counted from
// the start of the piece. A piece too short to reach the value gives "".
std::optional<std::string> keyValue(const char* key, Pick pick) {
    std::string_view keyText(key);
    std::optional<std::string> value;
    forEachPiece([&](std::string_view piece) {
        if (isComment(piece) || piece.find(keyText) == std::string_view::npos) return true;
        size_t start = keyText.size() + 1;
        value = std::string(start < piece.size() ? piece.substr(start) : std::string_view());
        return pick == Pick::Last;
    });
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

std::string ripFolder() { return folderValue("RIPPATH", Pick::Last); }
std::string iconFolderFirst() { return folderValue("ICONPATH", Pick::First); }
std::string iconFolderLast() { return folderValue("ICONPATH", Pick::Last); }
std::string buttonFolder() { return folderValue("BUTTONPATH", Pick::Last); }
std::string fontFolder() { return folderValue("FONTPATH", Pick::Last); }

bool backupOn() {
    bool on = false;
    forEachPiece([&](std::string_view piece) {
        // Comment lines count here too, as they always did for this key.
        if (piece.find("BACKUP") != std::string_view::npos && piece.size() > 7 && piece[7] == 'Y')
            on = true;
        return !on;
    });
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
