// Writes the user's input in the window as an events file that --replay plays
// back: keys by name where one exists (else the raw code), pointer moves
// coalesced to one per input poll, button downs and ups, wheel notches, and `wait N` for the
// polls in between, so the replay meets each input at the same poll.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host/host.h"

namespace input_recording {

class Recorder : public host::InputObserver {
public:
    explicit Recorder(std::function<void(const std::string& line)> writeLine);

    void polled() override;
    void key(uint16_t code) override;
    void motion(int x, int y) override;
    void button(int button, bool down) override;
    void wheel(int notches) override;

private:
    void write(const std::string& line);
    void flushMove();

    std::function<void(const std::string&)> writeLine_;
    long long pollsDone_ = 0;   // input polls completed so far
    long long lastWritten_ = 0; // poll at which the last written event applies
    std::optional<std::pair<int, int>> pendingMove_;
};

// Starts writing the input of the window to `path`; false with a reason in `error`.
bool start(const std::string& path, std::string* error);
void stop();

}  // namespace input_recording
