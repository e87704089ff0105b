// A drawing tool run directly on a scripted mouse, over an empty scene table with
// the readout off; the tools' settings are put back afterwards.
#pragma once

#include "scene/scene_table.h"
#include "support/table_folder.h"
#include "toolkit/scripted_polls.h"
#include "toolkit/toolkit_fixture.h"
#include "tools/tool_settings.h"

class ToolTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(scene::createTable());
        ASSERT_TRUE(scene::openTable());
        scene::clearRecord();
        toolkit::mouse().setReadout(0);
    }
    void TearDown() override { tools::resetToolSettings(); }

    // A click as the tools read it, then the wait for the release.
    static void click(ScriptedPolls& script, int x, int y, int button = 0) {
        script.click(x, y, button).idle().idle();
    }

    testing_support::TableFolder table_;
};
