// Input that arrives while the code under test is polling: one step is applied
// at each mouse status read, as a user acting between two reads would. A loop
// that keeps polling after the script ran out fails the test instead of
// hanging it.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

#include "platform/host/host.h"
#include "platform/host/mouse_driver.h"

class ScriptedPolls {
public:
    using Step = std::function<void()>;

    ScriptedPolls() {
        steps().clear();
        idlePolls() = 0;
        host::setPollHook(&onPoll);
    }
    ~ScriptedPolls() { host::setPollHook(nullptr); }

    ScriptedPolls& then(Step step) {
        steps().push_back(std::move(step));
        return *this;
    }
    ScriptedPolls& idle() {
        return then([] {});
    }
    ScriptedPolls& move(int x, int y) {
        return then([x, y] { mousedrv::injectMotion(x, y); });
    }
    ScriptedPolls& down(int button) {
        return then([button] { mousedrv::injectButton(button, true); });
    }
    ScriptedPolls& up(int button) {
        return then([button] { mousedrv::injectButton(button, false); });
    }
    // Move there, press, hold for one more read, release.
    ScriptedPolls& click(int x, int y, int button = 0) {
        return move(x, y).down(button).idle().up(button);
    }
    bool finished() const { return steps().empty(); }

private:
    static constexpr int kPollsAllowedAfterScript = 100000;

    static std::deque<Step>& steps() {
        static std::deque<Step> queue;
        return queue;
    }
    static int& idlePolls() {
        static int count = 0;
        return count;
    }
    static void onPoll(host::PollSource source) {
        if (source != host::PollSource::MouseStatus) return;
        if (steps().empty()) {
            if (++idlePolls() > kPollsAllowedAfterScript) {
                throw std::runtime_error("still polling after the scripted input ran out");
            }
            return;
        }
        Step step = std::move(steps().front());
        steps().pop_front();
        step();
    }
};
