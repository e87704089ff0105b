/*
 * Runs argument lists through parseCommandLine and checks the verdict, the mode and the number of
 * file names that come back. A table holds accepted and refused combinations, and a second test
 * reads option values that the table does not look at. Each parse fills a fresh CommandLine, so no
 * result can lean on an earlier one.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    std::vector<std::string> args;
    bool ok;
    app::Mode mode;
    // Counts what is left once options and their values are taken out: "--replay ev.txt --shot
    // o.png a.rip" gives 1. For a refused case neither this nor mode is compared.
    size_t files;
};

TEST(CommandLine, ParsesModesAndRejectsUsageErrors) {
    const ParseCase cases[] = {
        {{}, true, app::Mode::Editor, 0},
        {{"demo.rip"}, true, app::Mode::Editor, 1},
        {{"a.rip", "b.rip"}, false, app::Mode::Editor, 0},
        {{"--render", "a.rip", "a.png"}, true, app::Mode::Render, 2},
        {{"--render", "a.rip"}, false, app::Mode::Render, 0},
        {{"--list", "a.rip"}, true, app::Mode::List, 1},
        {{"--convert", "a.rip", "b.rip"}, true, app::Mode::Convert, 2},
        {{"--table", "a.rip", "dir"}, true, app::Mode::Table, 2},
        {{"--replay", "ev.txt", "--shot", "o.png", "a.rip"}, true, app::Mode::Replay, 1},
        {{"--replay"}, false, app::Mode::Replay, 0},
        {{"--record", "ev.txt"}, true, app::Mode::Record, 0},
        {{"--shot", "o.png"}, false, app::Mode::Editor, 0},
        {{"--list", "a", "--render", "b", "c"}, false, app::Mode::List, 0},
        {{"--bogus"}, false, app::Mode::Editor, 0},
        {{"--scale", "3", "--square-pixels", "x.rip"}, true, app::Mode::Editor, 1},
        {{"--scale", "zero"}, false, app::Mode::Editor, 0},
        {{"--version"}, true, app::Mode::Version, 0},
        {{"--fonts"}, true, app::Mode::Fonts, 0},
        {{"--fonts", "a.rip"}, false, app::Mode::Fonts, 0},
        {{"--font-path", "fonts", "--render", "a.rip", "a.png"}, true, app::Mode::Render, 2},
        {{"--font-path"}, false, app::Mode::Editor, 0},
    };
    for (const ParseCase& c : cases) {
        app::CommandLine cl;
        std::string error;
        bool ok = app::parseCommandLine(c.args, &cl, &error);
        std::string joined;
        for (auto& a : c.args) joined += a + " ";
        // A wrong verdict ends the whole test, while a wrong field below lets the remaining cases
        // run.
        ASSERT_EQ(ok, c.ok) << joined << error;
        if (!ok) {
            EXPECT_FALSE(error.empty()) << joined;
            continue;
        }
        EXPECT_EQ(cl.mode, c.mode) << joined;
        EXPECT_EQ(cl.files.size(), c.files) << joined;
    }
}

TEST(CommandLine, ScaleAndShotAreKept) {
    app::CommandLine cl;
    std::string error;
    // --shot is accepted here because --replay is present; the table above has it refused on its
    // own.
    ASSERT_TRUE(app::parseCommandLine({"--replay", "e", "--shot", "s.png", "--scale", "3"}, &cl, &error));
    EXPECT_EQ(cl.scale, 3);
    EXPECT_EQ(cl.shotPath, "s.png");
    EXPECT_EQ(cl.eventsPath, "e");
}

}  // namespace
