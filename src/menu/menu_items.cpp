/*
 * Holds the constant tables behind the menu bar: a row of titles, each pointing to the items of
 * its pull-down. The menu bar draws the labels from them, sizes the boxes and highlights, and
 * returns the code of the chosen row. Position carries meaning, since titles and items are both
 * numbered from 1 in the order they stand here.
 */
#include "menu/menu_items.h"

#include <array>

#include "platform/host/key_codes.h"

namespace menu {

namespace {

// clang-format off
constexpr MenuItem kFile[] = {
    {"New File     Alt-N", true, keys::kAltN},
    {"Load File    F2", true, keys::kF2},
    {"Save File    F3", true, keys::kF3},
    {"Load Icon    Ctl-L", true, keys::kCtrlL},
    {"Shell to DOS Alt-D", true, keys::kAltD},
    {"Print Screen Ctl-O", true, keys::kCtrlO},
    {"Save & Exit  Ctl-X", true, keys::kCtrlX},
    {"Exit         Alt-X", true, keys::kAltX},
};

// The flag only picks the label's colour: the three false rows come out white instead of black,
// but can still be highlighted and chosen.
constexpr MenuItem kMisc[] = {
    {"Drawing Color    F8", true, keys::kF8},
    {"Color Palette", false, keys::kAltP},
    {"Define Variable", false, keys::kAlt9},
    {"Query Variable", false, keys::kAlt0},
};

// The longest pull-down: its 25 rows of 8 pixels put the last highlight at y = 8 * 25 + 8 = 208.
constexpr MenuItem kAdd[] = {
    {"Line               L", true, keys::kLetterL},
    {"Pixel              X", true, keys::kLetterX},
    {"Text @             T", true, keys::kLetterT},
    {"Text               Ctl-T", true, keys::kCtrlT},
    {"Rectangle          R", true, keys::kLetterR},
    {"Circular Arc", false, keys::kLetterA},
    {"Polygon            P", true, keys::kLetterP},
    {"Filled Bar         B", true, keys::kLetterB},
    {"Circle             C", true, keys::kLetterC},
    {"Elipse             O", true, keys::kLetterO},
    {"Flood Fill         F", true, keys::kLetterF},
    {"Copy to Clipboard", false, keys::kLetterG},
    {"Paste to Clipboard", false, keys::kLetterI},
    {"Zoom", true, keys::kLetterZ},
    {"Magnify", true, keys::kLetterM},
    {"Mouse Field", false, keys::kLetterU},
    {"Button             Alt-Q", true, keys::kAltQ},
    {"Import Text", false, keys::kAltI},
    {"Bezier Curve       Alt-R", true, keys::kAltR},
    {"Eliptical Arc", false, keys::kAltV},
    {"Pie Slice", false, keys::kAltY},
    {"Eliptical Pie", false, keys::kShiftF3},  // a code no command has (not the shell's Alt-D)
    {"Move Region", false, keys::kCtrlM},
    {"Edit Region", false, keys::kCtrlE},
    {"No More Rip        Ctl-N", true, keys::kCtrlN},
};

// The spaces inside a label line up the shortcuts. They are plain text, so a changed key code
// needs its label changed by hand.
constexpr MenuItem kOptions[] = {
    {"Undo", true, keys::kF9},
    {"Redraw Scene            F10", true, keys::kF10},
    {"Script Lister           Alt-O", true, keys::kAltO},
    {"Line Pattern Editor", false, keys::kCtrlF5},
    {"Draw Mode               Alt-W", true, keys::kAltW},
    {"Redraw Single Step      S-F10", true, keys::kShiftF10},
    {"Destroy Clipboard", false, keys::kCtrlW},
    {"Save Clipboard", false, keys::kCtrlD},
    {"Bezier Curve Smoothness Alt-S", true, keys::kAltS},
};

constexpr MenuItem kFill[] = {
    {"Toggle Fill", false, keys::kLetterE},
    {"Fill Color          F7", true, keys::kF7},
    {"Fill Border         F6", true, keys::kF6},
    {"Fill Pattern        F5", true, keys::kF5},
    {"Fill Pattern Editor", false, keys::kF4},
    {"Load Pattern", false, keys::kCtrlF2},
    {"Save Pattern", false, keys::kCtrlF3},
};

// With a single item, Up and Down wrap back onto it: (0 + 1 + 1) % 1 + 1 = 1.
constexpr MenuItem kFonts[] = {
    {"Font Selection Alt-F", true, keys::kAltF},
};

constexpr MenuItem kMouse[] = {
    {"Show Fields", false, keys::kAltM},
    {"Edit Fields", false, keys::kAltE},
    {"Kill Fields", false, keys::kAltK},
    {"Button Designer Alt-T", true, keys::kAltT},
};

// Must stay the last title: the menu bar knows this pull-down by its number being kTitleCount and
// shifts it further left.
constexpr MenuItem kWindows[] = {
    {"Text Window     W", true, keys::kLetterW},
    {"Resize Text", false, keys::kMenuResizeText},
    {"Clear Text", false, keys::kMenuClearText},
    {"Disable Text", false, keys::kMenuDisableText},
    {"Reset all", false, keys::kMenuResetAll},
    {"Zoom Last Icon", false, keys::kMenuZoomLastIcon},
};

// Each row gives text, column, pull-down width in characters, and items. The width must cover the
// longest label, as the box and highlight are sized from it: 18 for File makes a box from x = 16
// to 16 + 8 * 18 + 16 = 176. Columns must leave room for the title before.
constexpr std::array<MenuTitle, kTitleCount> kTitles = {{
    {"File", 3, 18, kFile},
    {"Misc", 10, 22, kMisc},
    {"Add", 17, 24, kAdd},
    {"Options", 25, 29, kOptions},
    {"Fill", 35, 25, kFill},
    {"Fonts", 42, 20, kFonts},
    {"Mouse", 50, 21, kMouse},
    {"Windows", 58, 17, kWindows},
}};
// clang-format on

}  // namespace

// Takes 1 to kTitleCount without a check; the 0 that stands for no open pull-down must not be
// passed.
const MenuTitle& menuTitle(int number) { return kTitles[static_cast<size_t>(number - 1)]; }

}  // namespace menu
