// Every real scene of the shared corpus renders as --render draws it, and its PNG
// decodes to exactly the pixels and palette of the screen drawn; --render draws
// each command as it reads it, and the editor's redraw of the scene's table
// draws the same. The scenes are split into shards that run side by side, each
// in one process.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_support.h"
#include "app/command_line.h"
#include "app/loading.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "render/redraw.h"
#include "render/render_state.h"
#include "toolkit/screen_objects.h"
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

// The scene loaded into a table and redrawn as the editor does at F10, by a
// child that starts from this process's state as --render is about to (the
// clipboard a scene may put before it takes one, and the rest): its picture.
std::vector<uint8_t> tableRedrawPixels(const std::string& scene, const std::string& png) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        app::PrivateTable table;
        std::string failure;
        bool drawn = app::readRipIntoTable(scene, nullptr, &failure) &&
                     host::start(host::Backend::Headless, host::WindowOptions{}, &failure);
        if (drawn) {
            int driver = bgi::EGA, mode = bgi::EGAHI;
            bgi::initgraph(&driver, &mode, "");
            toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, bgi::getmaxx(), bgi::getmaxy());
            render::renderState().authoringMarks = false;  // as callers see it
            render::redrawScene(0);
            host::stop();
            drawn = ega::writePagePng(ega::visualPage(), png, &failure);
        }
        ::_exit(drawn ? 0 : 1);
    }
    int status = -1;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the table's redraw failed";
    return testing_support::readIndexedPng(png).pixels;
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
        const std::vector<uint8_t> redrawn = tableRedrawPixels(scenes[i], folder.file("table.png"));
        ASSERT_EQ(app::runRender(scenes[i], png, app::View::Caller), 0);
        expectPngShowsScreen(png);
        EXPECT_TRUE(redrawn == testing_support::readIndexedPng(png).pixels) << "the redraw of the table differs";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CorpusRenderShard, ::testing::Range(0, kShards));

}  // namespace
