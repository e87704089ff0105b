// The pointer is drawn over the presented frame only.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/frame_composer.h"

namespace {

display::ColourTable greys() {
    display::ColourTable t{};
    for (int i = 0; i < 16; ++i) t[i] = 0xFF000000u | (0x111111u * i);
    return t;
}

struct Frame {
    std::vector<uint8_t> page = std::vector<uint8_t>(ega::kPageBytes, 3);
    std::vector<uint32_t> rgb = std::vector<uint32_t>(ega::kPageBytes);
    uint32_t at(int x, int y) const { return rgb[y * ega::kWidth + x]; }
    void compose(mousedrv::PointerState p) {
        display::composeFrame(page.data(), greys(), p, rgb.data());
    }
};

TEST(FrameComposer, PageColoursGoThroughTheColourTable) {
    Frame f;
    f.page[5 * ega::kWidth + 7] = 15;
    f.compose({0, 0, false});
    EXPECT_EQ(f.at(7, 5), 0xFFFFFFFFu);
    EXPECT_EQ(f.at(0, 0), 0xFF333333u);
}

TEST(FrameComposer, VisiblePointerHasItsTipAtThePosition) {
    Frame f;
    f.compose({100, 50, true});
    EXPECT_EQ(f.at(100, 50), 0xFF000000u);      // the tip's outline
    EXPECT_EQ(f.at(101, 52), 0xFFFFFFFFu);      // the white body
    EXPECT_EQ(f.at(99, 50), 0xFF333333u);       // nothing left of the tip
    EXPECT_EQ(f.at(110, 50), 0xFF333333u);      // see-through corner
    EXPECT_EQ(f.at(107, 68), 0xFF000000u);      // the tail's end, row 18
    EXPECT_EQ(f.at(100, 69), 0xFF333333u);      // below the 19 rows
    for (uint8_t v : f.page) ASSERT_EQ(v, 3);   // the page is untouched
}

TEST(FrameComposer, HiddenPointerIsNotDrawn) {
    Frame f;
    f.compose({100, 50, false});
    EXPECT_EQ(f.at(100, 50), 0xFF333333u);
    EXPECT_EQ(f.at(101, 52), 0xFF333333u);
}

TEST(FrameComposer, PointerAtTheEdgesIsClipped) {
    Frame f;
    f.compose({639, 349, true});
    EXPECT_EQ(f.at(639, 349), 0xFF000000u);
    f.compose({-3, -4, true});  // must not write outside the frame
    EXPECT_EQ(f.at(0, 0), 0xFFFFFFFFu);
}

}  // namespace
