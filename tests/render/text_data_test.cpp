// Text data in the text window: colour codes, word codes, control sequences,
// scrolling, and @BBS@ in Text XY.
#include <gtest/gtest.h>

#include "platform/bgi/graphics.h"
#include "platform/host/keyboard.h"
#include "render/render_state.h"
#include "render/text_data.h"
#include "support/scene_on_screen.h"
#include "toolkit/key_wait.h"

namespace {

using render::showTextData;

// Default font: characters 8 x 8, each advancing the cursor by 7.
class TextDataTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        render::TextWindow& window = render::textWindow();
        window.left = 0;
        window.top = 0;
        window.right = 200;
        window.bottom = 100;
        window.cursorX = 0;
        window.cursorY = 0;
        toolkit::setAnswerWaitsAtOnce(true);
    }
    int cursorX() const { return render::textWindow().cursorX; }
};

TEST_F(TextDataTest, ColourCodeChangesTheColourOfWhatFollows) {
    bgi::setcolor(bgi::GREEN);
    showTextData("A@0C@B");
    EXPECT_GT(countColour(0, 0, 6, 7, bgi::GREEN), 0);
    EXPECT_EQ(countColour(8, 0, 14, 7, bgi::GREEN), 0);
    EXPECT_GT(countColour(7, 0, 14, 7, bgi::LIGHTRED), 0);
    EXPECT_EQ(cursorX(), 14);
    EXPECT_EQ(bgi::getcolor(), bgi::LIGHTRED);
}

TEST_F(TextDataTest, ColourCodeAloneDrawsNothing) {
    bgi::setcolor(bgi::GREEN);
    showTextData("@1F@");
    EXPECT_EQ(bgi::getcolor(), 15);
    EXPECT_EQ(cursorX(), 0);
    EXPECT_EQ(countColour(0, 0, 639, 349, 0), 640 * 350);
}

// How far the cursor moves tells how many characters were drawn.
struct DrawnCase {
    const char* name;
    std::string text;
    int charactersDrawn;
};

class TextDataDrawnTest : public TextDataTest, public ::testing::WithParamInterface<DrawnCase> {};

const std::vector<DrawnCase> kDrawnCases = {
    {"MailAddressKeepsItsAt", "name@host", 9},
    {"UnmatchedTokenThenClsIsDrawnInFull", "@FOO@CLS@", 9},
    {"ClsAndNoPauseAreDropped", "a@CLS@b@nopause@c", 3},
    {"LowerCaseCodesMatch", "x@cls@", 1},
    {"ColourCodeNeedsCapitalHexDigits", "@0c@", 4},
    {"CtrlRWithCountRemovesItsCharacters", "\x12" "3abcZ", 1},
    {"CtrlRWithoutCountGoesAlone", "\x12!Z", 2},
    {"ControlBytesDrawNothing", "\x01\x07\x0BZ", 1},
    {"ColourSequenceActsAndDrawsNothing", "\x1b[1;31mZ", 1},
    {"UnknownSequenceIsDroppedWhole", "\x1b[12;99zZ\x1bQ", 1},
    {"MusicIsDroppedUpToCtrlN", "\x1b[MFT120L8cde\x0eZ", 1},
    {"SequenceCutByTheEndIsDropped", "Z\x1b[12;", 1},
    {"CtrlRCountStopsAtTheEnd", "Z\x12" "9ab", 1},
    {"CtrlTOneWithCharacter", "\x14" "1xyZ", 2},
    {"CtrlTOneBeforeSpace", "\x14" "1x Z", 3},
    {"CtrlTAlone", "\x14Z", 1},
    {"BbsWithoutSettingIsDrawnLiterally", "@BBS@", 5},
    {"TextEndsAtNul", std::string("ab\0cd", 5), 2},
};

TEST_P(TextDataDrawnTest, DrawsOnlyTheText) {
    showTextData(GetParam().text);
    EXPECT_EQ(cursorX(), 7 * GetParam().charactersDrawn);
}

INSTANTIATE_TEST_SUITE_P(Codes, TextDataDrawnTest, ::testing::ValuesIn(kDrawnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextDataTest, PauseWaitsForAKeyInAnyLetterCase) {
    toolkit::setAnswerWaitsAtOnce(false);
    bios::clearKeyboardBuffer();
    bios::pushKey(0x1C0D);
    bios::pushKey(0x011B);
    showTextData("@pause@");
    EXPECT_EQ(bios::bioskey(1), 0x011B);  // exactly one key was taken
    EXPECT_EQ(cursorX(), 0);
    EXPECT_EQ(countColour(0, 0, 639, 349, 0), 640 * 350);  // the box is gone again
}

TEST_F(TextDataTest, BbsDrawsTheBoardNameAsRead) {
    folder_.write("QUORVA.DAT", "'@BBS@ Old Name\n@BBS@ Owl\n");
    showTextData("@BBS@!");
    // "Owl" and its line feed advance the cursor by 4 characters, "!" by one more.
    EXPECT_EQ(cursorX(), 35);
    EXPECT_GT(countColour(0, 0, 20, 7, 15), 0);
}

TEST_F(TextDataTest, TextXYReplacesTheFirstBbsCode) {
    folder_.write("QUORVA.DAT", "@BBS@ Owl\n");
    EXPECT_EQ(render::withBbsName("Hi @BBS@ @BBS@"), "Hi Owl\n @BBS@");
    EXPECT_EQ(render::withBbsName("Hi @bbs@"), "Hi @bbs@");  // no "@BBS@" in the text
    EXPECT_EQ(render::withBbsName("Hi"), "Hi");
}

TEST_F(TextDataTest, TextXYWithoutSettingKeepsTheCode) {
    EXPECT_EQ(render::withBbsName("Hi @BBS@"), "Hi @BBS@");
}

TEST_F(TextDataTest, LineFeedStartsTheNextLineOneStepIn) {
    showTextData("a\nb");
    EXPECT_EQ(render::textWindow().cursorY, 8);
    EXPECT_EQ(cursorX(), 14);
    EXPECT_GT(countColour(7, 8, 14, 15, 15), 0);
}

// Window rows 0 to 100, h = 8: a line feed after a line at row 80 and one more
// character scroll twice. The earlier line moves up 16 rows; the character lands at 72.
TEST_F(TextDataTest, ReachingTheBottomScrollsTwice) {
    render::textWindow().cursorY = 80;
    showTextData("X");
    ASSERT_GT(countColour(1, 80, 6, 87, 15), 0);
    showTextData("\nY");
    EXPECT_GT(countColour(1, 64, 6, 71, 15), 0);   // X moved up by 16
    EXPECT_EQ(countColour(1, 80, 6, 87, 15), 0);
    EXPECT_GT(countColour(8, 72, 14, 79, 15), 0);  // Y right under it
    EXPECT_EQ(render::textWindow().cursorY, 72);
    // The clipboard holds the last strip: columns 1 to 199, rows 97 to 99.
    const uint8_t* clip = render::clipboardImage();
    EXPECT_EQ(clip[0] | (clip[1] << 8), 198);
    EXPECT_EQ(clip[2] | (clip[3] << 8), 2);
}

}  // namespace
