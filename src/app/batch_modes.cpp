// The batch modes --list, --convert and --table: a scene loaded through a
// private scene table in memory, with no user interface.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/batch_support.h"
#include "app/command_line.h"
#include "app/loading.h"
#include "platform/dbase/dbase_memo.h"
#include "platform/dbase/dbase_table.h"
#include "platform/dbase/table_error_log.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/printable_text.h"
#include "platform/dos/safe_write.h"
#include "rip/rip_convert.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "scene/table_lock.h"

namespace app {

namespace {

constexpr size_t kListPiece = 64 * 1024;  // --list writes its lines in pieces of about this size

// Reads a .RIP file into the private table and opens it. Prints the one-line
// error and returns false when the file cannot be read.
bool loadScene(const std::string& ripPath) {
    std::string failure;
    if (readRipIntoTable(dos::resolvePath(ripPath), nullptr, &failure)) return true;
    failWith(ripPath, failure);
    return false;
}

// One file of the private table, as `bytes` made it, into a replacement of the
// file of that name in dir.
bool stageTableFile(const std::string& name, const std::string& dir, bool (*bytes)(int, std::string*), int handle,
                    safe_write::ReplacementFile* copy, safe_write::WriteFailure* failure) {
    const std::string target = (std::filesystem::path(dir) / name).string();
    std::string contents;
    if (!bytes(handle, &contents)) {
        failure->file = target;
        failure->reason = "the scene table cannot be read: " + dbase::lastErrorReason();
        return false;
    }
    if (!copy->open(target, failure)) return false;
    copy->write(contents);
    return copy->complete(failure);
}

std::string_view trimmed(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace

int runList(const std::string& ripPath) {
    PrivateTable table;
    if (!loadScene(ripPath)) return 1;
    std::string lines;
    const bool read = scene::viewDescriptions([&lines](std::string_view descrip) {
        lines += printable::escaped(trimmed(descrip));
        lines += '\n';
        if (lines.size() >= kListPiece) {
            std::fwrite(lines.data(), 1, lines.size(), stdout);
            lines.clear();
        }
    });
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    if (!read) return failWith(ripPath, "the scene table cannot be read: " + scene::lastTableError());
    return finishStandardOutput();
}

int runConvert(const std::string& inPath, const std::string& outPath) {
    if (std::string refusal = outputRefusal(inPath, outPath); !refusal.empty()) return failWith(outPath, refusal);
    rip::ConvertFailure failure;
    if (rip::convertRipFile(dos::resolvePath(inPath), dos::resolvePath(outPath), &failure)) return 0;
    return failWith(failure.inInput ? inPath : outPath, failure.reason);
}

// Either the old pair of table files stays in dir or the new pair replaces it,
// and never while an editor works there.
int runTable(const std::string& ripPath, const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return failWith(dir, "not a folder");
    std::string lockError;
    int lock = scene::lockFolder(dir, &lockError);
    if (lock < 0) {
        std::fprintf(stderr, "quorva: %s\n", lockError.c_str());
        return 1;
    }
    int code = 0;
    {
        PrivateTable table;
        if (!loadScene(ripPath)) {
            code = 1;
        } else {
            safe_write::ReplacementFile dbf, dbt;
            safe_write::WriteFailure failure;
            bool written =
                stageTableFile("QUORVA.DBF", dir, dbase::tableFileBytes, scene::tableHandle(), &dbf, &failure) &&
                stageTableFile("QUORVA.DBT", dir, dbase::memoFileBytes, scene::memoHandle(), &dbt, &failure) &&
                safe_write::commitTogether({&dbf, &dbt}, &failure);
            if (!written) code = failWith(failure.file, failure.reason);
        }
    }
    ::close(lock);
    return code;
}

}  // namespace app
