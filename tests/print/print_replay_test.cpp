// The real editor, headless: Ctrl-O prints the scene to the PRINTER file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "print/print_screen.h"
#include "support/indexed_png.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

using testing_support::IndexedPng;
using testing_support::readIndexedPng;

// Runs the program in a folder of its own with a recorded event script, then reads back the
// screenshots and the printer file the run left there. The expected page is built from the
// screenshot taken before printing, so a marker that got into the print would show as a
// difference.
TEST(PrintReplay, CtrlOPrintsTheSceneAndPutsTheScreenBack) {
    testing_support::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    std::filesystem::copy_file(std::string(QUORVA_SOURCE_DIR) + "/tests/scenarios/boxes.rip",
                               folder.file("BOXES.RIP"));
    folder.write("QUORVA.DAT", "' print to a file\nPRINTER out.prn\n");
    testing_support::ProgramResult r = testing_support::runProgram(
        folder.path(), {QUORVA_BINARY, "--replay", std::string(QUORVA_SOURCE_DIR) + "/tests/print/print_screen.events",
                        "BOXES.RIP"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const IndexedPng before = readIndexedPng(folder.file("before.png"));
    const IndexedPng marker = readIndexedPng(folder.file("marker.png"));
    const IndexedPng after = readIndexedPng(folder.file("after.png"));
    ASSERT_TRUE(before.ok() && marker.ok() && after.ok());
    EXPECT_EQ(after.pixels, before.pixels);

    std::string expected = print::pageStart();
    // x is the rightmost column of a band 8 pixels wide: 639, 631 and so on down to 7, which makes
    // 80 bands.
    for (int x = 639; x >= 7; x -= 8) expected += print::bandLine(before.pixels.data(), x);
    expected += '\f';
    const std::string printed = testing_support::readBytes(folder.file("out.prn"));
    EXPECT_EQ(printed.size(), expected.size());
    EXPECT_TRUE(printed == expected) << "out.prn is not the scene's page";

    // The marker: a light grey bar down the whole screen with a black frame inside.
    int left = -1;
    // The bar is found on the bottom row as the first column that is light grey now and was not
    // before, so grey parts of the scene are not mistaken for it.
    for (int x = 0; x < 640 && left < 0; ++x)
        if (marker.at(x, 349) == 7 && before.at(x, 349) != 7) left = x;
    ASSERT_GE(left, 0) << "no band marker";
    for (int y = 0; y < 350; ++y) EXPECT_EQ(marker.at(left, y), 7) << "row " << y;
    EXPECT_EQ(marker.at(left + 2, 200), 0);
}

}  // namespace
