/*
 * Ties BIOS key codes to the functions they start, in one constant array that both functions here
 * read. A key code goes in through the lookup and an entry comes back; the caller then calls the
 * entry's function pointer itself, so nothing here runs a command. The key help screen walks the
 * same array through the span, so a new row shows up there without further work, placed by the
 * spelling of its key name. The data is fixed at compile time, which leaves no state to set up and
 * no order of calls to keep.
 */
#include "app/command_keys.h"

#include <algorithm>

#include "app/file_commands.h"
#include "app/key_help.h"
#include "app/loading.h"
#include "app/view_commands.h"
#include "platform/host/key_codes.h"
#include "buttons/button_designer.h"
#include "lister/region_commands.h"
#include "lister/script_lister.h"
#include "print/print_screen.h"
#include "tools/button_tool.h"
#include "tools/clipboard_tools.h"
#include "tools/icon_paste.h"
#include "tools/import_text.h"
#include "tools/pattern_editors.h"
#include "tools/mouse_fields.h"
#include "tools/region_tools.h"
#include "tools/shape_tools.h"
#include "tools/style_dialogs.h"
#include "tools/text_tools.h"
#include "tools/text_window_items.h"
#include "tools/text_window_setup.h"
#include "tools/variable_dialogs.h"

namespace app {

namespace {

// Keep the codes unique: the lookup stops at the first match, so a later row with the same code
// would be listed in the help but could not be started. Several codes may share one command, as
// Ctrl-Z and F9 both do with undoChange. The key name is more than a label, since the help screen
// sorts by its "Shift-F", "Ctrl-" and "Alt-" prefixes; a new row has to follow that spelling. A
// row that omits the last field gets false, so a click on the canvas does not repeat it: the line
// tool sets it, the pie slice tool does not.
constexpr CommandKey kCommandKeys[] = {
    {keys::kMinus, "-", "zoom view: smaller factor", zoomOut},
    {keys::kPlus, "+", "zoom view: larger factor", zoomIn},
    {keys::kAltQ, "Alt-Q", "place a button", tools::placeButton},
    {keys::kAltW, "Alt-W", "write mode dialog", tools::writeModeDialog},
    {keys::kCtrlW, "Ctrl-W", "empty the clipboard", tools::destroyClipboard},
    {keys::kLetterW, "w", "text window setup", tools::textWindowSetup},
    {keys::kLetterE, "e", "filled drawing on or off", tools::toggleFill},
    {keys::kAltE, "Alt-E", "edit a mouse field", lister::editFields},
    {keys::kCtrlE, "Ctrl-E", "edit the commands of a region", lister::editRegion},
    {keys::kAltR, "Alt-R", "Bezier curve tool", tools::bezierTool, true},
    {keys::kCtrlR, "Ctrl-R", "drag the text window corners", tools::resizeTextWindow},
    {keys::kLetterR, "r", "rectangle tool, outline", tools::rectangleTool, true},
    {keys::kAltT, "Alt-T", "button designer", buttons::designButtonStyle},
    {keys::kCtrlT, "Ctrl-T", "text tool", tools::textAtCurrentPosition},
    {keys::kLetterT, "t", "text-at-a-point tool", tools::textAtPoint, true},
    {keys::kAltY, "Alt-Y", "pie slice tool", tools::pieSliceTool},
    {keys::kCtrlY, "Ctrl-Y", "redo the change last undone", redoChange},
    {keys::kCtrlU, "Ctrl-U", "switch the text window off", tools::disableTextWindow},
    {keys::kAltI, "Alt-I", "import a text file as text", tools::importText},
    {keys::kLetterU, "u", "mouse field tool", tools::mouseFieldTool},
    {keys::kLetterI, "i", "paste from the clipboard", tools::pasteFromClipboard},
    {keys::kAltO, "Alt-O", "script lister", lister::runScriptLister},
    {keys::kCtrlO, "Ctrl-O", "print screen", print::printScreen},
    {keys::kLetterO, "o", "ellipse tool", tools::ellipseTool, true},
    {keys::kAltP, "Alt-P", "palette dialog", tools::paletteDialog},
    {keys::kLetterP, "p", "polygon tool", tools::polygonTool, true},
    {keys::kCtrlA, "Ctrl-A", "reset text window, viewport", tools::resetAllWindows},
    {keys::kLetterA, "a", "circular arc tool", tools::circularArcTool},
    {keys::kAltS, "Alt-S", "Bezier segments dialog", tools::bezierSegmentsDialog},
    {keys::kAltD, "Alt-D", "Shell to DOS", shellToDos},
    {keys::kCtrlD, "Ctrl-D", "save the clipboard as an icon", tools::saveClipboard},
    {keys::kAltF, "Alt-F", "font setup dialog", tools::fontDialog},
    {keys::kLetterF, "f", "flood fill tool", tools::floodFillTool, true},
    {keys::kLetterG, "g", "copy a region to clipboard", tools::copyToClipboard},
    {keys::kAltK, "Alt-K", "kill the mouse fields", tools::killFields},
    {keys::kCtrlL, "Ctrl-L", "load and paste an icon", tools::pasteIcon},
    {keys::kLetterL, "l", "line tool", tools::lineTool, true},
    {keys::kAltZ, "Alt-Z", "zoom view on the last icon", tools::zoomLastIcon},
    {keys::kCtrlZ, "Ctrl-Z", "undo the last change", undoChange},
    {keys::kLetterZ, "z", "zoom view on or off", toggleZoomView},
    {keys::kAltX, "Alt-X", "exit", exitEditor},
    {keys::kCtrlX, "Ctrl-X", "save, then exit", saveAndExit},
    {keys::kLetterX, "x", "pixel tool", tools::pixelTool, true},
    {keys::kLetterC, "c", "circle tool", tools::circleTool, true},
    {keys::kCtrlB, "Ctrl-B", "erase the text window", tools::clearTextWindow},
    {keys::kAltV, "Alt-V", "elliptical arc tool", tools::ellipticalArcTool},
    {keys::kLetterB, "b", "rectangle tool, filled bar", tools::barTool, true},
    {keys::kAltN, "Alt-N", "New File", newFile},
    {keys::kCtrlN, "Ctrl-N", "end-RIP command", tools::endOfRip},
    {keys::kAltM, "Alt-M", "show the mouse fields", tools::showFields},
    {keys::kCtrlM, "Ctrl-M", "move a region up or down", tools::moveRegion},
    {keys::kLetterM, "m", "loupe while the key is held", showLoupe},
    {keys::kF2, "F2", "load a scene file", chooseAndLoadRip},
    {keys::kF3, "F3", "save", saveFile},
    {keys::kF4, "F4", "fill pattern editor", tools::fillPatternEditor},
    {keys::kF5, "F5", "fill pattern dialog", tools::fillPatternDialog},
    {keys::kF6, "F6", "border colour dialog", tools::borderColourDialog},
    {keys::kF7, "F7", "fill colour dialog", tools::fillColourDialog},
    {keys::kF8, "F8", "drawing colour dialog", tools::drawingColourDialog},
    {keys::kF9, "F9", "undo the last change", undoChange},
    {keys::kF10, "F10", "redraw the scene", redrawRun},
    {keys::kKeypadMinus, "keypad -", "zoom view: smaller factor", zoomOut},
    {keys::kKeypadPlus, "keypad +", "zoom view: larger factor", zoomIn},
    {keys::kShiftF3, "Shift-F3", "elliptical pie slice tool", tools::ellipticalPieTool},
    {keys::kShiftF9, "Shift-F9", "redo the change last undone", redoChange},
    {keys::kShiftF10, "Shift-F10", "redraw one command per key", redrawStepwise},
    {keys::kCtrlF2, "Ctrl-F2", "load a fill pattern file", tools::loadFillPattern},
    {keys::kCtrlF3, "Ctrl-F3", "save the fill pattern", tools::saveFillPattern},
    {keys::kCtrlF5, "Ctrl-F5", "line pattern editor", tools::linePatternEditor},
    {keys::kAlt9, "Alt-9", "define a host variable", tools::defineVariable},
    {keys::kAlt0, "Alt-0", "query host variables", tools::queryVariable},
    {keys::kShiftF1, "Shift-F1", "this table of keys", showKeyTable},
    {keys::kQuestionMark, "?", "this table of keys", showKeyTable},
};

// Pins the number of rows, so a row added or lost by accident stops the build. When changing it,
// check the help screen too: 73 keys give 37 lines per column, the last at y = 22 + 36 * 8 = 310,
// above the footer at 336. Up to 78 keys fit; a 79th would need a 40th line at y = 334, which runs
// into the footer.
static_assert(std::size(kCommandKeys) == 73);

}  // namespace

// The span views the static array without copying it, so it and pointers to its entries stay valid
// for the whole run. The help screen relies on this when it sorts pointers instead of entries.
std::span<const CommandKey> commandKeyTable() { return kCommandKeys; }

// The result points into the static array and must not be freed. A caller has to test for null
// before using it, and by the contract of CommandKey also test the run pointer.
const CommandKey* findCommandKey(uint16_t code) {
    // A linear search is enough for 73 rows looked up once per key, and it lets the rows stand in
    // any order; a binary search would need them sorted by code.
    auto it = std::find_if(std::begin(kCommandKeys), std::end(kCommandKeys),
                           [code](const CommandKey& k) { return k.code == code; });
    // The end iterator must not be dereferenced, so an unknown code is turned into null before the
    // address of the entry is taken.
    return it == std::end(kCommandKeys) ? nullptr : &*it;
}

}  // namespace app
