// A fresh 640 x 350 screen, an empty keyboard buffer and a reset mouse with
// no button down, for the toolkit tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/host/keyboard.h"
#include "platform/host/mouse_driver.h"
#include "toolkit/screen_objects.h"

// Base class of the toolkit tests. A derived SetUp calls this one first, since drawing needs the
// graphics mode it opens.
class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registering the linked-in driver has to come before initgraph, which then loads none
        // from disk.
        bgi::registerfarbgidriver(&bgi::EGAVGA_driver_far);
        int driver = bgi::EGA;
        int mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
        bios::clearKeyboardBuffer();
        // Button state lives in the injected driver and outlasts a test.
        for (int button = 0; button < 3; ++button) mousedrv::injectButton(button, false);
        toolkit::mouse().reset();
        // The corners are inclusive, hence 639 and 349.
        toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, 639, 349);
        ASSERT_EQ(toolkit::screen().allocateSaveArea(), 1);
    }

    static int pixel(int x, int y) { return static_cast<int>(bgi::getpixel(x, y)); }

    // Leaves the fill style solid in the given colour, so a test of fill settings sets its own
    // afterwards.
    static void paintScreen(int colour) {
        bgi::setfillstyle(bgi::SOLID_FILL, colour);
        bgi::bar(0, 0, 639, 349);
    }

    // Returns a copy, which later drawing does not change.
    static std::vector<uint8_t> page(int number) {
        const uint8_t* pixels = ega::constPagePixels(number);
        return std::vector<uint8_t>(pixels, pixels + ega::kPageBytes);
    }

    static void pushKeys(std::initializer_list<uint16_t> keys) {
        for (uint16_t key : keys) bios::pushKey(key);
    }
};
