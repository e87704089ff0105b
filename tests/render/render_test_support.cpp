/*
 * Gives the render tests a scratch folder, a scene fixture, icon and PNG helpers and a way to run
 * the quorva program. A test inside the process uses SceneTest: SetUp opens graphics and a table,
 * add appends records, redraw draws them, and pixel or countColour reads the visual page. A test
 * of the program writes its input to a TempFolder, calls runQuorva and loads the picture with
 * readIndexedPng. Graphics, table, render state and current folder are shared by the whole
 * process, so fixtures have to run one after another.
 */
#include "render_test_support.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/drawing_state.h"
#include "platform/ega_adapter.h"
#include "platform/graphics.h"
#include "render/redraw.h"
#include "render/render_state.h"
#include "scene/command_record.h"
#include "scene/meganum.h"
#include "toolkit/screen_objects.h"

namespace render_test {

namespace {

std::string tempRoot() {
    const char* root = std::getenv("QUORVA_TEST_TMP");
    std::string path = root ? root : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(path);
    return path;
}

// The kind each command is stored with (it only picks the description).
int kindOf(const std::string& fcode) {
    static const std::map<std::string, int> kinds = {
        {"w", 1},   {"v", 2},   {"*", 3},   {"e", 4},   {"E", 5},   {"g", 6},   {"H", 7},
        {">", 8},   {"c", 9},   {"Q", 10},  {"a", 11},  {"W", 12},  {"m", 13},  {"T", 14},
        {"@", 15},  {"Y", 16},  {"X", 17},  {"L", 18},  {"R", 19},  {"B", 20},  {"C", 21},
        {"O", 22},  {"o", 23},  {"A", 24},  {"V", 25},  {"I", 26},  {"i", 27},  {"Z", 28},
        {"P", 29},  {"p", 30},  {"F", 31},  {"=", 32},  {"S", 33},  {"s", 34},  {"1M", 35},
        {"1K", 36}, {"1T", 37}, {"1t", 38}, {"1E", 39}, {"1C", 40}, {"1P", 41}, {"1W", 42},
        {"1I", 43}, {"1B", 44}, {"1U", 45}, {"1D", 46}, {"#", 52}, {"TX", 53}, {"l", 54}};
    const auto found = kinds.find(fcode);
    return found == kinds.end() ? 55 : found->second;
}

}  // namespace

// mkdtemp writes the folder's name over the X's in place, so path_ is taken afterwards. The old
// current folder is noted before the change, for the destructor to go back to.
TempFolder::TempFolder() {
    std::string pattern = tempRoot() + "/render-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

// Leaves the folder before deleting it; the error_code forms keep a failed step from throwing out
// of the destructor.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary);
    out << bytes;
}

void SceneTest::SetUp() {
    int driver = bgi::EGA, mode = bgi::EGAHI;
    bgi::initgraph(&driver, &mode, "");
    ASSERT_EQ(bgi::graphresult(), bgi::grOk);
    toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, 639, 349);
    // The folder is set before the table is created, so that the table lands in the test's own
    // folder and goes with it.
    scene::setTableFolder(folder_.path());
    scene::setErrorLog(folder_.path() + "/QUORVA.ERR");
    scene::startTableLibrary(20);
    ASSERT_TRUE(scene::createTable());
    ASSERT_TRUE(scene::openTable());
    render::renderState() = render::RenderState{};
    app::currentButtonStyle = app::ButtonStyle{};
}

void SceneTest::TearDown() {
    scene::closeTable();
    scene::stopTableLibrary();
    bgi::closegraph();
}

void SceneTest::add(const std::string& fcode, const std::vector<std::string>& parms,
                    const std::string& text) {
    // current() is one shared record, so fields of the last command would linger without this.
    scene::clearRecord();
    scene::CommandRecord& record = scene::current();
    record.fcode = fcode;
    // parm counts from 1, and fields after the sixteenth are dropped.
    for (std::size_t k = 0; k < parms.size() && k < 16; ++k) record.parm[k + 1] = parms[k];
    record.longText = text;
    ASSERT_EQ(scene::storeCommand(kindOf(fcode), scene::kAppend), 1) << fcode;
}

void SceneTest::redraw() { render::redrawScene(0); }

int SceneTest::pixel(int x, int y) const {
    // One byte a pixel, row by row: (10, 20) is at 20 * 640 + 10 = 12810. The point has to lie on
    // the screen.
    return ega::constPagePixels(ega::visualPage())[y * ega::kWidth + x];
}

// Both corners count, so (10, 20)-(13, 22) covers 4 * 3 = 12 pixels.
int SceneTest::countColour(int left, int top, int right, int bottom, int colour) const {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) count += pixel(x, y) == colour;
    return count;
}

std::string m2(int value) { return scene::encodeMega2(static_cast<int16_t>(value)); }

// Writes width and height less one, low byte first, then four plane runs for each row, then a zero
// word. For 4 by 3 in magenta (0101) a row is 00 FF 00 FF, and the whole is 4 + 12 + 2 = 18 bytes.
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

bool readIndexedPng(const std::string& path, IndexedPng* out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    // libpng reports an error by jumping back to here with a value other than 0, which skips the
    // reading and leaves ok false for the cleanup below.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
        if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
            png_get_bit_depth(png, info) == 8) {
            out->width = static_cast<int>(png_get_image_width(png, info));
            out->height = static_cast<int>(png_get_image_height(png, info));
            png_bytepp rows = png_get_rows(png, info);
            out->pixels.clear();
            for (int y = 0; y < out->height; ++y)
                out->pixels.insert(out->pixels.end(), rows[y], rows[y] + out->width);
            png_colorp palette = nullptr;
            int entries = 0;
            png_get_PLTE(png, info, &palette, &entries);
            out->paletteRgb.clear();
            for (int k = 0; k < entries; ++k) {
                out->paletteRgb.push_back(palette[k].red);
                out->paletteRgb.push_back(palette[k].green);
                out->paletteRgb.push_back(palette[k].blue);
            }
            ok = true;
        }
    }
    // The rows and the palette belong to these structures, which is why both were copied above.
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return ok;
}

int runQuorva(const std::string& arguments, std::string* errors, int timeoutSeconds) {
    // The process id keeps test programs that run side by side from writing to the same file.
    const std::string errorFile = tempRoot() + "/quorva-stderr-" + std::to_string(getpid());
    const std::string command = "timeout " + std::to_string(timeoutSeconds) + " " +
                                std::string(QUORVA_BINARY) + " " + arguments + " 2>" + errorFile;
    const int status = std::system(command.c_str());
    if (errors) {
        std::ifstream in(errorFile);
        errors->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(errorFile.c_str());
    // No exit code is negative, so -1 tells a run that was cut short from one that ended by
    // itself.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 124) return -1;  // 124: timed out
    return WEXITSTATUS(status);
}

}  // namespace render_test
