// The real window under an X server (tests.cmake runs these under xvfb-run;
// without a display they are skipped): size, title, pointer mapping, set
// position, a real key press, the wheel and the close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/host/mouse_driver.h"
#include "platform/host/sdl_library.h"
#include "platform/host/window_geometry.h"
#include "support/temp_folder.h"

namespace {

// Returns what the command printed, without trailing newlines and blanks. The exit status is not
// looked at, so a command that fails or cannot be started shows up as missing output. The call
// blocks, and nothing is polled meanwhile.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// The window's pixels as 0xRRGGBB, read from an xwd dump (32 bits per pixel).
struct WindowPicture {
    std::string bytes;
    // The header of an xwd dump is a row of 32-bit numbers stored high byte first, whatever the
    // machine; i counts those numbers, not bytes.
    uint32_t field(int i) const {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
        return (uint32_t{b[0]} << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    }
    // The fixed header has 25 numbers, 100 bytes. The length is tested first so that field 11, the
    // bits per pixel, is not read from a short or empty dump.
    bool valid() const { return bytes.size() > 100 && field(11) == 32; }
    uint32_t at(int x, int y) const {
        // Pixels follow the header (its size is field 0) and the colour table of field 19 entries
        // of 12 bytes. Field 12 is the bytes per row, which may include padding, so it is used in
        // place of width * 4. Call valid() first and keep x and y inside the window.
        size_t offset = field(0) + field(19) * 12 + y * field(12) + x * 4;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
        // Field 7 is the byte order. With 0 the bytes are blue, green, red and a spare one;
        // otherwise the spare byte comes first, then red, green, blue.
        uint32_t v = field(7) == 0 ? (p[2] << 16) | (p[1] << 8) | p[0]
                                   : (p[1] << 16) | (p[2] << 8) | p[3];
        return v & 0xFFFFFF;
    }
};

// Polls as the program does until `done` holds or `seconds` pass.
bool pollUntil(const std::function<bool()>& done, int seconds = 2) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // Polling comes before the check, because input from the window reaches the driver and the
        // key buffer through polls. A condition that stays false makes this a plain wait that
        // keeps events flowing.
        host::poll();
        if (done()) return true;
    }
    return false;
}

class WindowUnderX : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        std::string error;
        ASSERT_TRUE(host::start(host::Backend::Window, {}, &error)) << error;
        host::setTitle(host::titleForFile("GUI.RIP"));
        mousedrv::Registers r{};
        mousedrv::int33(r);
        bios::clearKeyboardBuffer();
        // The window is searched for between polls, for up to 15 seconds. The pattern is anchored
        // at both ends, so a window that has not got its full title yet does not match.
        ASSERT_TRUE(pollUntil([&] {
            window_ = run("xdotool search --name '^Quorva - GUI.RIP$' 2>/dev/null | head -1");
            return !window_.empty();
        }, 15)) << "the window never appeared with its title";
    }
    // Also runs when SetUp skipped or failed, so host::stop can be called without a started
    // window.
    void TearDown() override { host::stop(); }

    // Picks one number out of lines such as WIDTH=1280. A missing key gives -1, which is also what
    // every key gives if the window is gone.
    int geometry(const char* key) {
        std::string shell = run("xdotool getwindowgeometry --shell " + window_);
        size_t at = shell.find(std::string(key) + "=");
        return at == std::string::npos ? -1 : std::atoi(shell.c_str() + at + std::strlen(key) + 1);
    }

    std::string window_;
};

TEST_F(WindowUnderX, OpensAtTwiceTheStretchedSize) {
    EXPECT_EQ(geometry("WIDTH"), 1280);
    EXPECT_EQ(geometry("HEIGHT"), 1030);  // with the status strip
}

TEST_F(WindowUnderX, PointerPositionsMapToTheScreenGrid) {
    struct Case {
        int wx, wy, x, y;
    };
    // The window is 1280 x 1030 with the picture at its top left, 1280 x 960. For the last case 2
    // / 2 is 1, and 300 * 350 / 960 is 109.4, rounded down to 109.
    static const Case kCases[] = {{640, 480, 320, 175}, {0, 0, 0, 0}, {1279, 959, 639, 349},
                                  {2, 300, 1, 109}};
    for (const Case& c : kCases) {
        run("xdotool mousemove --window " + window_ + " " + std::to_string(c.wx) + " " +
            std::to_string(c.wy));
        EXPECT_TRUE(pollUntil([&] {
            mousedrv::PointerState p = mousedrv::pointerState();
            return p.x == c.x && p.y == c.y;
        })) << c.wx << "," << c.wy << " gave " << mousedrv::pointerState().x << ","
            << mousedrv::pointerState().y;
    }
}

