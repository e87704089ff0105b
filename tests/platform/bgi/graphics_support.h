// Helpers for the drawing tests: a fresh 640 x 350 screen and readable pixel dumps.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace graphics_test {

// Rows of the active page from (left, top) to (right, bottom), absolute coordinates:
// '.' for colour 0, a hex digit otherwise, one line per row.
std::string pixelArt(int left, int top, int right, int bottom);
// Number of pixels of `colour` in the absolute box.
int countColour(int left, int top, int right, int bottom, int colour);
int countColourOnPage(int colour);

class Screen : public ::testing::Test {
protected:
    void SetUp() override;
};

}  // namespace graphics_test
