/*
 * Checks memo files through the library calls and through the raw bytes on disk. memoPut stores a
 * text in whole 512-byte blocks and hands back the number of the first one, which memoGet takes to
 * find the text again; the start of block 0 holds the next free block number. The expected numbers
 * follow from text lengths plus end marks rounded up to blocks, so they depend on the order of the
 * puts. Later tests rewrite, reopen and use a second handle, where a read must reflect the latest
 * write.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dbase_fixture.h"

namespace {

// Block 0 is the header, so the first memo goes to block 1 and the file grows by one whole block,
// from 512 to 1024 bytes.
TEST_F(DbaseTest, MemoFileStartsWithItsNextFreeBlock) {
    std::string t = dbt();
    ASSERT_EQ(t.size(), 512u);
    EXPECT_EQ(le32At(t, 0), 1u);

    uint32_t number = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &number, "abc", dbase::kMemoNew));
    EXPECT_EQ(number, 1u);
    t = dbt();
    ASSERT_EQ(t.size(), 1024u);
    EXPECT_EQ(le32At(t, 0), 2u);
    // The length 6 is given because the literal holds a zero byte: three characters, two end mark
    // bytes and a zero after them.
    EXPECT_EQ(t.substr(512, 6), std::string("abc\x1A\x1A\0", 6));
}

TEST_F(DbaseTest, MemoOf4999CharactersTakesTenBlocks) {
    // 4999 characters and two end mark bytes make 5001, which needs 10 blocks (5120 bytes), blocks
    // 1 to 10. The brackets make a lost first or last character show.
    std::string text(4999, 'w');
    text.front() = '[';
    text.back() = ']';
    uint32_t first = 0, second = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &first, text, dbase::kMemoNew));
    ASSERT_TRUE(dbase::memoPut(memo, &second, "next", dbase::kMemoNew));
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 11u);  // 4999 + the end mark fill ten blocks
    std::string back;
    ASSERT_TRUE(dbase::memoGet(memo, first, &back));
    EXPECT_EQ(back, text);
    ASSERT_TRUE(dbase::memoGet(memo, second, &back));
    EXPECT_EQ(back, "next");
}

// Any byte is kept, and a 0x1A inside a text never ends it early.
TEST_F(DbaseTest, MemoTextsKeepEveryByte) {
    // Lengths are given where a zero byte would otherwise end the literal. The first literal is
    // split because b is a hex digit and would be read as part of \x1A.
    const std::string texts[] = {
        std::string("a\x1A\x1A" "b", 4),
        std::string("\x1A", 1),
        std::string("ends with \x1A", 11),
        std::string("\x1A\0\x1A\0", 4),
        std::string("nul\0inside", 10),
        std::string(511, 'x') + "\x1A",  // the mark falls across a block boundary
        std::string(510, 'y'),
        "",
    };
    std::vector<uint32_t> numbers;
    for (const std::string& text : texts) {
        uint32_t n = 0;
        ASSERT_TRUE(dbase::memoPut(memo, &n, text, dbase::kMemoNew));
        numbers.push_back(n);
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A leftover value makes sure that memoGet replaces the string, also for the empty text.
        std::string back = "stale";
        ASSERT_TRUE(dbase::memoGet(memo, numbers[i], &back)) << i;
        EXPECT_EQ(back, texts[i]) << i;
    }
    // In the file each text still ends at the first 0x1A 0x1A after its start.
    std::string t = dbt();
    // A zero is stored after each 0x1A of the text, so the four characters take six bytes and the
    // end mark pair cannot appear among them.
    size_t end = t.find("\x1A\x1A", 512ul * numbers[0]);
    EXPECT_EQ(end, 512ul * numbers[0] + 6);  // a, 1A 00, 1A 00, b
}

TEST_F(DbaseTest, RewriteStaysInItsBlocksOrMovesToTheEnd) {
    uint32_t first = 0, second = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &first, std::string(600, 'a'), dbase::kMemoNew));  // two blocks
    ASSERT_TRUE(dbase::memoPut(memo, &second, "second", dbase::kMemoNew));
    ASSERT_EQ(second, 3u);

    uint32_t number = first;
    // 1000 characters and the end mark need 1002 bytes, which still fit the 1024 of blocks 1 and
    // 2, so the number stays and no block is taken.
    std::string fits(1000, 'b');
    ASSERT_TRUE(dbase::memoPut(memo, &number, fits, dbase::kMemoRewrite));
    EXPECT_EQ(number, first);
    EXPECT_EQ(dbase::memoNextFreeBlock(memo), 4u);

    // 1102 bytes no longer fit two blocks. The text takes blocks 4 to 6, the next free block
    // becomes 7, and memoPut changes number to the new place.
    std::string longer(1100, 'c');
    ASSERT_TRUE(dbase::memoPut(memo, &number, longer, dbase::kMemoRewrite));
    EXPECT_EQ(number, 4u);
    EXPECT_EQ(dbase::memoNextFreeBlock(memo), 7u);
    EXPECT_EQ(le32At(dbt(), 0), 7u);

    // A rewrite of number 0 has no old memo to replace and is stored as a new one.
    uint32_t none = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &none, "fresh", dbase::kMemoRewrite));
    EXPECT_EQ(none, 7u);

    std::string back;
    ASSERT_TRUE(dbase::memoGet(memo, 4, &back));
    EXPECT_EQ(back, longer);
    ASSERT_TRUE(dbase::memoGet(memo, second, &back));
    EXPECT_EQ(back, "second");
    ASSERT_TRUE(dbase::memoGet(memo, first, &back));
    EXPECT_EQ(back, fits);  // the old place still reads as the last text put there
}

TEST_F(DbaseTest, MemoErrorsAreLoggedAndHaveNoEffect) {
    uint32_t n = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &n, "kept", dbase::kMemoNew));
    const std::string before = dbt();
    std::string text = "unchanged";
    // Only block 1 is in use, so 0, 2 and 9 are all refused. The six failing calls below must
    // leave text, beyond and the file alone and log one line each.
    uint32_t beyond = 9;
    EXPECT_FALSE(dbase::memoGet(memo, 0, &text));
    EXPECT_FALSE(dbase::memoGet(memo, 2, &text));
    EXPECT_FALSE(dbase::memoPut(memo, &beyond, "x", dbase::kMemoRewrite));
    EXPECT_FALSE(dbase::memoPut(memo, &n, "x", 3));
    EXPECT_FALSE(dbase::memoPut(table, &n, "x", dbase::kMemoNew));
    EXPECT_FALSE(dbase::memoGet(-4, 1, &text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(beyond, 9u);
    EXPECT_EQ(dbt(), before);
    std::string log = errors();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 6) << log;
    EXPECT_NE(log.find("no memo number 9"), std::string::npos) << log;
    EXPECT_NE(log.find("is not a memo file"), std::string::npos) << log;
}

TEST_F(DbaseTest, MemoSurvivesReopening) {
    uint32_t n = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &n, "one", dbase::kMemoNew));
    ASSERT_TRUE(dbase::closeMemo(memo));
    // The new handle must take the next free block from the file; starting again at 1 would
    // overwrite "one".
    memo = dbase::openMemo(dbtPath);
    ASSERT_GE(memo, 0);
    uint32_t m = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &m, "two", dbase::kMemoNew));
    EXPECT_EQ(m, 2u);
    std::string back;
    ASSERT_TRUE(dbase::memoGet(memo, 1, &back));
    EXPECT_EQ(back, "one");
}

// Texts of many sizes, some with end marks at block edges, read back in
// several orders: reads go through a window of the file that moves.
TEST_F(DbaseTest, ManyMemosReadBackInAnyOrderAfterRewritesAndOtherHandles) {
    std::vector<std::string> texts;
    std::vector<uint32_t> numbers;
    for (int k = 0; k < 400; ++k) {
        // The lengths run from 0 to 1599 and differ for all 400 texts. For k = 7 the length is
        // 2653 % 1600 = 1053, so bytes 510 and 511, the last two of the first 512, become 0x1A.
        std::string text(static_cast<size_t>((k * 379) % 1600), static_cast<char>('a' + k % 26));
        if (k % 7 == 0 && text.size() > 511) text[510] = text[511] = '\x1A';
        if (k % 11 == 0) text += '\x1A';
        texts.push_back(text);
    }
    for (size_t k = 0; k < texts.size(); ++k) {
        // Memos 100 to 299 are put while buffered; at 300 buffering ends again.
        if (k == 100 || k == 300) {
            ASSERT_TRUE(dbase::setBuffered(memo, k == 100));
        }
        uint32_t n = 0;
        ASSERT_TRUE(dbase::memoPut(memo, &n, texts[k], dbase::kMemoNew)) << k;
        numbers.push_back(n);
    }
    auto expectAll = [&](const char* when) {
        SCOPED_TRACE(when);
        // Forwards, backwards and in jumps. 37 shares no factor with 400, so that order also
        // reaches each memo once: i = 11 gives 407 % 400 = 7.
        for (int stride : {1, -1, 37}) {
            for (size_t i = 0; i < texts.size(); ++i) {
                const size_t k = stride == -1 ? texts.size() - 1 - i : (i * static_cast<size_t>(stride)) % texts.size();
                std::string back;
                ASSERT_TRUE(dbase::memoGet(memo, numbers[k], &back)) << k;
                ASSERT_EQ(back, texts[k]) << k;
            }
        }
    };
    expectAll("as written");

    for (size_t k = 5; k < texts.size(); k += 50) {
        // k = 5, 105, 205 and 305 shrink and stay in place. The others grow to 3000 characters,
        // six blocks, more than any first text took, so they move and numbers[k] changes.
        texts[k] = k % 100 == 5 ? std::string("short") : std::string(3000, 'z');
        ASSERT_TRUE(dbase::memoPut(memo, &numbers[k], texts[k], dbase::kMemoRewrite)) << k;
        std::string back;  // the rewrite read the old text just before
        ASSERT_TRUE(dbase::memoGet(memo, numbers[k], &back));
        ASSERT_EQ(back, texts[k]) << k;
    }
    expectAll("after rewrites");

    const int other = dbase::openMemo(dbtPath);
    ASSERT_GE(other, 0);
    std::string back;
    // This read puts the old text in the first handle's window before the other handle overwrites
    // it. Text 200 had 600 characters, so the shorter one stays in the same blocks.
    ASSERT_TRUE(dbase::memoGet(memo, numbers[200], &back));
    texts[200] = "written through another handle";
    ASSERT_TRUE(dbase::memoPut(other, &numbers[200], texts[200], dbase::kMemoRewrite));
    ASSERT_TRUE(dbase::memoGet(memo, numbers[200], &back));
    EXPECT_EQ(back, texts[200]);
    expectAll("after another handle wrote");
}

}  // namespace
