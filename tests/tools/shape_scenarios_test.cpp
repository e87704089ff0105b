// The shape tools in the real editor, driven by replay scripts: the records each
// stores from the clicked points, and what it leaves on the screen against what
// F10 redraws from those records.
#include <gtest/gtest.h>

#include "tools/fill_question.h"

#include <string>
#include <utility>
#include <vector>

#include "scenarios/editor_scenario.h"
#include "scene/scene_table.h"
#include "scene/meganum.h"
#include "tools/fill_question.h"

namespace {

// A record as RIPscrip text: the code, the parameters, the text parameter.
std::string command(const std::string& code, std::vector<int> values, std::vector<int> text = {}) {
    std::string out = code;
    for (int v : values) out += scene::encodeMega2(static_cast<int16_t>(v));
    for (int v : text) out += scene::encodeMega2(static_cast<int16_t>(v));
    return out;
}

// A blue rectangle (border colour 1) on a black screen, the drawing colour
// yellow and the fill colour red afterwards.
constexpr const char* kBlueBox = "!|c01|R2S2S5K5K|c0E|S010C\r\n";
// The line style dashed and thick.
constexpr const char* kDashed = "!|c0E|=03000003\r\n";

class ShapeScenario : public EditorScenario {
protected:
    // Replays the events on the file (none: an empty scene); the script runs out.
    void run(const std::string& events, const std::string& file = "") {
        const ProgramResult r = replay(events, file.empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{file});
        ASSERT_EQ(r.exitCode, 3) << r.err;
    }

    // The records of the table the run left behind, as RIPscrip text.
    std::vector<std::string> stored() const {
        std::vector<std::string> out;
        for (const scene::CommandRecord& r : storedRecords()) {
            std::string text = trimmed(r.fcode);
            for (int p = 1; p <= 16; ++p) text += trimmed(r.parm[p]);
            out.push_back(text + r.longText);
        }
        return out;
    }

    // The editor's promise: the screen the tool left is what F10 draws from the records.
    void expectRedrawnAlike() {
        const testing_support::IndexedPng drawn = shot("drawn.png"), redrawn = shot("redrawn.png");
        ASSERT_TRUE(drawn.ok() && redrawn.ok());
        EXPECT_TRUE(drawn.pixels == redrawn.pixels) << "F10 draws something else than the tool did";
    }
};

struct ShapeCase {
    const char* events;
    const char* scene;  // file content to load first, or null
    std::vector<std::string> records;
};

const std::vector<ShapeCase>& shapeCases() {
    static const std::vector<ShapeCase> cases = {
        {"shape_line.events", nullptr, {command("L", {100, 50, 300, 200})}},
        {"shape_rectangle.events", kDashed, {"c0E", "=03000003", command("R", {120, 60, 250, 160})}},
        {"shape_bar.events", kBlueBox, {"c01", "R2S2S5K5K", "c0E", "S010C", command("B", {260, 190, 200, 150})}},
        {"shape_circle.events", nullptr, {command("C", {320, 175, 19})}},
        {"shape_ellipse.events", nullptr,
         {command("O", {400, 100, 0, 360, 60, 20}), command("O", {400, 250, 0, 360, 50, 0})}},
        {"shape_pixel.events", kBlueBox,
         {"c01", "R2S2S5K5K", "c0E", "S010C", command("X", {10, 300}), command("X", {20, 300}),
          command("X", {30, 310})}},
        {"shape_flood.events", kBlueBox, {"c01", "R2S2S5K5K", "c0E", "S010C", command("F", {150, 150, 1})}},
        {"shape_polygon_outline.events", nullptr,
         {command("P", {3}, {100, 100, 200, 150, 100, 100})}},
        {"shape_polygon_filled.events", kBlueBox,
         {"c01", "R2S2S5K5K", "c0E", "S010C", command("p", {4}, {300, 60, 400, 60, 350, 140, 300, 60})}},
        {"shape_bezier_cases.events", nullptr,
         {command("Z", {100, 100, 130, 120, 161, 141, 191, 161, 50}),
          command("Z", {400, 300, 339, 259, 370, 280, 309, 239, 50}),
          command("Z", {100, 300, 130, 280, 161, 259, 191, 239, 50}),
          command("Z", {400, 100, 339, 141, 370, 120, 309, 161, 50})}},
        {"shape_bezier_drag.events", nullptr,
         {command("Z", {100, 100, 150, 80, 161, 141, 191, 161, 50})}},
        // Angles from the centre, y up: 90 and 225; 135 and 307 (53.13 below the
        // x axis); 0 and 120 (119.74 rounded); 90 and 0, the end below the start.
        {"shape_arcs.events", nullptr,
         {command("A", {200, 100, 90, 225, 30}), command("V", {400, 100, 135, 307, 50, 30}),
          command("I", {200, 250, 0, 120, 40}), command("i", {450, 250, 90, 0, 60, 30})}},
    };
    return cases;
}

TEST_F(ShapeScenario, EachToolStoresItsCommandAndF10DrawsTheSame) {
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.events);
        std::string file;
        if (c.scene) {
            folder_.write("SCENE.RIP", c.scene);
            file = "SCENE.RIP";
        }
        run(c.events, file);
        EXPECT_EQ(stored(), c.records);
        expectRedrawnAlike();
    }
}

