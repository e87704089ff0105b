// The script lister in the real editor (Alt-O): the list of a scene's records,
// an edit, Cancel, Delete, Move before a record and to the end, Copy of a
// button with a drag; after each change the screen is what F10 redraws, and the
// saved scene lists the same descriptions as the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenarios/editor_scenario.h"

namespace {

class ListerScenario : public EditorScenario {
protected:
    void run(const std::string& events) {
        std::filesystem::copy_file(kScenarios + "lister.rip", folder_.file("LISTER.RIP"));
        const ProgramResult r = replay(events, {"LISTER.RIP"});
        ASSERT_EQ(r.exitCode, 3) << r.err;
    }

    // Replays the events on a scene of the test's own.
    void runOn(const std::string& events, const std::string& scene) {
        folder_.write("SCENE.RIP", scene);
        const ProgramResult r = replay(events, {"SCENE.RIP"});
        ASSERT_EQ(r.exitCode, 3) << r.err;
    }

    // The number of lines of the list that show a record.
    int shownLines(const testing_support::IndexedPng& list) const {
        int lines = 0;
        while (lines < 10 && lineTextEnd(list, lines) >= 0) ++lines;
        return lines;
    }

    std::vector<std::string> storedDescriptions() const {
        std::vector<std::string> out;
        for (const scene::CommandRecord& r : storedRecords()) out.push_back(trimmed(r.descrip));
        return out;
    }

    static bool sameBand(const testing_support::IndexedPng& a, const testing_support::IndexedPng& b, int r) {
        for (int y = (6 + 2 * r) * 8; y < (7 + 2 * r) * 8; ++y)
            for (int x = 104; x < 504; ++x)
                if (a.at(x, y) != b.at(x, y)) return false;
        return true;
    }

