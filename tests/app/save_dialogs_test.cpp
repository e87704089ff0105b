// Saving from the editor: the name prompt and the message box on a real
// (headless) screen, driven by keys.
#include "app/save_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "rip/rip_fixture.h"
#include "toolkit/screen_objects.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;

// Saves a scene through the on-screen prompt, with the keys queued before the one call that reads
// them. SetUp brings up the EGA screen, fills it with green and keeps a copy of the page. Each
// test then compares the page with that copy, which shows that the prompt and the box put back
// what they covered.
class ScreenSaveTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        bgi::registerfarbgidriver(&bgi::EGAVGA_driver_far);
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
        toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, 639, 349);
        ASSERT_EQ(toolkit::screen().allocateSaveArea(), 1);
        // Keys left over from an earlier test would be read as typing in the prompt.
        bios::clearKeyboardBuffer();
        bgi::setfillstyle(bgi::SOLID_FILL, bgi::GREEN);
        bgi::bar(0, 0, 639, 349);
        before = visiblePage();
    }
    static std::vector<uint8_t> visiblePage() {
        const uint8_t* pixels = ega::constPagePixels(0);
        return std::vector<uint8_t>(pixels, pixels + ega::kPageBytes);
    }
    static void type(const std::string& text) {
        for (char c : text) bios::pushKey(static_cast<uint16_t>(static_cast<unsigned char>(c)));
    }
    std::vector<uint8_t> before;
};

TEST_F(ScreenSaveTest, TypedNameIsSavedAndTheScreenRestored) {
    for (int i = 0; i < 4; ++i) bios::pushKey(keys::kBackspace);  // "DEMO.RIP" -> "DEMO"
    type("X");
    bios::pushKey(keys::kEnter);
    EXPECT_EQ(app::saveRipFileOnScreen("DEMO.RIP"), 1);
    // The line held DEMOX without an extension, so finding this file shows that .RIP was added on
    // saving.
    EXPECT_EQ(readBytes("DEMOX.RIP"), sceneBytes);
    EXPECT_TRUE(visiblePage() == before);
}

TEST_F(ScreenSaveTest, UnopenableNameShowsTheBoxAndEscapeCancels) {
    // The folder takes the name that DIR gets once .RIP is added, so the file cannot be opened.
    // Enter then ends the prompt and Escape answers the box.
    fs::create_directory("DIR.RIP");
    type("DIR");
    bios::pushKey(keys::kEnter);
    bios::pushKey(keys::kEscape);
    EXPECT_EQ(app::saveRipFileOnScreen(""), 0);
    EXPECT_EQ(bios::bioskey(1), 0);  // both keys were taken
    EXPECT_TRUE(visiblePage() == before);
}

}  // namespace
