// The style dialogs run on a scripted mouse and keyboard: the command each one
// stores, the settings it changes, and the screen it leaves as it found it.
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/key_codes.h"
#include "platform/host/key_table.h"
#include "render/drawing_state.h"
#include "render/render_state.h"
#include "scene/scene_table.h"
#include "support/table_folder.h"
#include "toolkit/colour_chooser.h"
#include "toolkit/scripted_polls.h"
#include "toolkit/toolkit_fixture.h"
#include "tools/style_dialogs.h"
#include "tools/tool_settings.h"

namespace {

// Runs each style dialog against scripted clicks or queued keys and checks three things: the
// records it stores, the settings it changes and the screen behind it. The StyleDialogs fixture
// paints a plain background, keeps a copy of that page, and opens an empty scene table with known
// settings. A test queues its input first, since the dialog call returns only when the dialog is
// over, and then compares records, BGI state and render state with what was chosen. The scene
// table, the settings and the screen are shared by the cases of a test, so looped cases either
// reset them or rely on the dialog leaving them untouched.
constexpr int kBackground = bgi::CYAN;

// Middle of colour c's swatch in the chooser.
std::array<int, 2> colourSwatch(int c) {
    // Taken from the chooser's own layout, so these clicks follow the swatches if they move.
    const bgi::Rect r = toolkit::swatchRect(c);
    return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
}
// Middle of pattern p's swatch in the fill pattern dialog.
std::array<int, 2> patternSwatch(int p) { return {263 + (p % 4) * 38, 110 + (p / 4) * 38}; }

// Buttons of the write mode and font dialogs.
constexpr std::array<int, 2> kNormal{240, 91}, kXor{360, 91};
// kGothic is the same point as fontButton(4), since 51 + 24 * 4 = 147; the records therefore show
// font 04.
constexpr std::array<int, 2> kGothic{100, 147}, kSize3{240, 99}, kVert{270, 291};
constexpr std::array<int, 2> kFontOk{100, 322}, kFontCancel{210, 322};
std::array<int, 2> fontButton(int font) { return {100, 51 + 24 * font}; }

// A record as stored, its fields without the padding blanks.
struct Stored {
    // Two-digit base-36 text as stored, so colour 14 reads "0E".
    std::string fcode;
    std::vector<std::string> parms;
    bool operator==(const Stored&) const = default;
};

// A field of nothing but blanks becomes empty, which is how storedRecords recognises an unused
// parameter.
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Stored; a failed comparison then prints records like "S" 01 04.
void PrintTo(const Stored& s, std::ostream* os) {
    *os << '"' << s.fcode << '"';
    for (const std::string& p : s.parms) *os << " " << p;
}

class StyleDialogs : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The copy in before_ must be taken after the painting and before a dialog runs, as every
        // screen check compares with it.
        paintScreen(kBackground);
        before_ = page(0);
        startAfresh();
    }

    // An empty scene, the drawing settings at their defaults but a yellow pen.
    static void startAfresh() {
        // Closing and creating the table anew drops the records of the case before, so
        // storedRecords returns only what the current dialog stored.
        scene::closeTable();
        ASSERT_TRUE(scene::createTable());
        ASSERT_TRUE(scene::openTable());
        scene::clearRecord();
        render::resetRipDefaults();
        render::renderState() = render::RenderState{};
        tools::resetToolSettings();
        bgi::setcolor(bgi::YELLOW);
    }

    // Reads the table from record 1 up to recordCount. Each load goes through scene::current(), so
    // whatever the current record held before the call is lost.
    static std::vector<Stored> storedRecords() {
        std::vector<Stored> out;
        for (int32_t n = 1; n <= scene::recordCount(); ++n) {
            scene::clearRecord();
            scene::loadRecord(n);
            Stored s{trimmed(scene::current().fcode), {}};
            // Parameters count from 1. Empty ones are skipped, not kept as gaps, so expected lists
            // name just the filled fields, and a command without parameters compares equal to an
            // empty list.
            for (int p = 1; p <= 16; ++p)
                if (std::string v = trimmed(scene::current().parm[p]); !v.empty()) s.parms.push_back(v);
            out.push_back(s);
        }
        return out;
    }

    // Clicks each point in turn with the left button (right for the last one when asked).
    static void scriptClicks(ScriptedPolls& script, std::vector<std::array<int, 2>> points,
                             bool lastIsRight = false) {
        for (size_t i = 0; i < points.size(); ++i) {
            // Only the final point can get the right button; the earlier ones stay left clicks, so
            // a dialog can be changed first and then left.
            const bool right = lastIsRight && i + 1 == points.size();
            script.click(points[i][0], points[i][1], right ? 1 : 0);
        }
    }

    // The looked-up code is dereferenced unchecked, so the text may hold only characters that have
    // a BIOS key code. Empty text queues nothing.
    static void typeKeys(const std::string& text) {
        for (char c : text) bios::pushKey(*keys::biosCodeForCharacter(c));
    }

    std::vector<uint8_t> before_;
    testing_support::TableFolder table_;
};

