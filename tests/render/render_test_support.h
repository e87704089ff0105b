// A scene built record by record in a fresh table folder, drawn by the renderer,
// and the screen read back as colour numbers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace render_test {

// A fresh temporary folder of the test's own, made the current folder while the
// test runs (QUORVA.DAT and icons are looked for there).
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    void writeFile(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
    std::string previous_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a record: its command code, parameters parm1.. in order, and text.
    void add(const std::string& fcode, const std::vector<std::string>& parms,
             const std::string& text = "");
    void redraw();
    // The colour number at (x, y) of the visible page.
    int pixel(int x, int y) const;
    // How many pixels of the rectangle (inclusive) hold `colour`.
    int countColour(int left, int top, int right, int bottom, int colour) const;

    TempFolder folder_;
};

// MegaNum text of a value, 2 digits.
std::string m2(int value);

// An icon file: the two extent words, then plane rows of one colour.
std::string solidIcon(int width, int height, int colour);

struct IndexedPng {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> paletteRgb;  // 3 bytes per entry
};
bool readIndexedPng(const std::string& path, IndexedPng* out);

// Runs the built program with the arguments (shell-quoted by the caller); returns
// its exit code (-1 when it was killed or ran past `timeoutSeconds`) and fills the
// text it wrote on stderr.
int runQuorva(const std::string& arguments, std::string* errors = nullptr, int timeoutSeconds = 60);

}  // namespace render_test
