#include "rip/rip_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos_files.h"
#include "platform/settings.h"
#include "rip/rip_writer.h"
#include "scene/command_record.h"
#include "toolkit/strings.h"

namespace rip {

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A file that exists but may not be written (read-only, a folder) cannot be
// opened for writing, as on DOS; renaming over it would bypass that.
bool targetRefusesWriting(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) || ::access(path.c_str(), W_OK) != 0;
}

// The mode of the file being replaced, or what a new file gets.
mode_t modeForTarget(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileWrite writeRipFile(const std::string& hostPath, const std::string& backupPath) {
    if (hostPath.empty() || targetRefusesWriting(hostPath)) return FileWrite::CannotOpen;
    std::string temp = folderOf(hostPath) + ".quorva-save-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return FileWrite::CannotOpen;
    ::fchmod(fd, modeForTarget(hostPath));

    std::string bytes = writeRipText();
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temp.c_str());
        return FileWrite::CannotWrite;
    }
    bool backedUp = !backupPath.empty() && ::access(hostPath.c_str(), F_OK) == 0 &&
                    std::rename(hostPath.c_str(), backupPath.c_str()) == 0;
    if (std::rename(temp.c_str(), hostPath.c_str()) != 0) {
        if (backedUp) std::rename(backupPath.c_str(), hostPath.c_str());
        ::unlink(temp.c_str());
        return FileWrite::CannotWrite;
    }
    return FileWrite::Done;
}

std::string withRipExtension(const std::string& name) {
    return toolkit::countText(".", name) == 0 ? name + ".RIP" : name;
}

std::string backupNameOf(const std::string& name) {
    // Only a "." of the file name itself counts: one in a folder name would put
    // the backup into another folder under that folder's name.
    size_t nameStart = name.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < nameStart) return name + ".BAK";
    return name.substr(0, dot) + ".BAK";
}

int saveRipFile(const std::string& name, SaveDialogs& dialogs) {
    if (scene::recordCount() == 0) return 1;
    std::string folder = settings::ripFolder();
    bool backup = settings::backupOn();
    std::string proposed = name.empty() ? folder : name;
    for (;;) {
        std::string typed = dialogs.askName(proposed);
        if (typed.empty()) return 0;
        typed = withRipExtension(typed);
        std::string target = dos::resolvePath(dos::hostPathOf(typed));
        // The backup is made only once the new file is complete, so a failed
        // save leaves the old file where it was.
        std::string backupPath = backup ? dos::resolvePath(backupNameOf(target)) : std::string();
        switch (writeRipFile(target, backupPath)) {
            case FileWrite::Done:
                return 1;
            case FileWrite::CannotWrite:
                dialogs.cancelAfter(kCannotWrite);
                return 0;
            case FileWrite::CannotOpen:
                if (dialogs.cancelAfter(kCannotOpen)) return 0;
                proposed.clear();
                break;
        }
    }
}

}  // namespace rip
