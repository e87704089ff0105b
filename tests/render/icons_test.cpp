// Finding icon files (current folder, the ICONPATH folder, ".ICN"), and the Load
// Icon command with the clipboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/bgi/graphics.h"
#include "render/icons.h"
#include "scene/scene_table.h"
#include "support/scene_on_screen.h"

namespace {

// Picks which of the two finders a case calls. They differ in where they append .ICN to a bare
// name: Load Icon in the icon folder alone, a button in the current folder too.
enum class Lookup { LoadIcon, Button };

struct LookupCase {
    const char* name;
    Lookup lookup;
    const char* iconName;
    std::vector<const char*> files;  // each holds its own path as content
    const char* config;              // QUORVA.DAT, or nullptr for none
    const char* expected;            // the file found, or nullptr
};

// Where a case lays out two files, the content read back tells which was opened. iconsSTAR.ICN is
// the name that folder and icon would give if joined without a separator.
const std::vector<LookupCase> kCases = {
    {"AsGivenInTheCurrentFolder", Lookup::LoadIcon, "STAR.ICN", {"STAR.ICN"}, nullptr, "STAR.ICN"},
    {"LettersMatchWithoutCase", Lookup::LoadIcon, "STAR.ICN", {"star.icn"}, nullptr, "star.icn"},
    {"InTheIconFolder", Lookup::LoadIcon, "STAR.ICN", {"icons/STAR.ICN"}, "ICONPATH icons\n",
     "icons/STAR.ICN"},
    {"LoadIconAppendsIcnOnlyInTheFolder", Lookup::LoadIcon, "STAR", {"icons/STAR.ICN"},
     "ICONPATH icons\n", "icons/STAR.ICN"},
    {"LoadIconDoesNotAppendIcnInTheCurrentFolder", Lookup::LoadIcon, "STAR", {"STAR.ICN"},
     "ICONPATH icons\n", nullptr},
    {"ButtonAppendsIcnInTheCurrentFolder", Lookup::Button, "STAR", {"STAR.ICN"}, nullptr,
     "STAR.ICN"},
    {"ButtonAppendsIcnInTheFolder", Lookup::Button, "STAR", {"icons/STAR.ICN"}, "ICONPATH icons\n",
     "icons/STAR.ICN"},
    {"CommentedIconPathIsNoFolder", Lookup::LoadIcon, "STAR.ICN", {"icons/STAR.ICN"},
     "'ICONPATH icons\n", nullptr},
    {"LaterLineAfterAComment", Lookup::LoadIcon, "STAR.ICN", {"icons/STAR.ICN"},
     "'ICONPATH old\nICONPATH icons\n", "icons/STAR.ICN"},
    {"OnlyTheFirstIconPathCounts", Lookup::LoadIcon, "STAR.ICN", {"two/STAR.ICN"},
     "ICONPATH one\nICONPATH two\n", nullptr},
    // A value that ends the file without a line end names the same folder as
    // one with it, rather than being glued to the icon name.
    {"ValueWithoutLineEndNamesTheSameFolder", Lookup::LoadIcon, "STAR.ICN",
     {"iconsSTAR.ICN", "icons/STAR.ICN"}, "ICONPATH icons", "icons/STAR.ICN"},
    {"DosStyleFolderInAnyLetterCase", Lookup::Button, "STAR", {"art/icons/STAR.ICN"},
     "ICONPATH ART\\ICONS\n", "art/icons/STAR.ICN"},
    {"NoConfigurationNoFolder", Lookup::LoadIcon, "STAR.ICN", {"icons/STAR.ICN"}, nullptr, nullptr},
    {"FolderPartIsRefused", Lookup::LoadIcon, "icons/STAR.ICN", {"icons/STAR.ICN"}, nullptr,
     nullptr},
    {"BackslashFolderPartIsRefused", Lookup::Button, "icons\\STAR", {"icons/STAR.ICN"}, nullptr,
     nullptr},
    {"ParentFolderIsRefused", Lookup::Button, "..STAR", {"..STAR.ICN"}, nullptr, nullptr},
    {"TrailingBlanksAreIgnored", Lookup::LoadIcon, "STAR.ICN    ", {"icons/STAR.ICN"}, "ICONPATH icons\n",
     "icons/STAR.ICN"},
};

class IconLookupTest : public ::testing::TestWithParam<LookupCase> {
protected:
    testing_support::CurrentTempFolder folder_;
};

TEST_P(IconLookupTest, FindsTheRightFile) {
    const LookupCase& c = GetParam();
    for (const char* file : c.files) {
        // A bare file name has an empty parent path, which names no folder to create, so the
        // current folder stands in for it.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path().empty()
                                                ? "."
                                                : std::filesystem::path(file).parent_path());
        // Each file holds its own path, so its content tells which file was found, whatever
        // spelling of the path the finder returns.
        folder_.write(file, file);
    }
    if (c.config) folder_.write("QUORVA.DAT", c.config);
    const std::optional<std::string> found = c.lookup == Lookup::LoadIcon
                                                 ? render::findLoadIconFile(c.iconName)
                                                 : render::findButtonIconFile(c.iconName);
    if (!c.expected) {
        // The message is evaluated only when the expectation fails, which is just when there is a
        // value to dereference.
        EXPECT_FALSE(found.has_value()) << *found;
        return;
    }
    ASSERT_TRUE(found.has_value());
    std::ifstream in(*found);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Icons, IconLookupTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LoadIconTest = testing_support::SceneTest;
using testing_support::m2;

// The icon has 4 by 3 pixels, 12 in all. The flag 1 in its record also puts it on the clipboard,
// from which 1P pastes it at (100, 200). A count of 24 on the whole screen shows that nothing else
// was drawn in that colour.
TEST_F(LoadIconTest, IconThroughTheClipboardShowsTwice) {
    folder_.write("DOT.ICN", testing_support::solidIcon(4, 3, bgi::MAGENTA));
    add("1I", {m2(10), m2(20), "00", "1", "00"}, "DOT.ICN");
    add("1P", {m2(100), m2(200), "00", "0"});
    redraw();
    EXPECT_EQ(countColour(10, 20, 13, 22, bgi::MAGENTA), 12);
    EXPECT_EQ(countColour(100, 200, 103, 202, bgi::MAGENTA), 12);
    EXPECT_EQ(countColour(0, 0, 639, 349, bgi::MAGENTA), 24);
}

TEST_F(LoadIconTest, IconWithoutClipboardFlagLeavesTheClipboard) {
    folder_.write("DOT.ICN", testing_support::solidIcon(4, 3, bgi::MAGENTA));
    add("S", {"01", "02"});
    add("B", {m2(0), m2(0), m2(1), m2(1)});
    // Takes the 2 by 2 green bar to the clipboard, both corners included. The icon that follows
    // has its clipboard flag 0, so 1P must still paste these 4 green pixels.
    add("1C", {m2(0), m2(0), m2(1), m2(1), "0"});
    add("1I", {m2(10), m2(20), "00", "0", "00"}, "DOT.ICN");
    add("1P", {m2(100), m2(200), "00", "0"});
    redraw();
    EXPECT_EQ(countColour(100, 200, 101, 201, bgi::GREEN), 4);
}

TEST_F(LoadIconTest, IconPutModesCombineWithTheScreen) {
    folder_.write("DOT.ICN", testing_support::solidIcon(4, 3, bgi::MAGENTA));
    add("S", {"01", "0A"});  // light green 1010 under the icon 0101
    add("B", {m2(10), m2(20), m2(13), m2(22)});
    add("1I", {m2(10), m2(20), "02", "0", "00"}, "DOT.ICN");  // OR
    redraw();
    // 1010 and 0101 share no bit and together give 1111, which is white (15); a plain copy would
    // leave magenta (5).
    EXPECT_EQ(countColour(10, 20, 13, 22, bgi::WHITE), 12);
}

TEST_F(LoadIconTest, MissingIconDrawsTheNotFoundBox) {
    bgi::setcolor(bgi::WHITE);
    add("1I", {m2(10), m2(20), "00", "1", "00"}, "GONE.ICN");
    redraw();
    // "Icon: GONE.ICN not found" is 24 characters: the box ends at 10 + 196.
    EXPECT_EQ(pixel(10, 20), 15);
    // 24 characters of 8 pixels make 192, and the box adds 4, so its right edge is at 206 and
    // column 207 stays black.
    EXPECT_EQ(pixel(206, 31), 15);
    EXPECT_EQ(pixel(207, 31), 0);
    EXPECT_GT(countColour(12, 22, 200, 29, 15), 20);
}

// An icon whose length does not agree with its extent words is drawn as not
// found: neither part of a picture nor bytes read past the picture.
TEST_F(LoadIconTest, OnlyAWholeIconIsDrawn) {
    const std::string whole = testing_support::solidIcon(4, 3, bgi::MAGENTA);  // 4 + 12 + 2 bytes
    struct Case {
        const char* name;
        std::string bytes;
        bool drawn;
    };
    // The sizes are 18, 16, 15, 4 and 20 bytes. The extent words ask for 4 + 12 bytes, so 16 is
    // the least that holds the picture, and just the trailing word may follow it.
    const Case cases[] = {
        {"with the trailing word", whole, true},
        {"without the trailing word", whole.substr(0, 16), true},
        {"truncated", whole.substr(0, 15), false},
        {"header only", whole.substr(0, 4), false},
        {"longer than its extent", whole + "ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder_.write("DOT.ICN", c.bytes);
        add("1I", {m2(10), m2(20), "00", "0", "00"}, "DOT.ICN");
        redraw();
        EXPECT_EQ(countColour(10, 20, 13, 22, bgi::MAGENTA), c.drawn ? 12 : 0);
        // This message has 23 characters, so the box ends at 10 + 23 * 8 + 4 = 198; that corner is
        // white only when the box was drawn.
        EXPECT_EQ(pixel(198, 31), c.drawn ? 0 : 15) << "the not-found box";  // "Icon: DOT.ICN not found"
        // Each case is meant to draw from a table of its own, so the table is closed, created and
        // opened again before the next icon is added.
        scene::closeTable();
        ASSERT_TRUE(scene::createTable() && scene::openTable());
    }
}

}  // namespace
