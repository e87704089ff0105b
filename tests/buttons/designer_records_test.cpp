// The Button Style records the designer makes: Ok in design mode appends one,
// and a Button Style record opened from the lister runs the designer with Move
// and Copy, leaving the style used for new buttons as it was.
#include <gtest/gtest.h>

#include "buttons/designer_fixture.h"
#include "scene/meganum.h"

namespace {

using buttons::DesignerResult;

// The Button Style record of every_command.rip and what it holds.
constexpr int32_t kStyleRecord = 44;
constexpr const char* kStyleParms[] = {"0A", "0A", "01", "0000", "05", "0F", "00", "0F",
                                       "08", "07", "00", "00",   "0F", "07", "000000"};

TEST_F(DesignerTest, StyleToRecordFillsTheButtonStyleCommand) {
    scene::CommandRecord record;
    render::styleToRecord({.width = 10, .flags = 0x18308, .flags2 = 0x1F, .cornerColour = 35}, record);
    EXPECT_EQ(record.fcode, "1B");
    const char* expected[] = {"0A", "00", "02", "24G8", "05", "0F", "00", "0F",
                              "08", "07", "00", "0V",   "0F", "0Z", "000000"};
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(record.parm[p], expected[p - 1]) << "parm" << p;
}

TEST_F(DesignerTest, OkInDesignModeAppendsTheStyleWithExactlyTheToggledBits) {
    const int32_t records = scene::recordCount();
    ScriptedPolls script;
    click(script, "Sunken");
    click(script, " Highlight");  // switches Mouse Area on too
    click(script, "R. Justify");
    click(script, kOk);
    buttons::designButtonStyle();
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(scene::recordCount(), records + 1);
    const scene::CommandRecord added = recordAt(records + 1);
    EXPECT_EQ(trimmed(added.fcode), "1B");
    EXPECT_EQ(trimmed(added.parm[4]), scene::encodeMega4(0x308 | 0x8000 | 0x400));
    EXPECT_EQ(trimmed(added.parm[12]), scene::encodeMega2(2 | 16));
    EXPECT_EQ(trimmed(added.parm[15]), "000000");
    EXPECT_EQ(trimmed(added.descrip), "Button Style:  0, 0, 2");
    EXPECT_EQ(render::currentButtonStyle.flags, 0x308 | 0x8000 | 0x400);
}

TEST_F(DesignerTest, CancelInDesignModeStoresNothing) {
    const int32_t records = scene::recordCount();
    ScriptedPolls script;
    click(script, "Sunken");
    click(script, kCancel);
    buttons::designButtonStyle();
    EXPECT_EQ(scene::recordCount(), records);
    EXPECT_EQ(render::currentButtonStyle, render::ButtonStyle{});
}

class StyleRecordTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        lister::setButtonStyleDialog(buttons::buttonStyleDialog);
        render::currentButtonStyle = kForNewButtons;
        render::saveGraphicsState();  // as the lister does when it opens
        ASSERT_EQ(trimmed(recordAt(kStyleRecord).fcode), "1B");
    }
    void TearDown() override {
        // The style the lister puts back when it ends is the one for new buttons.
        render::restoreGraphicsState();
        EXPECT_EQ(render::currentButtonStyle, kForNewButtons);
        lister::setButtonStyleDialog(nullptr);
        DesignerTest::TearDown();
    }
    static void expectStyleRecord(int32_t n, const char* const* expected) {
        const scene::CommandRecord r = recordAt(n);
        EXPECT_EQ(trimmed(r.fcode), "1B") << "record " << n;
        for (int p = 1; p <= 15; ++p) EXPECT_EQ(trimmed(r.parm[p]), expected[p - 1]) << "record " << n << " parm" << p;
    }
    static constexpr render::ButtonStyle kForNewButtons{.width = 33, .flags = 0x100};
};

TEST_F(StyleRecordTest, OkStoresTheChangedStyleInPlace) {
    const int32_t records = scene::recordCount();
    ScriptedPolls script;
    script.idle().then([] {
        // The designer opens on the record's style: Left is the chosen orientation.
        const Point left = face("Left");
        EXPECT_EQ(pixel(left[0], left[1]), 1);
    });
    click(script, "Sunken");
    click(script, "Width");
    typeEntry("20");
    click(script, kOk);
    openDialog(kStyleRecord);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(scene::recordCount(), records);
    const char* expected[] = {"0K", "0A", "01", "0PA8", "05", "0F", "00", "0F",
                              "08", "07", "00", "00",   "0F", "07", "000000"};
    expectStyleRecord(kStyleRecord, expected);
    EXPECT_EQ(trimmed(recordAt(kStyleRecord).descrip), "Button Style:  20, 10, 1");
    EXPECT_TRUE(lister::listerState().sceneChanged);
    EXPECT_EQ(render::currentButtonStyle, kForNewButtons);
}

TEST_F(StyleRecordTest, CancelLeavesTheRecord) {
    ScriptedPolls script;
    click(script, "Sunken");
    click(script, kCancel);
    openDialog(kStyleRecord);
    expectStyleRecord(kStyleRecord, kStyleParms);
    EXPECT_FALSE(lister::listerState().sceneChanged);
    EXPECT_EQ(render::currentButtonStyle, kForNewButtons);
}

TEST_F(StyleRecordTest, MoveTakesTheRecordAsItWasToTheChosenPlace) {
    const scene::CommandRecord after = recordAt(kStyleRecord + 1);
    ScriptedPolls script;
    click(script, "Sunken");  // not applied by a Move
    click(script, kMove);
    // The list opens with the record on its first line; the third line is the
    // record after the next one.
    script.click(200, (6 + 2 * 2) * 8);
    openDialog(kStyleRecord);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(recordAt(kStyleRecord).fcode, after.fcode);
    expectStyleRecord(kStyleRecord + 1, kStyleParms);
    EXPECT_EQ(scene::currentRecord(), kStyleRecord + 1);
    EXPECT_TRUE(lister::listerState().sceneChanged);
}

TEST_F(StyleRecordTest, MoveWithTheListClosedIsACancel) {
    const int32_t records = scene::recordCount();
    ScriptedPolls script;
    click(script, kMove);
    script.click(320, 175, 1);
    openDialog(kStyleRecord);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(scene::recordCount(), records);
    expectStyleRecord(kStyleRecord, kStyleParms);
    EXPECT_FALSE(lister::listerState().sceneChanged);
}

TEST_F(StyleRecordTest, CopyAppendsTheRecordAsItWasLoaded) {
    const int32_t records = scene::recordCount();
    ScriptedPolls script;
    click(script, "Sunken");  // not applied by a Copy
    click(script, kCopy);
    openDialog(kStyleRecord);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(scene::recordCount(), records + 1);
    expectStyleRecord(kStyleRecord, kStyleParms);
    expectStyleRecord(records + 1, kStyleParms);
    EXPECT_TRUE(lister::listerState().sceneChanged);
}

}  // namespace
