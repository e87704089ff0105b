#include "app/command_keys.h"

#include <algorithm>

#include "app/file_commands.h"
#include "app/loading.h"
#include "app/view_commands.h"
#include "platform/host/key_codes.h"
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

constexpr CommandKey kCommandKeys[] = {
    {keys::kMinus, "-", "zoom view: smaller factor", zoomOut},
    {keys::kPlus, "+", "zoom view: larger factor", zoomIn},
    {keys::kAltQ, "Alt-Q", "place a button", tools::placeButton},
    {keys::kAltW, "Alt-W", "write mode dialog", tools::writeModeDialog},
    {keys::kLetterW, "w", "text window setup", tools::textWindowSetup},
    {keys::kAltR, "Alt-R", "Bezier curve tool", tools::bezierTool},
    {keys::kLetterR, "r", "rectangle tool, outline", tools::rectangleTool},
    {keys::kAltT, "Alt-T", "button designer", buttons::designButtonStyle},
    {keys::kCtrlT, "Ctrl-T", "text tool", tools::textAtCurrentPosition},
    {keys::kLetterT, "t", "text-at-a-point tool", tools::textAtPoint},
    {keys::kCtrlY, "Ctrl-Y", "redo the change last undone", redoChange},
    {keys::kAltO, "Alt-O", "script lister", lister::runScriptLister},
    {keys::kCtrlO, "Ctrl-O", "print screen", print::printScreen},
    {keys::kLetterO, "o", "ellipse tool", tools::ellipseTool},
    {keys::kLetterP, "p", "polygon tool", tools::polygonTool},
    {keys::kAltS, "Alt-S", "Bezier segments dialog", tools::bezierSegmentsDialog},
    {keys::kAltD, "Alt-D", "Shell to DOS", shellToDos},
    {keys::kAltF, "Alt-F", "font setup dialog", tools::fontDialog},
    {keys::kLetterF, "f", "flood fill tool", tools::floodFillTool},
    {keys::kCtrlL, "Ctrl-L", "load and paste an icon", tools::pasteIcon},
    {keys::kLetterL, "l", "line tool", tools::lineTool},
    {keys::kCtrlZ, "Ctrl-Z", "undo the last change", undoChange},
    {keys::kLetterZ, "z", "zoom view on or off", toggleZoomView},
    {keys::kAltX, "Alt-X", "exit", exitEditor},
    {keys::kCtrlX, "Ctrl-X", "save, then exit", saveAndExit},
    {keys::kLetterX, "x", "pixel tool", tools::pixelTool},
    {keys::kLetterC, "c", "circle tool", tools::circleTool},
    {keys::kLetterB, "b", "rectangle tool, filled bar", tools::barTool},
    {keys::kAltN, "Alt-N", "New File", newFile},
    {keys::kCtrlN, "Ctrl-N", "end-RIP command", tools::endOfRip},
    {keys::kLetterM, "m", "loupe while the key is held", showLoupe},
    {keys::kF2, "F2", "load a file through the file picker", chooseAndLoadRip},
    {keys::kF3, "F3", "save", saveFile},
    {keys::kF5, "F5", "fill pattern dialog", tools::fillPatternDialog},
    {keys::kF6, "F6", "colour dialog for the border colour", tools::borderColourDialog},
    {keys::kF7, "F7", "colour dialog for the fill colour", tools::fillColourDialog},
    {keys::kF8, "F8", "colour dialog for the drawing colour", tools::drawingColourDialog},
    {keys::kF9, "F9", "undo the last change", undoChange},
    {keys::kF10, "F10", "redraw the scene", redrawRun},
    {keys::kKeypadMinus, "keypad -", "zoom view: smaller factor", zoomOut},
    {keys::kKeypadPlus, "keypad +", "zoom view: larger factor", zoomIn},
    {keys::kShiftF9, "Shift-F9", "redo the change last undone", redoChange},
    {keys::kShiftF10, "Shift-F10", "redraw the scene one command per key", redrawStepwise},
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
