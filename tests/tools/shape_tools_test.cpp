// Shape tools run directly on a scripted mouse: the polygon's vertex limit and the
// flood fill's border colour.
#include <string>

#include "scene/scene_table.h"
#include "scene/meganum.h"
#include "toolkit/scripted_polls.h"
#include "tools/tool_fixture.h"
#include "tools/pointer_tracking.h"
#include "tools/polygon_tool.h"
#include "tools/shape_tools.h"
#include "tools/tool_settings.h"

namespace {

std::string mega(int v) { return scene::encodeMega2(static_cast<int16_t>(v)); }
std::string trimmed(const std::string& field) { return field.substr(0, field.find_last_not_of(' ') + 1); }

class ShapeToolTest : public ToolTest {};

// The vertex clicked n-th (from 0).
tools::Point vertex(int n) { return {20 + n, 100 + (n % 2) * 50}; }

TEST_F(ShapeToolTest, PolygonRefusesAClickPastTheVertexLimitAndTheRightClickStillEnds) {
    constexpr int clickable = tools::kMaxPolygonVertices - 1;  // the closing vertex needs the last place
    ScriptedPolls script;
    script.idle();
    for (int n = 0; n < clickable; ++n) click(script, vertex(n).x, vertex(n).y);
    click(script, 600, 300);     // refused
    click(script, 600, 320, 1);  // ends the polygon
    script.click(300, 170);      // No: the outline
    tools::polygonTool();
    EXPECT_TRUE(script.finished());

    ASSERT_EQ(scene::recordCount(), 1);
    const scene::CommandRecord& r = scene::current();
    EXPECT_EQ(trimmed(r.fcode), "P");
    EXPECT_EQ(r.parm[1], mega(tools::kMaxPolygonVertices));
    std::string vertices;
    for (int n = 0; n < clickable; ++n) vertices += mega(vertex(n).x) + mega(vertex(n).y);
    vertices += mega(vertex(0).x) + mega(vertex(0).y);
    EXPECT_EQ(r.longText, vertices);
    EXPECT_EQ(pixel(600, 300), bgi::BLACK);
}

TEST_F(ShapeToolTest, FloodFillStopsAtTheBorderColourInForce) {
    tools::borderColour = bgi::RED;
    bgi::setcolor(bgi::RED);
    bgi::rectangle(100, 100, 200, 200);
    bgi::setcolor(bgi::BLUE);
    bgi::line(101, 150, 199, 150);  // no border now: the fill runs over it
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::YELLOW);
    ScriptedPolls script;
    script.idle();
    click(script, 150, 120);
    tools::floodFillTool();

    EXPECT_EQ(pixel(150, 120), bgi::YELLOW);
    EXPECT_EQ(pixel(150, 150), bgi::YELLOW);
    EXPECT_EQ(pixel(150, 180), bgi::YELLOW);
    EXPECT_EQ(pixel(100, 150), bgi::RED);
    EXPECT_EQ(pixel(50, 50), bgi::BLACK);
    ASSERT_EQ(scene::recordCount(), 1);
    EXPECT_EQ(trimmed(scene::current().fcode), "F");
    EXPECT_EQ(scene::current().parm[3], mega(bgi::RED));
}

}  // namespace
