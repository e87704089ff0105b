// The clipboard commands in the real editor: Copy (g) and Paste (i) in the five
// modes, Destroy (Ctrl-W), Save (Ctrl-D) and the icon it writes pasted with
// Ctrl-L, and the refusals, each leaving the scene as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scene/meganum.h"
#include "tools/text_scenario.h"

namespace {

using scene::encodeMega2;

// A light green bar at (10, 10)-(60, 40) and a yellow one behind the pastes.
constexpr const char* kBars = "!|S010A|B0A0A1O14|S010E|B2S2SB48C\r\n";

// Turns stored records back into text and counts colours in screenshots, so that each scenario can
// compare both what was stored and what was shown.
class ClipboardScenario : public TextScenario {
protected:
    // A record as RIPscrip text: code, parameters, then "|" and the text.
    static std::string text(const Stored& r) {
        std::string out = r.fcode;
        for (const std::string& p : r.parm) out += p;
        return out + "|" + r.text;
    }
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const Stored& r : records_) out.push_back(text(r));
        return out;
    }
    bool differs(const std::string& a, const std::string& b) const { return shot(a).pixels != shot(b).pixels; }
    // Pixels of the colour in the rectangle (inclusive).
    int countColour(const std::string& png, int left, int top, int right, int bottom, int colour) const {
        const testing_support::IndexedPng image = shot(png);
        int count = 0;
        // Both bounds are included, so x from 120 to 170 is 51 pixels.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) count += image.at(x, y) == colour;
        return count;
    }
};

// Each value becomes two base-36 digits: 10 is 0A, 60 is 1O and 40 is 14, so the copied rectangle
// reads 0A0A1O14.
std::string mega(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += encodeMega2(static_cast<int16_t>(v));
    return out;
}

// The record that copying the light green bar stores; several scenarios expect it.
const std::string kCopy = "1C" + mega({10, 10, 60, 40}) + "0|";

TEST_F(ClipboardScenario, CopyThenPasteInEachModeAsF10Draws) {
    folder_.write("BARS.RIP", kBars);
    run("clipboard_modes.events", "BARS.RIP");
    // The first four records are the scene file's own, followed by the copy and one paste for each
    // mode from 0 to 4.
    const std::vector<std::string> expected = {
        "S" + mega({1, 10}) + "|", "B" + mega({10, 10, 60, 40}) + "|", "S" + mega({1, 14}) + "|",
        "B" + mega({100, 100, 400, 300}) + "|", kCopy,
        "1P" + mega({120, 120, 0}) + "0|", "1P" + mega({200, 120, 1}) + "0|", "1P" + mega({280, 120, 2}) + "0|",
        "1P" + mega({120, 200, 3}) + "0|", "1P" + mega({200, 200, 4}) + "0|"};
    EXPECT_EQ(commands(), expected) << "the sixth paste is one undo step";
    expectSameShots("drawn.png", "redrawn.png");
    // Undoing the sixth paste must bring back the very picture of the five, not only their
    // records.
    expectSameShots("drawn.png", "undone.png");
    // Light green (10) over yellow (14): copied, XOR, OR, AND and NOT.
    const testing_support::IndexedPng drawn = shot("drawn.png");
    ASSERT_TRUE(drawn.ok());
    // Each sample lies 10 pixels inside its paste. XOR gives 4 and NOT gives 5, but OR gives 14,
    // the colour of the bar behind, and AND gives 10, the same as a plain copy, so for those two
    // the record list is what tells the modes apart.
    EXPECT_EQ(drawn.at(130, 130), 10);
    EXPECT_EQ(drawn.at(210, 130), 10 ^ 14);
    EXPECT_EQ(drawn.at(290, 130), 10 | 14);
    EXPECT_EQ(drawn.at(130, 210), 10 & 14);
    EXPECT_EQ(drawn.at(210, 210), ~10 & 15);
    // The copied area runs from 10 to 60, which is 51 pixels wide, so the whole top line is
    // counted.
    EXPECT_EQ(countColour("outline.png", 120, 120, 170, 120, 9), 51) << "the clipboard's outline at the pointer";
    EXPECT_EQ(countColour("dialog.png", 224, 72, 400, 80, 15), 0) << "no clipboard question in the paste dialog";
    EXPECT_GT(countColour("dialog.png", 256, 128, 368, 136, 15), 0) << "the mode question";
}

TEST_F(ClipboardScenario, RefusalsStoreNothingAndSaySo) {
    run("clipboard_refusals.events");
    // Only the copy remains: neither the refusals nor the cancelled paste adds a record.
    EXPECT_EQ(commands(), std::vector<std::string>{kCopy});
    for (const char* message : {"empty-paste.png", "empty-save.png", "too-large.png", "destroyed.png"})
        EXPECT_TRUE(differs("before.png", message)) << message << " shows no message";
    // These pictures must match the start exactly, so messages and dialogs have to put back what
    // they covered.
    for (const char* unchanged : {"right-click.png", "paste-cancelled.png", "after.png"})
        expectSameShots("before.png", unchanged);
}

TEST_F(ClipboardScenario, SavedClipboardIsAnIconThatLoadIconPastes) {
    folder_.write("BARS.RIP", kBars);
    folder_.write("QUORVA.DAT", "ICONPATH icons\n");
    // The save needs the folder to exist; the next scenario leaves it out to provoke the refusal.
    std::filesystem::create_directory(folder_.file("icons"));
    run("clipboard_save.events", "BARS.RIP");
    ASSERT_TRUE(exists("icons/CLIP.ICN"));
    // Four records from the scene file, then the copy and the pasted icon.
    ASSERT_EQ(records_.size(), 6u);
    // The mode is 0, and the record holds the file name without its folder.
    EXPECT_EQ(text(records_.back()), "1I" + mega({300, 200, 0}) + "001|CLIP.ICN");
    const testing_support::IndexedPng drawn = shot("drawn.png");
    ASSERT_TRUE(drawn.ok());
    EXPECT_EQ(drawn.at(300, 200), 10);
    // The icon keeps the clipboard's 51 by 31 pixels, so from (300, 200) it ends at (350, 230);
    // one pixel further the yellow bar shows.
    EXPECT_EQ(drawn.at(350, 230), 10);
    EXPECT_EQ(drawn.at(351, 231), 14);
    expectSameShots("drawn.png", "redrawn.png");
}

TEST_F(ClipboardScenario, SaveIntoAFolderThatCannotBeWrittenSaysSo) {
    folder_.write("QUORVA.DAT", "ICONPATH missing\n");
    run("clipboard_save_refused.events");
    EXPECT_FALSE(exists("missing/CLIP.ICN"));
    // The message is visible in the first picture and gone from the second.
    EXPECT_TRUE(differs("refused.png", "after.png"));
    EXPECT_EQ(litPixels("after.png", 0, 0, 639, 349), 0);
}

}  // namespace
