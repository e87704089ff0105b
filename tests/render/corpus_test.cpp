// Every real scene of the shared corpus renders as --render draws it. The scenes
// are split into shards that run side by side, each in one process.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace {

constexpr int kShards = 8;

class CorpusRenderShard : public ::testing::TestWithParam<int> {};

TEST_P(CorpusRenderShard, EverySceneRenders) {
    const std::vector<std::string> scenes = testing_support::corpusScenes();
    if (scenes.empty()) GTEST_SKIP() << "no corpus at " << testing_support::corpusFolder();
    testing_support::CurrentTempFolder folder;
    const std::string png = folder.file("out.png");
    for (size_t i = GetParam(); i < scenes.size(); i += kShards) {
        SCOPED_TRACE(scenes[i]);
        std::filesystem::remove(png);
        EXPECT_EQ(app::runRender(scenes[i], png, app::View::Caller), 0);
        EXPECT_TRUE(std::filesystem::exists(png));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CorpusRenderShard, ::testing::Range(0, kShards));

}  // namespace
