// Every control of the button designer: a click on its hit rectangle and what it
// does to the style, the boxes as drawn, Default, Cancel and the right click.
#include <gtest/gtest.h>

#include "buttons/designer_fixture.h"
#include "toolkit/colour_chooser.h"

namespace {

using buttons::DesignerMode;
using buttons::DesignerResult;

// Drives the button designer with scripted clicks and queued keys and checks what becomes of the
// global render::currentButtonStyle. A test sets the style first, then fills the script, and then
// calls runDesigner, which plays it to the end. The script must finish with Ok, Cancel or a right
// click on the designer, as these close it. Ok keeps the edits, while the other two bring back the
// style from before. Two tables cover the boxes and the value fields, and checks of the drawn
// screen run as steps inside the script.
struct BoxCase {
    std::string_view label;
    int32_t flags;
    int16_t flags2;
    int16_t orientation;
    int32_t expectedFlags;
    int16_t expectedFlags2;
    int16_t expectedOrientation;
};

// 0x308 is the start-up Chisel, Plain and Bevel.
constexpr BoxCase kBoxCases[] = {
    {"User Icon", 0x308, 0, 2, 0x288, 0, 2},
    {"User Icon", 0x288, 0, 2, 0x288, 0, 2},  // the chosen type stays on
    {"Clipboard", 0x308, 0, 2, 0x209, 0, 2},
    {"    Plain", 0x289, 0, 2, 0x308, 0, 2},
    {"Mouse Area", 0x308, 0, 2, 0x708, 0, 2},
    {"Mouse Area", 0xF0E, 0x1F, 2, 0x308, 0x19, 2},  // the mouse options go with it
    {"    Invert", 0x308, 0, 2, 0x70A, 0, 2},
    {"    Invert", 0x70A, 0, 2, 0x708, 0, 2},  // off again: Mouse Area stays
    {"     Reset", 0x308, 0, 2, 0x70C, 0, 2},
    {" Underline", 0x308, 0, 2, 0xF08, 0, 2},
    {" Highlight", 0x308, 0, 2, 0x708, 2, 2},
    {"   Explode", 0x308, 0, 2, 0x708, 4, 2},
    {"Chisel", 0x308, 0, 2, 0x300, 0, 2},
    {"Recess", 0x308, 0, 2, 0x318, 0, 2},
    {"Sunken", 0x308, 0, 2, 0x8308, 0, 2},
    {" Bevel", 0x308, 0, 2, 0x108, 0, 2},
    {"Top", 0x308, 0, 2, 0x308, 0, 0},
    {"Left", 0x308, 0, 2, 0x308, 0, 1},
    {"Center", 0x308, 0, 4, 0x308, 0, 2},
    {"Right", 0x308, 0, 2, 0x308, 0, 3},
    {"Bottom", 0x308, 0, 2, 0x308, 0, 4},
    {"  Adj Text", 0x308, 0, 2, 0x2308, 0, 2},
    {"L. Justify", 0x308, 0, 2, 0x308, 8, 2},
    {"R. Justify", 0x308, 16, 2, 0x308, 0, 2},
    {"Dropshadow", 0x308, 0, 2, 0x328, 0, 2},
    {"Radio Grp", 0x308, 0, 2, 0x4308, 0, 2},
    {"Check Box", 0x308, 0, 2, 0x308, 1, 2},
    {"Hot Icon", 0x308, 0, 2, 0x1308, 0, 2},
    {"Autoclip", 0x308, 0, 2, 0x348, 0, 2},
};

// Invert on 0x308 adds its own 0x002 and the 0x400 of Mouse Area, giving 0x70A; a second click
// takes away 0x002 alone. Switching Mouse Area off at 0xF0E clears 0xC06, which is 0x400 with
// Underline 0x800, Reset 0x004 and Invert 0x002. It also drops Highlight 2 and Explode 4 from
// flags2, so 0x1F becomes 0x19.
TEST_F(DesignerTest, EveryBoxChangesItsBitOrTheOrientation) {
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(std::string(c.label));
        // The whole style is assigned anew, so no bit carries over from the case before.
        render::currentButtonStyle = {.orientation = c.orientation, .flags = c.flags, .flags2 = c.flags2};
        ScriptedPolls script;
        click(script, c.label);
        click(script, kOk);
        ASSERT_EQ(runDesigner(script), DesignerResult::Ok);
        EXPECT_EQ(render::currentButtonStyle.flags, c.expectedFlags);
        EXPECT_EQ(render::currentButtonStyle.flags2, c.expectedFlags2);
        EXPECT_EQ(render::currentButtonStyle.orientation, c.expectedOrientation);
    }
}

