// Icon paste run directly on a scripted mouse: the clipboard takes the icon file's
// bytes, whatever its size, and the readout switch outlives the paste.
#include <algorithm>
#include <string>

#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "render/render_state.h"
#include "scene/scene_table.h"
#include "support/scene_on_screen.h"
#include "toolkit/scripted_polls.h"
#include "tools/tool_fixture.h"
#include "tools/icon_paste.h"
#include "tools/tool_settings.h"

namespace {

class IconPasteTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        // The icon path is the folder, inside folder_, into which the tests write their icons.
        folder_.write("QUORVA.DAT", "ICONPATH icons\n");
    }

    // The only icon, on the picker's row 1, placed at (x, y); then Yes and Ok.
    static void pasteWithClipboard(ScriptedPolls& script, int x, int y) {
        script.idle();
        click(script, 295, 67);
        script.move(x, y).idle();
        click(script, x, y);
        click(script, 292, 100);
        click(script, 246, 282);
    }

    testing_support::CurrentTempFolder folder_;
};

TEST_F(IconPasteTest, ClipboardTakesEveryByteOfAnyIcon) {
    for (int width : {12, 640}) {
        SCOPED_TRACE(width);
        const std::string icon = testing_support::solidIcon(width, 40, bgi::CYAN);
        folder_.write("icons/WIDE.ICN", icon);
        // Cleared on each pass, so bytes left by the previous width cannot satisfy the comparison
        // below.
        std::fill_n(render::clipboardImage(), render::kClipboardImageBytes, 0);
        ScriptedPolls script;
        pasteWithClipboard(script, 0, 20);
        tools::pasteIcon();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(render::clipboardImage()), icon.size()), icon);
        // The last pixel of the icon: placed at y 20 with 40 rows it ends on row 20 + 40 - 1 = 59,
        // in column 11 or 639.
        EXPECT_EQ(pixel(width - 1, 59), bgi::CYAN);
        EXPECT_EQ(scene::current().parm[4], "1");
        // The scene is not emptied between the widths, so the second paste adds to the first one's
        // record.
        EXPECT_EQ(scene::recordCount(), width == 12 ? 1 : 2);
    }
}

TEST_F(IconPasteTest, SpaceWhileTheOutlineMovesSwitchesTheReadoutForLaterPastesToo) {
    folder_.write("icons/STAR.ICN", testing_support::solidIcon(12, 8, bgi::CYAN));
    ScriptedPolls script;
    script.idle();
    click(script, 295, 67);
    // Space is queued after the icon is picked and before the placing click, so it arrives while
    // the outline is moving.
    script.then([] { bios::pushKey(keys::kSpace); }).move(100, 100).idle();
    click(script, 100, 100);
    // Only Ok is clicked here; the Yes of pasteWithClipboard is left out.
    click(script, 246, 282);
    tools::pasteIcon();
    EXPECT_EQ(scene::recordCount(), 1);
    EXPECT_TRUE(tools::iconPasteChoices.readout);
    EXPECT_EQ(bios::kbhit(), 0) << "the Space was taken";
}

}  // namespace
