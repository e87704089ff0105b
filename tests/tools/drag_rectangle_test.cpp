/*
 * Runs tools::dragRectangle against a scripted mouse and checks its return value, the corner
 * coordinates it changes in place and the pixels on page 0. The script is queued before the call,
 * because the call itself uses it up. The fixture paints the background and then copies page 0
 * into clean_, so a later match with that copy shows that no outline is on the page.
 */
#include "toolkit/scripted_polls.h"
#include "toolkit/toolkit_fixture.h"
#include "tools/pointer_tracking.h"

namespace {

constexpr int kBackground = bgi::BLUE;

class DragRectangle : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        paintScreen(kBackground);
        toolkit::mouse().setReadout(0);
        bgi::setcolor(bgi::YELLOW);
        toolkit::screen().saveScreen();
        clean_ = page(0);
    }
    std::vector<uint8_t> clean_;
};

TEST_F(DragRectangle, FollowsThePointerAndKeepsItsSize) {
    ScriptedPolls script;
    bool drawnAtFirstMove = false;
    bool oldPlaceRepaired = false;
    script.idle()                  // the wait for released buttons
        .move(200, 150)
        .then([&] {
            drawnAtFirstMove = pixel(200, 150) == bgi::YELLOW && pixel(250, 180) == bgi::YELLOW;
            mousedrv::injectMotion(300, 40);
        })
        .then([&] {
            oldPlaceRepaired = pixel(200, 150) == kBackground;
            mousedrv::injectButton(0, true);
        });
    int x1 = 100, y1 = 100, x2 = 150, y2 = 130;
    EXPECT_EQ(tools::dragRectangle(x1, y1, x2, y2), 1);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(drawnAtFirstMove);
    EXPECT_TRUE(oldPlaceRepaired);
    // The top left corner lands on the pointer and the 50 by 30 size is kept: 300 + 50 = 350 and
    // 40 + 30 = 70.
    EXPECT_EQ(x1, 300);
    EXPECT_EQ(y1, 40);
    EXPECT_EQ(x2, 350);
    EXPECT_EQ(y2, 70);
    EXPECT_EQ(page(0), clean_);
}

TEST_F(DragRectangle, RightButtonKeepsTheLastRectangleDrawn) {
    ScriptedPolls script;
    script.idle().move(210, 160).move(220, 170).down(1);
    int x1 = 100, y1 = 100, x2 = 150, y2 = 130;
    // Button 1 gives 2 where button 0 gives 1.
    EXPECT_EQ(tools::dragRectangle(x1, y1, x2, y2), 2);
    EXPECT_EQ(x1, 220);
    EXPECT_EQ(y1, 170);
    EXPECT_EQ(x2, 270);
    EXPECT_EQ(y2, 200);
    EXPECT_EQ(page(0), clean_);
}

TEST_F(DragRectangle, NothingIsDrawnBeforeThePointerMoves) {
    ScriptedPolls script;
    bool untouched = false;
    script.idle().then([&] {
        untouched = page(0) == clean_;
        mousedrv::injectButton(0, true);
    });
    int x1 = 100, y1 = 100, x2 = 150, y2 = 130;
    EXPECT_EQ(tools::dragRectangle(x1, y1, x2, y2), 1);
    EXPECT_TRUE(untouched);
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(y2, 130);
}

}  // namespace
