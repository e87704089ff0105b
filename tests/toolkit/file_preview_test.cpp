// The picker's small pictures: shrinking that keeps thin lines, icons read from
// their files, scenes through the registered maker, failures as nothing.
#include "toolkit/file_preview.h"

#include <vector>

#include "support/temp_folder.h"
#include "toolkit_fixture.h"

namespace {

using toolkit::Thumbnail;

// Pictures here hold one byte per pixel, row by row from the top left, so pixels must have width *
// height entries.
struct ShrinkCase {
    const char* what;
    int width, height;
    std::vector<uint8_t> pixels;
    int maxWidth, maxHeight;
    Thumbnail expected;
};

// The factor is the smallest whole number that makes both sides fit, and one block of factor x
// factor pixels becomes one output pixel. In the black line case the left blocks hold 0 and 15
// twice each, and the line's 0 must win over the field's 15. In the white line case four pixels of
// sixteen are enough to win, while one speck in a block of four is not.
TEST(FilePreview, ShrinksByAWholeFactorKeepingLinesOnAnyBackground) {
    // 4 x 4: a white field with a black line down column 1.
    const std::vector<uint8_t> lineOnWhite = {15, 0, 15, 15, 15, 0, 15, 15, 15, 0, 15, 15, 15, 0, 15, 15};
    // 4 x 4 black with a white line along row 2 and one stray red pixel.
    const std::vector<uint8_t> lineOnBlack = {0, 0, 0, 4, 0, 0, 0, 0, 15, 15, 15, 15, 0, 0, 0, 0};
    // 4 x 2 mostly blue with a speck of green in each 2 x 2 block: too little to show.
    const std::vector<uint8_t> specks = {1, 2, 1, 1, 1, 1, 1, 2};
    const ShrinkCase cases[] = {
        {"fits already", 2, 2, {1, 2, 3, 4}, 2, 2, {2, 2, {1, 2, 3, 4}}},
        {"a black line on white", 4, 4, lineOnWhite, 2, 2, {2, 2, {0, 15, 0, 15}}},
        {"a white line on black", 4, 4, lineOnBlack, 1, 1, {1, 1, {15}}},
        {"specks give way to the background", 4, 2, specks, 2, 1, {2, 1, {1, 1}}},
        // 5 x 3 into 2 x 2: factor 3, the last blocks partial.
        {"ragged edges", 5, 3, std::vector<uint8_t>(15, 6), 2, 2, {2, 1, {6, 6}}},
    };
    for (const ShrinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Thumbnail t = toolkit::shrinkToFit(c.pixels.data(), c.width, c.height, c.maxWidth, c.maxHeight);
        EXPECT_EQ(t.width, c.expected.width);
        EXPECT_EQ(t.height, c.expected.height);
        EXPECT_EQ(t.pixels, c.expected.pixels);
    }
}

class IconPreview : public ToolkitTest {};

TEST_F(IconPreview, IconFileShowsItsImageAndABrokenOneNothing) {
    testing_support::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    // The sum runs from 0 to 28, so all sixteen colours occur in the icon.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) bgi::putpixel(x, y, (x + y) % 16);
    std::vector<uint8_t> image(bgi::imagesize(0, 0, 19, 9));
    bgi::getimage(0, 0, 19, 9, image.data());
    const std::string bytes(image.begin(), image.end());
    folder.write("star.icn", bytes);
    // The header still promises 20 x 10 pixels but half of the data is gone, so the size has to be
    // checked against the file's length.
    folder.write("CUT.ICN", bytes.substr(0, bytes.size() / 2));
    // These are the complete bytes of a good icon, so a refusal can come only from the extension.
    folder.write("NOTE.TXT", bytes);

    const std::optional<Thumbnail> icon = toolkit::filePreview(folder.file("star.icn"), 176, 144);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 20);
    EXPECT_EQ(icon->height, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_EQ(icon->pixels[size_t(y * 20 + x)], (x + y) % 16);
    // Twice too wide gives factor 2 for both sides, so the height becomes 5 although 10 would be
    // allowed.
    const std::optional<Thumbnail> small = toolkit::filePreview(folder.file("star.icn"), 10, 10);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 10);
    EXPECT_EQ(small->height, 5);
    for (const char* nothing : {"CUT.ICN", "NOTE.TXT", "MISSING.ICN"})
        EXPECT_FALSE(toolkit::filePreview(folder.file(nothing), 176, 144)) << nothing;
}

// Stands in for a scene renderer: a full page with the left half in colour 14 and the right half
// in 0, or nothing when the path contains BROKEN.
std::optional<std::vector<uint8_t>> stripedScene(const std::string& path) {
    if (path.find("BROKEN") != std::string::npos) return std::nullopt;
    std::vector<uint8_t> pixels(ega::kPageBytes, 0);
    for (int y = 0; y < ega::kHeight; ++y)
        for (int x = 0; x < ega::kWidth; ++x) pixels[size_t(y * ega::kWidth + x)] = x < 320 ? 14 : 0;
    return pixels;
}

TEST(FilePreview, ScenesGoThroughTheRegisteredMaker) {
    // This has to come before the registration below, as it checks the answer when there is no
    // maker.
    EXPECT_FALSE(toolkit::filePreview("/x/A.RIP", 176, 144));  // none registered
    toolkit::setScenePictureMaker(stripedScene);
    const std::optional<Thumbnail> scene = toolkit::filePreview("/x/a.rip", 176, 144);
    ASSERT_TRUE(scene);
    // A 640 x 350 page needs factor 4 to get under 176 wide. The height 350 / 4 = 87.5 rounds up
    // to 88, the last row being made from two lines.
    EXPECT_EQ(scene->width, 160);
    EXPECT_EQ(scene->height, 88);
    EXPECT_EQ(scene->pixels[0], 14);
    EXPECT_EQ(scene->pixels[159], 0);
    EXPECT_FALSE(toolkit::filePreview("/x/BROKEN.RIP", 176, 144));
    EXPECT_FALSE(toolkit::filePreview("/x/a.rip.txt", 176, 144));
    // The maker outlives the test, so it is taken out again to leave the state the first check
    // relies on.
    toolkit::setScenePictureMaker(nullptr);
}

}  // namespace
