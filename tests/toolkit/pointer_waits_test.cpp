/*
 * Checks the loops that wait for the mouse and the position readout they can draw. Motion, buttons
 * and keys are injected before each call, because nothing feeds input while a wait is running.
 * Results are read from the return value, the coordinates passed by reference, the keyboard buffer
 * and one pixel of the readout's bevel. The readout has two switches, one in the mouse object and
 * one in toolkit::readoutShown, and the tests set them by hand to see which of them wins.
 */
#include "toolkit/pointer_waits.h"

#include "toolkit_fixture.h"

namespace {

constexpr int kBackground = bgi::BLUE;
// A BIOS key word: the scan code in the high byte, the character in the low byte.
constexpr uint16_t kSpace = 0x3920;
// A pixel of the readout's top bevel (a sunken bevel: white on top).
constexpr int kBevelX = 570, kBevelY = 321;

class PointerTracking : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        paintScreen(kBackground);
        mouse().setReadout(0);
        // This switch is a variable of the toolkit and outlives a test, so it is cleared here
        // along with the mouse's own.
        toolkit::readoutShown = 0;
    }
    toolkit::Mouse& mouse() { return toolkit::mouse(); }
    static void pointerAt(int x, int y) { mousedrv::injectMotion(x, y); }
    static void press(int button) { mousedrv::injectButton(button, true); }
    // The face starts at y 324 and its bevel covers the five rows above, so row 321 is white only
    // when the panel has been drawn over the blue screen.
    bool readoutDrawn() { return pixel(kBevelX, kBevelY) == bgi::WHITE; }
};

