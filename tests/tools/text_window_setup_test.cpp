// The Text Window Setup dialog: the stored Text Window command after the
// clamping rules, its messages, leaving without storing, a size code from a
// scene that names no size, and the frame Ok draws against the redraw's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "platform/dos/strings.h"
#include "platform/host/key_codes.h"
#include "render/render_state.h"
#include "scene/scene_table.h"
#include "scene/meganum.h"
#include "support/table_folder.h"
#include "toolkit/scripted_polls.h"
#include "toolkit/toolkit_fixture.h"
#include "tools/text_scenario.h"
#include "tools/text_window_setup.h"

namespace {

// Where the dialog puts things (8 x 8 cells, rows and columns from 1).
constexpr int kMessageTop = 192;  // row 25
constexpr int kMessageLeft = 144, kMessageRight = 471;
constexpr int kSizeFaceX = 250;                           // inside each size button's face
constexpr int kSizeFaceY[5] = {86, 110, 134, 158, 182};  // rows 11, 14, 17, 20, 23

class TextWindowScenario : public TextScenario {
protected:
    // The message line of a shot holds exactly `text`, black on the grey face, at
    // the column given.
    void expectMessage(const std::string& png, int col, const std::string& text) const {
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::registerfarbgidriver(&bgi::EGAVGA_driver_far);
        bgi::initgraph(&driver, &mode, "");
        bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
        bgi::bar(kMessageLeft, kMessageTop, kMessageRight, kMessageTop + 7);
        bgi::setcolor(bgi::BLACK);
        bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
        bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
        bgi::outtextxy((col - 1) * 8, kMessageTop, text.c_str());
        const testing_support::IndexedPng image = shot(png);
        ASSERT_TRUE(image.ok()) << png;
        int wrong = 0;
        for (int y = kMessageTop; y < kMessageTop + 8; ++y)
            for (int x = kMessageLeft; x <= kMessageRight; ++x) wrong += image.at(x, y) != static_cast<int>(bgi::getpixel(x, y));
        EXPECT_EQ(wrong, 0) << png << " does not show \"" << text << "\"";
    }

    // White text beside the Stop fields (rows 12 and 14, column 53): "42max"...
    bool maximaShown(const std::string& png) const {
        const testing_support::IndexedPng image = shot(png);
        int white = 0;
        for (int top : {88, 104})
            for (int y = top; y < top + 8; ++y)
                for (int x = 416; x < 456; ++x) white += image.at(x, y) == bgi::WHITE;
        return white > 0;
    }

    bool sizeSelected(const std::string& png, int code) const {
        return shot(png).at(kSizeFaceX, kSizeFaceY[code]) == bgi::YELLOW;
    }

