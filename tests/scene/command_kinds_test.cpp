// The command-kind registry: one row per kind, found again from its code.
#include "scene/command_kinds.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

using scene::CommandKind;

// Row count and lookup are checked together: as many rows as kKindCount says, and each number from
// kFirstKind to kLastKind finds a row that carries that same kind.
TEST(CommandKinds, EveryKindHasItsRow) {
    ASSERT_EQ(scene::kindRows().size(), static_cast<size_t>(scene::kKindCount));
    std::set<std::string_view> codes;
    for (int number = scene::kFirstKind; number <= scene::kLastKind; ++number) {
        const auto kind = static_cast<CommandKind>(number);
        const scene::KindRow* row = scene::findKindRow(kind);
        ASSERT_NE(row, nullptr) << number;
        EXPECT_EQ(row->kind, kind) << number;
        EXPECT_FALSE(row->code.empty()) << number;
        // insert gives false in second when the set already holds the code, which is how a code
        // shared by two kinds shows up.
        EXPECT_TRUE(codes.insert(row->code).second) << "code used twice: " << row->code;
        // Each width is kept as one digit character, so a single parameter can be one to nine
        // characters wide.
        for (char width : row->widths) EXPECT_TRUE(width >= '1' && width <= '9') << number;
    }
    // Numbers outside the range must give null, not a neighbouring row, since callers cast plain
    // integers to CommandKind.
    for (int outside : {0, -1, 56, 300})
        EXPECT_EQ(scene::findKindRow(static_cast<CommandKind>(outside)), nullptr) << outside;
}

// Goes from row to code and back, so two rows that the lookup could confuse would fail here.
TEST(CommandKinds, EveryCodeLeadsBackToItsKind) {
    for (const scene::KindRow& row : scene::kindRows()) {
        EXPECT_EQ(scene::kindOfFcode(row.code), row.kind) << row.code;
        // The table keeps one-character codes padded with a blank.
        if (row.code.size() == 1) {
            EXPECT_EQ(scene::kindOfFcode(std::string(row.code) + " "), row.kind) << row.code;
        }
    }
}

// Codes are matched by case, "L" being Line and "l" Polyline. For most one-letter codes the second
// character is ignored, but "T" needs a blank or nothing after it, because "TX" is a kind of its
// own.
TEST(CommandKinds, CodesOfNoKind) {
    struct Case {
        std::string fcode;
        std::optional<CommandKind> kind;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"T", CommandKind::Text},
        {"TX", CommandKind::TextData},
        {"TY", std::nullopt},  // "T" and a second letter is no Text command
        {"1", std::nullopt},
        {"1 ", std::nullopt},
        {"1Z", std::nullopt},
        {"9\x1b", CommandKind::EnterBlockMode},
        {"9x", std::nullopt},
        {"??", CommandKind::Unknown},
        {"?", std::nullopt},
        {"LX", CommandKind::Line},  // a one-letter code: the second character is not read
        {"l", CommandKind::Polyline},
    };
    for (const Case& c : cases) EXPECT_EQ(scene::kindOfFcode(c.fcode), c.kind) << c.fcode;
}

TEST(CommandKinds, EveryConversionOfADescriptionHasItsValue) {
    for (const scene::KindRow& row : scene::kindRows()) {
        int conversions = 0;
        // The loop stops before the last character, so a percent sign counts only when a
        // conversion letter can follow it.
        for (size_t i = 0; i + 1 < row.description.size(); ++i)
            if (row.description[i] == '%') ++conversions;
        int values = 0;
        // The comparison adds one for each slot in use; slots marked None are left out of the
        // count.
        for (const scene::ShownValue& value : row.shown) values += value.how != scene::Shown::None;
        EXPECT_EQ(conversions, values) << row.description;
    }
}

// Level 1 lookups take the letter that follows the "1": 'U' stands for the code "1U".
TEST(CommandKinds, ReaderLookupsKnowOnlyScriptCodes) {
    EXPECT_EQ(scene::level0Command('L')->kind, CommandKind::Line);
    EXPECT_EQ(scene::level1Command('U')->kind, CommandKind::Button);
    EXPECT_EQ(scene::level1Command('\x1b')->kind, CommandKind::Query);
    EXPECT_EQ(scene::blockModeCommand()->kind, CommandKind::EnterBlockMode);
    EXPECT_EQ(scene::level0Command('?'), nullptr);  // "??" is no script code
    EXPECT_EQ(scene::level0Command('1'), nullptr);
    EXPECT_EQ(scene::level1Command('L'), nullptr);
    EXPECT_EQ(scene::kindRow(CommandKind::EndRip).fixedLength(), 5);
    EXPECT_EQ(scene::kindRow(CommandKind::Line).fixedLength(), 9);
    // The length covers code and parameters. Line is 1 + 4 * 2 = 9; Mouse is its two-character
    // code and parameters of 2+2+2+2+2+1+1+5 = 17.
    EXPECT_EQ(scene::kindRow(CommandKind::Mouse).fixedLength(), 2 + 17);
}

}  // namespace
