/*
 * Finds and reads files by DOS-style names on a case-sensitive file system, runs child processes,
 * and sends pages to a printer. The file calls pass their names through resolvePath, which matches
 * them against what is on disk. PrinterPort has three targets behind one descriptor: a device, a
 * print file that is replaced on commit, or a shell command fed through a pipe. Its calls go open,
 * write, close; a failed write sticks until the next open, and close tells whether the whole job
 * succeeded.
 */
#include "platform/dos/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace dos {

namespace {

constexpr char kCtrlZ = 0x1A;

// ASCII letters alone are folded, whatever the locale; bytes from 128 on must match exactly.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// lstat does not follow links, so a dangling link counts as existing here, though fileLength gives
// -1 for it.
bool pathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    // readdir gives no fixed order; sorting makes findEntry pick the same entry each time when
    // several differ in case alone.
    std::sort(names.begin(), names.end());
    return names;
}

std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The one entry of folder named like `name` without regard to case; an exact
// match wins, else the first in byte order.
std::string findEntry(const std::string& folder, const std::string& name) {
    if (pathExists(joined(folder, name))) return name;
    for (const std::string& entry : entriesOf(folder))
        if (sameNoCase(entry, name)) return entry;
    return {};
}

}  // namespace

// Tries the name as given, then with slashes for backslashes, then matches it part by part. With
// sub/file.dat on disk, "SUB\FILE.DAT" first becomes "SUB/FILE.DAT", then "sub" is found in the
// current folder and "file.dat" in "sub". The result may name nothing yet, so it also serves for
// files about to be made.
std::string resolvePath(const std::string& name) {
    if (name.empty() || pathExists(name)) return name;
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (pathExists(path)) return path;

    std::string resolved = path.front() == '/' ? "/" : "";
    size_t at = 0;
    bool found = true;
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        // One past the end stops the loop, while a slash at the very end still gives one empty
        // part, which is skipped.
        at = slash == std::string::npos ? path.size() + 1 : slash + 1;
        if (part.empty()) continue;
        // Once a part is missing, nothing below it can exist, so the remaining parts are kept as
        // written without searching folders.
        if (found && part != "." && part != "..") {
            std::string entry = findEntry(resolved, part);
            if (entry.empty()) found = false;
            else part = entry;
        }
        resolved = joined(resolved, part);
    }
    // The split lost a trailing slash; it is put back so the path still asks for a folder.
    if (!path.empty() && path.back() == '/' && resolved.back() != '/') resolved += '/';
    return resolved;
}

bool exists(const std::string& name) { return pathExists(resolvePath(name)); }

