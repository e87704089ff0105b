/*
 * Turns DOS-style names into host paths and finds existing entries whose letter case differs.
 * toHostPath only rewrites the text and never looks at the disk. The two lookups expect "/" as
 * separator and try the path as given first, which saves listing folders. Failing that,
 * resolveParts rebuilds it from the left, matching each part inside the folder resolved so far.
 */
#include "platform/dos_paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cctype>

namespace dos {

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of `folder` named `name` without regard to case; empty when none.
std::string matchInFolder(const std::string& folder, const std::string& name) {
    if (name == "." || name == "..") return name;
    // An empty folder means that no part of a relative path is resolved yet, so the current folder
    // is listed.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            // Without an exact match the last variant listed stays, and readdir promises no
            // particular order.
            found = entry->d_name;
            if (found == name) break;  // an exact match wins over a case variant
        }
    }
    ::closedir(dir);
    return found;
}

// Looks each "/"-separated part up in turn; `keepLastAsGiven` leaves the final
// part as typed when no file of that name exists yet.
std::string resolveParts(const std::string& path, bool keepLastAsGiven) {
    std::string resolved;
    size_t start = 0;
    if (!path.empty() && path[0] == '/') {
        resolved = "/";
        start = 1;
    }
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        bool last = slash == std::string::npos;
        std::string part = path.substr(start, last ? std::string::npos : slash - start);
        // Doubled and trailing slashes give empty parts, which are skipped: "RIP//A" resolves like
        // "RIP/A".
        if (!part.empty()) {
            std::string folder = resolved.empty() ? std::string() : resolved;
            std::string match = matchInFolder(folder, part);
            if (match.empty()) {
                // Only the final part may be missing, and only when the caller means to create it;
                // an unmatched folder gives an empty result.
                if (!(last && keepLastAsGiven)) return {};
                match = part;
            }
            if (!resolved.empty() && resolved.back() != '/') resolved += '/';
            resolved += match;
        }
        if (last) break;
        if (!resolved.empty() && resolved.back() != '/') resolved += '/';
        start = slash + 1;
    }
    return resolved;
}

}  // namespace

std::string toHostPath(const std::string& dosPath) {
    std::string path = dosPath;
    // The cast keeps bytes above 127 in the range isalpha accepts. Without a backslash after the
    // colon the result is relative: "C:DEMO.RIP" becomes "DEMO.RIP".
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        path.erase(0, 2);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string findNoCase(const std::string& path) {
    if (path.empty()) return {};
    if (exists(path)) return path;
    std::string resolved = resolveParts(path, false);
    // Tested again because a folder also lists links whose target is gone, and stat fails on
    // those.
    return !resolved.empty() && exists(resolved) ? resolved : std::string();
}

std::string targetNoCase(const std::string& path) {
    if (path.empty() || exists(path)) return path;
    std::string resolved = resolveParts(path, true);
    // An unmatched folder part gives the path back unchanged, so the result is empty only for an
    // empty path.
    return resolved.empty() ? path : resolved;
}

}  // namespace dos
