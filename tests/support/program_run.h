// Runs the built program as a user would: its own process, a folder of its own,
// no shell in between.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct ProgramResult {
    int exitCode = -1;  // -1 when it was killed or could not start
    std::string out, err;
};

class RunningProgram {
public:
    // The child opens the two capture files after chdir, so folder has to be an absolute path. The
    // constructor returns without waiting for the program.
    RunningProgram(const std::string& folder, const std::vector<std::string>& args)
        : outPath_(folder + "/.stdout"), errPath_(folder + "/.stderr") {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(127);
            int out = open(outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            int devNull = open("/dev/null", O_RDONLY);
            dup2(devNull, 0);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            // No PATH search happens: args[0] must name the program file itself, and a relative
            // one is looked up from folder.
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stdio buffers the
            // child copied from the test process; wait() then gives 127 as the exit code.
            _exit(127);
        }
    }
    // Kills and reaps a program that was not waited for, so that it does not outlive the test.
    // done_ guards against signalling a pid that was already reaped, which the system may have
    // given to another process.
    ~RunningProgram() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    void signal(int number) {
        if (pid_ > 0 && !done_) kill(pid_, number);
    }

    // Waits at most `timeout`; kills the program when it is still running then.
    ProgramResult wait(std::chrono::seconds timeout = std::chrono::seconds(120)) {
        ProgramResult result;
        auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        // Polls every 5 ms instead of blocking, so the deadline can be checked. A second call
        // skips the loop, leaves exitCode at -1 and just reads the output files again.
        while (!done_) {
            pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                done_ = true;
                if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
                break;
            }
            if (r < 0 || std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                // SIGKILL cannot be caught, so this blocking wait collects the process; exitCode
                // stays -1.
                waitpid(pid_, nullptr, 0);
                done_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        result.out = slurp(outPath_);
        result.err = slurp(errPath_);
        return result;
    }

private:
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    pid_t pid_ = -1;
    bool done_ = false;
    std::string outPath_, errPath_;
};

inline ProgramResult runProgram(const std::string& folder, const std::vector<std::string>& args,
                                std::chrono::seconds timeout = std::chrono::seconds(120)) {
    RunningProgram program(folder, args);
    return program.wait(timeout);
}

}  // namespace testing_support
