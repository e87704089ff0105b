/*
 * Drives the mouse wrapper against a simulated driver and keyboard: tests inject motion, buttons
 * and keys, then look at what the wrapper reports. The wrapper keeps its own copy of position and
 * buttons, which readStatus refreshes, so several tests check when that copy changes and when it
 * lags behind the driver. Injected buttons stay down until they are released, so a test that runs
 * several cases has to let them go itself.
 */
#include "toolkit/mouse.h"

#include "toolkit_fixture.h"

namespace {

using toolkit::Mouse;

class MouseTest : public ToolkitTest {
protected:
    Mouse& mouse() { return toolkit::mouse(); }

    static void press(std::initializer_list<int> buttons) {
        for (int b : buttons) mousedrv::injectButton(b, true);
    }

    // Presses counted by the driver since they were last read.
    static int pressCount(int button) {
        // Driver function 5 takes the button number in BX and returns the count in the same
        // register. Reading sets the count back to zero, so a second call finds only newer
        // presses.
        mousedrv::Registers regs{};
        regs.ax = 5;
        regs.bx = static_cast<uint16_t>(button);
        mousedrv::int33(regs);
        return regs.bx;
    }
};

// Buttons form a bit word: left 1, right 2, middle 4. Only a lone left or right button becomes a
// key code; left and right together return 1 + 2 = 3. The button word kept afterwards tells a
// right click (2) from a real Esc key (0), since both return 0x011B.
TEST_F(MouseTest, WaitKeyOrClickTurnsClicksIntoKeys) {
    struct Case {
        const char* name;
        std::vector<int> buttons;
        std::vector<uint16_t> keys;
        int expected;
        int16_t buttonWord;
        bool keyLeft;
    };
    const Case cases[] = {
        {"left click is Enter", {0}, {}, 0x1C0D, 1, false},
        {"right click is Esc", {1}, {}, 0x011B, 2, false},
        {"both buttons come back raw", {0, 1}, {}, 3, 3, false},
        {"middle button comes back raw", {2}, {}, 4, 4, false},
        {"a key", {}, {0x266C}, 0x266C, 0, false},
        {"a real Esc leaves no right button", {}, {0x011B}, 0x011B, 0, false},
        {"a click wins over a waiting key", {0}, {0x266C}, 0x1C0D, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys and buttons left over from the case before would otherwise be answered first.
        bios::clearKeyboardBuffer();
        for (int b = 0; b < 3; ++b) mousedrv::injectButton(b, false);
        for (int b : c.buttons) mousedrv::injectButton(b, true);
        for (uint16_t key : c.keys) bios::pushKey(key);
        EXPECT_EQ(mouse().waitKeyOrClick(), c.expected);
        EXPECT_EQ(mouse().buttons(), c.buttonWord);
        // When a click wins, the waiting key must stay in the buffer for the next read.
        EXPECT_EQ(bios::kbhit() != 0, c.keyLeft);
    }
}

TEST_F(MouseTest, InitConfinesThePointerByScreenKind) {
    struct Case {
        int kind;
        int16_t result;
        int16_t right, bottom;
    };
    const Case cases[] = {
        {1, 1, 639, 479}, {2, 1, 639, 349}, {3, 1, 639, 199}, {4, 1, 639, 479},
        {5, 1, 639, 199}, {6, 1, 719, 347}, {0, 0, 0, 0},     {7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Mouse m;
        EXPECT_EQ(m.init(c.kind), c.result) << c.kind;
        // The driver is found even for kinds 0 and 7; it is the kind that makes init return 0 and
        // leaves the limits at 0.
        EXPECT_NE(m.present(), 0);
        EXPECT_EQ(m.xMax(), c.right) << c.kind;
        EXPECT_EQ(m.yMax(), c.bottom) << c.kind;
        if (c.result == 1) {
            // The position comes from the driver, which init has moved to (319, 99), a point
            // inside the range of all six kinds.
            m.readStatus();
            EXPECT_EQ(m.x(), 319) << c.kind;
            EXPECT_EQ(m.y(), 99) << c.kind;
        }
    }
    // The driver clamps the pointer to the last range given.
    Mouse m;
    ASSERT_EQ(m.init(toolkit::kEga640x350), 1);
    mousedrv::injectMotion(700, 400);
    m.readStatus();
    EXPECT_EQ(m.x(), 639);
    EXPECT_EQ(m.y(), 349);
}

TEST_F(MouseTest, StatusReadsThePointer) {
    mousedrv::injectMotion(123, 45);
    press({1});
    int16_t buttons = 0, x = 0, y = 0;
    mouse().readStatusTo(buttons, x, y);
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 45);
    mouse().setPosition(200, 100);
    // The wrapper's copy is already right before any read; the readStatus below then shows that
    // the driver moved too.
    EXPECT_EQ(mouse().x(), 200);
    mouse().readStatus();
    EXPECT_EQ(mouse().x(), 200);
    EXPECT_EQ(mouse().y(), 100);
}

TEST_F(MouseTest, ClearButtonCountsForgetsPressesWithoutReadingTheState) {
    press({0, 1});
    mouse().readStatus();
    ASSERT_EQ(mouse().buttons(), 3);
    mouse().clearButtonCounts();
    // The kept word is cleared although both buttons are still down, and the next readStatus
    // brings 3 back.
    EXPECT_EQ(mouse().buttons(), 0);
    EXPECT_EQ(pressCount(0), 0);
    EXPECT_EQ(pressCount(1), 0);
    mouse().readStatus();
    EXPECT_EQ(mouse().buttons(), 3);
}

TEST_F(MouseTest, InputPendingSeesKeysAndButtonsWithoutTakingKeys) {
    EXPECT_FALSE(mouse().inputPending());
    bios::pushKey(0x1E61);
    EXPECT_TRUE(mouse().inputPending());
    // The key is still there to be taken, and taking it leaves the button as the only cause of the
    // next true.
    EXPECT_EQ(bios::bioskey(0), 0x1E61);
    press({0});
    EXPECT_TRUE(mouse().inputPending());
    EXPECT_EQ(mouse().buttons(), 1);
}

TEST_F(MouseTest, ShowAndHideNestInTheDriver) {
    mouse().show();
    EXPECT_TRUE(mousedrv::pointerState().visible);
    // Hides add up: after two of them one show is not enough, and the second makes the pointer
    // visible again.
    mouse().hide();
    mouse().hide();
    mouse().show();
    EXPECT_FALSE(mousedrv::pointerState().visible);
    mouse().show();
    EXPECT_TRUE(mousedrv::pointerState().visible);
    mouse().hide();
}

}  // namespace
