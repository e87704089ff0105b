// The main loop's key table as the key table overlay shows it.
#include "app/command_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The overlay's columns hold a key name of 9 characters and a text of 29: a
// longer one would run into the next column or off the screen.
TEST(CommandKeys, NamesAndTextsFitTheKeyTableAndNoKeyIsThereTwice) {
    std::set<uint16_t> codes;
    for (const app::CommandKey& k : app::commandKeyTable()) {
        EXPECT_LE(std::string(k.key).size(), 9u) << k.key;
        EXPECT_LE(std::string(k.command).size(), 29u) << k.key << ": " << k.command;
        EXPECT_TRUE(codes.insert(k.code).second) << k.key;
    }
    ASSERT_NE(app::findCommandKey(0x5400), nullptr);  // Shift-F1
    ASSERT_NE(app::findCommandKey(0x353F), nullptr);  // ?
    EXPECT_EQ(app::findCommandKey(0x5400)->run, app::findCommandKey(0x353F)->run);
}

}  // namespace