// An empty stored list means that the dialog must leave the table without a record.
struct ChoiceCase {
    const char* name;
    void (*dialog)();
    std::vector<std::array<int, 2>> clicks;
    std::vector<Stored> stored;
};

TEST_F(StyleDialogs, EachDialogStoresItsCommandWithTheChosenValue) {
    const ChoiceCase cases[] = {
        {"drawing colour", tools::drawingColourDialog, {colourSwatch(14)}, {{"c", {"0E"}}}},
        {"fill colour", tools::fillColourDialog, {colourSwatch(4)}, {{"S", {"01", "04"}}}},
        {"fill pattern", tools::fillPatternDialog, {patternSwatch(7)}, {{"S", {"07", "0F"}}}},
        {"fill pattern 0", tools::fillPatternDialog, {patternSwatch(0)}, {{"S", {"00", "0F"}}}},
        {"write mode XOR", tools::writeModeDialog, {kXor}, {{"W", {"01"}}}},
        {"write mode already in force", tools::writeModeDialog, {kNormal}, {{"W", {"00"}}}},
        {"font, size, direction", tools::fontDialog, {kGothic, kSize3, kVert, kFontOk},
         {{"Y", {"04", "01", "03", "00"}}}},
        {"the font already in force", tools::fontDialog, {fontButton(0), kFontOk},
         {{"Y", {"00", "00", "01", "00"}}}},
        {"font changed, then cancelled", tools::fontDialog, {kGothic, kFontCancel}, {}},
        {"a click beside the buttons waits on", tools::writeModeDialog, {{300, 91}, kXor}, {{"W", {"01"}}}},
        {"a click between swatches waits on", tools::fillPatternDialog, {{284, 110}, patternSwatch(1)},
         {{"S", {"01", "0F"}}}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a choice would carry over: the fill colour case picks 4, yet the
        // pattern case after it expects the default colour 15, stored as "0F".
        startAfresh();
        {
            ScriptedPolls script;
            scriptClicks(script, c.clicks);
            c.dialog();
            // Proves that all clicks were used. In the cases with a stray first click, a dialog
            // that closed on it would leave the second click in the script.
            EXPECT_TRUE(script.finished());
        }
        EXPECT_EQ(storedRecords(), c.stored);
        EXPECT_TRUE(page(0) == before_) << "the dialog left something on the screen";
    }
}

TEST_F(StyleDialogs, ChosenValuesBecomeTheDrawingSettings) {
    ScriptedPolls script;
    // One script feeds five dialogs in the order they are called below: the first four take one
    // click each and the font dialog the last four. Reordering the calls would hand clicks to the
    // wrong dialog.
    scriptClicks(script,
                 {colourSwatch(14), colourSwatch(4), patternSwatch(7), kXor, kGothic, kSize3, kVert, kFontOk});
    tools::drawingColourDialog();
    tools::fillColourDialog();
    tools::fillPatternDialog();
    tools::writeModeDialog();
    tools::fontDialog();

    EXPECT_EQ(bgi::getcolor(), 14);
    EXPECT_EQ(render::renderState().drawColour, 14);
    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    EXPECT_EQ(fill.pattern, 7);
    // The pattern dialog ran after the colour dialog, so this also shows that choosing a pattern
    // keeps the colour.
    EXPECT_EQ(fill.color, 4);
    EXPECT_EQ(render::renderState().writeMode, 1);
    // XOR in force: a line drawn twice leaves nothing.
    bgi::line(10, 10, 50, 10);
    bgi::line(10, 10, 50, 10);
    EXPECT_EQ(pixel(30, 10), kBackground);
    const render::FontStyle& font = render::renderState().fontStyle;
    EXPECT_EQ(font.font, 4);
    EXPECT_EQ(font.direction, 1);
    EXPECT_EQ(font.size, 3);
    bgi::textsettingstype text;
    bgi::gettextsettings(&text);
    EXPECT_EQ(text.font, 4);
    EXPECT_EQ(text.direction, 1);
    EXPECT_EQ(text.charsize, 3);
}

TEST_F(StyleDialogs, FillColourKeepsTheUserPatternAndStoresPattern12) {
    // 0x88 does not fit a signed char, and braces reject a narrowing constant, hence the casts.
    const char rows[8] = {0x11, 0x22, 0x44, char(0x88), 0x11, 0x22, 0x44, char(0x88)};
    bgi::setfillpattern(rows, bgi::GREEN);
    ScriptedPolls script;
    scriptClicks(script, {colourSwatch(12)});
    tools::fillColourDialog();

    // The two equal values mean different things: the first "0C" is pattern 12, BGI's USER_FILL,
    // and the second is the chosen colour 12.
    EXPECT_EQ(storedRecords(), (std::vector<Stored>{{"S", {"0C", "0C"}}}));
    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    EXPECT_EQ(fill.pattern, bgi::USER_FILL);
    EXPECT_EQ(fill.color, 12);
    char now[8];
    bgi::getfillpattern(now);
    EXPECT_EQ(std::memcmp(now, rows, 8), 0);
}

TEST_F(StyleDialogs, BorderColourChangesOnlyTheFloodFillBorder) {
    // Neither value is the default or the colour clicked below, so a dialog that touched the fill
    // style would be noticed.
    bgi::setfillstyle(bgi::HATCH_FILL, bgi::MAGENTA);
    ScriptedPolls script;
    scriptClicks(script, {colourSwatch(12)});
    tools::borderColourDialog();

    EXPECT_EQ(tools::borderColour, 12);
    EXPECT_EQ(scene::recordCount(), 0);
    EXPECT_EQ(bgi::getcolor(), bgi::YELLOW);
    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    EXPECT_EQ(fill.pattern, bgi::HATCH_FILL);
    EXPECT_EQ(fill.color, bgi::MAGENTA);
    EXPECT_TRUE(page(0) == before_);
}

// Each right click lands on a valid choice, so it is the button and not the position that cancels.
// The cases run without a reset in between, so a setting changed by one would also fail those
// after it.
TEST_F(StyleDialogs, RightClickStoresNothingAndChangesNothing) {
    struct RightClickCase {
        const char* name;
        void (*dialog)();
        std::vector<std::array<int, 2>> clicks;  // the last one with the right button
    };
    const RightClickCase cases[] = {
        {"drawing colour", tools::drawingColourDialog, {colourSwatch(2)}},
        {"fill colour", tools::fillColourDialog, {colourSwatch(2)}},
        {"border colour", tools::borderColourDialog, {colourSwatch(2)}},
        {"fill pattern", tools::fillPatternDialog, {patternSwatch(3)}},
        {"write mode", tools::writeModeDialog, {kXor}},
        {"font, after changing the candidate", tools::fontDialog, {kGothic, kSize3, kVert, kFontOk}},
    };
    for (const RightClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ScriptedPolls script;
            scriptClicks(script, c.clicks, true);
            c.dialog();
            EXPECT_TRUE(script.finished());
        }
        EXPECT_EQ(scene::recordCount(), 0);
        EXPECT_TRUE(page(0) == before_);
        EXPECT_EQ(bgi::getcolor(), bgi::YELLOW);
        bgi::fillsettingstype fill;
        bgi::getfillsettings(&fill);
        EXPECT_EQ(fill.pattern, bgi::SOLID_FILL);
        EXPECT_EQ(fill.color, 15);
        EXPECT_EQ(tools::borderColour, 1);
        EXPECT_EQ(render::renderState().writeMode, 0);
        EXPECT_EQ(render::renderState().fontStyle.font, 0);
        EXPECT_EQ(render::renderState().fontStyle.size, 1);
        bgi::textsettingstype text;
        bgi::gettextsettings(&text);
        EXPECT_EQ(text.font, 0);
        EXPECT_EQ(text.charsize, 1);
    }
}

