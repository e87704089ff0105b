// The redraw engine and its command executors, checked by colour numbers on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/host/keyboard.h"
#include "render/redraw.h"
#include "render/render_state.h"
#include "scene/scene_table.h"
#include "support/scene_on_screen.h"

namespace {

using testing_support::m2;

struct Record {
    std::string fcode;
    // Fields come already encoded, since their widths differ: in the = record of the thick line
    // the middle one has four digits and the others two.
    std::vector<std::string> parms;
    std::string text = {};
};

struct Probe {
    int x, y, colour;
};

struct ExecutorCase {
    const char* name;
    std::vector<Record> records;
    std::vector<Probe> probes;
};

// Packs the points of a polygon into the record's text, two base-36 digits a value: 10, 10, 50, 10
// becomes 0A0A1E0A. The point count travels apart, in the first field.
std::string points(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) text += m2(v);
    return text;
}

class RedrawTest : public testing_support::SceneTest,
                   public ::testing::WithParamInterface<ExecutorCase> {
protected:
    void addAll(const std::vector<Record>& records) {
        for (const Record& r : records) add(r.fcode, r.parms, r.text);
    }
};

// Each case starts from a fresh render state. Without a c record, lines come out in 15, while X
// takes the state's draw colour, which starts at 0. Probes beside a shape pin down where it ends:
// the line from 5 to 30 has colour at both columns and none at 4 and 31. (20, 25) lies on the edge
// from (30, 40) back to (10, 10), so it tells a closed polygon from an open polyline. Of the
// pattern value 0x10F just the low byte 0x0F counts, which sets columns 4 to 7 of its row.
const std::vector<ExecutorCase> kExecutorCases = {
    {"BarCornersInclusive",
     {{"S", {"01", "04"}}, {"B", {m2(10), m2(10), m2(20), m2(15)}}},
     {{10, 10, 4}, {20, 15, 4}, {20, 10, 4}, {9, 10, 0}, {21, 15, 0}, {10, 16, 0}, {10, 9, 0}}},
    {"LineBothEndPointsInColour",
     {{"c", {"02"}}, {"L", {m2(5), m2(5), m2(30), m2(5)}}},
     {{5, 5, 2}, {30, 5, 2}, {4, 5, 0}, {31, 5, 0}}},
    {"RectangleOutlineOnly",
     {{"R", {m2(10), m2(10), m2(30), m2(20)}}},
     {{10, 10, 15}, {30, 20, 15}, {20, 10, 15}, {10, 15, 15}, {20, 15, 0}}},
    {"PixelInDrawColour",
     {{"c", {"0E"}}, {"X", {m2(50), m2(50)}}},
     {{50, 50, 14}, {51, 50, 0}}},
    {"CircleReachesItsRadius",
     {{"C", {m2(100), m2(100), m2(20)}}},
     {{120, 100, 15}, {80, 100, 15}, {100, 100, 0}}},
    {"ArcOnlyBetweenItsAngles",
     {{"A", {m2(100), m2(100), m2(0), m2(90), m2(20)}}},
     {{120, 100, 15}, {80, 100, 0}}},
    {"OvalAllRound",
     {{"O", {m2(100), m2(100), m2(0), m2(360), m2(30), m2(10)}}},
     {{130, 100, 15}, {70, 100, 15}, {100, 90, 15}, {100, 110, 15}}},
    {"OvalArcOnlyBetweenItsAngles",
     {{"V", {m2(100), m2(100), m2(0), m2(90), m2(30), m2(10)}}},
     {{130, 100, 15}, {100, 90, 15}, {70, 100, 0}, {100, 110, 0}}},
    {"FilledOvalInFillColour",
     {{"S", {"01", "02"}}, {"o", {m2(100), m2(100), m2(30), m2(10)}}},
     {{100, 100, 2}, {120, 100, 2}, {130, 100, 15}, {140, 100, 0}}},
    {"PieSliceFillsItsWedge",
     {{"S", {"01", "03"}}, {"I", {m2(100), m2(100), m2(0), m2(90), m2(30)}}},
     {{108, 96, 3}, {92, 104, 0}}},
    {"OvalPieSliceFillsItsWedge",
     {{"S", {"01", "03"}}, {"i", {m2(100), m2(100), m2(0), m2(90), m2(40), m2(20)}}},
     {{110, 95, 3}, {90, 105, 0}}},
    {"EraseViewClearsTheScreen",
     {{"S", {"01", "04"}}, {"B", {m2(0), m2(0), m2(100), m2(100)}}, {"E", {}}},
     {{50, 50, 0}, {0, 0, 0}}},
    {"FillInsideARectangle",
     {{"R", {m2(10), m2(10), m2(50), m2(50)}}, {"S", {"01", "03"}},
      {"F", {m2(30), m2(30), m2(15)}}},
     {{30, 30, 3}, {11, 11, 3}, {49, 49, 3}, {10, 10, 15}, {50, 30, 15}, {51, 51, 0}, {5, 5, 0}}},
    {"FillStylePatternRows",  // line fill: rows 0, 1, 4, 5 of every 8 set
     {{"S", {"02", "02"}}, {"B", {m2(0), m2(0), m2(15), m2(7)}}},
     {{3, 0, 2}, {3, 1, 2}, {3, 2, 0}, {3, 3, 0}, {3, 4, 2}, {3, 5, 2}, {3, 6, 0}, {3, 7, 0}}},
    {"FillPatternRowsAreLowBytes",  // rows 0x0F and 0xF0 given as 0x10F and 0x1F0
     {{"s", {m2(0x10F), m2(0x1F0), m2(0x10F), m2(0x1F0), m2(0x10F), m2(0x1F0), m2(0x10F),
             m2(0x1F0), "05"}},
      {"B", {m2(0), m2(0), m2(7), m2(1)}}},
     {{0, 0, 0}, {3, 0, 0}, {4, 0, 5}, {7, 0, 5}, {0, 1, 5}, {3, 1, 5}, {4, 1, 0}}},
    {"PolygonIsClosed",
     {{"P", {"03"}, points({10, 10, 50, 10, 30, 40})}},
     {{20, 25, 15}, {40, 25, 15}, {30, 10, 15}}},
    {"PolylineIsOpen",
     {{"l", {"03"}, points({10, 10, 50, 10, 30, 40})}},
     {{20, 25, 0}, {40, 25, 15}, {30, 10, 15}}},
    {"PolygonWithFewerPointsThanItsCountDrawsWhatItHas",
     {{"P", {"05"}, points({10, 10, 50, 10})}},
     {{30, 10, 15}, {0, 0, 0}}},
    {"FillPolygonFillsAndOutlines",
     {{"S", {"01", "04"}}, {"p", {"03"}, points({10, 10, 50, 10, 30, 40})}},
     {{30, 20, 4}, {30, 10, 15}, {60, 20, 0}}},
    {"ThickLineStyle",
     {{"=", {"00", "0000", "03"}}, {"L", {m2(10), m2(20), m2(30), m2(20)}}},
     {{20, 19, 15}, {20, 20, 15}, {20, 21, 15}, {20, 22, 0}}},
    {"XorWriteModeUndoesALine",
     {{"W", {"01"}}, {"L", {m2(0), m2(5), m2(20), m2(5)}}, {"L", {m2(0), m2(5), m2(20), m2(5)}}},
     {{10, 5, 0}}},
    {"GetImageThenPutImage",
     {{"S", {"01", "04"}}, {"B", {m2(0), m2(0), m2(9), m2(9)}},
      {"1C", {m2(0), m2(0), m2(9), m2(9), "0"}}, {"1P", {m2(50), m2(50), "00", "0"}}},
     {{50, 50, 4}, {59, 59, 4}, {60, 60, 0}, {49, 49, 0}}},
    {"ViewportPlacesAndClipsWhatFollows",
     {{"v", {m2(20), m2(10), m2(60), m2(80)}}, {"L", {m2(0), m2(50), m2(100), m2(50)}}},
     {{20, 60, 15}, {60, 60, 15}, {61, 60, 0}, {19, 60, 0}, {0, 50, 0}}},
    {"NoMoreTurnsTheRestIntoText",  // the line's record shows as text data, its text empty
     {{"#", {}}, {"L", {m2(0), m2(5), m2(20), m2(5)}}},
     {{10, 5, 0}}},
    {"UnknownCommandsDrawNothing",
     {{"??", {}, "Zfoo"}, {"1M", {}, "host"}, {">", {}}, {"X", {m2(5), m2(5)}}},
     {{5, 5, 0}}},
};

