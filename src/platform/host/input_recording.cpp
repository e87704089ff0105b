#include "platform/host/input_recording.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/host/key_table.h"
#include "platform/dos/safe_write.h"

namespace input_recording {

Recorder::Recorder(std::function<void(const std::string& line)> writeLine)
    : writeLine_(std::move(writeLine)) {}

void Recorder::write(const std::string& line) {
    // Input that arrives before poll k completes is what the program sees at poll k;
    // two inputs of one poll go to consecutive polls, as replay applies one per poll.
    long long at = std::max(pollsDone_ + 1, lastWritten_ + 1);
    long long gap = at - lastWritten_ - 1;
    if (gap > 0) writeLine_("wait " + std::to_string(gap));
    lastWritten_ = at;
    writeLine_(line);
}

void Recorder::flushMove() {
    if (!pendingMove_) return;
    auto [x, y] = *pendingMove_;
    pendingMove_.reset();
    write("move " + std::to_string(x) + " " + std::to_string(y));
}

void Recorder::polled() {
    flushMove();
    ++pollsDone_;
}

void Recorder::key(uint16_t code) {
    flushMove();
    if (auto name = keys::nameForBiosCode(code)) {
        write("key " + *name);
        return;
    }
    char raw[16];
    std::snprintf(raw, sizeof raw, "key 0x%04X", code);
    write(raw);
}

void Recorder::motion(int x, int y) { pendingMove_ = std::make_pair(x, y); }

void Recorder::button(int button, bool down) {
    if (button != 0 && button != 1) return;  // scripts know only left and right
    flushMove();
    write(std::string(down ? "down " : "up ") + (button == 0 ? "left" : "right"));
}

void Recorder::wheel(int notches) {
    flushMove();
    write(std::string(notches > 0 ? "wheel down " : "wheel up ") + std::to_string(notches > 0 ? notches : -notches));
}

namespace {

struct Recording {
    std::FILE* file = nullptr;
    std::unique_ptr<Recorder> recorder;
};

Recording recording;

}  // namespace

bool start(const std::string& path, std::string* error) {
    stop();
    // A fresh file put in place at once (a link at the name is replaced, not
    // followed); the steps are then added to it as they happen.
    safe_write::ReplacementFile fresh;
    safe_write::WriteFailure failure;
    if (!fresh.open(path, &failure)) {
        *error = failure.text();
        return false;
    }
    fresh.write("# recorded by quorva --record\n");
    if (!fresh.commit(&failure)) {
        *error = failure.text();
        return false;
    }
    recording.file = ::fdopen(fresh.releaseDescriptor(), "a");
    if (!recording.file) {
        *error = path + ": " + std::strerror(errno);
        return false;
    }
    recording.recorder = std::make_unique<Recorder>([](const std::string& line) {
        // Flushed line by line, so a crash still leaves the steps that led to it.
        std::fprintf(recording.file, "%s\n", line.c_str());
        std::fflush(recording.file);
    });
    host::setInputObserver(recording.recorder.get());
    return true;
}

void stop() {
    if (!recording.file) return;
    host::setInputObserver(nullptr);
    recording.recorder.reset();
    std::fclose(recording.file);
    recording.file = nullptr;
}

}  // namespace input_recording