TEST_F(StyleDialogs, SegmentCountTakesOnlyWhatABezierRecordCanHold) {
    struct CountCase {
        std::string typed;  // after the field is cleared; ends with Enter unless Escape
        bool escape;
        int count;          // the count afterwards, from 50
    };
    // 1295 is 35 * 36 + 35, or ZZ, the largest number two base-36 digits can hold; 1296 would need
    // a third. Refused input leaves the count at 50.
    const CountCase cases[] = {
        {"75", false, 75},   {"1", false, 1},      {"1295", false, 1295}, {"0", false, 50},
        {"1296", false, 50}, {"abc", false, 50},   {"-5", false, 50},     {"", false, 50},
        {"75", true, 50},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.typed + (c.escape ? " Esc" : " Enter"));
        tools::bezierSegments = 50;
        bios::pushKey(keys::kCtrlY);
        typeKeys(c.typed);
        bios::pushKey(c.escape ? keys::kEscape : keys::kEnter);
        const uint64_t start = host::nowMs();
        tools::bezierSegmentsDialog();
        EXPECT_EQ(tools::bezierSegments, c.count);
        // No key may be left over, or it would be typed into the next case's dialog.
        EXPECT_EQ(bios::keysWaiting(), 0);
        EXPECT_EQ(scene::recordCount(), 0);
        EXPECT_TRUE(page(0) == before_);
        // A refusal stays up for a moment of program time; an accepted count does not wait.
        const bool refused = !c.escape && c.count != std::atoi(c.typed.c_str());
        // Refused means ended by Enter with a count other than the number typed: "abc" and "" read
        // as 0 against 50, while "75" matches and Escape is excluded. A typed "50" would look
        // accepted either way. The equality checks both directions, a wait of 1000 ms or more when
        // refused and a shorter one otherwise.
        EXPECT_EQ(host::nowMs() - start >= 1000, refused);
    }
}

TEST_F(StyleDialogs, EndOfRipStoresItsCommandAndShowsTheNoticeForAMoment) {
    const uint64_t start = host::nowMs();
    tools::endOfRip();
    // The command is stored with its code alone, without parameters.
    EXPECT_EQ(storedRecords(), (std::vector<Stored>{{"#", {}}}));
    EXPECT_GE(host::nowMs() - start, 500u);
    EXPECT_TRUE(page(0) == before_);
}

}  // namespace