// All records are stored before the single redraw, so a setting such as S or c acts on those after
// it in the table. A probe that fails does not stop the others.
TEST_P(RedrawTest, ExecutorDraws) {
    addAll(GetParam().records);
    redraw();
    for (const Probe& p : GetParam().probes)
        EXPECT_EQ(pixel(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Executors, RedrawTest, ::testing::ValuesIn(kExecutorCases),
                         [](const auto& info) { return std::string(info.param.name); });

using RedrawEngineTest = testing_support::SceneTest;

TEST_F(RedrawEngineTest, LineStyleDotsHalfTheLine) {
    add("=", {"01", "0000", "01"});
    add("L", {m2(0), m2(0), m2(15), m2(0)});
    redraw();
    // The dotted pattern sets 8 of each 16 pixels, so a line of 16 pixels shows 8 wherever the
    // pattern starts.
    EXPECT_EQ(countColour(0, 0, 15, 0, 15), 8);
}

TEST_F(RedrawEngineTest, MoveSetsTheTextPosition) {
    add("@", {m2(10), m2(40)}, "A");
    add("m", {m2(100), m2(100)});
    add("T", {}, "B");
    redraw();
    // B is drawn at the Move's point, not where A ended (x 18).
    EXPECT_EQ(countColour(18, 40, 25, 47, 15), 0);
    EXPECT_GT(countColour(100, 100, 107, 107, 15), 0);
    // One character of the 8 x 8 font moves the position from 100 to 108 and leaves the row alone.
    EXPECT_EQ(render::renderState().textPos.x, 108);
    EXPECT_EQ(render::renderState().textPos.y, 100);
}

TEST_F(RedrawEngineTest, OnePaletteSetsOneRegister) {
    add("a", {"01", "04"});
    redraw();
    EXPECT_EQ(ega::paletteRegister(1), 4);
    EXPECT_EQ(ega::paletteRegister(2), 2);
}

TEST_F(RedrawEngineTest, SetPaletteSetsAllSixteen) {
    std::vector<std::string> values;
    // The values run down from 63 to 48, so no register is given its EGA default and each one
    // shows that it was set.
    for (int k = 0; k < 16; ++k) values.push_back(m2(63 - k));
    add("Q", values);
    redraw();
    for (int k = 0; k < 16; ++k) EXPECT_EQ(ega::paletteRegister(k), 63 - k) << k;
}

TEST_F(RedrawEngineTest, PixelBeforeAnyColourKeepsTheColourOfTheLastRedraw) {
    add("X", {m2(50), m2(50)});
    add("c", {"0E"});
    redraw();
    EXPECT_EQ(pixel(50, 50), 0);  // the start colour
    // The state outlives a redraw: X drew in 0 the first time, then c set 14, which X now finds
    // when the same scene is drawn again.
    redraw();
    EXPECT_EQ(pixel(50, 50), 14);
}

TEST_F(RedrawEngineTest, ButtonTakesItsWidthFromTheStyle) {
    // The style gives width 50, height 0 and face colour 4. The width replaces the record's right
    // side, 300, with 100 + 50, while height 0 leaves its bottom at 120.
    add("1B", {m2(50), "00", "02", "0000", "00", "0F", "00", "0F", "08", "04", "00", "00", "0F",
               "07", "000000"});
    add("1U", {m2(100), m2(100), m2(300), m2(120), "00", "0", "0"}, "<>X<>");
    redraw();
    EXPECT_EQ(pixel(149, 105), 4);
    EXPECT_EQ(pixel(150, 105), 0);  // x0 + 50 is the button's own edge, not its face
    EXPECT_EQ(pixel(200, 105), 0);
    EXPECT_EQ(pixel(110, 119), 4);  // the record's bottom stays
}

// Frame of the text window (1, 1)-(10, 5) in 8 x 8 cells: (2, 0)-(88, 48).
TEST_F(RedrawEngineTest, TextWindowFrameIsDrawnAfterTheRedraw) {
    // The fields are base 36, so 0A is column 10. The far sides lie one cell further on: (10 + 1)
    // * 8 = 88 and (5 + 1) * 8 = 48.
    add("w", {"01", "01", "0A", "05", "0", "0"});
    redraw();
    const render::TextWindow& window = render::textWindow();
    EXPECT_EQ(window.left, 2);
    EXPECT_EQ(window.top, 0);
    EXPECT_EQ(window.right, 88);
    EXPECT_EQ(window.bottom, 48);
    EXPECT_GT(countColour(2, 0, 88, 0, 1), 0);
    EXPECT_GT(countColour(2, 48, 88, 48, 1), 0);
    EXPECT_LT(countColour(2, 0, 88, 0, 1), 87);  // centre-line style: dashed
    EXPECT_EQ(countColour(3, 1, 87, 47, 1), 0);
}

TEST_F(RedrawEngineTest, TextWindowOfZeroCornersShowsNoFrame) {
    add("w", {"01", "01", "0A", "05", "0", "0"});
    // The second window replaces the first: with its corners at 0 it is switched off, so no pixel
    // of the frame's colour 1 may show.
    add("w", {"00", "00", "00", "00", "0", "0"});
    redraw();
    EXPECT_FALSE(render::textWindow().active);
    EXPECT_EQ(countColour(0, 0, 639, 349, 1), 0);
}

TEST_F(RedrawEngineTest, EmptySceneStillShowsAnActiveWindowFrame) {
    add("w", {"01", "01", "0A", "05", "0", "0"});
    redraw();
    // The window is kept in state outside the table, so it stays active when the table goes. The
    // table is closed before it is deleted.
    scene::closeTable();
    scene::deleteTable();
    ASSERT_TRUE(scene::createTable());
    ASSERT_TRUE(scene::openTable());
    redraw();
    // The defaults put the far corner back at column 79, row 42: (2, 0)-(640, 344).
    EXPECT_GT(countColour(2, 344, 639, 344, 1), 0);
    EXPECT_GT(countColour(2, 0, 2, 344, 1), 0);
    // The old window's bottom edge must be gone. The new left edge passes through column 2 as
    // well, so a gap in its dashes has to fall on row 48.
    EXPECT_EQ(countColour(2, 48, 88, 48, 1), 0);
}

TEST_F(RedrawEngineTest, EraseWindowClearsInsideAndRestoresTheViewport) {
    add("c", {"0F"});  // the erase puts this colour back after its black frame
    add("S", {"01", "02"});
    add("B", {m2(0), m2(0), m2(200), m2(100)});
    add("w", {"01", "01", "0A", "05", "0", "0"});
    add("e", {});
    // Row 60 lies below the window's bottom at 48, so the line would be shifted or clipped away if
    // e left the viewport on the window.
    add("L", {m2(0), m2(60), m2(10), m2(60)});
    redraw();
    EXPECT_EQ(countColour(3, 1, 87, 47, 2), 0);  // inside the box cleared
    EXPECT_EQ(pixel(150, 20), 2);                 // outside kept
    EXPECT_EQ(pixel(0, 60), 15);                  // full-screen coordinates again
    EXPECT_EQ(pixel(11, 60), 2);
}

TEST_F(RedrawEngineTest, ResetWindowsClearsTheScreenAndWidensTheWindow) {
    add("S", {"01", "02"});
    add("B", {m2(0), m2(0), m2(200), m2(100)});
    add("w", {"01", "01", "0A", "05", "0", "0"});
    add("*", {});
    add("g", {m2(3), m2(4)});
    // Odd values are put in beforehand, so the 639 and 349 expected below must come from the
    // redraw and not from the fixture's fresh state.
    render::renderState().viewport = {1, 2, 3, 4};
    redraw();
    const render::TextWindow& window = render::textWindow();
    EXPECT_EQ(window.firstColumn, 0);
    EXPECT_EQ(window.lastColumn, 80);
    EXPECT_EQ(window.lastRow, 25);
    EXPECT_EQ(window.cursorX, 3);
    EXPECT_EQ(render::renderState().viewport.x1, 639);
    EXPECT_EQ(render::renderState().viewport.y1, 349);
    // The screen was cleared: the bar is gone ...
    EXPECT_EQ(countColour(0, 0, 639, 349, 2), 0);
    // ... and the window, still active, shows the frame of its new size.
    EXPECT_GT(countColour(2, 208, 600, 208, 1), 0);
}

TEST_F(RedrawEngineTest, SingleSteppingRunsOnAfterF10) {
    for (int k = 0; k < 5; ++k) add("X", {m2(10 + k), m2(10)});
    // Keys left by an earlier test would be taken as steps and shift the count of records.
    bios::clearKeyboardBuffer();
    bios::pushKey(0x1E61);  // a: record 1
    bios::pushKey(0x3920);  // space: record 2
    bios::pushKey(0x4400);  // F10: record 3 and all the rest
    bios::pushKey(0x011B);  // left for whoever reads next
    render::renderState().drawColour = 9;
    // -1 steps through the scene by key, where the fixture's redraw passes 0 to draw it in one go.
    // No record sets a colour, so the dots take the 9 put into the state.
    render::redrawScene(-1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(pixel(10 + k, 10), 9) << k;
    // bioskey(1) looks at the next key without taking it: three keys were enough for five records,
    // so the fourth is still there.
    EXPECT_EQ(bios::bioskey(1), 0x011B);
}

TEST_F(RedrawEngineTest, UnusableValuesAreIgnoredAndTheRedrawGoesOn) {
    add("=", {"03", "0000", "01"});  // dashed
    add("=", {"00", "0000", "00"});  // thickness 0: the BGI keeps the dashes
    add("Y", {"0C", "00", "01"});    // no font 12
    add("L", {m2(0), m2(5), m2(15), m2(5)});
    redraw();
    // The line has 16 pixels; some but not all of them set means that it was drawn after the
    // unusable values and still has its dashes.
    EXPECT_GT(countColour(0, 5, 15, 5, 15), 0);
    EXPECT_LT(countColour(0, 5, 15, 5, 15), 16);
}

TEST_F(RedrawEngineTest, GraphicsErrorEndsTheProgramNamingTheRecord) {
    add("L", {m2(0), m2(0), m2(5), m2(5)});
    const std::string table = scene::tableFilePath();
    // The call ends its process, so EXPECT_EXIT runs it in a child. The anchored pattern must
    // match all that the child writes to stderr; the table is then checked here for its one
    // record.
    EXPECT_EXIT(render::endWithGraphicsError("Out of memory in flood fill", 7),
                ::testing::ExitedWithCode(1),
                "^ Graphics System Error: Out of memory in flood fill \\(record 7\\)\n$");
    EXPECT_TRUE(std::filesystem::exists(table));
    ASSERT_TRUE(scene::openTable());
    EXPECT_EQ(scene::recordCount(), 1);
}

}  // namespace
