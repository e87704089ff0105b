// The button tool (Alt-Q) and icon paste (Ctrl-L) in the real editor: the Button
// and Load Icon records they store, their refusals, the choices icon paste keeps,
// and the promise that what they leave on screen is what F10 redraws.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "scene/meganum.h"
#include "support/scene_on_screen.h"
#include "tools/text_scenario.h"

namespace {

using scene::encodeMega2;
using testing_support::solidIcon;

constexpr int kIconWidth = 12, kIconHeight = 8;  // extent words 11 and 7
constexpr int kUserIcon = 128, kMouseArea = 1024, kDefaultFlags = 0x308;

// A scene that sets the default button style with other flags.
std::string styleScene(int flags) {
    std::string style = "00" "00" "02" + scene::encodeMega4(flags) + "05" "0F" "00" "0F" "08" "07" "00" "00" "0F" "07";
    return "!|1B" + style + "000000\r\n";
}

class ButtonScenario : public TextScenario {
protected:
    // Icons in the folder ICONPATH names; the picker lists them from its row 1 on.
    void writeIcons(const std::vector<std::pair<std::string, std::string>>& icons) {
        folder_.write("QUORVA.DAT", "ICONPATH icons\n");
        for (const auto& [name, bytes] : icons) folder_.write("icons/" + name, bytes);
    }
    static std::string star() { return solidIcon(kIconWidth, kIconHeight, bgi::MAGENTA); }
    static std::string truncatedStar() { return star().substr(0, 40); }

    // The last record as RIPscrip text: code, parameters, text.
    std::string lastCommand() const {
        if (records_.empty()) return "";
        const Stored& r = records_.back();
        std::string out = r.fcode;
        for (const std::string& p : r.parm) out += p;
        return out + "|" + r.text;
    }

    void expectRedrawnAlike() { expectSameShots("drawn.png", "redrawn.png"); }

