// Runs a shell command line in a folder, as a user would type it, capturing
// standard output, standard error and the exit code.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/temp_folder.h"

namespace testing_support {

struct ShellRun {
    int exitCode;
    std::string out, err;
};

inline ShellRun runShellLine(const std::string& folder, const std::string& commandLine) {
    std::string errFile = folder + "/stderr.txt";
    std::string full = "cd '" + folder + "' && " + commandLine + " 2>'" + errFile + "'";
    ShellRun result{-1, "", ""};
    if (std::FILE* pipe = popen(full.c_str(), "r")) {
        char chunk[4096];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) result.out.append(chunk, n);
        int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.err = readBytes(errFile);
    std::remove(errFile.c_str());
    return result;
}

// The built program with its arguments, quoted for the shell.
inline std::string quorva(const std::string& args) { return std::string("'") + QUORVA_BINARY + "' " + args; }

}  // namespace testing_support
