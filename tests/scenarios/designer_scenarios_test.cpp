// The button designer in the real editor (Alt-T): Cancel stores nothing, Ok
// stores a Button Style record with the toggled bits and leaves the screen as
// F10 redraws it, a design saved and loaded back, and the messages of a
// refused file and a failed save.
#include <gtest/gtest.h>

#include <string>

#include "buttons/designer_files.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "scenarios/editor_scenario.h"
#include "toolkit/screen_objects.h"

namespace {

class DesignerScenario : public EditorScenario {
protected:
    void run(const std::string& events) {
        const ProgramResult r = replay(events, {"BOXES.RIP"});
        ASSERT_EQ(r.exitCode, 3) << r.err;
    }

    std::vector<scene::CommandRecord> styleRecords() const {
        std::vector<scene::CommandRecord> found;
        for (const scene::CommandRecord& r : storedRecords())
            if (trimmed(r.fcode) == "1B") found.push_back(r);
        return found;
    }

    // Whether the shot shows the message in the message box's text row: white
    // exactly where the text's glyphs are.
    static bool showsMessage(const testing_support::IndexedPng& shot, const std::string& text) {
        bgi::registerfarbgidriver(&bgi::EGAVGA_driver_far);
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
        toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, 639, 349);
        const int half = static_cast<int>(text.size()) / 2;
        toolkit::painter().textAt(20, 39 - half, 15, text);
        const int x0 = (38 - half) * 8, x1 = x0 + static_cast<int>(text.size()) * 8;
        for (int y = 152; y < 160; ++y)
            for (int x = x0; x < x1; ++x)
                if ((bgi::getpixel(x, y) == 15) != (shot.at(x, y) == 15)) return false;
        return true;
    }
};

TEST_F(DesignerScenario, CancelStoresNothingAndOkStoresTheToggledBits) {
    run("designer_ok.events");
    const std::vector<scene::CommandRecord> styles = styleRecords();
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(recordCount(), 6);
    // Start-up 0x308 with Sunken 0x8000 and Mouse Area 0x400; Highlight is flags2 2.
    EXPECT_EQ(trimmed(styles[0].parm[4]), "0QO8");
    EXPECT_EQ(trimmed(styles[0].parm[12]), "02");
    EXPECT_EQ(trimmed(styles[0].parm[15]), "000000");
    expectSameShots("stored.png", "stored-f10.png");
    expectSameShots("cancelled.png", "stored.png");
    const testing_support::IndexedPng designer = shot("designer.png"), stored = shot("stored.png");
    EXPECT_FALSE(designer.pixels == stored.pixels) << "the designer was not shown";
}

TEST_F(DesignerScenario, ASavedDesignIsTheTwentyEightBytesAndLoadsBack) {
    run("designer_files.events");
    // Start-up style with Sunken: width 0, height 0, orientation 2, flags
    // 0x8308, bevel 5, foreground 15, background 0, bright 15, dark 8, surface
    // 7, group 0, flags2 0, key colour 15, corners 7.
    const unsigned char expected[] = {0, 0, 0, 0, 2, 0, 0x08, 0x83, 5, 0, 15, 0, 0, 0, 15, 0,
                                      8, 0, 7, 0, 0, 0, 0,    0,    15, 0, 7, 0};
    EXPECT_EQ(testing_support::readBytes(folder_.file("ROUND.BUT")),
              std::string(reinterpret_cast<const char*>(expected), sizeof expected));
    const std::vector<scene::CommandRecord> styles = styleRecords();
    ASSERT_EQ(styles.size(), 1u);
    const char* parms[] = {"00", "00", "02", "0PVS", "05", "0F", "00", "0F", "08", "07", "00", "00", "0F", "07"};
    for (int p = 1; p <= 14; ++p) EXPECT_EQ(trimmed(styles[0].parm[p]), parms[p - 1]) << "parm" << p;
}

TEST_F(DesignerScenario, ARefusedFileAndAFailedSaveAreShownAndChangeNothing) {
    folder_.write("BAD.BUT", std::string(27, '\0'));
    run("designer_refusals.events");
    EXPECT_TRUE(showsMessage(shot("refused.png"), buttons::kNotADesign));
    EXPECT_TRUE(showsMessage(shot("unwritten.png"), buttons::kNotWritten));
    EXPECT_FALSE(showsMessage(shot("refused.png"), buttons::kNotWritten));
    EXPECT_TRUE(styleRecords().empty());
    expectSameShots("closed.png", "closed-f10.png");
}

}  // namespace

namespace {

TEST_F(DesignerScenario, AStyleRecordFromTheListerOpensTheDesignerWithMoveAndCopy) {
    run("designer_lister.events");
    const std::vector<scene::CommandRecord> styles = styleRecords();
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(recordCount(), 7);
    for (const scene::CommandRecord& r : styles) EXPECT_EQ(trimmed(r.parm[4]), "0PVS");  // 0x8308
    // The record mode's Copy button, at row 36, columns 20 to 30.
    const testing_support::IndexedPng recordMode = shot("record-mode.png");
    ASSERT_TRUE(recordMode.ok());
    bool copyLabel = false;
    for (int x = 160; x < 216; ++x) copyLabel |= recordMode.at(x, 282) == 0;
    EXPECT_TRUE(copyLabel);
    expectSameShots("copied.png", "copied-f10.png");
}

}  // namespace
