// Every real scene of the shared corpus renders with --render.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "render_test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> corpusScenes() {
    std::vector<std::string> scenes;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(std::string(QUORVA_CORPUS_DIR) + "/rip", ec))
        if (entry.is_regular_file()) scenes.push_back(entry.path().filename().string());
    std::sort(scenes.begin(), scenes.end());
    if (scenes.empty()) scenes.push_back("");  // one test that skips
    return scenes;
}

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

class CorpusRenderTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusRenderTest, Renders) {
    if (GetParam().empty()) GTEST_SKIP() << "no corpus at " << QUORVA_CORPUS_DIR;
    render_test::TempFolder folder;
    const std::string scene = std::string(QUORVA_CORPUS_DIR) + "/rip/" + GetParam();
    const std::string png = folder.path() + "/out.png";
    std::string errors;
    // A generous bound: a scene that never ends is a fault, a slow one is not.
    const int code = render_test::runQuorva(
        "--render " + quoted(scene) + " " + quoted(png), &errors, 300);
    EXPECT_EQ(code, 0) << errors;
    EXPECT_TRUE(fs::exists(png));
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return (name.empty() ? "none" : name) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CorpusRenderTest, ::testing::ValuesIn(corpusScenes()), testName);

}  // namespace
