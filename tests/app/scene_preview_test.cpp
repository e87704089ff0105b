// The picker's picture of a scene: this program's --render in a child process.
#include "app/scene_preview.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/corpus.h"
#include "support/indexed_png.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

// Compares the picture from renderScenePictureWith with the PNG that the same program writes under
// --render, pixel for pixel. Inputs that yield no picture must come back as an empty optional. The
// program's path is an argument, which lets one case put in a program that draws nothing.
TEST(ScenePreview, CorpusSceneIsWhatRenderDraws) {
    const std::string scene = testing_support::corpusFolder() + "/rip/JE-SURVI.RIP";
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no corpus";
    testing_support::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const testing_support::ProgramResult r =
        testing_support::runProgram(folder.path(), {QUORVA_BINARY, "--render", scene, folder.file("scene.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const testing_support::IndexedPng expected = testing_support::readIndexedPng(folder.file("scene.png"));

    const std::optional<std::vector<uint8_t>> picture = app::renderScenePictureWith(QUORVA_BINARY, scene);
    // The picture is dereferenced next, so an empty optional has to end the test here.
    ASSERT_TRUE(picture);
    EXPECT_TRUE(*picture == expected.pixels);
}

TEST(ScenePreview, FilesThatCannotBeDrawnGiveNothing) {
    testing_support::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    folder.write("EMPTY.RIP", "");
    folder.write("HUGE.RIP", "");
    std::filesystem::resize_file(folder.file("HUGE.RIP"), 2 * 1024 * 1024);  // beyond any scene
    std::filesystem::create_directory(folder.file("FOLDER.RIP"));
    // MISSING.RIP is not created above, so it stands for a path with no file.
    for (const char* name : {"HUGE.RIP", "FOLDER.RIP", "MISSING.RIP"})
        EXPECT_FALSE(app::renderScenePictureWith(QUORVA_BINARY, folder.file(name))) << name;
    // A program that draws nothing gives nothing either.
    EXPECT_FALSE(app::renderScenePictureWith("/bin/true", folder.file("EMPTY.RIP")));
    // The same empty file works here, so the refusal with /bin/true comes from the program and not
    // from the file.
    EXPECT_TRUE(app::renderScenePictureWith(QUORVA_BINARY, folder.file("EMPTY.RIP")));  // an empty scene draws
}

}  // namespace
