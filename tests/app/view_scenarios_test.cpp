// The zoom view and the loupe in the real editor: views only, and the tools
// work unchanged while zoomed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/editor_scenario.h"

namespace {

TEST_F(EditorScenario, ZoomAndLoupeChangeNothingAndToolsWorkZoomed) {
    const ProgramResult r = replay("zoom_view.events", {"BOXES.RIP"});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    expectSameShots("before.png", "zoomed.png");  // screenshots show the plain screen
    expectSameShots("drawn.png", "redrawn.png");
    expectSameShots("drawn-zoomed.png", "drawn.png");  // --shot shows the screen, not the view
    const std::vector<std::string> commands = storedCommands();
    ASSERT_EQ(commands.size(), 6u);  // BOXES.RIP and the line
    EXPECT_EQ(commands.back(), "L 8C 4G 9G 5A");  // 300,160 to 340,190 in screen pixels
}

}  // namespace
