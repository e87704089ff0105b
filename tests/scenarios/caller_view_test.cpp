// What callers see: fixture scenes rendered as a terminal shows them (--render)
// and as the editor shows them (--render --editor-view, and F10 in the editor).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenarios/editor_scenario.h"

namespace {

using testing_support::IndexedPng;

class CallerView : public EditorScenario {
protected:
    // The fixture copied into the folder as SCENE.RIP and rendered; the picture.
    IndexedPng render(const std::string& fixture, bool editorView = false) {
        std::filesystem::copy_file(kScenarios + fixture, folder_.file("SCENE.RIP"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> args = {QUORVA_BINARY, "--render"};
        if (editorView) args.push_back("--editor-view");
        args.insert(args.end(), {folder_.file("SCENE.RIP"), folder_.file("out.png")});
        const testing_support::ProgramResult r = testing_support::runProgram(folder_.path(), args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return testing_support::readIndexedPng(folder_.file("out.png"));
    }

    // How many pixels of the rectangle hold the colour.
    static int count(const IndexedPng& png, int colour, int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += png.at(x, y) == colour;
        return n;
    }
};

struct Pixel {
    int x, y, colour;
};

void expectPixels(const IndexedPng& png, const std::vector<Pixel>& pixels) {
    ASSERT_TRUE(png.ok());
    for (const Pixel& p : pixels) EXPECT_EQ(png.at(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
}

constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kBrown = 6, kLightGrey = 7, kLightRed = 12,
              kYellow = 14, kWhite = 15;

TEST_F(CallerView, ViewportPlacesClipsAndKeepsTheFillInside) {
    // Viewport (100,50)-(299,149) over a green screen, erased, a yellow line along
    // its top and one down through it, a blue fill from inside, "Hi" at (5,20)
    // and "AB" where it does not fit.
    const IndexedPng png = render("caller_viewport.rip");
    expectPixels(png, {{99, 100, kGreen},   {100, 100, kBlue},  {299, 149, kBlue},   {300, 149, kGreen},
                       {299, 150, kGreen},  {100, 49, kGreen},  {100, 50, kYellow},  {299, 50, kYellow},
                       {300, 50, kGreen},   {250, 60, kYellow}, {250, 149, kYellow}, {250, 150, kGreen},
                       {105, 70, kYellow},  {107, 70, kBlue}});
    EXPECT_EQ(count(png, kYellow, 295, 80, 299, 87), 0);  // an 8 x 8 character that does not fit is left out
    EXPECT_EQ(count(png, kBlue, 0, 0, 639, 49), 0);        // the fill stayed inside
}

TEST_F(CallerView, MoveSetsWhereTextWrites) {
    // Text XY "A" at (10,10), Move (100,100), Text "B", Text "C", Text XY "D" at
    // (200,200), Text "E".
    const IndexedPng png = render("caller_move_text.rip");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(count(png, kWhite, 100, 100, 107, 107), 0);  // B at the Move's point
    EXPECT_GT(count(png, kWhite, 108, 100, 115, 107), 0);  // C where B ended
    EXPECT_EQ(count(png, kWhite, 18, 10, 40, 17), 0);      // nothing where A ended
    EXPECT_GT(count(png, kWhite, 208, 200, 215, 207), 0);  // E where D ended
}

TEST_F(CallerView, ResetWindowsClearsTheScreenAndTheViewport) {
    // A green screen, a viewport and a line in it, Reset Windows, then a line
    // across the whole screen at y = 338.
    const IndexedPng png = render("caller_reset_windows.rip");
    expectPixels(png, {{10, 10, kBlack}, {150, 100, kBlack}, {100, 50, kBlack}, {0, 338, kYellow},
                       {639, 338, kYellow}, {320, 339, kBlack}});
}

TEST_F(CallerView, ImagesKeptBelowTheScreenComeBack) {
    // A yellow bar (10,10)-(41,25) captured and put at (10,380), below the
    // screen; Reset Windows; the image taken back from there and put at (100,100).
    const IndexedPng png = render("caller_below_screen.rip");
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(count(png, kYellow, 100, 100, 131, 115), 32 * 16);
    EXPECT_EQ(count(png, kYellow, 0, 0, 639, 349), 32 * 16) << "only the image taken back shows";
}

TEST_F(CallerView, AuthoringMarksOnlyInTheEditorView) {
    // A text window from cell (2,2) to (40,10) (frame (10,8)-(328,88)) and a
    // Mouse Area button (100,200)-(200,240) with no bevel: its face and the
    // marker's top edge lie one pixel in, on row 201.
    const IndexedPng caller = render("caller_marks.rip");
    ASSERT_TRUE(caller.ok());
    EXPECT_EQ(count(caller, kBlue, 10, 8, 328, 8), 0);
    EXPECT_EQ(count(caller, kRed, 100, 201, 200, 201), 0);
    EXPECT_EQ(caller.at(110, 230), kLightGrey);  // the button's face is drawn all the same

    const IndexedPng editor = render("caller_marks.rip", true);
    ASSERT_TRUE(editor.ok());
    EXPECT_GT(count(editor, kBlue, 10, 8, 328, 8), 100);
    EXPECT_GT(count(editor, kRed, 100, 201, 200, 201), 50);
    EXPECT_EQ(editor.at(110, 230), kLightGrey);
}

TEST_F(CallerView, TextLinesActOnAnsiSequencesAndFormFeeds) {
    // See caller_ansi.rip: characters step 7 pixels across and 8 down.
    const IndexedPng png = render("caller_ansi.rip");
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(count(png, kLightGrey, 14, 0, 639, 7), 0);                 // the form feed took XXXX away
    EXPECT_GT(count(png, kLightRed, 0, 0, 6, 7), 0);                     // ESC[1;31m: bright red A
    EXPECT_GT(count(png, kLightGrey, 7, 0, 13, 7), 0);                   // ESC[0m: light grey B
    EXPECT_GT(count(png, kLightGrey, 28, 16, 34, 23), 0);                // ESC[3;5H: C at row 3, column 5
    EXPECT_GT(count(png, kLightGrey, 0, 32, 6, 39), 0);                  // ESC[5;1H: E
    EXPECT_GT(count(png, kLightGrey, 35, 16, 41, 23), 0);                // ESC[u: F over D
    EXPECT_GT(count(png, kLightGrey, 42, 16, 48, 23), 0);                // unknown ESC[99z dropped: G
    EXPECT_GT(count(png, kLightGrey, 49, 16, 55, 23), 0);                // BEL and ^A draw nothing: H
    EXPECT_GT(count(png, kLightGrey, 56, 16, 62, 23), 0);                // music dropped: I
    EXPECT_EQ(count(png, kLightGrey, 63, 16, 639, 23), 0);
    EXPECT_GT(count(png, kLightGrey, 0, 48, 6, 55), 0);                  // the first J stays
    EXPECT_EQ(count(png, kLightGrey, 7, 48, 639, 55), 0);                // ESC[K erased the rest
    EXPECT_GT(count(png, kBrown, 0, 64, 6, 71), 0);                      // ESC[33m: K in brown
}

TEST_F(CallerView, Vertical8x8TextStandsLeftOfItsX) {
    // Vertical text "AB" at (100,100): its box spans x 92..99, y 100..115.
    const IndexedPng png = render("caller_vertical_text.rip");
    ASSERT_TRUE(png.ok());
    EXPECT_GT(count(png, kWhite, 92, 100, 99, 115), 20);
    EXPECT_EQ(count(png, kWhite, 100, 90, 120, 130), 0);
}

// In the editor, F10 shows what --render --editor-view writes.
TEST_F(CallerView, EditorRedrawEqualsTheEditorView) {
    for (const char* fixture : {"caller_viewport.rip", "caller_move_text.rip", "caller_reset_windows.rip",
                                "caller_marks.rip", "caller_ansi.rip", "caller_vertical_text.rip"}) {
        SCOPED_TRACE(fixture);
        const IndexedPng expected = render(fixture, true);
        const ProgramResult r = replay("f10_redraw.events", {"SCENE.RIP"});
        ASSERT_EQ(r.exitCode, 3) << r.err;
        const IndexedPng redrawn = shot("redrawn.png");
        ASSERT_TRUE(redrawn.ok() && expected.ok());
        EXPECT_TRUE(redrawn.pixels == expected.pixels);
    }
}

TEST_F(CallerView, LineToolStoresPointsRelativeToTheViewport) {
    std::filesystem::copy_file(kScenarios + "caller_viewport.rip", folder_.file("SCENE.RIP"));
    const ProgramResult r = replay("viewport_line.events", {"SCENE.RIP"});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    // Clicked at (150,100) and (250,120): (50,50) and (150,70) in the viewport.
    const std::vector<std::string> commands = storedCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), "L 1E 1E 46 1Y");
    expectSameShots("drawn.png", "redrawn.png");
    const IndexedPng redrawn = shot("redrawn.png");
    ASSERT_TRUE(redrawn.ok());
    EXPECT_EQ(redrawn.at(150, 100), kYellow);
    EXPECT_EQ(redrawn.at(250, 120), kYellow);
}

}  // namespace
