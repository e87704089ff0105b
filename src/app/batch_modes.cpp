// The batch modes --list, --convert and --table: a scene loaded through a
// private scene table, with no user interface.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/batch_support.h"
#include "app/command_line.h"
#include "platform/dos_files.h"
#include "rip/rip_reader.h"
#include "rip/rip_save.h"
#include "scene/command_record.h"

namespace app {

namespace {

// Reads a .RIP file into the private table and opens it. Prints the one-line
// error and returns false when the file cannot be read.
bool loadScene(const std::string& ripPath, const PrivateTable& table) {
    if (!table.made()) {
        failWith(ripPath, "no temporary folder for the scene table");
        return false;
    }
    std::FILE* file = std::fopen(dos::resolvePath(ripPath).c_str(), "rb");
    if (!file) {
        failWith(ripPath, std::strerror(errno));
        return false;
    }
    errno = 0;
    bool read = rip::readRipFile(file);
    int readError = errno;
    bool unreadable = std::ferror(file);
    std::fclose(file);
    if (!read) {
        failWith(ripPath, unreadable ? std::strerror(readError ? readError : EIO)
                                 : "the scene table could not be made");
        return false;
    }
    if (!scene::openTable()) {
        failWith(ripPath, "the scene table could not be opened");
        return false;
    }
    return true;
}

std::string trimmedDescription() {
    std::string text = scene::current().descrip;
    size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace

int runList(const std::string& ripPath) {
    PrivateTable table;
    if (!loadScene(ripPath, table)) return 1;
    int32_t count = scene::recordCount();
    for (int32_t n = 1; n <= count; ++n) {
        scene::clearRecord();
        scene::loadRecord(n);
        std::string line = trimmedDescription() + '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int runConvert(const std::string& inPath, const std::string& outPath) {
    PrivateTable table;
    if (!loadScene(inPath, table)) return 1;
    switch (rip::writeRipFile(dos::resolvePath(outPath))) {
        case rip::FileWrite::Done:
            return 0;
        case rip::FileWrite::CannotOpen:
            return failWith(outPath, "cannot be opened for writing");
        case rip::FileWrite::CannotWrite:
            return failWith(outPath, "could not be written");
    }
    return 1;
}

int runTable(const std::string& ripPath, const std::string& dir) {
    PrivateTable table;
    if (!loadScene(ripPath, table)) return 1;
    scene::closeTable();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return failWith(dir, "not a folder");
    for (const std::string& file : {scene::tableFilePath(), scene::memoFilePath()}) {
        std::filesystem::path target = std::filesystem::path(dir) / std::filesystem::path(file).filename();
        std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) return failWith(target.string(), ec.message());
    }
    return 0;
}

}  // namespace app
