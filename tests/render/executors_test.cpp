// The executors: one per kind, each drawing the record it is given, so a record
// held in memory draws without a scene table.
#include "render/executors.h"

#include <gtest/gtest.h>

#include "platform/bgi/graphics.h"
#include "render/render_state.h"
#include "scene/command_kinds.h"
#include "scene/meganum.h"

namespace {

using scene::CommandKind;
using scene::CommandRecord;

TEST(Executors, EveryKindHasOne) {
    for (int number = scene::kFirstKind; number <= scene::kLastKind; ++number)
        EXPECT_NE(render::executorFor(static_cast<CommandKind>(number)), nullptr) << number;
    // A kind numbered 56 would break this test: the loop above wants an executor for the whole
    // range of kinds, and this one wants none for the numbers around it.
    for (int outside : {0, -1, 56, 300})
        EXPECT_EQ(render::executorFor(static_cast<CommandKind>(outside)), nullptr) << outside;
}

class ExecutorOnRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
        // The render state is shared by the whole process, so a colour left by another test would
        // otherwise carry over into this one.
        render::renderState() = render::RenderState{};
    }
    void TearDown() override { bgi::closegraph(); }

    // parm counts from 1: the values 10, 20, 30, 20 land in parm[1] to parm[4], each as two
    // base-36 digits, such as 0A for 10.
    static CommandRecord record(const char* fcode, std::initializer_list<int> values) {
        CommandRecord r;
        r.fcode = fcode;
        int n = 1;
        for (int v : values) r.parm[n++] = scene::encodeMega2(static_cast<int16_t>(v));
        return r;
    }
};

TEST_F(ExecutorOnRecordTest, DrawsTheRecordItIsGiven) {
    render::executeCommand(record("c", {14}));
    render::executeCommand(record("L ", {10, 20, 30, 20}));
    EXPECT_EQ(bgi::getpixel(10, 20), 14u);
    EXPECT_EQ(bgi::getpixel(30, 20), 14u);
    EXPECT_EQ(bgi::getpixel(31, 20), 0u);
    EXPECT_EQ(render::renderState().drawColour, 14);
}

// The four values would draw a line on row 20 if one of these codes were taken for L, and white is
// set first so that it would show.
TEST_F(ExecutorOnRecordTest, CodesOfNoKindDrawNothing) {
    bgi::setcolor(15);
    for (const char* fcode : {"", "TY", "1Z", "9x"}) render::executeCommand(record(fcode, {10, 20, 30, 20}));
    for (int x = 0; x < 640; ++x) EXPECT_EQ(bgi::getpixel(x, 20), 0u) << x;
}

}  // namespace
