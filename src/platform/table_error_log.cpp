#include "platform/table_error_log.h"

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

void logError(const std::string& operation, const std::string& file, const std::string& reason) {
    lastReason() = reason;
    if (logPath().empty()) return;
    std::FILE* log = std::fopen(logPath().c_str(), "ab");
    if (!log) return;  // nowhere to report it; errors are never shown
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(log, "%s %s %s: %s\n", stamp, operation.c_str(), file.c_str(), reason.c_str());
    std::fclose(log);
}

}  // namespace dbase
