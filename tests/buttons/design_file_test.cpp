// Button design files: the 28 bytes of a style, the files refused on loading,
// and the write through a temporary file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "buttons/design_file.h"
#include "support/temp_folder.h"

namespace {

using render::ButtonStyle;

// Checks the conversion between a ButtonStyle and its 28 bytes in both directions, and then the
// write of a design to disk. The known style feeds the first two tests: its width has two
// different bytes, which shows their order, and its flags have a bit above the sixteenth, which
// the file has no room for. The refusal test changes one word of a default design at a time.
const ButtonStyle kKnown{.width = 0x0102, .height = 300, .orientation = 3, .flags = 0x18304, .bevelSize = 99,
                         .foreground = 15, .background = 1, .bright = 14, .dark = 8, .surface = 7, .group = 12,
                         .flags2 = 0x1F, .keyColour = 4, .cornerColour = 0};

TEST(DesignFile, HoldsTheFourteenFieldsLowByteFirst) {
    // Height 300 is 0x012C and so gives 2C 01. Flags 0x18304 lose their top bit and give 04 83.
    const unsigned char expected[] = {0x02, 0x01, 0x2C, 0x01, 3, 0, 0x04, 0x83, 99, 0, 15, 0, 1, 0, 14, 0,
                                      8,    0,    7,    0,    12, 0, 0x1F, 0,   4,  0, 0,  0};
    EXPECT_EQ(buttons::designBytes(kKnown), std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST(DesignFile, ReadsBackEveryFieldWithFlagsCutToSixteenBits) {
    const std::optional<ButtonStyle> loaded = buttons::styleFromDesign(buttons::designBytes(kKnown));
    ASSERT_TRUE(loaded);
    ButtonStyle expected = kKnown;
    // Bit 15 of the stored word is set, so flags must be read as unsigned; a sign extended into
    // the upper bits would not equal 0x8304.
    expected.flags = 0x8304;
    EXPECT_EQ(*loaded, expected);
    // Bytes past the design are not read.
    EXPECT_TRUE(buttons::styleFromDesign(buttons::designBytes(kKnown) + "more"));
}

TEST(DesignFile, RefusesAShortFileAndValuesOutsideTheirFields) {
    struct Refused {
        const char* what;
        size_t offset;  // where the word is put; past the end: the file is cut there
        uint16_t word;
    };
    // Bevel 99 and colour 15 load in the test above, so 100 and 16 are the first values refused.
    // Height 1296 is 36 * 36, one more than two base-36 digits can hold. As signed words 0xFFFF is
    // -1 and 0x8000 is -32768.
    const Refused cases[] = {
        {"27 bytes", 27, 0},          {"empty", 0, 0},           {"orientation 5", 4, 5},
        {"bevel 100", 8, 100},        {"foreground 16", 10, 16}, {"background 16", 12, 16},
        {"bright 16", 14, 16},        {"dark 16", 16, 16},       {"surface 16", 18, 16},
        {"key colour 16", 24, 16},    {"corners 16", 26, 16},    {"negative width", 0, 0xFFFF},
        {"height past two digits", 2, 1296}, {"negative group", 20, 0x8000},
    };
    for (const Refused& c : cases) {
        std::string bytes = buttons::designBytes(ButtonStyle{});
        // A word of 0 marks a case that cuts the file, so the table cannot express a zero put into
        // a field.
        if (c.word == 0) {
            bytes.resize(c.offset);
        } else {
            bytes[c.offset] = static_cast<char>(c.word & 0xFF);
            bytes[c.offset + 1] = static_cast<char>(c.word >> 8);
        }
        EXPECT_FALSE(buttons::styleFromDesign(bytes)) << c.what;
    }
}

TEST(DesignFile, WriteReplacesTheTargetAndLeavesNoTemporaryFile) {
    testing_support::TempFolder folder;
    // The old text is longer than the new, so a write over it that did not shorten the file would
    // leave a tail.
    folder.write("OLD.BUT", "old contents that are longer");
    std::string failure;
    ASSERT_TRUE(buttons::writeDesignFile(folder.file("OLD.BUT"), "new", &failure)) << failure;
    EXPECT_EQ(testing_support::readBytes(folder.file("OLD.BUT")), "new");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(DesignFile, AFailedWriteSaysWhyAndKeepsWhatWasThere) {
    testing_support::TempFolder folder;
    std::string failure;
    EXPECT_FALSE(buttons::writeDesignFile(folder.file("NOFOLDER/X.BUT"), "x", &failure));
    EXPECT_FALSE(failure.empty());
    // A folder standing where the file should go is not replaced.
    std::filesystem::create_directory(folder.file("TAKEN.BUT"));
    // Cleared so that the message checked below comes from the second write.
    failure.clear();
    EXPECT_FALSE(buttons::writeDesignFile(folder.file("TAKEN.BUT"), "x", &failure));
    EXPECT_FALSE(failure.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("TAKEN.BUT")));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    // The one entry is the TAKEN.BUT folder: neither failed write left a temporary file or made
    // NOFOLDER.
    EXPECT_EQ(entries, 1);
}

}  // namespace
