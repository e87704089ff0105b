// The Bezier segment count dialog: how many lines the next curves are drawn with.
#include <cstdlib>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "toolkit/key_wait.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"
#include "tools/style_dialogs.h"
#include "tools/tool_settings.h"

namespace tools {

namespace {

constexpr int kPromptRow = 10;
constexpr int kPromptCol = 20;
constexpr int kFieldRow = 12;
constexpr int kFieldCol = 37;
constexpr int kFieldWidth = 4;
constexpr unsigned kRefusalShownMs = 1500;

bool countAccepted(long count) { return count >= kFewestSegments && count <= kMostSegments; }

// The refusal takes the prompt's place for a moment.
void showRefusal() {
    toolkit::Painter& p = toolkit::painter();
    const int y = p.cellY(kPromptRow);
    toolkit::fillSolid(p.cellX(kPromptCol), y, p.cellX(61) - 1, y + 7, bgi::LIGHTGRAY);
    const std::string message = "Segments must be 1 to 1295: kept " + std::to_string(bezierSegments) + ".";
    p.textAt(kPromptRow, kPromptCol, bgi::RED, message);
    toolkit::waitOrKeyOrClick(kRefusalShownMs);
}

}  // namespace

void bezierSegmentsDialog() {
    toolkit::Painter& p = toolkit::painter();
    toolkit::screen().saveScreen();
    p.cellPanel(9, 15, 14, 65, {.bevel = true});
    p.textAt(kPromptRow, kPromptCol, bgi::BLUE, "Segments to be used for Bezier Curves?");
    std::string text = std::to_string(bezierSegments);
    p.editLine(kFieldRow, kFieldCol, bgi::BLUE, kFieldWidth, true, text);
    // Letters read as 0 and are refused like any count a Bezier record cannot hold.
    const long count = std::atol(text.c_str());
    if (countAccepted(count))
        bezierSegments = static_cast<int16_t>(count);
    else
        showRefusal();
    toolkit::screen().restoreScreen();
}

}  // namespace tools