    // The rightmost pixel of the list's line r drawn in the text colour (blue).
    int lineTextEnd(const testing_support::IndexedPng& list, int r) const {
        int end = -1;
        for (int y = (6 + 2 * r) * 8; y < (7 + 2 * r) * 8; ++y)
            for (int x = 104; x < 504; ++x)
                if (list.at(x, y) == 1) end = std::max(end, x);
        return end;
    }
};

TEST_F(ListerScenario, EditCancelDeleteAndMoveChangeTheSceneAndItsRedraw) {
    run("lister_edit.events");

    // The list shows the six descriptions in the order of the scene.
    const testing_support::IndexedPng list = shot("list.png");
    ASSERT_TRUE(list.ok());
    const char* shown[] = {"Color:  Yellow", "Bar:  10, 10, 100, 100", "Color:  LRed",
                           "Rectangle:  120, 10, 210, 100", "Line:  0, 0, 349, 349",
                           "Button:  100, 190, 210, 250, <>Files<>F"};
    for (int r = 0; r < 6; ++r) {
        const int length = static_cast<int>(std::string(shown[r]).size());
        EXPECT_GE(lineTextEnd(list, r), 104 + 8 * (length - 1)) << shown[r];
        EXPECT_LT(lineTextEnd(list, r), 104 + 8 * length) << shown[r];
    }
    for (int r = 6; r < 10; ++r) EXPECT_EQ(lineTextEnd(list, r), -1) << "line " << r;
    // The list came back with the Rectangle's new description, the rest as it was.
    const testing_support::IndexedPng again = shot("list-again.png");
    ASSERT_TRUE(again.ok());
    for (int r = 0; r < 10; ++r) EXPECT_EQ(sameBand(list, again, r), r != 3) << "line " << r;

    for (const char* change : {"edited", "deleted", "moved", "moved-to-end"})
        expectSameShots(std::string(change) + ".png", std::string(change) + "-f10.png");
    expectSameShots("edited-f10.png", "cancelled.png");  // Cancel drew and stored nothing

    const std::vector<std::string> expected = {"c 0C", "c 0E", "R 3C 0A 8C 2S", "1U 2S 5A 5U 6Y 00 0 0 <>Files<>F",
                                               "B 0A 0A 2S 2S"};
    EXPECT_EQ(storedCommands(), expected);

    // The saved scene reads back with the descriptions of the table.
    EXPECT_EQ(testing_support::readBytes(folder_.file("LISTED.RIP")),
              "!|c0C|c0E|R3C0A8C2S|1U2S5A5U6Y0000<>Files<>F\r\n!|B0A0A2S2S");
    const ProgramResult listed = testing_support::runProgram(folder_.path(), {QUORVA_BINARY, "--list", "LISTED.RIP"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    std::string descriptions;
    for (const std::string& d : storedDescriptions()) descriptions += d + "\n";
    EXPECT_EQ(listed.out, descriptions);
}

TEST_F(ListerScenario, CopyOfAButtonGoesWhereItWasDraggedAndTheOriginalStays) {
    run("lister_copy.events");
    const std::vector<std::string> commands = storedCommands();
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[5], "1U 2S 5A 5U 6Y 00 0 0 <>Files<>F");
    // Dragged from (100, 190) to (300, 250), the size kept: 300, 250, 410, 310.
    EXPECT_EQ(commands[6], "1U 8C 6Y BE 8M 00 0 0 <>Files<>F");
    EXPECT_EQ(storedDescriptions()[6], "Button:  300, 250, 410, 310, <>Files<>F");
    expectSameShots("copied.png", "copied-f10.png");
    // The copied button's own dialog opened again after the copy was placed
    // (the new button shows below it).
    const testing_support::IndexedPng first = shot("button.png"), reopened = shot("reopened.png");
    ASSERT_TRUE(first.ok() && reopened.ok());
    int differing = 0;
    for (int y = 60; y < 240; ++y)
        for (int x = 72; x < 560; ++x) differing += first.at(x, y) != reopened.at(x, y);
    EXPECT_EQ(differing, 0);
}

// Overlapping shapes: a yellow white-filled bar, a line through it, a rectangle
// beside it, a circle inside it and the same line again, which changes no pixel.
constexpr const char* kOverlapping = "!|c0E|B0A0A2S2S|L00008C8C|R5K0A8C2S|C1E1E0A|L00008C8C\r\n";

TEST_F(ListerScenario, EditRegionListsExactlyTheRecordsThatChangedItsPixels) {
    runOn("edit_region.events", kOverlapping);
    const testing_support::IndexedPng list = shot("list.png");
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(shownLines(list), 3);
    const char* shown[] = {"Bar:  10, 10, 100, 100", "Line:  0, 0, 300, 300", "Circle:  50, 50, rad=10"};
    for (int r = 0; r < 3; ++r) {
        const int length = static_cast<int>(std::string(shown[r]).size());
        EXPECT_GE(lineTextEnd(list, r), 104 + 8 * (length - 1)) << shown[r];
        EXPECT_LT(lineTextEnd(list, r), 104 + 8 * length) << shown[r];
    }
    // The second line opened the first Line's dialog; its Stop X became 200.
    const std::vector<std::string> expected = {"Color:  Yellow", "Bar:  10, 10, 100, 100", "Line:  0, 0, 200, 300",
                                               "Rectangle:  200, 10, 300, 100", "Circle:  50, 50, rad=10",
                                               "Line:  0, 0, 300, 300"};
    EXPECT_EQ(storedDescriptions(), expected);
    expectSameShots("edited.png", "edited-f10.png");
    EXPECT_FALSE(shot("none.png").pixels == shot("after-none.png").pixels) << "no message for an empty region";
    expectSameShots("edited-f10.png", "after-none.png");
}

TEST_F(ListerScenario, InsertMakesACommandOfAnyKindBeforeTheChosenLine) {
    run("lister_insert.events");
    const testing_support::IndexedPng kinds = shot("kinds.png");
    ASSERT_TRUE(kinds.ok());
    EXPECT_EQ(shownLines(kinds), 10) << "the kinds by their dialog titles";
    // The Viewport before the Bar; the Erase Window at the end was undone by F9;
    // the cancelled Erase View left nothing.
    const std::vector<std::string> expected = {"Color:  Yellow", "Viewport:  10, 0, 600, 300", "Bar:  10, 10, 100, 100",
                                               "Color:  LRed", "Rectangle:  120, 10, 210, 100", "Line:  0, 0, 349, 349",
                                               "Button:  100, 190, 210, 250, <>Files<>F"};
    EXPECT_EQ(storedDescriptions(), expected);
    EXPECT_EQ(shownLines(shot("list.png")), 7);
    expectSameShots("drawn.png", "redrawn.png");
}

}  // namespace
