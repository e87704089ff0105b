// The lister's dialogs run in the test process on a scripted mouse and keyboard,
// over a scene table holding one record of every kind (every_command.rip).
#pragma once

#include <array>
#include <string>

#include "lister/command_dialogs.h"
#include "lister/lister_state.h"
#include "platform/host/key_table.h"
#include "rip/rip_reader.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "support/temp_folder.h"
#include "support/table_folder.h"
#include "toolkit/scripted_polls.h"
#include "toolkit/toolkit_fixture.h"

using Point = std::array<int, 2>;

class ListerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        const std::string scene =
            testing_support::readBytes(std::string(QUORVA_SOURCE_DIR) + "/tests/lister/every_command.rip");
        ASSERT_FALSE(scene.empty());
        ASSERT_TRUE(rip::readRipBytes(scene));
        ASSERT_TRUE(scene::openTable());
        lister::listerState() = {};
        toolkit::screen().saveScreen();
    }

    static scene::CommandRecord recordAt(int32_t n) {
        scene::clearRecord();
        EXPECT_TRUE(scene::loadRecord(n));
        return scene::current();
    }

    // Opens record n's dialog, as a click on its line in the list does.
    static void openDialog(int32_t n) {
        scene::currentRecord() = n;
        scene::clearRecord();
        ASSERT_TRUE(scene::loadRecord(n));
        lister::editCommand();
    }

    // The middle of a form button (0 Ok, 1 Cancel, 2 Delete, 3 Move, 4 Copy) of
    // a box with this left column and bottom row.
    static Point formButton(int button, int boxLeft = 15, int boxBottom = 20) {
        static constexpr int kFirst[] = {2, 12, 26, 40, 52};
        static constexpr int kLast[] = {7, 21, 35, 47, 59};
        const int row = boxBottom - 2;
        return {((boxLeft + kFirst[button]) * 8 - 12 + (boxLeft + kLast[button]) * 8) / 2, row * 8 - 6};
    }
    // A point inside the entry field that starts at this cell.
    static Point field(int row, int col) { return {(col - 1) * 8 + 4, (row - 1) * 8 + 4}; }

    static void typeKeys(const std::string& text) {
        for (char c : text) bios::pushKey(*keys::biosCodeForCharacter(c));
    }
    // Clears an entry field and types a new value, ending with Enter.
    static void typeEntry(const std::string& text) {
        bios::pushKey(*keys::biosCodeForName("ctrl-y"));
        typeKeys(text);
        bios::pushKey(*keys::biosCodeForName("enter"));
    }

    static void clickAll(ScriptedPolls& script, std::initializer_list<Point> points) {
        for (const Point& p : points) script.click(p[0], p[1]);
    }

    static std::string trimmed(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    testing_support::TableFolder table_;
};
