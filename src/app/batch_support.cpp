#include "app/batch_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "scene/scene_table.h"

namespace app {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The folder a signal must remove, kept where a handler can read it.
char signalFolder[4096];

struct linux_dirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// Removes the files of the private folder (it holds no subfolders) and the
// folder itself with async-signal-safe calls only.
void removeFolderNow(const char* folder) {
    for (int pass = 0; pass < 4 && ::rmdir(folder) != 0; ++pass) {
        int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return;
        alignas(8) char buffer[4096];
        long got;
        while ((got = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer)) > 0) {
            for (long at = 0; at < got;) {
                auto* entry = reinterpret_cast<linux_dirent64*>(buffer + at);
                const char* name = entry->d_name;
                bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
                if (!dots) ::unlinkat(dir, name, 0);
                at += entry->d_reclen;
            }
        }
        ::close(dir);
    }
}

void onEndingSignal(int signal) {
    if (signalFolder[0]) removeFolderNow(signalFolder);
    // Ended as the signal would have ended it, so the caller sees the signal.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void catchEndingSignals(const std::string& folder) {
    if (folder.size() >= sizeof signalFolder) return;
    std::memcpy(signalFolder, folder.c_str(), folder.size() + 1);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    for (int signal : kEndingSignals) {
        struct sigaction old {};
        ::sigaction(signal, nullptr, &old);
        // A signal ignored by the caller (nohup) stays ignored.
        if (old.sa_handler != SIG_IGN) ::sigaction(signal, &action, nullptr);
    }
}

void releaseEndingSignals() {
    for (int signal : kEndingSignals) {
        struct sigaction old {};
        ::sigaction(signal, nullptr, &old);
        if (old.sa_handler == onEndingSignal) ::signal(signal, SIG_DFL);
    }
    signalFolder[0] = '\0';
}

}  // namespace

int failWith(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "quorva: %s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

PrivateTable::PrivateTable(Files files) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        const char* tmpdir = std::getenv("TMPDIR");
        failure_ = "no temporary folder for the scene table: " + std::string(tmpdir ? tmpdir : "/tmp") + ": " +
                   ec.message();
        return;
    }
    std::string pattern = (base / "quorva-batch-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        failure_ = "no temporary folder for the scene table in " + base.string() + ": " + std::strerror(errno);
        return;
    }
    folder_ = pattern;
    catchEndingSignals(folder_);
    scene::setTableFolder(folder_);
    scene::setErrorLog(folder_ + "/QUORVA.ERR");
    scene::setTableForThisRunOnly(files == Files::Discarded);
    scene::startTableLibrary(20);
}

void PrivateTable::remove() {
    if (folder_.empty()) return;
    scene::deleteTable();
    scene::setTableForThisRunOnly(false);
    scene::stopTableLibrary();
    scene::setErrorLog("");
    scene::setTableFolder(".");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    releaseEndingSignals();
    folder_.clear();
}

}  // namespace app
