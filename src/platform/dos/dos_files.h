// The DOS file services the program relies on, on Linux: names matched without
// regard to case, a backslash taken as a folder separator, DOS wildcard
// listings, the command shell and the printer port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/safe_write.h"

namespace dos {

// The path to use for a name: the name itself when it exists as given;
// otherwise, with backslashes as separators, each part looked up without
// regard to case. Parts that do not exist stay as given, so a new file still
// lands in an existing folder ("OUT\NEW.RIP" gives "out/NEW.RIP").
std::string resolvePath(const std::string& name);

bool exists(const std::string& name);
// Length in bytes of a regular file, -1 when there is none.
int64_t fileLength(const std::string& name);
// The bytes of a regular file; anything else under the name (a folder, a FIFO
// or a device, which could wait for ever) is refused. False with errno set.
bool readFileBytes(const std::string& name, std::string* bytes);
// A file read as DOS text: carriage returns dropped, a Ctrl-Z ends it.
bool readTextFile(const std::string& name, std::string* text);
std::string dosText(std::string_view bytes);
bool renameFile(const std::string& from, const std::string& to);
bool deleteFile(const std::string& name);

// A DOS wildcard ("*" any run of characters, "?" any one character), letters
// compared without regard to case. "*.*" matches every name, dot or not.
bool wildcardMatch(std::string_view pattern, std::string_view name);

struct DirectoryListing {
    std::vector<std::string> folders;  // subfolders, ".." first unless at the root; never "."
    std::vector<std::string> files;    // regular files matching the pattern
};
// Both lists in byte order. False when the folder cannot be read.
bool listDirectory(const std::string& folder, std::string_view pattern, DirectoryListing* listing);

std::string currentFolder();

// A DOS-style name as a host name: the drive letter dropped (drives do not exist
// here) and backslashes as "/" ("C:\RIP\DEMO.RIP" -> "/RIP/DEMO.RIP").
std::string hostPathOf(const std::string& dosName);

// A folder value as a host path prefix that a file name can be appended to:
// hostPathOf the value, with a final "/" added when missing (a last line without
// line feed gives a value without its backslash). The empty value (the current
// folder) stays empty.
std::string folderPrefix(const std::string& folderValue);

// Runs $SHELL (else /bin/sh) in the terminal the program was started from and
// waits for it. Returns its exit status, or -1 with a reason ("no terminal"
// when standard input is not a terminal).
int runShell(std::string* error);

// Runs a program (args[0], no shell) with its standard streams on /dev/null
// and ends it when it takes longer than `limitMs`. Returns its exit status;
// -1 when it could not start, was ended or died of a signal.
int runWithTimeLimit(const std::vector<std::string>& args, unsigned limitMs);

// How long a printer may take no byte before a write counts as failed.
constexpr int kPrinterStallLimitMs = 10000;

// The printer: the PRINTER setting when given, else /dev/usb/lp0, then /dev/lp0.
class PrinterPort {
public:
    explicit PrinterPort(int stallLimitMs = kPrinterStallLimitMs) : stallLimitMs_(stallLimitMs) {}
    ~PrinterPort();
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    // A configured path that is a plain file (or nothing yet) is appended to
    // (printing to a file), through a copy that replaces it at close;
    // "|command" runs the command with /bin/sh -c, fed through its standard input.
    bool open(const std::string& configuredPath, std::string* error);
    // False on a write error or when the printer took no byte for the stall
    // limit; every later write then fails too.
    bool write(std::string_view bytes);
    // Waits for a command to end (killed when it is still running after the
    // stall limit), or puts a print file in place. False when the command did
    // not exit with status 0 or the file could not be written.
    bool close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

private:
    bool openDevice(const std::string& configuredPath, std::string* error);
    bool openPrintFile(const std::string& path, std::string* error);
    bool startCommand(const std::string& command, std::string* error);
    bool waitForCommand();

    int stallLimitMs_;
    int fd_ = -1;
    int command_ = -1;  // process id of a "|command" printer
    bool failed_ = false;
    std::string path_;
    std::unique_ptr<safe_write::ReplacementFile> printFile_;  // printing to a file
};

}  // namespace dos
