// The lister and the file picker driven by the wheel and the keys, and the
// picker's previews, in the real editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scenarios/editor_scenario.h"
#include "scene/meganum.h"
#include "support/corpus.h"
#include "support/temp_folder.h"
#include "toolkit/file_preview.h"

namespace {

std::string meganum(int n) { return scene::encodeMega2(static_cast<int16_t>(n)); }

// The first two lines of a `status` file: the title and the strip's first row.
std::vector<std::string> titleAndActivity(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines(2);
    std::getline(in, lines[0]);
    std::getline(in, lines[1]);
    return lines;
}

// A scene of 30 lines, line n starting at x = n (a two-digit MegaNum).
std::string thirtyLines() {
    std::string scene = "!";
    for (int n = 1; n <= 30; ++n) scene += "|L" + meganum(n) + "00" + meganum(n) + "0A";
    return scene + "\r\n";
}

TEST_F(EditorScenario, ListerScrollsAndChoosesWithTheWheelAndTheKeys) {
    folder_.write("LONG.RIP", thirtyLines());
    const ProgramResult r = replay("lister_keys.events", {"LONG.RIP"});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    // Record 17 highlighted: its line (the fifth shown, from record 13) has a white face.
    const testing_support::IndexedPng list = shot("highlight.png");
    ASSERT_TRUE(list.ok());
    auto face = [&list](int line) { return list.at(500, (6 + 2 * line) * 8 - 1); };
    EXPECT_EQ(face(4), 15);
    for (int line : {0, 3, 5, 9}) EXPECT_EQ(face(line), 7) << line;
    // Records 17, 30 and 1 deleted, in that order; the rest kept in order.
    std::vector<std::string> starts;
    for (const scene::CommandRecord& record : storedRecords()) starts.push_back(record.parm[1].substr(0, 2));
    std::vector<std::string> expected;
    for (int n = 2; n <= 29; ++n)
        if (n != 17) expected.push_back(meganum(n));
    EXPECT_EQ(starts, expected);
    EXPECT_EQ(titleAndActivity(folder_.file("closed.txt"))[1].substr(0, 5), "Ready");
}

// The picker's preview box, inside the groove right of the list.
constexpr int kBoxLeft = 403, kBoxTop = 46, kBoxRight = 589, kBoxBottom = 200;

// The thumbnail stands centred in the box, framed in black.
void expectPreview(const testing_support::IndexedPng& png, const toolkit::Thumbnail& t) {
    const int left = (kBoxLeft + kBoxRight + 1 - t.width) / 2, top = (kBoxTop + kBoxBottom + 1 - t.height) / 2;
    EXPECT_EQ(png.at(left - 1, top - 1), 0);
    EXPECT_EQ(png.at(left + t.width, top + t.height), 0);
    int differing = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) differing += png.at(left + x, top + y) != t.pixels[size_t(y * t.width + x)];
    EXPECT_EQ(differing, 0);
}

void expectEmptyBox(const testing_support::IndexedPng& png) {
    int grey = 0;
    for (int y = kBoxTop; y <= kBoxBottom; ++y)
        for (int x = kBoxLeft; x <= kBoxRight; ++x) grey += png.at(x, y) == 7;
    EXPECT_EQ(grey, (kBoxRight - kBoxLeft + 1) * (kBoxBottom - kBoxTop + 1));
}

TEST_F(EditorScenario, PickerMovesWithTheKeysAndTheWheelAndPreviewsScenesAndIcons) {
    const std::string corpus = testing_support::corpusFolder();
    if (!std::filesystem::exists(corpus + "/rip/JE-SURVI.RIP")) GTEST_SKIP() << "no corpus";
    std::filesystem::copy_file(corpus + "/rip/JE-SURVI.RIP", folder_.file("JE-SURVI.RIP"));
    std::filesystem::copy_file(corpus + "/icn/CHESS.ICN", folder_.file("CHESS.ICN"));
    const std::string icon = testing_support::readBytes(folder_.file("CHESS.ICN"));
    folder_.write("CUT.ICN", icon.substr(0, icon.size() / 2));
    folder_.write("BROKEN.RIP", "");
    std::filesystem::resize_file(folder_.file("BROKEN.RIP"), 2 * 1024 * 1024);
    for (int n = 1; n <= 12; ++n) {
        const std::string name = std::string("A") + (n < 10 ? "0" : "") + std::to_string(n) + ".RIP";
        folder_.write(name, "!|c0" + std::string(1, "0123456789ABCDEF"[n]) + "\r\n");
    }
    const ProgramResult r = replay("picker_keys.events", {"BOXES.RIP"});
    ASSERT_EQ(r.exitCode, 3) << r.err;

    // The scene as --render draws it, shrunk to a quarter.
    const ProgramResult rendered = testing_support::runProgram(
        folder_.path(), {QUORVA_BINARY, "--render", "JE-SURVI.RIP", folder_.file("je.png")});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
    const testing_support::IndexedPng full = testing_support::readIndexedPng(folder_.file("je.png"));
    ASSERT_TRUE(full.ok());
    const toolkit::Thumbnail scene = toolkit::shrinkToFit(full.pixels.data(), 640, 350, 176, 144);
    EXPECT_EQ(scene.width, 160);
    expectPreview(shot("scene-preview.png"), scene);

    expectEmptyBox(shot("broken-preview.png"));
    const std::optional<toolkit::Thumbnail> chess = toolkit::iconThumbnail(folder_.file("CHESS.ICN"), 176, 144);
    ASSERT_TRUE(chess);
    expectPreview(shot("icon-preview.png"), *chess);
    expectEmptyBox(shot("cut-preview.png"));

    const std::string title = titleAndActivity(folder_.file("loaded.txt"))[0];
    EXPECT_TRUE(title.starts_with("Quorva - ") && title.ends_with("/A07.RIP")) << title;
    EXPECT_EQ(titleAndActivity(folder_.file("closed.txt"))[1].substr(0, 5), "Ready");
}

}  // namespace
