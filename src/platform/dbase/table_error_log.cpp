#include "platform/dbase/table_error_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace dbase {

namespace {
std::string& logPath() {
    static std::string path;
    return path;
}
std::string& lastReason() {
    static std::string reason;
    return reason;
}

std::string& firstErrorText() {
    static std::string text;
    return text;
}
std::string& firstReason() {
    static std::string reason;
    return reason;
}
}  // namespace

void setErrorLog(const std::string& path) {
    if (path.empty()) {
        logPath().clear();
        return;
    }
    // Pinned to a full path now: the log stays where it was asked for even if
    // the current folder changes later.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    logPath() = ec ? path : absolute.string();
}

const std::string& errorLogPath() { return logPath(); }

const std::string& lastErrorReason() { return lastReason(); }
const std::string& firstError() { return firstErrorText(); }
const std::string& firstErrorReason() { return firstReason(); }
void forgetErrors() {
    firstErrorText().clear();
    firstReason().clear();
}

void logError(const std::string& operation, const std::string& file, const std::string& reason) {
    lastReason() = reason;
    if (firstErrorText().empty()) {
        firstErrorText() = file + ": " + reason;
        firstReason() = reason;
    }
    if (logPath().empty()) return;
    // Appended to in place (a log keeps what it had); a link planted at the
    // name is not followed.
    int fd = ::open(logPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    std::FILE* log = fd < 0 ? nullptr : ::fdopen(fd, "a");
    if (!log) {
        if (fd >= 0) ::close(fd);
        return;  // nowhere to report it; errors are never shown
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(log, "%s %s %s: %s\n", stamp, operation.c_str(), file.c_str(), reason.c_str());
    std::fclose(log);
}

}  // namespace dbase
