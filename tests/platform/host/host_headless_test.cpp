// The headless host: virtual time, silence, and no SDL at all.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/host/mouse_driver.h"
#include "platform/host/sdl_library.h"

namespace {

// Goes through sound, window, keyboard and mouse calls first, so that a call that loaded SDL on
// demand would show in the check of sdl::loaded().
TEST(HeadlessHost, NeverStartsSdl) {
    std::string error;
    ASSERT_TRUE(host::start(host::Backend::Headless, {}, &error));
    EXPECT_EQ(host::backend(), host::Backend::Headless);
    host::poll();
    host::keepAlive();
    host::sound(440);
    host::delay(10);
    host::nosound();
    host::beep();
    host::setTitle("Quorva - X.RIP");
    host::hideWindow();
    host::showWindow();
    bios::kbhit();
    mousedrv::Registers r{};
    // Function 3 of the DOS mouse interrupt asks for position and buttons.
    r.ax = 3;
    mousedrv::int33(r);
    // Not even loaded: a batch run pulls in none of the window libraries.
    EXPECT_EQ(sdl::loaded(), nullptr);
    EXPECT_FALSE(host::closeRequested());
    host::stop();
}

// The two delays add up to 5000 + 250 = 5250 ms on the host's clock. Really waiting would take
// over five seconds, so the limit of two seconds tells the cases apart and still leaves room for a
// slow machine.
TEST(HeadlessHost, DelayMovesVirtualTimeWithoutWaiting) {
    std::string error;
    ASSERT_TRUE(host::start(host::Backend::Headless, {}, &error));
    auto before = std::chrono::steady_clock::now();
    uint64_t t0 = host::nowMs();
    host::delay(5000);
    host::delay(250);
    EXPECT_EQ(host::nowMs() - t0, 5250u);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

// The second argument adds the " *" mark. An empty name gives the bare program name without it,
// but "(new scene)" with it, so the mark has something to stand beside.
TEST(HeadlessHost, TitleNamesTheProgramAndTheFile) {
    EXPECT_EQ(host::titleForFile(""), "Quorva");
    EXPECT_EQ(host::titleForFile("DEMO.RIP"), "Quorva - DEMO.RIP");
    EXPECT_EQ(host::titleForFile("DEMO.RIP", true), "Quorva - DEMO.RIP *");
    EXPECT_EQ(host::titleForFile("", true), "Quorva - (new scene) *");
}

}  // namespace