int64_t fileLength(const std::string& name) {
    struct stat st {};
    if (::stat(resolvePath(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

// On failure errno tells the reason, and *bytes may hold what was read before the error; if the
// open failed, it is untouched.
bool readFileBytes(const std::string& name, std::string* bytes) {
    // Opened without waiting, so a FIFO under the name cannot hang the open.
    int fd = ::open(resolvePath(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    // Opening a folder for reading succeeds, so the kind is checked here, and errno is set by hand
    // because fstat itself did not fail.
    if (ok && !S_ISREG(st.st_mode)) {
        ok = false;
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }
    bytes->clear();
    char buffer[1 << 16];
    while (ok) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes->append(buffer, static_cast<size_t>(got));
    }
    // close may change errno, which the caller reads for the reason.
    int reason = errno;
    ::close(fd);
    errno = reason;
    return ok;
}

// Ctrl-Z ends a DOS text, and carriage returns are dropped wherever they stand: "a\r\nb", Ctrl-Z,
// "c" gives "a\nb".
std::string dosText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        if (c == kCtrlZ) break;
        if (c != '\r') text.push_back(c);
    }
    return text;
}

bool readTextFile(const std::string& name, std::string* text) {
    std::string bytes;
    if (!readFileBytes(name, &bytes)) return false;
    *text = dosText(bytes);
    return true;
}

// Both names are resolved, so a target that differs only in case from an existing file replaces
// that file.
bool renameFile(const std::string& from, const std::string& to) {
    return std::rename(resolvePath(from).c_str(), resolvePath(to).c_str()) == 0;
}

bool deleteFile(const std::string& name) { return ::unlink(resolvePath(name).c_str()) == 0; }

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    // In DOS "*.*" means all files, also those without a dot, which the matching below would
    // refuse.
    if (pattern == "*.*") return true;
    // Iterative matching with one backtrack point for the last "*".
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for nothing; mark remembers where in the name its stretch
            // ends.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching restarts after it.
            // For "*ab" and "aab", the second "a" fails against "b", so the star takes the first
            // "a" and "ab" then fits. Earlier stars need no retry, as the last one can take up
            // whatever they would.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool listDirectory(const std::string& folder, std::string_view pattern, DirectoryListing* listing) {
    std::string path = resolvePath(folder.empty() ? "." : folder);
    DIR* dir = ::opendir(path.c_str());
    // entriesOf gives an empty list for a folder it cannot open, so this trial open tells failure
    // from an empty folder. On failure the listing keeps its old contents.
    if (!dir) return false;
    ::closedir(dir);
    listing->folders.clear();
    listing->files.clear();
    // The real path shows the root even when it is reached as "/usr/..", so that it lists no
    // parent folder. If realpath fails, ".." stays in the list.
    char* real = ::realpath(path.c_str(), nullptr);
    bool root = real && std::strcmp(real, "/") == 0;
    std::free(real);
    for (const std::string& entry : entriesOf(path)) {
        if (entry == "." || (entry == ".." && root)) continue;
        struct stat st {};
        if (::stat(joined(path, entry).c_str(), &st) != 0) continue;  // a dangling link
        // stat follows links, so a link to a folder is listed as a folder. The pattern applies to
        // files alone; folders are all listed.
        if (S_ISDIR(st.st_mode)) listing->folders.push_back(entry);
        else if (S_ISREG(st.st_mode) && wildcardMatch(pattern, entry)) listing->files.push_back(entry);
    }
    return true;
}

std::string currentFolder() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? buffer : ".";
}

// Returns the shell's exit status, or -1 when there is no terminal, the fork failed or a signal
// ended the shell.
int runShell(std::string* error) {
    if (!::isatty(STDIN_FILENO)) {
        if (error) *error = "no terminal";
        return -1;
    }
    const char* shell = std::getenv("SHELL");
    if (!shell || !*shell) shell = "/bin/sh";
    // As system() does: the shell gets the keyboard signals, the editor waits.
    struct sigaction ignore {}, oldInt {}, oldQuit {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &oldInt);
    ::sigaction(SIGQUIT, &ignore, &oldQuit);
    pid_t child = ::fork();
    // Ignored signals stay ignored across exec, so the child restores the former actions first;
    // otherwise Ctrl-C would do nothing in the shell.
    if (child == 0) {
        ::sigaction(SIGINT, &oldInt, nullptr);
        ::sigaction(SIGQUIT, &oldQuit, nullptr);
        ::execl(shell, shell, static_cast<char*>(nullptr));
        // _exit skips the exit handlers and stdio buffers copied from the parent; 127 tells the
        // parent that exec failed.
        _exit(127);
    }
    int status = 0;
    int result = -1;
    if (child < 0) {
        if (error) *error = std::string("cannot start a shell: ") + std::strerror(errno);
    } else {
        // A signal can interrupt the wait before the shell has ended, so it is taken up again.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) result = WEXITSTATUS(status);
        else if (error) *error = "the shell was ended by a signal";
        if (result == 127 && error) *error = std::string("cannot run ") + shell;
    }
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGQUIT, &oldQuit, nullptr);
    return result;
}

namespace {

using Clock = std::chrono::steady_clock;

// Only calls that are safe between fork and exec: the window's threads may have
// held a lock at the fork.
[[noreturn]] void execQuietly(char* const* argv) {
    // The child's input and output go to /dev/null, so it cannot write over the screen or take
    // keys; dup2 leaves the three copies open across exec.
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0)
        for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(null, fd);
    ::execv(argv[0], argv);
    _exit(127);
}

}  // namespace

