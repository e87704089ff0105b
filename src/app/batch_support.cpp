/*
 * Supplies the batch modes with one-line errors that yield exit code 1, a check against
 * overwriting the input, and a scene table held in memory until removed.
 */
#include "app/batch_support.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/dos/dos_files.h"
#include "scene/scene_table.h"

namespace app {

int failWith(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "quorva: %s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

std::string outputRefusal(const std::string& input, const std::string& output) {
    struct stat in {}, out {};
    // Device and inode also match when different paths or hard links name one file; a failed stat,
    // as for an output not yet created, means no refusal.
    if (::stat(dos::resolvePath(input).c_str(), &in) != 0 || ::stat(dos::resolvePath(output).c_str(), &out) != 0)
        return {};
    if (in.st_dev == out.st_dev && in.st_ino == out.st_ino) return "is the input file itself; give another output";
    return {};
}

int finishStandardOutput() {
    // Cleared so that a stale code is not reported when only ferror shows an earlier failed write.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    return failWith("standard output", errno ? std::strerror(errno) : "write error");
}

PrivateTable::PrivateTable() {
    scene::setTableInMemory(true);
    scene::setErrorLog("");  // the reasons are kept for the messages
    scene::startTableLibrary(20);
}

void PrivateTable::remove() {
    // Makes a repeated call harmless to a table set up since.
    if (!active_) return;
    scene::deleteTable();
    scene::setTableInMemory(false);
    scene::stopTableLibrary();
    active_ = false;
}

}  // namespace app
