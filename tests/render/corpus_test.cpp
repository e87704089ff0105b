// Every real scene of the shared corpus renders as --render draws it, and its PNG
// decodes to exactly the pixels and palette of the screen drawn. The scenes are
// split into shards that run side by side, each in one process.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/bgi/ega_adapter.h"
#include "support/corpus.h"
#include "support/indexed_png.h"
#include "support/temp_folder.h"

namespace {

constexpr int kShards = 8;

// The PNG holds the visual page as drawn: same size, colour numbers and colours.
void expectPngShowsScreen(const std::string& png) {
    const testing_support::IndexedPng decoded = testing_support::readIndexedPng(png);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(decoded.bitDepth, 8);
    ASSERT_EQ(decoded.width, unsigned(ega::kWidth));
    ASSERT_EQ(decoded.height, unsigned(ega::kHeight));
    EXPECT_EQ(std::memcmp(decoded.pixels.data(), ega::constPagePixels(ega::visualPage()), ega::kPageBytes), 0);
    ASSERT_EQ(decoded.palette.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const ega::Rgb rgb = ega::colourRgb(i);
        const png_color& c = decoded.palette[size_t(i)];
        EXPECT_TRUE(c.red == rgb.r && c.green == rgb.g && c.blue == rgb.b) << "colour " << i;
    }
}

class CorpusRenderShard : public ::testing::TestWithParam<int> {};

TEST_P(CorpusRenderShard, EverySceneRenders) {
    const std::vector<std::string> scenes = testing_support::corpusScenes();
    if (scenes.empty()) GTEST_SKIP() << "no corpus at " << testing_support::corpusFolder();
    testing_support::CurrentTempFolder folder;
    const std::string png = folder.file("out.png");
    for (size_t i = GetParam(); i < scenes.size(); i += kShards) {
        SCOPED_TRACE(scenes[i]);
        std::filesystem::remove(png);
        ASSERT_EQ(app::runRender(scenes[i], png, app::View::Caller), 0);
        expectPngShowsScreen(png);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CorpusRenderShard, ::testing::Range(0, kShards));

}  // namespace
