/*
 * Builds scenes in a real table and reads the drawn result back from the visible EGA page. SetUp
 * starts graphics first and then creates and opens the table; a test calls add() for its records,
 * redraw() to draw them, and pixel() or countColour() to check. TearDown closes the table before
 * its library, and graphics last. m2() and solidIcon() make number text and icon bytes for tests
 * to use.
 */
#include "support/scene_on_screen.h"

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "render/redraw.h"
#include "render/render_state.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "scene/meganum.h"
#include "toolkit/screen_objects.h"

namespace testing_support {

void SceneTest::SetUp() {
    int driver = bgi::EGA, mode = bgi::EGAHI;
    bgi::initgraph(&driver, &mode, "");
    ASSERT_EQ(bgi::graphresult(), bgi::grOk);
    toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, 639, 349);
    scene::setTableFolder(folder_.path());
    scene::setErrorLog(folder_.path() + "/QUORVA.ERR");
    scene::startTableLibrary(20);
    ASSERT_TRUE(scene::createTable());
    ASSERT_TRUE(scene::openTable());
    // These two outlive a test, so values set by an earlier test in the same process are wiped
    // here.
    render::renderState() = render::RenderState{};
    render::currentButtonStyle = render::ButtonStyle{};
}

void SceneTest::TearDown() {
    scene::closeTable();
    scene::stopTableLibrary();
    bgi::closegraph();
}

void SceneTest::add(const std::string& fcode, const std::vector<std::string>& parms,
                    const std::string& text) {
    scene::clearRecord();
    scene::CommandRecord& record = scene::current();
    record.fcode = fcode;
    // parm is filled from index 1, so parms[0] becomes parm[1]; values past the sixteenth are
    // dropped.
    for (std::size_t k = 0; k < parms.size() && k < 16; ++k) record.parm[k + 1] = parms[k];
    record.longText = text;
    ASSERT_EQ(scene::storeCommand(scene::kindOfFcode(fcode).value_or(scene::CommandKind::Unknown), scene::kAppend), 1) << fcode;
}

void SceneTest::redraw() { render::redrawScene(0); }

int SceneTest::pixel(int x, int y) const {
    return ega::constPagePixels(ega::visualPage())[y * ega::kWidth + x];
}

int SceneTest::countColour(int left, int top, int right, int bottom, int colour) const {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) count += pixel(x, y) == colour;
    return count;
}

std::string m2(int value) { return scene::encodeMega2(static_cast<int16_t>(value)); }

// The extents are stored less one, low byte first. Example: 10 by 2 in colour 4 stores 9 and 1,
// has 2 bytes per plane row and fills just plane 2 with 0xFF; 4 extent bytes, 16 plane bytes and
// the closing word make 22.
std::string solidIcon(int width, int height, int colour) {
    std::string bytes;
    auto word = [&bytes](int value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>((value >> 8) & 0xFF);
    };
    word(width - 1);
    word(height - 1);
    const int rowBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y) {
        for (int plane = 3; plane >= 0; --plane) {  // intensity, red, green, blue
            const bool set = (colour >> plane) & 1;
            for (int k = 0; k < rowBytes; ++k) bytes += static_cast<char>(set ? 0xFF : 0x00);
        }
    }
    word(0);
    return bytes;
}

}  // namespace testing_support