// Returns the exit status, 127 if the program could not be run, or -1 for no arguments, a failed
// fork, a passed limit or an end by signal. execv does not search PATH, so args[0] must be a path.
int runWithTimeLimit(const std::vector<std::string>& args, unsigned limitMs) {
    if (args.empty()) return -1;
    // Built before the fork, as allocating memory in the child could wait on a lock held by
    // another thread. The pointers lead into args, which outlives their use.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) execQuietly(argv.data());
    if (child < 0) return -1;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    int status = 0;
    for (;;) {
        // Asked before the deadline is checked, so a child that has already ended keeps its result
        // even if the limit has just passed.
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) return -1;
        if (Clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            // The killed child is still waited for, or it would stay behind as a zombie.
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// A printer command that ends early must fail the write, not end the editor.
class SigpipeIgnored {
public:
    // The action belongs to the whole process, not to this thread, so the object should live no
    // longer than one write; the destructor puts the former action back.
    SigpipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &old_);
    }
    ~SigpipeIgnored() { ::sigaction(SIGPIPE, &old_, nullptr); }
    SigpipeIgnored(const SigpipeIgnored&) = delete;
    SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

private:
    struct sigaction old_ {};
};

// Waits until fd takes bytes again; false when the deadline passed first.
bool waitWritable(int fd, Clock::time_point deadline) {
    // Rounded down to whole milliseconds: less than one left counts as passed.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd port{fd, POLLOUT, 0};
    int ready = ::poll(&port, 1, static_cast<int>(left.count()));
    // An interrupted wait counts as ready: the caller tries the write again, and its deadline has
    // not moved.
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return false;
    // Some printer drivers report "writable" while still busy; a short pause
    // keeps that from becoming a spin.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

}  // namespace

PrinterPort::~PrinterPort() { close(); }

bool PrinterPort::open(const std::string& configuredPath, std::string* error) {
    close();
    // Cleared after close, which still needs the old job's failure to decide whether to commit it.
    failed_ = false;
    if (!configuredPath.empty() && configuredPath.front() == '|')
        return startCommand(configuredPath.substr(1), error);
    return openDevice(configuredPath, error);
}

namespace {

// A configured path that names no device (nothing there yet, or a plain file)
// is a print file.
bool isPrintFile(const std::string& path) {
    struct stat st {};
    // Other errors, such as a folder that may not be searched, are left to the device open, which
    // reports them.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

}  // namespace

bool PrinterPort::openDevice(const std::string& configuredPath, std::string* error) {
    std::vector<std::string> candidates;
    if (!configuredPath.empty()) candidates.push_back(resolvePath(configuredPath));
    else candidates = {"/dev/usb/lp0", "/dev/lp0"};
    // The default device paths skip this test, so a missing printer does not create a plain file
    // under /dev.
    if (!configuredPath.empty() && isPrintFile(candidates[0])) return openPrintFile(candidates[0], error);
    std::string reasons;
    for (const std::string& path : candidates) {
        // Opened and written without waiting, so a printer that is off gives a
        // message, not a hang.
        int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            reasons += (reasons.empty() ? "" : ", ") + path + ": " + std::strerror(errno);
            continue;
        }
        fd_ = fd;
        path_ = path;
        return true;
    }
    // Names each path tried with its reason, as in "no printer (/dev/usb/lp0: No such file or
    // directory, /dev/lp0: Permission denied)".
    if (error) *error = "no printer (" + reasons + ")";
    return false;
}

// The page is added to a copy of the file, which replaces it when the page is
// done: an interrupted print leaves the file as it was.
bool PrinterPort::openPrintFile(const std::string& path, std::string* error) {
    auto file = std::make_unique<safe_write::ReplacementFile>();
    safe_write::WriteFailure failure;
    if (!file->open(path, &failure, safe_write::Start::WithOldContents)) {
        if (error) *error = "no printer (" + failure.text() + ")";
        return false;
    }
    // The descriptor stays with the ReplacementFile: close() must finish through commit or reset
    // and not close it itself.
    fd_ = file->descriptor();
    path_ = path;
    printFile_ = std::move(file);
    return true;
}