    void expectWindow(const Stored& r, int x0, int y0, int x1, int y1, const char* wrap, const char* size) const {
        EXPECT_EQ(r.fcode, "w");
        EXPECT_EQ(r.parm[1], scene::encodeMega2(static_cast<int16_t>(x0)));
        EXPECT_EQ(r.parm[2], scene::encodeMega2(static_cast<int16_t>(y0)));
        EXPECT_EQ(r.parm[3], scene::encodeMega2(static_cast<int16_t>(x1)));
        EXPECT_EQ(r.parm[4], scene::encodeMega2(static_cast<int16_t>(y1)));
        EXPECT_EQ(r.parm[5], wrap);
        EXPECT_EQ(r.parm[6], size);
    }
};

TEST_F(TextWindowScenario, StopColumnIsHeldToTheSizeWithAMessageAndSilentlyOnOk) {
    run("text_window_clamp.events");
    expectMessage("message.png", 19, "Max Col must be less than or equal to 90!");
    // The dialog opens again on what Ok put into the text window.
    EXPECT_TRUE(sizeSelected("reopened.png", 1));
    EXPECT_FALSE(sizeSelected("reopened.png", 0));
    EXPECT_TRUE(maximaShown("reopened.png"));
    ASSERT_EQ(records_.size(), 2u);
    expectWindow(records_[0], 0, 0, 90, 42, "0", "1");  // 95 with 7x8
    expectWindow(records_[1], 0, 0, 79, 42, "0", "0");  // then 8x8 and Ok
    expectSameShots("second.png", "second-redrawn.png");
}

TEST_F(TextWindowScenario, StartRowAboveTheStopRowBecomesZeroAndTheFrameIsTheRedrawsFrame) {
    run("text_window_start_row.events", "BOXES.RIP");
    expectMessage("message.png", 20, "Start Row can not be greater that Stop");
    ASSERT_EQ(records_.size(), 6u);
    expectWindow(records_[5], 0, 0, 79, 10, "1", "0");
    // The frame in blue along the window's bottom edge (row 11 ends at y 88).
    const testing_support::IndexedPng stored = shot("stored.png");
    int blue = 0;
    for (int x = 300; x < 600; ++x) blue += stored.at(x, 88) == bgi::BLUE;
    EXPECT_GT(blue, 100);
    expectSameShots("stored.png", "redrawn.png");
}

TEST_F(TextWindowScenario, RightClickAndCancelStoreNothing) {
    run("text_window_leave.events", "BOXES.RIP");
    EXPECT_EQ(records_.size(), 5u);
    expectSameShots("before.png", "after-right.png");
    expectSameShots("before.png", "after-cancel.png");
}

TEST_F(TextWindowScenario, SizeCodeNamingNoSizeUsesThe8x8LimitsAndIsKept) {
    folder_.write("ODDSIZE.RIP", "!|w00000K0K05\r\n");
    run("text_window_unknown_size.events", "ODDSIZE.RIP");
    for (int code = 0; code < 5; ++code) EXPECT_FALSE(sizeSelected("opened.png", code)) << code;
    EXPECT_FALSE(maximaShown("opened.png"));
    expectMessage("message.png", 19, "Max Col must be less than or equal to 79!");
    ASSERT_EQ(records_.size(), 2u);
    expectWindow(records_[1], 0, 0, 79, 20, "0", "5");
}

// The dialog run in this process, to read the program's clock around it.
class TextWindowDialog : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(scene::createTable());
        ASSERT_TRUE(scene::openTable());
        render::textWindow() = render::TextWindow{};
    }
    testing_support::TableFolder table_;
};

TEST_F(TextWindowDialog, EachMessageHoldsTheDialogFiveSecondsOfProgramTimeOrUntilAClick) {
    struct Case {
        uint16_t tens, units;
        int idlePolls;         // after the field's click: the user waits
        bool clickCloses;      // then clicks once to close the message
        uint64_t fewestMs, mostMs;
        const char* storedStopRow;
    };
    const Case cases[] = {
        {'3', '0', 0, false, 0, 0, "0U"},         // 30: within 8x8's 42 rows, no message
        {'9', '9', 520, false, 5000, 5000, "16"},  // 99: the message held out, then 42
        {'9', '9', 0, true, 1, 100, "16"},         // the message closed by a click at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedStopRow);
        pushKeys({keys::kBackspace, keys::kBackspace, c.tens, c.units, keys::kEnter});
        ScriptedPolls script;
        script.idle().click(399, 91);  // Stop Row
        for (int i = 0; i < c.idlePolls; ++i) script.idle();
        if (c.clickCloses) script.click(10, 10);
        script.click(246, 234);  // Ok
        const uint64_t before = host::nowMs();
        tools::textWindowSetup();
        EXPECT_GE(host::nowMs() - before, c.fewestMs);
        EXPECT_LE(host::nowMs() - before, c.mostMs);
        EXPECT_TRUE(script.finished());
        // The stored cell is blank-padded to its field width.
        EXPECT_EQ(dos::trimmedRight(scene::current().parm[4]), c.storedStopRow);
    }
}

}  // namespace