TEST_F(WindowUnderX, SetPositionMovesTheRealPointer) {
    run("xdotool mousemove --window " + window_ + " 10 10");
    // Window column 10 is screen column 5. Waiting for it ensures that this move has been handled
    // and cannot arrive after the set position call and overwrite it.
    ASSERT_TRUE(pollUntil([] { return mousedrv::pointerState().x == 5; }));
    mousedrv::Registers r{};
    r.ax = 4;
    r.cx = 319;
    r.dx = 99;
    mousedrv::int33(r);
    pollUntil([] { return false; });  // let any motion from the warp come back
    EXPECT_EQ(mousedrv::pointerState().x, 319);
    EXPECT_EQ(mousedrv::pointerState().y, 99);
    std::string where = run("xdotool getmouselocation --shell");
    int screenX = std::atoi(where.c_str() + where.find("X=") + 2);
    // The real pointer should be at the centre of screen column 319, window column 319 * 2 + 1 =
    // 639. The mouse location is relative to the whole display, so the window's left edge is taken
    // off.
    EXPECT_NEAR(screenX - geometry("X"), 319 * 2 + 1, 1);
}

TEST_F(WindowUnderX, RealKeyPressArrivesAsItsBiosCode) {
    // The key is sent to whichever window has the focus, so ours must have it first.
    run("xdotool windowfocus --sync " + window_ + " 2>/dev/null");
    run("xdotool key alt+x");
    EXPECT_TRUE(pollUntil([] { return bios::keysWaiting() > 0; }));
    EXPECT_EQ(bios::bioskey(0), 0x2D00);
}

// X reports the wheel as buttons 4 (away from the user) and 5 (toward).
TEST_F(WindowUnderX, RealWheelNotchesArriveInTheStatusRead) {
    run("xdotool mousemove --window " + window_ + " 200 200");
    // Wheel clicks go to the window under the pointer; seeing column 200 / 2 = 100 proves that it
    // is inside.
    ASSERT_TRUE(pollUntil([] { return mousedrv::pointerState().x == 100; }));
    auto notchesAfter = [](const std::string& buttons) {
        run("xdotool click " + buttons);
        int notches = 0;
        // A status read clears the notches, and they may come spread over several reads, so they
        // are summed for a whole second. BH is a signed byte: 0xFF counts as -1.
        pollUntil([&notches] {
            mousedrv::Registers r{};
            r.ax = 3;
            mousedrv::int33(r);
            EXPECT_EQ(r.bx & 0xFF, 0);  // no button seen pressed
            notches += static_cast<int8_t>(r.bx >> 8);
            return false;
        }, 1);
        return notches;
    };
    EXPECT_EQ(notchesAfter("--repeat 2 5"), 2);
    EXPECT_EQ(notchesAfter("4"), -1);
}

TEST_F(WindowUnderX, PresentsThePageWithThePointerOverIt) {
    uint8_t* page = ega::pagePixels(ega::visualPage());
    std::fill(page, page + ega::kPageBytes, 4);  // red
    // The page was filled directly in memory, so the change has to be announced for the window to
    // show it.
    ega::noteChange();
    mousedrv::Registers r{};
    r.ax = 4;
    r.cx = 320;
    r.dx = 175;
    mousedrv::int33(r);
    r.ax = 1;
    mousedrv::int33(r);  // visible
    // Gives the window two seconds of polls to present the filled page and the pointer before the
    // dump is taken.
    pollUntil([] { return false; });

    testing_support::TempFolder folder;
    run("xwd -silent -id " + window_ + " > " + folder.file("w.xwd"));
    WindowPicture picture{testing_support::readBytes(folder.file("w.xwd"))};
    ASSERT_TRUE(picture.valid());
    display::Rect rect = display::pictureRect({1280, 1030}, false);
    auto shown = [&](int x, int y) {
        int wx = 0, wy = 0;
        display::screenToWindow(rect, x, y, &wx, &wy);
        return picture.at(wx, wy);
    };
    EXPECT_EQ(shown(10, 10), 0xAA0000u);
    EXPECT_EQ(shown(320, 175), 0x000000u);  // the arrow's tip
    EXPECT_EQ(shown(322, 178), 0xFFFFFFu);  // its body
    // The page still holds colour 4 under the arrow's tip, so the program never reads pointer
    // pixels back from its own page.
    EXPECT_EQ(page[175 * ega::kWidth + 320], 4);  // drawn over the frame only
}

TEST_F(WindowUnderX, CloseButtonDeliversAltX) {
    // Pushes the event that closing the window would cause, so the test needs no window manager.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    sdl::loaded()->PushEvent(&quit);
    EXPECT_TRUE(pollUntil([] { return host::closeRequested(); }));
    // bioskey(1) looks at the key without taking it; the next SetUp clears the buffer.
    EXPECT_EQ(bios::bioskey(1), 0x2D00);
}

}  // namespace
