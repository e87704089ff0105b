// Real third-party scenes: converting loses nothing, converting again changes
// nothing, and the conversion, which needs no table, writes what the editor's
// load and save would. Skipped when the corpus folder is not there.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_support.h"
#include "app/command_line.h"
#include "app/loading.h"
#include "rip/rip_writer.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace {

using testing_support::readBytes;

constexpr int kShards = 8;

// What `quorva --list` prints for a file, and its exit code.
std::string listOf(const std::string& rip, const std::string& outFile, int* exitCode) {
    std::fflush(stdout);
    int saved = ::dup(STDOUT_FILENO);
    int fd = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    *exitCode = app::runList(rip);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    return readBytes(outFile);
}

// The file a scene loaded into a table and saved from it would be.
std::string savedFromTable(const std::string& scene) {
    app::PrivateTable table;
    std::string failure;
    EXPECT_TRUE(app::readRipIntoTable(scene, nullptr, &failure)) << failure;
    return rip::writeRipText();
}

class CorpusShard : public ::testing::TestWithParam<int> {};

TEST_P(CorpusShard, ConvertKeepsEveryRecordAndIsStable) {
    std::vector<std::string> files = testing_support::corpusScenes();
    if (files.empty()) GTEST_SKIP() << "no corpus at " << testing_support::corpusFolder();
    testing_support::TempFolder folder;
    const std::string once = folder.file("once.rip"), twice = folder.file("twice.rip");
    const std::string listed = folder.file("list.txt");
    for (size_t i = GetParam(); i < files.size(); i += kShards) {
        const std::string& scene = files[i];
        SCOPED_TRACE(scene);
        ASSERT_EQ(app::runConvert(scene, once), 0);
        ASSERT_EQ(app::runConvert(once, twice), 0);
        EXPECT_TRUE(readBytes(once) == readBytes(twice)) << "a second conversion changed the file";
        EXPECT_TRUE(readBytes(once) == savedFromTable(scene)) << "the conversion differs from a load and save";
        int inCode = -1, outCode = -1;
        std::string inList = listOf(scene, listed, &inCode);
        std::string outList = listOf(once, listed, &outCode);
        EXPECT_EQ(inCode, 0);
        EXPECT_EQ(outCode, 0);
        EXPECT_TRUE(inList == outList) << "the descriptions differ";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CorpusShard, ::testing::Range(0, kShards));

}  // namespace