TEST_F(ShapeScenario, RightClickBeforeConfirmingStoresNothing) {
    for (const char* events : {"shape_right_click.events", "shape_arc_right_click.events"}) {
        SCOPED_TRACE(events);
        run(events, "BOXES.RIP");
        EXPECT_EQ(recordCount(), 5);
        const testing_support::IndexedPng before = shot("before.png"), after = shot("after.png");
        ASSERT_TRUE(before.ok() && after.ok());
        EXPECT_TRUE(before.pixels == after.pixels);
    }
}

TEST_F(ShapeScenario, AnArcIsOneUndoStep) {
    run("shape_arcs.events");
    EXPECT_EQ(recordCount(), 4);
    expectSameShots("redrawn.png", "undone.png");
}

TEST_F(ShapeScenario, PieSliceIsFilledAndOutlined) {
    run("shape_arcs.events");
    const testing_support::IndexedPng drawn = shot("drawn.png");
    ASSERT_TRUE(drawn.ok());
    EXPECT_EQ(drawn.at(215, 240), 15);  // inside, the default fill: solid white
    EXPECT_EQ(drawn.at(215, 260), 0);   // below the start edge: outside the slice
    EXPECT_EQ(drawn.at(200, 100), 0);   // an arc is not filled
}

TEST_F(ShapeScenario, PolygonCancelledAtTheQuestionStoresNothing) {
    run("shape_polygon_cancel.events", "BOXES.RIP");
    EXPECT_EQ(recordCount(), 5);
    const testing_support::IndexedPng before = shot("before.png"), after = shot("after.png");
    ASSERT_TRUE(before.ok() && after.ok());
    EXPECT_TRUE(before.pixels == after.pixels);
}

TEST_F(ShapeScenario, RectangleBandIsThinAndSolidOverADashedStyle) {
    folder_.write("SCENE.RIP", kDashed);
    run("shape_rectangle.events", "SCENE.RIP");
    const testing_support::IndexedPng band = shot("band.png"), drawn = shot("drawn.png");
    ASSERT_TRUE(band.ok() && drawn.ok());
    int bandGaps = 0, drawnGaps = 0;
    for (int x = 121; x < 250; ++x) {
        bandGaps += band.at(x, 60) != 14;
        drawnGaps += drawn.at(x, 60) != 14;
        EXPECT_EQ(band.at(x, 61), 0) << "one pixel thick at x " << x;
    }
    EXPECT_EQ(bandGaps, 0);
    EXPECT_GT(drawnGaps, 0);  // the rectangle itself keeps the dashes
}

TEST_F(ShapeScenario, FloodFillStopsAtBorderColourOne) {
    folder_.write("SCENE.RIP", kBlueBox);
    run("shape_flood.events", "SCENE.RIP");
    const testing_support::IndexedPng drawn = shot("drawn.png");
    ASSERT_TRUE(drawn.ok());
    EXPECT_EQ(drawn.at(150, 150), 12);  // inside: the red fill colour
    EXPECT_EQ(drawn.at(100, 100), 1);   // the blue border
    EXPECT_EQ(drawn.at(50, 50), 0);     // outside untouched
}

TEST_F(ShapeScenario, PixelsTakeTheDrawingColour) {
    folder_.write("SCENE.RIP", kBlueBox);
    run("shape_pixel.events", "SCENE.RIP");
    const testing_support::IndexedPng drawn = shot("drawn.png");
    ASSERT_TRUE(drawn.ok());
    for (auto [x, y] : {std::pair{10, 300}, {20, 300}, {30, 310}}) EXPECT_EQ(drawn.at(x, y), 14);
    EXPECT_EQ(drawn.at(30, 300), 0);
}

TEST_F(ShapeScenario, PolygonQuestionShowsTheClosedOutlineAndStandsBelowIt) {
    run("shape_polygon_outline.events");
    const testing_support::IndexedPng question = shot("question.png");
    ASSERT_TRUE(question.ok());
    EXPECT_EQ(question.at(236, 190), 7);   // the grey face of Yes, three rows lower than usual
    EXPECT_EQ(question.at(150, 125), 15);  // the outline asked about, in sight
    EXPECT_EQ(question.at(110, 160), 0);   // nothing of the panel left of it, over the picture
}

TEST(PolygonQuestion, StandsWhereItLeavesTheShapeUncovered) {
    struct Case {
        const char* what;
        tools::PixelBox shape;
        tools::Placement at;
    };
    const Case cases[] = {
        {"clear of the usual place", {10, 10, 100, 100}, {18, 19}},
        {"in the middle, more room below", {200, 100, 400, 150}, {21, 19}},
        {"low on the screen: above", {200, 200, 400, 300}, {15, 19}},
        {"tall, to the left: beside it on the right", {0, 0, 200, 349}, {18, 28}},
        {"tall, to the right: beside it on the left", {400, 0, 639, 349}, {18, 6}},
    };
    for (const Case& c : cases) {
        const tools::Placement at = tools::placeFillQuestion(c.shape);
        EXPECT_EQ(at.firstRow, c.at.firstRow) << c.what;
        EXPECT_EQ(at.firstCol, c.at.firstCol) << c.what;
    }
}

}  // namespace