// The member pointer lets one loop check whichever field a row names, and a null typed text
// selects the chooser path.
struct FieldCase {
    std::string_view label;
    int16_t render::ButtonStyle::*field;
    const char* typed;  // a number field: what is typed; a swatch: nullptr
    int16_t expected;   // a swatch: the colour clicked in the chooser
};

// Labels must match the control table character for character, leading blanks included, or the
// fixture reports a failure and clicks at 0,0.
constexpr FieldCase kFieldCases[] = {
    {" Bright", &render::ButtonStyle::bright, nullptr, 4},
    {"   Dark", &render::ButtonStyle::dark, nullptr, 0},
    {"Surface", &render::ButtonStyle::surface, nullptr, 9},
    {"    Key", &render::ButtonStyle::keyColour, nullptr, 14},
    {"Corners", &render::ButtonStyle::cornerColour, nullptr, 3},
    {"Foreground", &render::ButtonStyle::foreground, nullptr, 12},
    {"Background", &render::ButtonStyle::background, nullptr, 15},
    {"   Group#", &render::ButtonStyle::group, "12", 12},
    {"Bevel Size", &render::ButtonStyle::bevelSize, "7", 7},
    {"Width", &render::ButtonStyle::width, "120", 120},
    {"Height", &render::ButtonStyle::height, "-5", -5},
    {"Height", &render::ButtonStyle::height, "ab", 0},
};

TEST_F(DesignerTest, SwatchesTakeTheChosenColourAndFieldsTheTypedNumber) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::string(c.label));
        // Height starts at 33 so that the 0 expected from typing "ab" cannot be mistaken for an
        // untouched field.
        render::currentButtonStyle = {.height = 33};
        ScriptedPolls script;
        click(script, c.label);
        if (c.typed) {
            typeEntry(c.typed);
        } else {
            const bgi::Rect s = toolkit::swatchRect(c.expected);
            script.click((s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2);
        }
        click(script, kOk);
        ASSERT_EQ(runDesigner(script), DesignerResult::Ok);
        // The whole style is compared, so a control that also changed a second field fails. In the
        // Width row, width becomes 120 and height must still be 33.
        render::ButtonStyle expected{.height = 33};
        expected.*(c.field) = c.expected;
        EXPECT_EQ(render::currentButtonStyle, expected);
    }
}

TEST_F(DesignerTest, ARightClickInTheChooserKeepsTheColourAndTheDesignerUnderIt) {
    std::vector<uint8_t> designer;
    ScriptedPolls script;
    // The steps run later, inside runDesigner, so the page is captured by reference and filled
    // while the designer is showing.
    script.idle().then([&] { designer = page(0); });
    click(script, "Surface");
    script.click(320, 160, 1);
    script.then([&] { EXPECT_TRUE(page(0) == designer) << "the chooser left a mark"; });
    click(script, kOk);
    ASSERT_EQ(runDesigner(script), DesignerResult::Ok);
    EXPECT_EQ(render::currentButtonStyle, render::ButtonStyle{});
}

// Whether the label's cells hold a pixel of the colour.
bool labelPixels(std::string_view label, int colour) {
    for (const buttons::DesignerControl& c : buttons::designerControls()) {
        if (c.label != label) continue;
        // Cells are 8 by 8 pixels and counted from 1: column 3, row 2 starts at x 16, y 8.
        const int x0 = (c.labelCell.col - 1) * 8, y0 = (c.labelCell.row - 1) * 8;
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = x0; x < x0 + 8 * static_cast<int>(label.size()); ++x)
                if (static_cast<int>(bgi::getpixel(x, y)) == colour) return true;
    }
    // A label missing from the table gives false too; the face() call in the test below reports
    // that case.
    return false;
}

