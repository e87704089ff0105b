// Mouse fields in the real editor: Mouse Field (u) stores 1M from the dragged
// rectangle, the host text and its two answers; Show Fields (Alt-M) outlines the
// fields and Mouse Area buttons and puts the screen back; Edit Fields (Alt-E)
// opens the clicked field's dialog; Kill Fields (Alt-K) stores 1K.
#include <gtest/gtest.h>

#include <string>

#include "scene/meganum.h"
#include "tools/text_scenario.h"

namespace {

using scene::encodeMega2;

std::string mega(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += encodeMega2(static_cast<int16_t>(v));
    return out;
}

// The default button style with Mouse Area, and a button at (300, 200)-(400, 250).
std::string areaScene() {
    const std::string style = "00" "00" "02" + scene::encodeMega4(0x308 | 1024) + "05" "0F" "00" "0F" "08" "07" "00" "00" "0F" "07";
    return "!|1B" + style + "000000|1U" + mega({300, 200, 400, 250}) + "0000<>Go<>go^M\r\n";
}

class MouseFieldScenario : public TextScenario {
protected:
    std::string command(size_t i) const {
        std::string out = records_[i].fcode;
        for (const std::string& p : records_[i].parm) out += p;
        return out + "|" + records_[i].text;
    }
    // Pixels of row y, x0..x1, that differ between two shots.
    int changedOnRow(const std::string& a, const std::string& b, int y, int x0, int x1) const {
        const testing_support::IndexedPng first = shot(a), second = shot(b);
        int changed = 0;
        for (int x = x0; x <= x1; ++x) changed += first.at(x, y) != second.at(x, y);
        return changed;
    }
};

TEST_F(MouseFieldScenario, FieldIsStoredShownEditedAndKilled) {
    folder_.write("AREA.RIP", areaScene());
    run("mouse_fields.events", "AREA.RIP");
    ASSERT_EQ(records_.size(), 4u);
    // Stored with Start X 100, then 120 after Edit Fields; inverted, not cleared.
    EXPECT_EQ(command(2), "1M" + mega({0, 120, 100, 200, 150}) + "1" "0" "00000|hello^M");
    EXPECT_EQ(command(3), "1K|");
    EXPECT_GT(litPixels("prompt.png", 15 * 8, 9 * 8, 64 * 8, 13 * 8), 0) << "the host text prompt";
    // Dashed outlines: some of each top edge changed, not all of it.
    const int fieldEdge = changedOnRow("drawn.png", "shown.png", 100, 100, 200);
    EXPECT_GT(fieldEdge, 20);
    EXPECT_LT(fieldEdge, 101);
    EXPECT_GT(changedOnRow("drawn.png", "shown.png", 200, 300, 400), 20) << "the Mouse Area button";
    expectSameShots("drawn.png", "after-show.png");
    EXPECT_GT(changedOnRow("drawn.png", "field-dialog.png", 84, 130, 500), 0) << "the field's dialog";
    EXPECT_GT(changedOnRow("drawn.png", "killed.png", 156, 200, 440), 0) << "no field left: a message";
    expectSameShots("drawn.png", "after-kill.png");
    expectSameShots("edited.png", "redrawn.png");
}

TEST_F(MouseFieldScenario, RightClickStoresNothingAndAFieldIsOneUndoStep) {
    run("mouse_field_cancel.events");
    EXPECT_TRUE(records_.empty());
    expectSameShots("before.png", "after.png");
    expectSameShots("before.png", "undone.png");
}

}  // namespace
