// The menu bar: what each way through it gives back, what it shows while open,
// and that it leaves the screen as it found it.
#include "menu/menu_bar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/command_keys.h"
#include "menu/menu_items.h"
#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "toolkit/scripted_polls.h"
#include "toolkit/toolkit_fixture.h"

namespace {

constexpr uint16_t kUp = 0x4800, kDown = 0x5000, kLeft = keys::kLeft, kRight = keys::kRight;
constexpr uint16_t kEnter = keys::kEnter, kEscape = keys::kEscape;

class MenuBarTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        menu::resetMenuState();
        // A scene under the menu: stripes of every colour.
        for (int y = 0; y < 350; ++y) {
            bgi::setcolor(y % 16);
            bgi::line(0, y, 639, y);
        }
        before_ = page(0);
    }

    // Keys typed one at a time, each after the menu has drained the one before.
    static void typeKeys(ScriptedPolls& script, std::initializer_list<uint16_t> codes) {
        for (uint16_t code : codes) script.then([code] { bios::pushKey(code); }).idle();
    }

    uint16_t runWithKeys(std::initializer_list<uint16_t> codes) {
        std::vector<uint16_t> keys(codes);
        return runWithKeys(keys);
    }
    uint16_t runWithKeys(const std::vector<uint16_t>& codes) {
        ScriptedPolls script;
        for (uint16_t code : codes) script.then([code] { bios::pushKey(code); }).idle();
        return menu::runMenu();
    }

    std::vector<uint8_t> before_;
};

TEST_F(MenuBarTest, EachWayThroughGivesItsCodeAndLeavesTheScreen) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> keys;
        uint16_t code;
    };
    const Case cases[] = {
        {"Escape on the bar", {kEscape}, 0},
        {"first item of File", {kEnter, kEnter}, 0x3100},
        {"second item of File", {kEnter, kDown, kEnter}, 0x3C00},
        {"Left from File opens Windows", {kEnter, kLeft, kEnter}, 0x1177},
        {"Left on the bar moves to Windows", {kLeft, kEnter, kEnter}, 0x1177},
        {"Right from Windows opens File", {kLeft, kEnter, kRight, kEnter}, 0x3100},
        {"Up from the first item wraps to the last", {kEnter, kUp, kEnter}, 0x2D00},
        {"Down from the last item wraps to the first", {kEnter, kUp, kDown, kEnter}, 0x3100},
        {"an inactive item gives its code", {kRight, kRight, kEnter, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp,
                                             kUp, kUp, kUp, kUp, kUp, kUp, kEnter}, 0x2267},
        {"Eliptical Pie is no shell", {kRight, kRight, kEnter, kUp, kUp, kUp, kUp, kEnter}, 0x5600},
        {"inactive Windows items are negative", {kLeft, kEnter, kDown, kEnter}, 0xFFFE},
        {"Escape closes the pull-down, a second leaves", {kEnter, kEscape, kEscape}, 0},
        {"other keys do nothing", {'x', kEnter, 'q', kEnter}, 0x3100},
    };
    for (const Case& c : cases) {
        menu::resetMenuState();
        EXPECT_EQ(runWithKeys(c.keys), c.code) << c.what;
        EXPECT_TRUE(page(0) == before_) << c.what;
        EXPECT_FALSE(bios::kbhit()) << c.what;
    }
}

// Every item chosen as a user would: an active item's code starts a command
// that is built, an inactive (white) item's code starts none.
TEST_F(MenuBarTest, EveryActiveItemRunsACommandAndNoInactiveOneDoes) {
    for (int t = 1; t <= menu::kTitleCount; ++t) {
        const menu::MenuTitle& title = menu::menuTitle(t);
        for (size_t i = 0; i < title.items.size(); ++i) {
            const menu::MenuItem& item = title.items[i];
            std::vector<uint16_t> keys(static_cast<size_t>(t - 1), kRight);
            keys.push_back(kEnter);
            keys.insert(keys.end(), i, kDown);
            keys.push_back(kEnter);
            menu::resetMenuState();
            const uint16_t code = runWithKeys(keys);
            EXPECT_EQ(code, item.code) << item.label;
            const app::CommandKey* command = app::findCommandKey(code);
            if (item.active) {
                EXPECT_TRUE(command && command->run) << item.label << " starts no command";
            } else {
                EXPECT_EQ(command, nullptr) << item.label << " starts " << command->command;
            }
        }
    }
}

TEST_F(MenuBarTest, ThePullDownOfAChoiceOpensAgainNextTime) {
    ASSERT_EQ(runWithKeys({kRight, kRight, kEnter, kDown, kEnter}), 0x2D78);  // Add, Pixel
    // Straight into Add, on its first item.
    EXPECT_EQ(runWithKeys({kEnter}), 0x266C);
    // Leaving the pull-down and the bar forgets it: the bar starts on File again.
    EXPECT_EQ(runWithKeys({kEscape, kEscape}), 0);
    EXPECT_EQ(runWithKeys({kEnter, kEnter}), 0x3100);
    EXPECT_TRUE(page(0) == before_);
}

