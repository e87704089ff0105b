// A scene built record by record in a fresh table folder (the current folder while
// the test runs), drawn by the renderer, and the screen read back as colour numbers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace testing_support {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a record: its command code, parameters parm1.. in order, and text.
    void add(const std::string& fcode, const std::vector<std::string>& parms,
             const std::string& text = "");
    void redraw();
    // The colour number at (x, y) of the visible page.
    int pixel(int x, int y) const;
    // How many pixels of the rectangle (inclusive) hold `colour`.
    int countColour(int left, int top, int right, int bottom, int colour) const;

    CurrentTempFolder folder_;
};

// MegaNum text of a value, 2 digits.
std::string m2(int value);

// An icon file: the two extent words, then plane rows of one colour.
std::string solidIcon(int width, int height, int colour);

}  // namespace testing_support
