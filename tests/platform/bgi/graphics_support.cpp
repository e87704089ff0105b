/*
 * Reads the active page's pixels straight from memory, one byte each in row order, so that tests
 * see absolute screen positions whatever the viewport is. The fixture starts graphics before each
 * test.
 */
#include "graphics_support.h"

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

namespace graphics_test {

std::string pixelArt(int left, int top, int right, int bottom) {
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    std::string art;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            int v = page[y * ega::kWidth + x];
            // The digit table covers 0 to 15, so a larger byte would index past it.
            art += v == 0 ? '.' : "0123456789ABCDEF"[v];
        }
        art += '\n';
    }
    return art;
}

int countColour(int left, int top, int right, int bottom, int colour) {
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) n += page[y * ega::kWidth + x] == colour;
    return n;
}

int countColourOnPage(int colour) { return countColour(0, 0, ega::kWidth - 1, ega::kHeight - 1, colour); }

void Screen::SetUp() {
    int driver = bgi::EGA, mode = bgi::EGAHI;
    bgi::initgraph(&driver, &mode, "");
    // A fatal failure here keeps the test body from running.
    ASSERT_EQ(bgi::graphresult(), bgi::grOk);
}

}  // namespace graphics_test