TEST_F(MenuBarTest, MouseChoosesTitlesAndItems) {
    {
        ScriptedPolls script;
        script.click(100, 300, 1);  // right click on the bar: nothing chosen
        EXPECT_EQ(menu::runMenu(), 0);
    }
    {
        ScriptedPolls script;
        // A click on "Add" opens it; a click on its third item (text at y 32) chooses it.
        script.click(130, 5).idle().click(140, 34);
        EXPECT_EQ(menu::runMenu(), 0x1474);
    }
    {
        ScriptedPolls script;
        // Add is open again; "Fill" on the bar while it is open switches, held for a while.
        script.move(280, 5).down(0).idle().idle().idle().up(0).idle().click(290, 26);
        EXPECT_EQ(menu::runMenu(), 0x4100);
    }
    {
        ScriptedPolls script;
        // A right click in the open pull-down only closes it; then Escape leaves.
        script.click(290, 40, 1).idle().then([] { bios::pushKey(kEscape); });
        EXPECT_EQ(menu::runMenu(), 0);
    }
    EXPECT_TRUE(page(0) == before_);
}

// What the menu shows, read while it waits for the next key.
TEST_F(MenuBarTest, ShowsTheBarAndTheFilePullDown) {
    std::vector<uint8_t> shown;
    ScriptedPolls script;
    typeKeys(script, {kEnter});
    script.then([&] { shown = page(0); }).then([] { bios::pushKey(kEscape); }).idle();
    script.then([] { bios::pushKey(kEscape); });
    ASSERT_EQ(menu::runMenu(), 0);
    ASSERT_FALSE(shown.empty());
    auto at = [&](int x, int y) { return static_cast<int>(shown[y * 640 + x]); };

    // The bar: rows 0 to 11, grey, with black title text in rows 2 to 9.
    for (int x : {0, 300, 639}) {
        EXPECT_EQ(at(x, 0), 7) << x;
        EXPECT_EQ(at(x, 11), 7) << x;
    }
    int black = 0;
    for (int y = 2; y <= 9; ++y)
        for (int x = 128; x < 128 + 8 * 3; ++x) black += at(x, y) == 0;  // "Add"
    EXPECT_GT(black, 10);
    EXPECT_EQ(at(300, 12), 12);  // the scene again below the bar

    // File: width 18, 8 items: a box of 8w + 17 by 8n + 12 from (14, 10), two black frames.
    const int left = 14, top = 10, right = left + 8 * 18 + 16, bottom = top + 8 * 8 + 11;
    for (int x = left; x <= right; ++x) {
        EXPECT_EQ(at(x, top), 0) << x;
        EXPECT_EQ(at(x, bottom), 0) << x;
    }
    for (int y = top; y <= bottom; ++y) {
        EXPECT_EQ(at(left, y), 0) << y;
        EXPECT_EQ(at(right, y), 0) << y;
        EXPECT_EQ(at(left + 2, y > top + 1 && y < bottom - 1 ? y : top + 2), 0) << y;
        EXPECT_EQ(at(left + 1, y == top || y == bottom ? top + 1 : y), 7) << y;
    }
    EXPECT_EQ(at(right + 1, 50), 50 % 16);  // outside the box: the scene

    // Item k's text from x 22 at y 8k + 8: black on grey; item 1 highlighted (grey on black).
    for (int k = 1; k <= 8; ++k) {
        const int y0 = 8 * k + 8;
        const int textColour = k == 1 ? 7 : 0, face = k == 1 ? 0 : 7;
        int text = 0;
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = 22; x < 22 + 8 * 4; ++x) text += at(x, y) == textColour;
        EXPECT_GT(text, 8) << k;
        // The rest of the highlight band after the 18 characters.
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = 22 + 8 * 18; x < 17 + 8 * 19; ++x) EXPECT_EQ(at(x, y), face) << k << " " << x;
    }
    // The highlight band of item 1 starts at the title's x plus 2.
    EXPECT_EQ(at(17, 16), 0);
    EXPECT_EQ(at(16, 16), 0);  // the inner frame
    EXPECT_EQ(at(17, 24), 7);
}

TEST_F(MenuBarTest, InactiveItemsAreWhite) {
    std::vector<uint8_t> shown;
    ScriptedPolls script;
    typeKeys(script, {kRight, kEnter});  // Misc: item 1 active, 2 to 4 not
    script.then([&] { shown = page(0); }).then([] { bios::pushKey(kEscape); }).idle();
    script.then([] { bios::pushKey(kEscape); });
    ASSERT_EQ(menu::runMenu(), 0);
    ASSERT_FALSE(shown.empty());
    const int textX = menu::menuTitle(2).hitX() + 7;
    int white = 0, black = 0;
    for (int y = 24; y < 32; ++y)  // item 2, "Color Palette"
        for (int x = textX; x < textX + 8 * 13; ++x) {
            white += shown[y * 640 + x] == 15;
            black += shown[y * 640 + x] == 0;
        }
    EXPECT_GT(white, 20);
    EXPECT_EQ(black, 0);
}

}  // namespace