    // The last line `status` wrote: whether the pointer shows.
    std::string pointerLine() const {
        std::ifstream in(folder_.file("pointer.txt"));
        std::string line, last;
        while (std::getline(in, line)) last = line;
        return last;
    }
};

std::string button(int x0, int y0, int x1, int y1, int hotKey, const std::string& text) {
    return "1U" + encodeMega2(x0) + encodeMega2(y0) + encodeMega2(x1) + encodeMega2(y1) +
           encodeMega2(static_cast<int16_t>(hotKey)) + "00|" + text;
}

TEST_F(ButtonScenario, DrawnButtonGetsOrderedCornersAndOneSeparator) {
    run("buttontool_drawn.events", "BOXES.RIP");
    ASSERT_EQ(records_.size(), 6u);
    EXPECT_EQ(lastCommand(), button(200, 150, 300, 200, 0, "<>OK"));
    EXPECT_EQ(litPixels("band.png", 200, 150, 300, 150), 101) << "the band runs between the corners";
    EXPECT_EQ(litPixels("label.png", 201, 150, 300, 150), 0) << "the band is gone while the label is typed";
    expectRedrawnAlike();
    EXPECT_EQ(pointerLine(), "pointer shown");
}

TEST_F(ButtonScenario, MouseAreaAsksForHotKeyAndHostText) {
    folder_.write("AREA.RIP", styleScene(kDefaultFlags | kMouseArea));
    run("buttontool_mouse_area.events", "AREA.RIP");
    ASSERT_EQ(records_.size(), 3u);
    EXPECT_EQ(lastCommand(), button(100, 200, 500, 230, 0, "<>abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN<>"));
    const Stored& first = records_[1];
    EXPECT_EQ(first.parm[5], encodeMega2('a'));
    EXPECT_EQ(first.text, "<>Go<>go^M");
    EXPECT_GT(litPixels("hotkey.png", 15 * 8, 9 * 8, 64 * 8, 13 * 8), 0) << "the hot-key prompt";
    expectRedrawnAlike();
}

TEST_F(ButtonScenario, IconButtonTakesItsSizeAndNameFromTheChosenIcon) {
    folder_.write("ICON.RIP", styleScene(kDefaultFlags | kUserIcon | kMouseArea));
    writeIcons({{"STAR.ICN", star()}});
    run("buttontool_icon.events", "ICON.RIP");
    ASSERT_EQ(records_.size(), 2u);
    EXPECT_EQ(lastCommand(), button(120, 90, 120 + kIconWidth - 1, 90 + kIconHeight - 1, 0, "STAR<>Star<>hi"));
    // The outline is light blue, the icon's size beyond the pointer.
    const testing_support::IndexedPng outline = shot("outline.png");
    ASSERT_TRUE(outline.ok());
    EXPECT_EQ(outline.at(120, 90), bgi::LIGHTBLUE);
    EXPECT_EQ(outline.at(131, 97), bgi::LIGHTBLUE);
    // The face is the icon, one pixel inside the record's corner.
    const testing_support::IndexedPng drawn = shot("drawn.png");
    ASSERT_TRUE(drawn.ok());
    EXPECT_EQ(drawn.at(125, 95), bgi::MAGENTA);
    expectRedrawnAlike();
    EXPECT_EQ(pointerLine(), "pointer shown");
}

TEST_F(ButtonScenario, RefusedIconsAndARightClickStoreNothing) {
    folder_.write("ICON.RIP", styleScene(kDefaultFlags | kUserIcon));
    writeIcons({{"A<>B.ICN", star()}, {"BROKEN.ICN", truncatedStar()}, {"STAR.ICN", star()}});
    run("buttontool_refused.events", "ICON.RIP");
    EXPECT_EQ(records_.size(), 1u);
    // Each refusal shows its message over the scene; the scene is left as it was.
    EXPECT_GT(litPixels("name-refused.png", 0, 150, 639, 170), 0);
    EXPECT_GT(litPixels("broken-refused.png", 0, 150, 639, 170), 0);
    expectSameShots("before.png", "after.png");
}

// Magenta pasted over light green in each mode.
TEST_F(ButtonScenario, IconPasteInEveryModeKeepsItsChoicesBetweenUses) {
    folder_.write("MODES.RIP", "!|S010A|B00002S2S\r\n");
    writeIcons({{"STAR.ICN", star()}});
    run("iconpaste_modes.events", "MODES.RIP");
    struct Paste {
        int x, y, mode, clipboard, colour;
    };
    const Paste pastes[] = {
        {10, 10, bgi::XOR_PUT, 1, bgi::WHITE}, {30, 10, bgi::XOR_PUT, 1, bgi::WHITE},
        {50, 10, bgi::OR_PUT, 0, bgi::WHITE},  {10, 40, bgi::AND_PUT, 0, bgi::BLACK},
        {30, 40, bgi::NOT_PUT, 0, bgi::LIGHTGREEN}, {50, 40, bgi::COPY_PUT, 0, bgi::MAGENTA},
    };
    ASSERT_EQ(records_.size(), 2 + std::size(pastes));
    const testing_support::IndexedPng drawn = shot("drawn.png");
    ASSERT_TRUE(drawn.ok());
    for (std::size_t k = 0; k < std::size(pastes); ++k) {
        const Paste& p = pastes[k];
        SCOPED_TRACE(k);
        const Stored& r = records_[2 + k];
        EXPECT_EQ(r.fcode, "1I");
        EXPECT_EQ(r.parm[1] + r.parm[2] + r.parm[3], encodeMega2(p.x) + encodeMega2(p.y) + encodeMega2(p.mode));
        EXPECT_EQ(r.parm[4], std::to_string(p.clipboard));
        EXPECT_EQ(r.parm[5], "01");
        EXPECT_EQ(r.text, "STAR.ICN") << "the file name alone";
        EXPECT_EQ(drawn.at(p.x, p.y), p.colour);
        EXPECT_EQ(drawn.at(p.x + kIconWidth - 1, p.y + kIconHeight - 1), p.colour);
        EXPECT_EQ(drawn.at(p.x + kIconWidth, p.y + kIconHeight), bgi::LIGHTGREEN);
    }
    // The second paste offered the first one's choices: Yes and XOR selected.
    const testing_support::IndexedPng kept = shot("kept.png");
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.at(292, 100), bgi::BLUE);
    EXPECT_EQ(kept.at(388, 180), bgi::BLUE);
    EXPECT_NE(kept.at(372, 100), bgi::BLUE);
    EXPECT_NE(kept.at(388, 156), bgi::BLUE);
    expectRedrawnAlike();
}

TEST_F(ButtonScenario, IconPasteGivenUpOrRefusedStoresNothing) {
    writeIcons({{"BROKEN.ICN", truncatedStar()}, {"STAR.ICN", star()}});
    run("iconpaste_cancel.events", "BOXES.RIP");
    EXPECT_EQ(records_.size(), 5u);
    EXPECT_GT(litPixels("refused.png", 0, 150, 639, 170), litPixels("before.png", 0, 150, 639, 170));
    expectSameShots("before.png", "after.png");
}

}  // namespace