TEST_F(DesignerTest, BoxesAndLabelsShowTheStyle) {
    // Bits on are Sunken 0x8000, Mouse Area 0x400 and Dropshadow 0x20, with L. Justify 8 in flags2
    // and Bottom as orientation 4. Chisel 0x008 and Invert 0x002 stay off.
    render::currentButtonStyle = {.orientation = 4, .flags = 0x8400 | 0x20, .flags2 = 8};
    ScriptedPolls script;
    script.idle().then([] {
        struct Shown {
            std::string_view label;
            bool filled;
            int labelColour;
        };
        const Shown shown[] = {
            {"Mouse Area", true, 1}, {"    Invert", false, 0}, {"Sunken", true, 1},  {"Chisel", false, 0},
            {"Bottom", true, 0},     {"Center", false, 0},     {"L. Justify", true, 0},
            {"Foreground", false, 1},  // follows Dropshadow
        };
        for (const Shown& s : shown) {
            SCOPED_TRACE(std::string(s.label));
            const Point inside = face(s.label);
            // Foreground is a colour swatch, so its face does not tell on from off.
            if (s.label != "Foreground") {
                EXPECT_EQ(pixel(inside[0], inside[1]) == 1, s.filled);
            }
            EXPECT_EQ(labelPixels(s.label, s.labelColour), true);
            // The chosen orientation's label stands on its blue face.
            if (s.label != "Bottom") {
                // Label colours here are 0 or 1, so 1 minus the colour is the other one, which
                // must be absent from the label's cells.
                EXPECT_EQ(labelPixels(s.label, 1 - s.labelColour), false);
            }
        }
    });
    click(script, kCancel);
    EXPECT_EQ(runDesigner(script), DesignerResult::Cancel);
}

TEST_F(DesignerTest, CancelAndARightClickChangeNothingAndLeaveTheScene) {
    for (bool rightClick : {false, true}) {
        ScriptedPolls script;
        // A box and a number field are both changed first, so that leaving has something to take
        // back.
        click(script, "Sunken");
        click(script, "Width");
        typeEntry("77");
        if (rightClick) script.click(300, 300, 1);
        else click(script, kCancel);
        EXPECT_EQ(runDesigner(script), DesignerResult::Cancel);
        EXPECT_EQ(render::currentButtonStyle, render::ButtonStyle{});
        EXPECT_TRUE(page(0) == scene_) << "the designer stayed on screen";
    }
}

TEST_F(DesignerTest, ARightClickAsTheFirstActionCancels) {
    ScriptedPolls script;
    script.click(320, 175, 1);
    EXPECT_EQ(runDesigner(script), DesignerResult::Cancel);
}

TEST_F(DesignerTest, WhereMoveAndCopyWouldBeNothingHappensInDesignMode) {
    // Counted beforehand, because a click that moved or copied a button would show up as a changed
    // record count.
    const int32_t records = scene::recordCount();
    ScriptedPolls script;
    click(script, kMove);
    click(script, kCopy);
    click(script, kOk);
    EXPECT_EQ(runDesigner(script), DesignerResult::Ok);
    EXPECT_EQ(scene::recordCount(), records);
}

TEST_F(DesignerTest, DefaultSetsThePlainBevelledButtonAndKeepsTheTemplates) {
    // Each field starts at a value other than the one expected below, so none can pass without
    // being set by Default.
    render::currentButtonStyle = {.width = 50, .height = 20, .orientation = 0, .flags = 0xFFFF, .bevelSize = 9,
                                  .foreground = 1, .background = 2, .bright = 3, .dark = 4, .surface = 5,
                                  .group = 6, .flags2 = 0x1F, .keyColour = 7, .cornerColour = 8};
    ScriptedPolls script;
    click(script, kDefault);
    click(script, kOk);
    ASSERT_EQ(runDesigner(script), DesignerResult::Ok);
    // Flags 0x4300 are Radio Grp 0x4000, Bevel 0x200 and Plain 0x100; flags2 1 is Check Box.
    const render::ButtonStyle expected{.width = 0, .height = 0, .orientation = 2, .flags = 0x4300,
                                       .bevelSize = 3, .foreground = 15, .background = 0, .bright = 15,
                                       .dark = 8, .surface = 7, .group = 0, .flags2 = 1, .keyColour = 15,
                                       .cornerColour = 7};
    EXPECT_EQ(render::currentButtonStyle, expected);
}

}  // namespace
