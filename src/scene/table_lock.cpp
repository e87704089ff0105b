// One editor per table folder. flock() on the folder itself: QUORVA.DBF is
// deleted and made anew by every New File and load, so a lock on that file
// would not outlive them, and a lock file of its own would be one more file to
// leave behind after a crash. The kernel drops the lock when the process ends.
#include "scene/table_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "scene/scene_table.h"

namespace scene {

namespace {
int& lockDescriptor() {
    static int fd = -1;
    return fd;
}

// A forked child inherits the descriptor but is not the editor that took the lock.
pid_t& lockOwner() {
    static pid_t pid = 0;
    return pid;
}

std::string shownFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(folder, ec);
    return ec ? folder : full.lexically_normal().string();
}
}  // namespace

int lockFolder(const std::string& folder, std::string* error) {
    // Close-on-exec, so a shell run from the editor does not hold the lock.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot use the folder " + shownFolder(folder) + ": " + std::strerror(errno);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int reason = errno;
        ::close(fd);
        if (error) {
            if (reason == EWOULDBLOCK)
                *error = "another Quorva is already editing in " + shownFolder(folder);
            else
                *error = "cannot lock the folder " + shownFolder(folder) + ": " + std::strerror(reason);
        }
        return -1;
    }
    return fd;
}

bool lockTableFolder(std::string* error) {
    if (lockDescriptor() >= 0) {
        if (lockOwner() == ::getpid()) return true;
        ::close(lockDescriptor());
        lockDescriptor() = -1;
    }
    int fd = lockFolder(tableFolder(), error);
    if (fd < 0) return false;
    lockDescriptor() = fd;
    lockOwner() = ::getpid();
    return true;
}

void unlockTableFolder() {
    if (lockDescriptor() < 0) return;
    if (lockOwner() == ::getpid()) ::flock(lockDescriptor(), LOCK_UN);
    ::close(lockDescriptor());
    lockDescriptor() = -1;
}

}  // namespace scene
