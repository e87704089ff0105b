// The batch modes --list, --convert and --table: a scene loaded through a
// private scene table, with no user interface.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/batch_support.h"
#include "app/command_line.h"
#include "app/loading.h"
#include "platform/dbase/table_error_log.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/printable_text.h"
#include "platform/dos/safe_write.h"
#include "rip/rip_save.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "scene/table_lock.h"

namespace app {

namespace {

constexpr size_t kListPiece = 64 * 1024;  // --list writes its lines in pieces of about this size

// Reads a .RIP file into the private table and opens it. Prints the one-line
// error and returns false when the file cannot be read.
bool loadScene(const std::string& ripPath, const PrivateTable& table) {
    if (!table.made()) {
        failWith(ripPath, table.failure());
        return false;
    }
    std::string failure;
    if (readRipIntoTable(dos::resolvePath(ripPath), nullptr, &failure)) return true;
    failWith(ripPath, failure);
    return false;
}

// The private table's file, copied into a replacement of the same file in dir.
bool stageTableFile(const std::string& file, const std::string& dir, safe_write::ReplacementFile* copy,
                    safe_write::WriteFailure* failure) {
    std::string bytes;
    if (!dos::readFileBytes(file, &bytes)) {
        failure->file = file;
        failure->reason = std::strerror(errno ? errno : EIO);
        return false;
    }
    std::string target = (std::filesystem::path(dir) / std::filesystem::path(file).filename()).string();
    if (!copy->open(target, failure)) return false;
    copy->write(bytes);
    return copy->complete(failure);
}

std::string_view trimmed(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace

int runList(const std::string& ripPath) {
    PrivateTable table;
    if (!loadScene(ripPath, table)) return 1;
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
    if (!read) return failWith(ripPath, "the scene table could not be read: " + dbase::firstError());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int runConvert(const std::string& inPath, const std::string& outPath) {
    scene::NoDescriptions unread;
    PrivateTable table;
    if (!loadScene(inPath, table)) return 1;
    std::string reason;
    if (rip::writeRipFile(dos::resolvePath(outPath), {}, &reason) == rip::FileWrite::Done) return 0;
    return failWith(outPath, reason);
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
        PrivateTable table(PrivateTable::Files::Kept);
        if (!loadScene(ripPath, table)) {
            code = 1;
        } else {
            scene::closeTable();
            safe_write::ReplacementFile dbf, dbt;
            safe_write::WriteFailure failure;
            bool written = stageTableFile(scene::tableFilePath(), dir, &dbf, &failure) &&
                           stageTableFile(scene::memoFilePath(), dir, &dbt, &failure) &&
                           safe_write::commitTogether({&dbf, &dbt}, &failure);
            if (!written) code = failWith(failure.file, failure.reason);
        }
    }
    ::close(lock);
    return code;
}

}  // namespace app