TEST_F(PointerTracking, WaitClickReportsTheButtonAndOnlyALeftClickMovesThePoint) {
    struct Case {
        int button;
        int expected;
        int x, y;
    };
    // -7 marks coordinates that were not written: a right click returns 2 and leaves both at -7,
    // while a left click returns 1 and stores the pointer's position.
    const Case cases[] = {{0, 1, 100, 50}, {1, 2, -7, -7}};
    for (const Case& c : cases) {
        // An injected button stays down until it is released, so the left button of the first case
        // would still be held during the second.
        for (int b = 0; b < 3; ++b) mousedrv::injectButton(b, false);
        pointerAt(100, 50);
        press(c.button);
        int x = -7, y = -7;
        EXPECT_EQ(toolkit::waitClick(x, y, false), c.expected);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(PointerTracking, DialogsLeaveKeysAlone) {
    mouse().setReadout(1);
    bios::pushKey(kSpace);
    pointerAt(100, 50);
    press(0);
    int x = 0, y = 0;
    EXPECT_EQ(toolkit::waitClick(x, y, false), 1);
    // bioskey(1) looks at the next key without removing it, so this shows that the space is still
    // waiting.
    EXPECT_EQ(bios::bioskey(1), kSpace);
    EXPECT_EQ(mouse().readoutOn(), 1);
    // The readout is switched on, yet a wait that leaves keys alone does not draw it.
    EXPECT_FALSE(readoutDrawn());
}

TEST_F(PointerTracking, ToolsConsumeKeysAndSpaceSwitchesTheReadout) {
    struct Case {
        const char* name;
        int16_t readoutBefore;
        uint16_t key;
        int pointerX, pointerY;
        int16_t readoutAfter;
        bool drawn;
    };
    const Case cases[] = {
        {"space switches it on", 0, kSpace, 100, 50, 1, true},
        {"space switches it off", 1, kSpace, 100, 50, 0, false},
        {"other keys are thrown away", 0, 0x1E61, 100, 50, 0, false},
        {"on without a key", 1, 0, 100, 50, 1, true},
        {"not drawn while the pointer rests at the origin", 1, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paintScreen(kBackground);
        // A key left over from the case before would be consumed in place of this one's and could
        // flip the switch.
        bios::clearKeyboardBuffer();
        mousedrv::injectButton(0, false);
        mouse().setReadout(c.readoutBefore);
        if (c.key) bios::pushKey(c.key);
        pointerAt(c.pointerX, c.pointerY);
        press(0);
        int x = 0, y = 0;
        EXPECT_EQ(toolkit::waitClick(x, y, true), 1);
        // The buffer is empty after any of the keys in the table, not just after space.
        EXPECT_EQ(bios::kbhit(), 0);
        EXPECT_EQ(mouse().readoutOn(), c.readoutAfter);
        EXPECT_EQ(readoutDrawn(), c.drawn);
    }
}

TEST_F(PointerTracking, ReadoutPanelShowsThePosition) {
    toolkit::drawReadout(7, 123);
    // Face from (516, 324) to (632, 336), sunken bevel five pixels around it.
    EXPECT_EQ(pixel(520, 330), bgi::LIGHTGRAY);
    EXPECT_EQ(pixel(630, 330), bgi::LIGHTGRAY);
    EXPECT_EQ(pixel(511, 330), bgi::WHITE);
    EXPECT_EQ(pixel(637, 330), bgi::DARKGRAY);
    EXPECT_EQ(pixel(510, 330), kBackground);
    EXPECT_EQ(pixel(638, 330), kBackground);
    // Twelve characters of white text from (528, 328); the number cells differ
    // from a blank face, the blanks between do not.
    auto cellHasText = [&](int index) {
        // These rows lie inside the face, clear of the white bevel, so a white pixel here can only
        // come from a character.
        for (int y = 328; y < 336; ++y)
            for (int x = 528 + 8 * index; x < 536 + 8 * index; ++x)
                if (pixel(x, y) == bgi::WHITE) return true;
        return false;
    };
    // Each number has three cells and is set to the right: 7 leaves cells 2 and 3 blank and lights
    // cell 4, while 123 fills cells 9 to 11.
    const bool expected[12] = {true, true, false, false, true, false,
                               false, true, true, true, true, true};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(cellHasText(i), expected[i]) << i;
}

TEST_F(PointerTracking, WaitMoveOrClick) {
    struct Case {
        int button;  // -1: none
        int expected;
        int x, y;
    };
    // The pointer at (10, 20) differs from the (5, 5) passed in, which counts as a move and
    // returns 0. A left press returns 1 with the new position; a right press returns 2 and leaves
    // (5, 5).
    const Case cases[] = {{-1, 0, 10, 20}, {0, 1, 10, 20}, {1, 2, 5, 5}};
    for (const Case& c : cases) {
        for (int b = 0; b < 3; ++b) mousedrv::injectButton(b, false);
        pointerAt(10, 20);
        if (c.button >= 0) press(c.button);
        int x = 5, y = 5;
        EXPECT_EQ(toolkit::waitMoveOrClick(x, y), c.expected) << c.button;
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // Both buttons are neither a pick nor a cancel: the move is reported.
    press(0);
    press(1);
    int x = 5, y = 5;
    // Only the result is checked: with both buttons held it is the 0 of a move, not 1 or 2.
    EXPECT_EQ(toolkit::waitMoveOrClick(x, y), 0);
}

TEST_F(PointerTracking, UpdateReadoutKeepsBothSwitchesTogether) {
    struct Case {
        const char* name;
        int16_t shownBefore, readoutBefore;
        uint16_t key;
        int16_t after;
        bool drawn;
    };
    // The rows without a key start with the switches apart: shown 0 and mouse 1 end as 1 and 1,
    // shown 1 and mouse 0 as 0 and 0. The space rows start with them equal, and both must change.
    const Case cases[] = {
        {"space inverts the shown switch", 0, 0, kSpace, 1, true},
        {"space turns it off", 1, 1, kSpace, 0, false},
        {"no key: the mouse's switch wins", 0, 1, 0, 1, true},
        {"no key, off", 1, 0, 0, 0, false},
        {"another key is swallowed", 1, 1, 0x1E61, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paintScreen(kBackground);
        bios::clearKeyboardBuffer();
        toolkit::readoutShown = c.shownBefore;
        mouse().setReadout(c.readoutBefore);
        if (c.key) bios::pushKey(c.key);
        toolkit::updateReadout(300, 200);
        EXPECT_EQ(toolkit::readoutShown, c.after);
        // Both switches must end equal, whichever of them decided the result.
        EXPECT_EQ(mouse().readoutOn(), c.after);
        EXPECT_EQ(bios::kbhit(), 0);
        EXPECT_EQ(readoutDrawn(), c.drawn);
    }
}

}  // namespace