bool PrinterPort::startCommand(const std::string& command, std::string* error) {
    if (command.find_first_not_of(' ') == std::string::npos) {
        if (error) *error = "no printer command";
        return false;
    }
    int ends[2];
    // Close-on-exec keeps the pipe's write end out of the command. If the command held it, its
    // input would not end when close() shuts our end. The dup2 copy on standard input does not
    // carry the flag.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        if (error) *error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    pid_t child = ::fork();
    // The group is set in both child and parent, so it exists whichever runs first, before
    // waitForCommand may kill it.
    if (child == 0) {
        // A group of its own, so a stuck command can be ended with everything it started.
        ::setpgid(0, 0);
        ::dup2(ends[0], STDIN_FILENO);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(ends[0]);
    // The parent has given up its read end, so once the command's side is gone a write fails with
    // EPIPE instead of filling the pipe.
    if (child < 0) {
        if (error) *error = std::string("cannot start the printer command: ") + std::strerror(errno);
        ::close(ends[1]);
        return false;
    }
    ::setpgid(child, child);
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    fd_ = ends[1];
    command_ = child;
    path_ = "|" + command;
    return true;
}

// The limit is on standing still, not on the whole page: each accepted stretch renews the
// deadline. With a limit of 5 seconds, a page may take a minute if some bytes go out at least
// every 5 seconds.
bool PrinterPort::write(std::string_view bytes) {
    if (fd_ < 0 || failed_) return false;
    SigpipeIgnored quiet;
    const auto stallLimit = std::chrono::milliseconds(stallLimitMs_);
    auto deadline = Clock::now() + stallLimit;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
            deadline = Clock::now() + stallLimit;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitWritable(fd_, deadline)) continue;
        // From here on writes are refused, and close() reports failure and leaves a print file
        // uncommitted.
        failed_ = true;
        return false;
    }
    return true;
}

// Gives the command the stall limit to finish after its input ended.
bool PrinterPort::waitForCommand() {
    const auto deadline = Clock::now() + std::chrono::milliseconds(stallLimitMs_);
    int status = 0;
    pid_t done = 0;
    // waitpid gives 0 while the command runs, its pid once it has ended, and -1 on error, which
    // the last line counts as failure.
    while ((done = ::waitpid(command_, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The negative pid kills the whole group, so programs the shell started end too. Only the
    // shell is our child to wait for.
    if (done == 0) {
        ::kill(-command_, SIGKILL);
        while (::waitpid(command_, &status, 0) < 0 && errno == EINTR) {
        }
        return false;
    }
    return done == command_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// May be called again or with nothing open. The pipe is closed before the wait, because a command
// reading to the end of its input would otherwise not finish. It can block for the stall limit,
// also from the destructor.
bool PrinterPort::close() {
    bool closed = true;
    if (printFile_) closed = !failed_ && printFile_->commit(nullptr);
    else closed = fd_ < 0 || ::close(fd_) == 0;
    printFile_.reset();
    fd_ = -1;
    // waitForCommand stands first so that the command is waited for even when closing the pipe
    // failed.
    if (command_ > 0) closed = waitForCommand() && closed;
    command_ = -1;
    path_.clear();
    return closed && !failed_;
}

// Changes the text alone, without looking at the disk: "C:\DATA\X.DBF" becomes "/DATA/X.DBF", and
// "C:X.DBF" becomes "X.DBF".
std::string hostPathOf(const std::string& dosName) {
    std::string path = dosName;
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) path.erase(0, 2);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string folderPrefix(const std::string& folderValue) {
    std::string prefix = hostPathOf(folderValue);
    // An empty prefix stays empty, so a name put after it is taken from the current folder and not
    // from the root.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    return prefix;
}

}  // namespace dos
