// Temporary-and-rename writes: the target holds the old or the whole new bytes,
// links are replaced, never followed, and failures say why.
#include "platform/dos/safe_write.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using safe_write::ReplacementFile;
using safe_write::WriteFailure;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::TempFolder;

// A picture skips the flush to the disk; everything else about the write holds.
constexpr safe_write::Flush kFlushes[] = {safe_write::Flush::ToDisk, safe_write::Flush::Skip};

// Runs once with the flush and once without, since replacing the contents, keeping the mode and
// clearing up must not depend on it.
TEST(SafeWrite, WholeFileReplacesTheTargetKeepingItsPermissions) {
    for (const safe_write::Flush flush : kFlushes) {
        TempFolder folder;
        folder.write("out", "old contents");
        ::chmod(folder.file("out").c_str(), 0640);
        WriteFailure failure;
        ASSERT_TRUE(safe_write::writeWholeFile(folder.file("out"), "new", &failure, flush)) << failure.text();
        EXPECT_EQ(readBytes(folder.file("out")), "new");
        struct stat st {};
        ASSERT_EQ(::stat(folder.file("out").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        // The target is the only name left, so the temporary file was renamed into place and not
        // copied from.
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out"});
    }
}

TEST(SafeWrite, LinkAtTheTargetIsReplacedAndItsFileUntouched) {
    TempFolder folder;
    folder.write("victim", "precious");
    fs::create_symlink(folder.file("victim"), folder.file("out"));
    WriteFailure failure;
    ASSERT_TRUE(safe_write::writeWholeFile(folder.file("out"), "new", &failure)) << failure.text();
    EXPECT_EQ(readBytes(folder.file("victim")), "precious");
    // symlink_status looks at the entry itself, where status would follow a link and report the
    // file behind it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("out"))));
    EXPECT_EQ(readBytes(folder.file("out")), "new");
}

TEST(SafeWrite, RefusedTargetsSayWhyAndWriteNothing) {
    TempFolder folder;
    fs::create_directory(folder.file("adir"));
    // Each target is paired with the error it must give: a folder cannot be replaced by a file, a
    // missing parent folder is not created, and an empty name is refused like a missing path.
    const std::pair<std::string, int> cases[] = {
        {folder.file("adir"), EISDIR},
        {folder.file("missing/out"), ENOENT},
        {"", ENOENT},
    };
    for (const auto& [target, error] : cases) {
        WriteFailure failure;
        EXPECT_FALSE(safe_write::writeWholeFile(target, "new", &failure)) << target;
        // The refusal comes while opening, before any contents are written, and the failure
        // carries the target's name as the caller gave it.
        EXPECT_EQ(failure.stage, WriteFailure::Stage::Open) << target;
        EXPECT_EQ(failure.reason, std::strerror(error)) << target;
        EXPECT_EQ(failure.file, target);
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"adir"});
}

TEST(SafeWrite, FailedWriteLeavesTheOldFileAndNoTemporary) {
    for (const safe_write::Flush flush : kFlushes) {
        TempFolder folder;
        folder.write("out", "old contents");
        WriteFailure failure;
        bool written;
        {
            // 4096 bytes run into the limit of 1024, so the write breaks off with EFBIG. The block
            // lifts the limit again before the results are checked.
            FileSizeLimit limit(1024);
            written = safe_write::writeWholeFile(folder.file("out"), std::string(4096, 'x'), &failure, flush);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(failure.stage, WriteFailure::Stage::Write);
        EXPECT_EQ(failure.reason, std::strerror(EFBIG));
        EXPECT_EQ(readBytes(folder.file("out")), "old contents");
        // The partly written temporary file has to be removed on failure too, not just after a
        // successful rename.
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out"});
    }
}

TEST(SafeWrite, StartingWithOldContentsAppends) {
    TempFolder folder;
    folder.write("log", "abc");
    struct Case {
        const char *name, *before, *after;
    } cases[] = {{"log", "abc", "abcdef"}, {"new", "", "def"}};
    for (const auto& [name, before, expected] : cases) {
        ReplacementFile file;
        WriteFailure failure;
        ASSERT_TRUE(file.open(folder.file(name), &failure, safe_write::Start::WithOldContents)) << failure.text();
        file.write("def");
        EXPECT_EQ(readBytes(folder.file(name)), before);  // nothing changes before commit
        ASSERT_TRUE(file.commit(&failure)) << failure.text();
        EXPECT_EQ(readBytes(folder.file(name)), expected);
    }
}

// A write after complete is flushed again by commit: the target gets it.
TEST(SafeWrite, WritesAfterCompleteReachTheTarget) {
    TempFolder folder;
    WriteFailure failure;
    ReplacementFile file;
    ASSERT_TRUE(file.open(folder.file("out"), &failure)) << failure.text();
    file.write("first ");
    // complete does not end the writing: the file takes more bytes afterwards, and complete may be
    // called again before commit.
    ASSERT_TRUE(file.complete(&failure)) << failure.text();
    file.write("second");
    ASSERT_TRUE(file.complete(&failure)) << failure.text();
    ASSERT_TRUE(file.commit(&failure)) << failure.text();
    EXPECT_EQ(readBytes(folder.file("out")), "first second");
}

TEST(SafeWrite, DroppedWithoutCommitLeavesTheTargetAlone) {
    TempFolder folder;
    folder.write("out", "old");
    {
        // Leaving the block destroys the file object without a commit, and that has to remove the
        // temporary file.
        ReplacementFile file;
        // A caller that does not want the reason may pass a null failure.
        ASSERT_TRUE(file.open(folder.file("out"), nullptr));
        file.write("new");
    }
    EXPECT_EQ(readBytes(folder.file("out")), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out"});
}

// Commits two files as one change, first with a forced failure halfway and then normally. In the
// failing half A has already been replaced when B's rename fails, so commitTogether must put the
// old A back.
TEST(SafeWrite, PairIsReplacedWholeOrNotAtAll) {
    TempFolder folder;
    folder.write("A", "old a");
    folder.write("B", "old b");
    {
        ReplacementFile a, b;
        WriteFailure failure;
        ASSERT_TRUE(a.open(folder.file("A"), &failure) && b.open(folder.file("B"), &failure));
        a.write("new a");
        b.write("new b");
        // B's temporary vanishes, so its rename fails after A's succeeded.
        ::unlink(b.temporary().c_str());
        EXPECT_FALSE(safe_write::commitTogether({&a, &b}, &failure));
        // The failure names the file that could not be replaced, not the first of the pair.
        EXPECT_EQ(failure.file, folder.file("B"));
    }
    EXPECT_EQ(readBytes(folder.file("A")), "old a");
    EXPECT_EQ(readBytes(folder.file("B")), "old b");
    // Checked after both objects are gone, so neither a temporary file nor anything kept for
    // restoring A may remain.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"A", "B"}));

    // New objects open the same targets again, which shows that the failed attempt does not stand
    // in the way of a later one.
    ReplacementFile a, b;
    WriteFailure failure;
    ASSERT_TRUE(a.open(folder.file("A"), &failure) && b.open(folder.file("B"), &failure));
    a.write("new a");
    b.write("new b");
    ASSERT_TRUE(safe_write::commitTogether({&a, &b}, &failure)) << failure.text();
    EXPECT_EQ(readBytes(folder.file("A")), "new a");
    EXPECT_EQ(readBytes(folder.file("B")), "new b");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
