#include "app/command_keys.h"

#include <algorithm>

#include "app/file_commands.h"
#include "app/loading.h"
#include "app/view_commands.h"
#include "buttons/button_designer.h"
#include "lister/script_lister.h"
#include "print/print_screen.h"
#include "tools/button_tool.h"
#include "tools/icon_paste.h"
#include "tools/shape_tools.h"
#include "tools/style_dialogs.h"
#include "tools/text_tools.h"
#include "tools/text_window_setup.h"

namespace app {

namespace {

// Letter keys are the lower-case codes: Shift or Caps Lock letters start nothing.
constexpr CommandKey kCommandKeys[] = {
    {0x0C2D, "-", "zoom view: smaller factor", zoomOut},
    {0x0D2B, "+", "zoom view: larger factor", zoomIn},
    {0x1000, "Alt-Q", "place a button", tools::placeButton},
    {0x1100, "Alt-W", "write mode dialog", tools::writeModeDialog},
    {0x1177, "w", "text window setup", tools::textWindowSetup},
    {0x1300, "Alt-R", "Bezier curve tool", tools::bezierTool, true},
    {0x1372, "r", "rectangle tool, outline", tools::rectangleTool, true},
    {0x1400, "Alt-T", "button designer", buttons::designButtonStyle},
    {0x1414, "Ctrl-T", "text tool", tools::textAtCurrentPosition},
    {0x1474, "t", "text-at-a-point tool", tools::textAtPoint, true},
    {0x1519, "Ctrl-Y", "redo the change last undone", redoChange},
    {0x1800, "Alt-O", "script lister", lister::runScriptLister},
    {0x180F, "Ctrl-O", "print screen", print::printScreen},
    {0x186F, "o", "ellipse tool", tools::ellipseTool, true},
    {0x1970, "p", "polygon tool", tools::polygonTool, true},
    {0x1F00, "Alt-S", "Bezier segments dialog", tools::bezierSegmentsDialog},
    {0x2000, "Alt-D", "Shell to DOS", shellToDos},
    {0x2100, "Alt-F", "font setup dialog", tools::fontDialog},
    {0x2166, "f", "flood fill tool", tools::floodFillTool, true},
    {0x260C, "Ctrl-L", "load and paste an icon", tools::pasteIcon},
    {0x266C, "l", "line tool", tools::lineTool, true},
    {0x2C1A, "Ctrl-Z", "undo the last change", undoChange},
    {0x2C7A, "z", "zoom view on or off", toggleZoomView},
    {0x2D00, "Alt-X", "exit", exitEditor},
    {0x2D18, "Ctrl-X", "save, then exit", saveAndExit},
    {0x2D78, "x", "pixel tool", tools::pixelTool, true},
    {0x2E63, "c", "circle tool", tools::circleTool, true},
    {0x3062, "b", "rectangle tool, filled bar", tools::barTool, true},
    {0x3100, "Alt-N", "New File", newFile},
    {0x310E, "Ctrl-N", "end-RIP command", tools::endOfRip},
    {0x326D, "m", "loupe while the key is held", showLoupe},
    {0x3C00, "F2", "load a file through the file picker", chooseAndLoadRip},
    {0x3D00, "F3", "save", saveFile},
    {0x3F00, "F5", "fill pattern dialog", tools::fillPatternDialog},
    {0x4000, "F6", "colour dialog for the border colour", tools::borderColourDialog},
    {0x4100, "F7", "colour dialog for the fill colour", tools::fillColourDialog},
    {0x4200, "F8", "colour dialog for the drawing colour", tools::drawingColourDialog},
    {0x4300, "F9", "undo the last change", undoChange},
    {0x4400, "F10", "redraw the scene", redrawRun},
    {0x4A2D, "keypad -", "zoom view: smaller factor", zoomOut},
    {0x4E2B, "keypad +", "zoom view: larger factor", zoomIn},
    {0x5C00, "Shift-F9", "redo the change last undone", redoChange},
    {0x5D00, "Shift-F10", "redraw the scene one command per key", redrawStepwise},
};

static_assert(std::size(kCommandKeys) == 43);

}  // namespace

std::span<const CommandKey> commandKeyTable() { return kCommandKeys; }

const CommandKey* findCommandKey(uint16_t code) {
    auto it = std::find_if(std::begin(kCommandKeys), std::end(kCommandKeys),
                           [code](const CommandKey& k) { return k.code == code; });
    return it == std::end(kCommandKeys) ? nullptr : &*it;
}

}  // namespace app
